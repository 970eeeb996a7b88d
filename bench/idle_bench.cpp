// What an idle window costs: the game's own frame loop (SDL's dummy video driver, the software
// renderer, 1280 x 800) for two seconds on the main map screen of map 23 late in a game, nothing
// moving and no input coming. Counters: cores, the processor time over the wall time (target under
// 0.10 of one core), and drawn, the share of the frames that were drawn (the rest showed nothing
// new). The iteration time is the wall time of the two seconds.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

#include "bench_game.h"
#include "game/game_scene.h"
#include "platform/application.h"
#include "platform/audio.h"
#include "platform/look.h"
#include "platform/pictures.h"
#include "platform/sdl/sdl_app.h"
#include "platform/text.h"
#include "screens/flow/pop_single_player_continue.h"
#include "screens/ui/screen.h"

namespace {

using namespace gridfront;

double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
double WallSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The game's services the window installs are handed back after the run; the window itself is
// never closed, as closing its font library would end the text drawing of the other benchmarks.
struct Uninstall {
    ~Uninstall() {
        platform::TextRenderer::Set(nullptr);
        platform::Application::Set(nullptr);
        platform::AudioPlayer::Set(nullptr);
        platform::Pictures::SetDecoder(nullptr);
    }
};

void BM_IdleMapScreenForTwoSeconds(benchmark::State& bench) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    static auto* window = [] {
        auto* app = new platform::sdl::App;
        platform::sdl::WindowOptions options;
        options.width = 1280, options.height = 800, options.software = true;
        std::string error;
        return app->Start(options, &error) ? app : nullptr;
    }();
    if (!window) {
        bench.SkipWithError("no window");
        return;
    }
    platform::sdl::App& app = *window;
    const Uninstall uninstall;
    bench::Map23Game game(bench::Stage::Late);
    auto& services = game.Services();
    GameScene scene(game.Engine(), services.state, services.language, app.canvas, &services.map);
    platform::sdl::App::RunOptions warm;
    warm.frames = 1;
    for (int i = 0; i < 60 && !scene.Ready(); ++i) app.Run(game.Engine(), warm);
    Screens& screens = scene.GetScreens();
    screens.Open(nullptr, ScreenId::popSinglePlayerContinue);
    screens.Get<popSinglePlayerContinue>(ScreenId::popSinglePlayerContinue)->clickYes();
    const auto drawMap = [&scene](platform::sdl::Renderer2D& draw) {
        if (const auto view = scene.VisibleMap()) draw.DrawTileMap(*view.map, *view.camera);
    };
    platform::sdl::App::RunOptions run;
    run.lookOfScene = [&scene] {
        const auto view = scene.VisibleMap();
        return view ? platform::LookOf(*view.map, *view.camera) : 0;
    };
    // The map comes up, is fitted and draws its pictures and labels once.
    run.frames = 30;
    app.Run(game.Engine(), run, drawMap);
    if (!screens.Shown() || screens.Shown()->Id() != ScreenId::showGameMainScreen) {
        bench.SkipWithError("the map screen did not come up");
        return;
    }
    run.frames = 120;
    double cpu = 0, wall = 0;
    long drawn = 0, frames = 0;
    for (auto _ : bench) {
        const double cpu0 = ProcessSeconds(), wall0 = WallSeconds();
        app.Run(game.Engine(), run, drawMap);
        const double took = WallSeconds() - wall0;
        cpu += ProcessSeconds() - cpu0;
        wall += took;
        drawn += app.FramesDrawn();
        frames += *run.frames;
        bench.SetIterationTime(took);
    }
    bench.counters["cores"] = wall > 0 ? cpu / wall : 0;
    bench.counters["drawn"] = frames > 0 ? static_cast<double>(drawn) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_IdleMapScreenForTwoSeconds)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

}  // namespace
