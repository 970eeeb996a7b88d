#include "screens/flow/progress_screen.h"

namespace gridfront {

ProgressScreen::ProgressScreen(Screens& owner, ScreenId id, int musicId) : Screen(owner, id) {
    music = musicId;
    musicLooping = true;
    escapePresses = 3;
}

void ProgressScreen::BuildWaitLine(platform::Widget& parent, float anchorY, float top) {
    pleaseWaitTxt = &AddText(parent, "pleaseWaitTxt", theme::TextRole::Title);
    pleaseWaitTxt->anchorMin = pleaseWaitTxt->anchorMax = {0.5f, anchorY};
    pleaseWaitTxt->offsetMin = {-300, top};
    pleaseWaitTxt->offsetMax = {300, top + 50};
    SetDesignAlignment(*pleaseWaitTxt, platform::TextAnchor::MiddleCenter);
    progress = &parent.Add<platform::Slider>("slider");
    theme::StyleProgress(*progress);
    progress->anchorMin = progress->anchorMax = {0.5f, anchorY};
    progress->offsetMin = {-260, top + 70};
    progress->offsetMax = {260, top + 86};
    progress->maxValue = 100;
}

void ProgressScreen::RestartWorker() {
    if (worker_) {
        worker_->SetEnabled(false);
        worker_->SetEnabled(true);
    }
}

void ProgressScreen::OnHidden() {
    if (worker_) worker_->SetEnabled(false);
}

void ProgressScreen::OnFirstFrame() {
    if (platform::Slider* bar = Watched()) bar->SetValue(0);
}

void ProgressScreen::Fill(const LanguageData& data) { pleaseWaitTxt->text = Txt(data, 10154); }

void ProgressScreen::OnFrame() {
    if (platform::Slider* bar = Watched(); bar && bar->Value() == 100) {
        Finished();
        if (!IsShown()) return;
    }
    EscapeKey();
}

}  // namespace gridfront
