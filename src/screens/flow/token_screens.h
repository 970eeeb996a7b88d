#pragma once
// The one place that builds the token and account screens: the token shop and the screens it
// leads to.
#include "screens/ui/screen.h"

namespace gridfront {

// Appends the steps that build the token and account screens.
void AddTokenScreens(ScreenSteps& steps);

}  // namespace gridfront
