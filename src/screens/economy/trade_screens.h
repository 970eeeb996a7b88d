#pragma once
// The one place that builds the quantity dialogs: buying resources, units and garrison units,
// selling resources and units, and the gift of money to an ally.
#include "screens/ui/screen.h"

namespace gridfront {

void AddTradeScreens(ScreenSteps& steps);

}  // namespace gridfront
