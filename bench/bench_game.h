#pragma once
// The games the benchmarks measure: a data folder of their own, and map 23 (64 x 40 cells, twelve
// countries) created as the game creates a new game, optionally played on to a late stage.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_folder.h"
#include "game/game_start.h"
#include "platform/engine.h"

namespace bench {

enum class Stage {
    // The new game's set-up, then every cell of the map in the store (moves through the map
    // create the cells they meet) and the store saved into the record.
    AfterSetUp,
    // As a long game leaves it: every land cell owned, four generals and an admiral per country
    // with experience and skills, fleets carrying armies, sites captured and upgraded, mines laid
    // and revealed, every country's records filled, and the news rows of one pass.
    Late,
};

// The game's services in an engine of their own, with map 23 at the stage, saved once.
class Map23Game {
public:
    explicit Map23Game(Stage stage);
    ~Map23Game();
    gridfront::GameServices& Services() { return *services_; }
    platform::Engine& Engine() { return engine_; }

private:
    BenchFolder folder_;
    platform::Engine engine_;
    std::unique_ptr<gridfront::GameServices> services_;
};

// The save of a map in a seeded game (seed 11, difficulty 3, the human on country 1) at the
// start of the turn: the game as made for turn 1, else played on by turn - 1 passes with the
// human doing nothing. Each map's and turn's save is made once; call it with a BenchFolder in place.
const std::string& PlayedSave(int map, int turn);
inline const std::string& PlayedMap23Save(int turn) { return PlayedSave(23, turn); }

// The processor time of this thread (the compute, without the waits for the disk), phase by phase
// of the pass of the turn, as its progress bar tells the phases apart.
class PassPhaseClock {
public:
    // Runs one frame of the engine and books its time to the phase the bar stood in.
    void Frame(platform::Engine& engine, double seconds);
    // Each phase's milliseconds per iteration, as counters of the benchmark.
    void Report(benchmark::State& state) const;

private:
    static constexpr std::size_t kPhases = 10;
    std::array<double, kPhases> ms_{};
};

// A saved game written to the data folder and continued as the map screen opens it, in an engine
// of its own: the services started and the saved map set up. Its end unloads the store.
class ContinuedGame {
public:
    explicit ContinuedGame(const std::string& saved);
    ~ContinuedGame();
    gridfront::GameServices& Services() { return *services_; }
    platform::Engine& Engine() { return engine_; }

private:
    platform::Engine engine_;
    std::unique_ptr<gridfront::GameServices> services_;
};

}  // namespace bench
