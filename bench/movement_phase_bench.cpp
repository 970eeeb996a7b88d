// The movement phase of the eleven computer countries of map 23 in a new game made as the game
// makes it (seed 11, difficulty 3), country after country as the pass of the turn runs them: the
// stance, every stack's scored options and its actions through the map engine, with the saves
// each action makes. The waits after the actions are not waited for: each frame moves the clock
// past them. Target: at most 50 ms for the whole phase.
// state.range(0): 0 the opening as placed; 1 every country at war with its neighbours in id.
#include <benchmark/benchmark.h>

#include "bench_folder.h"
#include "game/game_start.h"
#include "map/map_manager.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "playtest.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"
#include "turn/pass_turn_movement.h"

namespace {

using namespace gridfront;

constexpr int kMap = 23;
constexpr int kDifficulty = 3;
constexpr int kCountries = 12;

void AtWarWithNeighbours() {
    for (auto& row : SaveManager::game().tblCountryRelations) {
        const int id = row.CRPlayerID;
        for (int other : {id - 1, id + 1})
            if (other >= 1 && other <= kCountries && static_cast<std::size_t>(other) < row.CountryRelationsCountryData.size())
                row.CountryRelationsCountryData[static_cast<std::size_t>(other)] = 1;
    }
}

void BM_MovementPhaseOfAllComputerCountries(benchmark::State& state) {
    bench::BenchFolder folder;
    long long actions = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SaveManager::Unload();
        SaveManager::Load();
        platform::Random::Seed(11);
        auto engine = std::make_unique<platform::Engine>();
        const GameServices services = StartGameServices(*engine, [](std::string_view) { return true; });
        engine->Frame(1.0 / 60);
        const playtest::NewGameOutcome made = playtest::CreateNewGame(*engine, services, {kMap, kDifficulty, 1});
        if (!made.error.empty()) {
            state.SkipWithError(made.error.c_str());
            return;
        }
        if (state.range(0) == 1) AtWarWithNeighbours();
        Zorv_Handler& zh = services.state;
        zh.isAITurnInProgress = true;
        const std::size_t newsBefore = SaveManager::game().tblWarNews.size();
        state.ResumeTiming();

        for (int country = 2; country <= kCountries; ++country) {
            zh.getPlayerDataZ(country);
            auto& scheduler = engine->GetScheduler();
            const int owner = country;
            scheduler.Start(&owner, PassTurnMovement::ProcessMovementPhase(services.map, country));
            while (scheduler.Running(&owner) > 0) {
                engine->Frame(0.25);
                ++actions;
            }
        }

        state.PauseTiming();
        state.counters["war news"] = static_cast<double>(SaveManager::game().tblWarNews.size() - newsBefore);
        engine.reset();
        SaveManager::Unload();
        state.ResumeTiming();
    }
    state.counters["actions"] = benchmark::Counter(static_cast<double>(actions), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MovementPhaseOfAllComputerCountries)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
