/*
 * Works out which orders the clicked stack can be given and turns the chosen one into a request to
 * the map or into another screen. Fill copies the stack into state.TileZ, computes offered_ from
 * the copy, the tile and its neighbours, then refreshes the rows, whose shown checks read
 * offered_. One action number, the row index plus one, links the table, offered_, OptionShow and
 * the switch in selectedUnitAction, so a change of order in one must be made in all. Requests pass
 * through ToMap, which raises a flag in the shared state and leaves the menu.
 */
#include "screens/units/menu_select_unit_options.h"

#include "localisation/text.h"
#include "map/cell_store.h"
#include "map/map_manager.h"
#include "rules/generals.h"
#include "screens/ui/parts.h"
#include "screens/units/stack_copy.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;
using Self = menuSelectUnitOptions;

// Unit types whose quantities are looked up for the storm at sea.
constexpr int kBattleships = 12, kCarriers = 13, kSubmarines = 14;
constexpr float kPortraitBlock = 96;

// Actions 1..13 in the menu's order. Those that open a screen name it, so the row waits, not
// interactable, until that screen is in the game; those that end in mission approval (storm at
// sea, loading and unloading) wait for it too.
// clang-format off
constexpr MenuOption<Self> kActionTable[] = {
    {.name = "Information", .text = 10234, .opens = ScreenId::popUnitView, .shown = &Self::OfferedAction<1>},
    {.name = "Move", .text = 10417, .shown = &Self::OfferedAction<2>},
    {.name = "Skills", .text = 10457, .opens = ScreenId::popUnitUpgrades, .shown = &Self::OfferedAction<3>},
    {.name = "ArtilleryShelling", .text = 10418, .shown = &Self::OfferedAction<4>},
    {.name = "Engineering", .text = 10419, .opens = ScreenId::menuSelectUnitEngineering,
     .shown = &Self::OfferedAction<5>},
    {.name = "Disband", .text = 10420, .opens = ScreenId::popDecideYesOrNo, .shown = &Self::OfferedAction<6>,
     .role = ButtonRole::Danger},
    {.name = "JoinForces", .text = 10421, .opens = ScreenId::popJoinForces, .shown = &Self::OfferedAction<7>},
    {.name = "ChangeCommander", .text = 10444, .opens = ScreenId::popSelectGeneral, .shown = &Self::OfferedAction<8>},
    {.name = "BattleshipBombardment", .text = 10704, .shown = &Self::OfferedAction<9>},
    {.name = "SubmarineStriking", .text = 10422, .shown = &Self::OfferedAction<10>},
    {.name = "StormAtSea", .text = 11004, .opens = ScreenId::popMissionApproval, .shown = &Self::OfferedAction<11>},
    {.name = "LoadUnit", .text = 11673, .opens = ScreenId::popMissionApproval, .shown = &Self::OfferedAction<12>},
    {.name = "UnloadUnit", .text = 11674, .opens = ScreenId::popMissionApproval, .shown = &Self::OfferedAction<13>},
};
// clang-format on
static_assert(std::size(kActionTable) == menuSelectUnitOptions::kActions);

}  // namespace

// The map may be null: joining, loading and unloading are then never offered, while the other
// orders do not depend on it.
menuSelectUnitOptions::menuSelectUnitOptions(Screens& owner, MapManager* map)
    : Screen(owner, ScreenId::menuSelectUnitOptions), map_(map) {
    music = 32;
    const MenuFrame frame = BuildMenu("menuTitle", [this] { goBackToScreen(); });
    menuTitle = frame.title;
    backButton = frame.back;
    auto& portrait = AddListBlock(*frame.list, "unitImageBox", kPortraitBlock);
    unitImage = &AddImage(portrait, "unitImage");
    Place(*unitImage, Centred(kPortraitBlock - kGap, kPortraitBlock - kGap));
    // The rows report a zero-based index and the actions count from 1, so row 0 becomes action 1
    // and row 12 action 13.
    rows_.Build(*this, *frame.list, kActionTable, [this](std::size_t i) { selectedUnitAction(static_cast<int>(i) + 1); });
    // Slot 0 stays null so that both arrays can be indexed by action number: OptionShow[1] is row
    // 0.
    for (int n = 1; n <= kActions; ++n) {
        OptionShow[static_cast<std::size_t>(n)] = &rows_.Row(static_cast<std::size_t>(n - 1));
        OptionText[static_cast<std::size_t>(n)] = OptionShow[static_cast<std::size_t>(n)]->Caption();
    }
}

void menuSelectUnitOptions::OnShown() {
    state.getPlayerDataX(1);
    state.getTokensInformation();
    state.resetDataZ();
}

void menuSelectUnitOptions::Fill(const LanguageData& data) {
    state.getTokensInformation();
    CellCopy& z = state.TileZ;
    const TilePtr tile = GetTileInfo(state, state.clickedPosition);
    if (tile && tile->UnitsID >= 1) {
        // CopyStack has to come first, because the owner whose data is loaded below is read from
        // the copy and not from the tile.
        units::CopyStack(z, tile);
        units::CopySkillLevels(z, *tile);
        state.getPlayerDataZ(z.UnitsOwnership);
        units::CopyStrikeCounts(z, *tile);
    }
    const bool admiral = z.UnitsGeneralType == Generals::AdmiralType;
    // The commander's name replaces {name} in the language text, so the title's word order is left
    // to the translation.
    menuTitle->text = Prepared(ReplaceAll(Raw(data, 10416), "{name}", Prepared(z.UnitsGeneralName)));
    unitImage->SetPicture(admiral ? Generals::GetAdmiralSprite(z.UnitsGeneralID)
                                  : Generals::GetGeneralSprite(z.UnitsGeneralID));

    // What the stack can do now.
    const bool own = z.UnitsOwnership == state.X.IsHuman && tile && tile->UnitsID >= 1;
    // False once the allowance is spent: 1 used of 2 leaves an attack, 2 of 2 leaves none. It is
    // shared by shelling, bombardment, submarine strikes and the storm at sea.
    const bool attacksLeft = z.UnitsAttacksUsed < z.UnitsAttacksAllow;
    const bool general = z.UnitsGeneralType == Generals::GeneralType;
    // Clearing first matters because the menu can be filled again for another stack, and actions
    // 12 and 13 are set only for the human's own fleet. The flag own implies a non-null tile, so
    // the conditions that test own first may dereference tile after it.
    offered_.fill(false);
    // View, skills and disbanding carry no condition.
    offered_[1] = offered_[3] = offered_[6] = true;
    // Movement has its own allowance, so a stack that has used up its attacks can still be offered
    // a move.
    offered_[2] = own && z.UnitsMovementUsed < z.UnitsMovementAllow;
    offered_[4] = own && general && attacksLeft && z.numberArtilleryShelling >= 1;
    // Either skill is enough to open the engineering menu, which then decides for itself which of
    // its two options to show.
    offered_[5] = own && (z.tAllowPlaceMines > 0 || z.tAllowFortify >= 1);
    // The tile and map_ are tested before they are used, and the search among the neighbours runs
    // last, only when the simple tests have passed.
    offered_[7] = tile && tile->UnitsGeneralID >= 1 && z.tJoinForces >= 1 && map_ &&
                  map_->HasAdjacentFriendlyGeneral(state.clickedPosition);
    // Two separate game options govern this: index 3 for generals and index 4 for admirals. One
    // may be on while the other is off.
    offered_[8] = own && ((state.gameOption[3] == 1 && general) || (state.gameOption[4] == 1 && admiral));
    offered_[9] = own && admiral && attacksLeft && z.numberBattleshipBombardment >= 1;
    offered_[10] = own && admiral && attacksLeft && z.numberSubmarineStriking >= 1;
    // A storm at sea takes a carrier, four battleships and two submarines, counted in the first
    // group of each.
    offered_[11] = own && admiral && attacksLeft && state.gameOption[34] == 1 &&
                   units::FirstQuantity(*tile, kCarriers) >= 1 && units::FirstQuantity(*tile, kBattleships) >= 4 &&
                   units::FirstQuantity(*tile, kSubmarines) >= 2;
    // The search is needed only for loading and unloading, so it is skipped for armies and for
    // other countries' stacks.
    if (own && admiral && map_) {
        // Any of the eight neighbours will do; the map engine checks the ships when it loads.
        bool armyBeside = false, freeLand = false;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                // Skips the fleet's own cell, leaving 9 - 1 = 8 neighbours.
                if (dx == 0 && dy == 0) continue;
                const Cell at{state.clickedPosition.x + dx, state.clickedPosition.y + dy, 0};
                const TilePtr n = GetTileInfo(state, at);
                // Once true, the flag stays true and the || skips further tests. A neighbour
                // counts only if it is land and holds a general's stack of the human player; a
                // null n fails at the first test.
                armyBeside = armyBeside || (n && !n->IsSeaTile && n->UnitsID >= 1 &&
                                            n->UnitsGeneralType == Generals::GeneralType &&
                                            n->UnitsOwnership == state.X.IsHuman);
                // n may be null here and is passed on as it is, so IsFreeLand decides about such a
                // cell.
                freeLand = freeLand || map_->IsFreeLand(at, n);
            }
        // IsCarryingUnit makes the two orders exclusive: a loaded fleet can only be offered
        // unloading, an empty one only loading.
        offered_[12] = !tile->IsCarryingUnit && armyBeside;
        offered_[13] = tile->IsCarryingUnit && freeLand;
    }
    // Must follow the last change to offered_, which the rows read, and precede the admiral's
    // adjustments below, which replace the caption and the interactable state for action 8.
    rows_.Refresh();
    // The fixed captions are written; the change of commander names the kind.
    if (admiral) OptionText[8]->text = Txt(data, 11332);
    // A fleet's commander is changed in its own picker.
    if (admiral && offered_[8]) OptionShow[8]->interactable = Exists(ScreenId::popSelectAdmiral);
}

// The range is tested before indexing, so any int may be passed and an unknown action gives false.
// OfferedAction takes its number at compile time and needs no such test.
bool menuSelectUnitOptions::Offered(int action) const {
    return action >= 1 && action <= kActions && offered_[static_cast<std::size_t>(action)];
}

// The request is a reference to one of the state's flags, so a single helper serves all orders
// sent to the map. During the computer turn it returns before touching the flag, and the menu
// stays open.
void menuSelectUnitOptions::ToMap(bool& request) {
    if (state.isAITurnInProgress) return;
    request = true;
    goBackToScreen();
}

void menuSelectUnitOptions::selectedUnitAction(int actionSelected) {
    Zorv_Handler& s = state;
    switch (actionSelected) {
        case 1: return ToMap(s.showUnitInformation);
        case 2:
        case 4:
        case 7:
        case 9:
        case 10:
            // ToMap makes the same test, but it is needed here too: without it
            // artillerySourceIsCity would be changed during the computer turn even though no
            // request is raised.
            if (s.isAITurnInProgress) return;
            s.artillerySourceIsCity = false;
            if (actionSelected == 2) return ToMap(s.showMovement);
            if (actionSelected == 4) return ToMap(s.showArtilleryShellingRange);
            if (actionSelected == 7) return ToMap(s.showJoinForcesOption);
            if (actionSelected == 9) return ToMap(s.showBattleshipBombardmentRange);
            return ToMap(s.showSubmarineStrikingRange);
        case 3: return showUnitUpgrades();
        case 5: return showmUnitEngineering();
        case 6:
            // Set here and not in showDisbandUnitMessage, so a direct call of that method leaves
            // the value as it was.
            s.optionViewScreen = 1;
            return showDisbandUnitMessage();
        case 8:
            // The camera stays where the map left it.
            Open(s.TileZ.UnitsGeneralType == Generals::AdmiralType ? ScreenId::popSelectAdmiral
                                                                   : ScreenId::popSelectGeneral);
            return;
        case 11:
            s.markedStormAtSeaRange = false;
            s.artillerySourceIsCity = false;
            return ToMap(s.showStormAtSeaRange);
        case 12:
        case 13:
            // Records the fleet's cell before control goes back to the map. Loading and unloading
            // share these steps and differ only in the flag raised.
            s.AdmiralUnitSourcePosition = s.clickedPosition;
            s.artillerySourceIsCity = false;
            return ToMap(actionSelected == 12 ? s.showLoadUnit : s.showUnloadUnit);
        default: return;
    }
}

void menuSelectUnitOptions::showUnitUpgrades() {
    state.mapCameraZoomPosition = 1;
    Open(ScreenId::popUnitUpgrades);
}

void menuSelectUnitOptions::showmUnitEngineering() {
    state.mapCameraZoomPosition = 1;
    Open(ScreenId::menuSelectUnitEngineering);
}

void menuSelectUnitOptions::showDisbandUnitMessage() {
    // The question works from the clicked cell alone.
    state.resetDataZ();
    state.mapCameraZoomPosition = 1;
    Open(ScreenId::popDecideYesOrNo);
}

// The back button, Back and the requests raised by ToMap all leave through here, so a change
// affects the orders sent to the map as well as plain closing.
void menuSelectUnitOptions::goBackToScreen() { ReturnToMap(); }

}  // namespace gridfront
