#pragma once
// The one place that builds the units family's screens of the map: the orders of an own stack,
// the menu of a foreign cell, the commander view and the two portrait pickers.
#include "screens/ui/screen.h"

namespace gridfront {

class MapManager;

// Appends the steps that build them; `map` is the run's map engine (none: no neighbours are
// looked at and no commander can be changed).
void AddUnitScreens(ScreenSteps& steps, MapManager* map);

}  // namespace gridfront
