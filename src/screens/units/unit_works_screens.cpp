/*
 * Queues the steps that add the screens for upgrades, engineering and joining forces; nothing is
 * built until a step is run with the Screens to fill.
 */
#include "screens/units/unit_works_screens.h"

#include "screens/units/menu_select_unit_engineering.h"
#include "screens/units/pop_city_join_forces.h"
#include "screens/units/pop_join_forces.h"
#include "screens/units/pop_unit_upgrades.h"

namespace gridfront {

void AddUnitWorksScreens(ScreenSteps& steps) {
    steps.push_back([](Screens& screens) { screens.Add<popUnitUpgrades>(); });
    steps.push_back([](Screens& screens) { screens.Add<menuSelectUnitEngineering>(); });
    steps.push_back([](Screens& screens) {
        screens.Add<popJoinForces>();
        screens.Add<popCityJoinForces>();
    });
}

}  // namespace gridfront
