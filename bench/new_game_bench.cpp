// A new game on the largest map, as the new-game screens make it: the old game cleared, the
// market, countries, relations and map record created, the starting position of map 23 (twelve
// countries, 24 commanders, 56 sites) laid by its set-up script, and every save written.
// Target: at most 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "game/game_start.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/random.h"
#include "playtest.h"
#include "state/save_manager.h"
#include "state/settings.h"

namespace {

using namespace gridfront;

void BM_NewGameOnMap23(benchmark::State& st) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("gridfront-bench-new-" + std::to_string(std::random_device{}()));
    platform::DataFolder::Set(folder);
    GameSettings::Current().cipherKey = "bench-key-16-chr";
    GameSettings::Current().cipherIV = "bench-iv-16-char";
    SaveManager::Unload();
    SaveManager::Load();
    {
        platform::Engine engine;
        const GameServices services = StartGameServices(engine, [](std::string_view) { return true; });
        engine.Frame(1.0 / 60);
        std::uint64_t seed = 1;
        // The first game paints the map's pictures, which the later ones reuse, as a run of the game does.
        platform::Random::Seed(seed);
        playtest::CreateNewGame(engine, services, {23, 3, 1});
        for (auto _ : st) {
            platform::Random::Seed(++seed);
            const auto outcome = playtest::CreateNewGame(engine, services, {23, 3, 1});
            if (!outcome.error.empty()) st.SkipWithError(outcome.error.c_str());
        }
    }
    SaveManager::Unload();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_NewGameOnMap23)->Unit(benchmark::kMillisecond);

}  // namespace
