/*
 * Starts the creation worker when shown, watches the creation's slider, and opens the main screen
 * when it is done.
 */
#include "screens/flow/show_game_start_new_loading.h"

#include "scenarios/start_new_game.h"
#include "state/zorv_handler.h"

namespace gridfront {
showGameStartNewLoading::showGameStartNewLoading(Screens& owner)
    : ProgressScreen(owner, ScreenId::showGameStartNewLoading, 5) {
    Root().background = theme::kBackground;
    Root().blocksPointer = true;
    BuildWaitLine(Root(), 0.5f, -70);
}

void showGameStartNewLoading::OnShown() {
    state.GameEndStatus = 0;
    RestartWorker();
}

// The slider belongs to StartNewGame and can be null, as the check in redirectToMainScreen allows
// for.
platform::Slider* showGameStartNewLoading::Watched() { return StartNewGame::slider; }

// 100 is set only in the creation's last step, after it saved the new game.
void showGameStartNewLoading::Finished() {
    state.finishLoadingPlayersData = true;
    // Slider and counter are both reset, or the next new game would start at 100 and seem
    // finished.
    StartNewGame::slider->SetValue(0);
    StartNewGame::progressBar = 0;
    redirectToMainScreen();
}

void showGameStartNewLoading::redirectToMainScreen() {
    if (StartNewGame::slider && StartNewGame::slider->Value() == 100) StartNewGame::slider->SetValue(0);
    // Set before Open, so the main screen finds the map marked as not yet loaded.
    state.showMap = false;
    state.loadingMapProcess = true;
    state.mapLoaded = false;
    Open(ScreenId::showGameMainScreen);
}

}  // namespace gridfront
