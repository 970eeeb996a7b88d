/*
 * Queues one step that adds all four screens when it runs. The map pointer travels inside that
 * step to the results screen, so the map must still exist then.
 */
#include "screens/diplomacy/spy_screens.h"

#include "screens/diplomacy/menu_select_spy_options.h"
#include "screens/diplomacy/menu_select_spy_results.h"
#include "screens/diplomacy/show_game_news_spy.h"
#include "screens/diplomacy/show_game_news_war.h"

namespace gridfront {

void AddSpyScreens(ScreenSteps& steps, MapManager* map) {
    steps.push_back([map](Screens& screens) {
        screens.Add<menuSelectSpyOptions>();
        screens.Add<menuSelectSpyResults>(map);
        screens.Add<showGameNewsSpy>();
        screens.Add<showGameNewsWar>();
    });
}

}  // namespace gridfront
