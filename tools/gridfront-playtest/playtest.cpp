#include "playtest.h"

#include <unistd.h>

#include <chrono>
#include <charconv>
#include <cstdio>

#include "map/map_manager.h"
#include "platform/files.h"
#include "platform/random.h"
#include "rules/flags.h"
#include "rules/maps.h"
#include "scenarios/start_new_game.h"
#include "state/save_manager.h"
#include "state/settings.h"
#include "state/zorv_handler.h"

namespace gridfront::playtest {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// The creation needs two frames; a few more are allowed before it counts as stuck.
constexpr int kMostFrames = 10;

template <class T>
std::optional<T> Number(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// A whole number within lo..hi, or the reason it is not one.
std::string ReadInRange(const std::string& what, const std::string& text, int lo, int hi, int& out) {
    const auto value = Number<int>(text);
    if (!value || *value < lo || *value > hi)
        return "the " + what + " must be a number from " + std::to_string(lo) + " to " + std::to_string(hi) +
               ", not '" + text + "'";
    out = *value;
    return {};
}

std::string CountriesText(const GameStateData& game) {
    std::string text;
    for (const TblPlayerData& row : game.tblPlayerData) {
        if (!text.empty()) text += ", ";
        text += std::to_string(row.PlayerID) + " " + row.CountryName + (row.IsHuman == 1 ? " (human)" : "");
    }
    return text;
}

}  // namespace

std::string Usage() {
    return "Usage: gridfront-playtest --data-dir DIR [--seed N] new --map M --difficulty D --flag F\n"
           "Plays the game headless, for tests and benchmarks.\n"
           "\n"
           "  --data-dir DIR   the game's data folder: its Save.json is replaced\n"
           "  --seed N         seed the random source with N (the same seed makes the same game)\n"
           "  new              clear the old game and create a new one, set up on its map and saved:\n"
           "    --map M          map 1 to 23\n"
           "    --difficulty D   difficulty 1 to 5\n"
           "    --flag F         the human's flag (and country), 1 to 100\n";
}

ParsedArguments ParseArguments(const std::vector<std::string>& args) {
    ParsedArguments parsed;
    Arguments& a = parsed.arguments;
    bool map = false, difficulty = false, flag = false;
    for (std::size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            a.help = true;
            return parsed;
        }
        const bool takesValue = arg == "--data-dir" || arg == "--seed" || arg == "--map" || arg == "--difficulty" ||
                                arg == "--flag";
        if (takesValue && i + 1 >= args.size()) {
            parsed.error = arg + " needs a value";
            break;
        }
        if (arg == "--data-dir") {
            a.dataDir = args[++i];
            if (a.dataDir.empty()) parsed.error = "--data-dir needs a folder";
        } else if (arg == "--seed") {
            const std::string& text = args[++i];
            a.seed = Number<std::uint64_t>(text);
            if (!a.seed) parsed.error = "--seed takes a whole number, not '" + text + "'";
        } else if (arg == "--map") {
            parsed.error = ReadInRange("map", args[++i], 1, Maps::kMapCount, a.choice.map);
            map = true;
        } else if (arg == "--difficulty") {
            parsed.error = ReadInRange("difficulty", args[++i], 1, 5, a.choice.difficulty);
            difficulty = true;
        } else if (arg == "--flag") {
            parsed.error = ReadInRange("flag", args[++i], 1, Flags::FlagCount, a.choice.flag);
            flag = true;
        } else if (arg == "new" && a.command.empty()) {
            a.command = arg;
        } else {
            parsed.error = "unknown argument '" + arg + "'";
        }
    }
    if (!parsed.error.empty()) return parsed;
    if (a.dataDir.empty()) {
        parsed.error = "--data-dir is needed";
    } else if (a.command.empty()) {
        parsed.error = "no command given (new)";
    } else if (!map || !difficulty || !flag) {
        parsed.error = std::string("new needs ") + (!map ? "--map" : !difficulty ? "--difficulty" : "--flag");
    }
    return parsed;
}

NewGameOutcome CreateNewGame(platform::Engine& engine, const GameServices& services, const NewGameChoice& choice,
                             CameraManager* camera) {
    Zorv_Handler& state = services.state;
    // The new-game screen: the player's choice, checked, and the old game cleared.
    state.selectedMap = choice.map;
    state.selectedDifficulty = choice.difficulty;
    state.selectedFlag = choice.flag;
    if (const int message = BeginNewGame(state))
        return {"the new-game screen refused the choice (message " + std::to_string(message) + ")", {}};

    // The loading screen: StartNewGame runs until its progress reads 100.
    auto& creation = engine.AddDisabled<StartNewGame>(state);
    creation.SetEnabled(true);
    for (int frame = 0; frame < kMostFrames && StartNewGame::progressBar < 100 && !creation.Failed(); ++frame)
        engine.Frame(kFrameSeconds);
    const bool created = StartNewGame::progressBar == 100;
    state.finishLoadingPlayersData = created;
    StartNewGame::progressBar = 0;
    engine.Destroy(creation);
    if (!created) return {"the new game could not be created on map " + std::to_string(choice.map), {}};

    // The main map screen's first opening: the map set up with its script, then saved.
    services.map.SetupMap(state.currentMapName, camera, nullptr, nullptr, nullptr, nullptr, state.newGameStarted);
    if (state.newGameStarted) {
        state.newGameStarted = false;
        if (!SaveManager::Save())
            return {"could not write " + platform::DataFolder::File(SaveManager::kFileName).string(), {}};
    }
    const GameStateData& game = SaveManager::game();
    return {{},
            "map " + std::to_string(choice.map) + " " + state.currentMapName + ", difficulty " +
                std::to_string(choice.difficulty) + ": " + std::to_string(game.tblPlayerData.size()) +
                " countries: " + CountriesText(game)};
}

int Run(const std::vector<std::string>& args) {
    const ParsedArguments parsed = ParseArguments(args);
    if (parsed.arguments.help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "gridfront-playtest: %s\n\n%s", parsed.error.c_str(), Usage().c_str());
        return 2;
    }
    const Arguments& a = parsed.arguments;
    std::string error;
    if (!platform::DataFolder::Set(a.dataDir, &error)) {
        std::fprintf(stderr, "gridfront-playtest: %s\n", error.c_str());
        return 2;
    }
    if (::access(a.dataDir.c_str(), R_OK | W_OK | X_OK) != 0) {
        std::fprintf(stderr, "gridfront-playtest: cannot read and write the data folder %s\n", a.dataDir.c_str());
        return 2;
    }
    if (a.seed) platform::Random::Seed(*a.seed);
    GameSettings::Load();
    SaveManager::Load();

    platform::Engine engine;
    const GameServices services = StartGameServices(engine, [](std::string_view) { return true; });
    engine.Frame(kFrameSeconds);  // the language manager starts in the saved language

    const auto started = std::chrono::steady_clock::now();
    const NewGameOutcome outcome = CreateNewGame(engine, services, a.choice);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    if (!outcome.error.empty()) {
        std::fprintf(stderr, "gridfront-playtest: %s\n", outcome.error.c_str());
        return 1;
    }
    std::printf("%s; %lld ms\n", outcome.summary.c_str(), static_cast<long long>(ms.count()));
    return 0;
}

}  // namespace gridfront::playtest
