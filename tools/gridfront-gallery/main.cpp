// gridfront-gallery: one screen of the game drawn in the real window and saved as a PNG.
//   gridfront-gallery --data-dir DIR --seed N --screen NAME [--lang ID] [--size WxH]
//                     [--message CODE] --screenshot FILE
// NAME is the screen's class name (showGameStartScreen, menuSelectMap, popErrorShow, ...); the
// message dialog shows message CODE. The screen opens over the data folder's saved game. Loading
// is the launch screen, taken while the game's screens are being built.
#include <cstdio>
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
#include "rules/maps_catalogue.h"
#include "screens/flow/pop_error_show.h"
#include "screens/flow/screen.h"
#include "state/save_manager.h"
#include "state/settings.h"
#include "state/zorv_handler.h"

namespace {

struct Options {
    std::string dataDir, screen, screenshot;
    std::optional<unsigned long long> seed;
    int lang = 1, width = 1280, height = 800, message = 3;
};

int Usage(const char* problem) {
    std::fprintf(stderr,
                 "gridfront-gallery: %s\nusage: gridfront-gallery --data-dir DIR --seed N --screen NAME [--lang ID] "
                 "[--size WxH] [--message CODE] --screenshot FILE\n",
                 problem);
    return 2;
}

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
    if (o.width < 320 || o.height < 240) return Usage("the size is too small");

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
    photographer.armed = launchScreen;
    gameScene.onReady = [&] {
        if (launchScreen) return;
        auto& screens = gameScene.GetScreens();
        // What the start screen's first frame would have loaded before the player went on.
        gridfront::GameMaps::LoadMapInfos();
        // The disbanding question, as the commander's menu asks it.
        if (*screen == gridfront::ScreenId::popDecideYesOrNo) services.state.optionViewScreen = 1;
        if (*screen == gridfront::ScreenId::popErrorShow) {
            gridfront::popErrorShow::generalErrorShow = o.message;
            gridfront::popErrorShow::redirectToScreen = 22;
        }
        if (*screen != gridfront::ScreenId::showGameStartScreen && !screens.Open(screens.Shown(), *screen)) {
            platform::Log::Error("the screen " + o.screen + " is not in the game yet");
            platform::Application::Get().Quit();
            return;
        }
        photographer.armed = true;
    };
    platform::sdl::App::RunOptions run;
    run.frames = 600;
    return app.Run(engine, run);
}
