/*
 * Checks submarine attacks on a city's ABMs and on a fleet, with each draw scripted in the order
 * the code makes it. Against a city, detection comes first, and a lost skirmish means that no
 * missiles are launched. Against a fleet, the torpedoes and sinkings come first and detection is
 * rolled afterwards, so ships stay sunk even if the submarines are then caught and beaten. The
 * fleet passed in is reduced in place, and the result also reports the survivors.
 */
#include "combat/battle_stealth.h"

#include "battle_fixture.h"

using namespace gridfront;
using namespace gridfront::testing;
using BattleCalculator::CalculateStealthAttackCityOutcome;
using BattleCalculator::CalculateStealthAttackSeaUnit;

namespace {

class Stealth : public CombatTest {
protected:
    void Floats(int count, float value) {
        for (int i = 0; i < count; ++i) random.Float(value);
    }
};

TEST_F(Stealth, UndetectedCityAttackFiresOneSalvoPerSubmarine) {
    random.Int(36);                                 // not detected (35 or less would be)
    // A salvo hits on a roll of 70 or less, and only a hit makes a damage draw, so the miss at 71
    // is followed directly by the next submarine's roll.
    random.Int(70).Int(12).Int(71).Int(1).Int(12);  // hit 12, miss, hit 12 capped at the 8 left
    const auto r = CalculateStealthAttackCityOutcome(3, 1, 10, 1, 20);
    EXPECT_EQ(random.Draws(), (std::vector<Draw>{IntDraw(1, 100, 36), IntDraw(1, 100, 70), IntDraw(1, 12, 12),
                                                 IntDraw(1, 100, 71), IntDraw(1, 100, 1), IntDraw(1, 12, 12)}));
    EXPECT_FALSE(r.DetectedByEnemy);
    EXPECT_TRUE(r.MissilesLaunchedSuccessfully);
    EXPECT_EQ(r.AttackerSubmarinesLost, 0);
    EXPECT_EQ(r.DefenderABMsInitially, 20);
    EXPECT_EQ(r.DefenderABMsDestroyed, 20);
    // The 10 defending submarines are not counted, because without detection there is no skirmish.
    EXPECT_EQ(r.DefenderSubmarinesInvolvedInSkirmish, 0);
}

TEST_F(Stealth, DetectedCityAttack) {
    // The winner loses a share of 0 to 0.05 of its submarines and the loser 0.15 to 0.3, rounded
    // to the nearest whole number. 9 submarines at 0.05 lose 0.45, so none; 4 at 0.15 lose 0.6, so
    // 1.
    const struct {
        const char* name;
        int subs, tech, defenderSubs, defenderTech;
        int chance;  // 0: no skirmish roll
        bool won;
        float share;
        int lost;
    } cases[] = {
        {"no defending submarines: won without a fight", 20, 1, 0, 1, 0, true, 0.05f, 1},
        {"5 of 4 against 20 of 1: 35 - 100, held at 5", 5, 4, 20, 1, 5, true, 0.0f, 0},
        {"same, lost", 5, 4, 20, 1, 5, false, 0.3f, 2},  // 1.5 rounds to 2
        {"4 against 6: 35 - round(2)", 4, 1, 6, 1, 33, false, 0.15f, 1},
        {"9 of 3 against 12 of 1: 35 + 15 - 50", 9, 3, 12, 1, 5, true, 0.05f, 0},
        // 0.15 x 350 is 52.500004 in single precision: 53 lost (52 in double precision).
        {"350 lose 15 %", 350, 1, 1, 1, 95, false, 0.15f, 53},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        random = {};
        random.Int(35);
        std::vector<Draw> expected{IntDraw(1, 100, 35)};
        if (c.chance > 0) {
            // A roll equal to the chance still wins, so one more is the smallest losing roll.
            const int roll = c.won ? c.chance : c.chance + 1;
            random.Int(roll);
            expected.push_back(IntDraw(1, 100, roll));
        }
        random.Float(c.share);
        expected.push_back(c.won ? FloatDraw(0.0f, 0.05f, c.share) : FloatDraw(0.15f, 0.3f, c.share));
        if (c.won) random.Int(71);  // the first salvo misses; the ABMs are all fired on one by one
        const auto r = CalculateStealthAttackCityOutcome(c.subs, c.tech, c.defenderSubs, c.defenderTech, 1);
        random = {};
        EXPECT_TRUE(r.DetectedByEnemy);
        EXPECT_EQ(r.AttackerWinsSkirmish, c.won);
        EXPECT_EQ(r.MissilesLaunchedSuccessfully, c.won);
        EXPECT_EQ(r.AttackerSubmarinesLost, c.lost);
        EXPECT_EQ(r.DefenderSubmarinesInvolvedInSkirmish, c.defenderSubs);
    }
}

TEST_F(Stealth, NoSubmarinesNoAttack) {
    const auto city = CalculateStealthAttackCityOutcome(0, 1, 5, 1, 30);
    // The initial ABM count is filled in even when no attack takes place.
    EXPECT_EQ(city.DefenderABMsInitially, 30);
    EXPECT_FALSE(city.MissilesLaunchedSuccessfully);
    auto fleet = Units({{12, 5}});
    const auto sea = CalculateStealthAttackSeaUnit(state_->Defender, 0, 1, fleet, 1, 1);
    // With no submarines the news rank is 5, the same as for a lost skirmish.
    EXPECT_EQ(sea.BattleOutcomeRankForNews, 5);
    EXPECT_EQ(Groups(fleet), (G{{12, 5}}));
    EXPECT_TRUE(random.Draws().empty());
}

TEST_F(Stealth, FleetAttackDealsSubmarinesOverTheTargets) {
    // 5 submarines: 3 at the transports (33 %), 2 at the battleships (25 %); torpedoes first, then sinkings.
    auto fleet = Units({{11, 10}, {12, 4}, {6, 3}});
    // A torpedo hits when its draw is below the chance, so 32.99 hits and 33.0 misses. All three
    // torpedoes at the first entry are drawn before its two sinkings, and only then does the
    // second entry begin.
    random.Float(32.99f).Float(33.0f).Float(0.0f).Int(1).Int(1);
    random.Float(24.99f).Float(25.0f).Int(1);
    random.Int(31);  // not detected
    const auto r = CalculateStealthAttackSeaUnit(state_->Defender, 5, 1, fleet, 1, 1);
    EXPECT_EQ(random.Draws(),
              (std::vector<Draw>{FloatDraw(0, 100, 32.99f), FloatDraw(0, 100, 33.0f), FloatDraw(0, 100, 0.0f),
                                 IntDraw(1, 1, 1), IntDraw(1, 1, 1), FloatDraw(0, 100, 24.99f),
                                 FloatDraw(0, 100, 25.0f), IntDraw(1, 1, 1), IntDraw(1, 100, 31)}));
    EXPECT_EQ(Counts(r.DefenderShipLosses), (G{{11, 2}, {12, 1}}));
    // The entry of type 6 is no target: it takes no share of the 5 submarines and stays at 3.
    EXPECT_EQ(Groups(fleet), (G{{11, 8}, {12, 3}, {6, 3}}));
    EXPECT_EQ(Groups(r.DefenderRemainingUnits), Groups(fleet));
    EXPECT_TRUE(r.OverallSuccess);
    EXPECT_FALSE(r.Detected);
    EXPECT_EQ(r.AttackerSubmarinesLost, 0);
    EXPECT_EQ(r.BattleOutcomeRankForNews, 1);
}

TEST_F(Stealth, FleetTorpedoesByTechnology) {
    // Technology 4 against carriers of 1: 13 + 3 = 16; each hit sinks exactly 4, capped at the entry.
    DefenderTech(13, 1);
    auto fleet = Units({{13, 6}});
    // Two hits of 4 would sink 8, but the entry holds 6 and the reported loss stops there.
    random.Float(15.99f).Float(15.99f).Int(4).Int(4).Int(31);
    auto r = CalculateStealthAttackSeaUnit(state_->Defender, 2, 4, fleet, 1, 1);
    EXPECT_EQ(random.Draws()[2], IntDraw(4, 4, 4));
    EXPECT_EQ(Counts(r.DefenderShipLosses), (G{{13, 6}}));
    // Either a removed entry or one left at 0 is accepted in the caller's fleet, while the
    // returned survivors must be empty.
    EXPECT_TRUE(fleet.empty() || fleet[0].UnitQuantity == 0);
    EXPECT_TRUE(r.DefenderRemainingUnits.empty());

    // 200 submarines at one battleship entry: expected 50, spread 5.
    random = {};
    auto battleships = Units({{12, 1000}});
    // A large attack replaces the single torpedo draws with one spread around the expected hits:
    // 25 % of 200 is 50, and -5 makes 45. Each hit then still has its own sinking draw.
    random.Int(-5);
    for (int i = 0; i < 45; ++i) random.Int(1);
    random.Int(31);
    r = CalculateStealthAttackSeaUnit(state_->Defender, 200, 1, battleships, 1, 1);
    EXPECT_EQ(random.Draws()[0], IntDraw(-5, 5, -5));
    EXPECT_EQ(combat::CountOf(r.DefenderShipLosses, 12), 45);
}

TEST_F(Stealth, DetectionAndSkirmishDecideTheRank) {
    // Undetected attacks rank 1 with ships sunk and 2 without; detected and won they rank 3 and 4;
    // a lost skirmish ranks 5 whatever was sunk. The defending submarines are the fleet's own type
    // 14 units. Without them the skirmish is still rolled at 30, unlike the city attack, which is
    // then won without a fight.
    const struct {
        const char* name;
        BattleCalculator::UnitList fleet;
        int subs, tech, defenderTech;
        bool sinks;
        int detection;
        int chance;  // of the skirmish
        bool won;
        int rank;
    } cases[] = {
        {"undetected, nothing sunk", Units({{12, 5}}), 1, 1, 1, false, 31, 0, false, 2},
        {"detected, won, sunk", Units({{11, 5}}), 1, 1, 1, true, 30, 30, true, 3},
        {"10 of 2 against 5 of 2: 30 + round(100) held at 95", Units({{12, 5}, {14, 5}}), 10, 2, 2, false, 30, 95, true,
         4},
        {"detected, won, nothing sunk", Units({{12, 5}}), 1, 1, 1, false, 1, 30, true, 4},
        {"detected and lost after sinking: 30 - round(100)", Units({{12, 5}, {14, 2}}), 1, 1, 1, true, 1, 5, false, 5},
        {"no targets: 30", Units({{6, 5}}), 1, 1, 1, false, 1, 30, false, 5},
        {"12 defending submarines: 30 - 50", Units({{14, 12}}), 12, 1, 1, false, 1, 5, true, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        random = {};
        // The call sinks ships in the list it is given, so it works on a copy of the row's fleet.
        auto fleet = c.fleet;
        int targets = 0;
        for (const auto& u : fleet)
            if (u.UnitType >= 11 && u.UnitType <= 14) ++targets;
        // Each submarine's torpedo hits when the fleet is to lose ships, else misses.
        for (int j = 0; j < targets; ++j) {
            // Repeats the dealing rule of the code: an even share for each target entry, with the
            // remainder going one by one to the first entries. 1 submarine at 2 targets gives 1
            // and 0. Without targets the loop does not run, so there is no division by zero.
            const int dealt = c.subs / targets + (j < c.subs % targets ? 1 : 0);
            for (int s = 0; s < dealt; ++s) random.Float(c.sinks ? 0.0f : 99.0f);
            if (c.sinks)
                for (int s = 0; s < dealt; ++s) random.Int(c.tech);
        }
        random.Int(c.detection);
        // The skirmish roll and the loss share are drawn only after a detection roll of 30 or
        // less; queued for an undetected case, they would be left over.
        if (c.detection <= 30) random.Int(c.won ? c.chance : c.chance + 1).Float(c.won ? 0.0f : 0.15f);
        const auto r = CalculateStealthAttackSeaUnit(state_->Defender, c.subs, c.tech, fleet, c.defenderTech, 9);
        // Leftover values would mean that the code made fewer draws than the row describes, for
        // example by dealing the submarines differently.
        EXPECT_EQ(random.Remaining(), 0u);
        EXPECT_EQ(r.Detected, c.detection <= 30);
        EXPECT_EQ(r.AttackerWonSkirmish, c.won);
        // Success depends on ships sunk alone, so it stays true when the skirmish afterwards is
        // lost.
        EXPECT_EQ(r.OverallSuccess, c.sinks);
        EXPECT_EQ(r.BattleOutcomeRankForNews, c.rank);
    }
}

}  // namespace
