#pragma once
// The one place that builds the spy screens and the war news: the menu of the missions against a
// foreign target, their results, and the list of the war actions since the last pass of the turn.
#include "screens/ui/screen.h"

namespace gridfront {

class MapManager;

// The map engine carries the results' follow-ups out.
void AddSpyScreens(ScreenSteps& steps, MapManager* map);

}  // namespace gridfront
