#pragma once
// The body the two loading screens share: a please-wait line over a progress bar that an engine
// part (the new game's creation, the turn driver) moves while the screen is shown. Showing the
// screen starts the part afresh and hiding it stops it; the bar reads 100 only after the part's
// last step saved the game, and then the screen moves on. The looping music plays all along, and
// three Escape presses lead back to the start screen.
#include "platform/engine.h"
#include "screens/ui/screen.h"

namespace gridfront {

class ProgressScreen : public Screen {
public:
    platform::Label* pleaseWaitTxt = nullptr;
    platform::Slider* progress = nullptr;  // the part's slider
    // The engine part that works while the bar is shown (none: the bar is moved by hand).
    void SetWorker(platform::Component* worker) { worker_ = worker; }

protected:
    ProgressScreen(Screens& screens, ScreenId id, int musicId);
    // The bar that says when the part is done.
    virtual platform::Slider* Watched() { return progress; }
    // The bar read 100: the part's counters back to 0 and the next screen opened.
    virtual void Finished() = 0;
    // The please-wait line and the bar below it, centred across `parent`, the line's top `top`
    // points from the parent's height fraction `anchorY`.
    void BuildWaitLine(platform::Widget& parent, float anchorY, float top);
    // The part starts afresh (called last in the routine for being shown).
    void RestartWorker();

    // The please-wait line is a fixed text; the bar is the part's.
    void Fill(const LanguageData&) override {}
    void OnShown() override { RestartWorker(); }
    void OnHidden() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void Back() override { Open(ScreenId::showGameStartScreen); }

private:
    platform::Component* worker_ = nullptr;
};

}  // namespace gridfront
