/*
 * Each test runs a helicopter or drone attack against a scripted random source and checks both the
 * result and the exact draws the rules asked for. Scripted values must be queued in the order the
 * rules use them: the skirmish roll, the share of aircraft lost, then one hit roll per remaining
 * aircraft, with a kill count after each helicopter hit. The tests share the defender's technology
 * and the Z copy through the fixture's state, so a level set once holds for later calls in the
 * same test. Draw counts show where an attack stops early.
 */
#include "combat/battle_drones.h"

#include "battle_fixture.h"

using namespace gridfront;
using namespace gridfront::testing;
using BattleCalculator::CalculateSeekAndDestroy;
using BattleCalculator::CalculateSwarmDronesAttack;

namespace {

class Drones : public CombatTest {
protected:
    // Builds a cell with units but no city or site. The entries keep the order of the pairs, and a
    // pair with quantity 0 still becomes an entry, which the last swarm case relies on.
    static MapTileEntry Stack(std::initializer_list<std::pair<int, int>> groups) {
        MapTileEntry tile;
        tile.UnitsID = 1;
        tile.UnitsData = NewList(Units(groups));
        return tile;
    }
    // Queues the same roll for a run of aircraft. A hit needs a roll strictly below the chance, so
    // passing the chance itself scripts misses.
    void Floats(int count, float value) {
        for (int i = 0; i < count; ++i) random.Float(value);
    }
};

TEST_F(Drones, SkirmishChanceAgainstTheAntiAir) {
    const struct {
        bool drones;
        int tech;
        int antiAir, antiAirTech;
        int chance;
    } cases[] = {
        {false, 1, 0, 1, 69},                          // 48 against nothing: 45 + round(24)
        {false, 1, 200, 3, 5},                         // 45 - round(276) - 4, held at 5
        {false, 1, 48, 1, 45},                         // equal powers
        {false, 1, 47, 1, 45},                         // difference 1: round(0.5) = 0
        {false, 1, 45, 1, 47},                         // difference 3: round(1.5) = 2
        {false, 1, 43, 1, 47},                         // difference 5: round(2.5) = 2, not 3
        {false, 1, 100, 1, 17},                        // 45 - round(26) - 100 / 50
        {false, 0, 0, 1, 69},                          // helicopter technology 0 counts as 1
        {true, 1, 0, 1, 83},                           // 96 against nothing: 35 + 48
        {true, 1, 96, 1, 35},   {true, 1, 150, 1, 7},  // 35 - round(27) - floor(1.5)
        {true, 1, 250, 1, 5},
    };
    // Rolling the chance and then one above it pins the threshold from both sides: with 69, a roll
    // of 69 wins and 70 loses. A rule that was off by one would fail one of the two.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chance);
        // Set for every case because the level would otherwise carry over from the case before.
        DefenderTech(5, c.antiAirTech);
        // The ten troops are in every stack and add nothing to the defending power: without
        // anti-air the helicopter chance is still the full 45 + 24 = 69.
        const MapTileEntry tile = c.antiAir > 0 ? Stack({{1, 10}, {5, c.antiAir}}) : Stack({{1, 10}});
        for (int roll : {c.chance, c.chance + 1}) {
            random = {};
            random.Int(roll).Float(c.drones ? 0.5f : 0.4f);  // a loss share valid after a lost skirmish
            const bool won =
                c.drones
                    ? CalculateSwarmDronesAttack(1, state_->Defender, &tile, 96, c.tech).AttackerWinsInitialSkirmish
                    : CalculateSeekAndDestroy(1, state_->Defender, state_->Z, &tile, 48, c.tech)
                          .AttackerWinsInitialSkirmish;
            EXPECT_EQ(won, roll == c.chance);
            EXPECT_EQ(random.Draws().front(), IntDraw(1, 100, roll));
        }
        random = {};  // after a won roll the hunt's draws were not scripted here
    }
}

TEST_F(Drones, TooFewAircraftDoNothing) {
    // One aircraft below the 48 helicopters or 96 drones that an attack commits. The rules must
    // return rank 5 before the skirmish roll, as nothing is scripted and no draw may be recorded.
    const MapTileEntry tile = Stack({{1, 100}});
    const auto s = CalculateSeekAndDestroy(1, state_->Defender, state_->Z, &tile, 47, 1);
    EXPECT_EQ(s.BattleOutcomeRankForNews, 5);
    EXPECT_EQ(s.AttackerHelicoptersLost, 0);
    const auto d = CalculateSwarmDronesAttack(1, state_->Defender, &tile, 95, 1);
    EXPECT_EQ(d.BattleOutcomeRankForNews, 5);
    EXPECT_EQ(d.TotalAttackerDronesLost(), 0);
    EXPECT_TRUE(random.Draws().empty());
}

TEST_F(Drones, LostSkirmishCostsAShareOfTheCommittedAircraft) {
    const MapTileEntry tile = Stack({{5, 500}});
    // The share applies to the 48 or 96 committed aircraft. 0.21875 is 7/32, which a float holds
    // exactly, so 48 times it is a true tie at 10.5 and tests the rounding rather than float
    // error.
    const struct {
        bool drones;
        float share;
        int lost;
    } cases[] = {
        {false, 0.4f, 19},                        // 19.2
        {false, 0.2f, 10},                        // 9.6
        {false, 0.21875f, 10},                    // 10.5: halves go to the even neighbour
        {true, 0.5f, 48},      {true, 0.2f, 19},  // 19.2
    };
    for (const auto& c : cases) {
        random = {};
        // A roll of 100 loses the skirmish whatever the technology, as the chance against 500
        // anti-air is far lower.
        random.Int(100).Float(c.share);
        if (c.drones) {
            const auto r = CalculateSwarmDronesAttack(1, state_->Defender, &tile, 96, 1);
            EXPECT_EQ(r.AttackerDronesLostInSkirmish, c.lost);
            EXPECT_EQ(r.BattleOutcomeRankForNews, 4);
            EXPECT_EQ(random.Draws()[1], FloatDraw(0.2f, 0.5f, c.share));
        } else {
            const auto r = CalculateSeekAndDestroy(1, state_->Defender, state_->Z, &tile, 48, 1);
            EXPECT_EQ(r.AttackerHelicoptersLost, c.lost);
            EXPECT_EQ(r.BattleOutcomeRankForNews, 4);
            EXPECT_TRUE(r.DefenderUnitLosses.empty());
            EXPECT_EQ(random.Draws()[1], FloatDraw(0.2f, 0.4f, c.share));
        }
        // Only the roll and the loss share are drawn: a lost skirmish ends the attack before any
        // hunt or dive.
        EXPECT_EQ(random.Draws().size(), 2u);
    }
}

TEST_F(Drones, SeekAndDestroyHuntsEveryTargetKind) {
    // No helicopter lost, five kinds: 9 helicopters each, the first three kinds 10. One hit per kind.
    const MapTileEntry tile = Stack({{1, 100}, {2, 20}, {3, 20}, {4, 20}, {5, 20}, {6, 7}});
    // Sixty helicopters are sent but 48 fly, which the helicopter column adds up to: 48 / 5 is 9,
    // and the remaining 3 go to the first kinds. The factor is the most units one hit can kill at
    // technology 1.
    const struct {
        int type;
        int helicopters;
        float chance;
        int factor;
    } kinds[] = {{1, 10, 40, 10}, {2, 10, 30, 4}, {3, 10, 25, 2}, {4, 9, 28, 2}, {5, 9, 25, 2}};
    random.Int(59).Float(0.0f);  // 45 + round(14): won at the chance
    for (const auto& k : kinds) {
        // Just below the chance is a hit, and only a hit draws a kill count. The other helicopters
        // of the kind roll the chance itself and miss.
        random.Float(k.chance - 0.01f).Int(k.factor);
        Floats(k.helicopters - 1, k.chance);
    }
    const auto r = CalculateSeekAndDestroy(1, state_->Defender, state_->Z, &tile, 60, 1);
    EXPECT_TRUE(r.AttackerWinsInitialSkirmish);
    EXPECT_EQ(r.AttackerHelicoptersLost, 0);
    const auto& d = random.Draws();
    ASSERT_EQ(d.size(), 2u + 48u + 5u);
    EXPECT_EQ(d[1], FloatDraw(0.0f, 0.05f, 0.0f));
    // Index 2 is the first hit roll, after the two skirmish draws. Each kind takes one draw per
    // helicopter plus one kill count, so troops fill 2 to 12 and the next kind starts at 13.
    std::size_t at = 2;
    for (const auto& k : kinds) {
        EXPECT_EQ(d[at + 1], IntDraw(1, k.factor, k.factor)) << k.type;
        at += k.helicopters + 1;
    }
    EXPECT_EQ(Counts(r.DefenderUnitLosses), (G{{1, 10}, {2, 4}, {3, 2}, {4, 2}, {5, 2}}));
    EXPECT_EQ(r.BattleOutcomeRankForNews, 1);  // 20 of 187
}

TEST_F(Drones, SeekAndDestroyUsesTheZCopysTechnologyAndCapsLosses) {
    // Helicopters 2 against troops of 3 in the Z copy: 40 + 2 x (2 - 3) = 38; kills 2 to 20 per hit.
    ZTech(1, 3);
    const MapTileEntry tile = Stack({{1, 15}});
    random.Int(1).Float(0.05f);  // won; round(2.4) = 2 lost
    random.Float(37.99f).Int(20).Float(37.99f).Int(20);
    // The two lost helicopters do not hunt: 48 - 2 = 46 rolls, two of them hits and 44 misses.
    Floats(44, 38.0f);
    const auto r = CalculateSeekAndDestroy(1, state_->Defender, state_->Z, &tile, 48, 2);
    EXPECT_EQ(r.AttackerHelicoptersLost, 2);
    EXPECT_EQ(random.Draws()[3], IntDraw(2, 20, 20));
    // The first hit already kills more than the 15 troops, yet all 46 helicopters still roll and
    // the second hit still draws its kills. Only the recorded loss is capped.
    EXPECT_EQ(random.Draws().size(), 2u + 46u + 2u);
    EXPECT_EQ(Counts(r.DefenderUnitLosses), (G{{1, 15}}));
    EXPECT_EQ(r.BattleOutcomeRankForNews, 3);
}

TEST_F(Drones, SeekAndDestroyRanks) {
    const struct {
        int troops, others, killed, rank;
    } cases[] = {{100, 0, 75, 3}, {100, 0, 74, 2}, {100, 0, 35, 2}, {100, 0, 34, 1}, {20, 80, 20, 1}};
    // The rank follows the share of the whole stack destroyed, with steps at 35 and 75 percent. In
    // the last case all 20 troops die, but the 80 drones count in the total, so 20 of 100 gives
    // rank 1.
    for (const auto& c : cases) {
        random = {};
        const MapTileEntry tile = c.others ? Stack({{1, c.troops}, {6, c.others}}) : Stack({{1, c.troops}});
        // Technology 10 lets a single hit reach 75 kills, so one hit sets the share and the other
        // 47 helicopters miss.
        random.Int(1).Float(0.0f).Float(0.0f).Int(c.killed);
        Floats(47, 99.0f);
        EXPECT_EQ(CalculateSeekAndDestroy(1, state_->Defender, state_->Z, &tile, 48, 10).BattleOutcomeRankForNews,
                  c.rank)
            << c.killed;
    }
    // Only drones and helicopters: nothing to hunt.
    random = {};
    const MapTileEntry air = Stack({{6, 10}, {8, 10}});
    random.Int(1).Float(0.0f);
    const auto r = CalculateSeekAndDestroy(1, state_->Defender, state_->Z, &air, 48, 1);
    EXPECT_TRUE(r.AttackerWinsInitialSkirmish);
    EXPECT_EQ(r.BattleOutcomeRankForNews, 5);
}

TEST_F(Drones, SwarmDivesUntilTheAntiAirIsGone) {
    // Three anti-air units, every dive hits: three drones spent, then the diving stops. Rank 1.
    DefenderTech(5, 2);
    const MapTileEntry tile = Stack({{1, 50}, {5, 3}});
    random.Int(1).Float(0.08f);  // won; round(7.68) = 8 lost
    Floats(3, 25.99f);           // 28 + 2 x (1 - 2) = 26
    auto r = CalculateSwarmDronesAttack(1, state_->Defender, &tile, 96, 1);
    EXPECT_EQ(r.AttackerDronesLostInSkirmish, 8);
    EXPECT_EQ(r.AttackerDronesLostOnImpact, 3);
    EXPECT_EQ(r.DefenderAALosses, 3);
    EXPECT_EQ(r.TotalAttackerDronesLost(), 11);
    EXPECT_EQ(r.BattleOutcomeRankForNews, 1);
    // 88 drones survive the skirmish, but the draws are 2 + 3: none is asked for once the third
    // anti-air unit is gone.
    EXPECT_EQ(random.Draws().size(), 5u);
    EXPECT_EQ(random.Draws()[1], FloatDraw(0.0f, 0.08f, 0.08f));

    // Ten anti-air units: the share destroyed gives the rank; misses do not cost a drone.
    const struct { int hits, rank; } cases[] = {{5, 1}, {3, 2}, {2, 3}, {0, 5}};
    const MapTileEntry ten = Stack({{5, 10}});
    // Here rank 1 is the best result, the reverse of the helicopter hunt, where a larger share
    // gives a higher rank. Half destroyed gives 1, three of ten 2, two of ten 3, and no hit 5.
    for (const auto& c : cases) {
        random = {};
        random.Int(1).Float(0.0f);
        Floats(c.hits, 0.0f);
        // The anti-air level of 2 set above still holds, so the chance is 26 and a roll of 26
        // misses. Some anti-air always survives, so all 96 drones dive.
        Floats(96 - c.hits, 26.0f);
        r = CalculateSwarmDronesAttack(1, state_->Defender, &ten, 96, 1);
        EXPECT_EQ(r.DefenderAALosses, c.hits);
        EXPECT_EQ(r.AttackerDronesLostOnImpact, c.hits);
        EXPECT_EQ(r.BattleOutcomeRankForNews, c.rank) << c.hits;
        EXPECT_EQ(random.Draws().size(), 98u);
    }

    // An anti-air entry of quantity 0 is no target.
    random = {};
    const MapTileEntry none = Stack({{5, 0}, {1, 10}});
    random.Int(1).Float(0.0f);
    EXPECT_EQ(CalculateSwarmDronesAttack(1, state_->Defender, &none, 96, 1).BattleOutcomeRankForNews, 5);
    EXPECT_EQ(random.Draws().size(), 2u);
}

}  // namespace
