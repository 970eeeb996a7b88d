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

// state.range(0): 0 draws the sample map; 1 the same with every cell owned (frames everywhere, as
// late in a game); 2 puts a tile on every cell of every layer (the worst case).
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
        if (state.range(0) >= 1) {
            for (std::size_t i = 1; i < (state.range(0) == 1 ? 2 : kMapLayerCount); ++i) {
                TileLayer& layer = map.Layer(static_cast<MapLayer>(i));
                std::shared_ptr<const Tile> any;
                for (const auto& [cell, content] : layer.AllCells()) any = content.tile;
                for (int y = 0; y < 40; ++y)
                    for (int x = 0; x < 64; ++x)
                        if (!layer.HasTile({x, y, 0})) layer.SetTile({x, y, 0}, any);
            }
        }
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
BENCHMARK(BM_MapFrameSoftware)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
