#pragma once
// The one place that builds the economy family's screens: research with its information pop-up,
// the market, and the economy, factories and ranks reports.
#include "screens/ui/screen.h"

namespace gridfront {

// Appends the steps that build the family's screens.
void AddEconomyScreens(ScreenSteps& steps);

}  // namespace gridfront
