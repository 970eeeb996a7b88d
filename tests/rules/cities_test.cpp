/*
 * Checks the static lookups of Cities against literal tables, by level for the numbers and by id
 * or flag for pictures and text ids. Expected values are written out rather than computed, so a
 * changed balance figure in the rules fails here until its row is changed too.
 */
#include "rules/cities.h"

#include <gtest/gtest.h>

using namespace gridfront;

TEST(Cities, LevelTablesFromZeroToEleven) {
    // The rows below fill these members by position, so reordering the fields silently shifts
    // every column. In each row income is a tenth of cost: level 3 costs 3500000 and yields
    // 350000.
    struct Case {
        int level;
        int cost, income, attacks, troops, apcs, tanks, artillery;
    };
    // Levels 0 and 11 lie outside the table and give 0 everywhere.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0},
        {1, 1000000, 100000, 0, 500, 25, 5, 0},
        {2, 2000000, 200000, 0, 1000, 50, 10, 0},
        {3, 3500000, 350000, 0, 2500, 100, 25, 0},
        {4, 5000000, 500000, 1, 5000, 200, 50, 25},
        {5, 10000000, 1000000, 1, 10000, 500, 100, 50},
        {6, 25000000, 2500000, 2, 25000, 1000, 250, 100},
        {7, 50000000, 5000000, 2, 50000, 2500, 500, 250},
        {8, 75000000, 7500000, 3, 100000, 5000, 1000, 500},
        {9, 100000000, 10000000, 3, 250000, 10000, 2500, 750},
        {10, 250000000, 25000000, 4, 500000, 25000, 5000, 1500},
        {11, 0, 0, 0, 0, 0, 0, 0},
        {-1, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The expectations print only expressions and values; the trace adds the level to a
        // failure. None of them aborts, so one run reports all wrong columns.
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Cities::GetCityTechnologyLevelCost(c.level), c.cost);
        EXPECT_EQ(Cities::GetCityTechnologyLevelGetEveryTurn(c.level), c.income);
        EXPECT_EQ(Cities::GetCityTechnologyLevelAttacksAllow(c.level), c.attacks);
        EXPECT_EQ(Cities::GetCityTechnologyLevelDefendingTroops(c.level), c.troops);
        EXPECT_EQ(Cities::GetCityTechnologyLevelDefendingAPCs(c.level), c.apcs);
        EXPECT_EQ(Cities::GetCityTechnologyLevelDefendingTanks(c.level), c.tanks);
        EXPECT_EQ(Cities::GetCityTechnologyLevelDefendingArtillery(c.level), c.artillery);
        // Anti-air room and the guns a city can shell with follow the artillery room.
        EXPECT_EQ(Cities::GetCityTechnologyLevelDefendingAntiAir(c.level), c.artillery);
        EXPECT_EQ(Cities::GetCityArtilleryQuantity(c.level), c.artillery);
    }
}

TEST(Cities, PicturesAndTexts) {
    // Ids 2 and 32 give their own picture, while 0, 33 and 1000 fall back to city_1: the cases sit
    // on both sides of the upper limit.
    const std::pair<int, const char*> sprites[] = {
        {0, "Images/cities/city_1"},   {1, "Images/cities/city_1"},  {2, "Images/cities/city_2"},
        {32, "Images/cities/city_32"}, {33, "Images/cities/city_1"}, {1000, "Images/cities/city_1"},
    };
    for (const auto& [id, path] : sprites) EXPECT_EQ(Cities::GetCitySprite(id), path) << id;
    EXPECT_EQ(Cities::MainCityImage(true), "Images/units/icon_main_city");
    EXPECT_EQ(Cities::MainCityImage(false), "Images/units/icon_captured_city");
    EXPECT_EQ(Cities::MainCityTextId(true), "_GAMETEXT10873");
    EXPECT_EQ(Cities::MainCityTextId(false), "_GAMETEXT10874");
}
