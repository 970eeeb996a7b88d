/*
 * Times one engine frame while a set number of endless routines, 1000 here, each add to a shared
 * counter and wait for the next frame.
 */
#include <benchmark/benchmark.h>

#include "platform/engine.h"

namespace {

platform::Routine Ticker(int& counter) {
    for (;;) {
        ++counter;
        co_await platform::NextFrame{};
    }
}

// One frame of the scheduler with a thousand running step routines.
void BM_SchedulerFrame(benchmark::State& state) {
    platform::Engine engine;
    struct Holder : platform::Component {};
    auto& holder = engine.Add<Holder>();
    int counter = 0;
    // Started before the timed loop, so only resuming them is measured.
    for (int i = 0; i < state.range(0); ++i) holder.StartRoutine(Ticker(counter));
    for (auto _ : state) engine.Frame(1.0 / 60.0);
    benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_SchedulerFrame)->Arg(1000);

}  // namespace
