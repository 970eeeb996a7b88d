#pragma once
// The one place that builds the weapons depot's screens: the depot itself, its buy and sell lists
// and the list of the country's armies and fleets.
#include "screens/ui/screen.h"

namespace gridfront {

void AddDepotScreens(ScreenSteps& steps);

}  // namespace gridfront
