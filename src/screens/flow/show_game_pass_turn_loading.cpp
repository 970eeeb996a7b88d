#include "screens/flow/show_game_pass_turn_loading.h"

#include "localisation/text.h"
#include "screens/ui/parts.h"
#include "state/functions.h"
#include "state/zorv_handler.h"
#include "turn/pass_turn_main.h"

namespace gridfront {
namespace {

using Self = showGamePassTurnLoading;

constexpr int kBackgrounds = 8;

// The picture covers the whole window (the window's own colour is behind it), with the line and
// the bar on a panel in the middle: every frame of the turn draws them again.
constexpr Part<Self> kParts[] = {
    {.name = "loadingBackgroundImage", .kind = PartKind::Image, .image = &Self::loadingBackgroundImage},
    {.name = "Band", .kind = PartKind::Panel, .box = layout::RectAt({0.5f, 0.5f}, -320, -90, 640, 140)},
};

}  // namespace

showGamePassTurnLoading::showGamePassTurnLoading(Screens& owner)
    : ProgressScreen(owner, ScreenId::showGamePassTurnLoading, 37) {
    refill = Refill::None;  // filled before the turn starts, so the picture is of the turn being ended
    Root().blocksPointer = true;
    BuildParts(*this, kParts);
    loadingBackgroundImage->preserveAspect = false;
    BuildWaitLine(*Root().Find("Band"), 0, 20);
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

void showGamePassTurnLoading::Fill(const LanguageData&) {
    loadingBackgroundImage->SetPicture(GetRandomSprite(state.X.TurnNumber));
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
