#pragma once
// The spy missions the human may send against the owner of the foreign army, fleet, city or
// resource site that the foreign cell's menu chose, each with its price: the title names the
// target, the human's money and the turn's missions allowed and used, and only the missions that
// fit the target, the unlocked options and the human's satellites and drones are shown. A choice
// goes to the mission approval, which checks and carries it out.
#include "screens/ui/menu_options.h"
#include "screens/ui/screen.h"

namespace gridfront {

class menuSelectSpyOptions : public Screen {
public:
    explicit menuSelectSpyOptions(Screens& screens);
    static constexpr int kOptions = 20;

    platform::Label *menuTitle, *menuSubTitle;
    platform::Button* backButton;

    void selectedSpyAction(int actionSelected);
    void goBackToScreen();
    // Whether the row of a mission is shown for the target in the cell copy.
    bool MissionShown(int mission) const;
    // The row of a mission, or null when the menu has none for it.
    platform::Button* RowOf(int mission) const;

    template <int Mission>
    bool Shows() const {
        return MissionShown(Mission);
    }

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void Back() override { goBackToScreen(); }

private:
    MenuRows rows_;
};

}  // namespace gridfront
