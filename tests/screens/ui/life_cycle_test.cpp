// The life cycle every screen shares, on the screens of the start road.
#include <gtest/gtest.h>

#include "screens/flow/confirmation_dialogs.h"
#include "screens/flow/menu_select_map.h"
#include "screens/flow/pop_error_show.h"
#include "screens/flow/pop_select_flags.h"
#include "screens/flow/show_game_credit_screen.h"
#include "screens/flow/show_game_start_new_loading.h"
#include "screens/flow/show_game_start_new_single_player.h"
#include "screens/flow/show_game_start_screen.h"
#include "screens/screen_fixture.h"
#include "state/database.h"

namespace gridfront::testing {
namespace {

using platform::Key;

class LifeCycle : public ScreenTest {};

TEST_F(LifeCycle, TheRefreshPassRefillsOnlyFlaggedScreensAndAlwaysTheStartScreen) {
    StartGame();
    auto& start = Get<showGameStartScreen>(ScreenId::showGameStartScreen);
    auto& newGame = Get<showGameStartNewSinglePlayer>(ScreenId::showGameStartNewSinglePlayer);
    auto& maps = Get<menuSelectMap>(ScreenId::menuSelectMap);
    EXPECT_EQ(start.playButton_txt->text, "Play");
    EXPECT_EQ(maps.menuTitle->text, "");  // never opened, never filled

    start.playButton_txt->text = "stale";
    newGame.Title->text = "stale";
    State().menuSelectMapReloadOnce = true;  // a hidden screen asked to redraw
    Host().RefreshPass();
    EXPECT_EQ(start.playButton_txt->text, "Play");
    EXPECT_EQ(newGame.Title->text, "stale");
    EXPECT_EQ(maps.menuTitle->text, "Maps");
    EXPECT_FALSE(State().menuSelectMapReloadOnce);
    EXPECT_FALSE(maps.IsShown());
}

TEST_F(LifeCycle, AScreenShownWithoutItsFlagKeepsWhatItShowedLastTime) {
    StartGame();
    auto& start = Get<showGameStartScreen>(ScreenId::showGameStartScreen);
    Tap(start.playButton);
    auto& newGame = Get<showGameStartNewSinglePlayer>(ScreenId::showGameStartNewSinglePlayer);
    ASSERT_EQ(Shown(), ScreenId::showGameStartNewSinglePlayer);
    EXPECT_EQ(newGame.InformationText->text, "No map chosen yet. Choose a map, a difficulty and a flag, then start the game.");
    Tap(newGame.backButton);
    State().selectedMap = 2;
    Host().Open(&start, ScreenId::showGameStartNewSinglePlayer, Screens::SoundOnOpen::Stop, false);
    EXPECT_EQ(Shown(), ScreenId::showGameStartNewSinglePlayer);
    EXPECT_EQ(newGame.InformationText->text.rfind("No map chosen", 0), 0u);
    // With its flag it refills.
    Host().Open(&newGame, ScreenId::showGameStartNewSinglePlayer);
    EXPECT_NE(newGame.InformationText->text.rfind("No map chosen", 0), 0u);
}

TEST_F(LifeCycle, ARedrawAskedForByIdRefillsOnTheScreensNextFrameOnceAndWaitsWhileItIsHidden) {
    StartGame();
    Tap(Get<showGameStartScreen>(ScreenId::showGameStartScreen).playButton);
    auto& newGame = Get<showGameStartNewSinglePlayer>(ScreenId::showGameStartNewSinglePlayer);
    Tap(newGame.mapButton);
    auto& maps = Get<menuSelectMap>(ScreenId::menuSelectMap);
    ASSERT_EQ(Shown(), ScreenId::menuSelectMap);

    maps.menuTitle->text = "stale";
    Host().RequestRedraw(ScreenId::menuSelectMap);
    EXPECT_EQ(maps.menuTitle->text, "stale");
    Frame();
    EXPECT_EQ(maps.menuTitle->text, "Maps");
    maps.menuTitle->text = "stale";
    Frame();
    EXPECT_EQ(maps.menuTitle->text, "stale");

    // A hidden screen gets no frames: the request waits for the frame after it is shown.
    newGame.Title->text = "stale";
    Host().RequestRedraw(ScreenId::showGameStartNewSinglePlayer);
    Frame();
    EXPECT_EQ(newGame.Title->text, "stale");
    Host().Open(&maps, ScreenId::showGameStartNewSinglePlayer, Screens::SoundOnOpen::Stop, false);
    EXPECT_EQ(newGame.Title->text, "stale");
    Frame();
    EXPECT_NE(newGame.Title->text, "stale");
}

// The start screen counts to 2, the new-game loading screen to 3; the count is shared, and a
// counting screen's first frame of the run starts it afresh.
TEST_F(LifeCycle, TheEscapeCountIsSharedBetweenCountingScreensAndResetOnTheirFirstFrame) {
    SaveManager::PlayerSettings().login = 5;  // past the first starts, which ask for the language
    StartGame();
    auto& start = Get<showGameStartScreen>(ScreenId::showGameStartScreen);
    // No game is made: the loading screen waits, and counts.
    Get<showGameStartNewLoading>(ScreenId::showGameStartNewLoading).SetWorker(nullptr);
    Press(Key::Escape);
    EXPECT_EQ(State().countBackClicks, 1);
    EXPECT_EQ(Shown(), ScreenId::showGameStartScreen);

    // The loading screen's first frame forgets the press counted on the start screen.
    State().selectedMap = 1, State().selectedDifficulty = 1, State().selectedFlag = 5;
    Host().Open(&start, ScreenId::showGameStartNewLoading);
    Frame();
    EXPECT_EQ(State().countBackClicks, 0);
    Press(Key::Escape);
    Press(Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGameStartNewLoading);
    Press(Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGameStartScreen);
    EXPECT_EQ(State().countBackClicks, 0);

    // Later showings keep the count: one press on the start screen, two on the loading screen.
    Press(Key::Escape);
    Host().Open(&start, ScreenId::showGameStartNewLoading);
    Press(Key::Escape);
    Press(Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGameStartScreen);
    // And two presses on the start screen ask about leaving.
    Press(Key::Escape);
    Press(Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::popExitGame);
}

TEST_F(LifeCycle, AScreenNotInTheGameYetIsRefusedOnceInTheLogAndItsButtonCannotBePressed) {
    StartGame();
    auto& start = Get<showGameStartScreen>(ScreenId::showGameStartScreen);
    EXPECT_EQ(start.settingsButton->interactable, Host().Find(ScreenId::showGameSettings) != nullptr);
    EXPECT_EQ(start.historyButton->interactable, Host().Find(ScreenId::showGamePlayerStatus) != nullptr);
    EXPECT_TRUE(start.playButton->interactable);
    // Any screen of the table not built yet; with every screen built, one taken out of the table.
    int missing = 0;
    while (missing < static_cast<int>(ScreenId::Count) && Host().Find(static_cast<ScreenId>(missing))) ++missing;
    if (missing == static_cast<int>(ScreenId::Count)) {
        missing = static_cast<int>(ScreenId::menuSelectSpyResults);
        Host().SetAsideForTests(ScreenId::menuSelectSpyResults);
    }
    const auto absent = static_cast<ScreenId>(missing);
    globals.logLines.clear();
    EXPECT_FALSE(Host().Open(&start, absent));
    EXPECT_FALSE(Host().Open(&start, absent));
    EXPECT_EQ(Shown(), ScreenId::showGameStartScreen);
    ASSERT_EQ(globals.logLines.size(), 1u);
    EXPECT_NE(globals.logLines[0].find(EntryOf(absent).name), std::string::npos);
}

// A pop-up leaves its opener drawn under a backdrop that takes every press.
TEST_F(LifeCycle, NothingUnderAPopupReactsToThePointer) {
    StartGame();
    auto& start = Get<showGameStartScreen>(ScreenId::showGameStartScreen);
    auto& exit = Get<popExitGame>(ScreenId::popExitGame);
    const platform::Vec2 play = Middle(*start.playButton);
    EXPECT_FALSE(exit.noButton->Tap());  // not shown: nothing happens
    EXPECT_EQ(Shown(), ScreenId::showGameStartScreen);
    start.exitGame();
    ASSERT_EQ(Shown(), ScreenId::popExitGame);
    EXPECT_TRUE(start.Root().IsActiveSelf()) << "drawn beneath";
    EXPECT_FALSE(start.IsShown());
    Click(play);
    EXPECT_EQ(Shown(), ScreenId::popExitGame);
    Click(Middle(*exit.noButton));
    EXPECT_EQ(Shown(), ScreenId::showGameStartScreen);
    EXPECT_FALSE(exit.Root().IsActiveSelf());
}

TEST_F(LifeCycle, RightToLeftLanguagesMirrorTheLayoutAndTheTexts) {
    SaveManager::PlayerSettings().langID = languages::kArabic;
    StartGame();
    auto& start = Get<showGameStartScreen>(ScreenId::showGameStartScreen);
    Tap(start.playButton);
    auto& newGame = Get<showGameStartNewSinglePlayer>(ScreenId::showGameStartNewSinglePlayer);
    canvas.Layout(1280, 800);
    EXPECT_GT(newGame.backButton->ScreenRect().x, 600.0f) << "the back control at the top right";
    EXPECT_EQ(newGame.Title->style.alignment, platform::TextAnchor::MiddleRight);
    EXPECT_TRUE(newGame.InformationText->style.rightToLeft);
    EXPECT_EQ(newGame.InformationText->style.lineSpacing, -1);
    EXPECT_TRUE(newGame.flagRTL->IsActiveSelf());
    EXPECT_FALSE(newGame.flagLTR->IsActiveSelf());
    EXPECT_EQ(newGame.flagTextRTL->style.size, 20);
    EXPECT_LT(newGame.startButton->ScreenRect().x, 100.0f) << "the main action at the bottom left, the end of the line";

    // Back in English the layout turns round again.
    SaveManager::PlayerSettings().langID = languages::kEnglish;
    Host().Open(&newGame, ScreenId::showGameStartNewSinglePlayer);
    canvas.Layout(1280, 800);
    EXPECT_LT(newGame.backButton->ScreenRect().x, 100.0f);
    EXPECT_GT(newGame.startButton->ScreenRect().x, 900.0f);
    EXPECT_EQ(newGame.Title->style.alignment, platform::TextAnchor::MiddleLeft);
}

// The credits screen fills itself outside the refresh passes, and the flag picker's back control
// sits in its row of buttons: both still turn round in a right-to-left language.
TEST_F(LifeCycle, RightToLeftBackControlsPointRightOnEveryScreen) {
    auto arrowOf = [](platform::Button* back) {
        auto* arrow = back ? back->Find<platform::Label>("BackArrow") : nullptr;
        return arrow ? arrow->text : std::string("no arrow");
    };
    SaveManager::PlayerSettings().langID = languages::kArabic;
    StartGame();
    auto& start = Get<showGameStartScreen>(ScreenId::showGameStartScreen);
    Tap(start.creditsGo);
    auto& credits = Get<showGameCreditScreen>(ScreenId::showGameCreditScreen);
    ASSERT_EQ(Shown(), ScreenId::showGameCreditScreen);
    canvas.Layout(1280, 800);
    auto* creditsBack = credits.Root().Find<platform::Button>("BackButton");
    ASSERT_NE(creditsBack, nullptr);
    EXPECT_GT(creditsBack->ScreenRect().x, 600.0f);
    EXPECT_EQ(arrowOf(creditsBack), "\u2192");
    EXPECT_EQ(credits.menuTitle->style.alignment, platform::TextAnchor::MiddleRight);

    Tap(creditsBack);
    Tap(start.playButton);
    Tap(Get<showGameStartNewSinglePlayer>(ScreenId::showGameStartNewSinglePlayer).flagButton);
    auto& flags = Get<popSelectFlags>(ScreenId::popSelectFlags);
    ASSERT_EQ(Shown(), ScreenId::popSelectFlags);
    EXPECT_EQ(arrowOf(flags.Root().Find<platform::Button>("BackButton")), "\u2192");
}

TEST_F(LifeCycle, ScreensPlayTheirMusicWhenShownAndStopTheSoundWhenTheyHandOver) {
    UseSoundFiles({"Music/game_start", "Music/game_start_new_player"});
    SaveManager::PlayerSettings().login = 5;  // a returning player
    StartGame();
    Frame();  // the start-up, at the first frame
    EXPECT_EQ(audio.clip, "Music/game_start");
    Tap(Get<showGameStartScreen>(ScreenId::showGameStartScreen).playButton);
    EXPECT_EQ(audio.clip, "Music/game_start_new_player");
    EXPECT_FALSE(audio.looping);
    auto& newGame = Get<showGameStartNewSinglePlayer>(ScreenId::showGameStartNewSinglePlayer);
    Tap(newGame.mapButton);  // the map picker has no music
    EXPECT_EQ(audio.clip, "");
    EXPECT_FALSE(audio.playing);
}

}  // namespace
}  // namespace gridfront::testing
