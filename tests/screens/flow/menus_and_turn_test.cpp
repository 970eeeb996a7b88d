// The in-game menu and its back road, passing the turn on the pass-turn screen, the news menu's
// counts and the promotion schedule.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "map_screen_fixture.h"
#include "platform/pictures.h"
#include "screens/flow/menu_select_main.h"
#include "screens/flow/menu_select_news.h"
#include "screens/flow/pop_error_show.h"
#include "screens/flow/pop_single_player_continue.h"
#include "screens/flow/show_game_pass_turn_loading.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/settings.h"
#include "turn/pass_turn_main.h"

namespace gridfront::testing {
namespace {

using platform::Key;

class InGameMenu : public MapScreenTest {
protected:
    menuSelectMain& Menu() { return Get<menuSelectMain>(ScreenId::menuSelectMain); }
    void OpenMenu() {
        Host().Open(Host().Shown(), ScreenId::showGameMainScreen);
        Tap(MainScreen().menuButton);
        ASSERT_EQ(Shown(), ScreenId::menuSelectMain);
    }
};

TEST_F(InGameMenu, EighteenOptionsWithTheirLabelsAndOnlyTheScreensOfTheGameToChoose) {
    SavedGame();
    OpenMenu();
    auto& menu = Menu();
    EXPECT_EQ(menu.menuTitle->text, "Menu");
    const std::vector<std::string> labels = {
        "Back to the map", "Country overview", "Market", "Weapons depot", "Technology", "Economy",
        "Factories", "News", "Diplomacy", "Token shop", "Achievements", "Invite friends", "Ranks and power",
        "Join the community", "Share a screenshot", "Tutorial", "Settings", "End turn"};
    for (int n = 1; n <= menuSelectMain::kOptions; ++n) {
        platform::Button& option = *menu.options[static_cast<std::size_t>(n)];
        EXPECT_EQ(option.Caption()->text, labels[static_cast<std::size_t>(n - 1)]) << n;
        EXPECT_TRUE(option.IsActiveSelf()) << n;
        // An option that leads to a screen can be pressed once that screen is in the game; of the
        // others only the community needs its link.
        const auto target = menuSelectMain::OptionScreen(n);
        const bool open = target ? Host().Find(*target) != nullptr : n != 14;
        EXPECT_EQ(option.interactable, open) << n;
    }
    // An option number outside 2..18 returns to the map.
    menu.selectedOption(40);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    EXPECT_EQ(State().mapCameraZoomPosition, 1);
}

TEST_F(InGameMenu, TheOptionsThatOpenNoScreenOfTheirOwn) {
    GameSettings::Current().communityInviteLink = "https://example.org/community";
    GameSettings::Current().gameWebPage = "https://example.org/game";
    SavedGame();
    // 14 opens the community's link and stays.
    OpenMenu();
    EXPECT_TRUE(Menu().JoinCommunityOption->interactable);
    Tap(Menu().JoinCommunityOption);
    EXPECT_EQ(Shown(), ScreenId::menuSelectMain);
    ASSERT_FALSE(links.opened.empty());
    EXPECT_EQ(links.opened.back(), "https://example.org/community");
    // 12 shows the map and shares the invitation without a picture.
    Tap(Menu().InviteFriendsOption);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    ASSERT_EQ(shareSheet.shared.size(), 1u);
    EXPECT_FALSE(shareSheet.shared[0].withPicture);
    EXPECT_EQ(shareSheet.shared[0].link, "https://example.org/game");
    EXPECT_EQ(shareSheet.shared[0].text, Menu().messageInvite);
    EXPECT_NE(shareSheet.shared[0].text.find("Gridfront"), std::string::npos);
    // 15 shows the map and shares a picture of it two frames later.
    OpenMenu();
    Tap(Menu().TakeScreenshotOption);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    EXPECT_FALSE(State().requestScreenshotOfMainScreen);
    Frame();
    EXPECT_EQ(shareSheet.shared.size(), 1u);
    Frame();
    ASSERT_EQ(shareSheet.shared.size(), 2u);
    EXPECT_TRUE(shareSheet.shared[1].withPicture);
    EXPECT_EQ(shareSheet.shared[1].text, MainScreen().messageScreenshot);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen) << "a picture kept in no file has nothing to tell";

    // Where the sheet saves the picture, the player is told, once the picture has been taken.
    shareSheet.pictureFile = "/home/player/Pictures/gridfront_1767000000.png";
    OpenMenu();
    Tap(Menu().TakeScreenshotOption);
    Frame();
    Frame();
    ASSERT_EQ(shareSheet.shared.size(), 3u);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen) << "the notice would be in the picture";
    Frame();
    Frame();
    ASSERT_EQ(Shown(), ScreenId::popErrorShow);
    EXPECT_EQ(Get<popErrorShow>(ScreenId::popErrorShow).popupText->text,
              "A picture of the map was saved as /home/player/Pictures/gridfront_1767000000.png.");
    Tap(Get<popErrorShow>(ScreenId::popErrorShow).closeButton);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
}

TEST_F(InGameMenu, BackLeadsToTheLastReportScreenWhenThereIsOneElseToTheMapAndEscapeToTheMap) {
    SavedGame();
    OpenMenu();
    // A report screen's code leads to it; a code of no report screen to the map.
    State().screenRedirect = 300;
    Tap(Menu().backButton);
    EXPECT_EQ(Shown(), ScreenId::showGameMarket);
    OpenMenu();
    State().screenRedirect = 301;
    Tap(Menu().backButton);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    OpenMenu();
    State().screenRedirect = 0;
    Tap(Menu().backButton);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    OpenMenu();
    Press(Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen) << "at once, not counted";
    // The news menu's way back into the menu, and the menu's into the news.
    OpenMenu();
    Menu().selectedOption(8);
    ASSERT_EQ(Shown(), ScreenId::menuSelectNews);
    Tap(Get<menuSelectNews>(ScreenId::menuSelectNews).menuButton);
    EXPECT_EQ(Shown(), ScreenId::menuSelectMain);
}

class PassTurn : public MapScreenTest {
protected:
    showGamePassTurnLoading& Loading() { return Get<showGamePassTurnLoading>(ScreenId::showGamePassTurnLoading); }
};

TEST_F(PassTurn, TheTurnRunsOnTheLoadingScreenAndTheNewsMenuOpensOnceItIsSaved) {
    SavedGame();
    ASSERT_EQ(State().X.TurnNumber, 1);
    Tap(MainScreen().passTurnButton);
    ASSERT_EQ(Shown(), ScreenId::showGamePassTurnLoading);
    EXPECT_EQ(Loading().pleaseWaitTxt->text, "Please wait...");
    EXPECT_EQ(Loading().loadingBackgroundImage->sprite,
              platform::Pictures::GetSprite("Images/backgrounds/background_passturn1"))
        << "the picture of the turn being ended";
    EXPECT_TRUE(State().isAITurnInProgress);
    for (int i = 0; i < 200 && Shown() == ScreenId::showGamePassTurnLoading; ++i) Frame();
    ASSERT_EQ(Shown(), ScreenId::menuSelectNews);
    EXPECT_FALSE(State().isAITurnInProgress);
    EXPECT_EQ(Loading().progress->Value(), 0) << "an empty bar for the next turn";
    EXPECT_EQ(PassTurnMain::progressBar, 0);
    EXPECT_EQ(Database::findPlayerData(1)->TurnNumber, 2);
    EXPECT_TRUE(State().mapLoaded) << "the map is rebuilt when it is shown";
    Tap(Get<menuSelectNews>(ScreenId::menuSelectNews).backButton);
    ASSERT_EQ(Shown(), ScreenId::showGameMainScreen);
    Frame();
    EXPECT_FALSE(State().mapLoaded);
    EXPECT_EQ(MainScreen().TurnNumberText->text, "2");
}

TEST_F(PassTurn, LeftHalfWayTheTurnIsPlayedToItsEndAtOnceAndEndsAsEveryTurnDoes) {
    SavedGame();
    Tap(MainScreen().passTurnButton);
    Frame();
    ASSERT_TRUE(State().isAITurnInProgress);
    ASSERT_EQ(Shown(), ScreenId::showGamePassTurnLoading);
    State().mapLoaded = false;
    SaveManager::PlayerSettings().review = 7;  // a change only a save would keep
    // The game itself sends the player to the start screen.
    Host().Open(nullptr, ScreenId::showGameStartScreen);
    EXPECT_EQ(Shown(), ScreenId::showGameStartScreen);
    // Closed all the same: not the computer's any more, the whole turn saved, the map to be rebuilt.
    EXPECT_FALSE(State().isAITurnInProgress);
    EXPECT_TRUE(State().mapLoaded);
    EXPECT_EQ(Database::findPlayerData(1)->TurnNumber, 2);
    SaveManager::Unload();
    EXPECT_EQ(SaveManager::PlayerSettings().review, 7);
    // Continued, the map takes the turn's end on its next frame, and plays on.
    Host().Open(nullptr, ScreenId::popSinglePlayerContinue);
    Tap(Get<popSinglePlayerContinue>(ScreenId::popSinglePlayerContinue).yesButton);
    ASSERT_EQ(Shown(), ScreenId::showGameMainScreen);
    Frame();
    EXPECT_FALSE(State().mapLoaded);
    EXPECT_EQ(MainScreen().TurnNumberText->text, "2");
    Tap(MainScreen().menuButton);
    EXPECT_EQ(Shown(), ScreenId::menuSelectMain);
    // The next turn starts from an empty bar.
    Get<menuSelectMain>(ScreenId::menuSelectMain).selectedOption(18);
    ASSERT_EQ(Shown(), ScreenId::showGamePassTurnLoading);
    EXPECT_LT(Loading().progress->Value(), 100);
}

// Escape on the pass-turn screen (once, or the three presses that lead to the start screen), or
// the screen left otherwise, at any point of the turn: the saved game is the one of the same turn
// played to its end untouched, one turn on.
class PassTurnLeft : public PassTurn {
protected:
    enum class Touch { None, ThreeEscapes, OneEscape, Leave };
    struct Played {
        std::string save;
        int frames = 0;
    };
    // The seeded game afresh, its turn passed, touched at frame `at`, then run until the news.
    Played PlayTurn(Touch touch, int at) {
        scene.reset();
        services.reset();
        engine.reset();
        SaveManager::Unload();
        SavedGame();
        Played played;
        if (HasFatalFailure()) return played;
        EXPECT_EQ(State().X.TurnNumber, 1);
        Tap(MainScreen().passTurnButton);
        for (; played.frames < 400 && Shown() == ScreenId::showGamePassTurnLoading; ++played.frames) {
            if (played.frames != at || touch == Touch::None) {
                Frame();
                continue;
            }
            if (touch == Touch::Leave) {
                Host().Open(nullptr, ScreenId::showGameStartScreen);
                break;
            }
            for (int i = 0; i < (touch == Touch::ThreeEscapes ? 3 : 1); ++i) Press(Key::Escape);
            // The third press leads to the start screen; fewer leave the turn running.
            if (touch == Touch::ThreeEscapes) break;
            EXPECT_EQ(Shown(), ScreenId::showGamePassTurnLoading);
        }
        const bool left = touch == Touch::Leave || touch == Touch::ThreeEscapes;
        EXPECT_EQ(Shown(), left ? ScreenId::showGameStartScreen : ScreenId::menuSelectNews);
        EXPECT_FALSE(State().isAITurnInProgress);
        EXPECT_EQ(Database::findPlayerData(1)->TurnNumber, 2) << "one turn on, once";
        std::ifstream file(globals.Dir().Path() / SaveManager::kFileName);
        played.save.assign(std::istreambuf_iterator<char>(file), {});
        return played;
    }
};

TEST_F(PassTurnLeft, EscapeOrLeavingAtAnyPointSavesTheWholeTurnOnce) {
    // The first game of a run is the new game itself, not one continued from its save.
    PlayTurn(Touch::None, -1);
    const Played whole = PlayTurn(Touch::None, -1);
    ASSERT_FALSE(whole.save.empty());
    ASSERT_GT(whole.frames, 6);
    // Late: the three presses all land before the bar reads 100.
    for (const int at : {1, whole.frames / 2, whole.frames - 4}) {
        for (const Touch touch : {Touch::ThreeEscapes, Touch::OneEscape, Touch::Leave}) {
            SCOPED_TRACE("touched at frame " + std::to_string(at) + ", way " + std::to_string(static_cast<int>(touch)));
            const Played played = PlayTurn(touch, at);
            // The start screen counts its own openings in the settings.
            const std::regex login("\"login\": *[0-9]+");
            EXPECT_TRUE(std::regex_replace(played.save, login, "") == std::regex_replace(whole.save, login, ""))
                << "the saved game differs from the turn played untouched";
        }
    }
}

class PassTurnBar : public ScreenTest {};

TEST_F(PassTurnBar, TheNewsMenuOpensOnlyWhenTheBarReadsOneHundred) {
    StartGame();  // no map engine, no driver: the bar is moved by hand
    globals.random.Int(4);  // no saved game: turn 0 draws its picture
    auto& loading = Get<showGamePassTurnLoading>(ScreenId::showGamePassTurnLoading);
    Host().Open(nullptr, ScreenId::showGamePassTurnLoading);
    loading.progress->SetValue(99);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(Shown(), ScreenId::showGamePassTurnLoading) << "a turn that stops short keeps the screen";
    loading.progress->SetValue(100);
    Frame();
    EXPECT_EQ(Shown(), ScreenId::menuSelectNews);
    EXPECT_EQ(loading.progress->Value(), 0);
}

TEST(PassTurnPictures, TurnsOneToEightHaveTheirOwnAndLaterTurnsDrawOneOfTheEight) {
    testsupport::GameGlobals globals;
    for (int turn = 1; turn <= 8; ++turn)
        EXPECT_EQ(showGamePassTurnLoading::GetRandomSprite(turn),
                  "Images/backgrounds/background_passturn" + std::to_string(turn));
    globals.random.Int(3);
    EXPECT_EQ(showGamePassTurnLoading::GetRandomSprite(9), "Images/backgrounds/background_passturn3");
    globals.random.Int(8);
    EXPECT_EQ(showGamePassTurnLoading::GetRandomSprite(0), "Images/backgrounds/background_passturn8");
    ASSERT_EQ(globals.random.Draws().size(), 2u);
    EXPECT_EQ(globals.random.Draws()[0].min, 1);
    EXPECT_EQ(globals.random.Draws()[0].max, 9) << "1 to 8, the upper bound excluded";
}

class NewsMenu : public ScreenTest {
protected:
    void Country(int players) {
        TblPlayerData human;
        human.PlayerID = 1, human.IsHuman = 1, human.GameMap = 5, human.MapNumberPlayers = players;
        human.TurnNumber = 12, human.MapTotalTiles = 400;
        human.PlayerData[0] = 2500000;
        Database::addPlayerData(human);
    }
    void News(int warsToHuman, int warsOthers, int relationsToHuman, int relationsOthers, int spyToHuman) {
        // Ids run 1, 2, ... as the game numbers them; the first rows are addressed to the human.
        for (int i = 0; i < warsToHuman + warsOthers; ++i) {
            TblWarNews row;
            row.WarID = i + 1, row.PrimaryCountryID = 2, row.TargetCountryID = i < warsToHuman ? 1 : 3;
            Database::addWarNewsData(row);
        }
        for (int i = 0; i < relationsToHuman + relationsOthers; ++i) {
            TblRelationsNews row;
            row.RelationsID = i + 1, row.SenderCountryID = 2, row.TargetCountryID = i < relationsToHuman ? 1 : 3;
            Database::addRelationsNewsData(row);
        }
        for (int i = 0; i < spyToHuman + 2; ++i) {
            TblSpyNews row;
            row.SpyID = i + 1, row.PrimaryCountryID = 2, row.TargetCountryID = i < spyToHuman ? 1 : 3;
            Database::addSpyNewsData(row);
        }
    }
    menuSelectNews& Menu() { return Get<menuSelectNews>(ScreenId::menuSelectNews); }
};

TEST_F(NewsMenu, TwoCountriesShowTheHumansCountsAndMoreShowTheTurnsBeside) {
    StartGame();
    Country(2);
    News(2, 3, 1, 4, 1);
    Host().Open(nullptr, ScreenId::menuSelectNews);
    EXPECT_EQ(Menu().menuTitle->text, "News of the turn");
    EXPECT_EQ(Menu().OptionTextWar->text, "War news - 2");
    EXPECT_EQ(Menu().OptionTextRelations->text, "Relations news - 1");
    EXPECT_EQ(Menu().OptionTextSpy->text, "Spy news - 1");
    EXPECT_EQ(Menu().menuExtraTop->text, "Turn: 12\r\nMoney: $2,500,000");
    EXPECT_NE(Menu().menuExtraMenu->text.find("Land that can be held: 320 km"), std::string::npos)
        << Menu().menuExtraMenu->text;  // 400 cells less map 5's 80 unwalkable
    EXPECT_EQ(State().totalCanControlLand, 320);
    EXPECT_EQ(Menu().warButton->interactable, Host().Find(ScreenId::showGameNewsWar) != nullptr)
        << "the war news list can be opened once it is in the game";

    Fresh();
    StartGame();
    Country(4);
    News(2, 3, 1, 4, 1);
    Host().Open(nullptr, ScreenId::menuSelectNews);
    EXPECT_EQ(Menu().OptionTextWar->text, "War news - Total: 5 / Yours: 2");
    EXPECT_EQ(Menu().OptionTextRelations->text, "Relations news - Total: 5 / Yours: 1");
    EXPECT_EQ(Menu().OptionTextSpy->text, "Spy news - 1") << "the spy news count only the human's";
    Press(Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
}

// The promotion schedule by turn: which request a turn raises under which conditions.
TEST(PromotionSchedule, ThePopUpsOfTheirTurnsAndTheAdvertOnEvenTurnsWithoutOne) {
    struct Case {
        int turn, login, review, facebook, packages, noAds;
        int popup;
        bool advert;
    };
    const Case cases[] = {
        {12, 1, 0, 0, 0, 0, 0, true},  // an even turn: the advert
        {12, 1, 0, 0, 0, 1, 0, false}, // not with the no-adverts option
        {11, 1, 0, 0, 0, 0, 1, false}, // the invitation, odd
        {71, 9, 1, 1, 1, 0, 1, false},
        {13, 7, 0, 0, 0, 0, 1, false}, // the review from the seventh start on
        {13, 6, 0, 0, 0, 0, 0, false},
        {13, 9, 1, 0, 0, 0, 0, false}, // reviewed already
        {21, 4, 0, 0, 0, 0, 1, false}, // the follow offer
        {21, 4, 0, 1, 0, 0, 0, false}, // its bonus taken
        {21, 3, 0, 0, 0, 0, 0, false}, // too early in the player's starts
        {7, 4, 0, 0, 0, 0, 1, false},  // the starter offer
        {63, 4, 0, 0, 1, 0, 0, false}, // never after a package was bought
        {14, 9, 0, 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        testsupport::GameGlobals globals;
        Zorv_Handler& s = globals.State();
        TblPlayerData human;
        human.PlayerID = 1, human.IsHuman = 1, human.TurnNumber = c.turn;
        Database::addPlayerData(human);
        auto& settings = SaveManager::PlayerSettings();
        settings.login = c.login, settings.review = c.review, settings.facebook = c.facebook;
        Database::createEmptyTokensData();
        s.getTokensInformation();
        s.packagesBought = c.packages, s.noAdsOption = c.noAds;
        s.updateTokensInformation();
        Functions::checkForAds(s);
        EXPECT_EQ(s.showPopup, c.popup) << "turn " << c.turn << ", start " << c.login;
        EXPECT_EQ(s.showAds, c.advert) << "turn " << c.turn << ", start " << c.login;
        // A second list of the same turn asks nothing new.
        Functions::checkForAds(s);
        EXPECT_EQ(s.showPopup, c.popup);
    }
}

}  // namespace
}  // namespace gridfront::testing
