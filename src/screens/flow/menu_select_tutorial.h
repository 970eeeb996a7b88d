#pragma once
// The tutorial menu of the start screen and the in-game menu: thirteen videos of the game, each
// opened at its web address, with captions in the player's language where the video host has them.
#include "screens/ui/menu_options.h"
#include "screens/ui/screen.h"

namespace gridfront {

class menuSelectTutorial : public Screen {
public:
    explicit menuSelectTutorial(Screens& screens);
    static constexpr int kOptions = 13;

    platform::Label* menuTitle;
    platform::Button* backButton;
    // option 1 .. 13; the row of the thirteenth is the group `option13`.
    platform::Button* Option(int optionNumber) const;

    // Options 1 to 13; any other number does nothing.
    void selectedOption(int optionNumber);
    void goBack();

protected:
    void Fill(const LanguageData& data) override;
    void Back() override { goBack(); }

private:
    MenuRows rows_;
};

}  // namespace gridfront
