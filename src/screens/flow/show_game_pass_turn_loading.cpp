#include "screens/flow/show_game_pass_turn_loading.h"

#include "localisation/text.h"
#include "state/functions.h"
#include "state/zorv_handler.h"
#include "turn/pass_turn_main.h"

namespace gridfront {
namespace {

constexpr int kBackgrounds = 8;

}  // namespace

showGamePassTurnLoading::showGamePassTurnLoading(Screens& owner)
    : ProgressScreen(owner, ScreenId::showGamePassTurnLoading, 37) {
    refill = Refill::None;  // filled before the turn starts, so the picture is of the turn being ended
    // The picture covers the whole window (the window's own colour is behind it), with the
    // line and the bar on a panel in the middle: every frame of the turn draws them again.
    Root().blocksPointer = true;
    loadingBackgroundImage = &AddImage(Root(), "loadingBackgroundImage");
    loadingBackgroundImage->Stretch();
    loadingBackgroundImage->preserveAspect = false;
    auto& band = AddPanel(Root(), "Band");
    band.anchorMin = band.anchorMax = {0.5f, 0.5f};
    band.offsetMin = {-320, -90};
    band.offsetMax = {320, 50};
    BuildWaitLine(band, 0, 20);
}

std::string showGamePassTurnLoading::GetRandomSprite(int turnNumber) {
    const int n = turnNumber >= 1 && turnNumber <= kBackgrounds ? turnNumber : Functions::generateNum(kBackgrounds, 1);
    return "Images/backgrounds/background_passturn" + std::to_string(n);
}

void showGamePassTurnLoading::OnShown() {
    // This turn's news may ask for an interstitial advert afresh.
    state.showingAds = state.requestInterstitial = false;
    state.getPlayerDataX(1);
    screens.RefreshPass();
    // Its slider is shown with it, and the turn starts.
    RestartWorker();
}

void showGamePassTurnLoading::Fill(const LanguageData& data) {
    loadingBackgroundImage->SetPicture(GetRandomSprite(state.X.TurnNumber));
    ProgressScreen::Fill(data);
}

// The driver sets 100 only in the last step of the turn, after it saved the game.
void showGamePassTurnLoading::Finished() {
    progress->SetValue(0);
    PassTurnMain::progressBar = 0;
    redirectToNewsScreen();
}

void showGamePassTurnLoading::redirectToNewsScreen() {
    if (progress->Value() == 100) progress->SetValue(0);
    Open(ScreenId::menuSelectNews);
}

void showGamePassTurnLoading::backToStartScreen() {
    progress->SetValue(0);
    Open(ScreenId::showGameStartScreen);
}

}  // namespace gridfront
