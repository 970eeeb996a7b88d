// The screens of play, on SDL's software renderer into an off-screen target of 1280 x 800.
// Targets: a frame of the main map screen on map 23 late in a game (the engine's frame with the
// screen's per-frame work, then the map with every layer and the screen's top and bottom bars
// drawn) at most 8 ms; the pass-turn screen's own frame while the turn runs (its per-frame work
// and its widgets drawn, not the turn's phases) at most 2 ms.
#include <benchmark/benchmark.h>

#include "play_scene.h"
#include "screens/flow/show_game_main_screen.h"
#include "screens/flow/show_game_pass_turn_loading.h"

namespace {

using namespace gridfront;
using bench::PlayScene;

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
