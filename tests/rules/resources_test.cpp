#include <gtest/gtest.h>

#include "rules/resources_manager.h"

using namespace gridfront;

TEST(ResourcesManager, BaseCostsAndSiteLevelCosts) {
    const int base[19] = {0,    1000, 1500,   2000,   5000,   4000,   30000, 100000, 150000, 8000,
                          6000, 7000, 200000, 500000, 300000, 120000, 80000, 40000,  3000};
    for (int kind = 1; kind <= 18; ++kind) {
        EXPECT_EQ(ResourcesManager::GetResourceBaseCost(kind), base[kind]) << kind;
        const int factor[6] = {0, 1, 5, 10, 15, 20};
        for (int level = 1; level <= 5; ++level) {
            // The level comes first and the kind second; both are int, so swapped arguments would
            // still compile. Kind 5 at level 3 costs 4000 * 10 = 40000.
            EXPECT_EQ(ResourcesManager::GetResourceTechnologyLevelCost(level, kind), base[kind] * factor[level])
                << kind << " level " << level;
        }
        // Levels 0 and 6 lie just outside the table and cost nothing, whatever the kind.
        EXPECT_EQ(ResourcesManager::GetResourceTechnologyLevelCost(0, kind), 0);
        EXPECT_EQ(ResourcesManager::GetResourceTechnologyLevelCost(6, kind), 0);
    }
    for (int kind : {0, 19, -3}) {
        EXPECT_EQ(ResourcesManager::GetResourceBaseCost(kind), 0);
        EXPECT_EQ(ResourcesManager::GetResourceTechnologyLevelCost(1, kind), 0);
    }
}

TEST(ResourcesManager, SiteOutputAndGarrisonByLevel) {
    struct Case {
        int level, output, troops, apcs, tanks, antiAir;
    };
    // Output equals the level, but the garrison follows no single factor: troops go from 1000 to
    // 2500 to 5000. Level 6 drops back to zeros instead of keeping the figures of level 5.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},          {1, 1, 1000, 100, 50, 25},     {2, 2, 2500, 250, 100, 50},
        {3, 3, 5000, 500, 250, 100}, {4, 4, 10000, 1000, 500, 250}, {5, 5, 20000, 2500, 1000, 500},
        {6, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(ResourcesManager::GetResourceTechnologyLevelGetEveryTurn(c.level), c.output);
        EXPECT_EQ(ResourcesManager::GetResourceTechnologyLevelDefendingTroops(c.level), c.troops);
        EXPECT_EQ(ResourcesManager::GetResourceTechnologyLevelDefendingAPCs(c.level), c.apcs);
        EXPECT_EQ(ResourcesManager::GetResourceTechnologyLevelDefendingTanks(c.level), c.tanks);
        EXPECT_EQ(ResourcesManager::GetResourceTechnologyLevelDefendingAntiAir(c.level), c.antiAir);
    }
}

TEST(ResourcesManager, TextIdsAndPictures) {
    // Both series are consecutive, so the two ends fix them: 10296 + kind for the resource, 10057
    // + kind for its site.
    EXPECT_EQ(ResourcesManager::GetResourceTextId(1), "_GAMETEXT10297");
    EXPECT_EQ(ResourcesManager::GetResourceTextId(18), "_GAMETEXT10314");
    EXPECT_EQ(ResourcesManager::GetFactoryResourceTextId(1), "_GAMETEXT10058");
    EXPECT_EQ(ResourcesManager::GetFactoryResourceTextId(18), "_GAMETEXT10075");
    for (int id : {0, 19}) {
        EXPECT_EQ(ResourcesManager::GetResourceText(id), "???");
        EXPECT_EQ(ResourcesManager::GetFactoryResourceText(id), "???");
        // The fallback for an unknown site is the resource icon for wood, not the wood_factory
        // picture that kind 1 has.
        EXPECT_EQ(ResourcesManager::GetFactoryResourceSprite(id), "Images/resources/icon_resource_wood");
        EXPECT_EQ(ResourcesManager::GetResourceSprite(id), "Images/resources/icon_resource_wood");
    }
    EXPECT_EQ(ResourcesManager::GetResourceSprite(1), "Images/resources/icon_resource_wood");
    EXPECT_EQ(ResourcesManager::GetFactoryResourceSprite(1), "Images/resources/wood_factory");
    EXPECT_EQ(ResourcesManager::GetFactoryResourceSprite(2), "Images/resources/coal_mine");
    // Every kind has a picture of its own.
    for (int a = 1; a <= 18; ++a) {
        // Starting at a + 1 compares each pair once, 18 * 17 / 2 = 153 pairs, and never a kind
        // with itself.
        for (int b = a + 1; b <= 18; ++b) {
            EXPECT_NE(ResourcesManager::GetFactoryResourceSprite(a), ResourcesManager::GetFactoryResourceSprite(b));
            EXPECT_NE(ResourcesManager::GetResourceSprite(a), ResourcesManager::GetResourceSprite(b));
        }
    }
}

TEST(ResourcesManager, WhatMoneyBuysAtMarketPrices) {
    std::array<int, 18> prices{};
    prices.fill(1000);
    prices[0] = 300;   // 3 whole units in 1,000
    prices[1] = 1000;  // exactly 1
    prices[2] = 1001;  // above the money
    prices[3] = 0;     // a broken price never divides
    prices[4] = -5;
    // Each kind is counted as if all the money went on it alone: three units at 300 use up 900,
    // yet the next slot still gets its full 1.
    const auto counts = ResourcesManager::GetResourcesCosts(1000, prices);
    EXPECT_EQ(counts[0], 3);
    EXPECT_EQ(counts[1], 1);
    EXPECT_EQ(counts[2], 0);
    EXPECT_EQ(counts[3], 0);
    EXPECT_EQ(counts[4], 0);
    // Debt buys nothing. A plain division would give -1 at a price of 1000.
    const auto none = ResourcesManager::GetResourcesCosts(-1000, prices);
    EXPECT_EQ(none, (std::array<int, 18>{}));
}

TEST(ResourcesManager, FactoryFiguresGoToTheKindsSlot) {
    std::array<int, 18> table{};
    // The figure is both returned and written into the caller's array, kind 18 into slot 17.
    EXPECT_EQ(ResourcesManager::GetFactoriesNumbersX(18, 7, table), 7);
    EXPECT_EQ(table[17], 7);
    EXPECT_EQ(ResourcesManager::GetFactoriesProductionX(1, 4, table), 4);
    EXPECT_EQ(table[0], 4);
    // A copy of the whole array, so that a write to any slot by the two rejected kinds would be
    // noticed, not just one to the end slots.
    const auto before = table;
    EXPECT_EQ(ResourcesManager::GetFactoriesNumbersX(0, 9, table), 0);
    EXPECT_EQ(ResourcesManager::GetFactoriesProductionX(19, 9, table), 0);
    EXPECT_EQ(table, before);
}
