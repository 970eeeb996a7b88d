/*
 * Queues the steps that build the screens of the game's flow, from the start screen to the end of
 * a game. Nothing is built here: each step is a function that receives the Screens when it is run.
 * Steps whose screens need engine parts also create those parts and hand them over.
 */
#include "screens/flow/flow_screens.h"

#include "scenarios/start_new_game.h"
#include "screens/flow/confirmation_dialogs.h"
#include "screens/flow/menu_select_difficulty.h"
#include "screens/flow/menu_select_main.h"
#include "screens/flow/menu_select_map.h"
#include "screens/flow/menu_select_news.h"
#include "screens/flow/pop_error_show.h"
#include "screens/flow/pop_select_flags.h"
#include "screens/flow/pop_single_player_continue.h"
#include "screens/flow/show_game_credit_screen.h"
#include "screens/flow/show_game_end.h"
#include "screens/flow/show_game_main_screen.h"
#include "screens/flow/show_game_pass_turn_loading.h"
#include "screens/flow/show_game_start_new_loading.h"
#include "screens/flow/show_game_start_new_single_player.h"
#include "screens/flow/show_game_start_screen.h"
#include "turn/pass_turn_main.h"

namespace gridfront {

// The steps run after this call may have returned, so they capture parts by value. What its
// members point or refer to must still be alive when they run.
void AddFlowScreens(ScreenSteps& steps, FlowEngine parts) {
    steps.push_back([](Screens& screens) { screens.Add<showGameStartScreen>(); });
    steps.push_back([](Screens& screens) { screens.Add<showGameCreditScreen>(); });
    steps.push_back([](Screens& screens) {
        screens.Add<popErrorShow>();
        screens.Add<popExitGame>();
        screens.Add<popClearGameCache>();
        screens.Add<popDecideYesOrNo>();
    });
    steps.push_back([](Screens& screens) { screens.Add<showGameStartNewSinglePlayer>(); });
    steps.push_back([](Screens& screens) { screens.Add<menuSelectMap>(); });
    steps.push_back([](Screens& screens) { screens.Add<menuSelectDifficulty>(); });
    steps.push_back([](Screens& screens) { screens.Add<popSelectFlags>(); });
    steps.push_back([](Screens& screens) { screens.Add<popSinglePlayerContinue>(); });
    steps.push_back([parts](Screens& screens) {
        auto& loading = screens.Add<showGameStartNewLoading>();
        // The screen is added first because the worker is constructed with the screen's own
        // progress.
        loading.SetWorker(&parts.engine.AddDisabled<StartNewGame>(parts.state, loading.progress));
    });
    steps.push_back([parts](Screens& screens) {
        // The map's camera answers the player only while the map screen is shown.
        screens.Add<showGameMainScreen>(&parts.engine.AddDisabled<MapCamera>(parts.state));
        parts.engine.Add<ScreenShotManager>();
    });
    steps.push_back([](Screens& screens) { screens.Add<menuSelectMain>(); });
    steps.push_back([parts](Screens& screens) {
        auto& passTurn = screens.Add<showGamePassTurnLoading>();
        // The worker needs a map to work on; without one the screen is still added, but no worker
        // is set here.
        if (parts.map) passTurn.SetWorker(&parts.engine.AddDisabled<PassTurnMain>(*parts.map, passTurn.progress));
        screens.Add<menuSelectNews>();
    });
    steps.push_back([](Screens& screens) { screens.Add<showGameEnd>(); });
}

}  // namespace gridfront
