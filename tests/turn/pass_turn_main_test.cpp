#include "turn/pass_turn_main.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "map/cell_store.h"
#include "platform/widgets.h"
#include "turn/turn_fixture.h"

namespace gridfront::turntest {
namespace {

// The driver with phase entries that only record who they were given.
class Driver : public TurnTest {
protected:
    struct Call {
        std::string phase;
        int id;
        int loaded;  // the Z copy's country when called
        bool operator==(const Call&) const = default;
    };

    PassTurnMain& Pass() {
        if (!pass_) pass_ = &GetEngine().AddDisabled<PassTurnMain>(Map(), &slider, Recording());
        return *pass_;
    }
    PassTurnMain::Phases Recording() {
        auto plain = [this](std::string name) {
            return [this, name](int id) { calls.push_back({name, id, S().Z.PlayerID}); };
        };
        auto routine = [this](std::string name) {
            return [this, name](int id) -> platform::Routine {
                calls.push_back({name, id, S().Z.PlayerID});
                co_return;
            };
        };
        PassTurnMain::Phases p;
        p.economy = plain("economy");
        p.technology = plain("technology");
        p.relations = plain("relations");
        p.army = plain("army");
        p.skills = plain("skills");
        p.movement = routine("movement");
        p.war = routine("war");
        p.spy = routine("spy");
        return p;
    }
    // Frames until the slider is full; the progress after the enabling and after every frame.
    std::vector<int> RunPass(int maxFrames = 500) {
        Pass().SetEnabled(true);
        std::vector<int> shown{PassTurnMain::progressBar};
        for (int f = 0; f < maxFrames && PassTurnMain::progressBar < 100; ++f) {
            GetEngine().Frame(1.0 / 60);
            shown.push_back(PassTurnMain::progressBar);
        }
        return shown;
    }
    void TearDown() override {
        PassTurnMain::slider = nullptr;
        PassTurnMain::progressBar = 0;
        TurnTest::TearDown();
    }

    platform::Slider slider;
    std::vector<Call> calls;
    PassTurnMain* pass_ = nullptr;
    MapManager* map_ = nullptr;
};

TEST_F(Driver, TheSliderMovesCountryByCountryThroughThePhasesToAFullBar) {
    Countries(2);
    City({0, 10, 0}, 2, 1, true);
    const std::vector<int> expected = {0, 5, 10, 15, 20, 25, 30, 35, 42, 50, 60, 70, 77, 85, 87, 90, 92, 95, 95, 100};
    EXPECT_EQ(RunPass(), expected);
    EXPECT_FLOAT_EQ(slider.Value(), 100);
    EXPECT_FLOAT_EQ(slider.maxValue, 100);
}

TEST_F(Driver, PhasesSeeEveryComputerCountryAndOnlyActiveOnesMoveAndFight) {
    Countries(3);
    City({0, 10, 0}, 1, 1, true);
    City({5, 10, 0}, 2, 1, true);  // country 3 has lost its main city
    RunPass();
    std::vector<Call> expected;
    for (const char* phase : {"economy", "technology", "relations", "movement", "war", "army", "spy", "skills"}) {
        const bool activeOnly = std::string(phase) == "movement" || std::string(phase) == "war";
        expected.push_back({phase, 2, 2});
        if (!activeOnly) expected.push_back({phase, 3, 3});
    }
    EXPECT_EQ(calls, expected);
}

TEST_F(Driver, APassIsTheComputerTurnAndEndsWithTheMapRebuiltAndTheGameSaved) {
    Countries(3, 7);
    auto stack = Stack({2, 10, 0}, 2, {{1, 2, 1, 500}});
    Pass().SetEnabled(true);
    EXPECT_TRUE(S().isAITurnInProgress);
    EXPECT_TRUE(Pass().PassRunning());
    RunPass();
    EXPECT_FALSE(S().isAITurnInProgress);
    EXPECT_TRUE(S().mapLoaded);
    EXPECT_FALSE(Pass().PassRunning());
    // The store is rebuilt from the record: new objects, the same cells.
    const TilePtr* now = S().mapTileData.find(Cell{2, 10, 0});
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now->get(), stack.get());
    EXPECT_EQ((*now)->UnitsOwnership, 2);
    EXPECT_EQ(S().currentMapName, "23_L_TreacherousSea");

    // Every country's turn has advanced, the human's and the inactive ones' too, and is saved.
    auto file = FileSave();
    ASSERT_TRUE(file);
    for (const auto& row : file->game.tblPlayerData) EXPECT_EQ(row.TurnNumber, 8) << row.PlayerID;
}

TEST_F(Driver, WhatThePhasesChangeInPlaceOutlivesTheRebuiltMap) {
    globals.UseEngineRandom();
    Countries(2);
    City({0, 10, 0}, 2, 1, true);
    auto general = Stack({1, 10, 0}, 2, {{1, 2, 1, 500}});
    general->UnitsGeneralExperienceGot = 30000;
    const int id = general->UnitsID;
    // As a loaded game has it: the store's cells are copies of the record's.
    GetMapData(S(), 23, &Map());
    pass_ = &GetEngine().AddDisabled<PassTurnMain>(Map(), &slider);
    RunPass();
    // The general may have marched off in the movement phase: it is found by its id.
    const auto stackWithID = [id](const TileStore& store) -> TilePtr {
        for (const auto& [key, tile] : store)
            if (tile && tile->UnitsID == id) return tile;
        return nullptr;
    };
    const TilePtr now = stackWithID(S().mapTileData);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(*now->UnitsGeneralSkills, (std::vector<SkillsDataEntry>{{1, 1}}));
    EXPECT_EQ(now->UnitsGeneralExperienceUsed, 25000);
    const auto file = FileSave();
    ASSERT_TRUE(file);
    const TilePtr saved = stackWithID(file->game.tblMapData->TileDataByKey);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->UnitsGeneralExperienceUsed, 25000);
}

TEST_F(Driver, ThePassesSavesReachTheFileOnceInItsFinalBlockAsThePassLeftTheGame) {
    Countries(2);
    City({0, 10, 0}, 2, 1, true);
    auto phases = Recording();
    phases.technology = [this](int id) {
        for (int money : {100, 200, 300}) {
            S().Z.Money = money;
            S().updatePlayerDataZ();
            if (money < 300) map_->SaveMapDataToDatabase();  // the last change is saved by none
        }
        S().getPlayerDataZ(id);
    };
    map_ = &Map();
    pass_ = &GetEngine().AddDisabled<PassTurnMain>(Map(), &slider, phases);
    const auto written = SaveManager::FilesWritten();
    pass_->SetEnabled(true);
    while (PassTurnMain::progressBar < 50) GetEngine().Frame(1.0 / 60);  // the reset and three phases are over
    // Nothing of a turn played half way reaches the file.
    EXPECT_EQ(SaveManager::FilesWritten(), written);
    RunPass();
    EXPECT_EQ(SaveManager::FilesWritten(), written + 1);
    // The file's text is made when the pass's hold writes it, from the game as the pass left it.
    const auto file = FileSave();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->game.tblPlayerData[1].PlayerData[0], 300);
    EXPECT_EQ(file->game.tblPlayerData[1].TurnNumber, 5);  // with the turn that followed turn 4
}

TEST_F(Driver, UpkeepAgesEveryCountrysCountersAndStartsTheTurnsRecordsAfresh) {
    Countries(3);
    for (int id : {1, 2, 3}) {
        auto row = Row(id);
        row->spyActionsUsed = 4;
        row->warActionsUsed = 2;
        row->spyAssassination = 3;
        row->spyFactoriesHalted = 1;
        row->warCommando = 0;
        row->warFactoriesHalted = 2;
    }
    auto& g = SaveManager::game();
    g.tblRelationsNews.push_back({});
    g.tblSpyNews.push_back({});
    g.tblWarNews.push_back({});
    g.tblRelationsActions[1].RelationsActionsData = {0, 1, 0, 1};
    S().getPlayerDataX(1);

    Pass().ProcessTurnStartUpkeep();
    for (int id : {1, 2, 3}) {
        const WorkingCopy c = Saved(id);
        EXPECT_EQ(c.spyActionsUsed, 0) << id;
        EXPECT_EQ(c.warActionsUsed, 0) << id;
        EXPECT_EQ(c.spyAssassination, 2) << id;
        EXPECT_EQ(c.spyFactoriesHalted, 0) << id;
        EXPECT_EQ(c.warCommando, 0) << id;
        EXPECT_EQ(c.warFactoriesHalted, 1) << id;
    }
    EXPECT_TRUE(g.tblRelationsNews.empty());
    EXPECT_TRUE(g.tblSpyNews.empty());
    EXPECT_TRUE(g.tblWarNews.empty());
    ASSERT_EQ(g.tblRelationsActions.size(), 3u);
    for (int id : {1, 2, 3}) {
        EXPECT_EQ(g.tblRelationsActions[static_cast<std::size_t>(id - 1)].RAPlayerID, id);
        EXPECT_EQ(g.tblRelationsActions[static_cast<std::size_t>(id - 1)].RelationsActionsData,
                  (std::vector<int>{0, 0, 0, 0}));
    }
}

TEST_F(Driver, MemoryKeepsTheLastTenTurnsFromPassToPass) {
    Countries(3, 20);
    auto event = [](int turn) { return AI_MemoryEvent{turn, AI_EventType::TileLost, 1, {}}; };
    for (int turn : {8, 10, 11, 20}) S().AddMemoryEvent(2, event(turn));
    S().AddMemoryEvent(3, event(5));
    S().AddMemoryEvent(7, event(5));  // no country of this game: left alone
    Pass().ProcessTurnStartUpkeep();
    std::vector<int> kept;
    for (const auto& e : *S().aiMemory.find(2)) kept.push_back(e.Turn);
    EXPECT_EQ(kept, (std::vector<int>{11, 20}));  // turn 10 (human at 20) is gone, 11 stays
    EXPECT_TRUE(S().aiMemory.find(3)->empty());
    EXPECT_EQ(S().aiMemory.find(7)->size(), 1u);
    EXPECT_EQ(S().aiMemory.find(1), nullptr);
}

TEST_F(Driver, ResetReadiesStacksAndCitiesAndSavesTheMap) {
    Countries(2);
    auto stack = Stack({1, 1, 0}, 2, {{1, 2, 1, 100}});
    stack->UnitsMovementUsed = 3;
    stack->UnitsAttacksUsed = 1;
    stack->Indicator1 = 2;
    stack->EngineeringIndicator = 1;
    auto idle = Stack({1, 2, 0}, 2, {{2, 2, 1, 100}});  // counters already at 0 stay there
    auto empty = Cell_({1, 3, 0}, 2);                   // no stack: its indicators stay
    empty->Indicator1 = 2;
    empty->EngineeringIndicator = 3;
    auto city = City({1, 4, 0}, 2, 3, true);
    auto& entries = *city->CitiesData;
    entries[0].CityAttacksUsed = 1;
    entries[0].CityReinforcementCooldown = 2;
    CitiesDataEntry second = entries[0];
    second.CityReinforcementCooldown = 0;
    entries.push_back(second);

    Pass().ResetAllUnitActions();
    EXPECT_EQ(stack->UnitsMovementUsed, 0);
    EXPECT_EQ(stack->UnitsAttacksUsed, 0);
    EXPECT_EQ(stack->Indicator1, 1);
    EXPECT_EQ(stack->EngineeringIndicator, 0);
    EXPECT_EQ(idle->Indicator1, 0);
    EXPECT_EQ(idle->EngineeringIndicator, 0);
    EXPECT_EQ(empty->Indicator1, 2);
    EXPECT_EQ(empty->EngineeringIndicator, 3);
    EXPECT_EQ(entries[0].CityAttacksUsed, 0);
    EXPECT_EQ(entries[0].CityReinforcementCooldown, 1);
    EXPECT_EQ(entries[1].CityReinforcementCooldown, 0);
    EXPECT_TRUE(SaveWritten());
}

TEST_F(Driver, AnEmptyStoreResetsNothingAndSavesNothing) {
    Countries(2);
    S().mapTileData.clear();
    Pass().ResetAllUnitActions();
    EXPECT_FALSE(SaveWritten());
}

// A phase that fails, as a plain call or as a step routine, ends the pass at once; the pass still
// ends the computer turn, saves what it had done and fills the slider.
TEST_F(Driver, AFailingPhaseEndsThePassWithItsFinalBlock) {
    for (const std::string failing : {"technology", "movement"}) {
        Fresh();
        calls.clear();
        pass_ = nullptr;
        Countries(2, 5);
        City({0, 10, 0}, 2, 1, true);
        auto phases = Recording();
        if (failing == "technology") {
            phases.technology = [](int) { throw std::runtime_error("out of memory"); };
        } else {
            phases.movement = [](int) -> platform::Routine {
                co_await platform::NextFrame{};
                throw std::runtime_error("out of memory");
            };
        }
        pass_ = &GetEngine().AddDisabled<PassTurnMain>(Map(), &slider, phases);
        const auto shown = RunPass();
        EXPECT_EQ(shown.back(), 100) << failing;
        EXPECT_FALSE(S().isAITurnInProgress) << failing;
        EXPECT_TRUE(S().mapLoaded) << failing;
        ASSERT_TRUE(SaveWritten()) << failing;
        // Nothing after the failing phase ran, and no turn number advanced.
        for (const Call& c : calls) EXPECT_NE(c.phase, "skills") << failing;
        EXPECT_EQ(calls.back().phase, failing == "technology" ? "economy" : "relations") << failing;
        EXPECT_EQ(FileSave()->game.tblPlayerData[1].TurnNumber, 5) << failing;
        EXPECT_EQ(GetEngine().GetScheduler().Running(), 0u) << failing;
    }
}

TEST_F(Driver, LeavingTheLoadingScreenMidPassPlaysTheRestAtOnceAndEndsThePass) {
    Countries(2, 5);
    City({0, 10, 0}, 2, 1, true);
    Pass().SetEnabled(true);
    for (int f = 0; f < 5; ++f) GetEngine().Frame(1.0 / 60);  // into the technology phase
    ASSERT_EQ(calls.back().phase, "technology");
    Pass().SetEnabled(false);
    // Every later phase ran before the pass ended, and the turn moved on once.
    EXPECT_EQ(calls.back().phase, "skills");
    EXPECT_FALSE(S().isAITurnInProgress);
    EXPECT_TRUE(S().mapLoaded);
    EXPECT_EQ(PassTurnMain::progressBar, 100);
    ASSERT_TRUE(SaveWritten());
    EXPECT_EQ(FileSave()->game.tblPlayerData[1].TurnNumber, 6);
    const auto before = calls.size();
    for (int f = 0; f < 50; ++f) GetEngine().Frame(1.0 / 60);
    EXPECT_EQ(calls.size(), before);
    EXPECT_EQ(GetEngine().GetScheduler().Running(), 0u);
}

TEST_F(Driver, ProgressOfACountryIsItsShareOfThePhaseRange) {
    const struct {
        int step, steps, start, end, shown;
    } cases[] = {{1, 2, 35, 50, 42},  {2, 2, 35, 50, 50}, {1, 12, 85, 90, 85}, {7, 12, 85, 90, 87},
                 {1, 10, 70, 85, 71}, {3, 4, 5, 15, 12},  {5, 6, 50, 70, 66}};
    for (const auto& c : cases) {
        const float p = PassTurnMain::CalculatePhaseProgress(c.step, c.steps, c.start, c.end);
        EXPECT_EQ(static_cast<int>(p), c.shown) << c.step << "/" << c.steps;
        // The same as start + floor(step x range / steps) for every player count of the game.
        EXPECT_EQ(c.shown, c.start + c.step * (c.end - c.start) / c.steps);
    }
}

}  // namespace
}  // namespace gridfront::turntest
