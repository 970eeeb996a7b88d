#include "combat/storm_at_sea.h"

#include "war_fixture.h"

namespace gridfront::testing_war {
namespace {

using namespace BattleCalculator;

class StormAtSea : public WarFixture {
protected:
    StormAtSeaFullResult Storm(const UnitList& attacker, const UnitList& defender, int attackerInterceptors = 0,
                               int attackerBombers = 0, int defenderInterceptors = 0, int defenderBombers = 0,
                               int attackerBomberTech = 1, int defenderInterceptorTech = 1) {
        return CalculateStormAtSeaOutcome(S().TileZ, &attacker, 3, 1, attackerBomberTech, 1, 1, 1, attackerInterceptors,
                                          attackerBombers, &defender, 1, defenderInterceptorTech, 1, 1, 1, 1,
                                          defenderInterceptors, defenderBombers);
    }
};

TEST_F(StormAtSea, EngagementChanceAndLossShares) {
    // 40 of technology 2 against 20 of technology 2: ratio 2, chance 50 + 7; base shares 0.8 and 0.25.
    rnd.Int(57).Float(0.5f).Float(0.3f);
    const auto won = CalculateAirPhaseCombat(40, 2, 20, 2, 7.0f);
    EXPECT_TRUE(won.AttackerWonPhase);
    EXPECT_EQ(won.AttackerUnitsLost, 20);
    EXPECT_EQ(won.DefenderUnitsLost, 6);
    EXPECT_FLOAT_EQ(static_cast<float>(rnd.Draws()[1].min), 0.85f * 0.8f * 0.6f);
    EXPECT_FLOAT_EQ(static_cast<float>(rnd.Draws()[2].max), 1.15f * 0.25f * 1.1f);

    // Equal forces: chance 50, shares 0.15 (winner 0.09, loser 0.165).
    Fresh();
    rnd.Int(51).Float(0.165f).Float(0.09f);
    const auto lost = CalculateAirPhaseCombat(100, 1, 100, 1, 7.0f);
    EXPECT_FALSE(lost.AttackerWonPhase);
    EXPECT_EQ(lost.AttackerUnitsLost, 16);  // 16.5, half to even
    EXPECT_EQ(lost.DefenderUnitsLost, 9);
    EXPECT_FLOAT_EQ(static_cast<float>(rnd.Draws()[1].max), 1.15f * 0.165f);

    // Nobody to fight.
    Fresh();
    EXPECT_TRUE(CalculateAirPhaseCombat(5, 1, 0, 1, 7.0f).AttackerWonPhase);
    EXPECT_FALSE(CalculateAirPhaseCombat(0, 1, 5, 1, 7.0f).AttackerWonPhase);
}

TEST_F(StormAtSea, BomberInterceptionChance) {
    struct Case {
        int bomberTech, interceptorTech, chance;
    } cases[] = {{6, 2, 20}, {1, 15, 40}, {20, 1, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bomberTech);
        Fresh();
        rnd.Float(static_cast<float>(c.chance) - 0.1f).Float(static_cast<float>(c.chance));
        EXPECT_EQ(CalculateBomberInterception(5, c.bomberTech, 2, c.interceptorTech).AttackerUnitsLost, 1);
    }
    // Above 75 interceptors: the expected count 40 with a spread of 4.
    Fresh();
    rnd.Int(-4);
    EXPECT_EQ(CalculateBomberInterception(200, 1, 100, 1).AttackerUnitsLost, 36);
    EXPECT_EQ(rnd.Draws()[0].min, -4);
    // Firing stops once every bomber is down.
    Fresh();
    rnd.Float(0.0f);
    EXPECT_EQ(CalculateBomberInterception(1, 1, 50, 1).AttackerUnitsLost, 1);
}

TEST_F(StormAtSea, AirStrikeOnAFleet) {
    // A battleship of technology 5 against bombers of technology 2: 60 - 12 - 12 = 36.
    int carriers = 0, battleships = 1, submarines = 0, transports = 0;
    rnd.Float(2.0f).Float(35.9f);
    auto sunk = CalculateAirStrikeOnFleet(1, 2, carriers, 1, battleships, 5, submarines, 1, transports, 1);
    EXPECT_EQ(sunk, (std::array<int, 5>{0, 1, 0, 0, 0}));
    EXPECT_EQ(battleships, 0);

    // Four targets share 7 survivors 2, 2, 2, 1; one bomber is shot down by anti-air first.
    Fresh();
    carriers = battleships = submarines = transports = 10;
    rnd.Float(1.9f);
    for (int i = 0; i < 7; ++i) rnd.Float(50.0f);
    for (int i = 0; i < 5; ++i) rnd.Float(0.0f);  // carriers, battleships, one submarine
    rnd.Float(99.0f).Float(44.9f);                // the other submarine bomber misses, the transport bomber hits
    sunk = CalculateAirStrikeOnFleet(8, 1, carriers, 1, battleships, 1, submarines, 1, transports, 1);
    EXPECT_EQ(sunk, (std::array<int, 5>{2, 2, 1, 1, 1}));
    EXPECT_EQ(carriers, 8);
    EXPECT_EQ(transports, 9);
}

TEST_F(StormAtSea, AircraftLaunchedFromCarriers) {
    EXPECT_EQ(CalculateLaunchedAircraft(2, 3, 7), 42);
    EXPECT_EQ(CalculateLaunchedAircraft(0, 3, 7), 0);
    EXPECT_EQ(CalculateLaunchedAircraft(2, 0, 7), 0);

    // 2 carriers at technology 3 with 100 interceptors and 5 bombers: 42 and 5 take part. The bombers
    // get through the anti-air and sink the only ship.
    for (int i = 0; i < 5; ++i) rnd.Float(50.0f);
    rnd.Float(10.0f);
    const auto r = Storm({{7, 1, 13, 2}}, {{8, 2, 11, 1}}, 100, 5);
    EXPECT_EQ(r.InitialAttackerInterceptors, 42);
    EXPECT_EQ(r.InitialAttackerBombers, 5);
    EXPECT_EQ(r.InitialDefenderTransportShips, 1);
    EXPECT_EQ(r.DefenderTransportShipLosses_AirStrike, 1);
    EXPECT_TRUE(r.DefenderRemainingUnits.empty());
    EXPECT_EQ(r.AttackerRemainingUnits, (UnitList{{7, 1, 13, 2}}));
    EXPECT_EQ(r.BattleOutcomeRankForNews, 1);
    EXPECT_TRUE(r.OverallAttackerVictory);
}

TEST_F(StormAtSea, CarrierProtectionSkillStrengthensInterceptors) {
    // Bombers of technology 12 against interceptors of technology 10: chance 30, with the skill 12
    // against 11: chance 35. The first interceptor's draw of 32 tells them apart.
    for (int skill : {0, 1}) {
        SCOPED_TRACE(skill);
        Fresh();
        S().TileZ.tExtraAircraftCarriersProtection = skill;
        rnd.Float(32.0f);
        for (int i = 0; i < 6; ++i) rnd.Float(99.0f);
        for (int i = 0; i < (skill ? 2 : 3); ++i) rnd.Float(0.0f);  // the rest fall to the fleet's anti-air
        const auto r = Storm({{7, 1, 13, 1}}, {{8, 2, 13, 1}}, 0, 3, 7, 0, 12, 10);
        EXPECT_EQ(r.AttackerBomberLosses_Interception, skill ? 1 : 0);
        EXPECT_EQ(r.AttackerBomberLosses_ShipAA, skill ? 2 : 3);
    }
}

TEST_F(StormAtSea, OutcomeRanks) {
    struct Case {
        const char* name;
        UnitList attacker, defender;
        std::vector<float> floats;
        int roll, rank;
    } cases[] = {
        // 2 battleships against 4 (ratio 0.5, the defender's base share 0.8): the attacker wins and sinks all.
        {"crushing victory", {{1, 1, 12, 2}}, {{2, 2, 12, 4}}, {0.15f, 0.9f}, 42, 1},
        // 4 against 2 (ratio 2, the attacker's base share 0.8): the attacker loses all.
        {"crushing defeat", {{1, 1, 12, 4}}, {{2, 2, 12, 2}}, {0.9f, 0.15f}, 59, 6},
        // As above, but 3 of 4 sunk: strength 30 against 15, the defender loses exactly 0.75, not more.
        {"clear victory", {{1, 1, 12, 2}}, {{2, 2, 12, 4}}, {0.15f, 0.75f}, 42, 2},
        {"clear defeat", {{1, 1, 12, 4}}, {{2, 2, 12, 2}}, {0.75f, 0.15f}, 59, 5},
        // 3 against 4 (chance 50 - round(2.67) = 47): won, one defender sunk; 45 against 45 but the
        // defender lost a quarter and the attacker nothing. Then the mirror: 4 against 3, lost.
        {"victory on losses", {{1, 1, 12, 3}}, {{2, 2, 12, 4}}, {0.09f, 0.165f}, 47, 2},
        {"defeat on losses", {{1, 1, 12, 4}}, {{2, 2, 12, 3}}, {0.165f, 0.09f}, 54, 5},
        {"no fight, stronger", {{1, 1, 12, 1}}, {{2, 2, 14, 1}}, {}, 0, 3},
        {"no fight, weaker", {{1, 1, 12, 1}}, {{2, 2, 13, 1}}, {}, 0, 4},
        {"even", {{1, 1, 12, 1}}, {{2, 2, 12, 1}}, {0.09f, 0.165f}, 50, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        if (!c.floats.empty()) {
            rnd.Int(c.roll);
            for (float f : c.floats) rnd.Float(f);
        }
        const auto r = Storm(c.attacker, c.defender);
        EXPECT_EQ(r.BattleOutcomeRankForNews, c.rank);
        EXPECT_EQ(r.OverallAttackerVictory, c.rank <= 3);
    }
}

TEST_F(StormAtSea, RemainingFleetKeepsOtherUnitsAndOnlyTheFirstEntryFights) {
    const UnitList fleet = {{4, 3, 12, 5}, {4, 3, 12, 7}, {4, 3, 1, 200}, {4, 3, 2, 0}};
    EXPECT_EQ(FinalizeRemainingFleet(&fleet, 1, 3, 0, 2),
              (UnitList{{4, 3, 13, 1}, {4, 3, 12, 3}, {4, 3, 11, 2}, {4, 3, 1, 200}}));
    EXPECT_EQ(FinalizeRemainingFleet(nullptr, 0, 1, 0, 0), (UnitList{{0, 0, 12, 1}}));

    // Only the first battleship entry (5 ships) counts; no submarines: no subsurface fight.
    rnd.Int(1).Float(0.02f).Float(0.3f);
    const auto r = Storm({{4, 3, 12, 5}, {4, 3, 12, 7}}, {{5, 4, 12, 1}, {5, 4, 14, 2}});
    EXPECT_EQ(r.InitialAttackerBattleships, 5);
    EXPECT_EQ(r.AttackerRemainingUnits, (UnitList{{4, 3, 12, 5}}));
    EXPECT_EQ(r.DefenderRemainingUnits, (UnitList{{5, 4, 12, 1}, {5, 4, 14, 2}}));
}

TEST(StormFleetPower, StrengthPerShipType) {
    const UnitList fleet = {{1, 1, 11, 10}, {1, 1, 12, 2}, {1, 1, 13, 1}, {1, 1, 14, 1}, {1, 1, 1, 500}};
    EXPECT_FLOAT_EQ(CalculateFleetPower(&fleet, 1, 1, 1, 1), 0.1f + 30.0f + 35.0f + 12.0f);
    EXPECT_FLOAT_EQ(CalculateFleetPower(&fleet, 2, 3, 2, 2), 10 * (0.01f + 0.2f) + 2 * 19.5f + 39.0f + 14.4f);
    EXPECT_EQ(CalculateFleetPower(nullptr, 1, 1, 1, 1), 0.0f);
}

}  // namespace
}  // namespace gridfront::testing_war
