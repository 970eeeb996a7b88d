/*
 * Starts an event's animation and its sound together and stops the animation when the screen is
 * hidden; AddAnimation has to run before PlayEvent, which dereferences the picture it stores.
 */
#include "screens/ui/event_screen.h"

#include "screens/ui/layout.h"
#include "screens/ui/sound.h"

namespace gridfront {

EventScreen::EventScreen(Screens& owner, ScreenId id, bool& updateRequest)
    : Screen(owner, id), updateRequest_(updateRequest) {}

void EventScreen::AddAnimation(float share) {
    animation = &Root().Find("Animation")->Add<platform::RawImage>("gifPlayer");
    layout::Place(*animation, layout::Centred(GifPlayer::kWidgetSize * share, GifPlayer::kWidgetSize * share));
}

void EventScreen::PlayEvent(const std::string& clip) {
    gifPlayer.Show(screens.RoutineRunner(), *animation);
    if (platform::Scheduler* runner = screens.RoutineRunner())
        runner->Start(this, SoundManager::PlaySoundThread(clip, false));
}

void EventScreen::OnHidden() { gifPlayer.Hide(); }

void EventScreen::OnFrame() {
    if (updateRequest_) {
        // Lowered before the request, so a flag raised again while RequestRedraw runs is kept for
        // a later frame.
        updateRequest_ = false;
        RequestRedraw();
    }
    Screen::OnFrame();
}

}  // namespace gridfront
