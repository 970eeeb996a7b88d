// The human's war actions: the checks in their order with their messages, raids that lose
// helicopters on the way in, the storm at sea's fleet checks, loading and unloading, and that
// every refusal changes and saves nothing.
#include "actions/war_actions.h"

#include <functional>
#include <string>
#include <vector>

#include "actions/war_action_checks.h"
#include "state/save_data.h"
#include "turn/phase_fixture.h"

namespace gridfront::testing_turn {
namespace {

using actions::WarStep;
using M = MessageCode;

// kAshore and kFleet touch kOwnFleet at a corner and kLanding touches it along a side, so loading
// from kAshore shows that diagonal cells count as beside. kEmpty touches none of them.
constexpr Cell kHome{-10, 30, 0}, kCity{8, 10, 0}, kArmy{3, 10, 0}, kFleet{5, 5, 0}, kOwnFleet{4, 4, 0},
    kAshore{3, 3, 0}, kThirds{12, 10, 0}, kEmpty{1, 1, 0}, kLanding{5, 4, 0};

// The human at war with 2, at peace with 3; 2 holds a city, an army and a fleet; the human a fleet
// with 20 transport ships beside one of its armies.
class WarActions : public PhaseTest {
public:
    // For the cases' set-up steps.
    using PhaseTest::Level;
    using PhaseTest::Place;
    using PhaseTest::Row;
    using PhaseTest::S;

protected:
    void Populate() override {
        City(kHome, 1, true);
        City(kCity, 2, true);
        City(kThirds, 3, true);
        Stack(kArmy, 2, 1, 4, {{1, 2, unit::Troops, 800}});
        Stack(kFleet, 2, 2, 5, {{2, 2, unit::Battleships, 3}, {3, 2, unit::AircraftCarriers, 1}});
        Stack(kOwnFleet, 1, 2, 6, {{4, 1, unit::TransportShips, 20}});
        Stack(kAshore, 1, 1, 7, {{5, 1, unit::Troops, 1000}});
        // A cell of country 2 with neither city nor stack: a valid target by owner, which lets the
        // cases reach the checks on what stands there.
        Place(kEmpty, 2);
        Place(kLanding, 1);
        // Level 1 is war. The cases raise it to 10 to make country 2 an ally.
        Level(1, 2, 1);
        // Several of these numbers are exactly the least an action needs: 50 troops and 4
        // transport helicopters for a commando raid, 48 attack helicopters, 96 drones, warhead
        // level 50. A case then lowers one of them by one to be refused, so changing a value here
        // can alter what those cases prove.
        auto h = Row(1);
        h->TechLogisticsNetwork = 3;
        h->Troops = 50;
        h->TransportHelicopters = 4;
        h->Interceptors = 100;
        h->Bombers = 100;
        h->AttackHelicopters = 48;
        h->Drones = 96;
        h->BallisticMissiles = 5;
        h->TechNuclearWarHead = 50;
        h->Submarines = 2;
    }
    // The game as it is in memory.
    static std::string InMemory() { return WriteSaveJson(SaveManager::Data()); }
    // Sets the target and the admiral's cell together, because loading and unloading start from
    // the fleet while the other actions start from the clicked target. The country stays 2 even
    // when the cell belongs to another, which is how the cases aimed at kHome and kThirds produce
    // a mismatch.
    void Aim(const Cell& at, int country = 2) {
        S().clickedPosition = at;
        S().AdmiralUnitSourcePosition = at;
        S().targetCountryID = country;
    }
    actions::WarOutcome Send(int action) { return actions::SendWarAction(Map(), action); }
    // Runs the checks without carrying the action out. A result of 0 means they passed.
    int CheckResult(int action) { return actions::PrepareAndCheckWarAction(Map(), action).result; }
};

TEST_F(WarActions, EachRefusalNamesItsReasonAndChangesAndSavesNothing) {
    struct Case {
        std::string what;
        int action;
        Cell at;
        // The step gets the fixture as a WarActions reference. Protected members could not be
        // reached through it from a test's derived class, hence the public using-declarations.
        std::function<void(WarActions&)> set;
        M code;
        ReturnScreen back;
    };
    const auto none = [](WarActions&) {};
    // Several rows break two rules at once to fix the order of the checks. With 10 troops on an
    // empty cell, action 102 reports the missing stack but 106 reports too few raiders, even on
    // the human's own cell. An ally is reported before missing submarines.
    const std::vector<Case> cases = {
        {"no action", 0, kArmy, none, M::NoWarActionChosen, ReturnScreen::WarMissionApproval},
        {"own cell", 108, kHome, none, M::NoTarget, ReturnScreen::WarMissionApproval},
        {"nobody's cell", 108, {20, 20, 0}, [](WarActions& t) { t.Place({20, 20, 0}, 0); }, M::NoTarget,
         ReturnScreen::WarMissionApproval},
        {"another country's cell", 215, kThirds, none, M::NoTarget, ReturnScreen::WarMissionApproval},
        {"a cell the map lacks", 108, {40, 40, 0}, none, M::NoTarget, ReturnScreen::WarMissionApproval},
        {"a country the game lacks", 108, kArmy, [](WarActions& t) { t.S().targetCountryID = 9; }, M::NoTarget,
         ReturnScreen::WarMissionApproval},
        {"actions used up", 108, kArmy, [](WarActions& t) { t.Row(1)->warActionsUsed = 3; }, M::NoWarActionsLeft,
         ReturnScreen::WarMissionApproval},
        {"loading with actions used up", 117, kOwnFleet, [](WarActions& t) { t.Row(1)->warActionsUsed = 3; },
         M::NoWarActionsLeft, ReturnScreen::WarMissionApproval},
        {"unloading with actions used up", 118, kOwnFleet, [](WarActions& t) { t.Row(1)->warActionsUsed = 3; },
         M::NoWarActionsLeft, ReturnScreen::WarMissionApproval},
        {"city action on an army", 209, kArmy, none, M::NoCityOnTarget, ReturnScreen::WarMissionApproval},
        {"commando without a stack", 102, kEmpty, [](WarActions& t) { t.Row(1)->Troops = 10; }, M::NoStackOnTarget,
         ReturnScreen::WarMissionApproval},
        {"deep-sea raid without a stack", 106, kEmpty, [](WarActions& t) { t.Row(1)->Troops = 10; }, M::TooFewRaiders,
         ReturnScreen::WarMissionApproval},
        {"deep-sea raid on the own cell", 106, kHome, [](WarActions& t) { t.Row(1)->Troops = 10; }, M::TooFewRaiders,
         ReturnScreen::WarMissionApproval},
        {"commando with 49 troops", 102, kArmy, [](WarActions& t) { t.Row(1)->Troops = 49; }, M::TooFewRaiders,
         ReturnScreen::WarMissionApproval},
        {"commando with 3 helicopters", 202, kCity, [](WarActions& t) { t.Row(1)->TransportHelicopters = 3; },
         M::TooFewRaiders, ReturnScreen::WarMissionApproval},
        {"an ally, whatever the forces", 108, kArmy, [](WarActions& t) { t.Level(1, 2, 10); }, M::TargetIsAnAlly,
         ReturnScreen::WarMissionApproval},
        {"stealth attack on an ally without submarines", 205, kCity,
         [](WarActions& t) {
             t.Level(1, 2, 10);
             t.Row(1)->Submarines = 0;
         },
         M::TargetIsAnAlly, ReturnScreen::WarMissionApproval},
        {"stealth attack without submarines", 205, kCity, [](WarActions& t) { t.Row(1)->Submarines = 0; },
         M::NoSubmarine, ReturnScreen::WarMissionApproval},
        {"research raid with 71 interceptors", 208, kCity,
         [](WarActions& t) {
             // The same 71 interceptors and 48 bombers pass for military bombing in
             // ForcesAtTheLimitPassTheChecks, so the refusal belongs to the research raid's higher
             // need.
             t.Row(1)->Interceptors = 71;
             t.Row(1)->Bombers = 48;
         },
         M::TooFewAircraftForResearchTargets, ReturnScreen::WarMissionApproval},
        {"industrial raid with 31 bombers", 207, kCity, [](WarActions& t) { t.Row(1)->Bombers = 31; },
         M::TooFewAircraftForIndustrialTargets, ReturnScreen::WarMissionApproval},
        {"military bombing with 23 bombers", 109, kFleet, [](WarActions& t) { t.Row(1)->Bombers = 23; },
         M::TooFewAircraftForMilitaryTargets, ReturnScreen::WarMissionApproval},
        {"blackjack with 47 interceptors", 212, kCity, [](WarActions& t) { t.Row(1)->Interceptors = 47; },
         M::TooFewAircraftForBlackjack, ReturnScreen::WarMissionApproval},
        {"seek and destroy with 47 helicopters", 103, kArmy, [](WarActions& t) { t.Row(1)->AttackHelicopters = 47; },
         M::TooFewAttackHelicopters, ReturnScreen::WarMissionApproval},
        {"drone swarm with 95 drones", 113, kArmy, [](WarActions& t) { t.Row(1)->Drones = 95; }, M::TooFewDrones,
         ReturnScreen::WarMissionApproval},
        {"nuclear attack at level 49", 111, kArmy, [](WarActions& t) { t.Row(1)->TechNuclearWarHead = 49; },
         M::NuclearWarheadTooLow, ReturnScreen::WarMissionApproval},
        {"nuclear attack without missiles", 210, kCity,
         [](WarActions& t) {
             // The warhead level of 3 is too low as well, so the message shows that the missile is
             // checked first.
             t.Row(1)->BallisticMissiles = 0;
             t.Row(1)->TechNuclearWarHead = 3;
         },
         M::NoBallisticMissile, ReturnScreen::WarMissionApproval},
        {"loading onto an army", 117, kAshore, none, M::CommanderIsNoAdmiral, ReturnScreen::UnitOptions},
        {"loading a fleet that carries", 117, kOwnFleet,
         [](WarActions& t) {
             auto fleet = t.Place(kOwnFleet, 0);
             // Five ships would also be too few to load, so the message shows that a fleet already
             // carrying an army is refused before its ships are counted.
             fleet->IsCarryingUnit = true;
             (*fleet->UnitsData)[0].UnitQuantity = 5;
         },
         M::FleetCarriesAnArmy, ReturnScreen::UnitOptions},
        {"loading with 19 ships", 117, kOwnFleet, [](WarActions& t) { (*t.Place(kOwnFleet, 0)->UnitsData)[0].UnitQuantity = 19; },
         M::TooFewShipsToLoad, ReturnScreen::UnitOptions},
        {"loading with no army beside", 117, kOwnFleet, [](WarActions& t) { t.Place(kAshore, 0)->UnitsGeneralType = 2; },
         M::NoArmyToLoad, ReturnScreen::UnitOptions},
        {"unloading an empty fleet", 118, kOwnFleet, none, M::FleetCarriesNoArmy, ReturnScreen::UnitOptions},
        {"unloading with no free land beside", 118, kOwnFleet,
         [](WarActions& t) {
             // Without the flag the fleet would be refused for carrying no army, before its
             // surroundings matter.
             t.Place(kOwnFleet, 0)->IsCarryingUnit = true;
             // Turns the eight cells around the fleet into sea and skips the fleet's own. They are
             // placed for country 1, so a foreign owner is not the reason they are ruled out.
             for (int dx = -1; dx <= 1; ++dx)
                 for (int dy = -1; dy <= 1; ++dy)
                     if (dx || dy) t.Place({kOwnFleet.x + dx, kOwnFleet.y + dy, 0}, 1)->IsSeaTile = true;
         },
         M::NoFreeCellToLand, ReturnScreen::UnitOptions},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Aim(c.at);
        // Must follow Aim: the case of a country the game lacks sets targetCountryID to 9, and Aim
        // would put it back to 2.
        c.set(*this);
        // Taken after the case's own changes, so any difference found later comes from the action.
        const std::string before = InMemory();
        const auto outcome = Send(c.action);
        EXPECT_EQ(outcome.step, WarStep::Refused);
        EXPECT_EQ(outcome.message, c.code);
        EXPECT_EQ(outcome.returnTo, c.back);
        EXPECT_FALSE(outcome.saved);
        EXPECT_EQ(InMemory(), before);
        EXPECT_FALSE(SaveWritten());
    }
}

// The forces at exactly what an action needs pass its check.
TEST_F(WarActions, ForcesAtTheLimitPassTheChecks) {
    const struct {
        std::string what;
        int action;
        Cell at;
        std::function<void(WarActions&)> set;
    } cases[] = {
        {"commando with 50 troops and 4 helicopters", 102, kArmy, [](WarActions&) {}},
        {"military bombing with the research raid's shortfall", 108, kArmy,
         [](WarActions& t) {
             // Too little for the research raid but enough here, which shows that the two actions
             // do not share one threshold.
             t.Row(1)->Interceptors = 71;
             t.Row(1)->Bombers = 48;
         }},
        {"loading with 20 ships", 117, kOwnFleet, [](WarActions&) {}},
        {"unloading beside free land", 118, kOwnFleet, [](WarActions& t) { t.Place(kOwnFleet, 0)->IsCarryingUnit = true; }},
        {"a storm at sea, whose fleet is checked later", 107, kFleet, [](WarActions&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        c.set(*this);
        // Aim can come last here because none of these set-up steps touches the target fields.
        Aim(c.at);
        // For the storm at sea, no attacking fleet has been named yet and the check still passes.
        // Its fleet is judged when the action is sent, as the storm tests below show.
        EXPECT_EQ(CheckResult(c.action), 0);
    }
}

// Spotted helicopters: the loss is drawn up to the factor rounded up, 13 troops a helicopter, and
// a party that lost 26 turns back, still counted, recorded and saved.
TEST_F(WarActions, ARaidSpottedByAntiAirLosesHelicoptersAndTurnsBackAfterTwo) {
    // The detection draw of 20 meets a chance of 20 %, so a draw equal to the chance counts as
    // spotted. The loss is then drawn up to the factor rounded up: 2.5 gives 3 and 1.55 gives 2.
    const struct {
        int antiAir, detection, helicopters, drawTop;
    } cases[] = {
        {40, 20, 2, 3},  // equal levels: chance 20 %, factor 2.5
        {2, 1, 2, 2},    // factor 1.55
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.antiAir);
        Fresh();
        // Populate gives the army troops alone, so the anti-air that can spot the raid is added
        // per case.
        Place(kArmy, 0)->UnitsData->push_back({9, 2, unit::AntiAir, c.antiAir});
        Aim(kArmy);
        // The draws are used in this order: detection first, then helicopters lost.
        rnd.Ints({c.detection, c.helicopters});
        const auto outcome = Send(102);
        ASSERT_EQ(outcome.step, WarStep::CarriedOut);
        // Exactly two draws prove that the raid stopped before any fighting, which would have
        // drawn more. Asserted because both entries are indexed next.
        ASSERT_EQ(rnd.Draws().size(), 2u);
        EXPECT_EQ(rnd.Draws()[0].max, 101);  // 1..100
        // The recorded maximum is exclusive, hence the one added to the top of the range.
        EXPECT_EQ(rnd.Draws()[1].max, c.drawTop + 1);
        EXPECT_FALSE(S().resultsWarMission);
        EXPECT_EQ(S().wTransportHelicoptersAttackerLost(), 2);
        EXPECT_EQ(S().wTroopsAttackerLost(), 26);
        const WorkingCopy human = Saved(1);
        // 50 troops less 2 x 13 = 26 leaves 24, and 4 helicopters less 2 leaves 2. The losses
        // reach the saved row although the mission failed.
        EXPECT_EQ(human.Troops, 24);
        EXPECT_EQ(human.TransportHelicopters, 2);
        EXPECT_EQ(human.warActionsUsed, 1);
        ASSERT_EQ(SaveManager::game().tblWarNews.size(), 1u);
        EXPECT_FALSE(SaveManager::game().tblWarNews[0].ResultsWarMission);
        EXPECT_TRUE(SaveWritten());
    }
}

TEST_F(WarActions, StormAtSeaNeedsACarrierFourBattleshipsAndTwoSubmarinesAgainstAFleet) {
    // Types 13, 12 and 14 are carriers, battleships and submarines. The first three rows each fall
    // short in one of them by a single ship, while the last two bring a full fleet, so the target
    // is what refuses them.
    const struct {
        std::string what;
        std::vector<UnitsDataEntry> attackers;
        Cell target;
        M code;
    } cases[] = {
        {"one submarine", {{1, 1, 13, 1}, {2, 1, 12, 4}, {3, 1, 14, 1}}, kFleet, M::FleetTooWeakForStorm},
        {"three battleships", {{1, 1, 13, 1}, {2, 1, 12, 3}, {3, 1, 14, 2}}, kFleet, M::FleetTooWeakForStorm},
        {"no carrier", {{2, 1, 12, 4}, {3, 1, 14, 2}}, kFleet, M::FleetTooWeakForStorm},
        {"against an army", {{1, 1, 13, 1}, {2, 1, 12, 4}, {3, 1, 14, 2}}, kArmy, M::NoFleetForStorm},
        {"against a fleet without ships", {{1, 1, 13, 1}, {2, 1, 12, 4}, {3, 1, 14, 2}}, kFleet, M::NoShipsToStorm},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        *Place(kOwnFleet, 0)->UnitsData = c.attackers;
        // The expected code selects the extra set-up. The target stays a fleet by its commander
        // but holds troops alone, which separates having no ships from being no fleet.
        if (c.code == M::NoShipsToStorm) *Place(kFleet, 0)->UnitsData = {{2, 2, unit::Troops, 10}};
        Aim(c.target);
        // The attacker is taken from GeneralSource, not from the cells Aim sets, so a storm needs
        // both.
        S().GeneralSource = kOwnFleet;
        const std::string before = InMemory();
        const auto outcome = Send(107);
        EXPECT_EQ(outcome.step, WarStep::Refused);
        EXPECT_EQ(outcome.message, c.code);
        EXPECT_EQ(InMemory(), before);
        EXPECT_FALSE(SaveWritten());
    }
}

TEST_F(WarActions, AStormAtSeaUsesTheFleetsAttackNotAWarActionAndTheTargetAnswers) {
    // No draws are queued for the battle, so its course is open. The checks below keep to what
    // holds whatever is drawn.
    globals.UseEngineRandom();
    *Place(kOwnFleet, 0)->UnitsData = {{1, 1, 13, 1}, {2, 1, 12, 4}, {3, 1, 14, 2}};
    Aim(kFleet);
    S().GeneralSource = kOwnFleet;
    const auto outcome = Send(107);
    ASSERT_EQ(outcome.step, WarStep::CarriedOut);
    EXPECT_EQ(Saved(1).warActionsUsed, 0);
    const TilePtr fleet = Place(kOwnFleet, 0);
    // The attacking fleet may be destroyed in the battle, and then there is no stack left whose
    // used attacks could be checked.
    if (fleet->UnitsID >= 1) {
        EXPECT_EQ(fleet->UnitsAttacksUsed, 1);
    }
    ASSERT_EQ(SaveManager::game().tblWarNews.size(), 1u);
    EXPECT_EQ(SaveManager::game().tblWarNews[0].ActionID, 107);
    // The opening strengths keep the numbers from before the battle: 1 carrier, 4 battleships and
    // 2 submarines, whatever was lost since.
    EXPECT_EQ(S().InitialAttackerCarriersSAS, 1);
    EXPECT_EQ(S().InitialAttackerBattleshipsSAS, 4);
    EXPECT_EQ(S().InitialAttackerSubmarinesSAS, 2);
    EXPECT_TRUE(SaveWritten());
}

// Carrier technology 0 launches no aircraft for the opening strengths.
TEST_F(WarActions, AStormWithoutCarrierTechnologyOpensWithoutAircraft) {
    globals.UseEngineRandom();
    *Place(kOwnFleet, 0)->UnitsData = {{1, 1, 13, 2}, {2, 1, 12, 4}, {3, 1, 14, 2}};
    // Only the defender gets carrier technology, so the same battle shows both outcomes: two
    // attacking carriers launch nothing, while one defending carrier at level 3 does.
    Row(2)->TechAircraftCarriers = 3;
    Aim(kFleet);
    S().GeneralSource = kOwnFleet;
    ASSERT_EQ(Send(107).step, WarStep::CarriedOut);
    EXPECT_EQ(S().InitialAttackerInterceptorsSAS, 0);
    EXPECT_EQ(S().InitialAttackerBombersSAS, 0);
    // Carriers times technology level times 7 interceptors or 3 bombers: 1 x 3 x 7 = 21 and 1 x 3
    // x 3 = 9.
    EXPECT_EQ(S().InitialDefenderInterceptorsSAS, 1 * 3 * 7);
    EXPECT_EQ(S().InitialDefenderBombersSAS, 1 * 3 * 3);
}

TEST_F(WarActions, LoadingAndUnloadingArmTheMapWithoutCountingOrSaving) {
    const struct {
        int action;
        MapManager::ClickState state;
    } cases[] = {{117, MapManager::ClickState::SelectingLandGeneralToLoad},
                 {118, MapManager::ClickState::SelectingUnloadDestination}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        Fresh();
        // Loading needs a fleet that carries nothing and unloading one that carries an army, so
        // the flag follows the action.
        Place(kOwnFleet, 0)->IsCarryingUnit = c.action == 118;
        Aim(kOwnFleet);
        // Set to a value other than 0 so that the later check proves the action clears it.
        S().warSelectedMission = c.action;
        const std::string before = InMemory();
        const auto outcome = Send(c.action);
        EXPECT_EQ(outcome.step, WarStep::ArmedOnMap);
        EXPECT_EQ(Map().currentClickState, c.state);
        EXPECT_EQ(Map().selectedUnitPosition, kOwnFleet);
        EXPECT_EQ(S().warSelectedMission, 0);
        // The click state and the chosen mission have changed by now, yet the serialised game is
        // the same: arming the map is a matter of the session, and no war action has been counted.
        EXPECT_EQ(InMemory(), before);
        EXPECT_FALSE(SaveWritten());
    }
}

// The research raid's news names one technology and sums the levels of the rest.
TEST_F(WarActions, AResearchRaidNamesNuclearWarheadFirstAndSumsTheOthers) {
    // Technology 23 is named wherever it stands in the list. Without it the first entry is named,
    // even if a later one lost more: 12 with 2 levels is chosen over 9 with 4, and the others sum
    // to 4 + 1 = 5.
    const struct {
        std::vector<std::pair<int, int>> lost;  // technology, levels, in the rule's order
        int named, levels, others;
    } cases[] = {
        {{{12, 2}, {23, 5}, {17, 1}}, 23, 5, 3},
        {{{12, 2}, {9, 4}, {17, 1}}, 12, 2, 5},
        {{{23, 1}}, 23, 1, 0},
        {{}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        combat::UnitCountMap lost;
        // Entries are set in the rule's order, and 12 comes before 9, so the expected name depends
        // on that order being kept and not on sorting by id.
        for (const auto& [tech, levels] : c.lost) lost.set(tech, levels);
        WarRecord record;
        record.wOtherTechLevelsLost = 9;  // left from an earlier raid
        actions::NameLostTechnology(record, lost);
        EXPECT_EQ(record.wTechLostTypeID, c.named);
        EXPECT_EQ(record.wTechLostLevels, c.levels);
        EXPECT_EQ(record.wOtherTechLevelsLost, c.others);
    }
}

// An id no war action answers to does nothing but let the country hear of it.
TEST_F(WarActions, AnIdWithoutAnActionChangesNothing) {
    // The target is a valid enemy army, so the id alone decides. The step is NotCarriedOut and not
    // Refused, unlike action 0, which is refused with a message.
    Aim(kArmy);
    EXPECT_EQ(Send(114).step, WarStep::NotCarriedOut);
    EXPECT_FALSE(SaveWritten());
    EXPECT_TRUE(SaveManager::game().tblWarNews.empty());
}

}  // namespace
}  // namespace gridfront::testing_turn
