/*
 * Pins the research price after the partner discount, and the name id of a number of technologies.
 * Each partner takes off 2 percent, up to 50 percent from 25 partners on, and the result is cut to
 * a whole number.
 */
#include "rules/technology.h"

#include <gtest/gtest.h>

#include <climits>

using namespace gridfront;

TEST(Technology, PartnerDiscountInSinglePrecision) {
    struct Case {
        int cost, partners, expected;
    };
    // Without partners the cost comes back untouched, while with partners the result is at least
    // 1, even for a cost of 0 or -500. For INT_MAX the float is rounded up to 2147483648, and 0.98
    // of that fits an int again.
    const Case cases[] = {
        {1000000, 0, 1000000},  // no partners: unchanged
        {1000000, -4, 1000000},
        {1000000, 1, 980000},
        {2150, 3, 2021},       // single precision: 2020 in double
        {150, 11, 116},        // single precision: 117 in double
        {850000, 25, 425000},  // 50 percent
        {850000, 26, 425000},  // capped at 50 percent
        {850000, INT_MAX, 425000},
        {1, 10, 1},  // 0.8 truncates to 0, raised to 1
        {0, 1, 1},
        {-500, 2, 1},
        {INT_MAX, 1, static_cast<int>(0.98f * static_cast<float>(INT_MAX))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Technology::GetTechnologyDiscountedCost(c.cost, c.partners), c.expected)
            << c.cost << " with " << c.partners << " partners";
    }
}

TEST(Technology, NameTexts) {
    // The ids follow no formula: technologies 1, 2 and 3 are 9 and then 3 apart, and 9 and 24 lie
    // far from their neighbours. They have to be looked up one by one.
    const std::pair<int, const char*> ids[] = {
        {1, "_GAMETEXT10236"},  {2, "_GAMETEXT10245"},  {3, "_GAMETEXT10248"},  {4, "_GAMETEXT10251"},
        {5, "_GAMETEXT10254"},  {6, "_GAMETEXT10256"},  {7, "_GAMETEXT10258"},  {8, "_GAMETEXT10263"},
        {9, "_GAMETEXT10652"},  {10, "_GAMETEXT10267"}, {18, "_GAMETEXT10283"}, {19, "_GAMETEXT10285"},
        {20, "_GAMETEXT10287"}, {21, "_GAMETEXT10289"}, {22, "_GAMETEXT10291"}, {23, "_GAMETEXT10218"},
        {24, "_GAMETEXT10591"},
    };
    for (const auto& [tech, id] : ids) EXPECT_EQ(Technology::GetTechnologyNameId(tech), id) << tech;
    EXPECT_EQ(Technology::GetTechnologyName(0), "Unknown Technology");
    EXPECT_EQ(Technology::GetTechnologyName(25), "Unknown Technology");
}
