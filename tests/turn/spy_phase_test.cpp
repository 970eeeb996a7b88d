/*
 * Checks how a computer country spies: which rivals it considers, which missions are open against
 * the one drawn, how those are weighted and chosen, and what each leaves in the saved rows, the
 * map and the spy news. The early tests call one step of the phase at a time; the last ones run
 * the whole phase as a routine over engine frames. Random results are queued on rnd in the order
 * the phase asks for them, so a change in the order or number of draws breaks the expectations. A
 * case sets up rows, levels, memory and stacks first and loads the spying country last.
 */
#include <functional>
#include <string>
#include <vector>

#include "combat/spy.h"
#include "state/kinds.h"
#include "turn/pass_turn_spy.h"
#include "turn/phase_fixture.h"

namespace gridfront::testing_turn {
namespace {

using E = AI_EventType;
namespace PTS = PassTurnSpy;

// The main cities of countries 1, 2 and 3, ten cells apart, which leaves the cells beside each
// free for the stacks that the tests put there.
constexpr Cell kCity1{0, 10, 0}, kCity2{10, 10, 0}, kCity3{20, 10, 0};

using Weights = std::vector<std::pair<int, float>>;
OrderedMap<int, float> Targets(const Weights& weights) {
    OrderedMap<int, float> map;
    for (const auto& [id, w] : weights) map.set(id, w);
    return map;
}
// Flattens the map to pairs in its iteration order, so a comparison checks the order of the rivals
// as well as their weights.
Weights Of(const OrderedMap<int, float>& map) { return Weights(map.begin(), map.end()); }

// Country 2 spies; 1 (the human) and 3 are its rivals, each holding its main city.
class SpyPhase : public PhaseTest {
protected:
    // Runs for the first game and again on every Fresh(), so each case in a loop starts with the
    // three main cities standing.
    void Populate() override { Cities(); }
    void Cities() {
        City(kCity1, 1, true);
        City(kCity2, 2, true);
        City(kCity3, 3, true);
    }
    // Loads country 2 as the attacker together with its relations toward countries 1 to players_.
    // Call it after editing the saved rows, and again after later edits, as the mission list test
    // does.
    void Spy() {
        S().getAttackerPlayerData(2);
        S().getCountryRelationsDataAttacker(2, players_);
    }
    // Reduces missions to ID and aimed cell, keeping their order. It reads through TargetTile, so
    // every mission passed in needs a tile.
    static std::vector<std::pair<int, Cell>> Listed(const std::vector<PTS::AISpyAction>& missions) {
        std::vector<std::pair<int, Cell>> listed;
        for (const auto& m : missions) listed.emplace_back(m.MissionID, m.TargetTile->TileLocation);
        return listed;
    }
    static const std::vector<TblSpyNews>& SpyNews() { return SaveManager::game().tblSpyNews; }
};

// Rivals drop out for a no-spy pact (4), an alliance at level 10 (6) or having no main city (7,
// although at war). Country 5 shows the memory factor: level 9 counts 5, and the lost unit makes
// it 5 * 2.5 = 12.5.
TEST_F(SpyPhase, RivalsByLevelPactsActivityAndMemory) {
    // Rebuilds the relation, action and pact rows for seven countries but leaves the map alone, so
    // the cities of 1 to 3 still stand and only 4, 5 and 6 need one.
    Countries(7);
    for (int id : {4, 5, 6}) City({id * 10, 20, 0}, id, true);  // 7 holds no main city
    Level(2, 1, 1);
    Level(2, 3, 3);
    Level(2, 4, 6);
    SetPact(PactKind::NoSpy, 2, 4);
    Level(2, 5, 9);
    Level(2, 6, 10);
    Level(2, 7, 1);
    S().AddMemoryEvent(2, {7, E::UnitLost, 5});
    S().AddMemoryEvent(2, {2, E::SpySuccessBy, 3});
    S().getAttackerPlayerData(2);
    auto targets = PTS::GetPotentialSpyTargets(S(), 2);
    EXPECT_EQ(Of(targets), (Weights{{1, 100}, {3, 75}, {5, 12.5f}}));

    // Without the pact, level 6 counts 25; a war declared on the country counts for 2.5 as well.
    SaveManager::game().tblRelationsNoSpyOffers[1].RelationsNoSpyOffersData[4] = 0;
    // Only country 2's half of the pact has been cleared; row 4 still marks it. That 4 now appears
    // shows that the spying country's own row decides. Its weight becomes 25 * 2.5 = 62.5.
    S().AddMemoryEvent(2, {7, E::WarDeclaredOn, 4});
    // A lost cell multiplies by the same 2.5: country 1 goes from 100 to 250. The earlier events
    // stay in memory, so 3 and 5 keep their weights.
    S().AddMemoryEvent(2, {7, E::TileLost, 1});
    targets = PTS::GetPotentialSpyTargets(S(), 2);
    EXPECT_EQ(Of(targets), (Weights{{1, 250}, {3, 75}, {4, 62.5f}, {5, 12.5f}}));
}

// The first rival whose running sum exceeds the draw is taken: with 100 and 75, a draw of 100
// already falls to country 3. A draw equal to the total of 175 passes both and gives 0, meaning no
// rival.
TEST_F(SpyPhase, ARivalIsDrawnByWeight) {
    const auto targets = Targets({{1, 100}, {3, 75}});
    const struct {
        float draw;
        int rival;
    } cases[] = {{0, 1}, {99.9f, 1}, {100, 3}, {174.9f, 3}, {175, 0}};
    for (const auto& c : cases) {
        rnd.Float(c.draw);
        EXPECT_EQ(PTS::SelectTargetByWeightedRandom(targets), c.rival) << c.draw;
    }
    // With no rivals, or none weighing above 0, the answer is 0 as well, and no draw is queued for
    // these calls.
    EXPECT_EQ(PTS::SelectTargetByWeightedRandom(Targets({})), 0);
    EXPECT_EQ(PTS::SelectTargetByWeightedRandom(Targets({{1, 0}})), 0);
    EXPECT_FLOAT_EQ(static_cast<float>(rnd.Draws().front().max), 175);
}

// Strength is not head count: 50 tanks outrank 100 troops. Of two equal stacks the first one
// placed is aimed at, and a bigger army of another country on the rival's land is ignored.
TEST_F(SpyPhase, MissionsAimAtTheMainCityAndTheStrongestOwnStack) {
    const Cell city{21, 10, 0}, weak{22, 10, 0}, strong{23, 10, 0}, equal{24, 10, 0}, stranger{25, 10, 0};
    City(city, 3, false);
    Stack(weak, 3, 1, 5, {{0, 0, unit::Troops, 100}});
    Stack(strong, 3, 1, 0, {{0, 0, unit::Tanks, 50}});
    Stack(equal, 3, 1, 6, {{0, 0, unit::Tanks, 50}});
    Stack(stranger, 1, 1, 7, {{0, 0, unit::Tanks, 5000}});
    // Stack() gave the new cell to the army's owner, so the land is handed to 3 afterwards.
    GetTileInfo(S(), stranger)->Ownership = 3;  // the human's army stands on 3's land

    // Nothing unlocked: the country's six plain missions and the stack's two (no commander at
    // the strongest stack, so no assassination).
    Spy();
    using L = std::vector<std::pair<int, Cell>>;
    EXPECT_EQ(Listed(PTS::GetPossibleMissions(S(), 3)), (L{{201, kCity3},
                                                           {202, kCity3},
                                                           {203, kCity3},
                                                           {204, kCity3},
                                                           {207, kCity3},
                                                           {212, kCity3},
                                                           {101, strong},
                                                           {102, strong}}));

    // Everything unlocked and possible.
    for (int o : {5, 6, 7, 8, 9, 10}) S().gameOption[static_cast<std::size_t>(o)] = 1;
    // The spying country's own aircraft, drones and techs and the rival's tank tech and missiles
    // open further missions; the commander set below on the strongest stack opens 103.
    Row(2)->Interceptors = 1;
    Row(2)->Bombers = 1;
    Row(2)->TechSatellite = 10;
    Row(2)->Drones = 1;
    Row(2)->TechDrones = 1;
    Row(3)->TechTanks = 1;
    Row(3)->BallisticMissiles = 1;
    GetTileInfo(S(), strong)->UnitsGeneralID = 8;
    Spy();
    const auto missions = PTS::GetPossibleMissions(S(), 3);
    EXPECT_EQ(Listed(missions), (L{{201, kCity3}, {202, kCity3}, {203, kCity3}, {204, kCity3}, {207, kCity3},
                                   {212, kCity3}, {208, kCity3}, {209, kCity3}, {211, kCity3}, {213, kCity3},
                                   {205, kCity3}, {206, kCity3}, {210, kCity3}, {101, strong}, {102, strong},
                                   {104, strong}, {105, strong}, {103, strong}, {301, kCity3}, {301, strong},
                                   {302, kCity3}, {302, strong}}));
    // These are the starting weights, before CalculateMissionWeights changes them. Missions 301
    // and 302 are each listed twice, for the city and for the stack, with the same weight both
    // times.
    std::vector<float> weights;
    for (const auto& m : missions) weights.push_back(m.Weight);
    EXPECT_EQ(weights, (std::vector<float>{25, 5, 15, 15, 15, 20, 35, 10, 5, 10, 25, 30, 25, 20, 12, 15, 3, 8, 45,
                                           45, 40, 40}));

    // Without a main city the first city is aimed at; without a city, no country mission at all.
    GetTileInfo(S(), kCity3)->CitiesData->front().CityMain = false;
    // The former main city is still aimed at because it now counts as the first city; once its
    // cell is erased the aim moves to the other one.
    EXPECT_EQ(PTS::GetPossibleMissions(S(), 3).front().TargetTile->TileLocation, kCity3);
    S().mapTileData.erase(kCity3);
    EXPECT_EQ(PTS::GetPossibleMissions(S(), 3).front().TargetTile->TileLocation, city);
    S().mapTileData.erase(city);
    EXPECT_EQ(PTS::GetPossibleMissions(S(), 3).front().MissionID, 101);
    // A rival with neither offers nothing.
    for (const Cell& c : {weak, strong, equal}) S().mapTileData.erase(c);
    // The human's army still stands on 3's land here, and it does not count as something of 3's to
    // aim at.
    EXPECT_TRUE(PTS::GetPossibleMissions(S(), 3).empty());
}

struct WeightCase {
    const char* what;
    bool atWar;
    std::vector<AI_MemoryEvent> memory;
    int rivalMoney;
    // The random factor handed to every mission of the case; 1 leaves the other factors visible on
    // their own.
    float draw;
    std::vector<float> weights;
};

TEST_F(SpyPhase, WeightsByMemoryWarPowerAndMoney) {
    //                          201  101  212  104  205  206  210  103  203  208  202
    const std::vector<float> base{25, 20, 20, 15, 25, 30, 25, 8, 15, 35, 5};
    // Worked examples from the rows: 201 starts at 25, halves to 12.5 at war, and a lost unit
    // triples that to 37.5. Mission 205 drops to a fifth in peace (25 to 5) and rises to 62.5 at
    // war. Against the rich rival 208 doubles for peace and then gains half again: 35, 70, 105.
    const WeightCase cases[] = {
        {"at peace", false, {}, kStartMoney, 1, {25, 20, 20, 15, 5, 30, 25, 1.6f, 30, 70, 1}},
        {"at war", true, {}, kStartMoney, 1, {12.5f, 10, 20, 15, 62.5f, 75, 62.5f, 20, 7.5f, 35, 5}},
        {"drawn low", false, {}, kStartMoney, 0.75f, {18.75f, 15, 15, 11.25f, 3.75f, 22.5f, 18.75f, 1.2f, 22.5f,
                                                       52.5f, 0.75f}},
        {"it took a cell and spied on us",
         false,
         {{1, E::TileLost, 3}, {2, E::SpySuccessBy, 3}},
         kStartMoney,
         1,
         {75, 60, 50, 37.5f, 5, 30, 25, 1.6f, 30, 70, 1}},
        {"at war after losing a unit", true, {{7, E::UnitLost, 3}}, kStartMoney, 1,
         {37.5f, 30, 20, 15, 62.5f, 75, 62.5f, 20, 7.5f, 35, 5}},
        {"memory of another country", false, {{7, E::TileLost, 1}}, kStartMoney, 1,
         {25, 20, 20, 15, 5, 30, 25, 1.6f, 30, 70, 1}},
        {"a much richer and stronger rival", false, {}, 50000000, 1, {25, 20, 20, 15, 5, 45, 25, 1.6f, 30, 105, 1}},
    };
    // Runs parallel to base and to the weights of each case; a mission added to one must be added
    // at the same place in the others.
    const int ids[] = {201, 101, 212, 104, 205, 206, 210, 103, 203, 208, 202};
    for (const WeightCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Row(3)->Money = c.rivalMoney;
        if (c.atWar) Level(2, 3, 1);
        for (const auto& e : c.memory) S().AddMemoryEvent(2, e);
        Spy();
        std::vector<PTS::AISpyAction> missions;
        for (std::size_t i = 0; i < base.size(); ++i) missions.push_back({ids[i], GetTileInfo(S(), kCity3), base[i]});
        // One factor is drawn per mission, so as many are queued as there are missions.
        for (std::size_t i = 0; i < base.size(); ++i) rnd.Float(c.draw);
        PTS::CalculateMissionWeights(S(), missions, 2, 3);
        for (std::size_t i = 0; i < missions.size(); ++i)
            EXPECT_FLOAT_EQ(missions[i].Weight, c.weights[i]) << missions[i].MissionID;
        EXPECT_EQ(rnd.Draws().front().min, 0.75);
        EXPECT_EQ(rnd.Draws().front().max, 1.5);
        // Weighing leaves the rival loaded as Y.
        EXPECT_EQ(S().Y.PlayerID, 3);
    }
}

// Unlike the draw of a rival, a draw equal to the total still gives a mission: 15 of 15 falls to
// the last one, even though it weighs 0. Only an empty list gives none. The null tiles show that
// the choice does not need the target.
TEST_F(SpyPhase, AMissionIsDrawnByWeight) {
    EXPECT_FALSE(PTS::SelectActionByWeightedRandom({}));
    const std::vector<PTS::AISpyAction> missions{{201, nullptr, 10}, {203, nullptr, 5}, {204, nullptr, 0}};
    const struct {
        float draw;
        int mission;
    } cases[] = {{0, 201}, {9.9f, 201}, {10, 203}, {15, 204}};
    for (const auto& c : cases) {
        rnd.Float(c.draw);
        EXPECT_EQ(PTS::SelectActionByWeightedRandom(missions)->MissionID, c.mission) << c.draw;
    }
    // No weight above 0: any one alike.
    rnd.Int(1);
    // The even draw is an index into the list: 1 of 2 is the second mission, 203.
    EXPECT_EQ(PTS::SelectActionByWeightedRandom({{201, nullptr, 0}, {203, nullptr, 0}})->MissionID, 203);
    EXPECT_EQ(rnd.Draws().back().max, 2);
}

struct EffectCase {
    int mission;
    std::vector<int> draws;  // after the success roll
    int spyGain;             // besides paying the price
    std::function<void(Zorv_Handler&)> check;
};

// Country 2's missions against 3 succeed (a roll of 1), the stack ones at 3's army of 1,000 troops
// and 50 tanks under general 9 on its own land next to its city; 2 has one general of its own.
constexpr Cell kArmy{21, 10, 0}, kOwnArmy{11, 10, 0};

// Every case shares the price, news and save checks in the loop; its own check then looks at what
// the mission changed. For 103 the stack leaves the map and its units return to the owner's
// stocks, so tanks become 7 + 50.
TEST_F(SpyPhase, WhatEachSuccessfulMissionDoes) {
    using testsupport::SavedCopy;
    using testsupport::SavedRelations;
    const Cell army = kArmy;
    // Builds a check of the experience gained by the general on kOwnArmy, which is country 2's
    // only stack in these cases.
    auto xp = [](int amount) {
        return [amount](Zorv_Handler& s) { EXPECT_EQ(GetTileInfo(s, kOwnArmy)->UnitsGeneralExperienceGot, amount); };
    };
    const EffectCase cases[] = {
        {101, {0}, 0, xp(25000)},
        {201, {0}, 0, xp(25000)},
        {203, {0}, 0, xp(10000)},
        {204, {0}, 0, xp(40000)},
        {102, {30}, 0,
         [](Zorv_Handler& s) { EXPECT_EQ(GetTileInfo(s, kArmy)->UnitsData->front().UnitQuantity, 970); }},
        {103, {}, 0,
         [](Zorv_Handler& s) {
             EXPECT_EQ(GetTileInfo(s, kArmy)->UnitsID, 0);
             EXPECT_EQ(SavedCopy(s, 3).Troops, 1000);
             EXPECT_EQ(SavedCopy(s, 3).Tanks, 7 + 50);
         }},
        {104, {}, 0, [](Zorv_Handler& s) { EXPECT_EQ(GetTileInfo(s, kArmy)->Indicator1, 3); }},
        {205, {10}, 0, [](Zorv_Handler& s) { EXPECT_EQ(SavedCopy(s, 3).Interceptors, 20); }},
        {206, {1, 2}, 0, [](Zorv_Handler& s) { EXPECT_EQ(SavedCopy(s, 3).TechTroops, 3); }},
        {207, {}, 0, [](Zorv_Handler& s) { EXPECT_EQ(SavedCopy(s, 3).Money, 0); }},
        {208, {50000}, 50000, [](Zorv_Handler& s) { EXPECT_EQ(SavedCopy(s, 3).Money, kStartMoney - 50000); }},
        {210, {}, 0, [](Zorv_Handler& s) { EXPECT_EQ(SavedCopy(s, 3).BallisticMissiles, 230); }},
        {211, {}, 0,
         [](Zorv_Handler&) {
             EXPECT_EQ(SavedRelations(2)[3], 10);
             EXPECT_EQ(SavedRelations(3)[2], 10);
         }},
        {212, {}, 0, [](Zorv_Handler& s) { EXPECT_EQ(SavedCopy(s, 3).spyFactoriesHalted, 10); }},
        {213, {}, 0, [](Zorv_Handler& s) { EXPECT_EQ(SavedCopy(s, 3).Money, kStartMoney); }},
        {302, {0}, 0, xp(15000)},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.mission);
        Fresh();
        Stack(army, 3, 1, 9, {{1, 0, unit::Troops, 1000}, {2, 0, unit::Tanks, 50}});
        Stack(kOwnArmy, 2, 1, 4, {{1, 0, unit::Troops, 2000}});
        {
            auto r = Row(3);
            // Starting stocks that the checks count from: 30 interceptors less the drawn 10 leave
            // 20, a tech of 5 less the drawn 2 leaves 3, and 250 missiles fall to 230.
            r->Tanks = 7;
            r->Interceptors = 30;
            r->TechTroops = 5;
            r->BallisticMissiles = 250;
        }
        Spy();
        // The success roll comes first, and 1 is low enough for each mission here; the draws of
        // the effect must follow it in the order they are used.
        rnd.Int(1);
        for (int d : c.draws) rnd.Int(d);
        std::int64_t budget = 5000000;
        // IDs below 200 are aimed at a stack. Mission 302 can take a city or a stack, and here it
        // is tried on the stack.
        const bool stack = c.mission < 200 || c.mission == 302;
        PTS::ExecuteMissionInternal(Map(), 2, 3, GetTileInfo(S(), stack ? army : kCity3), c.mission, budget);

        const int price = Spy::GetSpyMissionCost(c.mission);
        // The price comes off both the phase's budget and the saved money, but a gain reaches only
        // the money: after 208 the budget is not raised by the 50,000 taken.
        EXPECT_EQ(budget, 5000000 - price);
        EXPECT_EQ(Saved(2).Money, kStartMoney - price + c.spyGain);
        EXPECT_EQ(Saved(2).spyActionsUsed, 1);
        ASSERT_EQ(SpyNews().size(), 1u);
        EXPECT_EQ(SpyNews().front().PrimaryCountryID, 2);
        EXPECT_EQ(SpyNews().front().TargetCountryID, 3);
        EXPECT_EQ(SpyNews().front().SpyMissionID, c.mission);
        EXPECT_TRUE(SpyNews().front().ResultsSpyMission);
        EXPECT_EQ(SpyNews().front().SpyTurnNumber, 7);
        EXPECT_TRUE(SaveWritten());
        c.check(S());
    }
}

TEST_F(SpyPhase, AFailedMissionIsPaidAndReportedOnly) {
    const Cell ownArmy{11, 10, 0};
    Stack(ownArmy, 2, 1, 4, {{1, 0, unit::Troops, 2000}});
    Spy();
    rnd.Int(41);  // military intelligence succeeds up to 40
    std::int64_t budget = 100000;
    PTS::ExecuteMissionInternal(Map(), 2, 3, GetTileInfo(S(), kCity3), 201, budget);
    EXPECT_EQ(budget, 45000);
    EXPECT_EQ(Saved(2).Money, kStartMoney - 55000);
    EXPECT_FALSE(SpyNews().front().ResultsSpyMission);
    EXPECT_EQ(GetTileInfo(S(), ownArmy)->UnitsGeneralExperienceGot, 0);
}

TEST_F(SpyPhase, ABribeTakesTheStackNotTheCityItStandsOn) {
    for (bool onCity : {false, true}) {
        SCOPED_TRACE(onCity ? "on the city" : "in the field");
        Fresh();
        const Cell at = onCity ? kCity3 : Cell{21, 10, 0};
        Stack(at, 3, 1, 9, {{1, 0, unit::Troops, 1000}});
        Spy();
        rnd.Int(1);
        std::int64_t budget = 5000000;
        PTS::ExecuteMissionInternal(Map(), 2, 3, GetTileInfo(S(), at), 105, budget);
        const TilePtr t = GetTileInfo(S(), at);
        // The mission leaves the bribe it worked out in spyDataB. It is paid on top of the
        // mission's own 750,000, so country 2's million leaves at most 250,000 for it.
        const int price = S().spyDataB;
        EXPECT_GT(price, 0);
        EXPECT_EQ(Saved(2).Money, kStartMoney - 750000 - price);
        EXPECT_EQ(t->UnitsOwnership, 2);
        EXPECT_EQ(t->UnitsData->front().UnitOwnership, 2);
        // In the field the land changes hands with the stack; a city's cell stays with its owner.
        EXPECT_EQ(t->Ownership, onCity ? 3 : 2);
    }
    // Not enough money left for the price: the mission fails, its cost stays paid.
    Fresh();
    // The bribe for 100,000 troops has to come out of the 10,000 left after the mission's cost.
    // The budget of 5,000,000 does not help, since the saved money is the limit.
    Stack({21, 10, 0}, 3, 1, 9, {{1, 0, unit::Troops, 100000}});
    Row(2)->Money = 760000;
    Spy();
    rnd.Int(1);
    std::int64_t budget = 5000000;
    PTS::ExecuteMissionInternal(Map(), 2, 3, GetTileInfo(S(), {21, 10, 0}), 105, budget);
    EXPECT_FALSE(SpyNews().front().ResultsSpyMission);
    EXPECT_EQ(Saved(2).Money, 10000);
    EXPECT_EQ(GetTileInfo(S(), {21, 10, 0})->UnitsOwnership, 3);
}

TEST_F(SpyPhase, AnAssassinatedAdmiralsFleetAndTheArmyAboardGoBackToTheStocks) {
    const Cell at = SeaCell();
    TilePtr fleet = Stack(at, 3, 2, 9, {{1, 0, unit::TransportShips, 20}});
    // Stack() puts only the ships on the cell, so the army aboard is loaded by hand. Both groups
    // must reach country 3's stocks, and the cell must stop carrying a unit.
    fleet->IsCarryingUnit = true;
    fleet->LoadedUnitID = 40;
    fleet->LoadedUnitData = NewList<UnitsDataEntry>({{1, 3, unit::Troops, 3000}});
    Spy();
    rnd.Int(1);
    std::int64_t budget = 5000000;
    PTS::ExecuteMissionInternal(Map(), 2, 3, fleet, 103, budget);
    EXPECT_EQ(Saved(3).TransportShips, 20);
    EXPECT_EQ(Saved(3).Troops, 3000);
    EXPECT_FALSE(fleet->IsCarryingUnit);
}

// The phase of country 2 with espionage 2 (two missions a turn) against 3 alone, at war.
class SpyRoutine : public SpyPhase {
protected:
    // The alliance with 1 takes it off the list of rivals, which leaves 3 as the only one to draw.
    // Being virtual, this setup also returns after each Fresh().
    void Populate() override {
        SpyPhase::Populate();
        Level(2, 1, 10);
        Level(2, 3, 1);
        Row(2)->TechEspionage = 2;
        Stack({11, 10, 0}, 2, 1, 4, {{1, 0, unit::Troops, 2000}});
    }
    // Runs the routine frame by frame; the frames it took.
    int Run() {
        // An ID of 0 counts as a routine that is already over, so a pass that ends at once takes 0
        // frames. The cap of 20 makes a routine that never ends fail the frame count instead of
        // hanging the test.
        const auto id = Map().StartRoutine(PTS::ProcessSpyPhase(Map(), 2));
        int frames = 0;
        while (id != 0 && GetEngine().GetScheduler().Running() > 0 && frames < 20) {
            GetEngine().Frame(0.016);
            ++frames;
        }
        return frames;
    }
    // One mission against 3: rival drawn, weights drawn (country missions only), the first mission
    // taken, the roll.
    void OneMission(int roll) {
        // Six factors are enough because 3 has no stack here, leaving just the six plain country
        // missions. The second 0 picks the first of them, 201, at 55,000; a roll of 100 makes it
        // fail.
        rnd.Float(0);
        for (int i = 0; i < 6; ++i) rnd.Float(1);
        rnd.Float(0).Int(roll);
    }
};

TEST_F(SpyRoutine, UpToItsMissionsForTheTurnOneAFrame) {
    // The usual million gives a budget that covers just one mission, so more money is needed for
    // the limit of two to be what stops the phase.
    Row(2)->Money = 2000000;
    // 65 is the highest draw that lets the pass go on.
    rnd.Int(65);
    OneMission(100);
    OneMission(100);
    EXPECT_EQ(Run(), 2);
    EXPECT_EQ(SpyNews().size(), 2u);
    EXPECT_EQ(Saved(2).spyActionsUsed, 2);
    EXPECT_EQ(Saved(2).Money, 2000000 - 2 * 55000);
}

TEST_F(SpyRoutine, EndsWhenTheDrawSaysSoOrNothingIsLeft) {
    // 66 or more: no spying this pass.
    rnd.Int(66);
    EXPECT_EQ(Run(), 0);
    // The budget runs out: 95,000 covers one mission of 55,000, then 40,000 affords none of them
    // (economic intelligence, 50,000, is among them).
    Fresh();
    rnd.Int(0);
    OneMission(100);
    // The second round still draws the rival and the six weights, but neither a choice nor a roll:
    // what the budget cannot cover is dropped after the weighing.
    rnd.Float(0);
    for (int i = 0; i < 6; ++i) rnd.Float(1);
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(SpyNews().size(), 1u);
    // A country without its main city does nothing at all.
    Fresh();
    S().mapTileData.erase(kCity2);
    EXPECT_EQ(Run(), 0);
    // The main city is checked before the draw that decides whether to spy at all.
    EXPECT_TRUE(rnd.Draws().empty());
}

}  // namespace
}  // namespace gridfront::testing_turn
