#pragma once
// The one place that builds the war options and the war results: the menu of the actions
// against a foreign target, and the outcome of an action, just carried out or replayed from the
// news.
#include "screens/ui/screen.h"

namespace gridfront {

void AddWarOptionsScreens(ScreenSteps& steps);

}  // namespace gridfront
