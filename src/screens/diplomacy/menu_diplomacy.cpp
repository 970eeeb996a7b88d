/*
 * Turns a fixed table of 22 actions into menu rows and works out which of them appear, which are
 * dimmed and what each costs. Showing the menu loads the relation and pact rows into the shared
 * state and counts the wars; the row tests then read only those copies, so they hold for the
 * target country that was set when the menu was shown. A chosen row hands its number to the
 * diplomacy action, and the step that comes back decides which screen follows.
 */
#include "screens/diplomacy/menu_diplomacy.h"

#include "actions/diplomacy_actions.h"
#include "combat/diplomacy.h"
#include "localisation/text.h"
#include "rules/maps.h"
#include "screens/diplomacy/show_game_diplomacy_results.h"
#include "screens/diplomacy/human_relations.h"
#include "state/functions.h"
#include "state/records.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using Self = menuDiplomacy;

constexpr int kFromForeignCell = 1;  // screenRedirect: the menu was opened from a cell of the map

// The 22 actions, row n carrying action n.
#define GRIDFRONT_ACTION(n, label)                                                                           \
    MenuOption<Self> {                                                                                       \
        .name = "Diplomacy" #n, .text = label, .choose = &Self::selectedDiplomacyAction, .value = n, \
        .offered = &Self::Offers<n>, .shown = &Self::Shows<n>                                                \
    }
// Position matters: Fill reads the label of action n from entry n - 1, and Row(n) finds its button
// the same way, so a new action goes at the end. The Shows and Offers templates give each row a
// test without parameters that already knows its number.
constexpr MenuOption<Self> kActionTable[] = {
    GRIDFRONT_ACTION(1, 10328),  GRIDFRONT_ACTION(2, 10329),  GRIDFRONT_ACTION(3, 10330),  GRIDFRONT_ACTION(4, 10331),
    GRIDFRONT_ACTION(5, 10332),  GRIDFRONT_ACTION(6, 10333),  GRIDFRONT_ACTION(7, 10334),  GRIDFRONT_ACTION(8, 10335),
    GRIDFRONT_ACTION(9, 10336),  GRIDFRONT_ACTION(10, 10337), GRIDFRONT_ACTION(11, 10338), GRIDFRONT_ACTION(12, 10339),
    GRIDFRONT_ACTION(13, 10340), GRIDFRONT_ACTION(14, 10341), GRIDFRONT_ACTION(15, 10342), GRIDFRONT_ACTION(16, 10343),
    GRIDFRONT_ACTION(17, 10344), GRIDFRONT_ACTION(18, 10384), GRIDFRONT_ACTION(19, 10385), GRIDFRONT_ACTION(20, 10386),
    GRIDFRONT_ACTION(21, 10390), GRIDFRONT_ACTION(22, 10391),
};
#undef GRIDFRONT_ACTION
// Fill loops up to kActions and indexes the table with it, so a differing size would leave rows
// without text or read past the end.
static_assert(std::size(kActionTable) == menuDiplomacy::kActions);

}  // namespace

// Builds the controls once and leaves them without text; Fill writes the captions. The subtitle
// block is added before the rows so that it stands above them in the same scrolling list.
menuDiplomacy::menuDiplomacy(Screens& owner) : Screen(owner, ScreenId::menuDiplomacy) {
    const MenuFrame frame = BuildMenu("menuTitle");
    menuTitle = frame.title;
    backButton = frame.back;
    scrollViewCheck = frame.list;
    auto& subtitle = AddListBlock(*frame.list, "menuSubTitleBox", 40);
    menuSubTitle = &AddText(subtitle, "menuSubTitle", theme::TextRole::Body);
    layout::Place(*menuSubTitle, layout::Whole().Inset(theme::kGap, 0, theme::kGap, 0));
    rows_.Build(*this, *frame.list, kActionTable);
}

void menuDiplomacy::OnShown() {
    state.message.generalErrorShow = 0;
    state.message.redirectToScreen = 0;
    LoadHumanRelations(state);
    CountriesAtWarX = Diplomacy::CountriesAtWarX(state);
    // Must follow LoadHumanRelations, since the entry is taken from the relation row loaded there.
    state.relationsStatus = RowEntry(state.X.countryRelationsID, state.targetCountryID);
    state.getPlayerDataY(state.targetCountryID);
    // The row length comes from the Y copy, so the target's player record has to be read first.
    state.getCountryRelationsDataY(state.targetCountryID, state.Y.MapNumberPlayers);
    state.getTokensInformation();
}

// Judges a row by the relation level L toward the target, the four pacts and the war count. With L
// at 8, no pact and no war, rows 3, 8, 11, 12 and 16 appear, and row 21 too where the map has the
// United Nations.
bool menuDiplomacy::RowShown(int n) const {
    const WorkingCopy& x = state.X;
    const int target = state.targetCountryID;
    const int L = RowEntry(x.countryRelationsID, target);
    const bool noSpy = RowEntry(x.relationsNoSpyOffersID, target) >= 1;
    const bool research = RowEntry(x.relationsResearchOffersID, target) >= 1;
    const bool trade = RowEntry(x.relationsTradeOffersID, target) >= 1;
    const bool support = RowEntry(x.relationsUnitedNationsOffersID, target) >= 1;
    const bool atWar = CountriesAtWarX >= 1;
    const bool unitedNations = Maps::setUnitedNations(x.MapNumberPlayers);
    // Both bounds are inclusive, so ranges can meet: at L = 4 rows 1, 2, 10 and 17 are all shown.
    const auto within = [L](int low, int high) { return L >= low && L <= high; };
    switch (n) {
        case 1: case 2: return within(4, 7);
        case 3: return L == 8;
        case 4: case 6: return L == 9;
        case 5: return L == 1;
        case 7: case 9: case 13: return L == 10;
        case 8: return within(8, 10) && !noSpy;
        case 10: case 17: return within(2, 4);
        case 11: return within(8, 10) && !research;
        case 12: return within(7, 10) && !trade;
        case 14: return L == 10 && atWar;
        case 15: return within(5, 10) && atWar;
        case 16: return within(8, 10);
        // Rows 18, 19, 20 and 22 are the counterparts of 8, 11, 12 and 21: each pair tests the
        // same pact with opposite results, so the two never show together. These four ignore L, so
        // a pact in force stays visible at whatever level the relation has.
        case 18: return noSpy;
        case 19: return research;
        case 20: return trade;
        case 21: return unitedNations && within(8, 10) && !support;
        case 22: return unitedNations && support;
        default: return false;
    }
}

bool menuDiplomacy::HasEffect(int n) {
    // Joint action, asking for help and the three pact rows have no rule behind them, and a
    // demand of war needs a third country that this menu never names: they are shown, dimmed.
    switch (n) {
        case 14: case 15: case 16: case 18: case 19: case 20: return false;
        default: return true;
    }
}

void menuDiplomacy::Fill(const LanguageData& data) {
    menuTitle->text = Txt(data, 10327);
    menuSubTitle->text = Prepared(ReplaceAll(Raw(data, 10578), "{money}", Functions::getFormatedAmount(state.X.Money)));
    for (int n = 1; n <= kActions; ++n) {
        platform::Label& label = *Row(n).Caption();
        std::string text = Raw(data, kActionTable[n - 1].text);
        // An action whose cost is zero or less keeps its plain label, without the dash and the
        // price.
        if (const std::int64_t cost = Diplomacy::GetDiplomaticActionCost(n); cost > 0)
            text += " - " + Raw(data, 10579) + " $" + Functions::getFormatedAmountLong(cost);
        label.text = Prepared(text);
    }
    rows_.Refresh();
}

// Rows are not judged again here; the outcome of the action alone decides what happens. Nothing
// leaves the menu open as it is.
void menuDiplomacy::selectedDiplomacyAction(int relationsSelected) {
    const actions::DiplomaticOutcome outcome =
        actions::TakeDiplomaticAction(state, state.targetCountryID, relationsSelected);
    switch (outcome.step) {
        case actions::DiplomaticStep::Nothing:
            break;
        case actions::DiplomaticStep::Refused:
            // The message closes to the country list, wherever the menu was opened from.
            RaiseMessage(outcome.message, ReturnScreen::Diplomacy);
            break;
        case actions::DiplomaticStep::CarriedOut:
            // Raised before the screen opens, so that the results screen finds the flag already
            // set.
            showGameDiplomacyResults::updateScreen = true;
            Open(ScreenId::showGameDiplomacyResults);
            break;
        case actions::DiplomaticStep::SendMoney:
            // Cleared first so that an amount left from an earlier visit is not carried into the
            // dialog.
            state.sendMoneyX = 0;
            Open(ScreenId::menuDiplomacySendMoney);
            break;
        case actions::DiplomaticStep::MilitaryAssistance:
            Open(ScreenId::popMilitaryAssistance);
            break;
    }
}

// A screenRedirect of 1 leads back to the foreign cell's menu; any other value leads to the
// country list.
void menuDiplomacy::goBackToScreen() {
    Open(state.screenRedirect == kFromForeignCell ? ScreenId::menuSelectUnitOptionsAI : ScreenId::showGameDiplomacy);
}

}  // namespace gridfront
