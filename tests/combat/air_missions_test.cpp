/*
 * Pins down the rules of the bombing missions by scripting the random draws in advance and
 * checking the result record. A mission runs through up to three stages, dogfight, anti-air
 * passage and bombing, and a stage rolls its chance before its losses or damage, so a script must
 * list its draws in exactly that order and kind. A roll wins when it lies below the chance, which
 * is why cases come in pairs such as 44 and 45. Fresh() begins a new case within a test, and the
 * defender's row is filled in again after it.
 */
#include "combat/air_missions.h"

#include "war_fixture.h"

namespace gridfront::testing_war {
namespace {

using namespace BattleCalculator;

// One scripted draw. The kind is kept beside the value because whole and fractional numbers are
// queued through different calls; a double holds either one exactly.
struct Draw {
    bool isFloat;
    double v;
};
Draw I(int v) { return {false, static_cast<double>(v)}; }
Draw F(float v) { return {true, v}; }

class AirMissions : public WarFixture {
protected:
    // Adds to the draws already queued, so several calls build up one script.
    void Script(std::initializer_list<Draw> draws) {
        for (const Draw& d : draws) d.isFloat ? rnd.Float(static_cast<float>(d.v)) : rnd.Int(static_cast<int>(d.v));
    }
    void Defender(int interceptors, int interceptorTech, int antiAirTech) {
        auto d = Row(2);
        d->Interceptors = interceptors;
        d->TechInterceptors = interceptorTech;
        d->TechAntiAir = antiAirTech;
    }
    // A cell of country 2 whose city is given only its anti-air; the other garrison numbers keep
    // their defaults. With 0 the passage needs no roll.
    static MapTileEntry City(int antiAir) {
        MapTileEntry cell;
        cell.Ownership = 2;
        cell.CityID = 7;
        CitiesDataEntry city;
        city.CityDesignatedID = 7;
        city.CityDefendingAntiAir = antiAir;
        cell.CitiesData->push_back(city);
        return cell;
    }
};

// One military mission against a stack of 1000 troops and 100 anti-air units, flown by 48
// interceptors and 2 bombers at technology 1 against 48 interceptors at technology 1.
struct StageCase {
    const char* name;
    std::vector<Draw> draws;
    // Stage one: 1 won, 2 lost but pressed on, 5 turned back. Stage two: 1 through, 2 held off but
    // pressed on, 4 forced back after a lost dogfight, 5 turned back. Stage three: 1 damage, 2
    // none. A 0 means the stage was not reached.
    int step1, step2, step3;
    bool aborted, success;
    int rank;
};

// In the first case 44 wins against 45, two loss shares follow, 57 gets through against 58, and
// two more shares follow. The two bombers go one to each unit type: 10 hits the troops and
// destroys 50, 99 misses the anti-air. 50 of 1100 units gives rank 3. A lost dogfight draws three
// shares, the bombers' included, and then needs a roll below 50 to press on.
TEST_F(AirMissions, MilitaryMissionThroughItsThreeStages) {
    // Dogfight chance 45 at ratio 1. Anti-air: attack 48 against strength 100 gives 60 - 0 - 100/50 = 58.
    const StageCase cases[] = {
        {"won, penetrated, damage",
         {I(44), F(0.05f), F(0.25f), I(57), F(0.0f), F(0.0f), F(10.0f), I(50), F(99.0f)},
         1,
         1,
         1,
         false,
         true,
         3},
        {"won, not penetrated, pressed on, no damage",
         {I(10), F(0.0f), F(0.2f), I(58), F(0.15f), F(0.15f), I(49), F(60.0f), F(23.0f)},
         1,
         2,
         2,
         false,
         false,
         1},
        {"won, not penetrated, turned back",
         {I(10), F(0.0f), F(0.2f), I(58), F(0.15f), F(0.15f), I(50)},
         1,
         5,
         0,
         true,
         false,
         0},
        {"lost, pressed on, penetrated, damage",
         {I(45), F(0.3f), F(0.0f), F(0.2f), I(49), I(0), F(0.1f), F(0.1f), F(99.0f), F(0.0f), I(3)},
         2,
         1,
         1,
         false,
         true,
         3},
        {"lost, turned back", {I(45), F(0.3f), F(0.0f), F(0.2f), I(50)}, 5, 0, 0, true, false, 0},
        {"lost, then not penetrated: always turned back",
         {I(45), F(0.3f), F(0.0f), F(0.2f), I(0), I(99), F(0.15f), F(0.15f)},
         2,
         4,
         0,
         true,
         false,
         0},
    };
    for (const StageCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Defender(48, 1, 1);
        MapTileEntry cell;
        cell.Ownership = 2;
        cell.UnitsID = 3;
        *cell.UnitsData = {{3, 2, 1, 1000}, {3, 2, 5, 100}};
        for (const Draw& d : c.draws) Script({d});
        // The rule gets this copy and the cell; that both still agree afterwards shows the cell's
        // own list was left alone.
        const UnitList stack = *cell.UnitsData;
        const auto r = CalculateBombMilitaryTargets(S(), 1, 2, 48, 2, 1, 1, &stack, &cell, 108);
        EXPECT_EQ(r.NewsStep1OutcomeCode, c.step1);
        EXPECT_EQ(r.NewsStep2OutcomeCode, c.step2);
        EXPECT_EQ(r.NewsStep3OutcomeCode, c.step3);
        EXPECT_EQ(r.MissionAborted, c.aborted);
        EXPECT_EQ(r.OverallMissionSuccess, c.success);
        EXPECT_EQ(r.FinalBattleOutcomeRank, c.rank);
        EXPECT_EQ(stack, *cell.UnitsData) << "the rule bombs copies";
    }
}

TEST_F(AirMissions, DogfightLossesAndTheAntiAirCountAreRecorded) {
    Defender(48, 1, 1);
    MapTileEntry cell;
    cell.UnitsID = 3;
    *cell.UnitsData = {{3, 2, 1, 1000}, {3, 2, 5, 100}};
    // 60 interceptors and 30 bombers count as 48 and 24. Lost dogfight: 0.3 x 48 = 14.4 -> 14 interceptors,
    // 0.05 x 48 = 2.4 -> 2 defenders, 0.25 x 24 = 6 bombers; anti-air 0.1 x 34 = 3.4 -> 3 interceptors.
    Script({I(45), F(0.3f), F(0.05f), F(0.25f), I(0), I(0), F(0.1f), F(0.0f)});
    for (int i = 0; i < 18; ++i) Script({F(99.0f)});  // 9 bombers per target type, all missing
    const auto r = CalculateBombMilitaryTargets(S(), 1, 2, 60, 30, 1, 1, cell.UnitsData.get(), &cell, 108);
    // The record keeps the numbers sent, though the dogfight counts only 48 and 24 of them.
    EXPECT_EQ(r.AttackerInterceptorsInitial, 60);
    EXPECT_EQ(r.AttackerBombersInitial, 30);
    EXPECT_EQ(r.DefenderInterceptorsInitial, 48);
    EXPECT_EQ(r.AttackerInterceptorsLostDogfight, 14);
    EXPECT_EQ(r.DefenderInterceptorsLostDogfight, 2);
    EXPECT_EQ(r.AttackerBombersLostDogfight, 6);
    EXPECT_EQ(r.AttackerInterceptorsLostAA, 3);
    EXPECT_EQ(r.AttackerBombersLostAA, 0);
    EXPECT_EQ(r.DefenderAAUnitsInitial, 100);
    EXPECT_TRUE(r.AntiAirPenetrated);
    EXPECT_EQ(r.NewsStep3OutcomeCode, 2);
}

// The dogfight chance, seen through the roll that just wins and the roll that just loses.
TEST_F(AirMissions, DogfightChanceFollowsThePowerRatio) {
    struct Case {
        int interceptors, tech, defenders, defenderTech, chance;
    } cases[] = {
        {48, 1, 48, 1, 45},  // ratio 1
        {48, 3, 48, 1, 55},  // ratio 3: 45 + round(10)
        {48, 1, 24, 4, 43},  // ratio 0.5: 45 - round(2.5), half to even
        {1, 1, 0, 1, 95},    // no defenders: ratio taken as 100, held at 95
        {60, 1, 48, 1, 45},  // 60 sent count as 48
    };
    for (const Case& c : cases) {
        for (int roll : {c.chance - 1, c.chance}) {
            SCOPED_TRACE(testing::Message() << c.interceptors << "@" << c.tech << " vs " << c.defenders << "@"
                                            << c.defenderTech << " roll " << roll);
            Fresh();
            Defender(c.defenders, c.defenderTech, 1);
            const bool wins = roll < c.chance;
            // Loss shares are drawn even though no bombers fly: two after a win, three after a
            // loss. The 99 then turns the survivors back, so nothing more is drawn.
            if (wins)
                Script({I(roll), F(0.0f), F(0.2f)});
            else
                Script({I(roll), F(0.2f), F(0.0f), F(0.2f), I(99)});
            const auto r = CalculateBombMilitaryTargets(S(), 1, 2, c.interceptors, 0, c.tech, 1, nullptr, nullptr, 108);
            EXPECT_EQ(r.DogfightWonByAttacker, wins);
        }
    }
}

TEST_F(AirMissions, NothingLeftToFlyAborts) {
    // No aircraft at all: the base chance, then nothing goes on.
    Defender(0, 1, 1);
    Script({I(44), F(0.0f), F(0.2f)});
    auto r = CalculateBombMilitaryTargets(S(), 1, 2, 0, 0, 1, 1, nullptr, nullptr, 108);
    EXPECT_TRUE(r.DogfightWonByAttacker);
    EXPECT_EQ(r.NewsStep1OutcomeCode, 4);
    EXPECT_TRUE(r.MissionAborted);

    // Interceptors but no bombers reach the anti-air defence and end there.
    Fresh();
    Defender(0, 1, 1);
    const MapTileEntry city = City(10);
    // The roll of 0 passes the anti-air, and its two loss shares are still drawn. Then there is no
    // bomber to drop anything, so stage two ends with code 4 and no hit roll follows.
    Script({I(0), F(0.0f), F(0.2f), I(0), F(0.0f), F(0.0f)});
    r = CalculateBombMilitaryTargets(S(), 1, 2, 10, 0, 1, 1, nullptr, &city, 215);
    EXPECT_EQ(r.NewsStep1OutcomeCode, 1);
    EXPECT_EQ(r.NewsStep2OutcomeCode, 4);
    EXPECT_EQ(r.FinalBattleOutcomeRank, 0);
}

TEST_F(AirMissions, AntiAirChanceFollowsRatioAndCount) {
    struct Case {
        // Attack is interceptors times their technology plus bombers, strength is anti-air times
        // its technology. Half of the ratio less 1 is added to 60, and a fiftieth of the count is
        // taken off: 420 against 200 is 2.1, so 60 + 1 - 2 = 59. At 5000 the count alone takes off
        // 100, and the floor of 5 holds.
        int antiAir, antiAirTech, interceptors, interceptorTech, bombers, chance;
    } cases[] = {
        {100, 2, 40, 1, 20, 58},   // attack 60 vs 200: 60 - round(0.35) - 2
        {100, 2, 40, 10, 20, 59},  // attack 420 vs 200: 60 + round(0.55) - 2
        {500, 1, 48, 1, 48, 50},   // attack 96 vs 500: 60 - round(0.404) - 10
        {5000, 1, 48, 1, 48, 5},   // held at the floor
    };
    for (const Case& c : cases) {
        for (int roll : {c.chance - 1, c.chance}) {
            SCOPED_TRACE(testing::Message() << "anti-air " << c.antiAir << " roll " << roll);
            Fresh();
            Defender(0, 1, c.antiAirTech);  // and no missiles: the run itself draws nothing
            const MapTileEntry city = City(c.antiAir);
            const bool through = roll < c.chance;
            Script({I(0), F(0.0f), F(0.2f), I(roll)});
            if (through)
                Script({F(0.0f), F(0.0f)});
            else
                Script({F(0.15f), F(0.15f), I(99)});
            const auto r =
                CalculateOperationBlackjack(S(), 1, 2, c.interceptors, c.bombers, c.interceptorTech, 1, &city);
            EXPECT_EQ(r.AntiAirPenetrated, through);
            EXPECT_EQ(r.DefenderAAUnitsInitial, c.antiAir);
            EXPECT_EQ(r.NewsStep2OutcomeCode, through ? 1 : 5);
        }
    }
}

TEST_F(AirMissions, MilitaryAntiAirCountComesFromWhatDefendsTheCell) {
    enum Holds { StackWithList, StackWithoutList, CityOnly, SiteOnly, Nothing };
    struct Case {
        const char* name;
        Holds holds;
        int count;
    } cases[] = {
        {"the stack's anti-air, not the city's", StackWithList, 30},
        {"a stack without a unit list leaves it to the city", StackWithoutList, 40},
        {"the city's", CityOnly, 40},
        {"the site's", SiteOnly, 50},
        {"nothing on the cell", Nothing, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Defender(0, 1, 1);
        // The first three kinds all stand on a cell with a city of 40, so the 30 expected for the
        // first shows that the stack's list comes before the city.
        MapTileEntry cell = c.holds == SiteOnly || c.holds == Nothing ? MapTileEntry{} : City(40);
        cell.Ownership = 2;
        if (c.holds == SiteOnly) {
            cell.ResourceID = 2;
            ResourcesDataEntry site;
            site.ResourceDefendingAntiAir = 50;
            cell.ResourcesData->push_back(site);
        }
        if (c.holds == StackWithList || c.holds == StackWithoutList) cell.UnitsID = 3;
        // Only type 5 counts: 10 + 20 = 30, and the 5 troops between them are left out.
        if (c.holds == StackWithList) *cell.UnitsData = {{3, 2, 5, 10}, {3, 2, 1, 5}, {3, 2, 5, 20}};
        if (c.holds == StackWithoutList) cell.UnitsData = nullptr;
        // Won dogfight; against any anti-air the passage fails and the bombers turn back.
        Script({I(0), F(0.0f), F(0.2f)});
        // Without anti-air there is no passage roll and no loss share, so nothing may be scripted
        // for them.
        if (c.count > 0) Script({I(99), F(0.15f), F(0.15f), I(99)});
        const auto r = CalculateBombMilitaryTargets(S(), 1, 2, 48, 2, 1, 1, nullptr, &cell, 108);
        EXPECT_EQ(r.DefenderAAUnitsInitial, c.count);
        EXPECT_EQ(r.NewsStep2OutcomeCode, c.count > 0 ? 5 : 1);
    }
}

TEST_F(AirMissions, FleetAirCoverComesFromItsCarriers) {
    Defender(0, 2, 1);
    S().Z.TechAircraftCarriers = 3;
    MapTileEntry fleet;
    fleet.UnitsID = 4;
    *fleet.UnitsData = {{4, 2, 13, 2}, {4, 2, 12, 1}};
    // Cover 2 x 3 x 10 = 60, strength 2 x 60 = 120 against attack 48 + 24 = 72: 60 - round(0.2) - 1 = 59.
    Script({I(0), F(0.0f), F(0.2f), I(59), F(0.15f), F(0.15f), I(99)});
    const auto r = CalculateBombMilitaryTargets(S(), 1, 2, 48, 24, 1, 1, fleet.UnitsData.get(), &fleet, 109);
    EXPECT_EQ(r.DefenderAAUnitsInitial, 60);
    EXPECT_FALSE(r.AntiAirPenetrated);
    EXPECT_EQ(r.NewsStep2OutcomeCode, 5);

    // A fleet without carriers has no cover: through without a roll, and the bombers hit ships only.
    Fresh();
    Defender(0, 2, 1);
    *fleet.UnitsData = {{4, 2, 12, 1}, {4, 2, 1, 500}};
    // There is no anti-air roll and no loss share here: the fourth draw is already the one
    // bomber's hit roll, and the 1 is the number of ships destroyed.
    Script({I(0), F(0.0f), F(0.2f), F(0.0f), I(1)});
    const auto r2 = CalculateBombMilitaryTargets(S(), 1, 2, 48, 1, 1, 1, fleet.UnitsData.get(), &fleet, 109);
    EXPECT_TRUE(r2.AntiAirPenetrated);
    EXPECT_EQ(r2.NewsStep2OutcomeCode, 1);
    EXPECT_EQ(r2.TargetDamage.Get(12), 1);
    EXPECT_EQ(r2.TargetDamage.Get(1), 0);
}

TEST_F(AirMissions, MilitaryBombersShareOutOverTheTargetTypes) {
    Defender(0, 1, 1);
    MapTileEntry cell;
    cell.UnitsID = 3;
    *cell.UnitsData = {{3, 2, 1, 1000}, {3, 2, 3, 50}};
    Script({I(0), F(0.0f), F(0.2f)});
    // 24 bombers, 12 per type: the first of each hits, the rest miss.
    Script({F(59.9f), I(96)});
    for (int i = 0; i < 11; ++i) Script({F(60.0f)});
    Script({F(17.9f), I(3)});
    for (int i = 0; i < 11; ++i) Script({F(18.0f)});
    const auto r = CalculateBombMilitaryTargets(S(), 1, 2, 48, 24, 1, 1, cell.UnitsData.get(), &cell, 108);
    EXPECT_EQ(r.TargetDamage.Get(1), 96);
    EXPECT_EQ(r.TargetDamage.Get(3), 3);
    EXPECT_EQ(r.FinalBattleOutcomeRank, 3);  // 99 of 1050
    // Destroyed per hit: 1 to 96 troops, 1 to 3 tanks at bomber technology 1.
    EXPECT_EQ(rnd.Draws()[4].max, 97);
    // Position 17, counted from 0, comes after three dogfight draws, the troops' twelve hit rolls
    // and one count, and the first tank roll. The upper bound is exclusive, so 4 allows 1 to 3.
    EXPECT_EQ(rnd.Draws()[17].max, 4);
}

TEST_F(AirMissions, MilitaryRankFollowsTheShareDestroyed) {
    struct Case {
        // Out of 1000 troops these are 1, 10, 25, 50, 75 and 95 percent. The 99 of 1050 in the
        // test above, about 9.4 percent, still gave rank 3, while 10 percent gives rank 4.
        int destroyed, rank;
    } cases[] = {{10, 3}, {100, 4}, {250, 5}, {500, 6}, {750, 7}, {950, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destroyed);
        Fresh();
        Defender(0, 1, 1);
        // A city garrison of 1000 troops: the run bombs the garrison list.
        MapTileEntry city = City(0);
        (*city.CitiesData)[0].CityDefendingTroops = 1000;
        Script({I(0), F(0.0f), F(0.2f)});
        int left = c.destroyed;
        while (left > 0) {
            // No hit destroys more than 96 troops, so a larger number is spread over several: 250
            // becomes 96 + 96 + 58.
            const int hit = std::min(left, 96);
            Script({F(0.0f), I(hit)});
            left -= hit;
        }
        // Rounds up, so that each scripted hit has one bomber and no bomber is left without draws:
        // (250 + 95) / 96 = 3.
        const int bombers = (c.destroyed + 95) / 96;
        const auto r = CalculateBombMilitaryTargets(S(), 1, 2, 48, bombers, 1, 1, nullptr, &city, 215);
        EXPECT_EQ(r.FinalBattleOutcomeRank, c.rank);
        EXPECT_EQ((*city.CitiesData)[0].CityDefendingTroops, 1000) << "the cell is not changed";
    }
}

TEST_F(AirMissions, ResearchMissionLowersTechnologies) {
    Defender(0, 1, 1);
    Row(2)->TechTanks = 3;           // id 11
    Row(2)->TechNuclearWarHead = 2;  // id 23
    const MapTileEntry city = City(0);
    // Bomber technology 5: hit chance 53.
    Script({I(0), F(0.0f), F(0.2f), F(52.9f), I(0), F(10.0f), I(0), F(53.0f)});
    // Three bombers fly against a chance of 53: 52.9 and 10 hit, 53 misses. Both hits draw index
    // 0, yet they land on different technologies: 23 falls from 2 to 1 and 11 from 3 to 2.
    const auto r = CalculateBombResearchTargets(S(), 1, 2, 10, 3, 1, 5, &city);
    EXPECT_EQ(r.TechLevelsLost.Get(23), 1);
    EXPECT_EQ(r.TechLevelsLost.Get(11), 1);
    EXPECT_EQ(r.FinalBattleOutcomeRank, 8);
    EXPECT_EQ(r.NewsStep3OutcomeCode, 1);
    // This mission lowers the levels in the defender's working copy itself, unlike Operation
    // Blackjack, which leaves the missile stock to its caller.
    EXPECT_EQ(S().Defender.TechNuclearWarHead, 1);
    EXPECT_EQ(S().Defender.TechTanks, 2);

    // Everything at level 1: nothing to bomb.
    Fresh();
    Defender(0, 1, 1);
    // No hit roll is scripted although 3 bombers fly: with nothing above level 1 there is nothing
    // for them to pick.
    Script({I(0), F(0.0f), F(0.2f)});
    const auto none = CalculateBombResearchTargets(S(), 1, 2, 10, 3, 1, 5, &city);
    EXPECT_EQ(none.NewsStep3OutcomeCode, 2);
    EXPECT_EQ(none.FinalBattleOutcomeRank, 1);
}

TEST_F(AirMissions, TechnologyLookupsByIdReachOnlyTheTable) {
    Row(2)->TechEspionage = 4;
    Row(2)->TechBlackout = 5;
    // Brings country 2's row into the working copy, so it has to follow the edits above.
    S().getDefenderPlayerData(2);
    EXPECT_EQ(GetDefenderTechLevel(S().Defender, 4), 4);
    EXPECT_EQ(GetDefenderTechLevel(S().Defender, 6), 0);  // the countdown technologies are not bombed
    EXPECT_FALSE(ReduceDefenderTechLevel(S().Defender, 6, 1));
    // Asked for 10 levels, it stops at level 1 and still returns true. At level 1 nothing is left
    // to lower, and the next call returns false.
    EXPECT_TRUE(ReduceDefenderTechLevel(S().Defender, 4, 10));
    EXPECT_EQ(S().Defender.TechEspionage, 1);
    EXPECT_FALSE(ReduceDefenderTechLevel(S().Defender, 4, 1));
}

TEST_F(AirMissions, IndustrialHaltScalesWithTheBombersLeft) {
    struct Case {
        // lo and hi bound the turns that may be drawn, and both rise with the bombers. The rank
        // follows the turns drawn: 2, 3, 5 and 10 turns give ranks 2, 3, 4 and 5.
        int bombers, lo, hi, drawn, rank;
    } cases[] = {{32, 3, 10, 10, 5}, {16, 2, 9, 5, 4}, {1, 2, 7, 3, 3}, {8, 2, 8, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bombers);
        Fresh();
        Defender(0, 1, 1);
        const MapTileEntry city = City(0);
        // One hit roll decides for the whole flight, whatever its size: 32 bombers use the same
        // two draws as a single one. 74.9 lies just below the chance of 75.
        Script({I(0), F(0.0f), F(0.2f), F(74.9f), I(c.drawn)});
        const auto r = CalculateBombIndustrialTargets(S(), 1, 2, 10, c.bombers, 1, 1, &city);
        EXPECT_EQ(r.FactoriesHaltedTurns, c.drawn);
        EXPECT_EQ(r.FinalBattleOutcomeRank, c.rank);
        EXPECT_EQ(rnd.Draws().back().min, c.lo);
        EXPECT_EQ(rnd.Draws().back().max, c.hi + 1);
    }
    Fresh();
    Defender(0, 1, 1);
    const MapTileEntry city = City(0);
    Script({I(0), F(0.0f), F(0.2f), F(75.0f)});
    const auto miss = CalculateBombIndustrialTargets(S(), 1, 2, 10, 32, 1, 1, &city);
    EXPECT_EQ(miss.FactoriesHaltedTurns, 0);
    EXPECT_EQ(miss.NewsStep3OutcomeCode, 2);
}

TEST_F(AirMissions, OperationBlackjackDestroysMissiles) {
    Defender(0, 1, 1);
    Row(2)->BallisticMissiles = 10;
    const MapTileEntry city = City(0);
    // Bomber technology 2: chance 82, 1 to 14 missiles per hit. The low loss range is 0 to 0.05.
    Script({I(0), F(0.05f), F(0.2f), F(81.9f), I(3), F(82.0f)});
    const auto r = CalculateOperationBlackjack(S(), 1, 2, 10, 2, 1, 2, &city);
    EXPECT_EQ(r.BallisticMissilesDestroyed, 3);
    EXPECT_EQ(r.FinalBattleOutcomeRank, 3);
    EXPECT_EQ(rnd.Draws()[1].max, 0.05f);
    EXPECT_EQ(rnd.Draws()[4].max, 15);
    EXPECT_EQ(S().Defender.BallisticMissiles, 10) << "the caller removes them";

    Fresh();
    Defender(0, 1, 1);
    Row(2)->BallisticMissiles = 10;
    // The 14 drawn is more than the stock of 10, so the first hit clears it and earns rank 5.
    Script({I(0), F(0.0f), F(0.2f), F(0.0f), I(14)});
    EXPECT_EQ(CalculateOperationBlackjack(S(), 1, 2, 10, 5, 1, 2, &city).FinalBattleOutcomeRank, 5);
    EXPECT_EQ(rnd.Draws().size(), 5u) << "the stock is gone: the other bombers do not fly";

    // Without bombers the operation ends after the dogfight, whatever interceptors are left.
    Fresh();
    Defender(0, 1, 1);
    Script({I(0), F(0.0f), F(0.2f)});
    // Code 4 comes already in stage one here, while in a military mission interceptors without
    // bombers still fly on to the anti-air.
    EXPECT_EQ(CalculateOperationBlackjack(S(), 1, 2, 10, 0, 1, 2, &city).NewsStep1OutcomeCode, 4);
}

TEST_F(AirMissions, CountryMissionsNeedACity) {
    MapTileEntry noCity;
    noCity.ResourceID = 3;
    for (const MapTileEntry* cell :
         {static_cast<const MapTileEntry*>(nullptr), static_cast<const MapTileEntry*>(&noCity)}) {
        const auto a = CalculateBombResearchTargets(S(), 1, 2, 10, 10, 1, 1, cell);
        const auto b = CalculateBombIndustrialTargets(S(), 1, 2, 10, 10, 1, 1, cell);
        const auto c = CalculateOperationBlackjack(S(), 1, 2, 10, 10, 1, 1, cell);
        for (const AirMissionResult* r :
             {static_cast<const AirMissionResult*>(&a), static_cast<const AirMissionResult*>(&b),
              static_cast<const AirMissionResult*>(&c)}) {
            EXPECT_TRUE(r->MissionAborted);
            EXPECT_EQ(r->NewsStep1OutcomeCode + r->NewsStep2OutcomeCode + r->NewsStep3OutcomeCode, 0);
            EXPECT_EQ(r->AttackerInterceptorsInitial, 10);
        }
    }
    // Holds for both cells, since nothing clears the record between them: a mission without a city
    // ends before its first draw.
    EXPECT_TRUE(rnd.Draws().empty());
}

// The arguments are the unit type and the war action. A chance of 0 marks a type the action does
// not bomb, such as ship type 12 under 108 or troops under 109. The functions need no game state,
// so no fixture is used.
TEST(AirMissionTables, HitChanceAndDamageByWarAction) {
    EXPECT_EQ(GetBomberHitChanceForUnitType(1, 108), 60.0f);
    EXPECT_EQ(GetBomberHitChanceForUnitType(5, 215), 23.0f);
    EXPECT_EQ(GetBomberHitChanceForUnitType(12, 108), 0.0f);
    EXPECT_EQ(GetBomberHitChanceForUnitType(13, 109), 15.0f);
    EXPECT_EQ(GetBomberHitChanceForUnitType(1, 109), 0.0f);
    EXPECT_EQ(GetBomberMaxLossForUnitType(1, 108), 96);
    EXPECT_EQ(GetBomberMaxLossForUnitType(11, 109), 1);
    EXPECT_EQ(GetBomberMaxLossForUnitType(14, 109), 0);
}

}  // namespace
}  // namespace gridfront::testing_war
