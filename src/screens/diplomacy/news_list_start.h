#pragma once
// What the spy and war news lists do each time they are shown: without news, the no-news clip
// looping and its animation; with news, the list's music, unless the turn asks for an
// advertisement instead (which the game never shows).
#include "platform/routine.h"
#include "screens/ui/animated_pictures.h"

namespace gridfront {

class Zorv_Handler;

// The no-news animation's sheet, added to the container.
void AddNoNewsSheet(GifDataContainer& sheets);
// Returns 1 when there is news, else 0 (the has-news flag of the lists).
int StartNewsList(Zorv_Handler& state, platform::Scheduler* runner, const void* owner, bool hasNews, int music,
                  GifPlayer& player, const GifDataContainer& sheets, platform::RawImage& animation);

}  // namespace gridfront
