#pragma once
// The one place that builds the diplomacy family's screens: the country list, the diplomatic
// actions, military assistance, the results of an event, the country view, the relations news and
// the promotion of the turn.
#include "screens/ui/screen.h"

namespace gridfront {

// Appends the steps that build the family's screens.
void AddDiplomacyScreens(ScreenSteps& steps);

}  // namespace gridfront
