#pragma once
// The menu of a city the human owns, docked beside the map after a press on the city: its name,
// kind and level over up to five choices (its view, recruiting a commander, its levels, its
// garrison, and shelling from its guns, which hands back to the map's range display).
#include <array>

#include "screens/cities/place_menu.h"
#include "screens/ui/menu_options.h"

namespace gridfront {

class menuSelectCityOptions : public PlaceMenu {
public:
    explicit menuSelectCityOptions(Screens& screens);

    platform::Image *cityImage, *menuIconIndicator;
    // Rows 1..5 and their captions (index 0 unused).
    std::array<platform::Button*, 6> OptionShow{};
    std::array<platform::Label*, 6> OptionText{};

    // 1 view, 2 recruit, 3 upgrade, 4 garrison, 5 shelling; any other number does nothing.
    void selectedCityAction(int actionSelected);
    void goBackToScreen();
    bool RecruitShown() const;
    bool ShellingShown() const;
    // Hands the city's guns to the map, which shows their range.
    void Shelling();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void Back() override { goBackToScreen(); }

private:
    MenuRows rows_;
};

}  // namespace gridfront
