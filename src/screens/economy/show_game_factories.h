#pragma once
// The factories report: for each resource kind, how many sites of it the human holds and what
// they produce each turn. The figures stay in the human's copy for the market to show.
#include <array>

#include "actions/economy_actions.h"
#include "screens/economy/economy_report.h"

namespace gridfront {

class showGameFactories : public EconomyReport {
public:
    explicit showGameFactories(Screens& screens);

    // By resource id 1..18 (index 0 unused): the site's name and its count and production.
    std::array<platform::Label*, kResourceTypes + 1> FactoryText{}, FactoryOwn{};
    actions::FactoryFigures figures;

protected:
    void OnShown() override;
    void Fill(const LanguageData& data) override;
};

}  // namespace gridfront
