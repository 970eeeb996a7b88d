/*
 * Pins what money buys from the price list, both as free purchases and as garrison troops limited
 * by room, together with weapon texts and pictures. Types run from 1 to 16, and the count arrays
 * put type t in slot t - 1 except for types 11 and 12, which change places.
 */
#include "rules/weapons.h"

#include <gtest/gtest.h>

using namespace gridfront;

TEST(Weapons, UnitsMoneyBuysFollowTheSavedStockOrder) {
    // 2,500,000 buys exactly one battleship and three transport ships; the stock order keeps
    // battleships (slot 10) before transport ships (slot 11).
    const auto counts = Weapons::GetUnitsCosts(2500000);
    // Each count spends all the money on that unit alone, rounded down: 2500000 / 7500 = 333.
    const std::array<int, 16> expected = {2500, 333, 312, 500, 138, 1250, 71, 41, 20, 9, 1, 3, 0, 0, 250, 200};
    EXPECT_EQ(counts, expected);
    // 999 is one short of the cheapest unit, so every slot stays 0.
    EXPECT_EQ(Weapons::GetUnitsCosts(999), (std::array<int, 16>{}));
    EXPECT_EQ(Weapons::GetUnitsCosts(-5), (std::array<int, 16>{}));
    EXPECT_EQ(Weapons::GetUnitsCosts(1000)[0], 1);
}

TEST(Weapons, GarrisonPurchasesStopAtTheRoomLeft) {
    struct Case {
        const char* name;
        long long money;
        int entity, level;
        Weapons::Garrison current, expected;
    };
    // Each row is the smaller of what the money buys and the room left, never below 0. With 40,000
    // the first row gets 40000 / 1000 = 40 and the fifth 40000 / 18000 = 2, each counted with the
    // full sum. A row with 250 of 200 has -50 places left and gives 0.
    const Case cases[] = {
        // City level 4 holds 5000 / 200 / 50 / 25 / 25.
        {"empty city, rich", 1000000000LL, 1, 4, {0, 0, 0, 0, 0}, {5000, 200, 50, 25, 25}},
        {"money limits", 40000, 1, 4, {0, 0, 0, 0, 0}, {40, 5, 5, 8, 2}},
        {"full or overfull rows", 1000000000LL, 1, 4, {5000, 250, 49, 0, 25}, {0, 0, 1, 25, 0}},
        // Site level 1 holds 1000 / 100 / 50 / - / 25 and never artillery.
        {"site", 1000000000LL, 2, 1, {0, 0, 0, 0, 0}, {1000, 100, 50, 0, 25}},
        {"unknown entity", 1000000000LL, 3, 4, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {"level outside the table", 1000000000LL, 1, 11, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {"no money", 0, 1, 10, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {"debt", -100000, 1, 10, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Weapons::GetMaxDefensesCanBuy(c.money, c.entity, c.level, c.current), c.expected) << c.name;
    }
}

TEST(Weapons, TextsPicturesAndPrices) {
    EXPECT_EQ(Weapons::GetWeaponTextId(1), "_GAMETEXT10202");
    EXPECT_EQ(Weapons::GetWeaponTextId(16), "_GAMETEXT10217");
    EXPECT_EQ(Weapons::GetWeaponText(0), "???");
    EXPECT_EQ(Weapons::GetWeaponText(17), "???");
    // Any positive status gives the first text; zero and negative ones give the second.
    EXPECT_EQ(Weapons::GetCheckStatusTextId(1), "_GAMETEXT10260");
    EXPECT_EQ(Weapons::GetCheckStatusTextId(7), "_GAMETEXT10260");
    EXPECT_EQ(Weapons::GetCheckStatusTextId(0), "_GAMETEXT10261");
    EXPECT_EQ(Weapons::GetCheckStatusTextId(-1), "_GAMETEXT10261");
    EXPECT_EQ(Weapons::GetWeaponImage(0), Weapons::GetWeaponImage(1));
    EXPECT_EQ(Weapons::GetWeaponImage(17), Weapons::GetWeaponImage(1));
    for (int a = 1; a <= 16; ++a) {
        for (int b = a + 1; b <= 16; ++b) EXPECT_NE(Weapons::GetWeaponImage(a), Weapons::GetWeaponImage(b));
    }
    const int prices[17] = {0,      1000,   7500,   8000,    5000,     18000,   2000,  35000, 60000,
                            125000, 275000, 750000, 2500000, 12500000, 4500000, 10000, 12500};
    for (int type = 0; type <= 16; ++type) EXPECT_EQ(Weapons::GetUnitPrice(type), prices[type]) << type;
    EXPECT_EQ(Weapons::GetUnitPrice(17), 0);
}
