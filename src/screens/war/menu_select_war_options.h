#pragma once
// The war actions the human may launch against the foreign army, fleet, city or resource site of
// the cell the foreign cell's menu chose: its title names the target and the turn's allowance and
// use, and only the actions that fit the target, the missile stock, the map's sea and the unlocked
// game options are shown. A choice goes to the mission approval, which checks and carries it out.
#include "screens/ui/menu_options.h"
#include "screens/ui/screen.h"

namespace gridfront {

class menuSelectWarOptions : public Screen {
public:
    explicit menuSelectWarOptions(Screens& screens);
    static constexpr int kOptions = 21;

    platform::Label *menuTitle, *menuSubTitle;
    platform::Button* backButton;

    void selectedWarAction(int actionSelected);
    void goBackToScreen();
    // Whether the row of a war action is shown for the target in the cell copy.
    bool ActionShown(int action) const;
    // The row of a war action, or null when the menu has none for it.
    platform::Button* RowOf(int action) const;

    template <int Action>
    bool Shows() const {
        return ActionShown(Action);
    }

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void Back() override { goBackToScreen(); }

private:
    MenuRows rows_;
};

}  // namespace gridfront
