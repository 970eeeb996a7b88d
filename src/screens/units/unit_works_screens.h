#pragma once
// The one place that builds the screens of a commander's works: its skills, its engineering
// menu, and the hand-over of units from another commander or from the national stock.
#include "screens/ui/screen.h"

namespace gridfront {

// Appends the steps that build them.
void AddUnitWorksScreens(ScreenSteps& steps);

}  // namespace gridfront
