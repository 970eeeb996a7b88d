/*
 * Queues three steps that add the stack menus, the commander view and the two portrait pickers
 * when they are run.
 */
#include "screens/units/unit_screens.h"

#include "screens/units/menu_select_unit_options.h"
#include "screens/units/menu_select_unit_options_ai.h"
#include "screens/units/pop_select_admiral.h"
#include "screens/units/pop_select_general.h"
#include "screens/units/pop_unit_view.h"

namespace gridfront {

// The steps run later, so they capture the pointer by value; the map itself must outlive them.
void AddUnitScreens(ScreenSteps& steps, MapManager* map) {
    steps.push_back([map](Screens& screens) {
        screens.Add<menuSelectUnitOptions>(map);
        screens.Add<menuSelectUnitOptionsAI>();
    });
    steps.push_back([](Screens& screens) { screens.Add<popUnitView>(); });
    steps.push_back([map](Screens& screens) {
        screens.Add<popSelectGeneral>(map);
        screens.Add<popSelectAdmiral>(map);
    });
}

}  // namespace gridfront
