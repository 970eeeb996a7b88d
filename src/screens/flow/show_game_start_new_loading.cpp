#include "screens/flow/show_game_start_new_loading.h"

#include "scenarios/start_new_game.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using platform::TextAnchor;
using namespace theme;

}  // namespace

showGameStartNewLoading::showGameStartNewLoading(Screens& owner) : Screen(owner, ScreenId::showGameStartNewLoading) {
    music = 5;
    musicLooping = true;
    escapePresses = 3;
    Root().background = kBackground;
    Root().blocksPointer = true;
    pleaseWaitTxt = &AddText(Root(), "pleaseWaitTxt", TextRole::Title);
    pleaseWaitTxt->anchorMin = pleaseWaitTxt->anchorMax = {0.5f, 0.5f};
    pleaseWaitTxt->offsetMin = {-300, -70};
    pleaseWaitTxt->offsetMax = {300, -20};
    SetDesignAlignment(*pleaseWaitTxt, TextAnchor::MiddleCenter);
    progress = &Root().Add<platform::Slider>("slider");
    theme::StyleProgress(*progress);
    progress->anchorMin = progress->anchorMax = {0.5f, 0.5f};
    progress->offsetMin = {-260, 0};
    progress->offsetMax = {260, 16};
    progress->maxValue = 100;
}

void showGameStartNewLoading::OnShown() {
    state.GameEndStatus = 0;
    // Its slider is shown with it, and the creation starts afresh.
    if (creation_) {
        creation_->SetEnabled(false);
        creation_->SetEnabled(true);
    }
}

void showGameStartNewLoading::OnFirstFrame() {
    if (StartNewGame::slider) StartNewGame::slider->SetValue(0);
}

void showGameStartNewLoading::Fill(const LanguageData& data) { pleaseWaitTxt->text = Txt(data, 10154); }

void showGameStartNewLoading::OnFrame() {
    // 100 is set only in the creation's last step, after it saved the new game.
    if (StartNewGame::slider && StartNewGame::slider->Value() == 100) {
        state.finishLoadingPlayersData = true;
        StartNewGame::slider->SetValue(0);
        StartNewGame::progressBar = 0;
        redirectToMainScreen();
        if (!IsShown()) return;
    }
    EscapeKey();
}

void showGameStartNewLoading::redirectToMainScreen() {
    if (StartNewGame::slider && StartNewGame::slider->Value() == 100) StartNewGame::slider->SetValue(0);
    state.showMap = false;
    state.loadingMapProcess = true;
    state.mapLoaded = false;
    Open(ScreenId::showGameMainScreen);
}

void showGameStartNewLoading::Back() {
    Open(ScreenId::showGameStartScreen);
}

}  // namespace gridfront
