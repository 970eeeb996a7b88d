#pragma once
// The garrison of the human's resource site: troops, armoured vehicles, tanks and anti-air (a site
// holds no artillery) against the room of its level, with a purchase per type and a fill.
#include "screens/cities/garrison_screen.h"

namespace gridfront {

class menuSelectResourceDefenses : public GarrisonScreen {
public:
    menuSelectResourceDefenses(Screens& screens, MapManager* map);
    platform::Image* resourceImage;

protected:
    bool Load() override;
    std::vector<std::pair<int, int>> Figures() const override;
    std::string Title(const LanguageData& data) const override;
    void Pictures() override;
    actions::Outcome FillAll(MapManager& map) override { return actions::FillSiteGarrison(map); }
};

}  // namespace gridfront
