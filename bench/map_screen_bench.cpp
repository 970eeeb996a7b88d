// The screens of play, on SDL's software renderer into an off-screen target of 1280 x 800.
// Targets: a frame of the main map screen on map 23 late in a game (the engine's frame with the
// screen's per-frame work, then the map with every layer and the screen's top and bottom bars
// drawn) at most 8 ms; the pass-turn screen's own frame while the turn runs (its per-frame work
// and its widgets drawn, not the turn's phases) at most 2 ms.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench_game.h"
#include "game/game_scene.h"
#include "map/map_manager.h"
#include "platform/device.h"
#include "platform/sdl/sdl_draw.h"
#include "platform/sdl/sdl_text.h"
#include "screens/flow/pop_single_player_continue.h"
#include "screens/flow/show_game_main_screen.h"
#include "screens/flow/show_game_pass_turn_loading.h"
#include "screens/ui/screen.h"
#include "state/zorv_handler.h"

namespace {

using namespace gridfront;
constexpr int kWidth = 1280, kHeight = 800;

// The late game of map 23 with the game's scene over it, the saved game continued onto the map.
struct PlayScene {
    PlayScene() : game(bench::Stage::Late) {
        // SDL stays up for the run: the map's labels are drawn with fonts that outlive one benchmark.
        static const bool video = [] {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        }();
        (void)video;
        target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(target);
        draw = std::make_unique<platform::sdl::Renderer2D>(renderer, Fonts());
        platform::Device::SetScreen({kWidth, kHeight, 96, 1920, 1080, 60});
        auto& services = game.Services();
        scene = std::make_unique<GameScene>(game.Engine(), services.state, services.language, canvas, &services.map);
        for (int i = 0; i < 60 && !scene->Ready(); ++i) Frame();
        Screens& screens = scene->GetScreens();
        screens.Open(nullptr, ScreenId::popSinglePlayerContinue);
        screens.Get<popSinglePlayerContinue>(ScreenId::popSinglePlayerContinue)->clickYes();
        for (int i = 0; i < 3; ++i) Frame();
    }
    ~PlayScene() {
        scene.reset();
        draw.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    void Frame() {
        platform::Input::Get().BeginFrame();
        canvas.Layout(kWidth, kHeight);
        game.Engine().Frame(1.0 / 60);
    }
    void Draw(bool withMap) {
        draw->Clear({24, 28, 34, 255});
        if (const auto view = scene->VisibleMap(); withMap && view) draw->DrawTileMap(*view.map, *view.camera);
        canvas.Layout(kWidth, kHeight);
        draw->DrawCanvas(canvas);
        draw->EndFrame();
    }

    // Before the game: the screens, which the game's engine holds, take their widgets off it.
    platform::Canvas canvas;
    bench::Map23Game game;
    // For the whole run and never closed: closing one library ends the text drawing of the
    // others, whose fonts the map's labels keep using.
    static platform::sdl::FontLibrary& Fonts() {
        static auto* fonts = new platform::sdl::FontLibrary;
        return *fonts;
    }
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<platform::sdl::Renderer2D> draw;
    std::unique_ptr<GameScene> scene;
};

void BM_MainMapScreenFrameOnMap23(benchmark::State& bench) {
    PlayScene play;
    Screens& screens = play.scene->GetScreens();
    if (!screens.Shown() || screens.Shown()->Id() != ScreenId::showGameMainScreen) {
        bench.SkipWithError("the map screen did not come up");
        return;
    }
    // The pictures and labels are made at their drawn sizes on the first frames, then kept.
    for (int i = 0; i < 3; ++i) play.Draw(true);
    for (auto _ : bench) {
        play.Frame();
        play.Draw(true);
    }
    bench.counters["sprites"] = static_cast<double>(play.draw->SpritesDrawnLastMap());
    bench.counters["cells"] = static_cast<double>(play.game.Services().state.mapTileData.size());
}
BENCHMARK(BM_MainMapScreenFrameOnMap23)->Unit(benchmark::kMillisecond);

// The screen's own frame: its per-frame work, then its widgets drawn.
[[gnu::noinline]] void PassTurnFrame(PlayScene& play, showGamePassTurnLoading& passTurn) {
    passTurn.Frame();
    play.Draw(false);
}

void BM_PassTurnScreenFrameWhileTheTurnRuns(benchmark::State& bench) {
    PlayScene play;
    Screens& screens = play.scene->GetScreens();
    auto* map = screens.Get<showGameMainScreen>(ScreenId::showGameMainScreen);
    auto* passTurn = screens.Get<showGamePassTurnLoading>(ScreenId::showGamePassTurnLoading);
    map->clickedPassTurn();
    // Into the turn: its first phases have run and it waits for its next frame.
    for (int i = 0; i < 20; ++i) play.Frame();
    if (!play.game.Services().state.isAITurnInProgress || screens.Shown() != passTurn) {
        bench.SkipWithError("the turn is not running");
        return;
    }
    for (int i = 0; i < 3; ++i) PassTurnFrame(play, *passTurn);
    for (auto _ : bench) PassTurnFrame(play, *passTurn);
    bench.counters["progress"] = passTurn->progress->Value();
}
BENCHMARK(BM_PassTurnScreenFrameWhileTheTurnRuns)->Unit(benchmark::kMillisecond);

}  // namespace
