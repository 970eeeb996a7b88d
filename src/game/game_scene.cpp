#include "game/game_scene.h"

#include "scenarios/start_new_game_stand_in.h"
#include "screens/flow/confirmation_dialogs.h"
#include "screens/flow/loading.h"
#include "screens/flow/new_game_screens.h"
#include "screens/flow/pop_error_show.h"
#include "screens/flow/screen.h"
#include "screens/flow/sound.h"
#include "screens/flow/start_screen.h"

namespace gridfront {

GameScene::GameScene(platform::Engine& engine, Zorv_Handler& state, Language& language, platform::Canvas& canvas)
    : engine_(engine), state_(state), language_(language), canvas_(canvas) {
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
    loading_ = &engine_.Add<Loading>(canvas_.root, std::move(steps), [this] { Build(); });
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
