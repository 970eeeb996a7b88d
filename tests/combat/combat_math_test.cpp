/*
 * Checks the rounding, tolerance, random-draw and volley helpers of the combat code against fixed
 * numbers. Cases that involve chance queue their answers in a ScriptedRandom and install it
 * through a ScopedRandom before the call, so results are exact and the requested bounds can be
 * read back from Draws(). Answers are queued in the order in which the tested code asks for them.
 */
#include "combat/combat_math.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/random.h"

using namespace gridfront::combat;
using platform::ScriptedRandom;

// The last row pins saturation: 1e12 does not fit an int and has to come back as the largest int
// instead of overflowing.
TEST(CombatMath, RoundsHalvesToEven) {
    const struct {
        double in;
        int out;
    } cases[] = {{0.5, 0},
                 {1.5, 2},
                 {2.5, 2},
                 {3.5, 4},
                 {-0.5, 0},
                 {-1.5, -2},
                 {-2.5, -2},
                 {2.4999, 2},
                 {2.5001, 3},
                 {16.8, 17},
                 {1e12, std::numeric_limits<int>::max()}};
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
    // A float product a hair above a half is not a half: 0.15f * 350 is 52.500004 in single precision.
    EXPECT_EQ(RoundHalfEven(0.15f * 350.0f), 53);
    EXPECT_EQ(RoundHalfEven(0.15 * 350.0), 52);
}

TEST(CombatMath, SinglePrecisionFloorAndCeiling) {
    // 15 % of 100 in single precision lies above 15, so its ceiling is 16 (15 in double).
    const float fifteenPercent = 15.0f / 100.0f;
    EXPECT_EQ(CeilToInt(fifteenPercent * 100.0f), 16);
    EXPECT_EQ(FloorToInt(2.9999f), 2);
    EXPECT_EQ(FloorToInt(-0.5f), -1);
    EXPECT_EQ(TechAtLeastOne(0), 1);
    EXPECT_EQ(TechAtLeastOne(-3), 1);
    EXPECT_EQ(TechAtLeastOne(4), 4);
}

TEST(CombatMath, ApproximateEquality) {
    EXPECT_TRUE(ApproximatelyEqual(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(ApproximatelyEqual(1.0f, 1.0f + 2e-6f));
    EXPECT_TRUE(ApproximatelyEqual(1000.0f, 1000.0005f));
    EXPECT_TRUE(ApproximatelyEqual(0.0f, 0.0f));
}

TEST(CombatMath, DrawsAskTheEngineWithAnExcludedUpperBound) {
    ScriptedRandom r;
    r.Int(100).Float(0.5f).Int(-2);
    platform::ScopedRandom scope(r);
    EXPECT_EQ(Roll100(), 100);
    EXPECT_EQ(DrawFloat(0.0f, 1.0f), 0.5f);
    EXPECT_EQ(DrawInclusive(-2, 2), -2);
    // A draw is recorded as float flag, lower bound, excluded upper bound and answer, so Roll100
    // must ask for 1 to 101 to be able to return 100.
    const std::vector<ScriptedRandom::Draw> expected = {{false, 1, 101, 100}, {true, 0, 1, 0.5}, {false, -2, 3, -2}};
    EXPECT_EQ(r.Draws(), expected);
    EXPECT_TRUE(r.Problems().empty());
}

TEST(CombatMath, LargeVolleySpreadsAroundTheExpectedCount) {
    // 28 % of 60 = 16.8 -> 17 expected; spread round(1.7) = 2.
    EXPECT_EQ(VolleyExpected(28.0f, 60), 17);
    const struct {
        int expected;
        float share;
        int group;
        int spread;
        int drawn;
        int hits;
    } cases[] = {
        {17, 0.1f, 60, 2, -2, 15},                                 // lower end
        {17, 0.1f, 60, 2, 2, 19},                                  // upper end
        {500, 0.05f, 2500, 25, 25, 525}, {3, 0.1f, 60, 1, -1, 2},  // spread never below 1
        {0, 0.1f, 60, 1, -1, 0},                                   // never negative
        {60, 0.1f, 60, 6, 6, 60},                                  // never above the group
        {25, 0.1f, 60, 2, 2, 27},                                  // round(2.5) = 2, not 3
    };
    // One draw settles the whole volley: for 17 at 0.1 it ranges over -2 to 2, passed as -2 and 3,
    // and -2 gives 15 hits.
    for (const auto& c : cases) {
        ScriptedRandom r;
        r.Int(c.drawn);
        platform::ScopedRandom scope(r);
        EXPECT_EQ(VolleyHits(c.expected, c.share, c.group), c.hits) << c.expected;
        ASSERT_EQ(r.Draws().size(), 1u);
        EXPECT_EQ(r.Draws()[0].min, -c.spread);
        EXPECT_EQ(r.Draws()[0].max, c.spread + 1);
    }
}

TEST(CombatMath, CountsOfAbsentKindsAreZero) {
    UnitCountMap m;
    m[12] = 2;
    m[1] = 2147483647;
    EXPECT_EQ(CountOf(m, 12), 2);
    EXPECT_EQ(CountOf(m, 7), 0);
    // The lookup of kind 7 must not insert it, as operator[] would.
    EXPECT_FALSE(m.contains(7));
    // The sum needs 64 bits, since 2147483647 + 2 does not fit an int.
    EXPECT_EQ(TotalOf(m), 2147483649LL);
}
