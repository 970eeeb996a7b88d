#pragma once
// The orders of one of the human's stacks, docked beside the map: its commander's portrait and
// thirteen actions (view, move, skills, shell, engineering, disband, join, change commander,
// bombard, strike from under the sea, storm at sea, load and unload an army), each shown only when
// the stack can carry it out. An action either hands a request to the map and returns to it, or
// opens the screen that carries it out. While the computer countries play their turn the actions
// that would act on the map do nothing.
#include <array>

#include "screens/ui/menu_options.h"
#include "screens/ui/screen.h"

namespace gridfront {

class MapManager;

class menuSelectUnitOptions : public Screen {
public:
    static constexpr int kActions = 13;
    // The map engine asked for joins and neighbours; none answers no.
    menuSelectUnitOptions(Screens& screens, MapManager* map);

    platform::Label* menuTitle;
    platform::Image* unitImage;
    platform::Button* backButton;
    // The action rows 1..13 (index 0 unused) and their captions.
    std::array<platform::Button*, kActions + 1> OptionShow{};
    std::array<platform::Label*, kActions + 1> OptionText{};

    // The thirteen buttons; an id outside 1..13 does nothing.
    void selectedUnitAction(int actionSelected);
    void showUnitUpgrades();
    void showmUnitEngineering();
    void showDisbandUnitMessage();
    void goBackToScreen();
    // Whether action 1..13 is offered for the stack the menu was filled with.
    bool Offered(int action) const;

    template <int N>
    bool OfferedAction() const {
        return offered_[N];
    }

protected:
    void OnShown() override;
    void Fill(const LanguageData& data) override;
    void Back() override { goBackToScreen(); }

private:
    // A request for the map, raised outside the computer turn only, and back to the map.
    void ToMap(bool& request);
    MapManager* map_;
    MenuRows rows_;
    std::array<bool, kActions + 1> offered_{};
};

}  // namespace gridfront
