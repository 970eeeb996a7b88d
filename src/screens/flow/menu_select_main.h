#pragma once
// The in-game menu, docked beside the map: eighteen options that lead to the country, economy,
// diplomacy, news, token and achievement screens, share the game, open the community, take a
// picture of the map, show the tutorial, go to the start screen or pass the turn. Its back
// control returns to the last of the seven report screens that recorded themselves, else to
// the map; the Escape key returns to the map.
#include <array>

#include "screens/ui/menu_options.h"
#include "screens/ui/screen.h"

namespace gridfront {

class menuSelectMain : public Screen {
public:
    explicit menuSelectMain(Screens& screens);

    static constexpr int kOptions = 18;
    platform::Label* menuTitle;
    platform::Button *ExtraOption, *AchievementsOption, *JoinCommunityOption, *TakeScreenshotOption,
        *InviteFriendsOption, *TutorialOption;
    platform::Button* backButton;
    // The option buttons, 1..18 (index 0 unused).
    std::array<platform::Button*, kOptions + 1> options{};
    std::string messageInvite;

    // The screen option 1..18 opens, none for the options that open no screen of their own.
    static std::optional<ScreenId> OptionScreen(int option);
    // The option buttons: numbers outside 2..18 return to the map.
    void selectedOption(int optionNumber);
    void goMainScreen();
    void goBackToLastScreen();
    void goPassTurn();
    void goInviteFriends();
    void goJoinCommunity();
    void showTakeScreenshot();
    bool HasCommunityLink() const;

protected:
    void Fill(const LanguageData& data) override;
    void Back() override { goMainScreen(); }

private:
    MenuRows rows_;
};

}  // namespace gridfront
