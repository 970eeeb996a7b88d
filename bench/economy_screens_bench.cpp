// The research screen and the market over map 23 late in a game, on SDL's software renderer into
// an off-screen target of 1280 x 800. Targets: a frame of either (the engine's frame with the
// screen's per-frame work, then its widgets drawn) at most 8 ms; opening either from the in-game
// menu (its loads, its fill, which these screens run on the frame after they are shown, and that
// frame drawn) at most 16 ms.
#include <benchmark/benchmark.h>

#include "play_scene.h"

namespace {

using namespace gridfront;
using bench::PlayScene;

bool OpenFromTheMenu(PlayScene& play, ScreenId id) {
    Screens& screens = play.scene->GetScreens();
    screens.Open(screens.Shown(), ScreenId::menuSelectMain);
    if (!screens.Open(screens.Shown(), id)) return false;
    play.Frame();
    return screens.Shown() && screens.Shown()->Id() == id;
}

void ScreenFrame(benchmark::State& bench, ScreenId id) {
    PlayScene play;
    if (!OpenFromTheMenu(play, id)) {
        bench.SkipWithError("the screen did not come up");
        return;
    }
    // The labels are made at their drawn sizes on the first frames, then kept.
    for (int i = 0; i < 3; ++i) play.Draw(false);
    for (auto _ : bench) {
        play.Frame();
        play.Draw(false);
    }
}

void Opening(benchmark::State& bench, ScreenId id) {
    PlayScene play;
    if (!OpenFromTheMenu(play, id)) {
        bench.SkipWithError("the screen did not come up");
        return;
    }
    // Up to the first frame the player sees of it.
    for (auto _ : bench) {
        OpenFromTheMenu(play, id);
        play.Draw(false);
    }
}

void BM_TechnologyScreenFrame(benchmark::State& bench) { ScreenFrame(bench, ScreenId::showGameTechnologyScreen); }
void BM_MarketFrame(benchmark::State& bench) { ScreenFrame(bench, ScreenId::showGameMarket); }
void BM_OpenTheTechnologyScreen(benchmark::State& bench) { Opening(bench, ScreenId::showGameTechnologyScreen); }
void BM_OpenTheMarket(benchmark::State& bench) { Opening(bench, ScreenId::showGameMarket); }
BENCHMARK(BM_TechnologyScreenFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarketFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTheTechnologyScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTheMarket)->Unit(benchmark::kMillisecond);

}  // namespace
