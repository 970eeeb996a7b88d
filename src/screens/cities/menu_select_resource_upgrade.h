#pragma once
// The levels 1 to 5 of the human's resource site: output per turn and garrison room of each, and
// the next level for sale at a price that depends on the site's resource.
#include "screens/cities/upgrade_list.h"

namespace gridfront {

class menuSelectResourceUpgrade : public UpgradeList {
public:
    menuSelectResourceUpgrade(Screens& screens, MapManager* map);
    platform::Image* resourceImage;
    void selectedResourceAction(int actionSelected) { selectedAction(actionSelected); }

protected:
    bool Load() override;
    int Level() const override;
    int Cost(int level) const override;
    int LevelWord() const override { return 10876; }
    std::string Title(const LanguageData& data) const override;
    void Pictures() override;
    std::string Explanation(const LanguageData& data, int level) const override;
    actions::Outcome Buy(MapManager& map, int level) override { return actions::UpgradeSite(map, level); }
    ReturnScreen Return() const override { return ReturnScreen::SiteUpgrade; }
};

}  // namespace gridfront
