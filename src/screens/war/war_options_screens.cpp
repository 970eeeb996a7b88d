/*
 * Queues a single step that builds both screens, options before results, when the step is run.
 */
#include "screens/war/war_options_screens.h"

#include "screens/war/menu_select_war_options.h"
#include "screens/war/menu_select_war_results.h"

namespace gridfront {

void AddWarOptionsScreens(ScreenSteps& steps) {
    steps.push_back([](Screens& screens) {
        screens.Add<menuSelectWarOptions>();
        screens.Add<menuSelectWarResults>();
    });
}

}  // namespace gridfront
