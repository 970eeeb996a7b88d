#pragma once
// The menu of a resource site the human owns, docked beside the map after a press on the site: its
// name and level over its three choices (its view, its levels, its garrison).
#include <array>

#include "screens/cities/place_menu.h"
#include "screens/ui/menu_options.h"

namespace gridfront {

class menuSelectResourceOptions : public PlaceMenu {
public:
    explicit menuSelectResourceOptions(Screens& screens);

    platform::Image* resourceImage;
    // Rows 1..3 and their captions (index 0 unused).
    std::array<platform::Button*, 4> OptionShow{};
    std::array<platform::Label*, 4> OptionText{};

    // 1 view, 2 upgrade, 3 garrison; any other number does nothing.
    void selectedResourceAction(int actionSelected);
    void goBackToScreen();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void Back() override { goBackToScreen(); }

private:
    MenuRows rows_;
};

}  // namespace gridfront
