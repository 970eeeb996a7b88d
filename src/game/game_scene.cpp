#include "game/game_scene.h"

#include "map/map_manager.h"
#include "scenarios/start_new_game.h"
#include "screens/flow/confirmation_dialogs.h"
#include "screens/flow/loading.h"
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
#include "screens/ui/screen.h"
#include "screens/ui/sound.h"
#include "state/zorv_handler.h"
#include "turn/pass_turn_main.h"

namespace gridfront {

GameScene::GameScene(platform::Engine& engine, Zorv_Handler& state, Language& language, platform::Canvas& canvas,
                     MapManager* map)
    : engine_(engine), state_(state), language_(language), canvas_(canvas), map_(map ? map : MapManager::Instance) {
    // A press on a screen is the screen's: the map takes only presses where no screen takes them.
    if (map_) map_->interfaceCanvas = &canvas_;
    // The scene's parts, one per frame behind the launch screen.
    Loading::Steps steps;
    steps.push_back([this] {
        engine_.Add<SoundManager>();
        screens_ = &engine_.Add<Screens>(state_, language_, canvas_);
    });
    steps.push_back([this] { screens_->Add<showGameStartScreen>(); });
    steps.push_back([this] { screens_->Add<showGameCreditScreen>(); });
    steps.push_back([this] {
        screens_->Add<popErrorShow>();
        screens_->Add<popExitGame>();
        screens_->Add<popClearGameCache>();
        screens_->Add<popDecideYesOrNo>();
    });
    steps.push_back([this] { screens_->Add<showGameStartNewSinglePlayer>(); });
    steps.push_back([this] { screens_->Add<menuSelectMap>(); });
    steps.push_back([this] { screens_->Add<menuSelectDifficulty>(); });
    steps.push_back([this] { screens_->Add<popSelectFlags>(); });
    steps.push_back([this] { screens_->Add<popSinglePlayerContinue>(); });
    steps.push_back([this] {
        auto& loading = screens_->Add<showGameStartNewLoading>();
        loading.SetCreation(&engine_.AddDisabled<StartNewGame>(state_, loading.progress));
    });
    steps.push_back([this] {
        // The map's camera answers the player only while the map screen is shown.
        camera_ = &engine_.AddDisabled<MapCamera>(state_);
        screens_->Add<showGameMainScreen>(camera_);
        engine_.Add<ScreenShotManager>();
    });
    steps.push_back([this] { screens_->Add<menuSelectMain>(); });
    steps.push_back([this] {
        auto& passTurn = screens_->Add<showGamePassTurnLoading>();
        if (map_) passTurn.SetDriver(&engine_.AddDisabled<PassTurnMain>(*map_, passTurn.progress));
        screens_->Add<menuSelectNews>();
    });
    steps.push_back([this] { screens_->Add<showGameEnd>(); });
    loading_ = &engine_.Add<Loading>(canvas_.root, std::move(steps), [this] { Build(); });
}

GameScene::MapView GameScene::VisibleMap() const {
    if (!Ready() || !map_ || !camera_ || !state_.initialMapSetupDone) return {};
    const Screen* shown = screens_->Shown();
    if (!shown) return {};
    // Full screens cover the window; the map shows under the map screen, its menus and pop-ups.
    if (shown->Id() != ScreenId::showGameMainScreen && shown->Entry().kind == ScreenKind::Full) return {};
    return {&map_->tileMap, &camera_->camera};
}

void GameScene::Build() {
    ready_ = true;
    if (startAsked_) ActivateStartScreen();
    if (onReady) onReady();
}

void GameScene::ActivateStartScreen() {
    startAsked_ = true;
    if (!Ready()) return;
    Screen* start = screens_->Find(ScreenId::showGameStartScreen);
    if (start == nullptr || start->IsShown()) return;
    screens_->Open(screens_->Shown(), ScreenId::showGameStartScreen, Screens::SoundOnOpen::Keep, false);
}

}  // namespace gridfront
