/*
 * Sends stacks over land and sea mines and checks the draw, the units left on the tile and the
 * attacker's loss counters. Each mined group takes one draw from 1 up to its share, and the drawn
 * number is what it loses. The functions change the tile's unit list in place, so every case
 * builds a new tile.
 */
#include "combat/battle_mines.h"

#include "battle_fixture.h"

using namespace gridfront;
using namespace gridfront::testing;

namespace {

class Mines : public CombatTest {};

TEST_F(Mines, EachKindLosesUpToItsShare) {
    const struct {
        bool sea;
        int type, quantity;
        // The share of the quantity, rounded up, so even a group of one has something to lose. 20
        // % of 7 is 1.4 and gives a range of 1 to 2.
        int maxLoss;  // the draw's upper end
        int drawn;
        G left;
    } cases[] = {
        {false, 1, 100, 35, 35, {{1, 65}}},
        {false, 2, 2, 1, 1, {{2, 1}}},  // 25 % of 2 rounded up
        {false, 3, 1, 1, 1, {}},        // a lone tank is lost and leaves the stack
        {false, 4, 10, 2, 2, {{4, 8}}},
        {false, 5, 100, 16, 16, {{5, 84}}},  // 15 / 100 x 100 lies above 15 in single precision
        {true, 11, 50, 16, 16, {{11, 34}}},  // likewise 30 % of 50
        {true, 12, 7, 2, 2, {{12, 5}}},      // 1.4 rounded up
        {true, 13, 20, 3, 1, {{13, 19}}},
        {true, 14, 10, 1, 1, {{14, 9}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ResetLosses();
        // Draws are recorded until the generator is replaced, and the check below expects this
        // row's draw alone.
        random = {};
        MapTileEntry tile;
        tile.UnitsData = NewList(Units({{c.type, c.quantity}}));
        random.Int(c.drawn);
        c.sea ? BattleCalculator::CalculateAndApplySeaMinesDamage(*state_, &tile)
              : BattleCalculator::CalculateAndApplyMinesDamage(*state_, &tile);
        EXPECT_EQ(random.Draws(), (std::vector<Draw>{IntDraw(1, c.maxLoss, c.drawn)}));
        EXPECT_EQ(Groups(*tile.UnitsData), c.left);
        EXPECT_EQ(AttackerLost(c.type), c.drawn);
    }
}

TEST_F(Mines, OtherKindsAndEmptyGroupsAreSpared) {
    MapTileEntry army;
    // The 20 troops are the one group here that land mines can hit: 35 % of 20 gives a range of 1
    // to 7. The empty troop group is skipped without a draw and stays in the list.
    army.UnitsData = NewList(Units({{6, 10}, {1, 0}, {8, 4}, {1, 20}, {15, 3}, {12, 5}}));
    random.Int(7);
    BattleCalculator::CalculateAndApplyMinesDamage(*state_, &army);
    EXPECT_EQ(random.Draws(), (std::vector<Draw>{IntDraw(1, 7, 7)}));
    EXPECT_EQ(Groups(*army.UnitsData), (G{{6, 10}, {1, 0}, {8, 4}, {1, 13}, {15, 3}, {12, 5}}));
    EXPECT_EQ(AttackerLost(1), 7);
    EXPECT_EQ(AttackerLost(12), 0);

    // A fleet carrying an army: only the ships suffer.
    MapTileEntry fleet;
    fleet.UnitsData = NewList(Units({{1, 100}, {14, 1}, {11, 3}}));
    random = {};
    random.Int(1).Int(1);
    BattleCalculator::CalculateAndApplySeaMinesDamage(*state_, &fleet);
    EXPECT_EQ(Groups(*fleet.UnitsData), (G{{1, 100}, {11, 2}}));
    EXPECT_EQ(AttackerLost(14), 1);
    EXPECT_EQ(AttackerLost(11), 1);

    // A missing tile and a tile without a unit list must both be accepted, and no list may be
    // created for the latter.
    BattleCalculator::CalculateAndApplyMinesDamage(*state_, nullptr);
    MapTileEntry bare;
    bare.UnitsData = nullptr;
    BattleCalculator::CalculateAndApplySeaMinesDamage(*state_, &bare);
    EXPECT_EQ(bare.UnitsData, nullptr);
}

}  // namespace
