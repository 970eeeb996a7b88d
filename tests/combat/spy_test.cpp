/*
 * Checks the rules of spy missions by scripting the random draws and reading what a mission leaves
 * behind. The fixture prepares an attacker, a defender and a target cell; a test then changes what
 * its case needs, queues draws on rnd, calls a Spy function and compares the return value and the
 * fields of S() with the expected ones. Draws are queued in the order in which a mission takes
 * them: the success roll first, then a pick or an amount. The later tests check lookups of texts,
 * prices and limits, which need no draws.
 */
#include "combat/spy.h"

#include "state/kinds.h"
#include "war_fixture.h"

namespace gridfront::testing_war {
namespace {

class SpyMissions : public WarFixture {
protected:
    void SetUp() override {
        WarFixture::SetUp();
        auto& a = S().Attacker;
        a.PlayerID = 1;
        a.TurnNumber = 9;
        a.MapNumberPlayers = 4;
        // Attacker and Defender both stand at level 5, so the gap is zero and the chance is no
        // lower than the base rate rolled by Resolve(). Changing one of the two levels shifts the
        // chance in the tests that do not set them.
        a.TechEspionage = 5;
        auto& d = S().Defender;
        d.PlayerID = 2;
        d.MapNumberPlayers = 4;
        d.CountryName = "Ruritania";
        d.TechCounterEspionage = 5;
        tile.Ownership = 2;
        tile.UnitsID = 3;
        tile.UnitsGeneralID = 5;
        tile.UnitsGeneralName = "Gen. Vorn";
        // In the stack below, the third number of an entry is the unit kind and the fourth its
        // quantity: 250 of kind 1 (troops), 4 of kind 3 (tanks), 6 of kind 11 (transport ships)
        // and an empty group of kind 13 (carriers). The expected bribe and dissension results
        // depend on these quantities.
        tile.UnitsGeneralExperienceUsed = 700;
        *tile.UnitsData = {{3, 2, 1, 250}, {3, 2, 3, 4}, {3, 2, 11, 6}, {3, 2, 13, 0}};
    }
    // The success roll at the chance itself always succeeds.
    int Resolve(int mission) {
        // The clamp keeps the queued roll within 1 to 100 even for a base rate of 0. This is the
        // one draw queued here, so a mission that goes on to pick or draw an amount has to queue
        // its draws itself.
        rnd.Int(std::max(1, std::min(100, Spy::GetSpyMissionBaseSuccessRate(mission))));
        return Spy::GetSpyMissionResult(S(), mission, &tile);
    }
    MapTileEntry tile;
};

// A gap of one level or less either way leaves the base rate; beyond that the whole gap counts,
// not just the part above one. Mission 101 at 6 against 4 gives 40 + 2 x 5 = 50, and at 2 against
// 5 it gives 40 - 3 x 5 = 25.
TEST_F(SpyMissions, SuccessChanceFromTheEspionageGap) {
    struct Case {
        int mission, espionage, counter, chance;
    } cases[] = {
        {101, 5, 4, 40},                    // a gap of 1 gives the base rate
        {101, 4, 5, 40},  {101, 6, 4, 50},  // base + 2 x gain
        {101, 2, 5, 25},                    // base - 3 x gain
        {211, 10, 0, 13},                   // base 3, gain 1
        {103, 0, 9, -7},                    // a chance below 0 never succeeds
    };
    for (const Case& c : cases) {
        // The two rolls sit on either side of the limit: with a chance of 13, a roll of 13 must
        // succeed and 14 must fail.
        for (int roll : {c.chance, c.chance + 1}) {
            // A roll outside 1 to 100 cannot occur. For the chance of -7 both rolls are skipped,
            // so the loop checks nothing for that row and the block after it does.
            if (roll < 1 || roll > 100) continue;
            SCOPED_TRACE(testing::Message() << c.mission << " roll " << roll);
            Fresh();
            S().Attacker.TechEspionage = c.espionage;
            S().Defender.TechCounterEspionage = c.counter;
            // Mission 211 fails without relation rows, so they are filled in for every case. The 5
            // between countries 1 and 2 stays below the 10 that counts as an alliance.
            Relations(1) = {0, 100, 5, 5, 5};
            Relations(2) = {0, 5, 100, 5, 5};
            rnd.Int(roll);
            EXPECT_EQ(Spy::GetSpyMissionResult(S(), c.mission, &tile), roll <= c.chance ? 1 : 0);
        }
    }
    // With levels 0 against 9 the chance is 2 - 9 x 1 = -7. Even the lowest roll, 1, has to fail.
    Fresh();
    S().Defender.TechCounterEspionage = 9;
    S().Attacker.TechEspionage = 0;
    rnd.Int(1);
    EXPECT_EQ(Spy::GetSpyMissionResult(S(), 103, &tile), 0);
}

TEST_F(SpyMissions, ResultOfEveryMission) {
    // A to D are the expected spyDataA to spyDataD, whose meaning changes with the mission: in 103
    // C is the commander and D the country, while in 202 C is the country. An achievement of 0
    // means that none is completed.
    struct Case {
        int mission;
        std::vector<int> draws;  // after the success roll
        int result, A, B;
        std::string C, D;
        int achievement;
    } cases[] = {
        {101, {}, 1, 0, 0, "", "", 0},
        {102, {30}, 1, 30, 0, "", "", 0},
        {103, {}, 1, 1, 0, "Gen. Vorn", "Ruritania", 21},
        {104, {}, 1, 1, 0, "", "", 19},
        // The bribed commander's stack: 250 troops and 4 tanks under a level-1 commander
        // (700 experience); the transport ships and the empty carrier group do not count.
        {105, {}, 1, 1, 84, "Gen. Vorn", "Ruritania", 20},
        {201, {}, 1, 0, 0, "", "", 0},
        {202, {}, 1, 1, 3, "Ruritania", "", 27},
        {203, {}, 1, 0, 0, "", "Ruritania", 0},
        {204, {}, 1, 0, 0, "", "Ruritania", 0},
        {205, {24}, 1, 1, 10, "", "", 22},
        {206, {1, 3}, 1, 5, 3, "", "", 23},
        {207, {}, 1, 1, 50000, "", "", 0},
        {208, {14000}, 1, 1, 14000, "", "", 24},
        {209, {0, 2}, 1, 1, 2, "Ruritania", "Freedonia", 0},
        {210, {}, 1, 1, 20, "", "", 0},
        {211, {}, 1, 1, 0, "", "", 0},
        {212, {}, 1, 1, 10, "", "", 25},
        {213, {}, 1, 1, 0, "", "", 26},
        {302, {}, 1, 1, 0, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        Fresh();
        auto& d = S().Defender;
        // Ten interceptors are fewer than the 24 drawn for mission 205, so its B is 10: the loss
        // stops at what is there. The money is what 207 reports in B.
        d.Interceptors = 10;
        d.Money = 50000;
        d.BallisticMissiles = 250;
        // Mission 206 draws 1 and 3 but reports technology 5. Level 1 has nothing to lose, so the
        // pick passes on to anti-air, whose level 4 can give up the full 3 levels.
        d.TechTroops = 1;
        d.TechAntiAir = 4;  // sabotage index 5
        Relations(1) = {0, 100, 5, 5, 5};
        // For the framing mission 209 the Defender's row decides who can be blamed. Country 1 is
        // the spying one and 8 with country 3 is too friendly, which leaves country 4 at 6. The
        // first draw of 0 then takes the first and only candidate.
        Relations(2) = {0, 5, 100, 8, 6};
        Relations(4) = {0, 5, 6, 5, 100};
        Row(4)->CountryName = "Freedonia";
        // A roll of 1 succeeds for all missions in the table, since the lowest chance among them
        // is 2. The mission's own draws must be queued after it.
        rnd.Int(1);
        for (int v : c.draws) rnd.Int(v);
        EXPECT_EQ(Spy::GetSpyMissionResult(S(), c.mission, &tile), c.result);
        EXPECT_EQ(S().spyDataA, c.A);
        EXPECT_EQ(S().spyDataB, c.B);
        EXPECT_EQ(S().spyDataC, c.C);
        EXPECT_EQ(S().spyDataD, c.D);
        EXPECT_EQ(S().activateAchievement, c.achievement);
        if (c.achievement != 0) {
            EXPECT_EQ(S().completedAchievement[static_cast<std::size_t>(c.achievement)], 1);
        }
        // Both sides remember the success.
        EXPECT_EQ(S().aiMemory[1], (std::vector<AI_MemoryEvent>{{9, AI_EventType::SpySuccessAgainst, 2}}));
        // An entry holds the turn, 9 from SetUp(), the event and the other country, so the
        // Defender's entry names country 1 and the Attacker's names country 2.
        EXPECT_EQ(S().aiMemory[2], (std::vector<AI_MemoryEvent>{{9, AI_EventType::SpySuccessBy, 1}}));
    }
}

TEST_F(SpyMissions, EffectsAppliedByTheRules) {
    // Leader assassination sets the countdown; the commander bribe fills the stack counts.
    Resolve(202);
    EXPECT_EQ(S().Defender.spyAssassination, 3);
    // The old count of 99 shows that the bribe overwrites the stack counts: adding to them would
    // give 349 instead of 250.
    S().TileZ.dataTroops = 99;
    Resolve(105);
    EXPECT_EQ(S().TileZ.dataTroops, 250);
    EXPECT_EQ(S().TileZ.dataTanks, 4);
    EXPECT_EQ(S().TileZ.dataAircraftCarriers, 0);

    // Framing: the Defender and the framed country (4, the only one not friendly) drop by the levels lost.
    Fresh();
    Relations(2) = {0, 5, 100, 8, 6};
    Relations(4) = {0, 5, 6, 5, 100};
    Row(4)->CountryName = "Freedonia";
    // The roll of 1 succeeds, 0 picks country 4 and 3 is the number of levels lost. The relation
    // goes from 6 to 3 in both rows, which have to stay equal, while the Defender's 5 and 8 with
    // the others do not move.
    rnd.Int(1).Int(0).Int(3);
    EXPECT_EQ(Spy::GetSpyMissionResult(S(), 209, &tile), 1);
    EXPECT_EQ(Relations(2), (std::vector<int>{0, 5, 100, 8, 3}));
    EXPECT_EQ(Relations(4), (std::vector<int>{0, 5, 3, 5, 100}));
    EXPECT_TRUE(!S().aiMemory.contains(4)) << "framing leaves no memories";

    // Nobody to frame.
    Fresh();
    // At 8 and 9 both other countries count as friendly. The mission still returns success but
    // reports 0 in spyDataA, and no draw is queued beyond the success roll because there is nobody
    // to pick.
    Relations(2) = {0, 5, 100, 8, 9};
    rnd.Int(1);
    EXPECT_EQ(Spy::GetSpyMissionResult(S(), 209, &tile), 1);
    EXPECT_EQ(S().spyDataA, 0);
}

// Resolve() queues a winning roll, so a result of 0 here comes from the missing target and not
// from bad luck. The same missions succeed in the table test with 250 troops, a commander and a
// stack in place.
TEST_F(SpyMissions, MissionsFailWhenTheTargetLacksWhatTheyActOn) {
    struct Case {
        const char* name;
        int mission;
        int troops, generalID, unitsID;
    } cases[] = {
        {"dissension among 100 troops", 102, 100, 5, 3},
        {"no commander to assassinate", 103, 250, 0, 3},
        {"no stack to disrupt", 104, 250, 5, 0},
        {"no commander to bribe", 105, 250, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        (*tile.UnitsData)[0].UnitQuantity = c.troops;
        tile.UnitsGeneralID = c.generalID;
        tile.UnitsID = c.unitsID;
        EXPECT_EQ(Resolve(c.mission), 0);
        EXPECT_EQ(S().activateAchievement, 0);
    }
    // Nothing at level 2 or more to sabotage.
    Fresh();
    // The fixture's level 5 would itself be open to sabotage, so it goes down to 1. That also
    // raises the chance to 10 + 4 x 3 = 22, and the roll of 10 passes; the mission fails
    // afterwards, when the pick of 7 leads to no technology with a level to lose.
    S().Defender.TechCounterEspionage = 1;
    rnd.Int(10).Int(7);
    EXPECT_EQ(Spy::GetSpyMissionResult(S(), 206, &tile), 0);
    // Rigging elections between allies, or without relation rows.
    Fresh();
    // A relation of 10 is an alliance. The roll of 3 equals the base rate and would succeed, so it
    // is the alliance that makes the mission fail.
    Relations(1) = {0, 100, 10};
    Relations(2) = {0, 10, 100};
    rnd.Int(3);
    EXPECT_EQ(Spy::GetSpyMissionResult(S(), 211, &tile), 0);
    Fresh();
    rnd.Int(3);
    EXPECT_EQ(Spy::GetSpyMissionResult(S(), 211, &tile), 0);
    // No target cell: nothing is drawn or changed.
    Fresh();
    // The 7 is a marker: it must still be there afterwards, which shows that the call returns
    // before it writes any result.
    S().spyDataA = 7;
    EXPECT_EQ(Spy::GetSpyMissionResult(S(), 101, nullptr), 0);
    EXPECT_EQ(S().spyDataA, 7);
}

// A failed mission still fills in the names that it would show on success, but completes nothing
// else: neither country gets a memory entry. Mission 208 has no names to show and leaves both
// empty.
TEST_F(SpyMissions, FailureKeepsTheNamesTheNewsShows) {
    struct Case {
        int mission;
        std::string C, D;
    } cases[] = {{103, "Gen. Vorn", "Ruritania"},
                 {105, "Gen. Vorn", "Ruritania"},
                 {202, "Ruritania", ""},
                 {203, "", "Ruritania"},
                 {208, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        Fresh();
        // The highest roll fails for all these missions, since the best chance among them is the
        // 60 of mission 203.
        rnd.Int(100);
        EXPECT_EQ(Spy::GetSpyMissionResult(S(), c.mission, &tile), 0);
        EXPECT_EQ(S().spyDataC, c.C);
        EXPECT_EQ(S().spyDataD, c.D);
        EXPECT_TRUE(S().aiMemory.empty());
    }
}

// The theft limit is 30 for each full hundred, in whole numbers: 33400 gives 334 x 30 = 10020, but
// 33399 gives 333 x 30 = 9990. The lower bound is 10000 if the limit reaches it, otherwise 1.
// Below a hundred the product would be 0, so the whole holding becomes the limit. Mission 210
// takes 10 for each full hundred: 250 gives 20 and 99 gives 0.
TEST_F(SpyMissions, AmountsStayWithinWhatTheTargetHolds) {
    struct Case {
        int mission, holding;
        int least, most;  // of the amount draw; 0 and 0 when nothing is drawn
        int drawn, B;
    } cases[] = {
        {208, 33400, 10000, 10020, 10020, 10020},
        {208, 33399, 1, 9990, 1, 1},
        {208, 50, 1, 50, 50, 50},  // under a hundred: from what is there
        {208, 0, 0, 0, 0, 0},      // an empty treasury loses nothing
        {205, 3, 0, 24, 24, 3},
        {210, 99, 0, 0, 0, 0},
        {210, 250, 0, 0, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mission << " against " << c.holding);
        Fresh();
        // The holding goes into all three fields, so one column serves missions 208, 205 and 210
        // alike.
        S().Defender.Money = c.holding;
        S().Defender.Interceptors = c.holding;
        S().Defender.BallisticMissiles = c.holding;
        rnd.Int(1);
        if (c.most > 0) rnd.Int(c.drawn);
        // Finding nothing to take is no failure: an empty treasury still returns 1, with a loss of
        // 0.
        EXPECT_EQ(Spy::GetSpyMissionResult(S(), c.mission, &tile), 1);
        EXPECT_EQ(S().spyDataB, c.B);
        if (c.most > 0) {
            // Draw 0 is the success roll, so the amount is draw 1. The recorded maximum is
            // exclusive, hence the 1 added to the highest amount.
            EXPECT_EQ(rnd.Draws()[1].min, c.least);
            EXPECT_EQ(rnd.Draws()[1].max, c.most + 1);
        }
    }
}

TEST_F(SpyMissions, SabotagePicksATechnologyThatCanLoseALevel) {
    // Index 7 (transport helicopters) is at level 2: it loses exactly one level whatever is drawn.
    S().Defender.TechTransportHelicopters = 2;
    // The draws are the success roll, technology 7 and 3 levels. The loss is capped so that level
    // 1 remains: 2 - 1 = 1, not 3.
    rnd.Int(1).Int(7).Int(3);
    EXPECT_EQ(Spy::GetSpyMissionResult(S(), 206, &tile), 1);
    EXPECT_EQ(S().spyDataA, 7);
    EXPECT_EQ(S().spyDataB, 1);
    EXPECT_EQ(Spy::SabotageTechnology(7), tech::TransportHelicopters);
    EXPECT_EQ(Spy::SabotageTechnology(11), tech::Battleships);
    // There are 20 sabotage indexes starting at 1; one past the end yields 0 instead of a
    // technology.
    EXPECT_EQ(Spy::SabotageTechnology(21), 0);
}

// A city hides a resource site, and a site hides a stack: the first row holds all three and
// reports just the city. An empty cell is a successful mission too, with its own result.
TEST_F(SpyMissions, ReconnaissanceNamesWhatTheCellHolds) {
    struct Case {
        int city, site, stack, A;
    } cases[] = {{4, 2, 3, Spy::ReconCity},
                 {0, 2, 3, Spy::ReconResourceSite},
                 {0, 0, 3, Spy::ReconStack},
                 {0, 0, 0, Spy::ReconNothing}};
    for (const Case& c : cases) {
        Fresh();
        tile.CityID = c.city;
        tile.ResourceID = c.site;
        tile.UnitsID = c.stack;
        rnd.Int(1);
        EXPECT_EQ(Spy::GetSpyMissionResult(S(), 302, &tile), 1);
        EXPECT_EQ(S().spyDataA, c.A);
    }
    // Satellite reconnaissance has no success rate: the approval pop-up grants it without a roll.
    Fresh();
    // Both the base rate and the gain of 301 are 0, so even a roll of 1 fails.
    rnd.Int(1);
    EXPECT_EQ(Spy::GetSpyMissionResult(S(), 301, &tile), 0);
}

TEST_F(SpyMissions, OnlyTheHumansOwnMissionsCompleteAchievements) {
    // Country 3 carries out the mission with full effect, as spyDataA shows, yet the achievement
    // that country 1 gets for mission 213 stays untouched.
    S().Attacker.PlayerID = 3;
    Resolve(213);
    EXPECT_EQ(S().spyDataA, 1);
    EXPECT_EQ(S().activateAchievement, 0);
    EXPECT_EQ(S().completedAchievement[26], 0);
    // A claimed achievement is not completed again.
    Fresh();
    // The entry in achievement marks number 26 as claimed already, so a further success must not
    // announce it again.
    S().achievement[26] = 1;
    Resolve(213);
    EXPECT_EQ(S().activateAchievement, 0);
}

// The chance is 20 plus 10 for each level by which the drones lead, up to 100: 3 against 1 gives
// 40, and the skill raises the defence to 2, giving 30. Without a lead it is 0. With no anti-air
// units it is 100 whatever the levels.
TEST_F(SpyMissions, DroneReconnaissanceChance) {
    struct Case {
        const char* name;
        int drones, antiAirUnits, antiAirTech, skill, chance;
        bool droneLostOnFailure;
    } cases[] = {
        {"drones ahead by two", 3, 10, 1, 0, 40, true},    {"the skill adds a level", 3, 10, 1, 1, 30, true},
        {"no anti-air units", 1, 0, 9, 1, 100, false},     {"equal levels", 4, 10, 4, 0, 0, true},
        {"anti-air ahead by three", 1, 10, 4, 0, 0, true}, {"far ahead", 20, 10, 1, 0, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int roll : {c.chance, c.chance + 1}) {
            if (roll < 1 || roll > 100) continue;
            Fresh();
            S().Attacker.TechDrones = c.drones;
            // Starting with 5 drones makes the loss visible: a failed flight leaves 4, and a
            // successful one all 5.
            S().Attacker.Drones = 5;
            S().TileZ.dataAntiAir = c.antiAirUnits;
            S().TileZ.tExtraAntiAirDefense = c.skill;
            S().Defender.TechAntiAir = c.antiAirTech;
            rnd.Int(roll);
            const bool success = roll <= c.chance;
            EXPECT_EQ(Spy::GetSpyDronesResults(S(), 2), success ? 1 : 0);
            EXPECT_EQ(S().Attacker.Drones, (!success && c.droneLostOnFailure) ? 4 : 5);
        }
    }
    Fresh();
    EXPECT_EQ(Spy::GetSpyDronesResults(S(), 0), 0);
}

TEST_F(SpyMissions, DetailButtonOnlyForForeignTargets) {
    // The button needs a success, a cell owned by another country and a mission that reveals
    // details, which 205 does not. For reconnaissance the cell must also hold something: 302 is
    // shown with an overlay but no units, and not shown when both are 0.
    struct Case {
        int mission;
        bool success;
        int owner, units, overlay;
        bool shown;
    } cases[] = {
        {101, true, 2, 0, 0, true},  {213, true, 2, 0, 0, true},  {101, false, 2, 3, 0, false},
        {301, true, 2, 3, 0, true},  {302, true, 2, 0, 1, true},  {302, true, 2, 0, 2, true},
        {302, true, 1, 3, 1, false},  // the spying country's own cell
        {302, true, 0, 3, 0, false}, {302, true, 2, 0, 0, false}, {205, true, 2, 3, 1, false},
    };
    // No Fresh() is needed, because every case writes all the cell fields that vary and nothing is
    // drawn.
    for (const Case& c : cases) {
        S().TileZ.Ownership = c.owner;
        S().TileZ.UnitsID = c.units;
        S().TileZ.OverlayID = c.overlay;
        EXPECT_EQ(Spy::showButtonResults(S(), c.mission, c.success), c.shown) << c.mission << " owner " << c.owner;
    }
}

// ---- catalogue ----

TEST_F(SpyMissions, CatalogueOfEveryMission) {
    struct Case {
        int id;
        const char* picture;
        int name, cost, base, gain;
    } cases[] = {
        {101, "spy_military_intelligence_general", 10522, 55000, 40, 5},
        {102, "spy_cause_dissension", 10528, 250000, 8, 3},
        {103, "spy11", 10531, 400000, 2, 1},
        {104, "spy_disrupt_communication", 10567, 175000, 20, 3},
        {105, "spy13", 10570, 750000, 5, 1},
        {201, "spy1", 10522, 55000, 40, 5},
        {202, "spy_assassinate_leader", 10534, 500000, 2, 1},
        {203, "spy2", 10537, 50000, 60, 5},
        {204, "spy3", 10540, 85000, 35, 5},
        {205, "spy4", 10543, 185000, 15, 3},
        {206, "spy5", 10546, 200000, 10, 3},
        {207, "spy6", 10549, 250000, 17, 3},
        {208, "spy_steal_money", 10552, 100000, 13, 3},
        {209, "spy_frame_other_country", 10555, 700000, 5, 1},
        {210, "spy10", 10558, 225000, 7, 3},
        {211, "spy_rig_elections", 10561, 950000, 3, 1},
        {212, "spy_cyber_attack", 10564, 145000, 5, 3},
        {213, "spy_infiltrate_war_room", 10573, 225000, 6, 2},
        {301, "spy_satellite", 10587, 250000, 0, 0},
        {302, "spy_uav", 10588, 2500, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Spy::GetSpyMissionSprite(c.id), std::string("Images/spy/") + c.picture);
        EXPECT_EQ(Spy::GetSpyMissionText(c.id), "_GAMETEXT" + std::to_string(c.name));
        EXPECT_EQ(Spy::GetSpyMissionCost(c.id), c.cost);
        EXPECT_EQ(Spy::GetSpyMissionBaseSuccessRate(c.id), c.base);
        EXPECT_EQ(Spy::GetSpyIncreasesChance(c.id), c.gain);
    }
    EXPECT_EQ(Spy::GetSpyMissionSprite(106), "Images/spy/spyicon");
    EXPECT_EQ(Spy::GetSpyMissionText(106), "???");
    EXPECT_EQ(Spy::GetSpyMissionCost(106), 0);
    EXPECT_EQ(Spy::GetSpyMissionExplainText1(106), "???");
}

TEST_F(SpyMissions, ExplanationParagraphsCarryTheEffectNumbers) {
    struct Case {
        int id, p1, p2;
        const char* placeholder;
        const char* value;
    } cases[] = {
        {101, 10523, 10526, nullptr, nullptr},         {102, 10529, 10530, "{precentTroopsLeave}", "15"},
        {103, 10532, 10533, nullptr, nullptr},         {104, 10568, 10569, "{turnLost}", "3"},
        {105, 10571, 10572, nullptr, nullptr},         {201, 10524, 10527, nullptr, nullptr},
        {202, 10535, 10536, "{turnLost}", "3"},        {203, 10538, 10539, nullptr, nullptr},
        {204, 10541, 10542, nullptr, nullptr},         {205, 10544, 10545, "{canLost}", "24"},
        {206, 10547, 10548, "{canLost}", "3"},         {207, 10550, 10551, nullptr, nullptr},
        {208, 10553, 10554, "{precentCanLose}", "30"}, {209, 10556, 10557, "{levelsNumber}", "3"},
        {210, 10559, 10560, nullptr, nullptr},         {211, 10562, 10563, nullptr, nullptr},
        {212, 10565, 10566, "{turnLost}", "10"},       {213, 10574, 10575, nullptr, nullptr},
        {301, 10593, 10594, nullptr, nullptr},         {302, 10849, 10850, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string p1 = "_GAMETEXT" + std::to_string(c.p1), p2 = "_GAMETEXT" + std::to_string(c.p2);
        // The backslash and n are two characters in the wording, and the expected text has a real
        // line break in their place.
        const std::string t1 = c.placeholder ? std::string("up to ") + c.placeholder + "\\nmore" : p1;
        const std::string t2 = c.placeholder ? std::string(c.placeholder) + " {turnLost}" : p2;
        const ScopedTestLanguage wording{{p1, t1}, {p2, t2}};
        const std::string e1 = c.placeholder ? std::string("up to ") + c.value + "\nmore" : p1;
        // A placeholder that the mission does not use stays as written. Mission 205 turns the
        // second wording into 24 {turnLost}, while 202, whose own placeholder is {turnLost}, gives
        // 3 3.
        const std::string e2 = c.placeholder ? std::string(c.value) + " " +
                                                   (std::string(c.placeholder) == "{turnLost}" ? c.value : "{turnLost}")
                                             : p2;
        EXPECT_EQ(Spy::GetSpyMissionExplainText1(c.id), e1);
        EXPECT_EQ(Spy::GetSpyMissionExplainText2(c.id), e2);
    }
}

TEST_F(SpyMissions, SuccessRateTexts) {
    const ScopedTestLanguage wording{{"_GAMETEXT10525", "{baseSuccessRate}+{spyIncreasesChance}"},
                                     {"_GAMETEXT11036", "drones {baseSuccessRate}"},
                                     {"_GAMETEXT11034", "base {baseSuccessRate}\\nend"}};
    S().Attacker.TechEspionage = 6;
    S().Attacker.TechDrones = 4;
    // The second explanation takes its rate from this selected mission and not from its argument:
    // called with 101 it shows 20, the base rate of 302, and not 40.
    S().spySelectedMission = 302;
    EXPECT_EQ(Spy::GetSpySuccessRateExplainText1(S(), 209),
              "_GAMETEXT11033\r\n_GAMETEXT10251 _GAMETEXT10185: 6\r\n5+1\r\n");
    EXPECT_EQ(Spy::GetSpySuccessRateExplainText1(S(), 999),
              "_GAMETEXT11033\r\n_GAMETEXT10251 _GAMETEXT10185: 6\r\n???");
    EXPECT_EQ(Spy::GetSpySuccessRateExplainText1(S(), 301), "_GAMETEXT11033\r\n_GAMETEXT11035");
    EXPECT_EQ(Spy::GetSpySuccessRateExplainText1(S(), 302), "_GAMETEXT11033\r\n_GAMETEXT10275: 4\r\ndrones 20");
    EXPECT_EQ(Spy::GetSpySuccessRateExplainText2(S(), 101), "base 20\nend");
    S().optionViewScreen = 777;  // the option catalogue explains without a country's level
    EXPECT_EQ(Spy::GetSpySuccessRateExplainText1(S(), 208), "_GAMETEXT11033\r\n13+3\r\n");
}

// Up to level 20 the limit is 1 + (level + 1) / 3 in whole numbers: level 4 gives 2 and level 5
// gives 3. It stops at 8, where level 25 would otherwise give 9, and a negative level allows none.
TEST(SpyLimits, MissionsAllowedPerTurn) {
    const int expected[] = {1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8};
    for (int level = 0; level <= 20; ++level) EXPECT_EQ(Spy::GetMaxSpyActions(level), expected[level]) << level;
    EXPECT_EQ(Spy::GetMaxSpyActions(25), 8);
    EXPECT_EQ(Spy::GetMaxSpyActions(-1), 0);
}

TEST_F(SpyMissions, SabotagedTechnologyNames) {
    // Entry i - 1 belongs to sabotage index i. The text numbers do not rise steadily (10287 stands
    // before 10285), so an index cannot be computed from them and the order here matters.
    const int names[] = {10652, 10267, 10269, 10271, 10273, 10275, 10277, 10279, 10281, 10283,
                         10287, 10285, 10291, 10289, 10236, 10218, 10251, 10254, 10245, 10248};
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(Spy::GetSpyMissionSabotageTechText(i), "_GAMETEXT" + std::to_string(names[i - 1])) << i;
    EXPECT_EQ(Spy::GetSpyMissionSabotageTechText(0), "???");
    EXPECT_EQ(Spy::GetSpyMissionSabotageTechText(21), "???");
}

}  // namespace
}  // namespace gridfront::testing_war
