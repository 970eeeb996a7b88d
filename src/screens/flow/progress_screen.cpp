/*
 * Runs a screen that waits for an engine part: the part is switched off and on when the screen is
 * shown, its bar starts at 0, and every frame looks for the value 100 before it reads the Escape
 * key.
 */
#include "screens/flow/progress_screen.h"

#include "screens/ui/parts.h"

namespace gridfront {

ProgressScreen::ProgressScreen(Screens& owner, ScreenId id, int musicId) : Screen(owner, id) {
    music = musicId;
    musicLooping = true;
    escapePresses = 3;
}

void ProgressScreen::BuildWaitLine(platform::Widget& parent, float anchorY, float top) {
    using layout::RectAt;
    pleaseWaitTxt = &AddText(parent, "pleaseWaitTxt", theme::TextRole::Title);
    layout::Place(*pleaseWaitTxt, RectAt({0.5f, anchorY}, -300, top, 600, 50));
    SetDesignAlignment(*pleaseWaitTxt, platform::TextAnchor::MiddleCenter);
    PartsBuilder::FixedText(*this, *pleaseWaitTxt, 10154);
    progress = &parent.Add<platform::Slider>("slider");
    theme::StyleProgress(*progress);
    layout::Place(*progress, RectAt({0.5f, anchorY}, -260, top + 70, 520, 16));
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
    // A bar left at 100 by an earlier run would otherwise count as finished straight away.
    if (platform::Slider* bar = Watched()) bar->SetValue(0);
}

void ProgressScreen::OnFrame() {
    if (platform::Slider* bar = Watched(); bar && bar->Value() == 100) {
        Finished();
        // Finished may have opened another screen, and then the Escape key is no longer this one's
        // to read.
        if (!IsShown()) return;
    }
    EscapeKey();
}

}  // namespace gridfront
