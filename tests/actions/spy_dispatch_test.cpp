// The human's spy missions: the checks in their order, the price (exactly the money is enough),
// a failed mission paid for and told, the effects on the spied country and the cell, and that
// every refusal changes and saves nothing.
#include "actions/spy_dispatch.h"

#include <functional>
#include <string>
#include <vector>

#include "combat/spy.h"
#include "state/save_data.h"
#include "turn/phase_fixture.h"

namespace gridfront::testing_turn {
namespace {

using M = MessageCode;

// kHome is the human's capital and kCity that of country 2. kArmy holds country 2's stack, while
// kLand belongs to country 2 but has no stack, which the stack missions need.
constexpr Cell kHome{-10, 30, 0}, kCity{8, 10, 0}, kArmy{3, 10, 0}, kLand{1, 1, 0};

// The human spies on country 2: its capital and an army under a commander.
class SpyMissions : public PhaseTest {
public:
    using PhaseTest::Place;
    using PhaseTest::Row;
    using PhaseTest::Saved;
    using PhaseTest::S;

protected:
    // The common starting world. Each case changes only what it is about, and the money covers
    // every mission sent here unless a case lowers it.
    void Populate() override {
        City(kHome, 1, true);
        City(kCity, 2, true);
        // These 800 troops and 30 tanks are the figures expected again after the assassination and
        // the bribery.
        Stack(kArmy, 2, 1, 4, {{1, 2, unit::Troops, 800}, {2, 2, unit::Tanks, 30}});
        Place(kLand, 2);
        auto h = Row(1);
        h->Money = 10000000;
        h->TechEspionage = 2;  // two missions a turn
        // Level 10 is just enough: at 9 the satellite is refused as too low, and at 10 the refusal
        // can only come from the target's blackout.
        h->TechSatellite = 10;
        h->Drones = 3;
    }
    // The whole save data as text, so one comparison finds a change in any table.
    static std::string InMemory() { return WriteSaveJson(SaveManager::Data()); }
    // The mission takes its target from clickedPosition, so the cell must be set before the call.
    actions::SpyOutcome Send(int mission, const Cell& at) {
        S().clickedPosition = at;
        return actions::SendSpyMission(Map(), mission);
    }
    static const std::vector<TblSpyNews>& SpyNews() { return SaveManager::game().tblSpyNews; }
};

TEST_F(SpyMissions, EachRefusalNamesItsReasonAndChangesAndSavesNothing) {
    struct Case {
        std::string what;
        int mission;
        Cell at;
        std::function<void(SpyMissions&)> set;
        M code;
    };
    const auto none = [](SpyMissions&) {};
    // Some cases break two rules at once, and the expected code then shows which check comes
    // first: used-up missions are reported before the missing stack. The 54999 is one below the
    // 55,000 that mission 201 costs.
    const std::vector<Case> cases = {
        {"no mission", 0, kCity, none, M::NoSpyMissionChosen},
        {"own cell", 201, kHome, none, M::NoTarget},
        {"nobody's cell", 201, {20, 20, 0}, [](SpyMissions& t) { t.Place({20, 20, 0}, 0); }, M::NoTarget},
        {"a cell the map lacks", 201, {40, 40, 0}, none, M::NoTarget},
        {"one short of the price", 201, kCity, [](SpyMissions& t) { t.Row(1)->Money = 54999; }, M::MissionNotAffordable},
        {"satellite at level 9 against a blackout", 301, kCity,
         [](SpyMissions& t) {
             // Both obstacles are set together, and the low satellite level must be named before
             // the blackout.
             t.Row(1)->TechSatellite = 9;
             t.Row(2)->TechBlackout = 3;
         },
         M::SatelliteTooLow},
        {"satellite at level 10 against a blackout", 301, kCity, [](SpyMissions& t) { t.Row(2)->TechBlackout = 3; },
         M::TargetBlackedOut},
        {"missions used up, on a cell without a stack", 101, kLand, [](SpyMissions& t) { t.Row(1)->spyActionsUsed = 2; },
         M::NoSpyMissionsLeft},
        {"a stack mission without a stack", 101, kLand, none, M::NoStackToSpyOn},
        {"an assassination against guards", 202, kCity, [](SpyMissions& t) { t.Row(2)->TechUzbekGuards = 1; },
         M::LeadersGuarded},
        {"stealing from a safe bank", 208, kCity, [](SpyMissions& t) { t.Row(2)->TechSafeBank = 1; }, M::MoneyInSafeBank},
        {"drones without a drone", 302, kArmy, [](SpyMissions& t) { t.Row(1)->Drones = 0; }, M::NoDroneToFly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a new world, so neither the settings nor a save of the previous
        // case can affect it.
        Fresh();
        c.set(*this);
        // Taken after the case's own changes, so that only what the mission does can make a
        // difference.
        const std::string before = InMemory();
        const auto outcome = Send(c.mission, c.at);
        EXPECT_TRUE(outcome.refused);
        EXPECT_EQ(outcome.message, c.code);
        EXPECT_EQ(InMemory(), before);
        EXPECT_FALSE(SaveWritten());
    }
}

// Paid, counted and told, whether the spies succeed or are caught.
TEST_F(SpyMissions, AMissionIsPaidCountedAndToldWhetherItSucceedsOrFails) {
    const struct {
        int money, roll;
        bool success;
    } cases[] = {{55000, 1, true}, {55000, 100, false}, {200000, 100, false}};
    // A roll of 1 succeeds and a roll of 100 fails. The first two cases have exactly the price,
    // which must be enough; the third shows that a failure costs the price and not all the money.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roll);
        Fresh();
        Row(1)->Money = c.money;
        // The roll must be queued before the mission is sent, as the mission draws it.
        rnd.Int(c.roll);
        const auto outcome = Send(201, kCity);
        EXPECT_FALSE(outcome.refused);
        EXPECT_TRUE(outcome.saved);
        const WorkingCopy human = Saved(1);
        // 55,000 leaves 0 and 200,000 leaves 145,000, whatever the roll.
        EXPECT_EQ(human.Money, c.money - 55000);
        EXPECT_EQ(human.spyActionsUsed, 1);
        ASSERT_EQ(SpyNews().size(), 1u);
        EXPECT_EQ(SpyNews()[0].SpyMissionID, 201);
        // A failed mission also leaves one news entry, marked as failed.
        EXPECT_EQ(SpyNews()[0].ResultsSpyMission, c.success);
        EXPECT_EQ(SpyNews()[0].PrimaryCountryID, 1);
        EXPECT_EQ(SpyNews()[0].TargetCountryID, 2);
        EXPECT_EQ(S().resultsSpyMission, c.success);
        EXPECT_TRUE(SaveWritten());
    }
}

// What a successful mission does to the spied country, rolled in and with its figures drawn.
TEST_F(SpyMissions, SuccessfulMissionsActOnTheSpiedCountryAndTheCell) {
    // The draws are used up in the order listed. Sabotage draws 1 to succeed, then 16 and 2, and
    // the warhead level falls from 3 to 1.
    const struct {
        std::string what;
        int mission;
        Cell at;
        std::function<void(SpyMissions&)> set;
        std::vector<int> draws;  // success roll first
        std::function<void(SpyMissions&)> check;
    } cases[] = {
        {"damage economy leaves no money at all", 207, kCity, [](SpyMissions&) {}, {1},
         [](SpyMissions& t) { EXPECT_EQ(t.Saved(2).Money, 0); }},
        {"sabotage takes the drawn levels, down to level 1", 206, kCity, [](SpyMissions& t) { t.Row(2)->TechNuclearWarHead = 3; },
         {1, 16, 2},
         [](SpyMissions& t) { EXPECT_EQ(t.Saved(2).TechNuclearWarHead, 1); }},
        {"dissension keeps the troops entry when it empties", 102, kArmy,
         [](SpyMissions& t) { (*t.Place(kArmy, 0)->UnitsData)[0].UnitQuantity = 101; }, {1, 15},
         [](SpyMissions& t) {
             const auto& units = *t.Place(kArmy, 0)->UnitsData;
             ASSERT_EQ(units.size(), 2u);
             EXPECT_EQ(units[0].UnitType, unit::Troops);
             EXPECT_EQ(units[0].UnitQuantity, 86);
         }},
        {"an assassinated commander's forces go back to the stocks", 103, kArmy, [](SpyMissions&) {}, {1},
         [](SpyMissions& t) {
             // A UnitsID of 0 means the stack is gone from the cell. Its units must then appear in
             // country 2's own stocks, which Populate() left unset, so the totals are exactly the
             // stack's 800 and 30.
             EXPECT_EQ(t.Place(kArmy, 0)->UnitsID, 0);
             EXPECT_EQ(t.Saved(2).Troops, 800);
             EXPECT_EQ(t.Saved(2).Tanks, 30);
         }},
        {"cut communications mark the cell", 104, kArmy, [](SpyMissions&) {}, {1},
         [](SpyMissions& t) { EXPECT_EQ(t.Place(kArmy, 0)->Indicator1, Spy::DisruptionTurns); }},
        {"a cyber attack halts the factories", 212, kCity, [](SpyMissions&) {}, {1},
         [](SpyMissions& t) { EXPECT_EQ(t.Saved(2).spyFactoriesHalted, Spy::FactoriesHaltedTurns); }},
        {"a bribed commander's forces are counted for the take-over", 105, kArmy, [](SpyMissions&) {}, {1},
         [](SpyMissions& t) {
             // The outcome is read from the working state, where the counted forces wait, and not
             // from a saved row.
             EXPECT_EQ(t.S().spyDataA, 1);
             EXPECT_EQ(t.S().TileZ.dataTroops, 800);
             EXPECT_EQ(t.S().TileZ.dataTanks, 30);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        c.set(*this);
        // Queued after the case's changes and before the mission, with the success roll in front.
        for (int d : c.draws) rnd.Int(d);
        // A refusal ends the test here, since the effect checked below would not have taken place.
        ASSERT_FALSE(Send(c.mission, c.at).refused);
        EXPECT_TRUE(S().resultsSpyMission);
        c.check(*this);
        EXPECT_TRUE(SaveWritten());
    }
}

TEST_F(SpyMissions, RiggedElectionsMakeTwoCountriesAtWarAllies) {
    // Each country keeps its own value for the other, so war (1) is set in both directions and the
    // alliance (10) must be written in both.
    Relations(1)[2] = Relations(2)[1] = 1;
    rnd.Int(1);
    ASSERT_FALSE(Send(211, kCity).refused);
    ASSERT_TRUE(S().resultsSpyMission);
    EXPECT_EQ(Relations(1)[2], 10);
    EXPECT_EQ(Relations(2)[1], 10);
}

// A reconnaissance always records what it aimed at, and no figure of the mission before.
TEST_F(SpyMissions, ASatelliteAimedAtAStackRecordsAStackAndAlwaysSucceeds) {
    // Figures as an earlier mission could leave them. The news entry must show 0 and an empty text
    // instead, or the report would mix two missions.
    S().spyDataB = 77;
    S().spyDataC = "left over";
    // No success roll is queued, unlike for the missions above.
    ASSERT_FALSE(Send(301, kArmy).refused);
    ASSERT_EQ(SpyNews().size(), 1u);
    EXPECT_TRUE(SpyNews()[0].ResultsSpyMission);
    EXPECT_EQ(SpyNews()[0].SpyDataA, Spy::ReconStack);
    EXPECT_EQ(SpyNews()[0].SpyDataB, 0);
    EXPECT_EQ(SpyNews()[0].SpyDataC, "");
    // Mission 301 costs 250,000, so 9,750,000 of the starting money remains.
    EXPECT_EQ(Saved(1).Money, 10000000 - 250000);
}

}  // namespace
}  // namespace gridfront::testing_turn
