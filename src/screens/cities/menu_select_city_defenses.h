#pragma once
// The garrison of the human's city: troops, armoured vehicles, tanks, artillery and anti-air
// against the room of its level, with a purchase per type and a fill to the room.
#include "screens/cities/garrison_screen.h"

namespace gridfront {

class menuSelectCityDefenses : public GarrisonScreen {
public:
    menuSelectCityDefenses(Screens& screens, MapManager* map);
    platform::Image* cityImage;

protected:
    bool Load() override;
    std::vector<std::pair<int, int>> Figures() const override;
    std::string Title(const LanguageData& data) const override;
    void Pictures() override;
    actions::Outcome FillAll(MapManager& map) override { return actions::FillCityGarrison(map); }
};

}  // namespace gridfront
