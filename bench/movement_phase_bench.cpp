// The movement phase of the eleven computer countries of map 23 in a seeded game (seed 11,
// difficulty 3), country after country as the pass of the turn runs them, at turn 1 (the game as
// made, Arg 1) and at turn 30 (the game played on by 29 passes, Arg 30): the stance, every stack's
// scored options and its actions through the map engine. As in the pass, the phase's saves make
// the file's text and write the file once, at its end. The waits after the actions are not waited
// for: each frame moves the clock past them. Targets: at most 50 ms for the whole phase, and at
// most 0.2 ms of compute for a step of one stack (the counter "per action", one action a frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_folder.h"
#include "bench_game.h"
#include "game/game_start.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"
#include "turn/pass_turn_main.h"
#include "turn/pass_turn_movement.h"

namespace {

using namespace gridfront;

constexpr int kCountries = 12;

void BM_MovementPhaseOfAllComputerCountries(benchmark::State& state) {
    bench::BenchFolder folder;
    const std::string& saved = bench::PlayedMap23Save(static_cast<int>(state.range(0)));
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The saved game continued as the map screen opens it, its stacks readied as a pass does.
        auto game = std::make_unique<bench::ContinuedGame>(saved);
        platform::Engine& engine = game->Engine();
        const GameServices& services = game->Services();
        Zorv_Handler& zh = services.state;
        engine.AddDisabled<PassTurnMain>(services.map, nullptr).ResetAllUnitActions();
        zh.isAITurnInProgress = true;
        platform::Random::Seed(11);
        state.ResumeTiming();

        {
            const SaveManager::WriteHold hold;
            for (int country = 2; country <= kCountries; ++country) {
                zh.getPlayerDataZ(country);
                if (zh.Z.IsHuman != 0) continue;
                auto& scheduler = engine.GetScheduler();
                const int owner = country;
                scheduler.Start(&owner, PassTurnMovement::ProcessMovementPhase(services.map, country));
                while (scheduler.Running(&owner) > 0) {
                    engine.Frame(0.25);
                    ++frames;
                }
            }
        }

        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["actions"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["per action"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MovementPhaseOfAllComputerCountries)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
