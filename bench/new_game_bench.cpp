// A new game on the largest map, as the new-game screens make it: the old game cleared, the
// market, countries, relations and map record created, the starting position of map 23 (twelve
// countries, 24 commanders, 56 sites) laid by its set-up script, and every save written.
// Target: at most 50 ms. Each new game writes the file four times (the old game cleared, the
// records made, the map set up, the main map screen's first save), each write flushed to disk; the
// second form keeps the data folder in memory (/dev/shm), so the game's own work shows apart from
// the disk's flushes.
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

void NewGamesOnMap23(benchmark::State& st, const std::filesystem::path& under) {
    if (!std::filesystem::is_directory(under)) {
        st.SkipWithError("no such folder");
        return;
    }
    const auto folder = under / ("gridfront-bench-new-" + std::to_string(std::random_device{}()));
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
void BM_NewGameOnMap23(benchmark::State& st) { NewGamesOnMap23(st, std::filesystem::temp_directory_path()); }
void BM_NewGameOnMap23InMemoryFolder(benchmark::State& st) { NewGamesOnMap23(st, "/dev/shm"); }
BENCHMARK(BM_NewGameOnMap23)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewGameOnMap23InMemoryFolder)->Unit(benchmark::kMillisecond);

}  // namespace
