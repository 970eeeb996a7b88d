#pragma once
// The late game of map 23 with the game's scene over it, drawn by SDL's software renderer into an
// off-screen target of 1280 x 800: the screens' benchmarks measure their frames on it.
#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "bench_game.h"
#include "game/game_scene.h"
#include "map/map_manager.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/sdl/sdl_draw.h"
#include "platform/sdl/sdl_text.h"
#include "screens/flow/pop_single_player_continue.h"
#include "screens/ui/screen.h"
#include "state/zorv_handler.h"

namespace bench {

using namespace gridfront;

// The late game of map 23 with the game's scene over it, the saved game continued onto the map.
struct PlayScene {
    static constexpr int kWidth = 1280, kHeight = 800;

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

}  // namespace bench
