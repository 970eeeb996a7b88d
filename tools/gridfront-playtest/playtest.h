#pragma once
// gridfront-playtest: the game played headless from the command line, for tests and benchmarks.
//   gridfront-playtest --data-dir DIR [--seed N] new --map M --difficulty D --flag F
// `new` clears the old game in DIR, creates a new one on map M as the new-game screen, its
// loading screen and the main map screen's first set-up do in the game, and leaves the game's
// Save.json in DIR. It prints one line: the map, the countries and the milliseconds taken.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/game_start.h"
#include "platform/engine.h"

namespace gridfront {
class CameraManager;
}

namespace gridfront::playtest {

struct NewGameChoice {
    int map = 0;         // 1..23
    int difficulty = 0;  // 1..5
    int flag = 0;        // 1..100, the human's country
};

struct Arguments {
    bool help = false;
    std::filesystem::path dataDir;
    std::optional<std::uint64_t> seed;
    std::string command;
    NewGameChoice choice;
};

struct ParsedArguments {
    Arguments arguments;
    std::string error;  // set when the line cannot be used, saying why
};

ParsedArguments ParseArguments(const std::vector<std::string>& args);
std::string Usage();

struct NewGameOutcome {
    std::string error;    // empty when the game was created
    std::string summary;  // the map and its countries, on one line
};

// Creates a new game on the engine the game's services run on (their language started): the
// new-game screen's start, the loading screen's StartNewGame run frame by frame to 100, then the
// main map screen's first set-up of the new map with its set-up script and save. A camera, when
// given, is fitted to the whole map by that set-up, as the main map screen's camera is.
NewGameOutcome CreateNewGame(platform::Engine& engine, const GameServices& services, const NewGameChoice& choice,
                             CameraManager* camera = nullptr);

// The whole tool: the exit status (0 done, 1 the game could not be made or saved, 2 a bad line).
int Run(const std::vector<std::string>& args);

}  // namespace gridfront::playtest
