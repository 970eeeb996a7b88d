// Drawing one frame of the 64 x 40 map with every layer filled, with SDL's software renderer into
// an off-screen target. Target: at most 8 ms per frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "demo_map.h"
#include "platform/camera.h"
#include "platform/sdl/sdl_draw.h"
#include "platform/sdl/sdl_text.h"

namespace {
using namespace platform;

void BM_MapFrameSoftware(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        sdl::FontLibrary fonts;
        sdl::SdlTextRenderer text(fonts);
        TextRenderer::Set(&text);
        TileMap map;
        demo::FillMap(map);
        sdl::Renderer2D draw(renderer, fonts);
        Camera camera;
        camera.pixelWidth = 1280;
        camera.pixelHeight = 720;
        camera.orthographicSize = 20.5f;  // the whole map in view
        camera.position = {32, 20, -10};
        std::size_t sprites = 0;
        for (auto _ : state) {
            draw.Clear({0, 0, 0, 255});
            draw.DrawTileMap(map, camera);
            draw.EndFrame();
            sprites = draw.SpritesDrawnLastMap();
        }
        state.counters["sprites"] = static_cast<double>(sprites);
        TextRenderer::Set(nullptr);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    SDL_Quit();
}
BENCHMARK(BM_MapFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
