#include <functional>
#include <string>
#include <vector>

#include "map/map_tallies.h"
#include "state/save_manager.h"
#include "turn/movement_fixture.h"
#include "turn/pass_turn_movement.h"

namespace gridfront::testing_turn {
namespace {

namespace PTM = PassTurnMovement;
using Stance = PTM::AIStrategicStance;
using PTM::AIUnitMoveOption;

// Country 2 moves on a patch of open land of map 23 (no sea, nothing impassable within 3 cells of
// the centre); a map record is current and the computer turn is running.
class Movement : public MovementTest {
protected:
    Cell at;
    void SetUp() override {
        MovementTest::SetUp();
        Begin();
    }
    void Begin() {
        at = PlainArea(3);
        CurrentRecord();
        S().isAITurnInProgress = true;
    }
    void Restart() {
        Again();
        Begin();
    }
    Cell Off(int dx, int dy) const { return {at.x + dx, at.y + dy, 0}; }
    static std::vector<std::string> Kinds(const std::vector<AIUnitMoveOption>& options) {
        std::vector<std::string> kinds;
        for (const auto& o : options) kinds.push_back(o.Description);
        return kinds;
    }
    static std::vector<Cell> Targets(const std::vector<AIUnitMoveOption>& options) {
        std::vector<Cell> cells;
        for (const auto& o : options) cells.push_back(o.TargetPosition);
        return cells;
    }
    // Runs the country's phase to its end; the number of waits it made.
    int RunPhase(int playerID) {
        auto& scheduler = GetEngine().GetScheduler();
        const int owner = 0;
        scheduler.Start(&owner, PTM::ProcessMovementPhase(Map(), playerID));
        int waits = 0;
        while (scheduler.Running(&owner) > 0 && waits < 500) {
            GetEngine().Frame(0.25);
            ++waits;
        }
        return waits;
    }
    TilePtr StackOf(int unitsID) {
        for (const auto& [key, tile] : S().mapTileData)
            if (tile && tile->UnitsID == unitsID) return tile;
        return nullptr;
    }
};

TEST_F(Movement, TheStanceIsDrawnFromTheDifficultysWeightsAsWarAndPowerAdjustThem) {
    const struct {
        std::string name;
        std::function<void()> setUp;
        float sum;
        std::vector<std::pair<float, Stance>> draws;  // r and the stance it gives
    } cases[] = {
        // Difficulty 3 at peace: 30, 80, 60, 70.
        {"peace", [] {}, 240,
         {{29.9f, Stance::Defensive}, {30, Stance::Expansionist}, {109.9f, Stance::Expansionist},
          {110, Stance::Opportunistic}, {170, Stance::Conquest}, {240, Stance::Conquest}}},
        // At war and stronger: conquest 70 x 4.5 x 1.8, opportunism 60 x 3 x 1.8, expansion 80 x 0.2.
        {"war, stronger",
         [&] {
             City(Off(-20, 0), 3);
             Country(2, 9000000, 3);
             War(3);
         },
         30 + 16 + 324 + 567, {{45.9f, Stance::Expansionist}, {46, Stance::Opportunistic}, {370, Stance::Conquest}}},
        // Weaker than its strongest enemy by more than 0.6: defence 45, conquest x 0.5, opportunism x 1.2.
        {"war, weaker",
         [&] {
             City(Off(-20, 0), 3);
             Country(3, 90000000, 3);
             War(3);
         },
         45 + 16 + 216 + 157.5f, {{44.9f, Stance::Defensive}, {276.9f, Stance::Opportunistic}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [r, stance] : c.draws) {
            Restart();
            Country(2, 1000000, 3);
            c.setUp();
            Acting(2);
            rnd.Float(r);
            EXPECT_EQ(PTM::DetermineStrategicStance(S(), 2), stance) << r;
            ASSERT_EQ(rnd.Draws().size(), 1u);
            EXPECT_FLOAT_EQ(static_cast<float>(rnd.Draws()[0].max), c.sum);
        }
    }
    // A threatened main city makes it defend without a draw.
    Restart();
    City(at, 2);
    War(3);
    Army(Off(2, 2), 3);
    EXPECT_EQ(PTM::DetermineStrategicStance(S(), 2), Stance::Defensive);
    EXPECT_TRUE(rnd.Draws().empty());
}

TEST_F(Movement, StepsAreTheNeighboursTheMapEngineAllows) {
    const TilePtr army = Army(at, 2);
    Sea(Off(-1, -1));                // a general never goes to sea
    Army(Off(-1, 0), 2);            // an own stack
    Site(Off(-1, 1), 2, Wood);      // an own site
    City(Off(0, -1), 2, false);     // an own city is allowed
    Land(Off(0, 1), 4);
    Level(2, 4, 10);                // an ally's land is not
    Land(Off(1, -1), 3);            // a neighbour at peace is open
    const auto moves = PTM::FindPossibleMoves(Map(), *army);
    EXPECT_EQ(Targets(moves), (std::vector<Cell>{at, Off(0, -1), Off(1, -1), Off(1, 0), Off(1, 1)}));
    EXPECT_EQ(Kinds(moves), (std::vector<std::string>{"Stay and Defend", "", "", "", ""}));
}

TEST_F(Movement, WithoutAnAttackLeftNoStepGoesWhereOnlyAnAttackCouldGo) {
    War(3);
    const TilePtr army = Army(at, 2);
    Site(Off(1, 0), 3, Wood);     // a foreign site and city are taken by an attack
    City(Off(0, 1), 3, false);
    Land(Off(-1, 0), 3);          // foreign empty land is entered by a plain step
    const std::vector<Cell> withAttack{at, Off(-1, -1), Off(-1, 0), Off(-1, 1), Off(0, -1), Off(0, 1), Off(1, -1),
                                       Off(1, 0), Off(1, 1)};
    EXPECT_EQ(Targets(PTM::FindPossibleMoves(Map(), *army)), withAttack);
    army->UnitsAttacksUsed = army->UnitsAttacksAllow;
    EXPECT_EQ(Targets(PTM::FindPossibleMoves(Map(), *army)),
              (std::vector<Cell>{at, Off(-1, -1), Off(-1, 0), Off(-1, 1), Off(0, -1), Off(1, -1), Off(1, 1)}));
}

TEST_F(Movement, AttacksInPlaceAndAtRangeAimAtWhatTheStrikeCanHitInCountriesAtWar) {
    War(3);
    Database::findPlayerData(2)->PlayerData[23 + tech::Artillery - 1] = 1;
    const TilePtr army = Stack(at, 2, 1, Groups(2, {{unit::Troops, 100}, {unit::Artillery, 10}}));  // reach 3
    Army(Off(-1, 0), 3);                 // an enemy stack
    City(Off(0, -1), 3, false);         // an enemy city
    Land(Off(0, 1), 3);                 // enemy land holds nothing to attack or to strike
    Site(Off(-1, 1), 3, Wood, 0);       // nor does a site nobody defends, though it is taken by attack
    Site(Off(1, 0), 4, Wood);           // a site at peace
    Sea(Off(1, 1));
    Stack(Off(1, 1), 3, 2, Groups(3, {{unit::Battleships, 1}}));  // an enemy fleet on unowned sea
    Site(Off(3, 2), 3, Wood);           // 3.61 away: the strike reaches it
    City(Off(3, 3), 3, false);          // the corner of the square, 4.24 away: the strike does not
    EXPECT_EQ(Targets(PTM::FindPossibleStationaryAttacks(S(), *army)),
              (std::vector<Cell>{Off(-1, 0), Off(-1, 1), Off(0, -1), Off(1, 1)}));
    EXPECT_EQ(Targets(PTM::FindPossibleRangedAttacks(S(), *army)),
              (std::vector<Cell>{Off(-1, 0), Off(0, -1), Off(1, 1), Off(3, 2)}));
    // A city whose garrison is gone is still attacked, but not shelled; a stack on it is.
    GetTileInfo(S(), Off(0, -1))->CitiesData->front().CityDefendingTroops = 0;
    GetTileInfo(S(), Off(0, -1))->CitiesData->front().CityDefendingAPCs = 0;
    GetTileInfo(S(), Off(0, -1))->CitiesData->front().CityDefendingTanks = 0;
    EXPECT_EQ(Targets(PTM::FindPossibleRangedAttacks(S(), *army)), (std::vector<Cell>{Off(-1, 0), Off(1, 1), Off(3, 2)}));
    Army(Off(0, -1), 3);
    EXPECT_EQ(Targets(PTM::FindPossibleRangedAttacks(S(), *army)),
              (std::vector<Cell>{Off(-1, 0), Off(0, -1), Off(1, 1), Off(3, 2)}));
    // A reach of 1 or none gives no ranged attacks.
    EXPECT_TRUE(PTM::FindPossibleRangedAttacks(S(), *Army(Off(-3, -3), 2)).empty());

    // A fleet whose reach comes from its submarines strikes only fleets.
    Database::findPlayerData(2)->PlayerData[23 + tech::Submarines - 1] = 1;
    Sea(Off(-2, 2));
    const TilePtr submarines = Stack(Off(-2, 2), 2, 2, Groups(2, {{unit::Submarines, 5}}));  // reach 3
    EXPECT_EQ(Targets(PTM::FindPossibleRangedAttacks(S(), *submarines)), (std::vector<Cell>{Off(1, 1)}));
}

TEST_F(Movement, JoinsLoadsAndUnloads) {
    const TilePtr army = Army(at, 2);
    Army(Off(-1, 0), 2);
    Army(Off(0, 1), 3);
    Land(Off(1, 1), 4);
    Army(Off(1, 1), 2);  // own stack on someone else's cell
    EXPECT_EQ(Targets(PTM::FindPossibleJoinActions(S(), *army)), std::vector<Cell>{Off(-1, 0)});

    Restart();
    Sea(at, 2);
    const TilePtr fleet = Stack(at, 2, 2, Groups(2, {{unit::Battleships, 2}, {unit::TransportShips, 20}}));
    Army(Off(-1, -1), 2);
    Army(Off(0, -1), 3);
    Sea(Off(1, 0), 2);
    Stack(Off(1, 0), 2, 2, Groups(2, {{unit::Battleships, 2}}));
    EXPECT_EQ(Targets(PTM::FindPossibleLoadActions(S(), *fleet)), std::vector<Cell>{Off(-1, -1)});
    EXPECT_EQ(Targets(PTM::FindPossibleJoinActions(S(), *fleet)), std::vector<Cell>{Off(1, 0)});
    fleet->UnitsData->back().UnitQuantity = 19;
    EXPECT_TRUE(PTM::FindPossibleLoadActions(S(), *fleet).empty());

    // A fleet with an army aboard puts it ashore on free land, and joins nothing: the army would
    // be lost with the fleet it leaves.
    fleet->IsCarryingUnit = true;
    EXPECT_TRUE(PTM::FindPossibleJoinActions(S(), *fleet).empty());
    City(Off(-1, 1), 0, false);
    Land(Off(0, 1), 4);
    EXPECT_EQ(Targets(PTM::FindPossibleUnloadActions(S(), *fleet)), (std::vector<Cell>{Off(-1, 0), Off(0, 1), Off(1, -1), Off(1, 1)}));
    fleet->IsCarryingUnit = false;
    EXPECT_TRUE(PTM::FindPossibleUnloadActions(S(), *fleet).empty());
}

TEST_F(Movement, AnAttackAboveTheThresholdMovesInBeforeAnyStepIsWeighed) {
    globals.UseEngineRandom();
    platform::Random::Seed(5);
    War(3);
    const TilePtr army = Army(at, 2, 20000);
    const TilePtr enemy = Army(Off(1, 0), 3, 200);
    PTM::LastMovedFrom last;
    ASSERT_TRUE(PTM::EvaluateAndExecuteBestAction(Map(), army, Stance::Opportunistic, last));
    // The battle on entry was fought by the map engine: news, and the attack and the step used.
    ASSERT_FALSE(SaveManager::game().tblWarNews.empty());
    EXPECT_EQ(SaveManager::game().tblWarNews.back().ActionID, 100);
    EXPECT_EQ(last, std::nullopt);  // the attack check leaves no trace of where it came from
    EXPECT_TRUE(SaveWritten());
}

TEST_F(Movement, AnAttackInPlaceWinningAmongEverythingGoesThroughTheUnitAttack) {
    globals.UseEngineRandom();
    platform::Random::Seed(5);
    War(3);
    // Guns without men against a garrison of men: the trial battle gives 5 %, so the attack in
    // place (120 x 1.45 x 0.05) stays below 120, then beats the barrage (96, the garrison being weak
    // beside the guns) and the step onto the city (100) among everything.
    const TilePtr army = Stack(at, 2, 1, Groups(2, {{unit::Troops, 10}, {unit::Artillery, 1000}}));
    CitiesDataEntry& garrison = City(Off(1, 0), 3, false)->CitiesData->front();
    garrison.CityDefendingTroops = 1000;
    garrison.CityDefendingAPCs = garrison.CityDefendingTanks = 0;
    // Every other neighbour holds an own fleet: no other step, no join.
    for (const Cell& c : {Off(-1, -1), Off(-1, 0), Off(-1, 1), Off(0, -1), Off(0, 1), Off(1, -1), Off(1, 1)}) {
        Sea(c, 2);
        Stack(c, 2, 2, Groups(2, {{unit::Battleships, 1}}));
    }
    PTM::LastMovedFrom last;
    ASSERT_TRUE(PTM::EvaluateAndExecuteBestAction(Map(), army, Stance::Opportunistic, last));
    EXPECT_EQ(last, at);
    // The artillery fired at the city's garrison (201); the army stayed where it was.
    ASSERT_EQ(SaveManager::game().tblWarNews.size(), 1u);
    EXPECT_EQ(SaveManager::game().tblWarNews[0].ActionID, 201);
    EXPECT_EQ(army->UnitsAttacksUsed, 1);
    EXPECT_EQ(GetTileInfo(S(), at)->UnitsID, army->UnitsID);
    EXPECT_EQ(GetTileInfo(S(), Off(1, 0))->Ownership, 3);
}

TEST_F(Movement, NothingWorthDoingEndsTheStacksTurn) {
    const TilePtr army = Army(at, 2);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0) Land(Off(dx, dy), 4);  // a neighbour at peace all around
    PTM::LastMovedFrom last;
    EXPECT_FALSE(PTM::EvaluateAndExecuteBestAction(Map(), army, Stance::Opportunistic, last));
    EXPECT_EQ(last, std::nullopt);
    EXPECT_FALSE(SaveWritten());
}

TEST_F(Movement, DiggingInStartsTheWorkAndEndsTheStacksTurn) {
    const struct {
        std::string name;
        int commander, overlayBefore;
        std::vector<std::pair<int, int>> skills;
        int overlay, work;
    } cases[] = {
        {"fortify", 1, 0, {{3, 1}}, 6, 3},
        {"fortified already: mines", 1, 5, {{3, 2}, {1, 3}}, 7, 1},
        {"an admiral's sea mines", 2, 5, {{1, 4}}, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Own land all around, each cell holding an own stack of the other kind: nothing to do but dig in.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx != 0 || dy != 0) Stack(Off(dx, dy), 2, 3 - c.commander, Groups(2, {{unit::Troops, 10}}));
        if (c.commander == 2) Sea(at, 2);
        const TilePtr unit = Stack(at, 2, c.commander, Groups(2, {{unit::Troops, 1000}}));
        unit->OverlayID = c.overlayBefore;
        for (const auto& [type, level] : c.skills) Skill(unit, type, level);
        PTM::LastMovedFrom last;
        ASSERT_TRUE(PTM::EvaluateAndExecuteBestAction(Map(), unit, Stance::Defensive, last));
        EXPECT_EQ(unit->OverlayID, c.overlay);
        EXPECT_EQ(unit->EngineeringIndicator, c.work);
        EXPECT_FALSE(PTM::CanUnitAct(unit.get()));
        EXPECT_TRUE(SaveWritten());
    }
}

TEST_F(Movement, AJoinPoursTheStackIntoItsNeighbour) {
    const TilePtr strong = Stack(at, 2, 1, Groups(2, {{unit::Troops, 5000}, {unit::Tanks, 10}}));
    const TilePtr weak = Stack(Off(1, 0), 2, 1, Groups(2, {{unit::Troops, 100}, {unit::Artillery, 3}}));
    PTM::TransferUnitsFromUnitToUnit(Map(), strong, weak);
    EXPECT_EQ(strong->UnitsID, 0);
    EXPECT_EQ(strong->Ownership, 2);
    ASSERT_EQ(weak->UnitsData->size(), 3u);
    EXPECT_EQ((*weak->UnitsData)[0].UnitQuantity, 5100);
    EXPECT_EQ((*weak->UnitsData)[2].UnitType, unit::Tanks);
    EXPECT_EQ((*weak->UnitsData)[2].UnitDesignatedID, 3);
    EXPECT_FALSE(PTM::CanUnitAct(weak.get()));
    EXPECT_TRUE(SaveWritten());
}

TEST_F(Movement, AFleetLoadsTheArmyBesideItAndPutsItAshore) {
    // A fleet in a bay of own land: its only moves are the ships' own.
    Sea(at, 2);
    const TilePtr fleet = Stack(at, 2, 2, Groups(2, {{unit::TransportShips, 25}}));
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0) Land(Off(dx, dy), 2);
    const TilePtr army = Army(Off(1, 1), 2);
    const int armyID = army->UnitsID;
    PTM::LastMovedFrom last;
    ASSERT_TRUE(PTM::EvaluateAndExecuteBestAction(Map(), fleet, Stance::Expansionist, last));
    EXPECT_TRUE(fleet->IsCarryingUnit);
    EXPECT_EQ(fleet->LoadedUnitID, armyID);
    EXPECT_EQ(GetTileInfo(S(), Off(1, 1))->UnitsID, 0);
    // Next it lands the army on the first free cell in scan order.
    ASSERT_TRUE(PTM::EvaluateAndExecuteBestAction(Map(), fleet, Stance::Expansionist, last));
    EXPECT_FALSE(fleet->IsCarryingUnit);
    EXPECT_EQ(GetTileInfo(S(), Off(-1, -1))->UnitsID, armyID);
}

TEST_F(Movement, AStackDiggingInIsCalledHomeWhenTheMainCityIsThreatened) {
    City(Off(-2, 0), 2);
    War(3);
    Army(Off(-2, 3), 3);  // 3 from the main city
    const TilePtr miner = Army(Off(3, 0), 2);
    miner->OverlayID = 7;
    miner->EngineeringIndicator = 2;
    Army(Off(-1, 0), 2);  // the nearest cell around the city is taken
    ASSERT_TRUE(PTM::HandleEmergencyMovement(Map(), miner));
    EXPECT_EQ(miner->UnitsID, 0);  // gone from where it dug
    const TilePtr home = GetTileInfo(S(), Off(-1, -1));  // as near as (-1, 1), first in scan order
    ASSERT_TRUE(home);
    EXPECT_GT(home->UnitsID, 0);
    EXPECT_EQ(home->UnitsOwnership, 2);

    // No free cell around the city: the work is lost and the stack acts as usual.
    Restart();
    City(Off(-2, 0), 2);
    War(3);
    Army(Off(-2, 3), 3);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0) Army(Off(-2 + dx, dy), 2);
    const TilePtr stuck = Army(Off(3, 0), 2);
    stuck->OverlayID = 7;
    stuck->EngineeringIndicator = 2;
    EXPECT_FALSE(PTM::HandleEmergencyMovement(Map(), stuck));
    EXPECT_EQ(stuck->OverlayID, 0);
    EXPECT_EQ(stuck->EngineeringIndicator, 0);
    // Without a threat nothing changes.
    stuck->OverlayID = 7;
    stuck->EngineeringIndicator = 2;
    Level(2, 3, 5);
    EXPECT_FALSE(PTM::HandleEmergencyMovement(Map(), stuck));
    EXPECT_EQ(stuck->EngineeringIndicator, 2);
}

TEST_F(Movement, ACountryWithoutItsMainCityDoesNothingNotEvenDrawItsStance) {
    Army(at, 2);
    EXPECT_EQ(RunPhase(2), 0);
    EXPECT_TRUE(rnd.Draws().empty());
    EXPECT_FALSE(SaveWritten());
}

TEST_F(Movement, ACountryWithoutStacksOnlyDrawsItsStance) {
    City(Off(-3, -3), 2);
    rnd.Float(0);
    EXPECT_EQ(RunPhase(2), 0);
    EXPECT_EQ(rnd.Draws().size(), 1u);
}

TEST_F(Movement, TheStrongerStackActsFirstAndAJoinedStackActsNoMore) {
    City(Off(-3, -3), 2);
    rnd.Float(0);  // Defensive: with no threat anywhere, each army makes for the other
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) Land(Off(dx, dy), 2);
    const TilePtr weak = Army(Off(1, 0), 2, 100);
    const TilePtr strong = Army(at, 2, 20000);
    const int weakID = weak->UnitsID;
    EXPECT_EQ(RunPhase(2), 1);
    EXPECT_EQ(GetTileInfo(S(), at)->UnitsID, 0);
    ASSERT_EQ(StackOf(weakID), weak);
    EXPECT_EQ(weak->UnitsData->front().UnitQuantity, 20100);
    EXPECT_EQ(weak->UnitsMovementUsed, weak->UnitsMovementAllow);
}

TEST_F(Movement, AStackActsAtMostFiveTimesWithAWaitAfterEach) {
    City(Off(-3, -3), 2);
    rnd.Float(0);
    const TilePtr army = Army(at, 2);
    army->UnitsMovementAllow = 10;
    const int id = army->UnitsID;
    EXPECT_EQ(RunPhase(2), 5);
    ASSERT_TRUE(StackOf(id));
    EXPECT_EQ(StackOf(id)->UnitsMovementUsed, 5);
    EXPECT_GE(CountPlayerLandOwn(S(), 2), 6);
}

TEST_F(Movement, AStackAtWorkStaysAtItWhileTheMainCityIsSafe) {
    City(Off(-3, -3), 2);
    rnd.Float(0);
    const TilePtr army = Army(at, 2);
    army->OverlayID = 6;
    army->EngineeringIndicator = 1;
    EXPECT_EQ(RunPhase(2), 0);
    EXPECT_EQ(army->UnitsMovementUsed, 0);
}

}  // namespace
}  // namespace gridfront::testing_turn
