#pragma once
// The one place that builds the cities family's screens: the city and site menus, recruiting a
// commander, the upgrade lists, the views and the garrisons.
#include "screens/ui/screen.h"

namespace gridfront {

class MapManager;

// Appends the steps that build the family's screens. Without a map engine (none: nothing they
// offer can change the map) the screens still show.
void AddCityScreens(ScreenSteps& steps, MapManager* map);

}  // namespace gridfront
