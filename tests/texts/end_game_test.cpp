// The texts that close a game: the verdict by result and share of the land, the closing
// sentence, the statistic lines, and the command rank with its name.
#include "texts/end_game.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "record_fixture.h"

namespace gridfront::testing_texts {
namespace {

using namespace EndGame;

// All these texts are taken as they are, so no placeholders are listed. The first range runs from
// the word between title and verdict (10906) through the won and lost pairs to the ten closing
// sentences (10947 to 10956); the second holds the turns label and the ten rank names.
TextFills EndGameFills() {
    TextFills fills;
    for (int id = 10906; id <= 10956; ++id) fills.push_back({id, {}});
    for (int id = 11899; id <= 11909; ++id) fills.push_back({id, {}});
    for (int id : {10960, 10961, 10962, 10317, 10886, 10319, 11895, 10413}) fills.push_back({id, {}});
    return fills;
}

class EndOfGame : public RecordTest {
protected:
    EndOfGame() : RecordTest(EndGameFills()) {}
    // The verdict's text follows its title by one: Verdict(10907) is "[10907]", a line break, then
    // "[10906]: [10908]".
    static std::string Verdict(int title) { return Filled(title) + "\n" + Filled(10906) + ": " + Filled(title + 1); }
};

TEST_F(EndOfGame, TheVerdictFollowsTheShareOfTheLandHeldAtEachBandEdge) {
    struct Share {
        int total, controlled;
        int wonTitle;  // the lost title is twenty further on
    };
    // Most rows come in pairs around a band edge: 80 of 100 still earns 10909, while 7999 of 10000
    // drops to 10911. The last four check a fraction (a third falls in the 30 percent band), more
    // land than the total, and negative numbers on either side.
    const std::vector<Share> cases = {
        {100, 100, 10907},   {10, 9, 10907},      {10000, 8999, 10909}, {100, 80, 10909},   {10000, 7999, 10911},
        {100, 70, 10911},    {10000, 6999, 10913}, {100, 60, 10913},    {10000, 5999, 10915}, {100, 50, 10915},
        {10000, 4999, 10917}, {100, 40, 10917},    {10000, 3999, 10919}, {100, 30, 10919},   {10000, 2999, 10921},
        {100, 20, 10921},    {10000, 1999, 10923}, {100, 10, 10923},    {10000, 999, 10925}, {100, 0, 10925},
        {3, 1, 10919},       {200, 250, 10907},   {100, -5, 10925},    {-100, 50, 10925},
    };
    for (const Share& c : cases) {
        EXPECT_EQ(endGameText(1, c.total, c.controlled), Verdict(c.wonTitle)) << c.controlled << "/" << c.total;
        // Result 2 is a loss, whose titles run parallel to the won ones: 10907 becomes 10927.
        EXPECT_EQ(endGameText(2, c.total, c.controlled), Verdict(c.wonTitle + 20)) << c.controlled << "/" << c.total;
    }
}

TEST_F(EndOfGame, AGameStillRunningHasNoVerdict) {
    for (int status : {0, 3, -1}) EXPECT_EQ(endGameText(status, 100, 50), "") << status;
}

TEST_F(EndOfGame, AMapWithoutControllableLandGivesAVerdictWithoutDividingByNothing) {
    EXPECT_EQ(endGameText(1, 0, 12), Verdict(10907));
    // 10945 is 10925 + 20, the lost title of the lowest band.
    EXPECT_EQ(endGameText(2, 0, 0), Verdict(10945));
}

TEST_F(EndOfGame, TheClosingSentenceIsOneOfTenDrawnEvenly) {
    // The scripted draws are the first, the last and a middle one; the text is 10946 plus the
    // draw, so 4 gives 10950.
    globals.random.Ints({1, 10, 4});
    EXPECT_EQ(endGameRandomText(), Filled(10947));
    EXPECT_EQ(endGameRandomText(), Filled(10956));
    EXPECT_EQ(endGameRandomText(), Filled(10950));
    for (const auto& draw : globals.random.Draws()) {
        EXPECT_FALSE(draw.isFloat);
        EXPECT_EQ(draw.min, 1);
        // The upper bound is exclusive: 11 lets the draw reach 10, the last sentence.
        EXPECT_EQ(draw.max, 11);
    }
}

TEST_F(EndOfGame, TheResultTitleIsWonOnlyForAWin) {
    EXPECT_EQ(endGameStatusText(1), Filled(10961));
    for (int status : {0, 2, 7}) EXPECT_EQ(endGameStatusText(status), Filled(10962)) << status;
}

TEST_F(EndOfGame, EachStatisticLineIsItsLabelAndTheGroupedNumber) {
    // Only the two land figures carry "km"; a negative number keeps its sign in front of the
    // grouped digits.
    EXPECT_EQ(sTotalTilesText(1234567), Filled(10317) + "\r\n1,234,567 km");
    EXPECT_EQ(sTotalCitiesText(1234567), Filled(10886) + "\r\n1,234,567");
    EXPECT_EQ(sTotalFactoriesText(0), Filled(10319) + "\r\n0");
    EXPECT_EQ(sTotalGeneralsText(12), Filled(10960) + "\r\n12");
    EXPECT_EQ(sTotalAdmiralsText(-3000), Filled(11895) + "\r\n-3,000");
    EXPECT_EQ(sTotalCanControlLandText(2560), Filled(10413) + "\r\n2,560 km");
    EXPECT_EQ(sTotalTurnsText(1000), Filled(11899) + "\r\n1,000");
}

TEST_F(EndOfGame, EveryRankBeginsAtItsThreshold) {
    struct Rank {
        int experience, rank;
    };
    // Each threshold is tested from both sides, such as 2499 for rank 1 and 2500 for rank 2, and
    // the int limits show that both ends are open.
    const std::vector<Rank> cases = {
        {INT_MIN, 1}, {-5, 1},       {0, 1},       {2499, 1},    {2500, 2},    {7499, 2},    {7500, 3},
        {14999, 3},   {15000, 4},    {29999, 4},   {30000, 5},   {74999, 5},   {75000, 6},   {149999, 6},
        {150000, 7},  {249999, 7},   {250000, 8},  {499999, 8},  {500000, 9},  {749999, 9},  {750000, 10},
        {INT_MAX, 10},
    };
    for (const Rank& c : cases) EXPECT_EQ(CommandRankLevelCheck(c.experience), c.rank) << c.experience;
}

TEST_F(EndOfGame, EachRankShowsTheExperienceItNeedsAndItsName) {
    struct Rank {
        int rank, shown, name;
    };
    // Ranks 1 to 9 take the name 11900 plus the rank, but rank 10 takes 11900 itself. Rank 1 shows
    // 2499, the last experience before rank 2; a rank outside 1 to 10 shows 1 and the name of rank
    // 1.
    const std::vector<Rank> cases = {
        {1, 2499, 11901},   {2, 2500, 11902},   {3, 7500, 11903},   {4, 15000, 11904},
        {5, 30000, 11905},  {6, 75000, 11906},  {7, 150000, 11907}, {8, 250000, 11908},
        {9, 500000, 11909}, {10, 750000, 11900}, {0, 1, 11901},     {11, 1, 11901},
        {-4, 1, 11901},
    };
    for (const Rank& c : cases) {
        EXPECT_EQ(CommandRankLevelNeed(c.rank), c.shown) << c.rank;
        EXPECT_EQ(CommandRankLevelText(c.rank), Filled(c.name)) << c.rank;
    }
}

TEST(EndOfGameEnglish, EveryTextHoldsExactlyThePlaceholdersFilledIntoIt) {
    EXPECT_EQ(EnglishTextFaults(EndGameFills()), std::vector<std::string>{});
}

}  // namespace
}  // namespace gridfront::testing_texts
