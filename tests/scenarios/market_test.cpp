// The market of a new game and the price step it shares with every turn: the bands of the step
// at their edges, the floor and the ceiling, and the order of the draws over many seeds.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "new_game_expectations.h"
#include "platform/random.h"
#include "rules/resources_manager.h"
#include "scenarios/market.h"
#include "support/game_fixture.h"

namespace gridfront {
namespace {

class Market : public testsupport::GameTest {};

constexpr int kWood = 1;  // base 1,000: floor 500, ceiling 2,000

TEST_F(Market, TheStepMovesByTheAmountOfItsBandDrawnOnlyAwayFromThePivot) {
    struct Row {
        int available;
        int drawMax;  // the largest amount drawn; 1 when the step is exactly 1 with no draw
        int drawn;
        int change;   // signed move of the price from 1,000
    };
    const Row rows[] = {
        {9999999, 5, 5, -5},   {7999999, 5, 4, -4},  {7999998, 4, 4, -4},  {6999999, 4, 1, -1},
        {6999998, 3, 3, -3},   {5999999, 3, 2, -2},  {5999998, 2, 2, -2},  {5499999, 2, 1, -1},
        {5499998, 1, 0, -1},   {5000000, 1, 0, -1},  {4999998, 1, 0, 1},   {4500000, 1, 0, 1},
        {4499999, 2, 2, 2},    {4000000, 2, 1, 1},   {3999999, 3, 3, 3},   {3000000, 3, 2, 2},
        {2999999, 4, 4, 4},    {2000000, 4, 3, 3},   {1999999, 5, 5, 5},   {9999, 5, 1, 1},
    };
    for (const Row& r : rows) {
        Fresh();
        if (r.drawMax > 1) globals.random.Int(r.drawn);
        MarketCopy m;
        m.Available[kWood] = r.available;
        m.Price[kWood] = 1000;
        ApplyMarketPriceStep(m, kWood);
        EXPECT_EQ(m.Price[kWood], 1000 + r.change) << r.available;
        EXPECT_EQ(m.Change[kWood], r.change) << r.available;
        const auto& draws = globals.random.Draws();
        if (r.drawMax > 1) {
            ASSERT_EQ(draws.size(), 1u) << r.available;
            EXPECT_EQ(draws[0].min, 1);
            EXPECT_EQ(draws[0].max, r.drawMax + 1) << r.available;
        } else {
            EXPECT_TRUE(draws.empty()) << r.available;
        }
    }
}

TEST_F(Market, ThePivotLeavesPriceAndChangeAsTheyWere) {
    MarketCopy m;
    m.Available[kWood] = 4999999;
    m.Price[kWood] = 1234;
    m.Change[kWood] = 3;
    ApplyMarketPriceStep(m, kWood);
    EXPECT_EQ(m.Price[kWood], 1234);
    EXPECT_EQ(m.Change[kWood], 3);
    EXPECT_TRUE(globals.random.Draws().empty());
}

TEST_F(Market, AtTheFloorThePriceHoldsAndAtTheCeilingItRisesOnceMore) {
    struct Row {
        int available, price, drawn, price2, change;
    };
    const Row rows[] = {
        {9999999, 500, 3, 500, 0},   // at the floor: drawn, but no lower
        {9999999, 501, 3, 498, -3},  // above it the whole amount comes off
        {9999, 2000, 4, 2004, 4},    // at the ceiling it still rises, past it
        {9999, 2001, 4, 2001, 0},    // and once above, no more
    };
    for (const Row& r : rows) {
        Fresh();
        globals.random.Int(r.drawn);
        MarketCopy m;
        m.Available[kWood] = r.available;
        m.Price[kWood] = r.price;
        m.Change[kWood] = 7;
        ApplyMarketPriceStep(m, kWood);
        EXPECT_EQ(m.Price[kWood], r.price2) << r.price;
        EXPECT_EQ(m.Change[kWood], r.change) << r.price;
    }
}

TEST_F(Market, AKindOutsideTheEighteenIsLeftAlone) {
    MarketCopy m;
    m.Available[0] = 1;
    ApplyMarketPriceStep(m, 0);
    ApplyMarketPriceStep(m, 19);
    EXPECT_EQ(m.Price[0], 0);
    EXPECT_TRUE(globals.random.Draws().empty());
}

// The engine's generator, with every integer draw's bounds written down.
class RecordingRandom final : public platform::IRandom {
public:
    explicit RecordingRandom(std::uint64_t seed) : inner_(seed) {}
    int Range(int lo, int hiExclusive) override {
        draws.emplace_back(lo, hiExclusive);
        return inner_.Range(lo, hiExclusive);
    }
    float Range(float lo, float hi) override {
        ADD_FAILURE() << "the market draws no floats";
        return inner_.Range(lo, hi);
    }
    std::vector<std::pair<int, int>> draws;

private:
    platform::SeededRandom inner_;
};

// Availabilities first, then the jitters, then each step's amount, kind by kind in id order, with
// the drawn values inside their ranges; and a new market always passes the checks of a new game.
TEST_F(Market, ANewMarketDrawsInItsFixedOrderOverManySeeds) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        RecordingRandom source(seed);
        platform::ScopedRandom scope(source);
        MarketCopy m;
        DrawNewMarket(m);
        std::vector<std::pair<int, int>> expected;
        for (int r = 1; r <= kResourceTypes; ++r) expected.emplace_back(9999, 10000000);
        for (int r = 1; r <= kResourceTypes; ++r)
            expected.emplace_back(1, ResourcesManager::GetResourceBaseCost(r) / 200 + 1);
        for (int r = 1; r <= kResourceTypes; ++r) {
            const int largest = scenariotest::LargestMarketStep(m.Available[static_cast<std::size_t>(r)]);
            if (largest > 1) expected.emplace_back(1, largest + 1);
        }
        ASSERT_EQ(source.draws, expected) << "seed " << seed;

        scenariotest::ExpectMarketRow({1, m.Available, m.Price, m.Change});
        if (HasFailure()) FAIL() << "seed " << seed;
    }
}

}  // namespace
}  // namespace gridfront
