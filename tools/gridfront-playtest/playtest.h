#pragma once
// gridfront-playtest: the game played headless from the command line, for tests and benchmarks.
//   gridfront-playtest --data-dir DIR [--seed N] new --map M --difficulty D --flag F
//   gridfront-playtest --data-dir DIR [--seed N] pass --turns K [--answer none|agree|refuse] [--war]
//   gridfront-playtest --data-dir DIR [--seed N] ui < SCRIPT
// `new` clears the old game in DIR, creates a new one on map M as the new-game screen, its
// loading screen and the main map screen's first set-up do in the game, and leaves the game's
// Save.json in DIR. It prints one line: the map, the countries and the milliseconds taken.
// `pass` continues the saved game in DIR and passes K turns with the human doing nothing, as the
// pass-turn loading screen does (the waits of a pass take a frame each instead of their time),
// then checks for the end of the game as the main map screen does. It prints a line per turn and
// stops early, with "game ended: winner N", when one country is left. With --answer the human
// agrees to or refuses, after each pass, every offer, request and threat the computer countries
// made to it, as the diplomacy results screen answers one. With --war the human declares war, before
// each pass, on every computer country it is not at war with, as its diplomacy menu does.
// `ui` starts the whole game in DIR, its real screens on the headless platform, and plays them
// from the script on standard input as a person would: presses on map cells and on buttons found
// by their captions, typing, keys and frames, and `show` to print what the window shows (see
// ui_player.h and the usage text). Links are printed, not opened; the game saves as in play.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/game_start.h"
#include "platform/engine.h"

namespace gridfront {
class CameraManager;
class Zorv_Handler;
}

namespace gridfront::playtest {

struct NewGameChoice {
    int map = 0;         // 1..23
    int difficulty = 0;  // 1..5
    int flag = 0;        // 1..100, the human's country
};

// What the human does with the computer countries' pending offers after a pass.
enum class Answer { None, Agree, Refuse };

struct Arguments {
    bool help = false;
    std::filesystem::path dataDir;
    std::optional<std::uint64_t> seed;
    std::string command;  // "new", "pass" or "ui"
    NewGameChoice choice;
    int turns = 0;  // pass: 1 or more
    Answer answer = Answer::None;
    bool war = false;  // pass: the human declares war before each pass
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

// What the computer countries did in one pass, counted from the records it wrote.
struct PassDeeds {
    std::int64_t units = 0;     // units gained, national stocks, stacks and garrisons together, kind by kind
    std::int64_t research = 0;  // technology levels gained
    std::int64_t skills = 0;    // skill levels gained by commanders on the map
    int diplomacy = 0;          // relations news rows they sent
    int war = 0;                // war news rows of their war actions
    int spies = 0;              // spy news rows of their missions
};

struct PassOutcome {
    std::string error;   // empty when every pass ended
    bool ended = false;  // the game is over
    int winner = 0;      // the one country left (0 none)
};

// Continues the saved game on the engine the game's services run on and passes up to `turns`
// turns, each line written to `out`: "turn T: active ...; land ...; did units U research R
// skills S diplomacy D war W spies P; M ms", T the turn it starts. Stops after a pass that ends
// the game ("game ended: winner N").
struct HumanPlay {
    Answer answer = Answer::None;
    bool war = false;
};
PassOutcome PassTurns(platform::Engine& engine, const GameServices& services, int turns, std::FILE* out,
                      HumanPlay human = {});

// The human answers every offer of a computer country still waiting in the relations news, as
// the diplomacy results screen answers one (in memory, not saved). Returns how many were answered.
int AnswerPendingOffers(Zorv_Handler& state, bool agree);

// The human declares war on every active computer country it is not at war with, as the diplomacy
// menu declares it: each declaration is saved.
struct Declarations {
    int declared = 0;
    bool saved = true;  // every declaration's save was written
};
Declarations DeclareWarOnEveryone(Zorv_Handler& state);

// The whole tool: the exit status (0 done, 1 the game could not be made or saved, 2 a bad line).
int Run(const std::vector<std::string>& args);

}  // namespace gridfront::playtest
