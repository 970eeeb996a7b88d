#include "combat/battle_shelling.h"

#include "battle_fixture.h"

using namespace gridfront;
using namespace gridfront::testing;
using BattleCalculator::CalculateArtilleryStrikeOutcome;
using BattleCalculator::CalculateNavyAttackOutcome;

namespace {

class Shelling : public CombatTest {
protected:
    void Floats(int count, float value) {
        for (int i = 0; i < count; ++i) random.Float(value);
    }
};

// One shell at one entry of each kind, technology 1 on both sides: a draw just below the chance hits
// and the damage draw shows the kind's factor; a draw at the chance misses.
TEST_F(Shelling, EveryHitChanceAndDamageRow) {
    const struct {
        bool navy, naval;
        int type;
        float chance;
        int factor;
    } rows[] = {
        {false, false, 1, 20, 12}, {false, false, 2, 10, 1}, {false, false, 3, 5, 1},  {false, false, 4, 7, 1},
        {false, false, 5, 6, 1},   {false, false, 12, 2, 1}, {false, false, 13, 1, 1}, {true, false, 1, 28, 20},
        {true, false, 2, 15, 2},   {true, false, 3, 10, 1},  {true, false, 4, 12, 2},  {true, false, 5, 10, 2},
        {true, true, 11, 28, 1},   {true, true, 12, 20, 1},  {true, true, 13, 12, 1},  {true, true, 14, 5, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        const auto fire = [&](float draw, int damage) {
            random = {};
            random.Float(draw);
            if (damage > 0) random.Int(damage);
            return row.navy ? CalculateNavyAttackOutcome(state_->Attacker, state_->Defender, Units({{12, 1}}),
                                                         Units({{row.type, 1000}}), row.naval)
                            : CalculateArtilleryStrikeOutcome(state_->Attacker, state_->Defender, Units({{4, 1}}),
                                                              Units({{row.type, 1000}}));
        };
        const auto hit = fire(row.chance - 0.01f, row.factor);
        EXPECT_EQ(combat::CountOf(hit.DefenderUnitLosses, row.type), row.factor);
        ASSERT_EQ(random.Draws().size(), 2u);
        EXPECT_EQ(random.Draws()[1], IntDraw(1, row.factor, row.factor));
        const auto miss = fire(row.chance, 0);
        EXPECT_EQ(combat::CountOf(miss.DefenderUnitLosses, row.type), 0);
        EXPECT_EQ(miss.CasualtyLevel, 1);
    }
    // Kinds a strike cannot hit take no shell at all.
    random = {};
    const auto r = CalculateArtilleryStrikeOutcome(state_->Attacker, state_->Defender, Units({{4, 10}}),
                                                   Units({{14, 5}, {6, 5}, {11, 5}}));
    EXPECT_TRUE(random.Draws().empty());
    EXPECT_EQ(Counts(r.DefenderUnitLosses), (G{{14, 0}, {6, 0}, {11, 0}}));
    EXPECT_EQ(r.CasualtyLevel, 1);
    EXPECT_EQ(CalculateNavyAttackOutcome(state_->Attacker, state_->Defender, Units({{12, 10}}), Units({{1, 50}}), true)
                  .CasualtyLevel,
              1);
    EXPECT_TRUE(random.Draws().empty());
}

TEST_F(Shelling, ArtilleryDrawsShellByShellThenOneDamageDrawPerEntry) {
    // 100 guns at two targets: 50 shells each; 10 of the troop shells hit (20 %), 2 of the tank shells (5 %).
    for (int i = 0; i < 50; ++i) random.Float(i < 10 ? 19.9f : 20.0f);
    random.Int(77);
    for (int i = 0; i < 50; ++i) random.Float(i < 2 ? 4.9f : 5.0f);
    random.Int(2);
    const auto targets = Units({{1, 1000}, {3, 50}});
    const auto r = CalculateArtilleryStrikeOutcome(state_->Attacker, state_->Defender, Units({{4, 100}}), targets);
    const auto& draws = random.Draws();
    ASSERT_EQ(draws.size(), 102u);
    EXPECT_EQ(draws[0], FloatDraw(0, 100, 19.9f));
    EXPECT_EQ(draws[50], IntDraw(10, 120, 77));  // 10 hits kill 10 to 120 troops
    EXPECT_EQ(draws[51], FloatDraw(0, 100, 4.9f));
    EXPECT_EQ(draws[101], IntDraw(2, 2, 2));  // 2 hits destroy 2 tanks
    EXPECT_EQ(Counts(r.DefenderUnitLosses), (G{{1, 77}, {3, 2}}));
    EXPECT_EQ(Groups(r.DefenderRemainingUnits), (G{{1, 923}, {3, 48}}));
    EXPECT_EQ(targets, Units({{1, 1000}, {3, 50}}));
    EXPECT_EQ(r.CasualtyLevel, 2);  // strength 1650 -> 1547
    EXPECT_FALSE(r.TargetWipedOut);
}

TEST_F(Shelling, TechnologyGapMovesTheChance) {
    // Artillery 5 against troops of 2: 20 + 3 = 23; a draw of 22.99 hits, one shell: 5 to 60 troops.
    AttackerTech(4, 5);
    DefenderTech(1, 2);
    random.Float(22.99f).Int(5);
    EXPECT_EQ(combat::CountOf(CalculateArtilleryStrikeOutcome(state_->Attacker, state_->Defender, Units({{4, 1}}),
                                                              Units({{1, 100}}))
                                  .DefenderUnitLosses,
                              1),
              5);
    EXPECT_EQ(random.Draws()[1], IntDraw(5, 60, 5));
    random = {};
    random.Float(23.0f);
    EXPECT_EQ(CalculateArtilleryStrikeOutcome(state_->Attacker, state_->Defender, Units({{4, 1}}), Units({{1, 100}}))
                  .CasualtyLevel,
              1);

    // Troops of 30 cannot be hit (20 - 25 < 0): every shell goes to the tanks.
    random = {};
    DefenderTech(1, 30);
    Floats(4, 99.0f);
    CalculateArtilleryStrikeOutcome(state_->Attacker, state_->Defender, Units({{4, 4}}), Units({{1, 100}, {3, 10}}));
    EXPECT_EQ(random.Draws().size(), 4u);

    // Battleships 3 against 1: 20 + 2 x 5 = 30 points on battleships.
    random = {};
    AttackerTech(12, 3);
    random.Float(29.99f).Int(3);
    const auto navy =
        CalculateNavyAttackOutcome(state_->Attacker, state_->Defender, Units({{12, 1}}), Units({{12, 10}}), true);
    EXPECT_EQ(random.Draws()[1], IntDraw(1, 3, 3));
    EXPECT_EQ(combat::CountOf(navy.DefenderUnitLosses, 12), 3);
}

TEST_F(Shelling, SpareShellsGoToTheFirstTargets) {
    // 7 shells at 3 targets: 3, 2 and 2; every shell hits, so the damage draw shows the hits.
    Floats(3, 0.0f);
    random.Int(3);
    Floats(2, 0.0f);
    random.Int(2);
    Floats(2, 0.0f);
    random.Int(2);
    CalculateArtilleryStrikeOutcome(state_->Attacker, state_->Defender, Units({{4, 7}}),
                                    Units({{1, 100}, {2, 10}, {3, 10}}));
    const auto& d = random.Draws();
    ASSERT_EQ(d.size(), 10u);
    EXPECT_EQ(d[3], IntDraw(3, 36, 3));
    EXPECT_EQ(d[6], IntDraw(2, 2, 2));
    EXPECT_EQ(d[9], IntDraw(2, 2, 2));
}

TEST_F(Shelling, ShellsAreSharedPerKindAndOnlyOverKindsTheStrikeCanHit) {
    // Two troop entries among the first two targets: the troop kind gets 1 + 1 + 1 = 3 shells and each
    // troop entry fires all three; the tanks get 1. Every shell hits.
    Floats(3, 0.0f);
    random.Int(3);
    Floats(3, 0.0f);
    random.Int(4);
    Floats(1, 0.0f);
    random.Int(1);
    auto r = CalculateArtilleryStrikeOutcome(state_->Attacker, state_->Defender, Units({{4, 5}}),
                                             Units({{1, 100}, {1, 50}, {3, 10}}));
    ASSERT_EQ(random.Draws().size(), 10u);
    EXPECT_EQ(random.Draws()[3], IntDraw(3, 36, 3));
    EXPECT_EQ(random.Draws()[7], IntDraw(3, 36, 4));
    EXPECT_EQ(random.Draws()[9], IntDraw(1, 1, 1));
    EXPECT_EQ(Counts(r.DefenderUnitLosses), (G{{1, 7}, {3, 1}}));

    // An attacker ahead in technology still cannot make submarines or transports a target: all four
    // shells go to the troops (20 + 2 = 22 %), 4 hits at technology 3 kill 12 to 144.
    random = {};
    AttackerTech(4, 3);
    Floats(4, 0.0f);
    random.Int(12);
    r = CalculateArtilleryStrikeOutcome(state_->Attacker, state_->Defender, Units({{4, 4}}),
                                        Units({{14, 5}, {1, 100}, {11, 5}}));
    ASSERT_EQ(random.Draws().size(), 5u);
    EXPECT_EQ(random.Draws()[4], IntDraw(12, 144, 12));
    EXPECT_EQ(Counts(r.DefenderUnitLosses), (G{{14, 0}, {1, 12}, {11, 0}}));
}

TEST_F(Shelling, LargeVolleys) {
    // 2,500 guns at troops: expected 500, spread 25, then one damage draw.
    random.Int(-25).Int(475);
    auto r =
        CalculateArtilleryStrikeOutcome(state_->Attacker, state_->Defender, Units({{4, 2500}}), Units({{1, 100000}}));
    EXPECT_EQ(random.Draws()[0], IntDraw(-25, 25, -25));
    EXPECT_EQ(random.Draws()[1], IntDraw(475, 5700, 475));
    EXPECT_EQ(combat::CountOf(r.DefenderUnitLosses, 1), 475);

    // 1,250 guns: expected 250, spread round(12.5) = 12, not 13.
    random = {};
    random.Int(12).Int(262);
    CalculateArtilleryStrikeOutcome(state_->Attacker, state_->Defender, Units({{4, 1250}}), Units({{1, 100000}}));
    EXPECT_EQ(random.Draws()[0], IntDraw(-12, 12, 12));

    // 60 battleships at 40 transport ships: expected round(16.8) = 17, spread 2; each hit sinks 1 to t.
    random = {};
    random.Int(2);
    for (int i = 0; i < 19; ++i) random.Int(1);
    r = CalculateNavyAttackOutcome(state_->Attacker, state_->Defender, Units({{12, 60}}), Units({{11, 40}}), true);
    EXPECT_EQ(random.Draws()[0], IntDraw(-2, 2, 2));
    EXPECT_EQ(random.Draws().size(), 20u);
    EXPECT_EQ(random.Draws()[19], IntDraw(1, 1, 1));
    EXPECT_EQ(Groups(r.DefenderRemainingUnits), (G{{11, 21}}));
    EXPECT_EQ(r.CasualtyLevel, 4);  // strength 0.4 -> 0.21

    // 350 battleships at armoured vehicles: 15 % of 350 is 52.500004 in single precision: 53 expected, spread 5.
    random = {};
    random.Int(0);
    for (int i = 0; i < 53; ++i) random.Int(1);
    r = CalculateNavyAttackOutcome(state_->Attacker, state_->Defender, Units({{12, 350}}), Units({{2, 1000}}), false);
    EXPECT_EQ(random.Draws()[0], IntDraw(-5, 5, 0));
    EXPECT_EQ(combat::CountOf(r.DefenderUnitLosses, 2), 53);
}

TEST_F(Shelling, CasualtyLevelCountsStrengthOnly) {
    // Every anti-air unit of an anti-air stack destroyed: no strength before, all gone: level 8.
    Floats(10, 0.0f);
    random.Int(10);
    auto r = CalculateArtilleryStrikeOutcome(state_->Attacker, state_->Defender, Units({{4, 10}}), Units({{5, 5}}));
    EXPECT_TRUE(r.TargetWipedOut);
    EXPECT_TRUE(r.DefenderRemainingUnits.empty());
    EXPECT_EQ(combat::CountOf(r.DefenderUnitLosses, 5), 5);
    EXPECT_EQ(r.CasualtyLevel, 8);

    // 5 of 10 anti-air destroyed beside 500 untouched troops: share 0, level 2.
    random = {};
    AttackerTech(4, 5);
    random.Float(99.0f).Float(9.99f).Int(5);
    r = CalculateArtilleryStrikeOutcome(state_->Attacker, state_->Defender, Units({{4, 2}}),
                                        Units({{1, 500}, {5, 10}}));
    EXPECT_EQ(random.Draws()[2], IntDraw(1, 5, 5));
    EXPECT_EQ(Counts(r.DefenderUnitLosses), (G{{1, 0}, {5, 5}}));
    EXPECT_EQ(r.CasualtyLevel, 2);

    // A fleet sunk to the last ship: level 8.
    random = {};
    random.Float(0.0f).Float(0.0f).Int(1).Int(1);
    EXPECT_EQ(CalculateNavyAttackOutcome(state_->Attacker, state_->Defender, Units({{12, 2}}), Units({{14, 2}}), true)
                  .CasualtyLevel,
              8);
}

TEST_F(Shelling, NothingToFireOrNothingToHit) {
    auto r = CalculateArtilleryStrikeOutcome(state_->Attacker, state_->Defender, Units({{1, 100}}),
                                             Units({{1, 10}, {3, 0}}));
    EXPECT_EQ(Groups(r.DefenderRemainingUnits), (G{{1, 10}, {3, 0}}));
    EXPECT_EQ(Counts(r.DefenderUnitLosses), (G{{1, 0}, {3, 0}}));
    EXPECT_EQ(r.CasualtyLevel, 1);
    r = CalculateNavyAttackOutcome(state_->Attacker, state_->Defender, Units({{12, 5}}), {}, false);
    EXPECT_TRUE(r.DefenderRemainingUnits.empty());
    EXPECT_EQ(r.CasualtyLevel, 1);
    EXPECT_TRUE(random.Draws().empty());
}

// The attacked country reads a battle's rank: no damage is no win, the worst damage the most
// crushing one, and the order between never turns round.
TEST_F(Shelling, CasualtyLevelsReadAsOutcomeRanks) {
    const int expected[] = {0, 0, 0, 5, 5, 5, 4, 3, 2, 1, 1};  // levels -1 .. 9
    for (int level = -1; level <= 9; ++level)
        EXPECT_EQ(BattleCalculator::OutcomeRankOfCasualtyLevel(level), expected[level + 1]) << level;
}

}  // namespace
