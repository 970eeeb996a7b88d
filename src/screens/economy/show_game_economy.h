#pragma once
// The economy report: the human's land, cities, sites, the market value of its stocks, trade and
// research partners with what they bring, the upkeep of its commanders' stacks and the turn's
// profit, all as the pass of the turn will settle them.
#include "actions/economy_actions.h"
#include "screens/economy/economy_report.h"

namespace gridfront {

class showGameEconomy : public EconomyReport {
public:
    explicit showGameEconomy(Screens& screens);

    platform::Label *TilesProfitTxt = nullptr, *CitiesTxt = nullptr, *FactoriesTxt = nullptr, *ResourcesTxt = nullptr,
                    *TradeTxt = nullptr, *ResearchTxt = nullptr, *ExpensesTxt = nullptr, *TurnProfitTxt = nullptr;
    // What the last fill showed.
    actions::EconomyFigures figures;

protected:
    void OnShown() override;
    void Fill(const LanguageData& data) override;
};

}  // namespace gridfront
