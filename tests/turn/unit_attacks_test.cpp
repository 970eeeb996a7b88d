/*
 * Strikes by armies, fleets and city guns are set up on a small map, carried out, and checked
 * against what they leave behind. A stack's strike takes three steps: GetPossibleUnitAttacks lists
 * the action ids, ChooseAndExecuteAttack picks one, and ExecuteAttackInternal carries out a given
 * id; PerformCityShellingAttacks does the work for a country's cities. Saved rows, relations and
 * cells have to be in place before the strike. Losses come from random draws, so the tests mostly
 * compare the war news row with the quantities still on the cells instead of fixed numbers. The
 * game state is shared, so a test that plays several games calls Again() and then CurrentRecord()
 * between them.
 */
#include <numeric>
#include <string>
#include <vector>

#include "combat/battle_shelling.h"
#include "state/save_manager.h"
#include "turn/movement_fixture.h"
#include "turn/pass_turn_unit_attacks.h"

namespace gridfront::testing_turn {
namespace {

namespace PTW = PassTurnWar;

// Country 2 strikes from (0, 20) at the cells around; a map record is current, so cells written
// reach it and the save.
class UnitAttacks : public MovementTest {
protected:
    const Cell here{0, 20, 0};

    void SetUp() override {
        MovementTest::SetUp();
        CurrentRecord();
    }
    // Strikes draw many times: a seeded engine source instead of a script.
    void Seeded() {
        // The engine source has to be in use before the strike draws from it; the fixed seed gives
        // the same draws on each run.
        globals.UseEngineRandom();
        platform::Random::Seed(20240611);
    }
    // Technology levels sit in the saved row from slot 22 on, indexed by the technology's number.
    // The country must already have a row, since the pointer is used at once.
    void Tech(int country, int technology, int level) {
        Database::findPlayerData(country)->PlayerData[static_cast<std::size_t>(22 + technology)] = level;
    }
    TilePtr Gunners(int artillery = 50) {
        return Stack(here, 2, 1, Groups(2, {{unit::Troops, 1000}, {unit::Artillery, artillery}}));
    }
    TilePtr Fleet(const Cell& at, int owner, std::initializer_list<std::pair<int, int>> ships) {
        Sea(at, owner);
        return Stack(at, owner, 2, Groups(owner, ships));
    }
    // Keeps the order of the list, so a comparison with the expected ids also checks which strike
    // comes first.
    std::vector<int> Ids(const TilePtr& attacker, const TilePtr& target) {
        std::vector<int> ids;
        for (const auto& a : PTW::GetPossibleUnitAttacks(S(), *attacker, *target)) ids.push_back(a.ActionID);
        return ids;
    }
    // The live list, not a copy: take a reference to a row after the strike that adds it, because
    // a later strike can grow the list and leave the reference dangling.
    static const std::vector<TblWarNews>& WarNews() { return SaveManager::game().tblWarNews; }
    // The defender's losses of a unit type in a news row's war data.
    static int DefenderLoss(const TblWarNews& row, int unitType) {
        // Losses are stored in pairs by unit type, the attacker's in the even slot and the
        // defender's in the odd one: type 1 uses slots 0 and 1, type 3 uses 4 and 5.
        return row.WarBattleData[static_cast<std::size_t>(2 * (unitType - 1) + 1)];
    }
    // Adds up the groups of the type, since a stack may hold several; a type that is absent gives
    // 0.
    static int Quantity(const TilePtr& t, int type) {
        int n = 0;
        for (const auto& u : Items(t->UnitsData))
            if (u.UnitType == type) n += u.UnitQuantity;
        return n;
    }
};

// Distance is measured in a straight line from (0, 20). The cell (3, 22) is the root of 13, about
// 3.61, away and is accepted at reach 3, while (3, 23) at 4.24 is not, so the limit falls between
// the two.
TEST_F(UnitAttacks, AnArmyFiresItsArtilleryAtWhatTheCellHolds) {
    Tech(2, tech::Artillery, 1);  // reach 1 + 1 + 1 = 3
    const TilePtr gunners = Gunners();
    const struct {
        Cell at;
        std::function<TilePtr(const Cell&)> put;
        std::vector<int> ids;
    } cases[] = {
        {{3, 22, 0}, [&](const Cell& c) { return Army(c, 3); }, {101}},
        {{3, 22, 0}, [&](const Cell& c) { City(c, 3); return Army(c, 3); }, {101}},  // the stack, not the garrison
        {{3, 22, 0}, [&](const Cell& c) { return City(c, 3); }, {201}},
        {{3, 22, 0}, [&](const Cell& c) { return Site(c, 3, Wood); }, {213}},
        {{3, 22, 0}, [&](const Cell& c) { return Land(c, 3); }, {213}},
        {{3, 23, 0}, [&](const Cell& c) { return Army(c, 3); }, {}},  // 4.24 is beyond 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        const TilePtr target = c.put(c.at);
        EXPECT_EQ(Ids(gunners, target), c.ids);
        // The cases reuse the same cell. Without this the city of one case would still lie under
        // the site or land of the next and change the expected id.
        S().mapTileData.erase(c.at);
    }
    // No artillery, no strike.
    const TilePtr plain = Army({1, 21, 0}, 2);
    // The target is the next cell, so distance cannot be the reason for the empty list.
    EXPECT_EQ(Ids(plain, Army({2, 21, 0}, 3)), std::vector<int>{});
    // After the query the shared Attacker copy must hold the striking country, even though no
    // strike was found.
    EXPECT_EQ(S().Attacker.PlayerID, 2);
}

// A ship type adds its strike only with a quantity above zero: a submarine group of 0 gives no
// 114. Carriers add 107 only while option 34 is on, and transports add nothing.
TEST_F(UnitAttacks, AFleetBombardsBeforeItTorpedoesBeforeItFightsAStorm) {
    const Cell at{5, 5, 0};
    const Cell target{6, 6, 0};
    const TilePtr enemyFleet = Fleet(target, 3, {{unit::Battleships, 4}});
    const struct {
        std::initializer_list<std::pair<int, int>> ships;
        bool option34;
        std::vector<int> ids;
    } cases[] = {
        {{{unit::Battleships, 2}, {unit::Submarines, 2}, {unit::AircraftCarriers, 1}}, true, {105, 114, 107}},
        {{{unit::Submarines, 2}, {unit::AircraftCarriers, 1}}, false, {114}},
        {{{unit::Submarines, 0}, {unit::AircraftCarriers, 1}}, true, {107}},
        {{{unit::Submarines, 0}, {unit::AircraftCarriers, 1}}, false, {}},
        {{{unit::TransportShips, 40}}, true, {}},
    };
    for (const auto& c : cases) {
        // Set before the list is asked for, as the option decides whether the storm is in it.
        S().gameOption[34] = c.option34 ? 1 : 0;
        EXPECT_EQ(Ids(Fleet(at, 2, c.ships), enemyFleet), c.ids);
    }
    // Battleships by what they aim at when no fleet is there.
    const TilePtr battleships = Fleet(at, 2, {{unit::Battleships, 2}});
    EXPECT_EQ(Ids(battleships, City({4, 4, 0}, 3)), std::vector<int>{203});
    EXPECT_EQ(Ids(battleships, Site({4, 5, 0}, 3, Gold)), std::vector<int>{214});
    EXPECT_EQ(Ids(battleships, Army({4, 6, 0}, 3)), std::vector<int>{104});

    // The heaviest goes: a storm-capable, torpedo-armed fleet with battleships bombards.
    S().gameOption[34] = 1;
    Seeded();
    const TilePtr all = Fleet(at, 2, {{unit::Battleships, 2}, {unit::Submarines, 2}, {unit::AircraftCarriers, 1}});
    // All three strikes are possible here, so the id in the news row shows which one was picked:
    // 105, the head of the list.
    PTW::ChooseAndExecuteAttack(Map(), all, enemyFleet);
    ASSERT_EQ(WarNews().size(), 1u);
    EXPECT_EQ(WarNews()[0].ActionID, 105);
}

// With an empty list the choice must end before anything is counted, recorded or saved. A strike
// ordered directly by id behaves differently: it counts even when it hits nothing, as the naval
// test below shows.
TEST_F(UnitAttacks, NoPossibleStrikeCountsNothing) {
    const TilePtr plain = Army(here, 2);
    const TilePtr target = Army({1, 20, 0}, 3);
    PTW::ChooseAndExecuteAttack(Map(), plain, target);
    EXPECT_EQ(plain->UnitsAttacksUsed, 0);
    EXPECT_TRUE(WarNews().empty());
    EXPECT_FALSE(SaveWritten());
}

TEST_F(UnitAttacks, ABarrageOnAStackCountsItsAttackAppliesAndRecordsTheLosses) {
    Seeded();
    War(3);
    // The news row must take its turn from the attacker's saved row, and 9 is what the check below
    // looks for.
    Database::findPlayerData(2)->TurnNumber = 9;
    const TilePtr gunners = Gunners(400);
    const TilePtr target = Army({1, 21, 0}, 3, 20000);
    // Taken before the strike, which changes the groups on this same cell object.
    const int before = Quantity(target, unit::Troops);
    PTW::ExecuteAttackInternal(Map(), gunners, target, 101);

    EXPECT_EQ(gunners->UnitsAttacksUsed, 1);
    ASSERT_EQ(WarNews().size(), 1u);
    const TblWarNews& row = WarNews()[0];
    EXPECT_EQ(row.ActionID, 101);
    EXPECT_EQ(row.PrimaryCountryID, 2);
    EXPECT_EQ(row.TargetCountryID, 3);
    EXPECT_EQ(row.AttackerName, "Country 2");
    EXPECT_EQ(row.DefenderName, "Country 3");
    EXPECT_EQ(row.WarTurnNumber, 9);
    EXPECT_EQ(DefenderLoss(row, unit::Troops), before - Quantity(target, unit::Troops));
    EXPECT_GT(DefenderLoss(row, unit::Troops), 0);
    // Slot 39 holds the casualty level, not a unit loss. Level 1 means nothing was hit, so the
    // mission counts as a success from level 2 on.
    EXPECT_EQ(row.ResultsWarMission, row.WarBattleData[39] > 1);
    // Both cells written to the record and the file saved.
    EXPECT_EQ(S().currentMapData->TileDataByKey.find(Cell{0, 20, 0})->get(), gunners.get());
    EXPECT_TRUE(S().currentMapData->TileDataByKey.contains(Cell{1, 21, 0}));
    EXPECT_TRUE(SaveWritten());
    EXPECT_TRUE(S().mapTileData.contains(Cell{1, 21, 0}));
}

TEST_F(UnitAttacks, ABarrageOnAGarrisonTakesAndCountsWhatItRemoves) {
    Seeded();
    const TilePtr gunners = Gunners(400);
    const TilePtr city = City({1, 21, 0}, 3);
    // The garrison is read through this reference again after the strike, so the strike has to
    // change the entry in place and not replace the list.
    CitiesDataEntry& garrison = city->CitiesData->front();
    garrison.CityDefendingTroops = 20000;
    garrison.CityDefendingTanks = 300;
    PTW::ExecuteAttackInternal(Map(), gunners, city, 201);
    ASSERT_EQ(WarNews().size(), 1u);
    EXPECT_EQ(DefenderLoss(WarNews()[0], unit::Troops), 20000 - garrison.CityDefendingTroops);
    EXPECT_EQ(DefenderLoss(WarNews()[0], unit::Tanks), 300 - garrison.CityDefendingTanks);
    EXPECT_GT(DefenderLoss(WarNews()[0], unit::Troops), 0);
}

TEST_F(UnitAttacks, AStackWithNothingLeftLeavesItsCell) {
    Seeded();
    const TilePtr gunners = Gunners(5000);
    const TilePtr target = Army({1, 21, 0}, 3, 1);
    // Army adds other groups besides the troops; replacing the list leaves exactly one man, so
    // that 5,000 guns can empty the stack.
    target->UnitsData = Groups(3, {{unit::Troops, 1}});
    PTW::ExecuteAttackInternal(Map(), gunners, target, 101);
    // The cell object itself stays. Only the stack's fields go back to zero, and a zero UnitsID is
    // how other code here tells that a stack is gone.
    EXPECT_EQ(target->UnitsID, 0);
    EXPECT_EQ(target->UnitsOwnership, 0);
    EXPECT_EQ(target->OverlayID, 0);
    EXPECT_EQ(gunners->UnitsID > 0, true);
}

TEST_F(UnitAttacks, NavalStrikesNeedAMapWithSeaButCountAndReportAnyway) {
    const TilePtr fleet = Fleet(here, 2, {{unit::Battleships, 5}});
    const TilePtr target = Army({1, 21, 0}, 3);
    const auto troops = Quantity(target, unit::Troops);
    // The list ends with 999, an id that no list in these tests returns; it too must use up an
    // attack and add a row.
    for (const int id : {104, 105, 107, 114, 999}) {
        SCOPED_TRACE(id);
        // Set again ahead of each strike, so that no earlier strike's use of the shared copy can
        // change the map this one sees.
        S().Attacker.GameMap = 2;  // the movement's copy tells the map: map 2 has no sea
        PTW::ExecuteAttackInternal(Map(), fleet, target, id);
        EXPECT_EQ(Quantity(target, unit::Troops), troops);
        EXPECT_FALSE(WarNews().back().ResultsWarMission);
        EXPECT_EQ(WarNews().back().ActionID, id);
    }
    EXPECT_EQ(fleet->UnitsAttacksUsed, 5);
    EXPECT_EQ(WarNews().size(), 5u);
}

TEST_F(UnitAttacks, AStormAtSeaSettlesBothFleetsAndTheirAircraft) {
    Seeded();
    // Aircraft belong to the country's row, not to the fleet, so they are set here and their
    // losses are checked on the country afterwards.
    Database::findPlayerData(2)->PlayerData[15] = 30;  // interceptors
    Database::findPlayerData(2)->PlayerData[16] = 40;  // bombers
    Database::findPlayerData(3)->PlayerData[15] = 10;
    Acting(2);
    const TilePtr mine = Fleet(here, 2, {{unit::AircraftCarriers, 8}, {unit::Battleships, 6}});
    const TilePtr theirs = Fleet({1, 20, 0}, 3, {{unit::AircraftCarriers, 1}, {unit::TransportShips, 30}});
    PTW::ExecuteAttackInternal(Map(), mine, theirs, 107);
    const TblWarNews& row = WarNews().back();
    // Reads country 2 into a copy of its own after the strike, so the check does not rest on the
    // shared working copy.
    const WorkingCopy a = [&] {
        WorkingCopy c;
        S().getPlayerData(c, 2);
        return c;
    }();
    const auto lost = [&](int type, bool attacker) {
        return row.WarBattleData[static_cast<std::size_t>(2 * (type - 1) + (attacker ? 0 : 1))];
    };
    // The recorded loss may exceed what the country had, and the stock stops at zero: a loss of 35
    // from 30 would leave 0. The ship counts below must match the recorded loss exactly.
    EXPECT_EQ(a.Interceptors, std::max(0, 30 - lost(unit::Interceptors, true)));
    EXPECT_EQ(a.Bombers, std::max(0, 40 - lost(unit::Bombers, true)));
    EXPECT_EQ(lost(unit::AircraftCarriers, true), 8 - Quantity(mine, unit::AircraftCarriers));
    EXPECT_EQ(lost(unit::TransportShips, false), 30 - Quantity(theirs, unit::TransportShips));
}

TEST_F(UnitAttacks, SubmarinesLoseWhatTheSkirmishCostsAndKeepAnEmptyGroup) {
    Seeded();
    const TilePtr subs = Fleet(here, 2, {{unit::TransportShips, 20}, {unit::Submarines, 3}});
    const TilePtr theirs = Fleet({1, 20, 0}, 3, {{unit::Battleships, 2}, {unit::TransportShips, 30}});
    // Stops early if the fleet has left its cell, since a cleared stack has nothing to strike
    // with.
    for (int strike = 0; strike < 6 && subs->UnitsID > 0; ++strike) PTW::ExecuteAttackInternal(Map(), subs, theirs, 114);
    int lost = 0;
    for (const auto& row : WarNews()) lost += row.WarBattleData[2 * (unit::Submarines - 1)];
    // The losses of several strikes are added up and may pass the three submarines held, hence the
    // floor at zero.
    EXPECT_EQ(Quantity(subs, unit::Submarines), std::max(0, 3 - lost));
    // A group worn down to nothing stays in the list; the transports keep the fleet afloat.
    if (lost >= 3) {
        EXPECT_EQ(subs->UnitsData->size(), 2u);
    }
}

// Gives country 2 a main city at (10, 20) whose guns are the garrison's artillery, with one attack
// allowed and none used.
class CityShelling : public UnitAttacks {
protected:
    const Cell city{10, 20, 0};
    TilePtr Guns(int artillery = 100) {
        TilePtr t = City(city, 2);
        t->CitiesData->front().CityDefendingArtillery = artillery;
        t->CitiesData->front().CityAttacksAllow = 1;
        return t;
    }
};

// An enemy army stands in the next cell and the countries are at war, so only the city's own state
// can hold its fire: first no guns with an attack left, then ten guns with the one attack used.
TEST_F(CityShelling, ACityWithoutGunsOrAnAttackLeftDoesNotFire) {
    War(3);
    Army({11, 21, 0}, 3);
    TilePtr t = Guns(0);
    PTW::PerformCityShellingAttacks(Map(), 2);
    t->CitiesData->front().CityDefendingArtillery = 10;
    t->CitiesData->front().CityAttacksUsed = 1;
    PTW::PerformCityShellingAttacks(Map(), 2);
    EXPECT_TRUE(WarNews().empty());
    EXPECT_FALSE(SaveWritten());
}

// The reach is a square of 1 + level cells each way, not a straight-line distance: at level 2 the
// target (13, 17), three across and three up, is hit, though an army's artillery with reach 3
// refuses the same offset.
TEST_F(CityShelling, TheGunsReachOneCellPastTheirTechnologyAndPickTheBestTarget) {
    // Country 2 is at war with 1, 3 and 4; the country shelled tells which cell was chosen.
    const struct {
        std::string name;
        int level;
        // Runs after the wars are declared and the city is placed, so a case can still change a
        // relation.
        std::function<void()> put;
        int shelled;  // 0: none
        int id;
    } cases[] = {
        {"level 0 reaches the corner of 3 x 3", 0, [&] { Army({11, 21, 0}, 3); }, 3, 101},
        {"but not two cells out", 0, [&] { Army({12, 20, 0}, 3); }, 0, 0},
        {"level 2 reaches three out", 2, [&] { Army({13, 17, 0}, 4); }, 4, 101},
        {"a city before a site before land", 1,
         [&] {
             Land({9, 20, 0}, 4);
             Site({11, 20, 0}, 1, Wood);
             // Two cells away, while the site and the land are next to the city: the kind of
             // target counts before nearness.
             City({10, 22, 0}, 3, false);
         },
         3, 201},
        {"a site", 1, [&] { Site({11, 20, 0}, 3, Wood); }, 3, 213},
        {"equal scores: the lower x, then the lower y", 1,
         [&] {
             Land({11, 19, 0}, 3);
             Land({9, 21, 0}, 4);
             // Placed last and still chosen, so the result cannot come from the order of placing.
             Land({9, 19, 0}, 1);
         },
         1, 213},
        {"a stack above 200 outranks a city", 1,
         [&] {
             City({9, 20, 0}, 4, false);
             // Troops count a tenth each, 5,000 giving 500, and the army's other groups add 1,300.
             // The total of 1,800 is far above the 200 a stack must pass to outrank a city.
             Army({11, 20, 0}, 3, 5000);  // 500 + 1,300
         },
         3, 101},
        {"a stack at sea counts half again", 1,
         [&] {
             Land({9, 20, 0}, 4);
             Sea({11, 20, 0}, 0);
             // The fleet's 90 becomes 135 at sea and beats the 130 of the army; without the factor
             // the army of country 1 would be shelled.
             Stack({11, 20, 0}, 3, 2, Groups(3, {{unit::Battleships, 6}}));  // 90 x 1.5
             Stack({10, 21, 0}, 1, 1, Groups(1, {{unit::Troops, 1300}}));    // 130
         },
         3, 101},
        {"a stack worth nothing is never chosen", 1,
         [&] { Stack({11, 20, 0}, 3, 1, Groups(3, {{unit::Troops, 5}})); }, 0, 0},
        {"only cells at war", 1,
         [&] {
             // Undoes the war with 3 that the loop has just declared; the army beside it belongs
             // to country 2 itself, so neither cell is a target.
             Level(2, 3, 5);
             Land({11, 20, 0}, 3);
             Army({9, 20, 0}, 2);
         },
         0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts a new game, so that news rows, cells and used attacks of the previous case do not
        // count in this one. The record, the seed, the wars and the technology have to be set
        // again after it.
        Again();
        CurrentRecord();
        Seeded();
        for (int enemy : {1, 3, 4}) War(enemy);
        Tech(2, tech::Artillery, c.level);
        TilePtr t = Guns();
        c.put();
        PTW::PerformCityShellingAttacks(Map(), 2);
        if (c.id == 0) {
            EXPECT_TRUE(WarNews().empty());
            // A city that finds no target keeps its attack.
            EXPECT_EQ(t->CitiesData->front().CityAttacksUsed, 0);
            continue;
        }
        ASSERT_EQ(WarNews().size(), 1u);
        EXPECT_EQ(WarNews()[0].ActionID, c.id);
        EXPECT_EQ(WarNews()[0].PrimaryCountryID, 2);
        EXPECT_EQ(WarNews()[0].TargetCountryID, c.shelled);
        EXPECT_EQ(t->CitiesData->front().CityAttacksUsed, 1);
        // Firing uses up the attack but none of the guns.
        EXPECT_EQ(t->CitiesData->front().CityDefendingArtillery, 100);
    }
}

// Both armies stand right beside a city, in reach even at level 0. The allowance of 3 only permits
// firing; it does not repeat it, so two cities give two rows and the first has used one attack.
TEST_F(CityShelling, EachCityFiresOnceWhateverItsAllowance) {
    Seeded();
    War(3);
    TilePtr first = Guns();
    first->CitiesData->front().CityAttacksAllow = 3;
    TilePtr second = City({20, 20, 0}, 2, false);
    second->CitiesData->front().CityDefendingArtillery = 50;
    second->CitiesData->front().CityAttacksAllow = 1;
    Army({11, 20, 0}, 3);
    Army({21, 20, 0}, 3);
    PTW::PerformCityShellingAttacks(Map(), 2);
    EXPECT_EQ(WarNews().size(), 2u);
    EXPECT_EQ(first->CitiesData->front().CityAttacksUsed, 1);
}

TEST_F(CityShelling, AShelledComputerCountryAnswersByTheOutcomeOnTheBattleScale) {
    // Shells on empty land hit nothing (casualty level 1): no battle at all, so country 3 at
    // level 8 only threatens (65); read as a crushing win (level 1 as rank 1) it would go to war.
    EXPECT_EQ(BattleCalculator::OutcomeRankOfCasualtyLevel(1), 0);
    Seeded();
    Land({11, 20, 0}, 3);
    War(3);
    // Country 2 is at war with 3, while 3 still holds level 8 toward 2.
    for (auto& row : SaveManager::game().tblCountryRelations)
        if (row.CRPlayerID == 3) row.CountryRelationsCountryData[2] = 8;
    // Placed after the level of 8 is written, which in turn comes after War(3) so that the
    // declaration does not overwrite it.
    Guns();
    PTW::PerformCityShellingAttacks(Map(), 2);
    ASSERT_EQ(WarNews().size(), 1u);
    EXPECT_EQ(WarNews()[0].WarBattleData[39], 1);
    ASSERT_EQ(SaveManager::game().tblRelationsNews.size(), 1u);
    EXPECT_EQ(SaveManager::game().tblRelationsNews[0].RelationsAction, 17);  // a threat, not war (10)

    // The human is never asked.
    Again();
    CurrentRecord();
    Acting(2);
    War(1);
    Land({11, 20, 0}, 1);
    Guns();
    PTW::PerformCityShellingAttacks(Map(), 2);
    // The one row proves that the shelling took place, so the empty relations news below comes
    // from the target being the human and not from a strike that never happened.
    EXPECT_EQ(WarNews().size(), 1u);
    EXPECT_TRUE(SaveManager::game().tblRelationsNews.empty());
}

}  // namespace
}  // namespace gridfront::testing_turn
