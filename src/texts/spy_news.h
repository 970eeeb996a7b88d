#pragma once
// The sentence that reports a spy mission, composed each time it is shown from the spy record of
// the central state (a mission just carried out, or a spy news row loaded with getSpyNewsID). The
// spying country reads its own report (spyPrimaryCountryID is the human's id); anyone else, as a
// rule the human as the target of a computer country's mission, reads the other report.
//
// Mission ids: 101..105 aim at an army or its commander, 201..213 at a country, 301 (satellite)
// and 302 (drone) look at a cell. Any other id gives "???".
//
// Written "\n" pairs come back as line breaks; right-to-left preparation is the caller's.
#include <string>

namespace gridfront {
class Zorv_Handler;
}

namespace gridfront::News {

std::string SpyNewsText(const Zorv_Handler& s, int spyMissionID, bool resultsSpyMission);

}  // namespace gridfront::News
