/*
 * Times one land battle between two fixed armies, with no game, map or save behind it.
 */
#include <benchmark/benchmark.h>

#include "combat/battle_land.h"
#include "platform/random.h"
#include "state/working_copy.h"

namespace {

using gridfront::UnitsDataEntry;

// Two full stacks, one group of every land unit kind each.
void BM_CalculateBattleFullStacks(benchmark::State& state) {
    // Seeded once before the loop: iterations draw on from one sequence, and a new run repeats it.
    platform::SeededRandom random(7);
    platform::ScopedRandom scope(random);
    const gridfront::PlayerCopy defenderCopy;  // technologies at 0: no bonus
    std::vector<UnitsDataEntry> attacker, defender;
    for (int type = 1; type <= 10; ++type) {
        // Group numbers stay apart, 1 to 10 against 21 to 30.
        attacker.push_back({type, 1, type, 1000 * type});
        defender.push_back({20 + type, 2, type, 900 * type});
    }
    for (auto _ : state) {
        auto result = gridfront::BattleCalculator::CalculateBattle(defenderCopy, attacker, defender, true, true);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_CalculateBattleFullStacks);

}  // namespace
