// gridfront: the game's entry point.
#include <cstdio>
#include <string>
#include <vector>

#include "game/game_scene.h"
#include "game/game_start.h"
#include "platform/command_line.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/look.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_text.h"
#include "rules/constants_general.h"
#include "state/save_manager.h"
#include "state/settings.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const auto line = platform::CommandLine::Parse(args);
    if (!line.error.empty()) {
        std::fprintf(stderr, "gridfront: %s\n\n%s", line.error.c_str(), platform::CommandLine::Usage().c_str());
        return 2;
    }
    if (line.help) {
        std::fputs(platform::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (line.version) {
        std::printf("gridfront %s\n", std::string(gridfront::Constants::GameVersionNum).c_str());
        return 0;
    }

    // Before anything is written: a game that cannot show its window stops at once and says why.
    if (const auto missing = platform::sdl::MissingDisplay(); !missing.empty()) {
        platform::Log::Error(missing);
        return 1;
    }

    std::filesystem::path folder;
    if (line.dataDir) {
        folder = *line.dataDir;
    } else if (auto fallback = platform::sdl::DefaultDataFolder()) {
        folder = *fallback;
    } else {
        return 1;
    }
    std::string error;
    if (!platform::DataFolder::Set(folder, &error)) {
        platform::Log::Error(error);
        return 1;
    }
    if (line.seed) platform::Random::Seed(*line.seed);
    if (line.assetDir) platform::Resources::SetRoot(*line.assetDir);

    // ---- game state: settings and the save file, read once at start ----
    gridfront::GameSettings::Load();
    gridfront::SaveManager::Load();
    // ---- end of game state start-up ----

    platform::sdl::App app;
    platform::sdl::WindowOptions window;
    window.width = 1280;
    window.height = 800;
    window.minWidth = 1024;
    window.minHeight = 640;
    window.fitToDisplay = true;
    if (!app.Start(window, &error)) {
        platform::Log::Error(error);
        return 1;
    }
    platform::sdl::SdlLinkOpener links;
    platform::Links::Set(&links);
    platform::sdl::SdlShareSheet share;
    platform::ShareSheet::Set(&share);

    platform::Engine engine;
    engine.AddFrameHook([] { platform::Http::Get().Poll(); });
    gridfront::GameScene* scene = nullptr;
    const auto services = gridfront::StartGameServices(engine, platform::sdl::FontInstalled, [&scene] {
        if (scene) scene->ActivateStartScreen();
    });
    // The launch screen first; it builds the game scene, whose first screen is the start screen.
    gridfront::GameScene gameScene(engine, services.state, services.language, app.canvas);
    scene = &gameScene;

    platform::sdl::App::RunOptions run;
    run.frames = line.frames;
    run.screenshot = line.screenshot;
    run.lookOfScene = [&gameScene] {
        const auto view = gameScene.VisibleMap();
        return view ? platform::LookOf(*view.map, *view.camera) : 0;
    };
    // The map under the screens, while it is what the player looks at.
    const int status = app.Run(engine, run, [&gameScene](platform::sdl::Renderer2D& draw) {
        if (const auto view = gameScene.VisibleMap()) draw.DrawTileMap(*view.map, *view.camera);
    });
    platform::ShareSheet::Set(nullptr);
    platform::Links::Set(nullptr);
    return status;
}
