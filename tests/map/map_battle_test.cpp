// The battle a step starts: both sides written back, experience, who takes the cell, the war news,
// the attacked country's answer, the computer countries' memory and a fleet's carried army.
#include "map/moves_fixture.h"

namespace gridfront::maptest {
namespace {

class Battles : public MovesTest {
protected:
    // Declaring war on the attacker draws once.
    void WarWillBeDeclared() { rnd.Int(1); }
};

TEST_F(Battles, AWipedOutArmyLeavesTheCellToTheWinnerWithItsExperienceAndTheNews) {
    const int id = Stack(kFrom, 1, {Troops(10000)})->UnitsID;
    auto enemy = Stack(kLand, 2, {Troops(300), Tanks(5)});
    enemy->UnitsMovementUsed = 1;
    rnd.Int(1);  // the battle: overwhelming odds, the attacker loses nothing
    WarWillBeDeclared();

    Move(kFrom, kLand);

    const TilePtr to = Get(kLand);
    EXPECT_EQ(to->UnitsID, id);
    EXPECT_EQ(to->UnitsOwnership, 1);
    EXPECT_EQ(to->Ownership, 1);
    EXPECT_EQ(to->OverlayID, 3);
    // 300 troops and 5 tanks destroyed, and the cell entered.
    EXPECT_EQ(to->UnitsGeneralExperienceGot, 300 * 1 + 5 * 20 + 1000);
    EXPECT_EQ(to->UnitsAttacksUsed, 1);
    EXPECT_EQ(to->UnitsMovementUsed, 1);
    EXPECT_EQ(Items(to->UnitsData).front().UnitQuantity, 10000);
    EXPECT_EQ(Get(kFrom)->UnitsID, 0);

    ASSERT_EQ(WarNews().size(), 1u);
    const TblWarNews& news = WarNews()[0];
    EXPECT_EQ(news.ActionID, 100);
    EXPECT_EQ(news.PrimaryCountryID, 1);
    EXPECT_EQ(news.TargetCountryID, 2);
    EXPECT_EQ(news.FlagAttacker, 11);
    EXPECT_EQ(news.FlagDefender, 12);
    EXPECT_EQ(news.AttackerName, "Country 1");
    EXPECT_EQ(news.DefenderName, "Country 2");
    EXPECT_TRUE(news.ResultsWarMission);
    EXPECT_EQ(news.WarTurnNumber, kTurn);
    EXPECT_EQ(news.WarBattleData, S().createWarData());
    EXPECT_EQ(S().wBattleResults, 1);
    EXPECT_EQ(S().DefenderLostOf(unit::Troops), 300);
    EXPECT_EQ(S().DefenderLostOf(unit::Tanks), 5);
    EXPECT_EQ(S().AttackerLostOf(unit::Troops), 0);
    EXPECT_TRUE(S().showWarActionResults);
    EXPECT_EQ(S().targetCountryID, 2);
    EXPECT_FALSE(S().mapLoaded);
    // Country 2 answers a crushing defeat at level 5 with war; the human never remembers.
    EXPECT_EQ(Level(2, 1), 1);
    EXPECT_TRUE(BattleMemories(1).empty());
    EXPECT_TRUE(BattleMemories(2).empty());
    EXPECT_TRUE(SaveWritten());
}

TEST_F(Battles, WhenTheDefenderHoldsNobodyMovesAndAnEmptiedStackLeavesItsCell) {
    struct Case {
        const char* what;
        int attackers, defenders, roll;
        int attackersLeft, defendersLeft, rank;
    };
    const Case cases[] = {
        // Even odds lost: 55 % of the attackers and 30 % of the defenders fall.
        {"an even battle lost", 1000, 1000, 100, 450, 700, 12},
        // Hopeless: every attacker falls, 3 % of the defenders.
        {"a hopeless attack", 100, 10000, 100, 0, 9700, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        auto mover = Stack(kFrom, 1, {Troops(c.attackers)});
        const int id = mover->UnitsID;
        auto enemy = Stack(kLand, 2, {Troops(c.defenders)});
        rnd.Int(c.roll);
        WarWillBeDeclared();

        Move(kFrom, kLand);

        EXPECT_EQ(enemy->UnitsOwnership, 2);
        EXPECT_EQ(Items(enemy->UnitsData).front().UnitQuantity, c.defendersLeft);
        // The defending general learns from the attackers it destroyed.
        EXPECT_EQ(enemy->UnitsGeneralExperienceGot, c.attackers - c.attackersLeft);
        EXPECT_EQ(Get(kFrom)->UnitsID, c.attackersLeft ? id : 0);
        if (c.attackersLeft) {
            EXPECT_EQ(Items(mover->UnitsData).front().UnitQuantity, c.attackersLeft);
            EXPECT_EQ(mover->UnitsAttacksUsed, 1);
            EXPECT_EQ(mover->UnitsMovementUsed, 1);
            EXPECT_EQ(mover->UnitsGeneralExperienceGot, c.defenders - c.defendersLeft);
        }
        ASSERT_EQ(WarNews().size(), 1u);
        EXPECT_FALSE(WarNews()[0].ResultsWarMission);
        EXPECT_EQ(S().wBattleResults, c.rank);
        EXPECT_EQ(Level(2, 1), 1);
    }
}

TEST_F(Battles, AGarrisonGivesUpItsCityOrSiteOnlyWhenDestroyed) {
    struct Case {
        const char* what;
        bool city;
        int cellOwner, stackOwner;  // a stack on the city or site, 0 none
        int newsTarget, reacting;
    };
    const Case cases[] = {
        {"a city's garrison", true, 2, 0, 2, 2},
        {"a neutral site's garrison", false, 0, 0, 0, 0},
        {"a city defended by a third country's army", true, 2, 3, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        City(kElsewhere, 2, 100);  // country 2 keeps a city
        auto mover = Stack(kFrom, 1, {Troops(10000)});
        TilePtr t = c.city ? City(kLand, c.cellOwner, 100) : Site(kLand, c.cellOwner, 100);
        if (c.stackOwner) {
            Stack(kLand, c.stackOwner, {Troops(200)}, 1, c.cellOwner);
            t->OverlayID = 1;
        }
        rnd.Int(1);
        if (c.reacting) WarWillBeDeclared();

        Move(kFrom, kLand);

        EXPECT_EQ(Get(kFrom)->UnitsID, mover->UnitsID);
        EXPECT_EQ(t->Ownership, 1);
        EXPECT_EQ(t->UnitsID, 0);
        EXPECT_EQ(t->OverlayID, c.city ? 1 : 2);
        const int killed = c.stackOwner ? 200 : 100;
        EXPECT_EQ(mover->UnitsGeneralExperienceGot, killed + (c.city ? 10000 : 3500));
        EXPECT_EQ(mover->UnitsAttacksUsed, 1);
        if (c.city) {
            EXPECT_EQ(t->CitiesData->front().CityOwnership, 1);
            EXPECT_EQ(t->CitiesData->front().CityDefendingTroops, 0);
        } else {
            EXPECT_EQ(t->ResourcesData->front().ResourceOwnership, 1);
            EXPECT_EQ(t->ResourcesData->front().ResourceDefendingTroops, 0);
        }
        ASSERT_EQ(WarNews().size(), 1u);
        EXPECT_EQ(WarNews()[0].ActionID, c.city ? 200 : 211);
        EXPECT_EQ(WarNews()[0].TargetCountryID, c.newsTarget);
        EXPECT_EQ(WarNews()[0].DefenderName, c.newsTarget ? "Country 2" : "");
        if (c.reacting) {
            EXPECT_EQ(Level(c.reacting, 1), 1);
        }
        EXPECT_EQ(Level(2, 1), c.reacting == 2 ? 1 : 5);
    }
}

TEST_F(Battles, AGarrisonThatHoldsKeepsItsCityWithTheSurvivors) {
    City(kElsewhere, 2, 100);
    auto mover = Stack(kFrom, 1, {Troops(1000)});
    auto city = City(kLand, 2, 1000);
    rnd.Int(100);  // even odds, lost
    WarWillBeDeclared();
    Move(kFrom, kLand);
    EXPECT_EQ(city->Ownership, 2);
    EXPECT_EQ(city->CitiesData->front().CityDefendingTroops, 700);
    EXPECT_EQ(Items(mover->UnitsData).front().UnitQuantity, 450);
    // A garrison has no commander to learn from it.
    EXPECT_EQ(city->UnitsGeneralExperienceGot, 0);
}

// Tanks against troops at equal strength when the defender's troops are of level 1: the odds
// double against the attacker if another country's level 11 troops were used instead.
TEST_F(Battles, TheDefendingCountrysTechnologiesValueTheBattle) {
    for (bool neutral : {false, true}) {
        SCOPED_TRACE(neutral ? "a neutral site's garrison" : "a computer country's army");
        Fresh();
        EditCountry(2, [](WorkingCopy& c) { c.TechTroops = 1; });
        EditCountry(3, [](WorkingCopy& c) { c.TechTroops = 11; });
        S().getDefenderPlayerData(3);  // what the last war action left behind
        City(kElsewhere, 2, 100);
        Stack(kFrom, 1, {Tanks(100)});
        if (neutral) {
            Site(kLand, 0, 1300);
        } else {
            Stack(kLand, 2, {Troops(1300)});
            WarWillBeDeclared();
        }
        rnd.Int(40);  // wins at even odds (50), loses at one to two (30)
        Move(kFrom, kLand);
        ASSERT_EQ(WarNews().size(), 1u);
        EXPECT_TRUE(WarNews()[0].ResultsWarMission);
    }
}

TEST_F(Battles, ComputerCountriesRememberTheirBattlesAndTheHumanNeverAnswersForItself) {
    struct Case {
        const char* what;
        int attacker, defender, roll;
        bool computerTurn;
    };
    const Case cases[] = {
        {"country 2 defeats country 3", 2, 3, 1, true},
        {"country 2 is beaten by country 3", 2, 3, 100, true},
        {"country 2 attacks the human", 2, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        S().resetAttackerPlayerData();  // a fresh run: no war action loaded it yet
        S().isAITurnInProgress = c.computerTurn;
        const bool wins = c.roll == 1;
        Stack(kFrom, c.attacker, {Troops(wins ? 10000 : 100)});
        Stack(kLand, c.defender, {Troops(wins ? 100 : 10000)});
        rnd.Int(c.roll);
        if (c.defender != 1) WarWillBeDeclared();

        Move(kFrom, kLand);

        using E = AI_EventType;
        if (c.defender == 1) {
            EXPECT_TRUE(BattleMemories(1).empty());
            EXPECT_TRUE(BattleMemories(2).empty());
            EXPECT_EQ(Level(1, 2), 5);
            EXPECT_TRUE(RelationsNews().empty());
        } else {
            const Cell where = wins ? kLand : kFrom;
            EXPECT_EQ(BattleMemories(c.attacker),
                      (std::vector<AI_MemoryEvent>{{kTurn, wins ? E::UnitDefeated : E::UnitLost, c.defender, where}}));
            EXPECT_EQ(BattleMemories(c.defender),
                      (std::vector<AI_MemoryEvent>{{kTurn, wins ? E::UnitLost : E::UnitDefeated, c.attacker, where}}));
            EXPECT_EQ(Level(c.defender, c.attacker), 1);
        }
        // Nothing is shown while the computer plays.
        EXPECT_EQ(S().showWarActionResults, !c.computerTurn);
        EXPECT_FALSE(S().mapLoaded);
        EXPECT_EQ(WarNews().size(), 1u);
    }
}

TEST_F(Battles, AFleetThatLosesTransportShipsLosesThatShareOfTheArmyAboard) {
    struct Case {
        const char* what;
        int ships;
        std::vector<UnitsDataEntry> aboard, aboardAfter;
        int shipsAfter, casualty, lostCompletely;
    };
    const Case cases[] = {
        {"half of 20 ships sunk", 20, {Troops(1000), Tanks(7)}, {{1, 3, 1, 500}, {2, 3, 3, 4}}, 10, 1, 0},
        {"the only ship sunk", 1, {Troops(1000)}, {}, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // 28 battleships against 10 and the transports: odds between 2.5 and 3 to one, lost, so
        // the defenders lose 51 % of each group.
        Stack(kSeaFrom, 2, {Of(unit::Battleships, 28)}, 2);
        auto fleet = Stack(kSea, 3, {Of(unit::Battleships, 10), Of(unit::TransportShips, c.ships)}, 2);
        fleet->IsCarryingUnit = true;
        fleet->LoadedUnitID = 77;
        std::vector<UnitsDataEntry> aboard = c.aboard;
        for (auto& u : aboard) u.UnitOwnership = 3;
        fleet->LoadedUnitData = NewList(aboard);
        fleet->InitialTransportShipsWhenLoaded = c.ships;
        S().isAITurnInProgress = true;
        rnd.Int(90);
        WarWillBeDeclared();

        Move(kSeaFrom, kSea);

        ASSERT_EQ(WarNews().size(), 1u);
        EXPECT_EQ(WarNews()[0].ActionID, 119);
        EXPECT_EQ(Items(fleet->LoadedUnitData), c.aboardAfter);
        EXPECT_EQ(fleet->IsCarryingUnit, c.lostCompletely == 0);
        EXPECT_EQ(fleet->LoadedUnitID, c.lostCompletely ? 0 : 77);
        if (!c.lostCompletely) {
            EXPECT_EQ(fleet->InitialTransportShipsWhenLoaded, c.shipsAfter);
        }
        EXPECT_EQ(S().wLoadedUnitCasualty, c.casualty);
        EXPECT_EQ(S().wLoadedUnitLostCompletely, c.lostCompletely);
    }
}

TEST_F(Battles, AMineUnderAnEnemyArmyGoesOffBeforeTheBattle) {
    City(kElsewhere, 2, 100);
    const int id = Stack(kFrom, 1, {Troops(10000)})->UnitsID;
    auto enemy = Stack(kLand, 2, {Troops(100)});
    enemy->OverlayID = 7;     // over its own finished mine
    rnd.Ints({100, 350, 1});  // the mine goes off and takes 350 troops; the battle is won
    WarWillBeDeclared();

    Move(kFrom, kLand);

    const TilePtr to = Get(kLand);
    EXPECT_EQ(to->UnitsID, id);
    EXPECT_EQ(to->OverlayID, 8);
    EXPECT_EQ(Items(to->UnitsData).front().UnitQuantity, 9650);
    EXPECT_EQ(to->UnitsGeneralExperienceGot, 500 + 100 + 1000);
    ASSERT_EQ(WarNews().size(), 1u);
    EXPECT_EQ(WarNews()[0].ActionID, 100);
    EXPECT_EQ(S().wEnemyLandMines, 2);
    EXPECT_EQ(S().AttackerLostOf(unit::Troops), 350);
}

TEST_F(Battles, AFortifiedArmyIsAttackedWithoutAnAttackLeftAndDefendsBetter) {
    // 1000 against 1000: even odds of 50, 40 once fortified, so a roll of 45 loses.
    auto mover = Stack(kFrom, 1, {Troops(1000)});
    mover->UnitsAttacksUsed = 1;
    auto enemy = Stack(kLand, 2, {Troops(1000)});
    enemy->OverlayID = 5;
    rnd.Int(45);
    WarWillBeDeclared();
    Move(kFrom, kLand);
    EXPECT_EQ(S().wEnemyFortified, 1);
    EXPECT_FALSE(S().resultsWarMission);
    EXPECT_EQ(mover->UnitsAttacksUsed, 2);
}

}  // namespace
}  // namespace gridfront::maptest
