// The pass of the turn on map 23 (twelve countries) late in a game, and the two halves of every
// save made in it: the file's text made in memory, and its atomic write with two flushes to disk.
// A pass holds its phases' writes, so a phase that saves after each of its actions writes the file
// once; the text is still made at each save. Target for the pass: at most 250 ms of compute.
#include <benchmark/benchmark.h>

#include "bench_game.h"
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

}  // namespace
