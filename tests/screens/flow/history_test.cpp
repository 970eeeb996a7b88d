// The history of finished games: the career head, the rows newest first, and the rank and
// win-count achievements that filling it completes.
#include <gtest/gtest.h>

#include "rules/flags.h"
#include "screens/flow/confirmation_dialogs.h"
#include "screens/flow/show_game_end.h"
#include "screens/flow/show_game_player_status.h"
#include "screens/flow/show_game_start_screen.h"
#include "screens/screen_fixture.h"
#include "state/database.h"
#include "state/functions.h"
#include "texts/end_game.h"

namespace gridfront::testing {
namespace {

using platform::Key;

class History : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SaveManager::PlayerSettings().login = 5;
        showGameEnd::reportAchievements = [this](int n) { reported.push_back(n); };
    }
    void TearDown() override {
        showGameEnd::reportAchievements = nullptr;
        ScreenTest::TearDown();
    }
    showGamePlayerStatus& Screen() { return Get<showGamePlayerStatus>(ScreenId::showGamePlayerStatus); }
    // Finished games in the order they ended; status 1 won, 2 lost.
    void Finished(std::initializer_list<int> results) {
        int id = static_cast<int>(Database::getPlayerStatus().size());
        for (int result : results)
            Database::addPlayerStatusData({.StatusID = ++id, .PlayerCountryID = id, .TotalTiles = 10 * id,
                                           .TotalCanControlLand = 500, .GameEndStatus = result, .TotalTurns = id});
    }
    // The game started, and its account loaded, before the career is set.
    void Started() {
        StartGame();
        Frame();
    }
    // From the start screen, as the player opens it, and its first frame.
    void Open() {
        if (!scene) Started();
        if (Shown() != ScreenId::showGameStartScreen) Host().Open(nullptr, ScreenId::showGameStartScreen);
        Tap(Get<showGameStartScreen>(ScreenId::showGameStartScreen).historyButton);
        ASSERT_EQ(Shown(), ScreenId::showGamePlayerStatus);
        Frame();
    }
    int Completed(int n) { return State().completedAchievement[static_cast<std::size_t>(n)]; }
    std::vector<int> reported;
};

TEST_F(History, TheCareerHeadAndTheGamesNewestFirst) {
    struct Case {
        int experience, rank, toNext;
    };
    const Case cases[] = {{0, 1, 2500}, {7499, 2, 1}, {7500, 3, 7500}, {750000, 10, 0}, {-5, 1, 2505}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.experience);
        scene.reset();
        engine.reset();
        Fresh();
        SaveManager::PlayerSettings().login = 5;
        Started();
        State().uExperience = c.experience;
        State().uGamesCompleted = 3;
        Finished({1, 2, 1});
        Open();
        // The rank is the one the end of a game gives for the same experience.
        EXPECT_EQ(Screen().uLevelTxt->text, "Level: " + std::to_string(c.rank));
        EXPECT_EQ(EndGame::CommandRankLevelCheck(c.experience), c.rank);
        EXPECT_EQ(Screen().uTitleTxt->text, "Command rank: " + EndGame::CommandRankLevelText(c.rank));
        EXPECT_EQ(Screen().uNextLevelExperienceTxt->text,
                  "Experience still needed for the next rank: +" + Functions::getFormatedAmount(c.toNext));
        EXPECT_EQ(Screen().uGamesCompletedTxt->text, "Games completed: 3");
    }
    const auto& rows = Screen().DataList;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].CountryName, Flags::flagText(3)) << "the game that ended last comes first";
    EXPECT_EQ(rows[2].CountryName, Flags::flagText(1));
    EXPECT_EQ(rows[1].GameEndStatus, EndGame::endGameStatusText(2));
}

TEST_F(History, WinCountAndRankAchievementsAreCompletedOnceAndOnlyTheLastIsAnnounced) {
    // No games: the list is empty, the head still shows the career.
    Started();
    Open();
    EXPECT_TRUE(Screen().DataList.empty());
    EXPECT_EQ(Screen().uGamesCompletedTxt->text, "Games completed: 0");
    EXPECT_TRUE(reported.empty());
    Press(Key::Escape);

    // Five wins among seven games, and rank 5 reached on the first opening: rank 3's achievement
    // stays open for good.
    Finished({1, 1, 2, 1, 1, 2, 1});
    State().uExperience = 30000;
    Open();
    // The scroll button: to the list's end, then back to its start.
    auto* list = Screen().Root().Find<platform::ScrollList>("scrollViewCheck");
    canvas.Layout(1024, 640);
    Tap(Screen().scrollButton);
    canvas.Layout(1024, 640);
    EXPECT_GT(list->ScrollOffset(), 0.0f);
    Tap(Screen().scrollButton);
    EXPECT_EQ(list->ScrollOffset(), 0.0f);
    EXPECT_EQ(Completed(1), 1);
    EXPECT_EQ(Completed(9), 1);
    EXPECT_EQ(Completed(8), 0);
    EXPECT_EQ(reported, std::vector<int>{1}) << "the win-count one completed last";
    // Again: nothing new.
    Press(Key::Escape);
    Open();
    EXPECT_EQ(reported, std::vector<int>{1});
    EXPECT_EQ(State().activateAchievement, 0);

    // Ranks 4 and 6 complete nothing; a claimed achievement is not completed again.
    for (int experience : {15000, 75000}) {
        State().completedAchievement = {};
        State().achievement[1] = 1;
        State().uExperience = experience;
        Press(Key::Escape);
        Open();
        for (int n = 1; n <= 13; ++n) EXPECT_EQ(Completed(n), 0) << experience << " achievement " << n;
    }
}

TEST_F(History, TheHistoryOutlivesANewGameAndGoesWithTheClearedGameData) {
    Started();
    Finished({1, 2});
    Database::emptyPlayersDataKeepingHistory(State());
    Open();
    EXPECT_EQ(Screen().DataList.size(), 2u);
    Press(Key::Escape);
    Host().Open(nullptr, ScreenId::popClearGameCache);
    Tap(Get<popClearGameCache>(ScreenId::popClearGameCache).yesButton);
    Open();
    EXPECT_TRUE(Screen().DataList.empty());
    EXPECT_EQ(Screen().Root().Find<platform::ScrollList>("scrollViewCheck")->RowCount(), 0u);
}

}  // namespace
}  // namespace gridfront::testing
