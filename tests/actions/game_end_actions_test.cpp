// The booking of a finished game: once, also across a restart, with its history row, counts,
// unlocked map and the account saved.
#include "actions/game_end_actions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/files.h"
#include "state/database.h"
#include "state/save_data.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"
#include "support/game_fixture.h"

namespace gridfront {
namespace {

using actions::BookGameEnd;
using actions::GameEndFigures;

// Each test sets up one ended game with Ended(), books it with BookGameEnd() and then compares the
// history table, the account and the save file.
class GameEndBooking : public testsupport::GameTest {
protected:
    Zorv_Handler& S() { return globals.State(); }
    // The human's game on a map, ended, with an account of its own.
    void Ended(int map, int difficulty, int status, int maxUnlocked) {
        // The player row and an empty account must exist first. The account is then read into the
        // state, its unlocked map changed there and written back, so the other account values stay
        // as they were created. GameEndStatus is set on the state alone.
        TblPlayerData human;
        human.PlayerID = 1, human.IsHuman = 1, human.GameMap = map, human.GameDifficulty = difficulty;
        human.Flag = 7, human.CountryName = "Velmora", human.TurnNumber = 30, human.MapTotalTiles = 300;
        Database::addPlayerData(human);
        Database::createEmptyTokensData();
        S().getTokensInformation();
        S().uMaxMapUnlocked = maxUnlocked;
        S().updateTokensInformation();
        S().GameEndStatus = status;
    }
    static std::size_t History() { return Database::getPlayerStatus().size(); }
    // Reads the file itself, so that a test can tell what was written from what is only in memory.
    std::optional<std::string> InFile() {
        return platform::ReadWholeFile(globals.Dir() / SaveManager::kFileName, platform::FileKind::Save);
    }

    // The six values all differ, so two swapped columns would show in the history row: 12 follows
    // the flag 7, then come 1 to 4, then 220. The 12 is also the experience the account gains.
    const GameEndFigures figures{12, 220, 1, 2, 3, 4};
};

TEST_F(GameEndBooking, AWinIsBookedOnceWithItsRowCountsAndTheNextMapAndAllIsSaved) {
    // Map 5 is also the highest unlocked one, so winning it must open map 6.
    Ended(5, 3, 1, 5);
    const auto booking = BookGameEnd(S(), figures);
    EXPECT_TRUE(booking.booked);
    EXPECT_TRUE(booking.saved);
    EXPECT_EQ(booking.notice, MessageCode::MapUnlocked);
    ASSERT_EQ(History(), 1u);
    EXPECT_EQ(Database::getPlayerStatus()[0], (TblPlayerStatus{1, 7, 12, 1, 2, 3, 4, 220, 1, 30}));
    // Reads the account back from the database, so the counts below are the stored ones.
    S().getTokensInformation();
    EXPECT_EQ(S().uGamesCompleted, 1);
    EXPECT_EQ(S().uExperience, 12);
    EXPECT_EQ(S().uMaxMapUnlocked, 6);
    EXPECT_EQ(SaveManager::PlayerSettings().gameBooked, 1);
    EXPECT_EQ(InFile(), WriteSaveJson(SaveManager::Data())) << "the account and the mark are in the file";

    // Shown again, the end books nothing and writes nothing.
    const auto written = SaveManager::FilesWritten();
    // FilesWritten() is a running count; an equal value after this call shows that not even an
    // identical file was written.
    const auto again = BookGameEnd(S(), figures);
    EXPECT_FALSE(again.booked);
    EXPECT_EQ(again.notice, MessageCode::None);
    EXPECT_EQ(History(), 1u);
    EXPECT_EQ(SaveManager::FilesWritten(), written);
}

TEST_F(GameEndBooking, TheSavedMarkKeepsAGameLoadedAgainAfterARestartFromBeingBookedTwice) {
    Ended(6, 3, 1, 6);
    ASSERT_TRUE(BookGameEnd(S(), figures).booked);
    // A new run: the game read from the file, nothing of the last run in memory.
    SaveManager::Unload();
    // A restart would lose this flag. With it cleared, only what was read from the file can stop
    // the second booking.
    S().enterGameData = false;
    S().getTokensInformation();
    const auto written = SaveManager::FilesWritten();
    const auto again = BookGameEnd(S(), figures);
    EXPECT_FALSE(again.booked);
    EXPECT_EQ(History(), 1u);
    EXPECT_EQ(S().uGamesCompleted, 1);
    EXPECT_EQ(S().uMaxMapUnlocked, 7);
    EXPECT_EQ(SaveManager::FilesWritten(), written);
}

TEST_F(GameEndBooking, TheTutorialMapIsNeverBooked) {
    // Status 1 and difficulty 3 are those of the booked wins above, so a refusal here cannot come
    // from either of them.
    Ended(1, 3, 1, 3);
    const std::string before = WriteSaveJson(SaveManager::Data());
    const auto written = SaveManager::FilesWritten();
    const auto booking = BookGameEnd(S(), figures);
    EXPECT_FALSE(booking.booked);
    // Comparing the whole save data as text covers the history, the account and the booked mark at
    // once.
    EXPECT_EQ(WriteSaveJson(SaveManager::Data()), before);
    EXPECT_EQ(SaveManager::FilesWritten(), written);
    EXPECT_FALSE(S().enterGameData);
}

}  // namespace
}  // namespace gridfront
