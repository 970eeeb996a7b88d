/*
 * Scripts the battle roll, runs land battles through CalculateBattle and checks the chance,
 * winner, losses, survivors and rank that come back. The battle tests queue a value with
 * random.Int before the call; a roll up to the chance normally wins and one above it loses. Armies
 * are written as pairs of unit type and quantity, and the two trailing flags mark a fortified
 * target and a stack that keeps its units. CalculateTotalPower, ApplyLosses and OutcomeRank are
 * also called directly, so a failure there helps to narrow down one in the scenario table.
 */
#include "combat/battle_land.h"

#include "battle_fixture.h"

using namespace gridfront;
using namespace gridfront::testing;
using BattleCalculator::CalculateBattle;

namespace {

class LandBattle : public CombatTest {};

// N troops attack 100 troops (technology 1): one row per ratio band, the roll deciding the winner.
TEST_F(LandBattle, EveryRatioBandGivesItsChanceAndLossShares) {
    // With p the chance as a fraction, a winning attacker loses (1 - p) x 0.6 of an entry and the
    // defender p x 1.1; when the attacker loses, the factors 0.6 and 1.1 change sides. 375
    // attackers beaten on a roll of 96 lose 0.05 x 1.1 x 375 = 20.6, cut to 20, and the defender
    // loses 0.95 x 0.6 x 100 = 57.
    const struct {
        int attackers;
        int roll;
        int chance;
        bool wins;
        int attackerLost;
        int defenderLost;
    } cases[] = {
        {5, 1, 5, true, 2, 5},     // below 0.1: winner 0.95 x 0.6, loser 0.05 x 1.1
        {10, 1, 10, true, 5, 11},  // exactly 0.1 is not below 0.1
        {25, 1, 15, true, 12, 16},    {35, 1, 20, true, 16, 22},
        {45, 1, 25, true, 20, 27},    {55, 1, 30, true, 23, 33},
        {65, 1, 35, true, 25, 38},    {75, 1, 40, true, 27, 44},
        {85, 1, 45, true, 28, 49},    {95, 1, 50, true, 28, 55},
        {100, 50, 50, true, 30, 55},  // equal strength: both shares 0.5
        {100, 51, 50, false, 55, 30}, {105, 1, 55, true, 28, 60},
        {115, 1, 60, true, 27, 66},   {125, 1, 65, true, 26, 71},
        {140, 1, 70, true, 25, 77},   {175, 1, 75, true, 26, 82},
        {225, 1, 80, true, 27, 88},   {275, 1, 85, true, 24, 93},
        {325, 1, 90, true, 19, 99},   {375, 1, 95, true, 11, 100},    // loser 0.95 x 1.1 is held at 1
        {375, 96, 95, false, 20, 57}, {400, 100, 100, true, 0, 100},  // 4.0 and above: the winner loses nothing
    };
    for (const auto& c : cases) {
        // The roll must be queued before the call, because the battle draws it while it runs.
        random.Int(c.roll);
        const auto r = CalculateBattle(state_->Defender, Units({{1, c.attackers}}), Units({{1, 100}}), false, true);
        SCOPED_TRACE(c.attackers);
        EXPECT_EQ(r.AttackerWinChance, c.chance);
        EXPECT_EQ(r.AttackerWins, c.wins);
        EXPECT_EQ(Counts(r.AttackerLosses), (G{{1, c.attackerLost}}));
        EXPECT_EQ(Counts(r.DefenderLosses), (G{{1, c.defenderLost}}));
    }
}

TEST_F(LandBattle, ScenariosWorkedByHand) {
    // Loss shares come from the chance before fortification is taken off. In the third row 1000
    // against 500 has a base chance of 80, so the beaten attacker loses 0.2 x 1.1 = 22 %, which is
    // 220; the reduced chance of 70 would give 330.
    const struct {
        const char* name;
        std::vector<UnitsDataEntry> attacker, defender;
        // When mobile is false and no troops survive a lost battle, the rest of the garrison is
        // lost too. Of 100 artillery the loss share of 0.99 takes 99, and the last one falls with
        // the garrison; with mobile true it stays on the map as {4, 1}.
        bool fortified, mobile;
        int roll;
        int chance;
        bool wins;
        G attackerLosses, defenderLosses, attackerLeft, defenderLeft;
        // The first two rows have equal losses but rank 2 and 21, because the second is a win over
        // a mobile stack that still has units left.
        int rank;
    } cases[] = {
        {"1000 against 500",
         Units({{1, 1000}}),
         Units({{1, 500}}),
         false,
         false,
         80,
         80,
         true,
         {{1, 120}},
         {{1, 440}},
         {{1, 880}},
         {{1, 60}},
         2},
        {"same against a stack that keeps units",
         Units({{1, 1000}}),
         Units({{1, 500}}),
         false,
         true,
         1,
         80,
         true,
         {{1, 120}},
         {{1, 440}},
         {{1, 880}},
         {{1, 60}},
         21},
        {"fortified: 10 points off",
         Units({{1, 1000}}),
         Units({{1, 500}}),
         true,
         true,
         71,
         70,
         false,
         {{1, 220}},
         {{1, 240}},
         {{1, 780}},
         {{1, 260}},
         6},
        {"fortified at a base chance of 10",
         Units({{1, 15}}),
         Units({{1, 100}}),
         true,
         true,
         1,
         0,
         false,
         {{1, 14}},
         {{1, 6}},
         {{1, 1}},
         {{1, 94}},
         9},
        {"no defence",
         Units({{1, 10}}),
         Units({{5, 40}}),
         false,
         true,
         100,
         100,
         true,
         {{1, 0}},
         {{5, 40}},
         {{1, 10}},
         {},
         1},
        // The roll is lost, but with nothing left to defend the attacker wins all the same.
        {"no defence, fortified", Units({{1, 10}}), {}, true, true, 91, 90, true, {{1, 0}}, {}, {{1, 10}}, {}, 1},
        {"artillery alone cannot attack",
         Units({{4, 30}}),
         Units({{1, 10}}),
         false,
         true,
         1,
         0,
         false,
         {{4, 30}},
         {{1, 0}},
         {},
         {{1, 10}},
         10},
        {"a garrison without troops falls",
         Units({{1, 3}}),
         Units({{1, 1}, {4, 100}, {5, 3}}),
         false,
         false,
         1,
         90,
         true,
         {{1, 1}},
         {{1, 1}, {4, 100}, {5, 3}},
         {{1, 2}},
         {},
         2},
        {"a stack without troops holds",
         Units({{1, 3}}),
         Units({{1, 1}, {4, 100}}),
         false,
         true,
         1,
         90,
         true,
         {{1, 1}},
         {{1, 1}, {4, 99}},
         {{1, 2}},
         {{4, 1}},
         21},
        {"both sides destroyed",
         Units({{1, 1}}),
         Units({{1, 1}}),
         false,
         true,
         51,
         50,
         false,
         {{1, 1}},
         {{1, 1}},
         {},
         {},
         13},
        // 0.95 x 0.6 is 0.57 in single precision and 100 x 0.57 exactly 57 (56 in double precision).
        {"single-precision loss share",
         Units({{1, 100}}),
         Units({{1, 2000}}),
         false,
         true,
         5,
         5,
         true,
         {{1, 57}},
         {{1, 110}},
         {{1, 43}},
         {{1, 1890}},
         21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        random.Int(c.roll);
        const auto r = CalculateBattle(state_->Defender, c.attacker, c.defender, c.fortified, c.mobile);
        EXPECT_EQ(r.AttackerWinChance, c.chance);
        EXPECT_EQ(r.AttackerWins, c.wins);
        // A type that lost nothing keeps its key with a count of 0, so the expected maps contain
        // entries such as {1, 0}. The survivor lists checked below work the other way and leave
        // out entries that were used up.
        EXPECT_EQ(Counts(r.AttackerLosses), c.attackerLosses);
        EXPECT_EQ(Counts(r.DefenderLosses), c.defenderLosses);
        EXPECT_EQ(Groups(r.AttackerRemainingUnits), c.attackerLeft);
        EXPECT_EQ(Groups(r.DefenderRemainingUnits), c.defenderLeft);
        EXPECT_EQ(r.BattleOutcomeRank, c.rank);
    }
}

TEST_F(LandBattle, BothArmiesAreValuedWithTheDefendersTechnology) {
    // 66 troops against 3 armoured vehicles of technology 2: 66 / 26.4 is 2.4999998 in single precision,
    // below 2.5 (chance 80); in double precision it would be 2.5 exactly (chance 85).
    DefenderTech(2, 2);
    AttackerTech(1, 20);  // the attacker's own levels play no part
    // A roll of 81 loses at chance 80 and would win at 85, so the winner also shows on which side
    // of the band limit the ratio fell.
    random.Int(81);
    const auto r = CalculateBattle(state_->Defender, Units({{1, 66}}), Units({{2, 3}}), false, true);
    EXPECT_EQ(r.AttackerWinChance, 80);
    EXPECT_FALSE(r.AttackerWins);
    // The 50 artillery add nothing to the sum, which matches the scenario where artillery alone
    // has no chance. The 3 armoured vehicles count 8.8 each at technology 2.
    EXPECT_FLOAT_EQ(
        BattleCalculator::CalculateTotalPower(state_->Defender, Units({{1, 10}, {2, 3}, {3, 1}, {12, 2}, {4, 50}})),
        10.0f + 26.4f + 13.0f + 30.0f);
}

TEST_F(LandBattle, OneRollFrom1To100AndTheInputsStayAsTheyWere) {
    const auto attacker = Units({{1, 1000}, {2, 10}});
    const auto defender = Units({{1, 500}});
    random.Int(42);
    const auto r = CalculateBattle(state_->Defender, attacker, defender, false, true);
    // Comparing the whole list also rules out extra draws, which would shift every later value in
    // a scripted sequence.
    EXPECT_EQ(random.Draws(), (std::vector<Draw>{IntDraw(1, 100, 42)}));
    EXPECT_EQ(attacker, Units({{1, 1000}, {2, 10}}));
    EXPECT_EQ(defender, Units({{1, 500}}));
    // Survivors keep their designated id and owner.
    ASSERT_EQ(r.AttackerRemainingUnits.size(), 2u);
    // Reading index 1 relies on survivors staying in the order of the input list.
    EXPECT_EQ(r.AttackerRemainingUnits[1].UnitDesignatedID, 2);
    EXPECT_EQ(r.AttackerRemainingUnits[1].UnitOwnership, 2);
}

TEST_F(LandBattle, LossApplication) {
    // The loss is quantity times share, rounded down, but at least 1 once the share is above 0.01,
    // so a small group cannot come through a real loss share unharmed.
    const struct {
        int quantity;
        float percent;
        int lost;
        bool keyed;
    } cases[] = {
        {5, 0.05f, 1, true},                        // floor(0.25) = 0, raised to 1 above 0.01
        {5, 0.01f, 0, true},                        // not above 0.01
        {5, 0.0f, 0, true},                         // nothing lost, key still set
        {5, 1.0f, 5, true},   {0, 0.5f, 0, false},  // skipped
        {-3, 0.5f, 0, false},
    };
    for (const auto& c : cases) {
        BattleCalculator::UnitList left;
        BattleCalculator::UnitCountMap losses;
        BattleCalculator::ApplyLosses(Units({{3, c.quantity}}), c.percent, left, losses);
        // CountOf gives 0 for a missing key as well as for a stored 0, so the key is checked
        // separately. Quantities of 0 or below get neither a key nor a place among the survivors.
        EXPECT_EQ(losses.contains(3), c.keyed) << c.quantity;
        EXPECT_EQ(combat::CountOf(losses, 3), c.lost) << c.quantity;
        // An entry that loses everything is dropped instead of being kept at 0: 5 lost of 5 leaves
        // an empty list.
        EXPECT_EQ(left.size(), c.keyed && c.lost < c.quantity ? 1u : 0u) << c.quantity;
    }
}

TEST(LandBattleRanks, EveryRankLine) {
    // Here a and d are the loss shares of attacker and defender. Won and lost rows mirror each
    // other: swapping the shares gives ranks that add up to 11, as with 0.1 and 0.6 won (2)
    // against 0.6 and 0.1 lost (9). Ranks 11 and 12 form a pair of their own for light losses on
    // both sides.
    const struct {
        bool wins;
        float a, d;
        int rank;
    } cases[] = {
        // won, defender nearly destroyed
        {true, 0.0f, 1.0f, 1},
        {true, 0.1f, 0.99f, 2},
        {true, 0.3f, 0.96f, 3},
        {true, 0.5f, 0.95f, 4},
        {true, 0.8f, 0.97f, 5},
        // won, otherwise
        {true, 0.8f, 0.5f, 5},
        {true, 0.55f, 0.6f, 5},
        {true, 0.03f, 0.8f, 1},
        {true, 0.1f, 0.6f, 2},
        {true, 0.3f, 0.8f, 3},
        {true, 0.1f, 0.4f, 3},
        {true, 0.4f, 0.7f, 4},
        {true, 0.2f, 0.3f, 11},
        {true, 0.3f, 0.2f, 5},
        // lost, attacker nearly destroyed
        {false, 1.0f, 0.0f, 10},
        {false, 1.0f, 0.1f, 9},
        {false, 1.0f, 0.3f, 8},
        {false, 1.0f, 0.5f, 7},
        {false, 1.0f, 0.8f, 6},
        // lost, otherwise
        {false, 0.5f, 0.8f, 6},
        {false, 0.6f, 0.55f, 6},
        {false, 0.8f, 0.03f, 10},
        {false, 0.6f, 0.1f, 9},
        {false, 0.8f, 0.3f, 8},
        {false, 0.4f, 0.1f, 8},
        {false, 0.9f, 0.4f, 7},
        {false, 0.3f, 0.2f, 12},
        {false, 0.2f, 0.3f, 6},
        // both destroyed
        {true, 1.0f, 1.0f, 13},
        {false, 1.0f, 1.0f, 13},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BattleCalculator::OutcomeRank(c.wins, c.a, c.d, false, true, true), c.rank) << c.a << " " << c.d;
    // A won battle against a stack that keeps units is rank 21; a lost one never is.
    EXPECT_EQ(BattleCalculator::OutcomeRank(true, 0.1f, 0.6f, true, true, true), 21);
    // Rank 21 needs the last flag as well as the win and the stack flag; without it the shares
    // decide again and give the table's 2.
    EXPECT_EQ(BattleCalculator::OutcomeRank(true, 0.1f, 0.6f, true, true, false), 2);
    EXPECT_EQ(BattleCalculator::OutcomeRank(false, 0.6f, 0.1f, true, true, true), 9);
}

}  // namespace
