// The submarine strike on the map: both fleets lose what the stealth rules say, the commander
// learns from the ships sunk, the news row is written, the game saved, and the attacked country
// answers only when it saw the submarines.
#include "ranged_fixture.h"

using namespace gridfront;
using gridfront::maptest::IntDraw;

namespace {

using Pairs = std::vector<std::pair<int, int>>;

class SubmarineStrike : public maptest::RangedTest {
protected:
    // Torpedoes that hit (each sinking one ship at technology 1) and miss.
    void Sinks() { random.Float(0.5f).Int(1); }
    void Misses() { random.Float(99); }
};

TEST_F(SubmarineStrike, ADetectedStrikeCostsBothFleetsAndBringsAnAnswer) {
    const Cell source = Sea(0), target = Sea(1);
    const TilePtr pack = Fleet(source, 1, {U(14, 2), U(12, 1)});
    const TilePtr enemy = Fleet(target, 2, {U(11, 3), U(12, 1)});
    // One submarine at each kind: a transport and the battleship sunk. Seen (30), the skirmish lost
    // (95 above 30), and 0.3 of the two submarines lost.
    Sinks(), Sinks();
    random.Int(30).Int(95).Float(0.3f);
    random.Int(500);  // the declaration of war that answers it
    Map().PerformSubmarineStrike(source, target);

    EXPECT_EQ(random.Draws()[4], IntDraw(1, 100, 30));
    EXPECT_EQ(Groups(pack), (Pairs{{14, 1}, {12, 1}}));
    EXPECT_EQ(pack->UnitsAttacksUsed, 1);
    EXPECT_EQ(pack->UnitsGeneralExperienceGot, 100 + 2500);  // the ships sunk, not the submarines lost
    EXPECT_EQ(Groups(enemy), (Pairs{{11, 2}}));
    ASSERT_EQ(WarNews().size(), 1u);
    const TblWarNews& news = WarNews().front();
    EXPECT_EQ(news.ActionID, 114);
    EXPECT_EQ(news.PrimaryCountryID, 1);
    EXPECT_EQ(news.TargetCountryID, 2);
    EXPECT_EQ(news.FlagDefender, 20);
    EXPECT_TRUE(news.ResultsWarMission);
    EXPECT_EQ(news.WarTurnNumber, kTurn);
    EXPECT_EQ(S().wBattleResults, 5);
    EXPECT_EQ(S().wSubmarinesAttackerLost(), 1);
    EXPECT_EQ(S().wTransportShipsDefenderLost(), 1);
    EXPECT_EQ(S().wBattleshipsDefenderLost(), 1);
    EXPECT_EQ(S().wSubmarinesDefenderLost(), 0);
    EXPECT_EQ(S().wDetectedByEnemy, 1);
    EXPECT_TRUE(S().showWarActionResults);
    EXPECT_TRUE(SaveWritten());
    EXPECT_EQ(LevelOf(2, 1), 1);
}

TEST_F(SubmarineStrike, AnUnseenStrikeThatSinksAWholeFleetRemovesItAndBringsNoAnswer) {
    const Cell source = Sea(0), target = Sea(1);
    Fleet(source, 1, {U(14, 1)});
    const TilePtr enemy = Fleet(target, 2, {U(11, 1), U(13, 0)});
    enemy->IsCarryingUnit = true;
    enemy->LoadedUnitData = NewList<UnitsDataEntry>({{0, 2, 1, 500}});
    Sinks();
    random.Int(31);  // unseen
    S().isAITurnInProgress = true;
    Map().PerformSubmarineStrike(source, target);

    EXPECT_EQ(enemy->UnitsID, 0);
    EXPECT_EQ(enemy->UnitsGeneralID, 0);
    EXPECT_FALSE(enemy->IsCarryingUnit);
    EXPECT_EQ(S().wBattleResults, 1);
    EXPECT_EQ(S().wDetectedByEnemy, 0);
    EXPECT_FALSE(S().showWarActionResults);
    EXPECT_EQ(LevelOf(2, 1), 5);
    EXPECT_TRUE(SaveManager::game().tblRelationsNews.empty());
}

}  // namespace
