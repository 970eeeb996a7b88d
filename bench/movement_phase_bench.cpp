// The movement phase of the eleven computer countries of map 23 in a seeded game (seed 11,
// difficulty 3), country after country as the pass of the turn runs them, at turn 1 (the game as
// made, Arg 1) and at turn 30 (the game played on by 29 passes, Arg 30): the stance, every stack's
// scored options and its actions through the map engine. As in the pass, the phase's saves make
// the file's text each time and write the file once at its end. The waits after the actions are
// not waited for: each frame moves the clock past them. Target: at most 50 ms for the whole phase.
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "bench_folder.h"
#include "game/game_start.h"
#include "map/map_manager.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/random.h"
#include "playtest.h"
#include "rules/maps.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"
#include "turn/pass_turn_main.h"
#include "turn/pass_turn_movement.h"

namespace {

using namespace gridfront;

constexpr int kMap = 23;
constexpr int kDifficulty = 3;
constexpr int kCountries = 12;

std::string SaveFileText() {
    std::ifstream in(platform::DataFolder::File(SaveManager::kFileName), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The save of the game at the start of the turn: made, then played on by the pass.
const std::string& GameAtTurn(int turn) {
    static std::map<int, std::string> made;
    if (auto found = made.find(turn); found != made.end()) return found->second;
    SaveManager::Unload();
    SaveManager::Load();
    platform::Random::Seed(11);
    platform::Engine engine;
    const GameServices services = StartGameServices(engine, [](std::string_view) { return true; });
    engine.Frame(1.0 / 60);
    playtest::CreateNewGame(engine, services, {kMap, kDifficulty, 1});
    auto& pass = engine.AddDisabled<PassTurnMain>(services.map, nullptr);
    for (int t = 1; t < turn; ++t) {
        pass.SetEnabled(true);
        while (PassTurnMain::progressBar < 100) engine.Frame(1.0);
        PassTurnMain::progressBar = 0;
        pass.SetEnabled(false);
    }
    SaveManager::Save();
    return made[turn] = SaveFileText();
}

void BM_MovementPhaseOfAllComputerCountries(benchmark::State& state) {
    bench::BenchFolder folder;
    const std::string& saved = GameAtTurn(static_cast<int>(state.range(0)));
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The saved game continued as the map screen opens it, its stacks readied as a pass does.
        platform::WriteFileAtomic(platform::DataFolder::File(SaveManager::kFileName), saved);
        SaveManager::Unload();
        SaveManager::Load();
        auto engine = std::make_unique<platform::Engine>();
        const GameServices services = StartGameServices(*engine, [](std::string_view) { return true; });
        engine->Frame(1.0 / 60);
        Zorv_Handler& zh = services.state;
        zh.getPlayerDataX(1);
        zh.currentMapID = zh.X.GameMap;
        zh.currentMapName = Maps::selectedMapName(zh.currentMapID);
        services.map.SetupMap(zh.currentMapName, nullptr, nullptr, nullptr, nullptr, nullptr, false);
        engine->AddDisabled<PassTurnMain>(services.map, nullptr).ResetAllUnitActions();
        zh.isAITurnInProgress = true;
        platform::Random::Seed(11);
        state.ResumeTiming();

        {
            const SaveManager::WriteHold hold;
            for (int country = 2; country <= kCountries; ++country) {
                zh.getPlayerDataZ(country);
                if (zh.Z.IsHuman != 0) continue;
                auto& scheduler = engine->GetScheduler();
                const int owner = country;
                scheduler.Start(&owner, PassTurnMovement::ProcessMovementPhase(services.map, country));
                while (scheduler.Running(&owner) > 0) {
                    engine->Frame(0.25);
                    ++frames;
                }
            }
        }

        state.PauseTiming();
        engine.reset();
        SaveManager::Unload();
        state.ResumeTiming();
    }
    state.counters["actions"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MovementPhaseOfAllComputerCountries)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
