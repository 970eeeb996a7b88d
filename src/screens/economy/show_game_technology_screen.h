#pragma once
// The research screen: one row per technology with its name, what it does, its level against its
// cap, the price of the next step after the research partners' discount, a way to its information
// and a buy control. The naval rows show only on maps with sea.
#include <array>

#include "screens/economy/economy_report.h"
#include "state/records.h"

namespace gridfront {

class showGameTechnologyScreen : public EconomyReport {
public:
    explicit showGameTechnologyScreen(Screens& screens);

    struct Row {
        platform::Widget* row = nullptr;
        platform::Label *type = nullptr, *info = nullptr, *level = nullptr, *price = nullptr, *buyText = nullptr;
        platform::Button *buy = nullptr, *information = nullptr;
    };
    platform::Label *DiscountText = nullptr, *techTypeText = nullptr, *techInformationText = nullptr,
                    *techLevelText = nullptr, *techPriceText = nullptr;
    // By technology id 1..24 (index 0 unused).
    std::array<Row, kTechnologies + 1> rows;

    // Buys the next step of technology 1..24.
    void buyTechnology(int technologyID);
    // The technology's information pop-up.
    void showInformationScreen(int optionView);

protected:
    void OnShown() override;
    void Fill(const LanguageData& data) override;
};

}  // namespace gridfront
