#pragma once
// The human's war actions as the mission approval confirms them: the checks
// (actions/war_action_checks.h), then the action carried out by its combat rule, its losses
// applied to both countries and the target cell, the war news row written and the game saved.
// As every player's action (actions/diplomacy_actions.h): one function for the screens, the tools
// and the tests alike; a refusal changes and saves nothing.
#include "combat/combat_math.h"
#include "state/message_codes.h"
#include "state/screen_requests.h"

namespace gridfront {
class MapManager;
struct WarRecord;
}  // namespace gridfront

namespace gridfront::actions {

enum class WarStep {
    Refused,      // a check failed: the message dialog shows `message` and returns to `returnTo`
    CarriedOut,   // done, counted where it counts, written to the war news and saved: the war
                  // results show the war record
    ArmedOnMap,   // loading or unloading: the map waits for the army or the landing cell;
                  // nothing was counted, written or saved
    NotCarriedOut,  // an id no war action answers to: nothing happened, the approval stays
};

struct WarOutcome {
    WarStep step = WarStep::NotCarriedOut;
    MessageCode message = MessageCode::None;
    ReturnScreen returnTo = ReturnScreen::WarMissionApproval;
    bool saved = false;  // CarriedOut: the save file was written
};

// War action `actionID` of the human against `targetCountryID` at `clickedPosition` (storm at sea
// from the fleet at `GeneralSource`; loading and unloading the fleet at `AdmiralUnitSourcePosition`).
// Every action but storm at sea, loading and unloading uses one war action of the turn. A storm at
// sea also needs a fleet of a carrier, 4 battleships and 2 submarines against an enemy fleet, and
// lets the attacked computer country answer once the game is saved. A stack any action leaves
// with no unit at all leaves the map.
WarOutcome SendWarAction(MapManager& map, int actionID);

// How the war news names what a research raid destroyed (technology id -> levels lost): Nuclear
// Warhead with its levels when it was hit, else the first technology hit; the levels of the others
// summed.
void NameLostTechnology(WarRecord& record, const combat::UnitCountMap& lost);

}  // namespace gridfront::actions
