/*
 * Checks the random sources by drawing from them: seeded ones side by side for repeatability and
 * bounds, and a scripted one that answers from queued values and logs each draw. The static Random
 * calls draw on the script while a ScopedRandom over it is alive.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/random.h"

using namespace platform;

TEST(Random, SeededSourceRepeatsAndKeepsToItsBounds) {
    SeededRandom a(42), b(42), c(43);
    bool differs = false;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int x = a.Range(1, 7);
        EXPECT_EQ(x, b.Range(1, 7));
        if (x != c.Range(1, 7)) differs = true;
        ASSERT_GE(x, 1);
        ASSERT_LT(x, 7);  // upper bound excluded
        seen.insert(x);
    }
    EXPECT_TRUE(differs);
    // The half-open range [1, 7) holds six values, 1 to 6, and 2000 draws must turn up all of
    // them.
    EXPECT_EQ(seen.size(), 6u);
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
    // The widest range does not overflow.
    const int wide = a.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(Random, FloatDrawIncludesBothBounds) {
    SeededRandom r(7);
    for (int i = 0; i < 10000; ++i) {
        const float f = r.Range(0.0f, 100.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 100.0f);
    }
    EXPECT_EQ(r.Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, ScriptedSourceHandsOutValuesAndRecordsEveryDraw) {
    ScriptedRandom s;
    s.Ints({4, 1}).Float(99.5f);
    {
        ScopedRandom scope(s);
        EXPECT_EQ(Random::Range(1, 101), 4);
        EXPECT_EQ(Random::Range(1, 3), 1);
        EXPECT_EQ(Random::Range(0.0f, 100.0f), 99.5f);
        EXPECT_EQ(Random::Range(0, 10), 0);  // nothing queued: the lower bound, and a problem noted
    }
    ASSERT_EQ(s.Draws().size(), 4u);
    EXPECT_EQ(s.Draws()[0], (ScriptedRandom::Draw{false, 1, 101, 4}));
    // Integer and float draws share one log in call order, so index 2 is the float after 4 and 1.
    EXPECT_EQ(s.Draws()[2], (ScriptedRandom::Draw{true, 0, 100, 99.5}));
    ASSERT_EQ(s.Problems().size(), 1u);

    ScriptedRandom bad;
    bad.Int(10);
    bad.Range(0, 10);  // 10 is outside [0, 10)
    EXPECT_EQ(bad.Problems().size(), 1u);
}
