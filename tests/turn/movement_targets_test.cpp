#include <optional>

#include "rules/maps.h"
#include "turn/movement_fixture.h"
#include "turn/pass_turn_movement_targets.h"

namespace gridfront::testing_turn {
namespace {

namespace PTM = PassTurnMovement;
using Maybe = std::optional<Cell>;

using Targets = MovementTest;

TEST_F(Targets, TheMainCityIsTheFirstOwnedCellWithAMainCityEntry) {
    City({5, 5, 0}, 2, /*main=*/false);
    EXPECT_EQ(PTM::GetMainCityPosition(S(), 2), std::nullopt);
    // A main-city entry on a cell the country does not own is not its main city.
    City({7, 7, 0}, 3);
    GetTileInfo(S(), {7, 7, 0})->Ownership = 2;
    City({9, 9, 0}, 2);
    EXPECT_EQ(PTM::GetMainCityPosition(S(), 2), (Cell{7, 7, 0}));
    EXPECT_EQ(PTM::GetMainCityPosition(S(), 3), std::nullopt);
}

TEST_F(Targets, OnlyTheCityAndItsSideNeighboursDefendIt) {
    EXPECT_FALSE(PTM::IsTileDefendingMainCity(S(), {10, 10, 0}, 2));  // no main city at all
    City({10, 10, 0}, 2);
    const struct {
        Cell cell;
        bool defends;
    } cases[] = {{{10, 10, 0}, true}, {{11, 10, 0}, true}, {{10, 9, 0}, true}, {{11, 11, 0}, false},
                 {{12, 10, 0}, false}};
    for (const auto& c : cases) EXPECT_EQ(PTM::IsTileDefendingMainCity(S(), c.cell, 2), c.defends) << c.cell.x << "," << c.cell.y;
}

TEST_F(Targets, AMainCityIsThreatenedByAnEnemyStackWithinFive) {
    City({0, 10, 0}, 2);
    War(3);
    const struct {
        Cell at;
        int owner;
        bool threatened;
    } cases[] = {
        {{3, 14, 0}, 3, true},    // exactly 5
        {{4, 12, 0}, 3, true},    // 4.47
        {{5, 11, 0}, 3, false},   // 5.10
        {{1, 10, 0}, 4, false},   // next to it, but at peace
        {{2, 10, 0}, 2, false},   // its own stack
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        TilePtr t = Army(c.at, c.owner);
        EXPECT_EQ(PTM::IsMainCityThreatened(S(), 2), c.threatened);
        S().mapTileData.erase(c.at);
    }
    // A country without a main city is never threatened.
    Army({1, 1, 0}, 3);
    EXPECT_FALSE(PTM::IsMainCityThreatened(S(), 4));
}

TEST_F(Targets, TheStrongestEnemyIsActiveAtWarAndAbovePowerZero) {
    for (int id = 1; id <= kPlayers; ++id) City({id * 3, 20, 0}, id);
    Country(1, 9000000);  // the strongest, but at peace
    Country(3, 4000000);
    Country(4, 4000000);
    Acting(2);
    EXPECT_EQ(PTM::FindStrongestEnemyPlayerID(S(), 2), -1);
    War(3);
    War(4);
    // Equal powers keep the lower id; Y holds the last country examined.
    EXPECT_EQ(PTM::FindStrongestEnemyPlayerID(S(), 2), 3);
    EXPECT_EQ(S().Y.PlayerID, 4);
    Country(4, 6000000);
    EXPECT_EQ(PTM::FindStrongestEnemyPlayerID(S(), 2), 4);
    // Without its main city a country is out of the game.
    GetTileInfo(S(), {12, 20, 0})->CitiesData->clear();
    EXPECT_EQ(PTM::FindStrongestEnemyPlayerID(S(), 2), 3);
}

TEST_F(Targets, NeighbourTestsLookAtTheEightCellsAround) {
    Land({0, 20, 0}, 2);
    Land({1, 21, 0}, 3);  // diagonal
    Land({-1, 20, 0}, 0);
    EXPECT_TRUE(PTM::IsBorderTile(S(), {0, 21, 0}, 2));   // (1, 21) is foreign
    EXPECT_TRUE(PTM::IsBorderTile(S(), {1, 20, 0}, 2));
    EXPECT_FALSE(PTM::IsBorderTile(S(), {-1, 21, 0}, 2));  // only own and unowned cells around
    EXPECT_TRUE(PTM::IsAdjacentToFriendlyTerritory(S(), {1, 19, 0}, 2));
    EXPECT_FALSE(PTM::IsAdjacentToFriendlyTerritory(S(), {0, 20, 0}, 2));  // the cell itself does not count
    EXPECT_FALSE(PTM::IsAdjacentToFriendlyTerritory(S(), {2, 20, 0}, 2));

    // The sea table decides, whether the store holds the cell or not.
    const Cell sea = SeaCell();
    EXPECT_TRUE(PTM::HasAdjacentSeaTile(S(), {sea.x + 1, sea.y + 1, 0}));
    EXPECT_FALSE(PTM::HasAdjacentSeaTile(S(), PlainCellAwayFromSea()));
}

TEST_F(Targets, AChokePointHasFewerThanFourOpenNeighbours) {
    LayersOnly();
    const std::string map = Maps::selectedMapName(23);
    const auto open = [&](const Cell& c) {
        int n = 0;
        PTM::Neighbours{c}.ForEach([&](const Cell& x) { n += Map().HasBaseTile(x) && !Maps::IsTileUnwalkable(map, x); });
        return n;
    };
    // Off the map nothing is open; every cell of the map answers by its count of open neighbours.
    EXPECT_TRUE(PTM::IsChokePoint(Map(), {200, 200, 0}));
    int seenChoke = 0, seenOpen = 0;
    for (int x = -30; x <= 35; ++x)
        for (int y = 0; y <= 41; ++y) {
            const Cell c{x, y, 0};
            const bool choke = PTM::IsChokePoint(Map(), c);
            ASSERT_EQ(choke, open(c) < 4) << x << "," << y;
            (choke ? seenChoke : seenOpen)++;
        }
    EXPECT_GT(seenChoke, 0);
    EXPECT_GT(seenOpen, 0);
    EXPECT_FALSE(PTM::IsChokePoint(Map(), PlainCell()));
}

TEST_F(Targets, AThreatenedBorderIsTheOwnBorderCellClosestToAForeignStack) {
    Land({0, 10, 0}, 2);
    Land({0, 11, 0}, 2);
    Land({1, 14, 0}, 0);
    Land({9, 9, 0}, 2);
    Land({10, 9, 0}, 4);  // makes (9, 9) a border cell too
    EXPECT_EQ(PTM::FindNearestThreatenedBorder(S(), 2), std::nullopt);  // no foreign stack
    Army({1, 14, 0}, 3);  // at peace, still foreign; (0, 11) is 3.16 away, (0, 10) 4.12
    EXPECT_EQ(PTM::FindNearestThreatenedBorder(S(), 2), std::nullopt);
    Army({0, 13, 0}, 3);  // 2 from (0, 11), and (0, 11) borders nothing foreign yet
    EXPECT_EQ(PTM::FindNearestThreatenedBorder(S(), 2), std::nullopt);
    Land({-1, 12, 0}, 3);  // now (0, 11) is a border cell
    EXPECT_EQ(PTM::FindNearestThreatenedBorder(S(), 2), (Maybe{{0, 11, 0}}));
    Army({11, 9, 0}, 4);  // 2 from (9, 9): a tie keeps the first pair found
    EXPECT_EQ(PTM::FindNearestThreatenedBorder(S(), 2), (Maybe{{0, 11, 0}}));
    Army({10, 10, 0}, 4);  // 1.41 from (9, 9)
    EXPECT_EQ(PTM::FindNearestThreatenedBorder(S(), 2), (Maybe{{9, 9, 0}}));
}

TEST_F(Targets, TheNearestFriendlyArmyIsAnotherOwnStackOfTheType) {
    const Cell from{0, 10, 0};
    Army(from, 2);
    EXPECT_EQ(PTM::FindNearestFriendlyArmy(S(), from, 2, 1), std::nullopt);  // itself only
    Army({5, 10, 0}, 2);
    Army({2, 10, 0}, 3);
    Stack({1, 10, 0}, 2, 2, Groups(2, {{unit::Battleships, 5}}));
    Army({-3, 10, 0}, 2);
    EXPECT_EQ(PTM::FindNearestFriendlyArmy(S(), from, 2, 1), (Maybe{{-3, 10, 0}}));
    EXPECT_EQ(PTM::FindNearestFriendlyArmy(S(), from, 2, 2), (Maybe{{1, 10, 0}}));
}

TEST_F(Targets, UnownedEmptyLandComesBeforeSitesAndSitesBeforeCities) {
    const Cell start{0, 10, 0};
    Sea({1, 10, 0});
    Land({1, 11, 0}, 3);
    TilePtr blocked = Land({-1, 10, 0});
    blocked->IsWalkable = false;
    City({2, 10, 0}, 0);
    EXPECT_EQ(PTM::FindNearestNeutralObjective(S(), start), (Maybe{{2, 10, 0}}));
    Site({3, 10, 0}, 0, Wood);
    EXPECT_EQ(PTM::FindNearestNeutralObjective(S(), start), (Maybe{{3, 10, 0}}));
    Land({9, 10, 0});  // empty land, farther than the site
    EXPECT_EQ(PTM::FindNearestNeutralObjective(S(), start), (Maybe{{9, 10, 0}}));
    EXPECT_EQ(PTM::FindNearestNeutralObjective(S(), {20, 20, 0}), (Maybe{{9, 10, 0}}));
}

TEST_F(Targets, SitesNearTheMainCityAndWorthTheAverageComeFirst) {
    // The acting country 2 has its main city at (0, 0); the search starts at (10, 0).
    const Cell start{10, 0, 0};
    Site({8, 0, 0}, 0, Silver);   // 30,000: 2 from the start, 8 from the main city
    Site({20, 0, 0}, 0, Gold);    // 100,000: far from both
    EXPECT_EQ(PTM::FindNearestNeutralObjective(S(), start), (Maybe{{8, 0, 0}}));  // no main city: nearest
    City({0, 0, 0}, 2);
    Acting(2);
    // Near and cheap (8, 0) against far and valuable (20, 0): near wins.
    EXPECT_EQ(PTM::FindNearestNeutralObjective(S(), start), (Maybe{{8, 0, 0}}));
    Site({-8, 1, 0}, 0, Gold);  // near and valuable, though 18 from the start
    EXPECT_EQ(PTM::FindNearestNeutralObjective(S(), start), (Maybe{{-8, 1, 0}}));
    // 86,527 is the average of the 18 base costs: Crystals (80,000) is below it.
    Site({-7, 0, 0}, 0, Crystals);
    EXPECT_EQ(PTM::FindNearestNeutralObjective(S(), start), (Maybe{{-8, 1, 0}}));
}

TEST_F(Targets, TheNearestNeutralSeaCell) {
    Sea({5, 5, 0}, 3);
    TilePtr closed = Sea({1, 5, 0});
    closed->IsWalkable = false;
    EXPECT_EQ(PTM::FindNearestNeutralSeaTile(S(), {0, 5, 0}), std::nullopt);
    Sea({4, 5, 0});
    Sea({-4, 5, 0});  // as near: the first in store order stays
    EXPECT_EQ(PTM::FindNearestNeutralSeaTile(S(), {0, 5, 0}), (Maybe{{4, 5, 0}}));
}

TEST_F(Targets, AnEnemyCoastIsDrawnAmongTheEnemysCoastalLand) {
    const Cell sea = SeaCell();
    const Cell a{sea.x + 1, sea.y, 0}, b{sea.x - 1, sea.y, 0}, c{sea.x, sea.y + 1, 0};
    Land(a, 3);
    Land(b, 4);        // at peace
    Land(c, 3);
    Land(PlainCellAwayFromSea(), 3);  // inland
    Sea(sea, 3);       // sea itself is no coast
    War(3);
    EXPECT_EQ(PTM::EnemyCoastCells(S(), 2), (std::vector<Cell>{a, c}));
    rnd.Float(0.7f).Float(0.2f);
    EXPECT_EQ(PTM::FindNearestEnemyCoast(S(), 2), (Maybe{c}));
    EXPECT_EQ(rnd.Draws(), (std::vector<Draw>{FloatDraw(0, 1, 0.7f), FloatDraw(0, 1, 0.2f)}));
    rnd.Float(0.5f).Float(0.5f);  // equal keys keep the first
    EXPECT_EQ(PTM::FindNearestEnemyCoast(S(), 2), (Maybe{a}));
    EXPECT_EQ(PTM::FindNearestEnemyCoast(S(), 3), std::nullopt);  // its own land is no enemy coast
}

TEST_F(Targets, TheHighestValueTargetIsTheStrongestEnemysMainCity) {
    City({0, 20, 0}, 3);
    City({9, 20, 0}, 4);
    Country(4, 9000000);
    Acting(2);
    EXPECT_EQ(PTM::FindHighestValueEnemyTarget(S(), 2), std::nullopt);
    War(3);
    EXPECT_EQ(PTM::FindHighestValueEnemyTarget(S(), 2), (Maybe{{0, 20, 0}}));
    War(4);
    EXPECT_EQ(PTM::FindHighestValueEnemyTarget(S(), 2), (Maybe{{9, 20, 0}}));
    // The strongest enemy's main city stands on a cell someone else holds: the first enemy main
    // city in the store is taken instead.
    GetTileInfo(S(), {9, 20, 0})->Ownership = 1;
    EXPECT_EQ(PTM::FindHighestValueEnemyTarget(S(), 2), (Maybe{{0, 20, 0}}));
}

// A country that lost its main city keeps its captured cities and plays no more: with only such
// countries left at war, their first city is the target, or the armies would have none.
TEST_F(Targets, WithNoEnemyMainCityLeftTheFirstCityOfACountryAtWarIsTheTarget) {
    City({0, 20, 0}, 4, false);  // at peace
    City({5, 20, 0}, 3, false);
    City({9, 20, 0}, 3, false);
    Land({2, 20, 0}, 3);         // land holds no city
    Acting(2);
    EXPECT_EQ(PTM::FindHighestValueEnemyTarget(S(), 2), std::nullopt);
    War(3);
    EXPECT_EQ(PTM::FindHighestValueEnemyTarget(S(), 2), (Maybe{{5, 20, 0}}));
    // A main city of a country at war, wherever it lies in the store, comes first.
    City({12, 20, 0}, 3);
    EXPECT_EQ(PTM::FindHighestValueEnemyTarget(S(), 2), (Maybe{{12, 20, 0}}));
}

TEST_F(Targets, AttackRangeByTheStrongestRangedKindPlusTheCommandersExtra) {
    EXPECT_EQ(PTM::GetUnitTotalAttackRange(S(), nullptr), 0);
    const struct {
        std::vector<std::pair<int, int>> units;  // type, quantity
        int artillery, battleships, submarines, carriers;
        std::vector<std::pair<int, int>> skills;
        int range;
    } cases[] = {
        {{{unit::Artillery, 10}}, 0, 0, 0, 0, {}, 2},
        {{{unit::Artillery, 10}}, 3, 0, 0, 0, {{6, 1}}, 6},
        {{{unit::Artillery, 10}}, -5, 0, 0, 0, {}, 0},       // a negative level is no reach at all
        {{{unit::Submarines, 3}}, 0, 0, 0, 0, {{10, 1}, {6, 1}}, 0},
        {{{unit::Submarines, 3}}, 0, 0, 2, 0, {}, 5},
        {{{unit::Battleships, 3}}, 0, 2, 0, 0, {{10, 1}}, 12},
        {{{unit::Battleships, 3}}, 0, 2, 0, 0, {{10, 0}}, 10},  // a skill at level 0 adds the plain 1
        {{{unit::AircraftCarriers, 1}, {unit::Battleships, 1}}, 0, 1, 0, 4, {}, 12},
        {{{unit::Troops, 100}, {unit::Tanks, 5}}, 9, 9, 9, 9, {{6, 1}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "range " << c.range);
        Country(3, 0);
        {
            TblPlayerData* row = Database::findPlayerData(3);
            row->PlayerData[23 + tech::Artillery - 1] = c.artillery;
            row->PlayerData[23 + tech::Battleships - 1] = c.battleships;
            row->PlayerData[23 + tech::Submarines - 1] = c.submarines;
            row->PlayerData[23 + tech::AircraftCarriers - 1] = c.carriers;
        }
        MapTileEntry stack;
        stack.UnitsOwnership = 3;
        for (const auto& [type, q] : c.units) stack.UnitsData->push_back({1, 3, type, q});
        for (const auto& [type, level] : c.skills) stack.UnitsGeneralSkills->push_back({type, level});
        EXPECT_EQ(PTM::GetUnitTotalAttackRange(S(), &stack), c.range);
        EXPECT_EQ(S().Attacker.PlayerID, 3);
    }
}

}  // namespace
}  // namespace gridfront::testing_turn
