#pragma once
// The market: one row per resource with the human's stock, what its sites yield each turn, what
// the market offers, the price and its last change, and the ways to the purchase and sale
// dialogs; and a control that sells every stock at once at the market price.
#include <array>

#include "screens/economy/economy_report.h"
#include "state/records.h"

namespace gridfront {

class showGameMarket : public EconomyReport {
public:
    explicit showGameMarket(Screens& screens);

    struct Row {
        platform::Label *type = nullptr, *own = nullptr, *get = nullptr, *available = nullptr, *price = nullptr,
                        *change = nullptr;
        platform::Button *buy = nullptr, *sell = nullptr;
    };
    // A setting of the screen: without it no sell control is open.
    bool canUseMarket = true;
    platform::Label *typeText = nullptr, *ownText = nullptr, *getEveryTurnText = nullptr, *availableText = nullptr,
                    *priceText = nullptr, *changeText = nullptr, *sellAllBtntxt = nullptr;
    platform::Button* sellAllBtn = nullptr;
    // By resource id 1..18 (index 0 unused).
    std::array<Row, kResourceTypes + 1> rows;

    void resourcesBuy(int buyID);
    void resourcesSell(int sellID);
    void sellAllClicked();

protected:
    void OnShown() override;
    void Fill(const LanguageData& data) override;
};

}  // namespace gridfront
