#pragma once
// The human's spy missions as the mission approval confirms them: the checks of money, technology
// and the turn's limit against the target's defences, the mission resolved by the espionage rules,
// its effect on both countries and the target cell, the spy news row, the price paid and the game
// saved. As every player's action (actions/diplomacy_actions.h): a refusal changes and saves
// nothing; a mission that passed its checks is paid for, counted and told whether it succeeded or
// failed.
#include "state/message_codes.h"

namespace gridfront {
class MapManager;
}

namespace gridfront::actions {

struct SpyOutcome {
    bool refused = false;                     // a check failed; the approval in its spy view is shown again
    MessageCode message = MessageCode::None;  // refused: why
    bool saved = false;                       // carried out: the save file was written
};

// Spy mission `missionID` of the human (country 1) at `clickedPosition`, against the country that
// owns the cell. The spy record holds the mission afterwards, for the spy results; a
// reconnaissance (301, 302) records what it found in spyDataA as the espionage rules count it
// (1 a stack, 2 a city, 3 a resource site).
SpyOutcome SendSpyMission(MapManager& map, int missionID);

}  // namespace gridfront::actions
