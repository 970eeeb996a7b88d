#pragma once
// The games the benchmarks measure: a data folder of their own, and map 23 (64 x 40 cells, twelve
// countries) created as the game creates a new game, optionally played on to a late stage.
#include <filesystem>
#include <memory>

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

}  // namespace bench
