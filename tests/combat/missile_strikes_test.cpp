/*
 * Checks how ballistic and nuclear strikes turn launched missiles into interceptions, hits, losses
 * and a casualty level. The defender's stock of anti-ballistic missiles is used up first, then
 * what gets through is drawn missile by missile or, for large volleys, with a single spread draw,
 * and the hits are applied to a unit stack or to the garrison of a map tile. Draws are queued
 * before the call, one for each missile that gets through.
 */
#include "combat/missile_strikes.h"

#include "war_fixture.h"

namespace gridfront::testing_war {
namespace {

using namespace BattleCalculator;

// Country 2 is the defender, with technology 1 for the units rated here and no anti-ballistic
// missiles, so nothing is intercepted unless a test adds some. Fresh() between cases renews the
// state.
class MissileStrikes : public WarFixture {
protected:
    void SetUp() override {
        WarFixture::SetUp();
        auto d = Row(2);
        d->TechTroops = d->TechTanks = d->TechAircraftCarriers = 1;
        d->AntiBallisticMissiles = 0;
    }
    // A draw of 79 hits and 80 misses, the two values on either side of the limit. The hits come
    // first in the queue.
    void Hits(int hits, int misses) {
        for (int i = 0; i < hits; ++i) rnd.Int(79);
        for (int i = 0; i < misses; ++i) rnd.Int(80);
    }
    // Builds a tile owned by country 2 with a single city or resource site. The vehicle and
    // artillery counts apply to a city only; a site takes just the troops.
    static MapTileEntry Garrison(bool city, int troops, int apcs = 0, int artillery = 0) {
        MapTileEntry cell;
        cell.Ownership = 2;
        if (city) {
            cell.CityID = 1;
            CitiesDataEntry c;
            c.CityDesignatedID = 1;
            c.CityDefendingTroops = troops;
            c.CityDefendingAPCs = apcs;
            c.CityDefendingArtillery = artillery;
            cell.CitiesData->push_back(c);
        } else {
            cell.ResourceID = 1;
            ResourcesDataEntry r;
            r.ResourceDesignatedID = 1;
            r.ResourceDefendingTroops = troops;
            cell.ResourcesData->push_back(r);
        }
        return cell;
    }
};

TEST_F(MissileStrikes, InterceptionSpendsOneAntiBallisticMissileEach) {
    Row(2)->AntiBallisticMissiles = 25;
    const UnitList stack = {{5, 2, 1, 300}};
    // All ten missiles are stopped, so no draw is queued. Ten of the 25 interceptors are spent, 15
    // stay, and the stack is unharmed at level 1.
    const auto r = CalculateBallisticStrikeOutcome(S(), 1, 2, 10, &stack, nullptr, 110);
    EXPECT_EQ(r.MissilesIntercepted, 10);
    EXPECT_EQ(r.DefenderAntiBallisticMissilesUsed, 10);
    EXPECT_EQ(S().Defender.AntiBallisticMissiles, 15);
    EXPECT_EQ(r.CasualtyLevel, 1);
    EXPECT_EQ(r.DefenderRemainingUnits, stack);

    // 30 against 5: 25 get through, each drawn.
    Fresh();
    Row(2)->AntiBallisticMissiles = 5;
    Hits(20, 5);
    const auto r2 = CalculateBallisticStrikeOutcome(S(), 1, 2, 30, &stack, nullptr, 110);
    EXPECT_EQ(r2.MissilesIntercepted, 5);
    EXPECT_EQ(r2.MissilesThatHitTarget, 20);
    EXPECT_EQ(S().Defender.AntiBallisticMissiles, 0);

    // Nothing launched: no reload, nothing spent.
    Fresh();
    const auto none = CalculateNuclearStrikeOutcome(S(), 1, 2, 0, &stack, nullptr, 111);
    EXPECT_EQ(none.CasualtyLevel, 1);
    EXPECT_EQ(none.DefenderRemainingUnits, stack);
}

// Up to 200 ballistic or 50 nuclear missiles are drawn one by one; above that a single draw shifts
// the expected count. For 300 ballistic missiles that is 300 * 0.8 = 240, spread 240 * 0.05 = 12,
// and an offset of 5 gives 245.
TEST_F(MissileStrikes, LargeVolleysTakeTheExpectedCountWithASpread) {
    struct Case {
        bool nuclear;
        int launched, spread, offset, hits;
    } cases[] = {
        {false, 300, 12, 5, 245},  // expected 240, spread 12
        {false, 200, 0, 0, 0},     // at the limit: one draw per missile
        {true, 60, 2, -2, 46},     // expected 48, spread round(2.4) = 2
        {true, 50, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.launched);
        Fresh();
        // A spread of 0 marks the cases at the limit, which need one queued answer per missile
        // instead of one offset.
        if (c.spread == 0)
            Hits(c.launched, 0);
        else
            rnd.Int(c.offset);
        const UnitList stack = {{5, 2, 1, 100000}};
        // The cast gives both branches of the conditional the same result type.
        const MissileStrikeResult r =
            c.nuclear ? static_cast<MissileStrikeResult>(
                            CalculateNuclearStrikeOutcome(S(), 1, 2, c.launched, &stack, nullptr, 111))
                      : CalculateBallisticStrikeOutcome(S(), 1, 2, c.launched, &stack, nullptr, 110);
        if (c.spread == 0) {
            EXPECT_EQ(r.MissilesThatHitTarget, c.launched);
            EXPECT_EQ(rnd.Draws().size(), static_cast<std::size_t>(c.launched));
        } else {
            EXPECT_EQ(r.MissilesThatHitTarget, c.hits);
            EXPECT_EQ(rnd.Draws().front().min, -c.spread);
            EXPECT_EQ(rnd.Draws().front().max, c.spread + 1);
        }
    }
}

TEST_F(MissileStrikes, BallisticHitsKillTroopsOnly) {
    // 3 hits on 250 troops and 10 tanks: the troops are gone, the tanks stay.
    Hits(3, 0);
    // The third number is the unit type and the fourth the count. Each hit kills 100 troops, so
    // three could kill 300 and are cut to the 250 present.
    const UnitList stack = {{5, 2, 1, 250}, {5, 2, 3, 10}};
    const auto r = CalculateBallisticStrikeOutcome(S(), 1, 2, 3, &stack, nullptr, 110);
    EXPECT_EQ(r.DefenderUnitLosses.Get(1), 250);
    EXPECT_EQ(r.DefenderRemainingUnits, (UnitList{{5, 2, 3, 10}}));
    EXPECT_EQ(r.CasualtyLevel, 6);  // strength 380 -> 130: 0.66
    EXPECT_FALSE(r.TargetWipedOut);

    // The level follows the share of strength lost: 400 of 10000 gives 2, 200 of 1000 gives 3, 100
    // of 150 gives 6 and a total loss 8. A hit that kills nothing is still level 2. The war action
    // must suit the tile: 209 finds city garrisons and 217 sites, so 209 against a site kills
    // nobody.
    struct Case {
        const char* name;
        bool city;
        int troops, hits, warAction, killed, level;
        bool wiped;
    } cases[] = {
        {"city garrison", true, 150, 1, 209, 100, 6, false},
        {"site garrison wiped out", false, 150, 2, 217, 150, 8, true},
        {"empty site", false, 0, 1, 217, 0, 2, false},
        {"city strike on a site", false, 150, 1, 209, 0, 2, false},
        {"small share", true, 10000, 4, 209, 400, 2, false},
        {"a fifth", true, 1000, 2, 209, 200, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Hits(c.hits, 0);
        const MapTileEntry cell = Garrison(c.city, c.troops);
        const auto g = CalculateBallisticStrikeOutcome(S(), 1, 2, c.hits, nullptr, &cell, c.warAction);
        EXPECT_EQ(g.DefenderGarrisonLosses.Get(1), c.killed);
        EXPECT_EQ(g.CasualtyLevel, c.level);
        EXPECT_EQ(g.TargetWipedOut, c.wiped);
        EXPECT_TRUE(g.DefenderRemainingUnits.empty());
    }
}

// Hits are dealt in turn to the unit types that can be damaged, and the damage per hit depends on
// the type: three hits on troops make 3 * 1000 = 3000, two on type 3 make 2 * 12 = 24.
TEST_F(MissileStrikes, NuclearHitsShareOutOverTheTargets) {
    Row(2)->TechArtillery = 1;
    // 7 hits on 3 targets: 3, 2 and 2 in list order; drones are immune and take none.
    Hits(7, 0);
    const UnitList stack = {{5, 2, 6, 40}, {5, 2, 1, 10000}, {5, 2, 3, 100}, {5, 2, 4, 100}};
    const auto r = CalculateNuclearStrikeOutcome(S(), 1, 2, 7, &stack, nullptr, 111);
    EXPECT_EQ(r.DefenderUnitLosses.Get(1), 3000);
    EXPECT_EQ(r.DefenderUnitLosses.Get(3), 24);
    EXPECT_EQ(r.DefenderUnitLosses.Get(4), 24);
    EXPECT_FALSE(r.DefenderUnitLosses.Contains(6));
    EXPECT_EQ(r.DefenderRemainingUnits, (UnitList{{5, 2, 6, 40}, {5, 2, 1, 7000}, {5, 2, 3, 76}, {5, 2, 4, 76}}));

    // One carrier of five is a fifth of the strength, level 3. Types 6 and 9 take no damage, so
    // three hits still only reach level 2. A single hit sinks up to three of type 12, which is the
    // whole fleet here.
    struct Case {
        const char* name;
        UnitList stack;
        int hits, level;
    } cases[] = {
        {"one carrier of five", {{5, 2, 13, 5}}, 1, 3},
        {"drones and interceptors only", {{5, 2, 6, 50}, {5, 2, 9, 50}}, 3, 2},
        {"fleet sunk", {{5, 2, 12, 3}}, 1, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Row(2)->TechBattleships = 1;
        Hits(c.hits, 0);
        const auto n = CalculateNuclearStrikeOutcome(S(), 1, 2, c.hits, &c.stack, nullptr, 112);
        EXPECT_EQ(n.CasualtyLevel, c.level);
    }
}

// The first hit could kill 1000 troops and is cut to 500, the second could destroy 12 vehicles and
// is cut to 10. No hit is left for the artillery, so it has no entry among the losses.
TEST_F(MissileStrikes, NuclearGarrisonStrikes) {
    // A city with 500 troops, 10 armoured vehicles and 5 artillery; 2 hits: troops and vehicles.
    Hits(2, 0);
    const MapTileEntry city = Garrison(true, 500, 10, 5);
    const auto r = CalculateNuclearStrikeOutcome(S(), 1, 2, 2, nullptr, &city, 210);
    EXPECT_EQ(r.DefenderGarrisonLosses.Get(1), 500);
    EXPECT_EQ(r.DefenderGarrisonLosses.Get(2), 10);
    EXPECT_FALSE(r.DefenderGarrisonLosses.Contains(4));
    EXPECT_TRUE(r.DefenderUnitLosses.Empty());
    EXPECT_EQ(r.CasualtyLevel, 8);
    EXPECT_TRUE(r.TargetWipedOut);  // artillery adds no strength
    EXPECT_EQ((*city.CitiesData)[0].CityDefendingTroops, 500) << "the garrison itself is the caller's";

    Fresh();
    Hits(1, 0);
    const MapTileEntry site = Garrison(false, 2500);
    const auto s = CalculateNuclearStrikeOutcome(S(), 1, 2, 1, nullptr, &site, 218);
    // One hit kills 1000 of the 2500 troops.
    EXPECT_EQ(s.DefenderGarrisonLosses.Get(1), 1000);
    EXPECT_EQ(s.CasualtyLevel, 4);  // 0.4

    // No hit at all: level 1.
    Fresh();
    Hits(0, 2);
    EXPECT_EQ(CalculateNuclearStrikeOutcome(S(), 1, 2, 2, nullptr, &site, 218).CasualtyLevel, 1);
}

// Indexed by unit type. A 0 marks a type that nuclear hits cannot damage, such as 6 and 9 in the
// cases above; index 0 yields 0 as well.
TEST(MissileTables, NuclearDamagePerHit) {
    const int expected[] = {0, 1000, 12, 12, 12, 10, 0, 0, 0, 0, 0, 5, 3, 1, 1, 0, 0};
    for (int type = 0; type <= 16; ++type) EXPECT_EQ(GetNuclearDamageMax(type), expected[type]) << type;
}

}  // namespace
}  // namespace gridfront::testing_war
