// The pass of the turn on map 23 (twelve countries) late in a game, and the two halves of every
// save made in it: the file's text made in memory, and its atomic write with two flushes to disk.
// And the whole pass of played games of maps 23 and 16, all its phases and saves, phase by phase.
// A pass holds its writes, so its phases, which save after each of their actions, make the file's
// text and write it once, when the pass ends.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_folder.h"
#include "bench_game.h"
#include "game/game_start.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "state/save_data.h"
#include "state/save_manager.h"
#include "turn/pass_turn_main.h"

namespace {

using namespace gridfront;

void BM_SaveTextLateGame(benchmark::State& state) {
    bench::Map23Game game(bench::Stage::Late);
    for (auto _ : state) benchmark::DoNotOptimize(WriteSaveJson(SaveManager::Data()));
}
BENCHMARK(BM_SaveTextLateGame)->Unit(benchmark::kMillisecond);

// One pass after another on the same game, the waits of a pass one frame each.
void BM_PassTurnLateGame(benchmark::State& state) {
    bench::Map23Game game(bench::Stage::Late);
    platform::Random::Seed(7);
    auto& pass = game.Engine().AddDisabled<PassTurnMain>(game.Services().map, nullptr);
    const auto writtenBefore = SaveManager::FilesWritten();
    for (auto _ : state) {
        pass.SetEnabled(true);
        while (PassTurnMain::progressBar < 100) game.Engine().Frame(1.0);
        PassTurnMain::progressBar = 0;
        pass.SetEnabled(false);
    }
    state.counters["writes/pass"] = benchmark::Counter(
        static_cast<double>(SaveManager::FilesWritten() - writtenBefore) / static_cast<double>(state.iterations()));
    game.Engine().Destroy(pass);
}
BENCHMARK(BM_PassTurnLateGame)->Unit(benchmark::kMillisecond);

// The whole pass of the computer countries of a played seeded game (seed 11, difficulty 3) at a
// turn (the game as made for turn 1, else played on by turn - 1 passes): every phase of every
// country, the saves' texts and the pass's file writes. The waits of the pass are not waited for:
// each frame moves the clock past one. The CPU column and the phase counters are the compute, this
// thread's processor time, without the waits for the disk. Targets, compute only: at most 10 ms a
// pass on map 23 (twelve countries) at turns 1, 50 and 200, at most 6 ms on map 16.
void PassTurnOfPlayedGame(benchmark::State& state, int map) {
    bench::BenchFolder folder;
    const std::string& saved = bench::PlayedSave(map, static_cast<int>(state.range(0)));
    bench::PassPhaseClock clock;
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<bench::ContinuedGame>(saved);
        platform::Engine& engine = game->Engine();
        const GameServices& services = game->Services();
        auto& pass = engine.AddDisabled<PassTurnMain>(services.map, nullptr);
        platform::Random::Seed(11);
        state.ResumeTiming();

        pass.SetEnabled(true);
        while (PassTurnMain::progressBar < 100) {
            clock.Frame(engine, 1.0);
            ++frames;
        }

        state.PauseTiming();
        PassTurnMain::progressBar = 0;
        game.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    clock.Report(state);
}

void BM_PassTurnOfPlayedMap23(benchmark::State& state) { PassTurnOfPlayedGame(state, 23); }
BENCHMARK(BM_PassTurnOfPlayedMap23)->Arg(1)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PassTurnOfPlayedMap16(benchmark::State& state) { PassTurnOfPlayedGame(state, 16); }
BENCHMARK(BM_PassTurnOfPlayedMap16)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
