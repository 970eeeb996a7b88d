#pragma once
// The one place that builds the settings road's screens: the settings, the language and keyboard
// menus, the tutorial videos and the history of finished games.
#include "screens/ui/screen.h"

namespace gridfront {

void AddSettingsScreens(ScreenSteps& steps);

}  // namespace gridfront
