/*
 * Queues five build steps for the city and site screens; nothing is built until a step is run on a
 * Screens object. The recruiting, upgrade and garrison screens receive the map engine, while the
 * options menus and the views are built without it.
 */
#include "screens/cities/cities_screens.h"

#include "screens/cities/menu_select_city_create_general.h"
#include "screens/cities/menu_select_city_defenses.h"
#include "screens/cities/menu_select_city_options.h"
#include "screens/cities/menu_select_city_upgrade.h"
#include "screens/cities/menu_select_resource_defenses.h"
#include "screens/cities/menu_select_resource_options.h"
#include "screens/cities/menu_select_resource_upgrade.h"
#include "screens/cities/pop_city_view.h"
#include "screens/cities/pop_resource_view.h"

namespace gridfront {

void AddCityScreens(ScreenSteps& steps, MapManager* map) {
    steps.push_back([](Screens& screens) {
        screens.Add<menuSelectCityOptions>();
        screens.Add<menuSelectResourceOptions>();
    });
    // The step copies the map pointer, so it can run after this function has returned, but a map
    // that was passed must still exist then.
    steps.push_back([map](Screens& screens) { screens.Add<menuSelectCityCreateGeneral>(map); });
    steps.push_back([map](Screens& screens) {
        screens.Add<menuSelectCityUpgrade>(map);
        screens.Add<menuSelectResourceUpgrade>(map);
    });
    steps.push_back([](Screens& screens) {
        screens.Add<popCityView>();
        screens.Add<popResourceView>();
    });
    steps.push_back([map](Screens& screens) {
        screens.Add<menuSelectCityDefenses>(map);
        screens.Add<menuSelectResourceDefenses>(map);
    });
}

}  // namespace gridfront
