#include "combat/battle_garrison.h"

#include "battle_fixture.h"

using namespace gridfront;
using namespace gridfront::testing;
using BattleCalculator::ApplyBombingDamageToTarget;
using BattleCalculator::GetDefendersFromTileEntity;

namespace {

class Garrison : public CombatTest {
protected:
    static MapTileEntry CityCell(int troops, int apcs, int tanks, int artillery, int antiAir) {
        MapTileEntry tile;
        tile._Ownership = 3;
        tile._CityID = 7;
        CitiesDataEntry city;
        city._CityDesignatedID = 7;
        city._CityDefendingTroops = troops;
        city._CityDefendingAPCs = apcs;
        city._CityDefendingTanks = tanks;
        city._CityDefendingArtillery = artillery;
        city._CityDefendingAntiAir = antiAir;
        tile._CitiesData.push_back(city);
        return tile;
    }
    static MapTileEntry SiteCell(int troops, int antiAir) {
        MapTileEntry tile;
        tile._Ownership = 4;
        tile._ResourceID = 2;
        ResourcesDataEntry site;
        site._ResourceDesignatedID = 2;
        site._ResourceDefendingTroops = troops;
        site._ResourceDefendingAntiAir = antiAir;
        tile._ResourcesData.push_back(site);
        return tile;
    }
    static BattleCalculator::UnitCountMap Damage(std::initializer_list<std::pair<int, int>> d) {
        BattleCalculator::UnitCountMap m;
        for (const auto& [type, n] : d) m[type] = n;
        return m;
    }
};

TEST_F(Garrison, GarrisonListsOfCitiesAndSites) {
    const MapTileEntry city = CityCell(500, 0, 10, 25, 0);
    const auto list = GetDefendersFromTileEntity(&city, 0);
    EXPECT_EQ(Groups(list), (G{{1, 500}, {3, 10}, {4, 25}}));
    for (const auto& u : list) {
        EXPECT_EQ(u._UnitOwnership, 3);
        EXPECT_EQ(u._UnitDesignatedID, 0);
    }
    EXPECT_EQ(GetDefendersFromTileEntity(&city, 5).front()._UnitOwnership, 5);

    const MapTileEntry site = SiteCell(1000, 25);
    EXPECT_EQ(Groups(GetDefendersFromTileEntity(&site, 0)), (G{{1, 1000}, {5, 25}}));

    // A city id without its city gives nothing, even with a site on the cell.
    MapTileEntry broken = SiteCell(1000, 25);
    broken._CityID = 9;
    EXPECT_TRUE(GetDefendersFromTileEntity(&broken, 0).empty());
    EXPECT_TRUE(GetDefendersFromTileEntity(nullptr, 1).empty());
    MapTileEntry stackOnly;
    stackOnly._UnitsID = 1;
    stackOnly._UnitsData = Units({{1, 10}});
    EXPECT_TRUE(GetDefendersFromTileEntity(&stackOnly, 0).empty());
}

TEST_F(Garrison, BombingDamage) {
    // Military bombing of a stack: the troop entry goes, the tanks stay; the full damage is counted.
    MapTileEntry stack;
    stack._UnitsID = 1;
    stack._UnitsData = Units({{1, 500}, {3, 5}, {6, 4}});
    ApplyBombingDamageToTarget(&stack, Damage({{1, 600}, {6, 1}}), 108);
    EXPECT_EQ(Groups(stack._UnitsData), (G{{3, 5}, {6, 3}}));
    EXPECT_EQ(DefenderLost(1), 600);
    EXPECT_EQ(DefenderLost(6), 0);  // drones are not counted here

    // Any other action hits the city's garrison, never below 0, counting the damage in full.
    MapTileEntry city = CityCell(500, 0, 10, 25, 3);
    city._UnitsID = 1;
    city._UnitsData = Units({{1, 50}});
    ApplyBombingDamageToTarget(&city, Damage({{1, 600}, {4, 5}}), 215);
    const auto& c = city._CitiesData.front();
    EXPECT_EQ(c._CityDefendingTroops, 0);
    EXPECT_EQ(c._CityDefendingArtillery, 20);
    EXPECT_EQ(c._CityDefendingTanks, 10);
    EXPECT_EQ(Groups(city._UnitsData), (G{{1, 50}}));
    EXPECT_EQ(DefenderLost(1), 1200);
    EXPECT_EQ(DefenderLost(4), 5);

    // A site has no artillery counter.
    MapTileEntry site = SiteCell(100, 5);
    ApplyBombingDamageToTarget(&site, Damage({{4, 10}, {5, 2}}), 200);
    EXPECT_EQ(site._ResourcesData.front()._ResourceDefendingAntiAir, 3);
    EXPECT_EQ(DefenderLost(4), 5);
    EXPECT_EQ(DefenderLost(5), 2);

    // Counters the damage does not name are only mended when negative.
    MapTileEntry odd = CityCell(-4, 7, 0, 0, 0);
    ApplyBombingDamageToTarget(&odd, Damage({{2, 1}}), 215);
    EXPECT_EQ(odd._CitiesData.front()._CityDefendingTroops, 0);
    EXPECT_EQ(odd._CitiesData.front()._CityDefendingAPCs, 6);

    ApplyBombingDamageToTarget(nullptr, Damage({{1, 1}}), 108);
    ApplyBombingDamageToTarget(&site, Damage({}), 108);
}

TEST_F(Garrison, LossRecordingCoversLandKindsAndThreeShipKinds) {
    for (int type = 1; type <= 16; ++type) BattleCalculator::RecordDefenderLossGlobally(type, type);
    for (int type = 1; type <= 16; ++type) {
        const bool counted = (type >= 1 && type <= 5) || (type >= 11 && type <= 13);
        EXPECT_EQ(DefenderLost(type), counted ? type : 0) << type;
    }
}

}  // namespace
