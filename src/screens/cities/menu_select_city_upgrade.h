#pragma once
// The levels 1 to 10 of the human's city: income, strikes per turn and garrison room of each, and
// the next level for sale (a captured city stops at level 3).
#include "screens/cities/upgrade_list.h"

namespace gridfront {

class menuSelectCityUpgrade : public UpgradeList {
public:
    menuSelectCityUpgrade(Screens& screens, MapManager* map);
    platform::Image* cityImage;
    platform::Image* menuIconIndicator;
    void selectedCityAction(int actionSelected) { selectedAction(actionSelected); }

protected:
    bool Load() override;
    int Level() const override;
    int Cost(int level) const override;
    bool Reachable(int level) const override;
    int LevelWord() const override { return 10869; }
    std::string Title(const LanguageData& data) const override;
    void Pictures() override;
    std::string Explanation(const LanguageData& data, int level) const override;
    actions::Outcome Buy(MapManager& map, int level) override { return actions::UpgradeCity(map, level); }
    ReturnScreen Return() const override { return ReturnScreen::CityUpgrade; }
};

}  // namespace gridfront
