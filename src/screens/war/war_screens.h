#pragma once
// The one place that builds the war family's screens of this step: the mission approval, which
// carries war actions and spy missions out on the run's map engine.
#include "screens/ui/screen.h"

namespace gridfront {

class MapManager;

// Appends the steps that build the family's screens; without a map engine nothing can be carried
// out.
void AddWarScreens(ScreenSteps& steps, MapManager* map);

}  // namespace gridfront
