/*
 * Checks commando and deep-sea raids: the win chance, the casualties on both sides and the ships
 * sunk. Both calculations draw in a fixed order, first the roll from 1 to 100, then squad losses,
 * then guard losses, and after a deep-sea win two ship counts. The tests script that order and
 * compare it with the recorded draws. ApplyDeepSeaShipLosses is a separate step that takes such
 * ship counts off a fleet and books them to the defender.
 */
#include "combat/battle_raids.h"

#include "battle_fixture.h"

using namespace gridfront;
using namespace gridfront::testing;
using BattleCalculator::CalculateCommandoAttack;
using BattleCalculator::CalculateDeepSeaAttack;

namespace {

class Raids : public CombatTest {};

TEST_F(Raids, WinChanceFromSquadAgainstGuards) {
    // Strength is technology times number. The stronger side's ratio less 1, times 10 and rounded
    // down, moves the base chance of 25 (commandos) or 18 (divers). 50 against 10 guards is a
    // ratio of 5, so 40 points up; the caps in the rows keep the chance between 1 and 93.
    const struct {
        bool deepSea;
        int attackerTech, defenderTech, guards, squad;
        int chance;
    } cases[] = {
        {false, 1, 1, 50, 50, 25},    // equal strength
        {false, 3, 1, 50, 50, 45},    // 150 against 50: 25 + floor(20)
        {false, 1, 4, 50, 50, 1},     // 25 - min(30, 24)
        {false, 1, 1, 10, 50, 65},    // 25 + 40
        {true, 1, 1, 10, 50, 58},     // 18 + 40
        {true, 1, 1, 2, 50, 93},      // 18 + min(240, 75)
        {false, 1, 1, 1000, 50, 25},  // at most 50 guards engage
        {false, 0, 0, 50, 50, 25},    // technology 0 counts as 1
        // 6 / 5 - 1 is 0.20000005 in single precision: floor(2.0000005) = 2 (1 in double precision).
        {false, 5, 1, 6, 1, 23},
    };
    // Only the roll is scripted: a roll at the chance wins, one above it loses. The loss draws that follow
    // are checked elsewhere and here take their lower bound.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chance);
        // Testing the chance and the value right above it pins the limit from both sides, so an
        // error of one point in either direction fails.
        for (int roll : {c.chance, c.chance + 1}) {
            random = {};
            random.Int(roll);
            const bool won =
                c.deepSea
                    ? CalculateDeepSeaAttack(c.attackerTech, c.defenderTech, c.guards, c.squad).AttackerSkirmishWins
                    : CalculateCommandoAttack(c.attackerTech, c.defenderTech, c.guards, c.squad).AttackerWins;
            EXPECT_EQ(won, roll == c.chance);
            EXPECT_EQ(random.Draws().front(), IntDraw(1, 100, roll));
        }
        random = {};
    }
}

TEST_F(Raids, LossesDrawnFromTheOutcomesRanges) {
    // Squad losses are ranges for a squad of 50, scaled by squad / 50 and rounded, with at least
    // 1. For 3 commandos the winning range of 1 to 10 becomes 0.06 to 0.6, so both ends are 1.
    // Guard ranges do not shrink with the squad; the result is capped at the guards engaged
    // instead.
    const struct {
        const char* name;
        bool deepSea;
        int guards, squad, roll;
        // Draws are made even when their result cannot count: without guards the 15 to 40 draw
        // still happens and its 20 kills nobody. Leaving it out would shift the draws that follow.
        std::vector<Draw> draws;  // after the roll
        bool won;
        int squadLost, guardsKilled;
    } cases[] = {
        {"commando won", false, 50, 50, 25, {IntDraw(1, 10, 10), IntDraw(15, 40, 40)}, true, 10, 40},
        {"commando lost", false, 50, 50, 26, {IntDraw(15, 35, 35), IntDraw(1, 15, 1)}, false, 35, 1},
        {"guards killed capped at those engaged",
         false,
         10,
         50,
         65,
         {IntDraw(1, 10, 1), IntDraw(15, 40, 40)},
         true,
         1,
         10},
        {"3 commandos lose exactly 1 after a win",
         false,
         50,
         3,
         1,
         {IntDraw(1, 1, 1), IntDraw(15, 40, 15)},
         true,
         1,
         15},
        {"no guards: a certain win, nobody killed",
         false,
         0,
         50,
         100,
         {IntDraw(1, 10, 4), IntDraw(15, 40, 20)},
         true,
         4,
         0},
        {"divers won",
         true,
         50,
         50,
         18,
         {IntDraw(5, 15, 15), IntDraw(20, 45, 45), IntDraw(0, 2, 2), IntDraw(0, 2, 1)},
         true,
         15,
         45},
        {"divers lost", true, 50, 50, 19, {IntDraw(20, 40, 20), IntDraw(5, 20, 20)}, false, 20, 20},
        {"25 divers lost: 10 to 20", true, 50, 25, 100, {IntDraw(10, 20, 20), IntDraw(5, 20, 5)}, false, 20, 5},
        // 0.5 x 5 = 2.5 rounds to 2, 0.5 x 15 = 7.5 to 8.
        {"25 divers won: 2 to 8",
         true,
         50,
         25,
         1,
         {IntDraw(2, 8, 2), IntDraw(20, 45, 20), IntDraw(0, 2, 0), IntDraw(0, 2, 0)},
         true,
         2,
         20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        random = {};
        random.Int(c.roll);
        for (const auto& d : c.draws) random.Int(static_cast<int>(d.value));
        std::vector<Draw> expected{IntDraw(1, 100, c.roll)};
        expected.insert(expected.end(), c.draws.begin(), c.draws.end());
        if (c.deepSea) {
            const auto r = CalculateDeepSeaAttack(1, 1, c.guards, c.squad);
            EXPECT_EQ(r.AttackerSkirmishWins, c.won);
            EXPECT_EQ(r.TargetEffectApplied, c.won);
            EXPECT_EQ(r.AttackerSEALCasualties, c.squadLost);
            EXPECT_EQ(r.DefenderGuardCasualties, c.guardsKilled);
            if (c.won) {
                // The third and fourth draws are the ships of types 11 and 12. They exist only
                // after a win, so a lost case must not read these indexes.
                EXPECT_EQ(Counts(r.ShipsSunkOrDamaged), (G{{11, int(c.draws[2].value)}, {12, int(c.draws[3].value)}}));
            } else {
                EXPECT_TRUE(r.ShipsSunkOrDamaged.empty());
            }
        } else {
            const auto r = CalculateCommandoAttack(1, 1, c.guards, c.squad);
            EXPECT_EQ(r.AttackerWins, c.won);
            EXPECT_EQ(r.TargetEffectApplied, c.won);
            EXPECT_EQ(r.AttackerSquadCasualties, c.squadLost);
            EXPECT_EQ(r.DefenderTroopCasualties, c.guardsKilled);
        }
        // The comparison covers bounds and order as well as values, so a wrong range fails even
        // when the scripted value would fit it.
        EXPECT_EQ(random.Draws(), expected);
    }
}

TEST_F(Raids, NoSquadNoFight) {
    const auto c = CalculateCommandoAttack(1, 1, 50, 0);
    EXPECT_FALSE(c.AttackerWins);
    EXPECT_EQ(c.AttackerSquadCasualties, 0);
    // A negative squad is treated like an empty one: the call returns before the roll, and nothing
    // is drawn.
    const auto d = CalculateDeepSeaAttack(1, 1, 50, -5);
    EXPECT_FALSE(d.TargetEffectApplied);
    EXPECT_TRUE(d.ShipsSunkOrDamaged.empty());
    EXPECT_TRUE(random.Draws().empty());
}

TEST_F(Raids, ShipLossesComeOffTheFleetAndIntoTheDefendersCounters) {
    auto fleet = Units({{11, 5}, {12, 1}, {13, 2}});
    BattleCalculator::UnitCountMap sink;
    // Two are to sink but the fleet has one, so one is lost, its entry disappears and the counter
    // rises by 1, not 2. A count of 0 leaves its entry untouched.
    sink[12] = 2;
    sink[11] = 1;
    sink[13] = 0;
    BattleCalculator::ApplyDeepSeaShipLosses(*state_, fleet, sink);
    EXPECT_EQ(Groups(fleet), (G{{11, 4}, {13, 2}}));
    EXPECT_EQ(DefenderLost(12), 1);
    EXPECT_EQ(DefenderLost(11), 1);

    // Nothing of the drawn kinds in the fleet: nothing sinks.
    auto subs = Units({{14, 3}});
    BattleCalculator::ApplyDeepSeaShipLosses(*state_, subs, sink);
    EXPECT_EQ(Groups(subs), (G{{14, 3}}));
}

}  // namespace
