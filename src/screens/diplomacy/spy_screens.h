#pragma once
// The one place that builds the spy screens and the war news: the menu of the missions against a
// foreign target, and the list of the war actions since the last pass of the turn.
#include "screens/ui/screen.h"

namespace gridfront {

void AddSpyScreens(ScreenSteps& steps);

}  // namespace gridfront
