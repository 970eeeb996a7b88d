#pragma once
// The one place that builds the spy screens: the menu of the missions against a foreign target.
#include "screens/ui/screen.h"

namespace gridfront {

void AddSpyScreens(ScreenSteps& steps);

}  // namespace gridfront
