/*
 * Shows up to two kinds of work for the stack on the clicked cell and starts the one chosen. The
 * constructor builds the rows and explanations once; Fill then brings state.TileZ up to date from
 * the cell and decides from it what is visible and which texts appear. CanFortify and
 * CanPlaceMines read that same shared copy, so their answers are only as fresh as the last Fill. A
 * choice goes through selectedUnitAction to StartEngineeringWork, whose outcome decides where the
 * player goes next.
 */
#include "screens/units/menu_select_unit_engineering.h"

#include <string>
#include <tuple>
#include <utility>

#include "actions/unit_works_actions.h"
#include "localisation/text.h"
#include "map/cell_store.h"
#include "map/map_manager.h"
#include "rules/generals.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace layout;
using namespace theme;
using Self = menuSelectUnitEngineering;

constexpr int kMusic = 36;
constexpr int kFortifyDefence = 10;  // percent
constexpr float kExplainHeight = 156;

// Each option has a one-row table of its own so that its explanation block can be added to the
// list between the two rows.
constexpr MenuOption<Self> kFortifyOption[] = {
    {.name = "Fortify", .text = 10495, .choose = &Self::selectedUnitAction, .value = 1, .shown = &Self::CanFortify},
};
constexpr MenuOption<Self> kMinesOption[] = {
    {.name = "PlaceMines", .text = 10499, .choose = &Self::selectedUnitAction, .value = 2,
     .shown = &Self::CanPlaceMines},
};

}  // namespace

menuSelectUnitEngineering::menuSelectUnitEngineering(Screens& owner) : Screen(owner, ScreenId::menuSelectUnitEngineering) {
    music = kMusic;
    const MenuFrame frame = BuildMenu("menuTitle");
    menuTitle = frame.title;
    backButton = frame.back;
    // Returns the box along with its text, because Fill hides the whole block and not just the
    // words in it. The inset widens the left margin to make room for an icon.
    auto explanation = [&](const char* block, const char* name, float inset) {
        auto& box = AddListBlock(*frame.list, block, kExplainHeight);
        auto& text = AddText(box, name, TextRole::Body, true);
        Place(text, Whole().Inset(kGap + inset, kGap / 2, kGap, kGap / 2));
        return std::pair{&box, &text};
    };
    fortifyRow_.Build(*this, *frame.list, kFortifyOption);
    fortifyButton = &fortifyRow_.Row(0);
    OptionText1 = fortifyButton->Caption();
    std::tie(Fortify, OptionExplainText1) = explanation("Fortify", "OptionExplainText1", 0);
    minesRow_.Build(*this, *frame.list, kMinesOption);
    placeMinesButton = &minesRow_.Row(0);
    OptionText2 = placeMinesButton->Caption();
    // The inset is 48 + 12 = 60, so the text starts at 12 + 60 = 72 points, clear of the icon,
    // which ends at 12 + 48 = 60.
    std::tie(PlaceMines, OptionExplainText2) = explanation("PlaceMines", "OptionExplainText2", kIconMedium + kGap);
    iconPlaceMines = &AddImage(*PlaceMines, "iconPlaceMines");
    Place(*iconPlaceMines, Rect(kGap, kGap, kIconMedium, kIconMedium));
}

void menuSelectUnitEngineering::OnShown() { state.getPlayerDataX(kHumanPlayerID); }

// The level alone is not enough: an admiral's stack is never offered fortifying, whatever
// tAllowFortify says.
bool menuSelectUnitEngineering::CanFortify() const {
    return state.TileZ.tAllowFortify >= 1 && state.TileZ.UnitsGeneralType == Generals::GeneralType;
}
bool menuSelectUnitEngineering::CanPlaceMines() const { return state.TileZ.tAllowPlaceMines >= 1; }

void menuSelectUnitEngineering::Fill(const LanguageData& data) {
    const auto T = [&data](int id) { return Raw(data, id); };
    const TilePtr tile = GetTileInfo(state, state.clickedPosition);
    // With no tile or no unit on the cell, TileZ is not refreshed here and the rest of Fill works
    // from what it already holds.
    if (tile && tile->UnitsID > 0) {
        actions::FillStackCopy(state.TileZ, tile);
        state.getPlayerDataZ(tile->UnitsOwnership);
    }
    const CellCopy& z = state.TileZ;
    menuTitle->text = Txt(data, 10419);
    // Must come after the copy above, since the rows' shown checks read TileZ. The explanation
    // blocks are not part of the rows, so they are switched separately with the same checks.
    fortifyRow_.Refresh();
    minesRow_.Refresh();
    Fortify->SetActive(CanFortify());
    PlaceMines->SetActive(CanPlaceMines());
    if (CanFortify()) {
        // A higher level means less time: level 1 gives 4 - 1 = 3 turns, level 3 gives 1.
        placeFortify = 4 - z.tAllowFortify;
        std::string text = T(10498) + "\r\n" + T(10496);
        // The two texts are joined first, so a placeholder is replaced in whichever of them holds
        // it. ReplaceAll needs the placeholder spelled exactly as in the language text.
        text = ReplaceAll(std::move(text), "{numberOfTurns}", std::to_string(placeFortify));
        OptionExplainText1->text = Prepared(ReplaceAll(std::move(text), "{precentDefense}", std::to_string(kFortifyDefence)));
    }
    // Everything below concerns mines only; filling that both options need has to stand above this
    // return.
    if (!CanPlaceMines()) return;
    const bool admiral = z.UnitsGeneralType == Generals::AdmiralType;
    iconPlaceMines->SetPicture(admiral ? "Images/units/icon_sea_unit_allow_place_mines"
                                       : "Images/units/icon_unit_allow_place_mines");
    placemines = 4 - z.tAllowPlaceMines;
    const std::string text = T(10500) + "\r\n" + T(10502) + "\r\n" + T(10505);
    OptionExplainText2->text = Prepared(ReplaceAll(text, "{numberOfTurns}", std::to_string(placemines)));
}

// Without a map the choice is ignored and the menu stays. A refusal raises the outcome's message
// with the unit options as the screen to return to, and Step::Nothing leaves the menu as it is.
void menuSelectUnitEngineering::selectedUnitAction(int actionSelected) {
    MapManager* map = MapManager::Instance;
    if (!map) return;
    using Step = actions::UnitWorkOutcome::Step;
    const actions::UnitWorkOutcome outcome = actions::StartEngineeringWork(*map, actionSelected);
    switch (outcome.step) {
        case Step::Refused: RaiseMessage(outcome.message, ReturnScreen::UnitOptions); break;
        case Step::BackToOptions: goBackToScreen(); break;
        case Step::Done: goBackToMapScreen(); break;
        case Step::Nothing: break;
    }
}

// Back to the stack's options; straight to the map while the game has no options menu.
void menuSelectUnitEngineering::goBackToScreen() {
    if (!Open(ScreenId::menuSelectUnitOptions)) ReturnToMap();
}

// Used when work is done. It sets mapLoaded before returning, which the fallback to the map in
// goBackToScreen does not do.
void menuSelectUnitEngineering::goBackToMapScreen() {
    state.mapLoaded = true;
    ReturnToMap();
}

}  // namespace gridfront
