/*
 * Checks the titles, reward texts, badge images and claim rule of achievements 1 to 30, and what
 * comes back for numbers outside that range. The text lookups are replaced by ones that echo the
 * id or number they were asked for, so an expected string shows which lookup made which part. The
 * claim tests set the flags on a Zorv_Handler and read the answer from it.
 */
#include "online/achievements.h"

#include <gtest/gtest.h>

#include "fake_neighbours.h"
#include "state/zorv_handler.h"

using namespace gridfront;

namespace {

// Neighbours() is shared state, so the fakes go in before each test and are reset after it; a test
// that swaps a lookup leaves nothing behind for the next one.
class AchievementsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakes::InstallNamingNeighbours();
    }
    void TearDown() override { ResetNeighbours(); }
    Zorv_Handler handler;
};

struct Row {
    int n;
    const char* title;
    const char* reward;
};

// Ids without a fake text come back in angle brackets: row 8 joins text 11912 with
// CommandRankLevelText(3) into "<11912> rank 3". Rewards are kept as text because the thousands
// separator is checked too.
const Row kRows[] = {
    {1, "Win 5 games", "100"},           {2, "Win 15 games", "200"},          {3, "Win 30 games", "300"},
    {4, "Win 50 games", "400"},          {5, "Win 100 games", "500"},         {6, "Win 200 games", "750"},
    {7, "Win 300 games", "1,000"},       {8, "<11912> rank 3", "250"},        {9, "<11912> rank 5", "500"},
    {10, "<11912> rank 7", "750"},       {11, "<11912> rank 8", "1,000"},     {12, "<11912> rank 9", "1,250"},
    {13, "<11912> rank 10", "1,500"},    {14, "Win on difficulty 3", "100"},  {15, "Win on difficulty 4", "200"},
    {16, "Win on difficulty 5", "300"},  {17, "<11916>", "100"},              {18, "<11917>", "200"},
    {19, "<11918>: spy 104", "100"},     {20, "<11918>: spy 105", "100"},     {21, "<11918>: spy 103", "100"},
    {22, "<11918>: spy 205", "100"},     {23, "<11918>: spy 206", "100"},     {24, "<11918>: spy 208", "100"},
    {25, "<11918>: spy 212", "100"},     {26, "<11918>: spy 213", "100"},     {27, "<11918>: spy 202", "100"},
    {28, "Hold 20 sites", "100"},        {29, "Hold 30 sites", "200"},        {30, "Hold 40 sites", "300"},
};

}  // namespace

TEST_F(AchievementsTest, EveryAchievementHasItsTitleRewardAndBadge) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.n);
        EXPECT_EQ(Achievements::achievementTextTitle(row.n), row.title);
        EXPECT_EQ(Achievements::achievementTextInformation(row.n), std::string("Reward: ") + row.reward + " tokens");
        EXPECT_EQ(Achievements::achievementImage(row.n), "Images/achievements/achievement" + std::to_string(row.n));
    }
}

TEST_F(AchievementsTest, NumbersOutsideTheListGetPlaceholdersAndTheFirstBadge) {
    // 0 and 31 lie directly outside the two ends of the list; -1 and 1000 lie further out.
    for (int n : {0, 31, -1, 1000}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Achievements::achievementTextTitle(n), "???");
        EXPECT_EQ(Achievements::achievementTextInformation(n), "???");
        EXPECT_EQ(Achievements::achievementImage(n), "Images/achievements/achievement1");
        EXPECT_EQ(Achievements::activateAchievementCheck(handler, n), 0);
    }
}

TEST_F(AchievementsTest, StatusDotIsGreenOnlyForOne) {
    EXPECT_EQ(Achievements::achievementStatusImage(1), "Images/icons/icon_greendot_btn");
    for (int v : {0, 2, -1}) EXPECT_EQ(Achievements::achievementStatusImage(v), "Images/icons/icon_reddot_btn");
}

TEST_F(AchievementsTest, ClaimableOnlyWhenCompletedAndNotClaimed) {
    struct Case {
        int completed, claimed, expected;
    };
    // The last case shows that completed must be exactly 1: a value of 2 is not claimable.
    for (const Case c : {Case{1, 0, 1}, Case{0, 0, 0}, Case{1, 1, 0}, Case{0, 1, 0}, Case{2, 0, 0}}) {
        // For 30 the neighbour looked at is 29, since 31 would return 0 whatever the flags hold.
        for (int n : {1, 7, 30}) {
            SCOPED_TRACE(::testing::Message() << n << " completed " << c.completed << " claimed " << c.claimed);
            handler.completedAchievement.fill(0);
            handler.achievement.fill(0);
            handler.completedAchievement[n] = c.completed;
            handler.achievement[n] = c.claimed;
            EXPECT_EQ(Achievements::activateAchievementCheck(handler, n), c.expected);
            // Its neighbours are untouched by its flags.
            EXPECT_EQ(Achievements::activateAchievementCheck(handler, n == 30 ? 29 : n + 1), 0);
        }
    }
}

TEST_F(AchievementsTest, EscapedLineBreaksInTitlesBecomeLineFeeds) {
    // The lookup returns a backslash followed by the letter n, two characters, and the title must
    // hold one line feed in their place.
    Neighbours().text = [](int id) { return id == 11916 ? std::string("Reach\\nspace") : std::string(); };
    EXPECT_EQ(Achievements::achievementTextTitle(17), "Reach\nspace");
}
