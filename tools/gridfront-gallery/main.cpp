// gridfront-gallery: one screen of the game drawn in the real window and saved as a PNG.
//   gridfront-gallery --data-dir DIR --seed N --screen NAME [--lang ID] [--size WxH]
//                     [--message CODE] [--map M [--turns K] [--end 1|2]] --screenshot FILE
// NAME is the screen's class name (showGameStartScreen, menuSelectMap, popErrorShow, ...); the
// message dialog shows message CODE. The screen opens over the data folder's saved game, or, with
// --map, over a new game on map M (difficulty 3, flag 1) made through the new-game loading screen
// and the map screen as a player makes it (the data folder's save is replaced), after K turns
// passed through the pass-turn screen. --end sets the result the end-of-game screen shows. Loading
// is the launch screen, taken while the game's screens are being built.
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
#include "rules/maps_catalogue.h"
#include "scenarios/start_new_game.h"
#include "screens/flow/menu_select_news.h"
#include "screens/flow/pop_error_show.h"
#include "screens/flow/show_game_end.h"
#include "screens/flow/show_game_main_screen.h"
#include "screens/ui/screen.h"
#include "state/save_manager.h"
#include "state/settings.h"
#include "state/zorv_handler.h"

namespace {

struct Options {
    std::string dataDir, screen, screenshot;
    std::optional<unsigned long long> seed;
    int lang = 1, width = 1280, height = 800, message = 3;
    int map = 0, turns = 0, end = 1;
};

int Usage(const char* problem) {
    std::fprintf(stderr,
                 "gridfront-gallery: %s\nusage: gridfront-gallery --data-dir DIR --seed N --screen NAME [--lang ID] "
                 "[--size WxH] [--message CODE] [--map M [--turns K] [--end 1|2]] --screenshot FILE\n",
                 problem);
    return 2;
}

// Plays the new game up to the screen: made on the loading screen, shown on the map, turns passed.
platform::Routine PlayUpTo(gridfront::Screens& screens, const Options& o, std::function<void()> open) {
    using gridfront::ScreenId;
    auto& state = screens.State();
    auto waitFor = [&screens](ScreenId id) -> platform::Routine {
        for (int i = 0; i < 100000 && !(screens.Shown() && screens.Shown()->Id() == id); ++i)
            co_await platform::NextFrame{};
    };
    state.selectedMap = o.map;
    state.selectedDifficulty = 3;
    state.selectedFlag = 1;
    if (gridfront::BeginNewGame(state) == 0) {
        screens.Open(screens.Shown(), ScreenId::showGameStartNewLoading);
        co_await waitFor(ScreenId::showGameMainScreen);
        for (int turn = 0; turn < o.turns; ++turn) {
            if (auto* map = screens.Get<gridfront::showGameMainScreen>(ScreenId::showGameMainScreen)) map->clickedPassTurn();
            co_await waitFor(ScreenId::menuSelectNews);
            if (auto* news = screens.Get<gridfront::menuSelectNews>(ScreenId::menuSelectNews)) news->goBackToScreen();
            co_await waitFor(ScreenId::showGameMainScreen);
        }
        // The map is drawn and its camera fitted.
        for (int i = 0; i < 3; ++i) co_await platform::NextFrame{};
    } else {
        platform::Log::Error("the new game could not be started on map " + std::to_string(o.map));
    }
    state.GameEndStatus = o.end;
    open();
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
    if (o.width < 320 || o.height < 240) return Usage("the size is too small");
    if (o.map < 0 || o.map > 23) return Usage("--map takes a map from 1 to 23");
    if (o.turns < 0 || o.turns > 200 || (o.turns > 0 && o.map == 0)) return Usage("--turns takes 0..200, with --map");
    if (o.end != 1 && o.end != 2) return Usage("--end takes 1 (won) or 2 (lost)");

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
    gameScene.onReady = [&] {
        if (launchScreen) return;
        auto& screens = gameScene.GetScreens();
        auto open = [&] {
            // The disbanding question, as the commander's menu asks it.
            if (*screen == gridfront::ScreenId::popDecideYesOrNo) services.state.optionViewScreen = 1;
            if (*screen == gridfront::ScreenId::popErrorShow) {
                services.state.message.generalErrorShow = o.message;
                services.state.message.redirectToScreen = o.map ? 100 : 22;
            }
            // The end-of-game screen fills on its first frame, as after the map opened it.
            if (*screen == gridfront::ScreenId::showGameEnd) screens.RequestRedraw(*screen);
            const bool already = screens.Shown() && screens.Shown()->Id() == *screen;
            if (*screen != gridfront::ScreenId::showGameStartScreen && !already && !screens.Open(screens.Shown(), *screen)) {
                platform::Log::Error("the screen " + o.screen + " is not in the game yet");
                platform::Application::Get().Quit();
                return;
            }
            photographer.armed = true;
        };
        if (o.map) {
            director.StartRoutine(PlayUpTo(screens, o, open));
        } else {
            // What the start screen's first frame would have loaded before the player went on.
            gridfront::GameMaps::LoadMapInfos();
            open();
        }
    };
    platform::sdl::App::RunOptions run;
    run.frames = 600 + o.turns * 2000;
    return app.Run(engine, run, [&gameScene](platform::sdl::Renderer2D& draw) {
        if (const auto view = gameScene.VisibleMap()) draw.DrawTileMap(*view.map, *view.camera);
    });
}
