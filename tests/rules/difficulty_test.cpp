#include "rules/difficulty.h"

#include <gtest/gtest.h>

using namespace gridfront;

namespace {

// One level's whole starting position. Rows are filled by position, so the field order here must
// match the order of the numbers in kStarts.
struct StartCase {
    int difficulty;
    int money, troops, apcs, tanks, artillery, antiAir, interceptors;
    int humanCity, aiCity;
};

// 0 and 6 stand for any level outside 1..5: they start like level 1.
const StartCase kStarts[] = {
    {1, 5000000, 1000, 200, 150, 125, 50, 12, 1, 1}, {2, 2500000, 500, 150, 100, 100, 40, 5, 1, 1},
    {3, 1500000, 250, 100, 75, 75, 30, 3, 1, 2},     {4, 1000000, 100, 50, 50, 50, 20, 1, 1, 3},
    {5, 500000, 50, 25, 25, 25, 10, 0, 1, 5},        {0, 5000000, 1000, 200, 150, 125, 50, 12, 1, 1},
    {6, 5000000, 1000, 200, 150, 125, 50, 12, 1, 1},
};

}  // namespace

TEST(Difficulty, StartMoneyReservesAndCityLevels) {
    for (const StartCase& c : kStarts) {
        // The getters run in a loop with the same expectations for each row, so the trace is what
        // tells which level a failure belongs to.
        SCOPED_TRACE(c.difficulty);
        EXPECT_EQ(Difficulty::SetStartGameMoney(c.difficulty), c.money);
        EXPECT_EQ(Difficulty::SetStartGameReservesTroops(c.difficulty), c.troops);
        EXPECT_EQ(Difficulty::SetStartGameReservesAPCs(c.difficulty), c.apcs);
        EXPECT_EQ(Difficulty::SetStartGameReservesTanks(c.difficulty), c.tanks);
        EXPECT_EQ(Difficulty::SetStartGameReservesArtillery(c.difficulty), c.artillery);
        EXPECT_EQ(Difficulty::SetStartGameReservesAntiAir(c.difficulty), c.antiAir);
        EXPECT_EQ(Difficulty::SetStartGameReservesInterceptors(c.difficulty), c.interceptors);
        EXPECT_EQ(Difficulty::SetStartHumanMapMainCityLevel(c.difficulty), c.humanCity);
        EXPECT_EQ(Difficulty::SetStartAIMapMainCityLevel(c.difficulty), c.aiCity);
    }
}

TEST(Difficulty, FirstArmiesAndFleets) {
    using Getter = int (*)(int);
    // Holding the getter as a plain function pointer lets one loop check every unit type. It works
    // only while the getters keep the signature int(int).
    struct Row {
        const char* name;
        Getter get;
        int values[7];  // levels 1..5, then 0 and 6
    };
    const Row rows[] = {
        {"human troops", Difficulty::SetStartHumanMapUnitTroops, {2000, 1000, 750, 500, 250, 2000, 2000}},
        {"human APCs", Difficulty::SetStartHumanMapUnitAPCs, {250, 200, 150, 100, 50, 250, 250}},
        {"human tanks", Difficulty::SetStartHumanMapUnitTanks, {150, 125, 100, 75, 50, 150, 150}},
        {"human artillery", Difficulty::SetStartHumanMapUnitArtillery, {50, 35, 25, 15, 10, 50, 50}},
        {"human anti-air", Difficulty::SetStartHumanMapUnitAntiAir, {30, 25, 20, 15, 10, 30, 30}},
        {"ai troops", Difficulty::SetStartAIMapUnitTroops, {750, 1000, 1500, 2000, 2500, 750, 750}},
        {"ai APCs", Difficulty::SetStartAIMapUnitAPCs, {150, 200, 250, 300, 350, 150, 150}},
        {"ai tanks", Difficulty::SetStartAIMapUnitTanks, {100, 125, 150, 175, 200, 100, 100}},
        {"ai artillery", Difficulty::SetStartAIMapUnitArtillery, {25, 35, 50, 75, 100, 25, 25}},
        {"ai anti-air", Difficulty::SetStartAIMapUnitAntiAir, {15, 25, 30, 40, 50, 15, 15}},
        {"human transport ships", Difficulty::SetStartHumanMapUnitTransportShips, {25, 20, 15, 10, 5, 25, 25}},
        {"human battleships", Difficulty::SetStartHumanMapUnitBattleships, {7, 5, 3, 2, 1, 7, 7}},
        {"human carriers", Difficulty::SetStartHumanMapUnitAircraftCarriers, {5, 4, 3, 2, 1, 5, 5}},
        {"human submarines", Difficulty::SetStartHumanMapUnitSubmarines, {5, 4, 3, 2, 1, 5, 5}},
        {"ai transport ships", Difficulty::SetStartAIMapUnitTransportShips, {25, 20, 25, 30, 35, 25, 25}},
        {"ai battleships", Difficulty::SetStartAIMapUnitBattleships, {3, 5, 6, 8, 10, 3, 3}},
        {"ai carriers", Difficulty::SetStartAIMapUnitAircraftCarriers, {3, 4, 5, 6, 7, 3, 3}},
        {"ai submarines", Difficulty::SetStartAIMapUnitSubmarines, {3, 4, 5, 6, 7, 3, 3}},
    };
    // This order must match the columns of the values arrays: index 5 is level 0 and index 6 is
    // level 6. For human troops, level 5 expects 250, while levels 0 and 6 both expect 2000, the
    // level 1 figure. The human columns mostly shrink as the level rises and the computer's mostly
    // grow.
    const int levels[7] = {1, 2, 3, 4, 5, 0, 6};
    for (const Row& row : rows) {
        for (int i = 0; i < 7; ++i) EXPECT_EQ(row.get(levels[i]), row.values[i]) << row.name << " at " << levels[i];
    }
}

TEST(Difficulty, BudgetSharesInPeaceAndWar) {
    using Getter = double (*)(int, bool);
    // Read down the five rows, each column adds up to 1: level 1 in peace is 0.35 + 0.35 + 0.05 +
    // 0.05 + 0.20, and level 5 in war is 0.85 + 0.05 + 0.07 + 0.01 + 0.02. No check here adds them
    // up, so whoever raises one share has to lower another by hand to keep the total.
    struct Row {
        const char* name;
        Getter get;
        double peace[6];  // levels 1..5, then any other
        double war[6];
    };
    const Row rows[] = {
        {"army",
         Difficulty::GetSpendingOnArmy,
         {0.35, 0.40, 0.50, 0.57, 0.66, 0.40},
         {0.55, 0.75, 0.77, 0.83, 0.85, 0.75}},
        {"economy",
         Difficulty::GetSpendingOnEconomy,
         {0.35, 0.30, 0.25, 0.20, 0.17, 0.30},
         {0.20, 0.05, 0.07, 0.05, 0.05, 0.05}},
        {"spy",
         Difficulty::GetSpendingOnSpy,
         {0.05, 0.05, 0.05, 0.05, 0.04, 0.05},
         {0.05, 0.10, 0.10, 0.08, 0.07, 0.10}},
        {"relations",
         Difficulty::GetSpendingOnRelations,
         {0.05, 0.05, 0.05, 0.05, 0.03, 0.05},
         {0.05, 0.05, 0.03, 0.02, 0.01, 0.05}},
        {"technology",
         Difficulty::GetSpendingOnTechnology,
         {0.20, 0.20, 0.15, 0.13, 0.10, 0.20},
         {0.15, 0.05, 0.03, 0.02, 0.02, 0.05}},
    };
    for (const Row& row : rows) {
        for (int level = 1; level <= 5; ++level) {
            // The comparison allows a few units in the last place, so a share that is computed
            // rather than written as a literal can still match.
            EXPECT_DOUBLE_EQ(row.get(level, false), row.peace[level - 1]) << row.name << " peace " << level;
            EXPECT_DOUBLE_EQ(row.get(level, true), row.war[level - 1]) << row.name << " war " << level;
        }
        // Levels outside the range share the sixth column, which repeats level 2 and not level 1:
        // the army share is 0.40 in peace and 0.75 in war.
        for (int other : {0, 6, -1}) {
            EXPECT_DOUBLE_EQ(row.get(other, false), row.peace[5]) << row.name << " peace " << other;
            EXPECT_DOUBLE_EQ(row.get(other, true), row.war[5]) << row.name << " war " << other;
        }
    }
}

TEST(Difficulty, StrategyWeights) {
    using Getter = float (*)(int);
    // Unlike the budget shares, these weights do not add up to a fixed total: level 1 gives 40 +
    // 100 + 15 + 10 = 165 and level 5 gives 15 + 60 + 90 + 100 = 265. The last column again
    // repeats level 2.
    struct Row {
        const char* name;
        Getter get;
        float values[6];  // levels 1..5, then any other
    };
    const Row rows[] = {
        {"defensive", Difficulty::GetAiStrategyWeightDefensive, {40, 35, 30, 25, 15, 35}},
        {"expansionist", Difficulty::GetAiStrategyWeightExpansionist, {100, 90, 80, 70, 60, 90}},
        {"opportunistic", Difficulty::GetAiStrategyWeightOpportunistic, {15, 40, 60, 80, 90, 40}},
        {"conquest", Difficulty::GetAiStrategyWeightConquest, {10, 50, 70, 80, 100, 50}},
    };
    for (const Row& row : rows) {
        // Exact equality is fine for these floats, since whole numbers this small are represented
        // without rounding.
        for (int level = 1; level <= 5; ++level) EXPECT_EQ(row.get(level), row.values[level - 1]) << row.name;
        EXPECT_EQ(row.get(0), row.values[5]) << row.name;
        EXPECT_EQ(row.get(9), row.values[5]) << row.name;
    }
}

TEST(Difficulty, TextsAndPictures) {
    EXPECT_EQ(Difficulty::difficultyTitleTextId(1), "_GAMETEXT10122");
    EXPECT_EQ(Difficulty::difficultyTitleTextId(5), "_GAMETEXT10126");
    // Levels just below and just above the range are both tried, and neither may reach a
    // neighbouring text.
    EXPECT_EQ(Difficulty::difficultyTitleText(0), "???");
    EXPECT_EQ(Difficulty::difficultyTitleText(6), "???");
    EXPECT_EQ(Difficulty::difficultyInfoText(6), "???");
    EXPECT_NE(Difficulty::difficultyInfoTextId(1), Difficulty::difficultyInfoTextId(5));
    EXPECT_EQ(Difficulty::difficultyImage(0), Difficulty::difficultyImage(1));
    EXPECT_EQ(Difficulty::difficultyImage(6), Difficulty::difficultyImage(1));
    EXPECT_NE(Difficulty::difficultyImage(2), Difficulty::difficultyImage(1));
}
