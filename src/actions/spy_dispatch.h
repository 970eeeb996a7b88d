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
class Zorv_Handler;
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

// Whether the spy record holds the human's own bribe just carried out, whose commander offers his
// army (a bribe replayed from the news offers nothing).
bool BribeOffered(const Zorv_Handler& s);

// The human takes over the army of the commander bribed by the mission in the spy record, at the
// price the commander asked (spyDataB), at `clickedPosition`. Refused with BribeNotAffordable when
// the money is 0 or less or below the price, with CommanderLimitReached when the human's
// commanders on the map already reach the command network's limit; then nothing changes. When the
// cell no longer holds a commander of the bribed country (he moved, or was beaten) nothing is
// paid or changed either. Taken over: the price paid, the stack the human's, the game saved.
struct Takeover {
    MessageCode message = MessageCode::None;  // a refusal; None otherwise
    bool takenOver = false;
};
Takeover TakeOverBribedArmy(MapManager& map);

}  // namespace gridfront::actions
