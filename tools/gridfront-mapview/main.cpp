// gridfront-mapview: a new game's map as the game draws it. Creates a new game on map N the way
// the game does (the same creation as gridfront-playtest new: the new-game screen's start, the
// loading screen's creation, the main map screen's first set-up with the map's set-up script) and
// shows it in the game window with the map camera (wheel, drag and keys move it); --screenshot
// saves the window as a PNG and quits.
//   gridfront-mapview --map N [--difficulty 1..5] [--flag 1..100] [--seed N] [--frames N]
//                     [--screenshot FILE] [--window WIDTHxHEIGHT] [--data-dir DIR] [--asset-dir DIR]
// The game is made and saved in a folder of its own (a temporary one unless --data-dir names a
// folder without a save), so the player's save is never touched.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "game/game_start.h"
#include "map/camera_manager.h"
#include "map/map_manager.h"
#include "platform/camera.h"
#include "platform/command_line.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_text.h"
#include "playtest.h"
#include "rules/flags.h"
#include "rules/maps.h"
#include "state/save_manager.h"
#include "state/settings.h"

namespace {
using namespace platform;

constexpr long kScreenshotFrames = 3;
constexpr double kFrameSeconds = 1.0 / 60;

const char* const kUsage =
    "usage: gridfront-mapview --map N [--difficulty 1..5] [--flag 1..100] [--seed N] [--frames N]\n"
    "                         [--screenshot FILE] [--window WIDTHxHEIGHT] [--data-dir DIR] [--asset-dir DIR]\n";

bool TakeInt(const std::string& text, int lo, int hi, int& out) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

// A data folder made for this run and removed at its end.
struct RunFolder {
    std::filesystem::path path;
    bool own = false;
    ~RunFolder() {
        std::error_code ec;
        if (own) std::filesystem::remove_all(path, ec);
    }
};

}  // namespace

int main(int argc, char** argv) {
    gridfront::playtest::NewGameChoice game{0, 3, 1};  // difficulty 3 and flag 1 unless given
    bool mapGiven = false;
    int windowWidth = 1280, windowHeight = 800;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--window") {
            const std::string size = i + 1 < argc ? argv[i + 1] : "";
            const auto x = size.find('x');
            if (x == std::string::npos || !TakeInt(size.substr(0, x), 320, 8192, windowWidth) ||
                !TakeInt(size.substr(x + 1), 240, 8192, windowHeight)) {
                std::fprintf(stderr, "gridfront-mapview: --window takes a size such as 1920x1080\n%s", kUsage);
                return 2;
            }
            ++i;
            continue;
        }
        struct Option {
            const char* name;
            int* field;
            int lo, hi;
        };
        const Option options[] = {{"--map", &game.map, 1, gridfront::kMaps},
                                  {"--difficulty", &game.difficulty, 1, 5},
                                  {"--flag", &game.flag, 1, gridfront::Flags::FlagCount}};
        const Option* found = nullptr;
        for (const Option& o : options)
            if (a == o.name) found = &o;
        if (!found) {
            rest.push_back(a);
            continue;
        }
        if (i + 1 >= argc || !TakeInt(argv[i + 1], found->lo, found->hi, *found->field)) {
            std::fprintf(stderr, "gridfront-mapview: %s takes a number from %d to %d\n%s", found->name, found->lo,
                         found->hi, kUsage);
            return 2;
        }
        mapGiven = mapGiven || found->field == &game.map;
        ++i;
    }
    const auto line = CommandLine::Parse(rest);
    if (line.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!line.error.empty() || !mapGiven) {
        std::fprintf(stderr, "gridfront-mapview: %s\n%s", line.error.empty() ? "--map is needed" : line.error.c_str(),
                     kUsage);
        return 2;
    }

    RunFolder folder;
    if (line.dataDir) {
        folder.path = *line.dataDir;
        // A new game would replace the save there.
        std::error_code ec;
        if (std::filesystem::exists(folder.path / gridfront::SaveManager::kFileName, ec)) {
            std::fprintf(stderr, "gridfront-mapview: %s already holds a save; give a folder without one\n",
                         folder.path.string().c_str());
            return 2;
        }
    } else {
        folder.path =
            std::filesystem::temp_directory_path() / ("gridfront-mapview-" + std::to_string(std::random_device{}()));
        folder.own = true;
    }
    std::string error;
    if (!DataFolder::Set(folder.path, &error)) {
        Log::Error(error);
        return 1;
    }
    if (line.assetDir) Resources::SetRoot(*line.assetDir);
    if (line.seed) Random::Seed(*line.seed);
    gridfront::GameSettings::Load();
    gridfront::SaveManager::Load();

    sdl::App app;
    const std::string title =
        gridfront::Maps::selectedMapName(game.map) + " - difficulty " + std::to_string(game.difficulty);
    if (!app.Start({title, windowWidth, windowHeight, false}, &error)) {
        Log::Error(error);
        return 1;
    }
    Engine engine;
    auto services = gridfront::StartGameServices(engine, sdl::FontInstalled);
    engine.Frame(kFrameSeconds);  // the language manager starts in the saved language

    // No panels: the camera's first fit shows the whole map.
    Camera camera;
    camera.pixelWidth = app.GetWindow().Width();
    camera.pixelHeight = app.GetWindow().Height();
    auto& cameraManager = engine.Add<gridfront::CameraManager>(services.state, &camera);
    const auto outcome = gridfront::playtest::CreateNewGame(engine, services, game, &cameraManager);
    if (!outcome.error.empty()) {
        Log::Error(outcome.error);
        return 1;
    }

    sdl::App::RunOptions run;
    run.frames = line.frames;
    if (!run.frames && line.screenshot) run.frames = kScreenshotFrames;
    run.screenshot = line.screenshot;
    return app.Run(engine, run, [&](sdl::Renderer2D& draw) {
        camera.pixelWidth = app.GetWindow().Width();
        camera.pixelHeight = app.GetWindow().Height();
        draw.DrawTileMap(services.map.tileMap, camera);
    });
}
