/*
 * Builds the game's screens step by step through the loader, opens the start screen on request and
 * tells the window which map to draw. The constructor only queues the steps; the first creates the
 * screen host and the later ones fill it. Build is handed to the loader as its finishing callback
 * and marks the scene ready. A start request made earlier is remembered until then.
 */
#include "game/game_scene.h"

#include "map/map_manager.h"
#include "screens/economy/trade_screens.h"
#include "screens/cities/cities_screens.h"
#include "screens/economy/economy_screens.h"
#include "screens/diplomacy/diplomacy_screens.h"
#include "screens/diplomacy/spy_screens.h"
#include "screens/flow/flow_screens.h"
#include "screens/flow/loading.h"
#include "screens/flow/settings_screens.h"
#include "screens/flow/show_game_main_screen.h"
#include "screens/flow/token_screens.h"
#include "screens/ui/screen.h"
#include "screens/ui/sound.h"
#include "screens/units/unit_screens.h"
#include "screens/units/unit_works_screens.h"
#include "screens/war/depot_screens.h"
#include "screens/war/war_options_screens.h"
#include "screens/war/war_screens.h"
#include "state/zorv_handler.h"

namespace gridfront {

GameScene::GameScene(platform::Engine& engine, Zorv_Handler& state, Language& language, platform::Canvas& canvas,
                     MapManager* map)
    : engine_(engine), state_(state), language_(language), canvas_(canvas), map_(map ? map : MapManager::Instance) {
    // A press on a screen is the screen's: the map takes only presses where no screen takes them.
    if (map_) map_->interfaceCanvas = &canvas_;
    // The scene's parts, one per frame behind the launch screen.
    Loading::Steps steps;
    // Must stay first: the screen steps dereference screens_, which is null until this one has
    // run.
    steps.push_back([this] {
        engine_.Add<SoundManager>();
        screens_ = &engine_.Add<Screens>(state_, language_, canvas_);
    });
    ScreenSteps screenSteps;
    AddFlowScreens(screenSteps, {engine_, state_, map_});
    AddUnitScreens(screenSteps, map_);
    AddUnitWorksScreens(screenSteps);
    AddTradeScreens(screenSteps);
    AddDepotScreens(screenSteps);
    AddCityScreens(screenSteps, map_);
    AddEconomyScreens(screenSteps);
    AddWarScreens(screenSteps, map_);
    AddWarOptionsScreens(screenSteps);
    AddDiplomacyScreens(screenSteps);
    AddSpyScreens(screenSteps, map_);
    AddTokenScreens(screenSteps);
    AddSettingsScreens(screenSteps);
    // Each step is moved into its lambda because screenSteps ends with the constructor. screens_
    // is read when the step runs, not when it is queued.
    for (auto& step : screenSteps) steps.push_back([this, step = std::move(step)] { step(*screens_); });
    loading_ = &engine_.Add<Loading>(canvas_.root, std::move(steps), [this] { Build(); });
}

GameScene::MapView GameScene::VisibleMap() const {
    if (!Ready() || !map_ || !state_.initialMapSetupDone) return {};
    const auto* mapScreen = screens_->Get<showGameMainScreen>(ScreenId::showGameMainScreen);
    if (!mapScreen || !mapScreen->mainCamera) return {};
    const Screen* shown = screens_->Shown();
    if (!shown) return {};
    // Full screens cover the window; the map shows under the map screen, its menus and pop-ups.
    if (shown->Id() != ScreenId::showGameMainScreen && shown->Entry().kind == ScreenKind::Full) return {};
    // Both pointers are borrowed from the map manager and the map screen; the empty views returned
    // above test false.
    return {&map_->tileMap, mapScreen->mainCamera};
}

void GameScene::Build() {
    // Set before the start screen is asked for, since ActivateStartScreen returns early while
    // Ready() is false.
    ready_ = true;
    if (startAsked_) ActivateStartScreen();
    if (onReady) onReady();
}

void GameScene::ActivateStartScreen() {
    startAsked_ = true;
    if (!Ready()) return;
    Screen* start = screens_->Find(ScreenId::showGameStartScreen);
    // A repeated request while the start screen is up changes nothing.
    if (start == nullptr || start->IsShown()) return;
    screens_->Open(screens_->Shown(), ScreenId::showGameStartScreen, Screens::SoundOnOpen::Keep, false);
}

}  // namespace gridfront
