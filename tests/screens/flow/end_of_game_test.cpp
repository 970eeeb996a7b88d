// The end of a game: its texts, the booking once per game (kept across a restart), the map it
// unlocks and the notice, the achievements of a win; and the animated pictures it plays.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "map/cell_store.h"
#include "platform/engine.h"
#include "rules/maps.h"
#include "screens/flow/menu_select_difficulty.h"
#include "screens/flow/menu_select_map.h"
#include "screens/flow/pop_error_show.h"
#include "screens/flow/show_game_end.h"
#include "screens/screen_fixture.h"
#include "screens/ui/animated_pictures.h"
#include "state/database.h"

namespace gridfront::testing {
namespace {

using platform::Key;

class EndOfGame : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        State().unlockNotice = {};
        showGameEnd::reportAchievements = nullptr;
    }
    void TearDown() override {
        showGameEnd::reportAchievements = nullptr;
        ScreenTest::TearDown();
    }
    // An ended game of the human on a map, with some land, a city and a general on it.
    void Ended(int map, int difficulty, int status, int land = 12) {
        TblPlayerData human;
        human.PlayerID = 1, human.IsHuman = 1, human.GameMap = map, human.GameDifficulty = difficulty;
        human.Flag = 7, human.CountryName = "Velmora", human.TurnNumber = 30, human.MapTotalTiles = 300;
        Database::addPlayerData(human);
        for (int i = 0; i < land; ++i) {
            auto tile = NewLandTile({i, 0, 0});
            tile->Ownership = 1;
            State().mapTileData.set(Cell{i, 0, 0}, tile);
        }
        auto city = *State().mapTileData.find(Cell{0, 0, 0});
        city->CityID = 3;
        city->CitiesData = NewList<CitiesDataEntry>({CitiesDataEntry{3, 1, "Velm", 2}});
        auto general = *State().mapTileData.find(Cell{1, 0, 0});
        general->UnitsID = 5, general->UnitsOwnership = 1, general->UnitsGeneralID = 2, general->UnitsGeneralType = 1;
        Database::createEmptyTokensData();
        State().getTokensInformation();
        State().GameEndStatus = status;
    }
    // The map screen's opening: the redraw request, the flag, the screen shown; its first frame fills.
    void Show() {
        globals.random.Int(4);  // the closing sentence
        Host().RequestRedraw(ScreenId::showGameEnd);
        Host().Open(nullptr, ScreenId::showGameEnd);
        Frame();
    }
    showGameEnd& End() { return Get<showGameEnd>(ScreenId::showGameEnd); }
    std::size_t History() { return Database::getPlayerStatus().size(); }
};

// Chinese, Thai, Korean and Japanese keep the long texts of the result and of the difficulty's
// facts at their size; the right-to-left languages tighten their lines instead.
TEST_F(EndOfGame, TheLongTextsKeepTheirSizeInTheLanguagesThatAskForIt) {
    struct Case {
        int lang;
        bool bestFit;
        float lineSpacing;
    };
    const Case cases[] = {
        {languages::kEnglish, true, 1},           {languages::kArabic, true, -1},
        {languages::kChineseSimplified, false, 1}, {languages::kChineseTraditional, false, 1},
        {languages::kThai, false, 1},             {languages::kKorean, false, 1},
        {languages::kJapanese, false, 1},         {languages::kHebrew, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.lang));
        Fresh();
        StartGame();
        Ended(5, 3, 1);
        SaveManager::PlayerSettings().langID = c.lang;  // the fill takes the saved language
        Show();
        EXPECT_EQ(End().ResultsText->style.bestFit, c.bestFit);
        EXPECT_EQ(End().ResultsText->style.lineSpacing, c.lineSpacing);
        Host().Open(nullptr, ScreenId::menuSelectDifficulty);
        EXPECT_EQ(Get<menuSelectDifficulty>(ScreenId::menuSelectDifficulty).textInfo->style.bestFit, c.bestFit);
    }
}

TEST_F(EndOfGame, AWonGameIsToldAndBookedOnceWithTheNextMapUnlockedAndAnnounced) {
    StartGame();
    Ended(5, 3, 1);
    State().uMaxMapUnlocked = 5;
    State().updateTokensInformation();
    int reported = 0;
    showGameEnd::reportAchievements = [&](int n) { reported = n; };
    Show();
    auto& end = End();
    EXPECT_EQ(end.title->text, "Gridfront");
    EXPECT_EQ(end.CountryText->text, "Velmora");
    EXPECT_EQ(end.TilesTxt->text, "Land: 12 km\r\nIncome from land: $1,200");
    EXPECT_EQ(end.CitiesTxt->text, "Cities: 1\r\nIncome from cities: $200,000");
    EXPECT_EQ(end.GeneralsTxt->text, "Generals: 1\r\nAdmirals: 0");
    EXPECT_EQ(end.ResultsText->text.rfind("Victory!\r\n", 0), 0u) << end.ResultsText->text;
    EXPECT_TRUE(end.CenterLLGO->IsActiveSelf());
    EXPECT_EQ(State().totalCanControlLand, 300 - 80) << "map 5's unwalkable cells are not land to hold";
    // Booked: a history row, a completed game, the land as experience, map 6 open, all saved.
    ASSERT_EQ(History(), 1u);
    const TblPlayerStatus row = Database::getPlayerStatus()[0];
    EXPECT_EQ(row.PlayerCountryID, 7);
    EXPECT_EQ(row.TotalTiles, 12);
    EXPECT_EQ(row.TotalCities, 1);
    EXPECT_EQ(row.TotalGenerals, 1);
    EXPECT_EQ(row.TotalCanControlLand, 220);
    EXPECT_EQ(row.GameEndStatus, 1);
    EXPECT_EQ(row.TotalTurns, 30);
    State().getTokensInformation();
    EXPECT_EQ(State().uMaxMapUnlocked, 6);
    EXPECT_EQ(State().uGamesCompleted, 1);
    EXPECT_EQ(State().uExperience, 12);
    // The win at difficulty 3 completes achievement 14, which the screen hands on in its frame.
    EXPECT_EQ(State().completedAchievement[14], 1);
    EXPECT_EQ(State().achievement[14], 0) << "completed, not claimed";
    EXPECT_EQ(reported, 14);
    EXPECT_EQ(State().activateAchievement, 0);

    // Filled again (back from the map), nothing is booked twice.
    Show();
    EXPECT_EQ(History(), 1u);
    EXPECT_EQ(State().uMaxMapUnlocked, 6);
    // The first press of either button shows the notice first, then leads to the map picker.
    Tap(end.startNewGameButton);
    ASSERT_EQ(Shown(), ScreenId::popErrorShow);
    auto& dialog = Get<popErrorShow>(ScreenId::popErrorShow);
    EXPECT_NE(dialog.popupText->text.find(Maps::MapTitleText(6)), std::string::npos) << dialog.popupText->text;
    Tap(dialog.closeButton);
    EXPECT_EQ(Shown(), ScreenId::menuSelectMap);
    // Afterwards the buttons do what they say.
    Show();
    Tap(end.startNewGameButton);
    EXPECT_EQ(Shown(), ScreenId::showGameStartScreen);
    EXPECT_EQ(State().currentMapID, 0);
    EXPECT_FALSE(State().currentMapData);
}

TEST_F(EndOfGame, AnEndedGameLoadedAgainAfterARestartIsNotBookedAgain) {
    StartGame();
    Ended(6, 2, 2);
    Show();
    ASSERT_EQ(History(), 1u);
    // A new run: the flag in memory is gone, the saved mark stays.
    SaveManager::Unload();
    State().enterGameData = false;
    State().getTokensInformation();
    Show();
    EXPECT_EQ(History(), 1u);
    EXPECT_EQ(State().uGamesCompleted, 1);
    // A new game clears the mark with the saved game.
    Database::emptyPlayersDataKeepingHistory(State());
    EXPECT_EQ(SaveManager::PlayerSettings().gameBooked, 0);
}

TEST_F(EndOfGame, WhatIsAndIsNotUnlockedOrCompleted) {
    struct Case {
        int map, difficulty, status, maxUnlocked;
        int maxAfter, achievement;
        std::size_t history;
    };
    const Case cases[] = {
        {4, 3, 1, 6, 6, 14, 1},     // not the highest map unlocked
        {23, 3, 1, 23, 23, 14, 1},  // no map after the last one
        {5, 5, 2, 5, 5, 0, 1},      // lost: no achievement; experience all the same
        {5, 5, 1, 5, 5, 16, 1},
        {1, 3, 1, 3, 3, 14, 0},     // the tutorial map is never booked
    };
    for (const Case& c : cases) {
        Fresh();
        State().unlockNotice.showUnlockedNewMapMessageOnce = false;
        StartGame();
        Ended(c.map, c.difficulty, c.status);
        State().uMaxMapUnlocked = c.maxUnlocked;
        State().updateTokensInformation();
        Show();
        SCOPED_TRACE("map " + std::to_string(c.map) + ", difficulty " + std::to_string(c.difficulty));
        EXPECT_EQ(State().uMaxMapUnlocked, c.maxAfter);
        EXPECT_EQ(State().unlockNotice.showUnlockedNewMapMessageOnce, c.maxAfter != c.maxUnlocked);
        for (int n : {14, 15, 16}) EXPECT_EQ(State().completedAchievement[static_cast<std::size_t>(n)], n == c.achievement);
        EXPECT_EQ(History(), c.history);
        EXPECT_EQ(State().uExperience, c.history == 1 ? 12 : 0);
        EXPECT_FALSE(End().ResultsText->text.empty());
        // Without the achievements screen an achievement stays completed and unreported.
        EXPECT_EQ(State().activateAchievement, 0);
    }
    // A completed achievement is not completed again; a taken one neither.
    Fresh();
    StartGame();
    Ended(5, 5, 1);
    State().achievement[16] = 1;
    Show();
    EXPECT_EQ(State().completedAchievement[16], 0);
}

TEST_F(EndOfGame, EscapeStartsANewGameAndTheMapButtonReturnsToTheEndedGame) {
    StartGame();
    Ended(6, 2, 2);
    Show();
    Press(Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGameStartScreen);
    EXPECT_FALSE(State().newGameStarted);
    Show();
    State().initialMapSetupDone = true;
    Tap(End().backToMapButton);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    EXPECT_EQ(State().GameEndStatus, 0) << "decided again by the map";
}

// ---- animated pictures ----

class Animation : public ::testing::Test {
protected:
    std::shared_ptr<const platform::Texture> Sheet(int w, int h, const std::string& name) {
        auto t = std::make_shared<platform::Texture>(w, h);
        t->name = name;
        return t;
    }
    // The frames shown, one a frame: each frame is a little longer than a frame's 0.15 s.
    std::vector<platform::RectF> Play(int frames) {
        std::vector<platform::RectF> shown;
        for (int i = 0; i < frames; ++i) {
            shown.push_back(image.uvRect);
            engine.Frame(0.16);
        }
        return shown;
    }
    platform::Engine engine;
    platform::RawImage image;
};

TEST_F(Animation, TheSheetIsWalkedRowByRowSkippingTheLastCellsAndLoops) {
    GifDataContainer sheets;
    sheets.gifDatas.push_back({Sheet(400, 300, "Images/animations/gamelost_l")});
    sheets.gifDatas.push_back({Sheet(400, 300, "Images/animations/gamewin_l")});
    GifPlayer player;
    player.gifData = sheets.Find("gamewin_l");
    ASSERT_EQ(player.gifData, &sheets.gifDatas[1]);
    player.Show(&engine.GetScheduler(), image);
    const auto shown = Play(11);
    EXPECT_EQ(image.texture, sheets.gifDatas[1].texture);
    // Ten frames: 4 + 4 + 2, then the top left again.
    EXPECT_EQ(shown[0], GifPlayer::FrameRect(0, 0, 4, 3));
    EXPECT_EQ(shown[0], (platform::RectF{0, 1 - 1.0f / 3, 0.25f, 1.0f / 3}));
    EXPECT_EQ(shown[5], GifPlayer::FrameRect(1, 1, 4, 3));
    EXPECT_EQ(shown[9], GifPlayer::FrameRect(1, 2, 4, 3));
    EXPECT_EQ(shown[10], GifPlayer::FrameRect(0, 0, 4, 3));
    // Square cells: the widget is 400 x 400.
    EXPECT_EQ(image.offsetMax - image.offsetMin, (platform::Vec2{400, 400}));

    // With nothing skipped all twelve cells show.
    GifData full{Sheet(800, 300, "wide"), 4, 3, 0};
    player.gifData = &full;
    player.Show(&engine.GetScheduler(), image);
    const auto all = Play(13);
    EXPECT_EQ(all[11], GifPlayer::FrameRect(3, 2, 4, 3));
    EXPECT_EQ(all[12], GifPlayer::FrameRect(0, 0, 4, 3));
    // Cells twice as wide as high: 400 x 200.
    EXPECT_EQ(image.offsetMax - image.offsetMin, (platform::Vec2{400, 200}));

    // Hidden: stopped, the widget cleared.
    player.Hide();
    EXPECT_FALSE(image.texture);
    EXPECT_EQ(image.uvRect, (platform::RectF{0, 0, 1, 1}));
    EXPECT_FALSE(player.Playing());
}

TEST_F(Animation, AKeyThatMatchesNoSheetShowsNothingAndKeepsWaiting) {
    GifDataContainer sheets;
    sheets.gifDatas.push_back({Sheet(400, 300, "Images/animations/gamelost_l")});
    GifPlayer player;
    player.gifData = sheets.Find("nonews_l");
    EXPECT_EQ(player.gifData, nullptr);
    player.Show(&engine.GetScheduler(), image);
    Play(5);
    EXPECT_FALSE(image.texture);
    EXPECT_TRUE(player.Playing());
    // A sheet given later plays from its first frame.
    player.gifData = &sheets.gifDatas[0];
    Play(2);
    EXPECT_EQ(image.texture, sheets.gifDatas[0].texture);
    // A sheet without a single frame waits instead of spinning.
    GifData empty{Sheet(100, 100, "none"), 1, 1, 1};
    player.gifData = &empty;
    Play(3);
    EXPECT_TRUE(player.Playing());
}

}  // namespace
}  // namespace gridfront::testing
