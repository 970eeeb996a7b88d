/*
 * Turns one reading of the player's economy into eight panels of text. The constructor walks
 * kFigures, makes a panel for each entry and stores its label in the member the entry points to.
 * Fill then reads the figures afresh and writes through those labels, so a label that lost its
 * entry would still be null there.
 */
#include "screens/economy/show_game_economy.h"

#include <string>

#include "screens/ui/layout.h"
#include "state/functions.h"
#include "state/numbers.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using namespace theme;
using namespace layout;
using Self = showGameEconomy;

constexpr int kMusic = 6;

// A figure on a panel of its own: two lines of body text in the tallest of the fonts.
struct Figure {
    const char* name;
    platform::Label* Self::*label;
};
// The order here is the order down the list. The name also names the panel: TradeTxt sits in
// TradeTxtBox.
constexpr Figure kFigures[] = {
    {"TilesProfitTxt", &Self::TilesProfitTxt}, {"CitiesTxt", &Self::CitiesTxt},
    {"FactoriesTxt", &Self::FactoriesTxt},     {"ResourcesTxt", &Self::ResourcesTxt},
    {"TradeTxt", &Self::TradeTxt},             {"ResearchTxt", &Self::ResearchTxt},
    {"ExpensesTxt", &Self::ExpensesTxt},       {"TurnProfitTxt", &Self::TurnProfitTxt},
};
// Less the inset of 4 above and below, 56 is left for the two lines.
constexpr float kFigureHeight = 64;

// The two overloads pick the formatter by the figure's own type, so a 64-bit amount is not cut
// down to an int.
std::string N0(int value) { return Functions::getFormatedAmount(value); }
std::string N0(std::int64_t value) { return Functions::getFormatedAmountLong(value); }

}  // namespace

showGameEconomy::showGameEconomy(Screens& owner) : EconomyReport(owner, ScreenId::showGameEconomy) {
    music = kMusic;
    platform::Widget& report = BuildReport();
    scrollViewCheck = &AddList(report, "scrollViewCheck");
    Place(*scrollViewCheck, Whole());
    scrollViewCheck->spacing = kGap / 2;
    for (const Figure& f : kFigures) {
        auto& box = AddListBlock(*scrollViewCheck, std::string(f.name) + "Box", kFigureHeight, true);
        this->*f.label = &AddText(box, f.name, TextRole::Body, true);
        Place(*(this->*f.label), Whole().Inset(kMargin, 4, kMargin, 4));
    }
}

void showGameEconomy::OnShown() { state.screenRedirect = 600; }

void showGameEconomy::Fill(const LanguageData& data) {
    const auto T = [&data](int id) { return Raw(data, id); };
    // Read once for each fill, so that all the panels come from the same moment; the result stays
    // in the member after the fill.
    figures = actions::ReadEconomy(state);
    const actions::EconomyFigures& f = figures;
    FillHead(data, 10186);
    TilesProfitTxt->text =
        Prepared(T(10317) + ": " + N0(f.land) + " km\r\n" + T(10318) + ": $" + N0(f.landIncome));
    CitiesTxt->text = Prepared(T(10886) + ": " + N0(f.cities) + "\r\n" + T(10887) + ": $" + N0(f.cityIncome));
    FactoriesTxt->text = Prepared(T(10319) + ": " + N0(f.sites));
    ResourcesTxt->text = Prepared(T(10320) + ": $" + N0(f.resourceValue));
    TradeTxt->text = Prepared(T(10321) + ": " + N0(f.tradePartners) + "\r\n" + T(10322) + ": $" + N0(f.tradeIncome));
    ResearchTxt->text = Prepared(T(10323) + ": " + N0(f.researchPartners) + "\r\n" + T(10324) + ": " +
                                 std::to_string(f.researchDiscount) + "%");
    ExpensesTxt->text = Prepared(T(11786) + ": " + N0(f.commanders) + "\r\n" + T(11787) + ": $" + N0(f.expenses));
    // The profit is shown as the reading gives it, not worked out here from the income and
    // expenses on the line above it. The expenses are the same figure as in the commanders' panel,
    // so the two agree.
    TurnProfitTxt->text = Prepared(T(11788) + ": $" + N0(f.income) + " - " + T(11785) + ": $" + N0(f.expenses) +
                                   "\r\n" + T(10294) + ": $" + N0(f.profit));
}

}  // namespace gridfront
