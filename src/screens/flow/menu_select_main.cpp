/*
 * Builds the in-game menu from one fixed table and carries out what its rows ask for. A row either
 * names the screen it opens or points to a method of the class, and the constructor joins every
 * press to selectedOption. Row indices count from 0 while option numbers count from 1, so the two
 * are converted wherever they meet. The methods talk to the screens they open through the shared
 * state, and what they write there is set before the screen is opened.
 */
#include "screens/flow/menu_select_main.h"

#include "platform/device.h"
#include "screens/ui/sound.h"
#include "state/functions.h"
#include "state/settings.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using Self = menuSelectMain;

// Options 1..18, in the menu's order.
// clang-format off
constexpr MenuOption<Self> kOptionTable[] = {
    {.name = "GameMainScreen", .text = 10180, .action = &Self::goMainScreen},
    {.name = "CountryInformation", .text = 10182, .opens = ScreenId::popCountryView},
    {.name = "Market", .text = 10183, .opens = ScreenId::showGameMarket},
    {.name = "BuyArms", .text = 10184, .opens = ScreenId::showGameWeaponsDepot},
    {.name = "Technology", .text = 10185, .opens = ScreenId::showGameTechnologyScreen},
    {.name = "Economy", .text = 10186, .opens = ScreenId::showGameEconomy},
    {.name = "Factories", .text = 10187, .opens = ScreenId::showGameFactories},
    {.name = "News", .text = 10188, .opens = ScreenId::menuSelectNews},
    {.name = "Diplomacy", .text = 10189, .opens = ScreenId::showGameDiplomacy},
    {.name = "Extra", .text = 10191, .opens = ScreenId::showGamePackages},
    {.name = "Achievements", .text = 10192, .opens = ScreenId::menuSelectAchievements},
    {.name = "InviteFriends", .text = 10193, .action = &Self::goInviteFriends},
    {.name = "RanksAndPower", .text = 10194, .opens = ScreenId::showGameRanksAndPower},
    {.name = "JoinCommunity", .text = 10195, .action = &Self::goJoinCommunity, .offered = &Self::HasCommunityLink},
    {.name = "TakeScreenshot", .text = 10196, .action = &Self::showTakeScreenshot},
    {.name = "Tutorial", .text = 10045, .opens = ScreenId::menuSelectTutorial},
    {.name = "GameSettings", .text = 10013, .opens = ScreenId::showGameStartScreen},
    {.name = "PassTurn", .text = 10198, .action = &Self::goPassTurn, .role = theme::ButtonRole::Main},
};
// clang-format on
static_assert(std::size(kOptionTable) == menuSelectMain::kOptions);

// The report screens that record themselves, and the code each writes.
constexpr std::pair<int, ScreenId> kRedirects[] = {
    {300, ScreenId::showGameMarket},    {400, ScreenId::showGameWeaponsDepot},
    {500, ScreenId::showGameTechnologyScreen}, {600, ScreenId::showGameEconomy},
    {700, ScreenId::showGameFactories}, {900, ScreenId::showGameDiplomacy},
    {1300, ScreenId::showGameRanksAndPower},
};

}  // namespace

// Reads the answer from the table, so it cannot drift from what the row does: option 3 gives
// showGameMarket, while option 18 runs a method and gives none. The range is tested first because
// option - 1 is used as an index.
std::optional<ScreenId> menuSelectMain::OptionScreen(int option) {
    return option >= 1 && option <= kOptions ? kOptionTable[option - 1].opens : std::nullopt;
}

menuSelectMain::menuSelectMain(Screens& owner) : Screen(owner, ScreenId::menuSelectMain) {
    const MenuFrame frame = BuildMenu("menuTitle", [this] { goBackToLastScreen(); });
    menuTitle = frame.title;
    backButton = frame.back;
    scrollViewCheck = frame.list;
    // The row index starts at 0, hence the + 1: the press on row 0 arrives as option 1.
    rows_.Build(*this, *frame.list, kOptionTable, [this](std::size_t i) { selectedOption(static_cast<int>(i) + 1); });
    for (int n = 1; n <= kOptions; ++n)
        options[static_cast<std::size_t>(n)] = &rows_.Row(static_cast<std::size_t>(n - 1));
    // These names are tied to table positions, so inserting or moving a row in kOptionTable means
    // changing the numbers here and on the next line.
    ExtraOption = options[10], AchievementsOption = options[11], InviteFriendsOption = options[12];
    JoinCommunityOption = options[14], TakeScreenshotOption = options[15], TutorialOption = options[16];
}

// Writes whatever depends on the language, including the invitation that goInviteFriends later
// shares as it stands here.
void menuSelectMain::Fill(const LanguageData& data) {
    messageInvite = Prepared(Raw(data, 10325) + "\r\n" + Raw(data, 10001) + "\r\n" + Raw(data, 10326));
    if (languages::IsRightToLeft(Language::GlobalLanguageVariable)) messageInvite = Prepared(messageInvite);
    menuTitle->text = Txt(data, 10181);
    rows_.Refresh();
}

void menuSelectMain::selectedOption(int optionNumber) {
    // Numbers below 1 are caught before the cast, which would turn 0 - 1 into a huge unsigned
    // index. When Choose returns false the player lands on the map as well.
    if (optionNumber < 1 || !rows_.Choose(static_cast<std::size_t>(optionNumber - 1))) goMainScreen();
}

void menuSelectMain::goMainScreen() {
    // Set for this way to the map only; the invitation and the screenshot open the same screen and
    // leave the zoom position alone.
    state.mapCameraZoomPosition = 1;
    Open(ScreenId::showGameMainScreen);
}

// Each code in kRedirects is the option number times 100, such as 300 for Market, option 3. A code
// without an entry, or one whose screen does not exist, falls through to the map.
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
    // The map is opened first, so the share sheet comes up over it and not over the menu.
    Open(ScreenId::showGameMainScreen);
    platform::ShareSheet::Get().Share({messageInvite, Functions::buildReferralURL(state), false});
}

// Decides through the table's offered entry whether option 14 is there to choose.
bool menuSelectMain::HasCommunityLink() const { return !GameSettings::Current().communityInviteLink.empty(); }

void menuSelectMain::goJoinCommunity() {
    // A link opens no screen, so nothing else stops the sound.
    SoundManager::StopSound();
    const std::string& link = GameSettings::Current().communityInviteLink;
    if (!link.empty()) platform::Links::Get().Open(link);
}

void menuSelectMain::showTakeScreenshot() {
    // Only a request: the flag has to be set before the map screen opens, as no picture is taken
    // here.
    state.requestScreenshotOfMainScreen = true;
    Open(ScreenId::showGameMainScreen);
}

}  // namespace gridfront
