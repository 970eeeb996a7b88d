#pragma once
// The checks of a war action the human confirms: the two sides and the target cell prepared, then
// the attacker's means and limits tested in the game's fixed order. As every player's action
// (actions/diplomacy_actions.h), a refusal changes nothing that is saved.
#include "state/message_codes.h"
#include "state/records.h"
#include "state/screen_requests.h"

namespace gridfront {
class MapManager;
class Zorv_Handler;
}  // namespace gridfront

namespace gridfront::actions {

// What the checks found: 0 when every check passed, else the check that failed (1 to 22), with
// the message it shows and the screen the message returns to (the approval again, or the own
// fleet's options for loading and unloading).
struct WarCheck {
    int result = 0;
    MessageCode message = MessageCode::None;
    ReturnScreen returnTo = ReturnScreen::WarMissionApproval;
    bool Passed() const { return result == 0; }
};

// The target cell into the Z cell copy: owner, overlay, indicator, and then the one kind it holds
// (a city, else a site, else a stack) with its garrison's or stack's anti-air and transport ships;
// the fields of the other kinds keep what they held.
void CopyTargetCell(Zorv_Handler& s, const TilePtr& cell);

// The message and return screen of check result 1..22 (none for 0 or any other value).
WarCheck WarCheckOf(int result);

// Prepares war action `actionID` of the human (country 1) against `targetCountryID` on the cell
// `clickedPosition` and runs its checks. The preparation loads the Attacker copy (the human), its
// relation row and, except for loading and unloading (117, 118), the Defender copy (the target
// country) with the level between them in relationsStatus; it clears the war record and names the
// action and both sides in it; it copies the target cell into the Z cell copy. These stay in
// memory whatever the verdict; nothing else changes.
WarCheck PrepareAndCheckWarAction(MapManager& map, int actionID);

}  // namespace gridfront::actions
