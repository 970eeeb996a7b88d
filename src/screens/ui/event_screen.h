#pragma once
// What the screens that tell one event share (the war results, the spy results, the diplomacy
// results): an animation on the part named "Animation", a clip played once when shown, both chosen
// by the event, and a refill on the frame after the screen's own update request was raised.
#include <string>

#include "screens/ui/animated_pictures.h"
#include "screens/ui/screen.h"

namespace gridfront {

class EventScreen : public Screen {
public:
    platform::RawImage* animation = nullptr;
    GifDataContainer gifDataContainer;
    GifPlayer gifPlayer;

protected:
    // `updateRequest` is the screen's own request flag, which its openers raise.
    EventScreen(Screens& screens, ScreenId id, bool& updateRequest);
    // The animation's picture on the part named "Animation", `share` of the full size across.
    void AddAnimation(float share);
    // The animation started with the sheet the player holds, and the clip played once.
    void PlayEvent(const std::string& clip);

    void OnHidden() override;
    void OnFrame() override;

private:
    bool& updateRequest_;
};

}  // namespace gridfront
