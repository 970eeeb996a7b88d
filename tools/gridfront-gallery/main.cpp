// gridfront-gallery: one screen of the game drawn in the real window and saved as a PNG.
//   gridfront-gallery --data-dir DIR --seed N --screen NAME [--lang ID] [--size WxH]
//                     [--message CODE] [--end 1|2] [--map M [--turns K]] --screenshot FILE
// NAME is the screen's class name (showGameStartScreen, menuSelectMap, popErrorShow, ...); every
// screen of the game has its row in the screen catalogue, which says how it is opened. The screen
// opens over the data folder's saved game, or, with --map, over a new game on map M (difficulty
// 3, flag 1) made through the new-game loading screen and the map screen as a player makes it
// (the data folder's save is replaced), after K turns passed through the pass-turn screen.
// --message sets the code the message dialog shows, --end the result the end-of-game screen
// shows. Loading is the launch screen, taken while the game's screens are being built.
//   gridfront-gallery --list
// prints the name of every screen it can draw, one a line.
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/game_scene.h"
#include "game/game_start.h"
#include "platform/application.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_text.h"
#include "screen_catalogue.h"
#include "screens/ui/screen.h"
#include "state/save_manager.h"
#include "state/settings.h"
#include "state/zorv_handler.h"

namespace {

struct Options {
    std::string dataDir, screen, screenshot;
    std::optional<unsigned long long> seed;
    int lang = 1, width = 1280, height = 800;
    std::optional<int> message, end;
    int map = 0, turns = 0;
};

int Usage(const char* problem) {
    std::fprintf(stderr,
                 "gridfront-gallery: %s\nusage: gridfront-gallery --data-dir DIR --seed N --screen NAME [--lang ID] "
                 "[--size WxH] [--message CODE] [--end 1|2] [--map M [--turns K]] --screenshot FILE\n"
                 "       gridfront-gallery --list\n",
                 problem);
    return 2;
}

// The screen of the row, over a new game on the map or the data folder's saved game.
platform::Routine OpenScreen(gridfront::Screens& screens, const Options& o, gridfront::catalogue::Opening opening,
                             std::function<void()> shoot, bool& failed) {
    using namespace gridfront::catalogue;
    Problem problem;
    SeededGame game;
    if (o.map) {
        game.map = o.map;
        game.turns = o.turns;
        co_await PlayNewGame(screens, game, problem);
    }
    if (!problem) co_await Open(screens, opening, game, problem);
    if (problem) {
        platform::Log::Error("the screen " + o.screen + " could not be opened: " + *problem);
        failed = true;
        platform::Application::Get().Quit();
        co_return;
    }
    shoot();
}

class Director : public platform::Component {};

// Counts frames once the screen is up, then saves the window and ends the run.
class Photographer : public platform::Component {
public:
    explicit Photographer(std::string file) : file_(std::move(file)) {}
    bool armed = false;
    void Update() override {
        if (!armed || ++frames_ != 3) return;
        platform::Application::Get().CaptureScreenshot(file_);
        platform::Application::Get().Quit();
    }

private:
    std::string file_;
    int frames_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    Options o;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--list") {
        std::puts("Loading");
        for (const auto& opening : gridfront::catalogue::Openings())
            std::printf("%s\n", std::string(gridfront::EntryOf(opening.id).name).c_str());
        return 0;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i + 1 >= args.size()) return Usage(("no value after " + a).c_str());
        const std::string& v = args[++i];
        try {
            if (a == "--data-dir") o.dataDir = v;
            else if (a == "--screen") o.screen = v;
            else if (a == "--screenshot") o.screenshot = v;
            else if (a == "--seed") o.seed = std::stoull(v);
            else if (a == "--lang") o.lang = std::stoi(v);
            else if (a == "--message") o.message = std::stoi(v);
            else if (a == "--map") o.map = std::stoi(v);
            else if (a == "--turns") o.turns = std::stoi(v);
            else if (a == "--end") o.end = std::stoi(v);
            else if (a == "--size") {
                const auto x = v.find('x');
                if (x == std::string::npos) return Usage("--size takes WxH");
                o.width = std::stoi(v.substr(0, x));
                o.height = std::stoi(v.substr(x + 1));
            } else {
                return Usage(("unknown switch " + a).c_str());
            }
        } catch (const std::exception&) {
            return Usage(("not a number after " + a).c_str());
        }
    }
    if (o.dataDir.empty() || o.screen.empty() || o.screenshot.empty()) return Usage("--data-dir, --screen and --screenshot are needed");
    const bool launchScreen = o.screen == "Loading";
    const auto screen = gridfront::ScreenByName(o.screen);
    if (!screen && !launchScreen) return Usage(("no screen called " + o.screen).c_str());
    const gridfront::catalogue::Opening* row = screen ? gridfront::catalogue::OpeningOf(*screen) : nullptr;
    if (!row && !launchScreen) return Usage(("the screen " + o.screen + " is not in the game yet").c_str());
    if (o.width < 320 || o.height < 240) return Usage("the size is too small");
    if (o.map < 0 || o.map > 23) return Usage("--map takes a map from 1 to 23");
    if (o.turns < 0 || o.turns > 200 || (o.turns > 0 && o.map == 0)) return Usage("--turns takes 0..200, with --map");
    if (o.end && *o.end != 1 && *o.end != 2) return Usage("--end takes 1 (won) or 2 (lost)");

    std::string error;
    if (!platform::DataFolder::Set(o.dataDir, &error)) {
        platform::Log::Error(error);
        return 1;
    }
    if (o.seed) platform::Random::Seed(*o.seed);
    gridfront::GameSettings::Load();
    gridfront::SaveManager::Load();
    auto& settings = gridfront::SaveManager::PlayerSettings();
    settings.langID = o.lang;
    // A player past his first starts: the start-up opens no language menu over the screen.
    if (settings.login < 5) settings.login = 5;
    settings.gameParametersAdded = 2;
    gridfront::SaveManager::Save();

    platform::sdl::App app;
    platform::sdl::WindowOptions window;
    window.width = o.width;
    window.height = o.height;
    if (!app.Start(window, &error)) {
        platform::Log::Error(error);
        return 1;
    }
    platform::Engine engine;
    gridfront::GameScene* scene = nullptr;
    const auto services = gridfront::StartGameServices(engine, platform::sdl::FontInstalled, [&scene] {
        if (scene) scene->ActivateStartScreen();
    });
    gridfront::GameScene gameScene(engine, services.state, services.language, app.canvas);
    scene = &gameScene;
    auto& photographer = engine.Add<Photographer>(o.screenshot);
    auto& director = engine.Add<Director>();
    photographer.armed = launchScreen;
    bool failed = false;
    gameScene.onReady = [&] {
        if (launchScreen) return;
        gridfront::catalogue::Opening opening = *row;
        if (o.message) opening.message = *o.message;
        if (o.end) opening.endResult = *o.end;
        director.StartRoutine(
            OpenScreen(gameScene.GetScreens(), o, opening, [&photographer] { photographer.armed = true; }, failed));
    };
    platform::sdl::App::RunOptions run;
    run.frames = 600 + o.turns * 2000;
    const int status = app.Run(engine, run, [&gameScene](platform::sdl::Renderer2D& draw) {
        if (const auto view = gameScene.VisibleMap()) draw.DrawTileMap(*view.map, *view.camera);
    });
    return failed ? 1 : status;
}
