#include "screens/flow/menu_select_main.h"

#include "platform/device.h"
#include "screens/ui/sound.h"
#include "state/functions.h"
#include "state/settings.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

struct Option {
    int text;
    std::optional<ScreenId> screen;
};

// Options 1..18: the label's text and the screen the option opens.
constexpr Option kOptionTable[menuSelectMain::kOptions + 1] = {
    {0, std::nullopt},
    {10180, std::nullopt},  // back to the map
    {10182, ScreenId::popCountryView},
    {10183, ScreenId::showGameMarket},
    {10184, ScreenId::showGameWeaponsDepot},
    {10185, ScreenId::showGameTechnologyScreen},
    {10186, ScreenId::showGameEconomy},
    {10187, ScreenId::showGameFactories},
    {10188, ScreenId::menuSelectNews},
    {10189, ScreenId::showGameDiplomacy},
    {10191, ScreenId::showGamePackages},
    {10192, ScreenId::menuSelectAchievements},
    {10193, std::nullopt},  // invitation share
    {10194, ScreenId::showGameRanksAndPower},
    {10195, std::nullopt},  // the community's link
    {10196, std::nullopt},  // a picture of the map
    {10045, ScreenId::menuSelectTutorial},
    {10013, ScreenId::showGameStartScreen},
    {10198, std::nullopt},  // pass the turn
};

// The report screens that record themselves, and the code each writes.
constexpr std::pair<int, ScreenId> kRedirects[] = {
    {300, ScreenId::showGameMarket},    {400, ScreenId::showGameWeaponsDepot},
    {500, ScreenId::showGameTechnologyScreen}, {600, ScreenId::showGameEconomy},
    {700, ScreenId::showGameFactories}, {900, ScreenId::showGameDiplomacy},
    {1300, ScreenId::showGameRanksAndPower},
};

}  // namespace

int menuSelectMain::OptionText(int option) {
    return option >= 1 && option <= kOptions ? kOptionTable[option].text : 0;
}

std::optional<ScreenId> menuSelectMain::OptionScreen(int option) {
    return option >= 1 && option <= kOptions ? kOptionTable[option].screen : std::nullopt;
}

menuSelectMain::menuSelectMain(Screens& owner) : Screen(owner, ScreenId::menuSelectMain) {
    const MenuFrame frame = BuildMenu("menuTitle", [this] { goBackToLastScreen(); });
    menuTitle = frame.title;
    backButton = frame.back;
    scrollViewCheck = frame.list;
    static constexpr const char* kNames[kOptions + 1] = {
        "",
        "GameMainScreen", "CountryInformation", "Market", "BuyArms", "Technology", "Economy", "Factories",
        "News", "Diplomacy", "Extra", "Achievements", "InviteFriends", "RanksAndPower", "JoinCommunity",
        "TakeScreenshot", "Tutorial", "GameSettings", "PassTurn"};
    for (int n = 1; n <= kOptions; ++n) {
        const std::string name = kNames[n];
        options[static_cast<std::size_t>(n)] =
            &AddMenuRow(*frame.list, name + "Option", [this, n] { selectedOption(n); }, name + "Text");
    }
    auto label = [this](int n) { return options[static_cast<std::size_t>(n)]->Caption(); };
    GameMainScreenText = label(1), CountryInformationText = label(2), MarketText = label(3), BuyArmsText = label(4);
    TechnologyText = label(5), EconomyText = label(6), FactoriesText = label(7), NewsText = label(8);
    DiplomacyText = label(9), ExtraText = label(10), AchievementsText = label(11), InviteFriendsText = label(12);
    RanksAndPowerText = label(13), JoinCommunityText = label(14), TakeScreenshotText = label(15);
    TutorialText = label(16), GameSettingsText = label(17), PassTurnText = label(18);
    ExtraOption = options[10], AchievementsOption = options[11], InviteFriendsOption = options[12];
    JoinCommunityOption = options[14], TakeScreenshotOption = options[15], TutorialOption = options[16];
    theme::Style(*options[18], theme::ButtonRole::Main);
}

void menuSelectMain::Fill(const LanguageData& data) {
    messageInvite = Prepared(Raw(data, 10325) + "\r\n" + Raw(data, 10001) + "\r\n" + Raw(data, 10326));
    if (languages::IsRightToLeft(Language::GlobalLanguageVariable)) messageInvite = Prepared(messageInvite);
    menuTitle->text = Txt(data, 10181);
    for (int n = 1; n <= kOptions; ++n) {
        platform::Button& option = *options[static_cast<std::size_t>(n)];
        option.Caption()->text = Txt(data, OptionText(n));
        // A screen that is not in the game yet cannot be chosen.
        const auto target = OptionScreen(n);
        option.interactable = !target || Exists(*target);
    }
    JoinCommunityOption->interactable = !GameSettings::Current().communityInviteLink.empty();
    for (platform::Button* row :
         {ExtraOption, AchievementsOption, JoinCommunityOption, TakeScreenshotOption, InviteFriendsOption, TutorialOption})
        row->SetActive(true);
}

void menuSelectMain::selectedOption(int optionNumber) {
    switch (optionNumber) {
        case 12: goInviteFriends(); return;
        case 14:
            // A link opens no screen, so nothing else stops the sound.
            SoundManager::StopSound();
            goJoinCommunity();
            return;
        case 15: showTakeScreenshot(); return;
        case 18: goPassTurn(); return;
        default: break;
    }
    const auto target = OptionScreen(optionNumber);
    if (!target) {
        goMainScreen();
        return;
    }
    Open(*target);
}

void menuSelectMain::goMainScreen() {
    state.mapCameraZoomPosition = 1;
    Open(ScreenId::showGameMainScreen);
}

void menuSelectMain::goBackToLastScreen() {
    for (const auto& [code, screen] : kRedirects) {
        if (code == state.screenRedirect && Exists(screen)) {
            Open(screen);
            return;
        }
    }
    goMainScreen();
}

void menuSelectMain::goPassTurn() {
    Open(ScreenId::showGamePassTurnLoading);
}

void menuSelectMain::goInviteFriends() {
    Open(ScreenId::showGameMainScreen);
    platform::ShareSheet::Get().Share({messageInvite, Functions::buildReferralURL(state), false});
}

void menuSelectMain::goJoinCommunity() {
    const std::string& link = GameSettings::Current().communityInviteLink;
    if (!link.empty()) platform::Links::Get().Open(link);
}

void menuSelectMain::showTakeScreenshot() {
    state.requestScreenshotOfMainScreen = true;
    Open(ScreenId::showGameMainScreen);
}

}  // namespace gridfront
