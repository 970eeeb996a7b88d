/*
 * Runs one table of cases through the three budget calculators and checks the exact whole-number
 * result for the phase named in each row. A row writes money, difficulty and savings into country
 * 2's saved row, optionally puts it at war with country 3, then calls the calculator for its
 * phase. Spy and army budgets are asked for only after country 2's data has been loaded into the
 * working copy, while the relations call is made without that step and is checked to leave country
 * 2 in Z.
 */
#include <cstdint>

#include "turn/pass_turn_army.h"
#include "turn/pass_turn_relations.h"
#include "turn/pass_turn_spy.h"
#include "turn/phase_fixture.h"

namespace gridfront::testing_turn {
namespace {

enum class Phase { Relations, Spy, Army };

// Each phase's budget is its share of 95 % of the money, by difficulty and war.
TEST_F(PhaseTest, BudgetsAreASharesOfNinetyFivePerCentOfTheMoney) {
    // Expected values already have their fraction dropped: 16,777,216 x 0.95 x 0.05 is 796,917.76
    // and the row expects 796,917. Negative money gives a negative budget, and the army's savings
    // are added after the share: -950,000 x 0.35 + 100,000 = -232,500.
    const struct {
        Phase phase;
        int money, difficulty;
        bool atWar;
        std::int64_t budget;
    } cases[] = {
        {Phase::Relations, 1000000, 2, false, 47500}, {Phase::Relations, 1000000, 5, false, 28500},
        {Phase::Relations, 1000000, 1, true, 47500},  {Phase::Relations, 1000000, 3, true, 28500},
        {Phase::Relations, 1000000, 4, true, 19000},  {Phase::Relations, 1000000, 5, true, 9500},
        {Phase::Relations, 1000000, 9, true, 47500},  {Phase::Relations, -100000, 2, false, -4750},
        {Phase::Spy, 1000000, 2, false, 47500},       {Phase::Spy, 1000000, 5, false, 38000},
        {Phase::Spy, 1000000, 1, true, 47500},        {Phase::Spy, 1000000, 2, true, 95000},
        {Phase::Spy, 1000000, 4, true, 76000},        {Phase::Spy, 1000000, 5, true, 66500},
        {Phase::Spy, 1000000, 0, true, 95000},        {Phase::Spy, -20000, 2, false, -950},
        // Money past 2^24 is not exact in single precision: 16,777,217 counts as 16,777,216.
        {Phase::Spy, 16777217, 2, false, 796917},
        // The army adds its savings (100,000 here).
        {Phase::Army, 1000000, 2, false, 480000},     {Phase::Army, 1000000, 5, true, 907500},
        {Phase::Army, 1000000, 7, false, 480000},     {Phase::Army, -1000000, 1, false, -232500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.phase) << ": " << c.money
                                        << " at difficulty " << c.difficulty << (c.atWar ? " at war" : ""));
        Fresh();
        Row(2)->Money = c.money;
        Row(2)->GameDifficulty = c.difficulty;
        if (c.atWar) Level(2, 3, 1);
        // Set for relations and spy too, so their expected values also show that savings do not
        // enter those budgets.
        Row(2)->AiSavingsForMilitary = 100000;
        if (c.phase == Phase::Relations) {
            EXPECT_EQ(PassTurnRelations::CreateRelationsBudget(S(), 2), c.budget);
            EXPECT_EQ(S().Z.PlayerID, 2);
        } else if (c.phase == Phase::Spy) {
            S().getAttackerPlayerData(2);
            EXPECT_EQ(PassTurnSpy::CreateSpyBudget(S(), 2), c.budget);
        } else {
            S().getPlayerDataZ(2);
            EXPECT_EQ(PassTurnArmy::CreateArmyBudget(S(), 2), c.budget);
            EXPECT_EQ(S().Z.AiSavingsForMilitary, 0);  // spent
        }
    }
}

}  // namespace
}  // namespace gridfront::testing_turn
