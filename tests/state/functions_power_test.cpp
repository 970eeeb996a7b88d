// The shared small functions and the power ratings.
#include <gtest/gtest.h>

#include <limits>

#include "platform/random.h"
#include "rules/difficulty.h"
#include "state/functions.h"
#include "state/power.h"
#include "state/working_copy.h"

using namespace gridfront;

// The arguments are the maximum, then the minimum. The scripted values come out in order, so the
// order of the calls matters: the first two get 3 and 7, the two ends of the range.
TEST(Functions, GenerateNumTakesTheMaximumFirstAndIncludesBothEnds) {
    platform::ScriptedRandom random;
    random.Ints({3, 7, 5, 2147483646});
    platform::ScopedRandom scope(random);
    EXPECT_EQ(Functions::generateNum(7, 3), 3);
    EXPECT_EQ(Functions::generateNum(7, 3), 7);
    EXPECT_EQ(Functions::generateNum(5, 5), 5);
    // With the maximum 2 below the minimum 9, the minimum comes back and no scripted value is used
    // up; a draw here would take 2147483646 away from the next call.
    EXPECT_EQ(Functions::generateNum(2, 9), 9) << "a range upside down draws nothing";
    // The script holds 2147483646 but the result must be one higher: a maximum of 2147483647 plus
    // one does not fit in an int, so it cannot serve as the exclusive bound.
    EXPECT_EQ(Functions::generateNum(std::numeric_limits<int>::max(), 0), std::numeric_limits<int>::max());
    ASSERT_EQ(random.Draws().size(), 4u);
    EXPECT_EQ(random.Draws()[0].min, 3);
    // The upper bound of a draw is exclusive, so a maximum of 7 is asked for as 8.
    EXPECT_EQ(random.Draws()[0].max, 8);
    EXPECT_TRUE(random.Problems().empty());
}

TEST(Functions, AmountsHaveGroupSeparators) {
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {-1234567, "-1,234,567"}, {25000000, "25,000,000"},
                 {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}};
    // The lowest 64-bit value has no positive counterpart, so code that negates first and then
    // formats would overflow on the last row.
    for (const auto& c : cases) EXPECT_EQ(Functions::getFormatedAmountLong(c.value), c.text);
    EXPECT_EQ(Functions::getFormatedAmount(std::numeric_limits<int>::min()), "-2,147,483,648");
}

TEST(Functions, ArraysJoinAndSplitOnCommas) {
    // The empty last entry becomes a trailing comma, and splitting must give it back rather than
    // drop it.
    const std::vector<std::string> values = {"12", "0", "-3", ""};
    EXPECT_EQ(Functions::convertArrayToString2(values), "12,0,-3,");
    EXPECT_EQ(Functions::convertStringToArray2("12,0,-3,"), values);
    EXPECT_EQ(Functions::convertArrayToString2({}), "");
}

namespace {
// Adds both ratings, so a check can ask that something raises a country's power without saying
// which of the two it raises.
int Total(const PlayerCopy& c, const Power::MapHoldings& h) {
    return Power::GetTotalMilitaryPower(c, h) + Power::GetTotalEconomyPower(c, h);
}
}  // namespace

TEST(Power, RatingsRiseWithEveryUnitCitySiteAndTechnologyLevel) {
    PlayerCopy base;
    base.Money = 1'000'000;
    for (int t = 1; t <= kUnitTypes; ++t) *base.UnitStock(t) = 100;
    const Power::MapHoldings none;
    const int military = Power::GetTotalMilitaryPower(base, none);
    const int total = Total(base, none);
    for (int t = 1; t <= kUnitTypes; ++t) {
        // Type 1 grows by 10 because troops count in whole tens: 100 to 101 would still be ten
        // tens, while 110 makes eleven. One more unit is enough for the other types.
        PlayerCopy more = base;
        *more.UnitStock(t) += t == 1 ? 10 : 1;
        EXPECT_GT(Power::GetTotalMilitaryPower(more, none), military) << "unit type " << t;
    }
    for (int id = 1; id <= kTechnologies; ++id) {
        if (id >= 6 && id <= 8) continue;  // turns remaining, not levels
        PlayerCopy more = base;
        *more.Technology(id) += 1;
        EXPECT_GT(Total(more, none), total) << "technology " << id;
    }
    // The values are positional: the first pair is for cities, the second for sites, each a count
    // followed by the sum of levels. The higher variants raise just the level sum, from 1 to 2.
    const Power::MapHoldings city{1, 1, 0, 0, 0}, higherCity{1, 2, 0, 0, 0}, site{0, 0, 1, 1, 0},
        higherSite{0, 0, 1, 2, 0};
    EXPECT_GT(Power::GetTotalEconomyPower(base, city), Power::GetTotalEconomyPower(base, none));
    EXPECT_GT(Power::GetTotalEconomyPower(base, higherCity), Power::GetTotalEconomyPower(base, city));
    EXPECT_GT(Power::GetTotalEconomyPower(base, site), Power::GetTotalEconomyPower(base, none));
    EXPECT_GT(Power::GetTotalEconomyPower(base, higherSite), Power::GetTotalEconomyPower(base, site));
    PlayerCopy factory = base;
    factory.Factories[Gold] = 1;
    EXPECT_GT(Total(factory, none), total);
    // Huge stocks do not wrap round.
    PlayerCopy huge = base;
    for (int t = 1; t <= kUnitTypes; ++t) *huge.UnitStock(t) = std::numeric_limits<int>::max();
    // The weighted sum is far beyond an int, so the rating has to stop at the largest int instead
    // of turning negative.
    EXPECT_EQ(Power::GetTotalMilitaryPower(huge, none), std::numeric_limits<int>::max());
}

TEST(Power, StacksAreWeighedWithTroopsCountedPerTen) {
    EXPECT_EQ(Power::GetUnitStackMilitaryPower(nullptr), 0);
    // In each row the third value is the unit type and the fourth the amount. The 1009 troops make
    // 100 whole tens, the odd 9 are dropped, and type 99 adds nothing.
    const std::vector<UnitsDataEntry> army = {{1, 1, 1, 1009}, {1, 1, 3, 2}, {1, 1, 99, 50}};
    EXPECT_EQ(Power::GetUnitStackMilitaryPower(&army), 100 * Power::GetUnitWeight(1) + 2 * Power::GetUnitWeight(3));
    // Amounts follow the first argument in order of unit type, so type 1 is the second argument
    // and type 3 the fourth. With a first argument of 0 the result equals the plain stack power.
    EXPECT_EQ(Power::GetGeneralMilitaryValue(0, 1009, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
              Power::GetUnitStackMilitaryPower(&army));
    EXPECT_GT(Power::GetGeneralMilitaryValue(3, 1009, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
              Power::GetGeneralMilitaryValue(2, 1009, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));

    const std::vector<UnitsDataEntry> empty, small = {{1, 1, 1, 100}}, vast = {{1, 1, 3, 1'000'000}};
    const std::vector<UnitsDataEntry> fleet = {{1, 1, 12, 3}};
    // An empty stack is exactly 0, and a vast one is capped at exactly 1, so the result stays a
    // share between the two.
    EXPECT_EQ(Power::GetUnitStackHealthPercentage(&empty), 0.0f);
    EXPECT_GT(Power::GetUnitStackHealthPercentage(&small), 0.0f);
    EXPECT_LT(Power::GetUnitStackHealthPercentage(&small), 0.01f);
    EXPECT_EQ(Power::GetUnitStackHealthPercentage(&vast), 1.0f);
    // Three battleships are a larger share of a fleet than of an army.
    EXPECT_GT(Power::GetUnitStackHealthPercentage(&fleet), 0.03f);
}

// A computer army the new game places must not count as weak, or it shells an empty city next to
// it turn after turn instead of walking in. The largest start stack is the full one.
TEST(Power, EveryComputerStartStackIsHealthyAndTheLargestIsFull) {
    for (int d = 1; d <= 5; ++d) {
        const std::vector<UnitsDataEntry> army = {{1, 2, unit::Troops, Difficulty::SetStartAIMapUnitTroops(d)},
                                                  {1, 2, unit::ArmoredVehicles, Difficulty::SetStartAIMapUnitAPCs(d)},
                                                  {1, 2, unit::Tanks, Difficulty::SetStartAIMapUnitTanks(d)},
                                                  {1, 2, unit::Artillery, Difficulty::SetStartAIMapUnitArtillery(d)},
                                                  {1, 2, unit::AntiAir, Difficulty::SetStartAIMapUnitAntiAir(d)}};
        const std::vector<UnitsDataEntry> fleet = {
            {1, 2, unit::TransportShips, Difficulty::SetStartAIMapUnitTransportShips(d)},
            {1, 2, unit::Battleships, Difficulty::SetStartAIMapUnitBattleships(d)},
            {1, 2, unit::AircraftCarriers, Difficulty::SetStartAIMapUnitAircraftCarriers(d)},
            {1, 2, unit::Submarines, Difficulty::SetStartAIMapUnitSubmarines(d)}};
        // Army and fleet go through the same checks; comparing the pointer with &army picks the
        // name for the failure message.
        for (const auto* stack : {&army, &fleet}) {
            const float health = Power::GetUnitStackHealthPercentage(stack);
            EXPECT_GE(health, 0.4f) << "difficulty " << d << (stack == &army ? " army" : " fleet");
            if (d == 5) {
                EXPECT_EQ(health, 1.0f) << (stack == &army ? "army" : "fleet");
            }
        }
    }
    // A somewhat smaller army must stay below 1. Without this check, a full mark set far too low
    // would still let the difficulty 5 stacks pass.
    const std::vector<UnitsDataEntry> lessThanFull = {{1, 2, unit::Troops, 2500}, {1, 2, unit::ArmoredVehicles, 350},
                                                      {1, 2, unit::Tanks, 199}, {1, 2, unit::Artillery, 100},
                                                      {1, 2, unit::AntiAir, 50}};
    EXPECT_LT(Power::GetUnitStackHealthPercentage(&lessThanFull), 1.0f);
}

TEST(Power, MapHoldingsCountOnlyTheCountrysOwn) {
    TileStore store;
    auto city = std::make_shared<MapTileEntry>();
    city->Ownership = 2;
    city->CityID = 5;
    city->CitiesData->push_back({5, 2, "c", 4});
    city->UnitsOwnership = 3;  // a foreign army on 2's city
    city->UnitsData->push_back({1, 3, 3, 10});
    // The tile's own Ownership is left unset here: country 2 appears only in the resource row, as
    // its second value, and the row's last value is the site's level.
    auto site = std::make_shared<MapTileEntry>();
    site->ResourceID = 1;
    site->ResourcesData->push_back({1, 2, 7, 3});
    store.set("0_0_0", city);
    store.set("1_0_0", site);
    const auto two = Power::CountHoldings(store, 2);
    EXPECT_EQ(std::tie(two.cities, two.cityLevels, two.sites, two.siteLevels), std::tuple(1, 4, 1, 3));
    const auto three = Power::CountHoldings(store, 3);
    EXPECT_EQ(three.cities, 0);
    // The army on the foreign city counts for its owner, 3, with all 10 units weighed singly since
    // they are not troops; the city itself stays with 2.
    EXPECT_EQ(three.forcesPower, 10 * Power::GetUnitWeight(3));
}
