/*
 * Checks how a computer-led country chooses and carries out strategic strikes, from the list of
 * targets to the saved losses. The fixture lays out a small war; a test then edits the players'
 * rows, loads the attacker into the shared state and calls one step of the chain, or runs the
 * whole phase as a routine. Scripted random values fix the choice, the launch size and the hit
 * rolls, and they must be queued in the order in which the code draws them. Results are read back
 * from the state, the war news, the memories of both sides and the saved rows.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "state/kinds.h"
#include "turn/pass_turn_war.h"
#include "turn/phase_fixture.h"

namespace gridfront::testing_turn {
namespace {

using E = AI_EventType;
namespace PTW = PassTurnWar;

// All three share one row, so distances are plain differences in x: the army stands 3 cells from
// home and the enemy capital 8.
constexpr Cell kHome{0, 10, 0}, kEnemyCapital{8, 10, 0}, kArmy{3, 10, 0};

// Country 2 at war with 3: its capital, 3's capital 5 cells from its army; the human (1) at peace.
class StrategicWar : public PhaseTest {
protected:
    void Populate() override {
        City(kHome, 2, true);
        City(kEnemyCapital, 3, true, 10);
        City({-10, 30, 0}, 1, true);
        Stack(kArmy, 2, 1, 4, {{1, 0, unit::Troops, 5000}});
        Level(2, 3, 1);
    }
    // Loads country 2 and its relations into the state, where the strike code looks for the
    // attacker. The state's Attacker is separate from the saved row, so call this after the last
    // row edit of a test.
    void Attacker() {
        S().getAttackerPlayerData(2);
        S().getCountryRelationsDataAttacker(2, players_);
    }
    // Reduces each target to its cell and score, so that one comparison checks members, scores and
    // order together.
    std::vector<std::pair<Cell, float>> Targets() {
        Attacker();
        std::vector<std::pair<Cell, float>> listed;
        for (const auto& t : PTW::FindBestStrategicTargets(S(), 2)) listed.emplace_back(t.TilePosition, t.PriorityScore);
        return listed;
    }
    static const std::vector<TblWarNews>& WarNews() { return SaveManager::game().tblWarNews; }
};

TEST_F(StrategicWar, TargetsNearOwnStacksBestFirst) {
    // Reach is measured from the army at {3, 10}, not from home: far is 13 cells from the capital
    // and still listed. The near cells are 2 to 3 cells from the army, so humans is left out for
    // its owner and not for its distance.
    const Cell city{4, 12, 0}, site{2, 8, 0}, neutral{1, 12, 0}, humans{5, 10, 0}, far{13, 10, 0}, beyond{13, 11, 0};
    City(city, 3, false, 1);
    Site(site, 3);
    Site(neutral, 0);
    City(humans, 1, false, 4);  // at peace: no target
    City(far, 3, false, 2);     // exactly 10 from the army
    City(beyond, 3, false, 2);  // about 10.05
    using T = std::vector<std::pair<Cell, float>>;
    // The last number given to an ordinary city shows in its score: 1 gives 110 and 2 gives 120.
    // The site and the unowned site tie at 40, and the exact list fixes their order too.
    EXPECT_EQ(Targets(), (T{{kEnemyCapital, 500}, {far, 120}, {city, 110}, {site, 40}, {neutral, 40}}));

    // Revenge doubles the owner's cells, never the unowned ones; a hit of its own is no reason.
    S().AddMemoryEvent(2, {7, E::StrategicTargetHit, 3});
    EXPECT_EQ(Targets().front().second, 500);
    for (E kind : {E::TileLost, E::UnitLost, E::StrategicHitBy}) {
        // The map is rebuilt for each kind of event, so a doubled score can come only from the one
        // event added below. The unowned site has to be placed again and must keep its 40 while
        // the capital goes from 500 to 1000.
        Fresh();
        Site(neutral, 0);
        S().AddMemoryEvent(2, {1, kind, 3});
        EXPECT_EQ(Targets(), (T{{kEnemyCapital, 1000}, {neutral, 40}}));
    }

    // No stack of its own: nothing is in reach.
    S().mapTileData.erase(kArmy);
    EXPECT_TRUE(Targets().empty());
}

// One row of the table: the forces of both sides, the kind of target, option 13, and the strikes
// expected as action, weight and chance of success. The order of the expected strikes counts,
// because the loop compares them by index.
struct CandidateCase {
    const char* what;
    std::function<void(testsupport::RowEdit& me, testsupport::RowEdit& enemy)> forces;
    char target;  // 'c' capital, 'a' army, 'f' fleet, 's' site
    bool option13;
    std::vector<PTW::AIWarAction> expected;
};

TEST_F(StrategicWar, StrikesTheForcesAllow) {
    // An air force of 60 interceptors and 30 bombers, in a country richer than the enemy.
    auto airForce = [](testsupport::RowEdit& me, testsupport::RowEdit&) {
        me->Interceptors = 60;
        me->Bombers = 30;
        me->Money = 50000000;
    };
    // Ten times the attacker's money and as many interceptors. Against the weaker enemy the city
    // raids weigh 60, 48 and 42 at a chance of 0.8; here each weight doubles and the chance halves
    // to 0.4.
    auto strongerEnemy = [&](testsupport::RowEdit& me, testsupport::RowEdit& enemy) {
        airForce(me, enemy);
        enemy->Money = 500000000;
        enemy->Interceptors = 60;
    };
    const CandidateCase cases[] = {
        {"a city of a much stronger country", strongerEnemy, 'c', false, {{215, 120, 0.4f}, {207, 96, 0.4f}, {208, 84, 0.4f}}},
        {"with the economy focus and fewer technologies",
         [&](testsupport::RowEdit& me, testsupport::RowEdit& enemy) {
             // The two changes below leave action 215 at 120, but raise 207 from 96 to 144 (by
             // half) and 208 from 84 to 210 (two and a half times).
             strongerEnemy(me, enemy);
             me->AiFocus = 2;
             enemy->TechTanks = 1;
         },
         'c', false, {{215, 120, 0.4f}, {207, 144, 0.4f}, {208, 210, 0.4f}}},
        {"a weaker country with fewer interceptors", airForce, 'c', false,
         {{215, 60, 0.8f}, {207, 48, 0.8f}, {208, 42, 0.8f}}},
        {"an army", airForce, 'a', false, {{108, 60, 0.8f}}},
        {"a fleet", airForce, 'f', false, {{109, 60, 0.8f}}},
        {"a site", airForce, 's', false, {{216, 54, 0.8f}}},
        {"one interceptor short",
         [](testsupport::RowEdit& me, testsupport::RowEdit&) {
             // With 30 bombers, 60 interceptors open three raids on a city and 47 open none, so
             // the list is empty and not merely shorter.
             me->Interceptors = 47;
             me->Bombers = 30;
         },
         'c', true, {}},
        {"Operation Blackjack on a city with missiles",
         [&](testsupport::RowEdit& me, testsupport::RowEdit& enemy) {
             // Action 212 needs option 13, a city as target and an enemy missile to destroy. It is
             // added behind the three usual raids, whose weights stay as they were; the next case
             // has the same forces and option but a site, and 212 is gone.
             airForce(me, enemy);
             enemy->BallisticMissiles = 1;
         },
         'c', true, {{215, 60, 0.8f}, {207, 48, 0.8f}, {208, 42, 0.8f}, {212, 60, 0.7f}}},
        {"no Blackjack on a site", [&](testsupport::RowEdit& me, testsupport::RowEdit& enemy) {
             airForce(me, enemy);
             enemy->BallisticMissiles = 1;
         },
         's', true, {{216, 54, 0.8f}}},
        {"missiles against half as many anti-ballistic missiles",
         [](testsupport::RowEdit& me, testsupport::RowEdit& enemy) {
             // The chances fit a launch of 200 and not the whole stock of 300: 1 - 150/200 = 0.25
             // here, and 1 - 200/200 = 0 in the next case. That next strike is still listed with
             // its weight of 50; a chance of 0 is sorted out later, when the strike is chosen.
             me->BallisticMissiles = 300;
             enemy->AntiBallisticMissiles = 150;
         },
         'c', false, {{209, 50, 0.25f}}},
        {"missiles against as many", [](testsupport::RowEdit& me, testsupport::RowEdit& enemy) {
             me->BallisticMissiles = 300;
             enemy->AntiBallisticMissiles = 200;
         },
         'a', false, {{110, 50, 0}}},
        {"warheads on a site", [](testsupport::RowEdit& me, testsupport::RowEdit&) {
             // With no anti-ballistic missiles on the other side the chance is 1, even for a stock
             // of 4. Level 50 of the warhead adds a second, lighter strike behind the missiles;
             // level 49, in the last case, adds none.
             me->BallisticMissiles = 4;
             me->TechNuclearWarHead = 50;
         },
         's', false, {{217, 45, 1}, {218, 20, 1}}},
        {"warheads on a fleet", [](testsupport::RowEdit& me, testsupport::RowEdit&) {
             me->BallisticMissiles = 4;
             me->TechNuclearWarHead = 50;
         },
         'f', false, {{110, 50, 1}, {112, 25, 1}}},
        {"one level short of the warhead", [](testsupport::RowEdit& me, testsupport::RowEdit&) {
             me->BallisticMissiles = 4;
             me->TechNuclearWarHead = 49;
         },
         'c', false, {{209, 50, 1}}},
    };
    for (const CandidateCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        {
            // The inner block ends the life of both row edits before Attacker() loads the players.
            auto me = Row(2);
            auto enemy = Row(3);
            c.forces(me, enemy);
        }
        // Written for both values, so that no case depends on the option of the one before.
        S().gameOption[13] = c.option13 ? 1 : 0;
        TilePtr target;
        if (c.target == 'c') target = GetTileInfo(S(), kEnemyCapital);
        // The army is put on the capital's own cell. The expected actions are those against an
        // army, 108 and 110, and not those against a city, 215 and 209.
        if (c.target == 'a') target = Stack(kEnemyCapital, 3, 1, 9, {{1, 0, unit::Troops, 100}});
        if (c.target == 'f') target = Stack({6, 10, 0}, 3, 2, 9, {{1, 0, unit::Battleships, 10}});
        if (c.target == 's') target = Site({6, 10, 0}, 3);
        Attacker();
        const auto actions = PTW::GetPossibleStrategicActions(S(), 2, *target);
        // A wrong count must end the test here, since the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(actions.size(), c.expected.size());
        for (std::size_t i = 0; i < actions.size(); ++i) {
            EXPECT_EQ(actions[i].ActionID, c.expected[i].ActionID);
            EXPECT_FLOAT_EQ(actions[i].Weight, c.expected[i].Weight) << actions[i].ActionID;
            EXPECT_FLOAT_EQ(actions[i].SuccessChance, c.expected[i].SuccessChance) << actions[i].ActionID;
        }
        // The test itself loads only the attacker. After the call the state must also hold the
        // owner of the target as defender.
        EXPECT_EQ(S().Defender.PlayerID, 3);
    }
}

TEST_F(StrategicWar, AStrikeIsDrawnByWeight) {
    // Without candidates, or with a total weight of 0, there is nothing to draw from and the
    // result is empty.
    EXPECT_FALSE(PTW::SelectWarActionByWeightedRandom({}));
    EXPECT_FALSE(PTW::SelectWarActionByWeightedRandom({{209, 0, 0}}));
    // The weights add up to 81.6. Draws from 0 to just under 48 fall to 215, and 48 already
    // belongs to 208, as the weight of 0 gives 207 no room between them. A draw of exactly 81.6,
    // the very end of the range, must still yield the last strike and not an empty result.
    const std::vector<PTW::AIWarAction> actions{{215, 48, 0.8f}, {207, 0, 0.8f}, {208, 33.6f, 0.8f}};
    const struct {
        float draw;
        int action;
    } cases[] = {{0, 215}, {47.9f, 215}, {48, 208}, {81.5f, 208}, {81.6f, 208}};
    for (const auto& c : cases) {
        rnd.Float(c.draw);
        EXPECT_EQ(PTW::SelectWarActionByWeightedRandom(actions)->ActionID, c.action) << c.draw;
    }
}

// What joins the choice, seen through the strike carried out (the draw takes the first chosen) and
// the total drawn from (the warhead adds 25 to the missiles' 50).
TEST_F(StrategicWar, BallisticAndNuclearStrikesJoinOnlyWhereTheyAreWorthIt) {
    const struct {
        const char* what;
        std::optional<Cell> army;  // 3's army as the target, else its capital
        bool nuclear;
        int myMoney, enemyMoney;
        int strike;  // carried out; 0 none
        float total;
    } cases[] = {
        {"missiles at the enemy capital", {}, false, kStartMoney, kStartMoney, 209, 50},
        {"no missiles at an army in the field far from home", Cell{9, 12, 0}, false, kStartMoney, kStartMoney, 0, 0},
        {"missiles at an army five cells from home", Cell{5, 10, 0}, false, kStartMoney, kStartMoney, 110, 50},
        {"no warhead at a capital not twice as strong", {}, true, 20000000, kStartMoney, 209, 50},
        {"the warhead at the capital of a much stronger country", {}, true, kStartMoney, 500000000, 209, 75},
        {"no warhead at an army", Cell{5, 10, 0}, true, kStartMoney, 500000000, 110, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        {
            auto me = Row(2);
            me->BallisticMissiles = 1;
            me->Money = c.myMoney;
            if (c.nuclear) me->TechNuclearWarHead = 50;
        }
        Row(3)->Money = c.enemyMoney;
        TilePtr target = GetTileInfo(S(), kEnemyCapital);
        if (c.army) target = Stack(*c.army, 3, 1, 9, {{1, 0, unit::Troops, 1000}});
        Attacker();
        // The order is that of the draws: the choice among the strikes, the number of missiles,
        // then the hit roll, where 99 misses. Nothing is queued for a case without a strike.
        if (c.strike) rnd.Float(0).Int(1).Int(99);  // one missile launched, and it misses
        PTW::ChooseAndExecuteStrategicAttack(Map(), 2, target);
        if (!c.strike) {
            EXPECT_TRUE(WarNews().empty());
            continue;
        }
        ASSERT_EQ(WarNews().size(), 1u);
        EXPECT_EQ(WarNews().front().ActionID, c.strike);
        // The strike is counted in the loaded attacker only. The saved row still reads 0, so
        // storing the count is not part of this step.
        EXPECT_EQ(S().Attacker.warActionsUsed, 1);
        EXPECT_EQ(Saved(2).warActionsUsed, 0);
        // The first draw is the weighted choice, and its upper limit is the sum of the weights.
        // This tells a warhead that joined (75) from one that did not (50), although the draw of 0
        // picks 209 in both cases.
        EXPECT_FLOAT_EQ(static_cast<float>(rnd.Draws().front().max), c.total);
    }
}

TEST_F(StrategicWar, AStrikeWhoseChanceIsNoneIsNotMade) {
    // Equal stocks of 100 bring the chance to 0. The strike is dropped before any random number is
    // drawn, so the list of draws must be empty as well.
    Row(2)->BallisticMissiles = 100;
    Row(3)->AntiBallisticMissiles = 100;
    Attacker();
    PTW::ChooseAndExecuteStrategicAttack(Map(), 2, GetTileInfo(S(), kEnemyCapital));
    EXPECT_TRUE(WarNews().empty());
    EXPECT_TRUE(rnd.Draws().empty());
}

TEST_F(StrategicWar, LaunchSizesGrowWithTheStock) {
    // The limits fit a tenth of the stock up to half of it, rounded down, with at least 1 and an
    // upper limit of 200 that never falls below the lower one. For 25 that is 2 to 12; for 1000
    // the half is cut to 200; for 3000 the tenth, 300, lifts the upper limit to 300.
    const struct {
        int stock, lo, hi;
    } cases[] = {{1, 1, 1}, {10, 1, 5}, {25, 2, 12}, {1000, 100, 200}, {3000, 300, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stock);
        Fresh();
        Row(2)->BallisticMissiles = c.stock;
        // Enough to intercept every launch, each missile using up one interceptor missile. The
        // strike is called directly below, because the choosing step would drop one without a
        // chance.
        Row(3)->AntiBallisticMissiles = 100000;
        Attacker();
        rnd.Int(c.hi);
        PTW::ExecuteStrategicAttackInternal(Map(), 2, GetTileInfo(S(), kEnemyCapital), 209);
        EXPECT_EQ(rnd.Draws().front().min, c.lo);
        // The recorded upper limit is exclusive, hence the 1 added.
        EXPECT_EQ(rnd.Draws().front().max, c.hi + 1);
        EXPECT_EQ(Saved(2).BallisticMissiles, c.stock - c.hi);
        EXPECT_EQ(Saved(3).AntiBallisticMissiles, 100000 - c.hi);
        EXPECT_EQ(S().wBallisticAttackerLost(), c.hi);
        EXPECT_EQ(S().wMissilesIntercepted, c.hi);
        EXPECT_FALSE(S().resultsWarMission);
        EXPECT_TRUE(S().aiMemory.empty());  // nothing hit, nothing remembered
    }
}

TEST_F(StrategicWar, AStrikeIsRecordedAppliedRememberedAndSaved) {
    // One missile at the capital hits (a roll below 80) and kills 100 of its 500 troops.
    Row(2)->BallisticMissiles = 1;
    Attacker();
    rnd.Int(1).Int(0);
    PTW::ExecuteStrategicAttackInternal(Map(), 2, GetTileInfo(S(), kEnemyCapital), 209);
    EXPECT_EQ(GetTileInfo(S(), kEnemyCapital)->CitiesData->front().CityDefendingTroops, 400);
    ASSERT_EQ(WarNews().size(), 1u);
    const TblWarNews& n = WarNews().front();
    EXPECT_EQ(n.PrimaryCountryID, 2);
    EXPECT_EQ(n.TargetCountryID, 3);
    EXPECT_EQ(n.FlagAttacker, 22);
    EXPECT_EQ(n.FlagDefender, 33);
    EXPECT_EQ(n.AttackerName, "Country 2");
    EXPECT_EQ(n.DefenderName, "Country 3");
    EXPECT_TRUE(n.ResultsWarMission);
    EXPECT_EQ(n.WarTurnNumber, 7);
    EXPECT_EQ(n.WarBattleData[1], 100);  // the defender's troops lost
    EXPECT_EQ(n.WarBattleData[51], 1);   // missiles that hit
    // Each side remembers the strike under its own kind of event, with the other country and the
    // cell. Only the victim's kind, StrategicHitBy, later doubles the scores of the striker's
    // cells.
    EXPECT_EQ(S().aiMemory[2], (std::vector<AI_MemoryEvent>{{7, E::StrategicTargetHit, 3, kEnemyCapital}}));
    EXPECT_EQ(S().aiMemory[3], (std::vector<AI_MemoryEvent>{{7, E::StrategicHitBy, 2, kEnemyCapital}}));
    EXPECT_EQ(Saved(2).BallisticMissiles, 0);
    EXPECT_TRUE(SaveWritten());
    // Compares the pointers: the live map and the map data must share one tile object, so the 400
    // troops left are seen through both.
    EXPECT_EQ(S().currentMapData->TileDataByKey.find(kEnemyCapital)->get(), GetTileInfo(S(), kEnemyCapital).get());
}

TEST_F(StrategicWar, AStackWipedOutByMissilesLeavesTheMapAndItsLossesAreCounted) {
    const Cell at{9, 11, 0};
    // Fewer troops than the 100 that a hit takes from the capital. The loss must be counted as the
    // 60 that stood there.
    Stack(at, 3, 1, 9, {{1, 0, unit::Troops, 60}});
    Row(2)->BallisticMissiles = 1;
    Attacker();
    rnd.Int(1).Int(0);
    PTW::ExecuteStrategicAttackInternal(Map(), 2, GetTileInfo(S(), at), 110);
    EXPECT_EQ(GetTileInfo(S(), at)->UnitsID, 0);
    EXPECT_EQ(GetTileInfo(S(), at)->UnitsGeneralID, 0);
    EXPECT_EQ(S().wTroopsDefenderLost(), 60);
    EXPECT_EQ(WarNews().front().WarBattleData[1], 60);
}

TEST_F(StrategicWar, AnUnownedSiteIsStruckLikeAnyOther) {
    const Cell at{4, 9, 0};
    // Owner 0 has no player row, so the strike must manage without a defender's row and must not
    // create one, as the last line checks. Owner 0 still gets an entry in the memories.
    Site(at, 0, 1000);
    Row(2)->BallisticMissiles = 1;
    Attacker();
    rnd.Int(1).Int(0);
    PTW::ExecuteStrategicAttackInternal(Map(), 2, GetTileInfo(S(), at), 217);
    EXPECT_EQ(GetTileInfo(S(), at)->ResourcesData->front().ResourceDefendingTroops, 900);
    EXPECT_EQ(WarNews().front().TargetCountryID, 0);
    EXPECT_EQ(WarNews().front().DefenderName, "");
    EXPECT_EQ(S().aiMemory[0], (std::vector<AI_MemoryEvent>{{7, E::StrategicHitBy, 2, at}}));
    EXPECT_EQ(Database::findPlayerData(0), nullptr);
}

// Air raids take the whole air force and bring back what the combat rules say survived.
TEST_F(StrategicWar, AnAirRaidCostsTheAircraftLostAndToldAsItWent) {
    // The real generator with a fixed seed: the losses are not known beforehand but repeat from
    // run to run. The checks therefore compare stocks with the counters of the state and not with
    // fixed numbers.
    globals.UseEngineRandom();
    platform::Random::Seed(7);
    for (int raid : {215, 207, 208, 212}) {
        SCOPED_TRACE(raid);
        // The loop goes on without Fresh(), so the news is cleared and the stocks are set again
        // for each raid. The sums below hold only if the loss counters cover one raid and not all
        // raids so far.
        SaveManager::game().tblWarNews.clear();
        {
            auto me = Row(2);
            me->Interceptors = 60;
            me->Bombers = 30;
            me->TechInterceptors = 3;
            me->TechBombers = 3;
        }
        {
            auto enemy = Row(3);
            enemy->Interceptors = 20;
            enemy->AntiAir = 0;
            enemy->BallisticMissiles = 40;
            enemy->TechTanks = 5;
        }
        Attacker();
        PTW::ExecuteStrategicAttackInternal(Map(), 2, GetTileInfo(S(), kEnemyCapital), raid);
        ASSERT_EQ(WarNews().size(), 1u);
        EXPECT_EQ(WarNews().front().ActionID, raid);
        EXPECT_EQ(Saved(2).Interceptors, 60 - S().wInterceptorsAttackerLost());
        EXPECT_EQ(Saved(2).Bombers, 30 - S().wBombersAttackerLost());
        EXPECT_EQ(Saved(3).Interceptors, 20 - S().wInterceptorsDefenderLost());
        const auto& data = WarNews().front().WarBattleData;
        EXPECT_EQ(data[43], S().warDogfightWonByAttacker);
        EXPECT_EQ(data[40], S().warNewsStep1ID);
        EXPECT_NE(data[40], 0);  // the course of the raid is told
        if (raid == 212) {
            EXPECT_EQ(Saved(3).BallisticMissiles, 40 - S().wBallisticDefenderLost());
        }
        // Whether action 208 takes a technology is left to chance, so the level is checked only
        // when one was taken. TechTanks is the enemy technology this test sets, to 5.
        if (raid == 208 && S().wTechLostTypeID != 0) {
            EXPECT_LT(Saved(3).TechTanks, 5);
        }
    }
}

// Adds what the whole phase needs for striking: a stock that outlasts two launches of at most 200
// missiles each, an enemy without defence against them, and a logistics network of 2, which is the
// number of strikes per turn.
class StrategicWarRoutine : public StrategicWar {
protected:
    void Populate() override {
        StrategicWar::Populate();
        auto me = Row(2);
        me->BallisticMissiles = 1000;
        me->TechLogisticsNetwork = 2;
        Row(3)->AntiBallisticMissiles = 0;
    }
    // Runs the routine with frames of 0.1 second; the seconds it took.
    double Run() {
        const auto id = Map().StartRoutine(PTW::ProcessStrategicWarPhase(Map(), 2));
        double seconds = 0;
        // A routine that ends at once leaves the time at 0. The limit of 10 seconds keeps one that
        // never ends from hanging the test; the time checks then fail.
        while (id != 0 && GetEngine().GetScheduler().Running() > 0 && seconds < 10) {
            GetEngine().Frame(0.1);
            seconds += 0.1;
        }
        return seconds;
    }
};

TEST_F(StrategicWarRoutine, AsManyStrikesAsTheLogisticsNetworkAllowsEachFollowedByAWait) {
    globals.UseEngineRandom();
    platform::Random::Seed(3);
    const double seconds = Run();
    // Time passes in frames of 0.1 second, so the limits allow four or five frames for the two
    // waits. They lie between frames because sums of 0.1 are not exact.
    EXPECT_GE(seconds, 0.35);
    EXPECT_LE(seconds, 0.55);
    EXPECT_EQ(WarNews().size(), 2u);
    for (const auto& n : WarNews()) EXPECT_EQ(n.TargetCountryID, 3);
}

TEST_F(StrategicWarRoutine, NoStrikeAtPeaceWithoutLogisticsOrWithoutATarget) {
    // Each case takes away a single condition from a setup that otherwise strikes twice.
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"at peace", [this] { Level(2, 3, 4); }},
        {"no logistics network", [this] { Row(2)->TechLogisticsNetwork = 0; }},
        {"its strikes for the turn used", [this] { Row(2)->warActionsUsed = 2; }},
        {"no stack near", [this] { S().mapTileData.erase(kArmy); }},
        {"no main city", [this] { S().mapTileData.erase(kHome); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        c.change();
        // An exact 0 means that no frame was run: the routine must end at once, without even a
        // wait.
        EXPECT_EQ(Run(), 0);
        EXPECT_TRUE(WarNews().empty());
    }
}

}  // namespace
}  // namespace gridfront::testing_turn
