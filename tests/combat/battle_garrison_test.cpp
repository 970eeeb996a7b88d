/*
 * The tests check how a cell's city or site counters become a list of defenders, how bombing
 * damage is taken from a stack or a garrison, and which losses reach the war record. Unit types 1
 * to 5 stand for troops, APCs, tanks, artillery and anti-air, and link damage maps to the
 * counters. The loss counters add up over the calls within a test, so expected totals depend on
 * the order of the blocks.
 */
#include "combat/battle_garrison.h"

#include "battle_fixture.h"

using namespace gridfront;
using namespace gridfront::testing;
using BattleCalculator::ApplyBombingDamageToTarget;
using BattleCalculator::GetDefendersFromTileEntity;

namespace {

class Garrison : public CombatTest {
protected:
    // The cell's city id and the city's own id must match, because the garrison is looked up by
    // that id.
    static MapTileEntry CityCell(int troops, int apcs, int tanks, int artillery, int antiAir) {
        MapTileEntry tile;
        tile.Ownership = 3;
        tile.CityID = 7;
        CitiesDataEntry city;
        city.CityDesignatedID = 7;
        city.CityDefendingTroops = troops;
        city.CityDefendingAPCs = apcs;
        city.CityDefendingTanks = tanks;
        city.CityDefendingArtillery = artillery;
        city.CityDefendingAntiAir = antiAir;
        tile.CitiesData->push_back(city);
        return tile;
    }
    // A site is given only troops and anti-air, and is matched by its resource id as a city is by
    // its own.
    static MapTileEntry SiteCell(int troops, int antiAir) {
        MapTileEntry tile;
        tile.Ownership = 4;
        tile.ResourceID = 2;
        ResourcesDataEntry site;
        site.ResourceDesignatedID = 2;
        site.ResourceDefendingTroops = troops;
        site.ResourceDefendingAntiAir = antiAir;
        tile.ResourcesData->push_back(site);
        return tile;
    }
    static BattleCalculator::UnitCountMap Damage(std::initializer_list<std::pair<int, int>> d) {
        BattleCalculator::UnitCountMap m;
        for (const auto& [type, n] : d) m[type] = n;
        return m;
    }
};

TEST_F(Garrison, GarrisonListsOfCitiesAndSites) {
    // Counters at zero give no entry, so APCs and anti-air are absent from the list.
    const MapTileEntry city = CityCell(500, 0, 10, 25, 0);
    const auto list = GetDefendersFromTileEntity(&city, 0);
    EXPECT_EQ(Groups(list), (G{{1, 500}, {3, 10}, {4, 25}}));
    // An owner argument of 0 takes the cell's owner, 3; another value, such as 5 below, replaces
    // it.
    for (const auto& u : list) {
        EXPECT_EQ(u.UnitOwnership, 3);
        EXPECT_EQ(u.UnitDesignatedID, 0);
    }
    EXPECT_EQ(GetDefendersFromTileEntity(&city, 5).front().UnitOwnership, 5);

    const MapTileEntry site = SiteCell(1000, 25);
    EXPECT_EQ(Groups(GetDefendersFromTileEntity(&site, 0)), (G{{1, 1000}, {5, 25}}));

    // A city id without its city gives nothing, even with a site on the cell.
    MapTileEntry broken = SiteCell(1000, 25);
    // A non-zero city id decides the lookup, with no fallback to the site when that city is not
    // found.
    broken.CityID = 9;
    EXPECT_TRUE(GetDefendersFromTileEntity(&broken, 0).empty());
    EXPECT_TRUE(GetDefendersFromTileEntity(nullptr, 1).empty());
    // Units stationed on a cell are not its garrison, so a stack alone gives an empty list.
    MapTileEntry stackOnly;
    stackOnly.UnitsID = 1;
    stackOnly.UnitsData = NewList(Units({{1, 10}}));
    EXPECT_TRUE(GetDefendersFromTileEntity(&stackOnly, 0).empty());
}

TEST_F(Garrison, BombingDamage) {
    // Military bombing of a stack: the troop entry goes, the tanks stay; the full damage is counted.
    MapTileEntry stack;
    stack.UnitsID = 1;
    stack.UnitsData = NewList(Units({{1, 500}, {3, 5}, {6, 4}}));
    // 600 damage against 500 troops removes the entry but records 600, not the 500 present.
    ApplyBombingDamageToTarget(*state_, &stack, Damage({{1, 600}, {6, 1}}), 108);
    EXPECT_EQ(Groups(*stack.UnitsData), (G{{3, 5}, {6, 3}}));
    EXPECT_EQ(DefenderLost(1), 600);
    EXPECT_EQ(DefenderLost(6), 0);  // drones are not counted here

    // Any other action hits the city's garrison, never below 0, counting the damage in full.
    MapTileEntry city = CityCell(500, 0, 10, 25, 3);
    city.UnitsID = 1;
    city.UnitsData = NewList(Units({{1, 50}}));
    // The stack on the city's cell must stay untouched. The troop total becomes 600 + 600 = 1200,
    // as the counters were not reset after the first block.
    ApplyBombingDamageToTarget(*state_, &city, Damage({{1, 600}, {4, 5}}), 215);
    const auto& c = city.CitiesData->front();
    EXPECT_EQ(c.CityDefendingTroops, 0);
    EXPECT_EQ(c.CityDefendingArtillery, 20);
    EXPECT_EQ(c.CityDefendingTanks, 10);
    EXPECT_EQ(Groups(*city.UnitsData), (G{{1, 50}}));
    EXPECT_EQ(DefenderLost(1), 1200);
    EXPECT_EQ(DefenderLost(4), 5);

    // A site has no artillery counter.
    MapTileEntry site = SiteCell(100, 5);
    // The artillery damage is neither applied nor recorded, so that total stays at the city's 5;
    // anti-air falls from 5 to 3.
    ApplyBombingDamageToTarget(*state_, &site, Damage({{4, 10}, {5, 2}}), 200);
    EXPECT_EQ(site.ResourcesData->front().ResourceDefendingAntiAir, 3);
    EXPECT_EQ(DefenderLost(4), 5);
    EXPECT_EQ(DefenderLost(5), 2);

    // Counters the damage does not name are only mended when negative.
    MapTileEntry odd = CityCell(-4, 7, 0, 0, 0);
    ApplyBombingDamageToTarget(*state_, &odd, Damage({{2, 1}}), 215);
    EXPECT_EQ(odd.CitiesData->front().CityDefendingTroops, 0);
    EXPECT_EQ(odd.CitiesData->front().CityDefendingAPCs, 6);

    // A null cell and an empty damage map must simply return; no result is checked.
    ApplyBombingDamageToTarget(*state_, nullptr, Damage({{1, 1}}), 108);
    ApplyBombingDamageToTarget(*state_, &site, Damage({}), 108);
}

TEST_F(Garrison, LossRecordingCoversLandKindsAndThreeShipKinds) {
    // Each type records its own number as the quantity, so a loss booked under the wrong type
    // would show. Checking only after all 16 calls also catches a later call that changes an
    // earlier counter.
    for (int type = 1; type <= 16; ++type) BattleCalculator::RecordDefenderLossGlobally(*state_, type, type);
    for (int type = 1; type <= 16; ++type) {
        const bool counted = (type >= 1 && type <= 5) || (type >= 11 && type <= 13);
        EXPECT_EQ(DefenderLost(type), counted ? type : 0) << type;
    }
}

}  // namespace
