#include <limits>
#include <string>
#include <vector>

#include "map/map_tallies.h"
#include "rules/maps.h"
#include "state/kinds.h"
#include "turn/pass_turn_army.h"
#include "turn/phase_fixture.h"

namespace gridfront::testing_turn {
namespace {

namespace PTA = PassTurnArmy;
using UnitCounts = PTA::UnitCounts;

// Map 23 drawn (its layers, no cells yet): country 2's main city inland, 1's and 3's elsewhere.
class ArmyPhase : public PhaseTest {
protected:
    void Populate() override {
        LayersOnly();
        CurrentRecord();
        S().X.MapNumberPlayers = players_;
        home_ = Inland(0);
        City(home_, 2, true, 1, 1000);
        City(Inland(10), 1, true, 1, 1000);
        City(Inland(20), 3, true, 1, 1000);
        S().getPlayerDataZ(2);
        S().getCountryRelationsDataZ(2, players_);
    }
    static bool Plain(const Cell& c) {
        const std::string map = Maps::selectedMapName(23);
        return !Maps::IsTileSea(map, c) && !Maps::IsTileUnwalkable(map, c);
    }
    // A drawn land cell whose eight neighbours are drawn land too, the first from column x on.
    Cell Inland(int fromX) {
        for (int y = 20; y <= 38; ++y)
            for (int x = fromX; x <= 33; ++x) {
                bool ok = true;
                for (int dx = -1; dx <= 1 && ok; ++dx)
                    for (int dy = -1; dy <= 1 && ok; ++dy) {
                        const Cell n{x + dx, y + dy, 0};
                        ok = Plain(n) && Map().HasBaseTile(n) && !GetTileInfo(S(), n);
                    }
                if (ok) return {x, y, 0};
            }
        ADD_FAILURE() << "no inland cell";
        return {};
    }
    // A drawn land cell next to a drawn sea cell, and that sea cell.
    std::pair<Cell, Cell> Coast() {
        for (const Cell& sea : Maps::seaTilesMap(23)) {
            if (!Map().HasBaseTile(sea)) continue;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const Cell land{sea.x + dx, sea.y + dy, 0};
                    if (Plain(land) && Map().HasBaseTile(land)) return {land, sea};
                }
        }
        ADD_FAILURE() << "no coast";
        return {};
    }
    // Every neighbour of the cell but one taken by a site of its owner.
    void Crowd(const Cell& c, const Cell& leaveFree) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const Cell n{c.x + dx, c.y + dy, 0};
                if ((dx || dy) && !(n == leaveFree)) Site(n, 2);
            }
    }
    Cell home_;
};

TEST_F(ArmyPhase, PricesIndustryAndWeightsOfEveryUnitType) {
    const struct {
        int type, cost, industry, peace, war;
    } table[] = {
        {1, 1000, 1, 20, 15},     {2, 7500, 1, 15, 18},       {3, 8000, 1, 10, 25},     {4, 5000, 1, 8, 15},
        {5, 18000, 2, 12, 20},    {6, 2000, 2, 5, 10},        {7, 35000, 3, 5, 8},      {8, 60000, 3, 4, 15},
        {9, 125000, 4, 7, 22},    {10, 275000, 4, 3, 18},     {11, 750000, 6, 10, 5},   {12, 2500000, 6, 6, 20},
        {13, 12500000, 7, 2, 10}, {14, 4500000, 6, 5, 15},    {15, 10000, 5, 1, 8},
    };
    const auto peace = PTA::GetPeaceWeights();
    const auto war = PTA::GetWarWeights();
    ASSERT_EQ(peace.size(), 15u);
    std::size_t i = 0;
    for (const auto& row : table) {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(PTA::GetUnitCost(row.type), row.cost);
        EXPECT_EQ((peace.begin() + static_cast<std::ptrdiff_t>(i))->first, row.type);
        EXPECT_EQ(*peace.find(row.type), row.peace);
        EXPECT_EQ(*war.find(row.type), row.war);
        S().Z.TechMilitaryIndustry = row.industry - 1;
        if (row.industry > 1) {
            EXPECT_FALSE(PTA::CanBuildUnit(S(), row.type));
        }
        S().Z.TechMilitaryIndustry = row.industry;
        EXPECT_TRUE(PTA::CanBuildUnit(S(), row.type));
        ++i;
    }
    EXPECT_EQ(*PTA::GetPurchasePriorities(true).find(3), (std::pair<int, int>{25, 8000}));
    // Anti-ballistic missiles are never bought; any other id is out of reach.
    for (int type : {0, 16, 17}) EXPECT_EQ(PTA::GetUnitCost(type), std::numeric_limits<int>::max());
    S().Z.TechMilitaryIndustry = 1;
    EXPECT_TRUE(PTA::CanBuildUnit(S(), 16));
    S().Z.TechMilitaryIndustry = 0;
    EXPECT_FALSE(PTA::CanBuildUnit(S(), 1));
}

TEST_F(ArmyPhase, AUnitTypeIsDrawnByWeight) {
    EXPECT_EQ(PTA::SelectUnitToBuy({}), (PTA::Purchase{0, {0, 0}}));
    const std::vector<PTA::Purchase> units{{1, {20, 1000}}, {2, {15, 7500}}, {3, {0, 8000}}};
    const struct {
        int draw, type;
    } cases[] = {{0, 1}, {19, 1}, {20, 2}, {34, 2}};
    for (const auto& c : cases) {
        rnd.Int(c.draw);
        EXPECT_EQ(PTA::SelectUnitToBuy(units).first, c.type) << c.draw;
    }
    EXPECT_EQ(rnd.Draws().front().max, 35);
    // Nothing weighs: the first, with no draw.
    EXPECT_EQ(PTA::SelectUnitToBuy({{4, {0, 5000}}, {5, {0, 18000}}}).first, 4);
}

TEST_F(ArmyPhase, PurchasesUpToFiveBatchesWithinTheBudget) {
    // Industry 1 at peace: troops 20, APCs 15, tanks 10, artillery 8 (53 in all).
    S().Z.TechMilitaryIndustry = 1;
    std::int64_t budget = 10000;
    rnd.Int(0).Int(300);  // troops, a batch of 300 cut to the 10 the budget buys
    PTA::HandleUnitPurchases(S(), 2, budget);
    EXPECT_EQ(budget, 0);
    EXPECT_EQ(S().Z.Troops, 10);
    EXPECT_EQ(S().Z.Money, kStartMoney - 10000);
    EXPECT_EQ(rnd.Draws()[0].max, 53);
    EXPECT_EQ(rnd.Draws()[1].max, 501);

    // Five attempts at most: tanks, then artillery in batches of 1..50.
    Fresh();
    S().Z.TechMilitaryIndustry = 1;
    budget = 100000000;
    for (int i = 0; i < 5; ++i) rnd.Int(i % 2 ? 45 : 35).Int(50);
    PTA::HandleUnitPurchases(S(), 2, budget);
    EXPECT_EQ(S().Z.Tanks, 150);
    EXPECT_EQ(S().Z.Artillery, 100);
    EXPECT_EQ(budget, 100000000 - 150 * 8000 - 100 * 5000);
    EXPECT_EQ(rnd.Draws()[1].max, 51);

    // At war with industry 7: the war weights of all fifteen types; what costs more than the
    // budget is left out (2,000,000 affords no battleship, carrier or submarine).
    Fresh();
    Level(2, 3, 1);
    S().getCountryRelationsDataZ(2, players_);
    S().Z.TechMilitaryIndustry = 7;
    budget = 2000000;
    for (int i = 0; i < 5; ++i) rnd.Int(0).Int(1);
    PTA::HandleUnitPurchases(S(), 2, budget);
    EXPECT_EQ(S().Z.Troops, 5);
    EXPECT_EQ(rnd.Draws()[0].max, 15 + 18 + 25 + 15 + 20 + 10 + 8 + 15 + 22 + 18 + 5 + 8);
}

TEST_F(ArmyPhase, GarrisonsAreFilledToCapacityWhenBelowNinetyFivePerCent) {
    const struct {
        int level, troops;
        std::int64_t budget;
        int troopsAfter;
        std::int64_t budgetAfter;
    } cases[] = {
        {3, 2850, 1000000, 2850, 1000000},  // exactly 95 %: left alone
        {3, 2849, 1000000, 3000, 849000},   // filled, not to 95 % but to the whole 3,000
        {3, 2000, 500999, 2500, 999},       // as much as the budget buys
        {3, 2000, 999, 2000, 999},          // not a soldier
        {1, 10000, 1000000, 10000, 1000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " with " << c.troops);
        Fresh();
        auto& city = GetTileInfo(S(), home_)->CitiesData->front();
        city.CityLevel = c.level;
        city.CityDefendingTroops = c.troops;
        std::int64_t budget = c.budget;
        rnd.Float(0.5f);
        PTA::HandleGarrisonPurchases(S(), 2, budget);
        EXPECT_EQ(city.CityDefendingTroops, c.troopsAfter);
        EXPECT_EQ(budget, c.budgetAfter);
        EXPECT_EQ(S().Z.Money, kStartMoney - (c.budget - c.budgetAfter));
    }
    // The cities are visited in a drawn order, and sites get nothing; the budget runs out at the
    // first city drawn.
    Fresh();
    const Cell other = Inland(5);
    City(other, 2, false, 2, 0);
    Site(Inland(15), 2, 0);
    GetTileInfo(S(), home_)->CitiesData->front().CityDefendingTroops = 0;
    std::int64_t budget = 1500000;
    rnd.Float(0.9f).Float(0.1f).Float(0);
    PTA::HandleGarrisonPurchases(S(), 2, budget);
    EXPECT_EQ(GetTileInfo(S(), other)->CitiesData->front().CityDefendingTroops, 1500);
    EXPECT_EQ(GetTileInfo(S(), home_)->CitiesData->front().CityDefendingTroops, 0);
    EXPECT_EQ(budget, 0);
}

TEST_F(ArmyPhase, ANewGeneralNextToAnOwnCity) {
    const Cell free{home_.x + 1, home_.y + 1, 0};
    Crowd(home_, free);
    {
        auto r = Row(2);
        r->Troops = 3000;
        r->ArmoredVehicles = 100;  // below 200: none taken
        r->Tanks = 150;
        r->Artillery = 60;
    }
    S().getPlayerDataZ(2);
    Stack(Inland(10), 1, 1, 5, {{1, 0, unit::Troops, 10}}, 40);
    TilePtr fleet = Stack(Maps::seaTilesMap(23).front(), 3, 2, 1, {{1, 0, unit::TransportShips, 20}}, 41);
    fleet->LoadedUnitID = 57;  // an army aboard keeps its id
    std::int64_t budget = 300000;
    // Troops 2,000..3,000, tanks 100..150, artillery 50..60, anti-air 0..0; the city's order;
    // the one free cell; the fourth free general id, 4 (5 is in use).
    rnd.Int(2500).Int(120).Int(55).Int(0).Float(0.5f).Int(0).Int(3);
    ASSERT_TRUE(PTA::TryDeployArmy(Map(), 2, 1, PTA::GetAvailableUnits(S(), 1), budget));
    EXPECT_EQ(rnd.Draws()[0].min, 2000);
    EXPECT_EQ(rnd.Draws()[0].max, 3001);
    EXPECT_EQ(rnd.Draws()[1].max, 151);
    EXPECT_EQ(rnd.Draws()[2].max, 61);
    EXPECT_EQ(rnd.Draws()[3].max, 1);
    EXPECT_EQ(rnd.Draws()[6].max, 99);

    const TilePtr t = GetTileInfo(S(), free);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->UnitsID, 58);
    EXPECT_EQ(t->UnitsOwnership, 2);
    EXPECT_EQ(t->UnitsGeneralID, 4);
    EXPECT_EQ(t->UnitsGeneralType, 1);
    EXPECT_EQ(t->UnitsMovementAllow, 3);
    EXPECT_EQ(t->UnitsAttacksAllow, 1);
    EXPECT_EQ(*t->UnitsData, (std::vector<UnitsDataEntry>{
                                 {0, 2, unit::Troops, 2500}, {0, 2, unit::Tanks, 120}, {0, 2, unit::Artillery, 55}}));
    EXPECT_EQ(budget, 50000);
    EXPECT_EQ(S().Z.Money, kStartMoney - 250000);
    EXPECT_EQ(S().Z.Troops, 500);
    EXPECT_EQ(S().Z.ArmoredVehicles, 100);
    EXPECT_EQ(S().Z.Tanks, 30);
    EXPECT_EQ(S().Z.Artillery, 5);
}

TEST_F(ArmyPhase, NoNewCommanderWithoutTheMeansOrAPlace) {
    const auto try_ = [&](int generalType, std::int64_t budget) {
        std::int64_t b = budget;
        const bool placed = PTA::TryDeployArmy(Map(), 2, generalType, PTA::GetAvailableUnits(S(), generalType), b);
        EXPECT_EQ(b, placed ? budget - 250000 : budget);
        return placed;
    };
    Row(2)->Troops = 1999;
    S().getPlayerDataZ(2);
    EXPECT_FALSE(try_(1, 1000000));  // too few troops
    Row(2)->Troops = 2000;
    S().getPlayerDataZ(2);
    EXPECT_FALSE(try_(1, 249999));  // too little money
    // Every neighbour taken: the troops are drawn, the spot is not found, nothing is spent.
    Crowd(home_, home_);
    rnd.Int(2000).Int(0).Float(0);
    EXPECT_FALSE(try_(1, 1000000));
    EXPECT_EQ(S().Z.Troops, 2000);
    EXPECT_EQ(S().Z.Money, kStartMoney);
    // Fleets need sea: an admiral with 12 battleships finds no sea next to an inland city.
    Row(2)->Battleships = 12;
    S().getPlayerDataZ(2);
    rnd.Int(12).Float(0);
    EXPECT_FALSE(try_(2, 1000000));
}

TEST_F(ArmyPhase, AnAdmiralPutsToSeaNextToACoastalCity) {
    const auto [land, sea] = Coast();
    City(land, 2, false);
    {
        auto r = Row(2);
        r->Battleships = 12;
        r->TransportShips = 19;  // below 20: it sails without them
        r->Submarines = 4;
    }
    S().getPlayerDataZ(2);
    // Battleships 12..12, submarines 3..4; the two cities' order (the coastal one first); the
    // first sea cell next to it; admiral id 1.
    rnd.Int(12).Int(4).Float(1).Float(0).Int(0).Int(0);
    std::int64_t budget = 250000;
    ASSERT_TRUE(PTA::TryDeployArmy(Map(), 2, 2, PTA::GetAvailableUnits(S(), 2), budget));
    TilePtr fleet;
    for (const auto& [key, t] : S().mapTileData)
        if (t && t->UnitsGeneralType == 2) fleet = t;
    ASSERT_TRUE(fleet);
    EXPECT_TRUE(Maps::IsTileSea(Maps::selectedMapName(23), fleet->TileLocation));
    EXPECT_TRUE(fleet->IsSeaTile);
    EXPECT_EQ(*fleet->UnitsData,
              (std::vector<UnitsDataEntry>{{0, 2, unit::Battleships, 12}, {0, 2, unit::Submarines, 4}}));
    EXPECT_EQ(S().Z.TransportShips, 19);
    EXPECT_EQ(budget, 0);
}

TEST_F(ArmyPhase, TheRivalsBestProvidedInCommanders) {
    const Cell a = Inland(10);
    Stack(a, 1, 1, 1, {{1, 0, unit::Troops, 10}});
    Stack({a.x + 1, a.y, 0}, 1, 1, 2, {{1, 0, unit::Troops, 10}});
    Stack(Inland(20), 3, 2, 1, {{1, 0, unit::Battleships, 10}});
    Stack(Inland(20), 4, 1, 3, {{1, 0, unit::Troops, 10}});  // no country of the game
    EXPECT_EQ(PTA::GetMaxPlayerGenerals(S(), 2), 2);
    EXPECT_EQ(PTA::GetMaxPlayerAdmirals(S(), 2), 1);
    EXPECT_EQ(PTA::GetMaxPlayerAdmirals(S(), 3), 0);
    // A country that lost its main city no longer counts.
    for (auto& [key, t] : S().mapTileData)
        if (t->Ownership == 1 && t->CityID >= 1) t->CitiesData->front().CityMain = false;
    EXPECT_EQ(PTA::GetMaxPlayerGenerals(S(), 2), 0);
}

TEST_F(ArmyPhase, ACountryWithoutAGeneralGetsOneBackEvenAtTheMinimum) {
    Row(2)->Troops = 2000;
    S().getPlayerDataZ(2);
    std::int64_t budget = 250000;
    rnd.Int(2000).Int(0).Float(0).Int(0).Int(0);
    PTA::HandlePriorityDeployment(Map(), 2, budget);
    EXPECT_EQ(TotalPlayerGenerals(S(), 2), 1);
    EXPECT_EQ(budget, 0);

    // Too few troops for a general: on a sea map the first admiral is tried instead.
    Fresh();
    const auto [land, sea] = Coast();
    City(land, 2, false);
    Row(2)->TransportShips = 20;
    S().getPlayerDataZ(2);
    budget = 250000;
    rnd.Int(20).Float(0).Float(1).Int(0).Int(0);
    PTA::HandlePriorityDeployment(Map(), 2, budget);
    EXPECT_EQ(TotalPlayerGenerals(S(), 2), 0);
    EXPECT_EQ(TotalPlayerAdmirals(S(), 2), 1);
}

TEST_F(ArmyPhase, AnIdleCommanderNearestToACityTakesTheWholeStock) {
    const Cell near{home_.x + 1, home_.y, 0}, far{home_.x + 5, home_.y, 0}, moved{home_.x, home_.y + 1, 0};
    Stack(far, 2, 1, 1, {{1, 0, unit::Troops, 100}});
    Stack(near, 2, 1, 2, {{1, 0, unit::Tanks, 10}});
    Stack(moved, 2, 1, 3, {{1, 0, unit::Troops, 100}})->UnitsMovementUsed = 1;
    Stack({home_.x - 1, home_.y, 0}, 2, 2, 4, {{1, 0, unit::Battleships, 1}});
    EXPECT_EQ(PTA::FindNearbyIdleGeneral(S(), 2, 1)->TileLocation, near);
    EXPECT_EQ(PTA::FindNearbyIdleGeneral(S(), 3, 1), nullptr);

    {
        auto r = Row(2);
        r->Troops = 2000;
        r->Tanks = 5;
        r->Artillery = 7;
    }
    S().getPlayerDataZ(2);
    std::int64_t budget = 0;  // reinforcing costs nothing
    ASSERT_TRUE(PTA::TryDeployOrReinforceType(Map(), 2, 1, budget));
    EXPECT_EQ(*GetTileInfo(S(), near)->UnitsData,
              (std::vector<UnitsDataEntry>{
                  {1, 2, unit::Tanks, 15}, {2, 2, unit::Troops, 2000}, {3, 2, unit::Artillery, 7}}));
    EXPECT_EQ(S().Z.Troops, 0);
    EXPECT_EQ(S().Z.Tanks, 0);
    EXPECT_EQ(S().Z.Artillery, 0);
    // The same minimum as a new commander: below it nothing moves.
    EXPECT_FALSE(PTA::TryDeployOrReinforceType(Map(), 2, 1, budget));

    // With no city of its own the first idle commander in store order is taken.
    S().mapTileData.erase(home_);
    EXPECT_EQ(PTA::FindNearbyIdleGeneral(S(), 2, 1)->TileLocation, far);
}

TEST_F(ArmyPhase, FleetsComeFirstOnAMapMostlySea) {
    const Cell sea = Maps::seaTilesMap(23).front();
    const Cell army{home_.x + 1, home_.y, 0};
    Stack(army, 2, 1, 1, {{1, 0, unit::Troops, 100}});
    TilePtr fleet = Stack(sea, 2, 2, 1, {{1, 0, unit::Battleships, 1}});
    {
        auto r = Row(2);
        r->Troops = 2000;
        r->Battleships = 12;
    }
    for (int seaCells : {2, 3}) {
        SCOPED_TRACE(seaCells);
        S().getPlayerDataZ(2);
        // 5 cells of which 2 (exactly 40 %) or 3 are sea: the army is reinforced first at 40 %.
        int marked = 0;
        for (auto& [key, t] : S().mapTileData) t->IsSeaTile = t == fleet || (t != fleet && marked++ < seaCells - 1);
        EXPECT_EQ(S().mapTileData.size(), 5u);
        std::int64_t budget = 1000000;
        PTA::CheckAndDeployArmies(Map(), 2, budget);
        EXPECT_EQ(S().Z.Troops, seaCells == 2 ? 0 : 2000);
        EXPECT_EQ(S().Z.Battleships, seaCells == 2 ? 12 : 0);
        Row(2)->Troops = 2000;
        Row(2)->Battleships = 12;
    }
    S().mapTileData.clear();
    EXPECT_EQ(PTA::GetLandSeaRatio(S()), 0);
}

TEST_F(ArmyPhase, ThePhaseOfOneCountry) {
    // A budget below 1 changes nothing, and the savings stay as stored.
    {
        auto r = Row(2);
        r->Money = 0;
        r->AiSavingsForMilitary = 0;
    }
    PTA::ProcessArmyPhase(Map(), 2);
    EXPECT_TRUE(rnd.Draws().empty());

    // With money: garrisons first (the capital is full), then purchases (industry 0 buys nothing).
    Fresh();
    Row(2)->AiSavingsForMilitary = 100000;
    Row(2)->TechMilitaryIndustry = 1;
    rnd.Float(0.5f);         // the garrisons' order
    rnd.Int(0).Int(10);      // troops: 10
    for (int i = 0; i < 4; ++i) rnd.Int(0).Int(1);
    PTA::ProcessArmyPhase(Map(), 2);
    const WorkingCopy after = Saved(2);
    EXPECT_EQ(after.AiSavingsForMilitary, 0);
    EXPECT_EQ(after.Troops, 14);
    EXPECT_EQ(after.Money, kStartMoney - 14 * 1000);

    // Without its main city the country does nothing.
    Fresh();
    S().mapTileData.erase(home_);
    PTA::ProcessArmyPhase(Map(), 2);
    EXPECT_TRUE(rnd.Draws().empty());
}

}  // namespace
}  // namespace gridfront::testing_turn
