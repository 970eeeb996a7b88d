/*
 * Queues three steps, each of which builds two or three of the family's screens when it is run
 * with a Screens object. Nothing is constructed while the steps are being appended.
 */
#include "screens/diplomacy/diplomacy_screens.h"

#include "screens/diplomacy/menu_diplomacy.h"
#include "screens/diplomacy/pop_country_view.h"
#include "screens/diplomacy/pop_military_assistance.h"
#include "screens/diplomacy/show_game_diplomacy.h"
#include "screens/diplomacy/show_game_diplomacy_results.h"
#include "screens/diplomacy/show_game_news_relations.h"
#include "screens/diplomacy/show_game_news_reward.h"

namespace gridfront {

// The lambdas capture nothing, so they can run long after this function has returned.
void AddDiplomacyScreens(ScreenSteps& steps) {
    steps.push_back([](Screens& screens) {
        screens.Add<showGameDiplomacy>();
        screens.Add<menuDiplomacy>();
        screens.Add<popMilitaryAssistance>();
    });
    steps.push_back([](Screens& screens) {
        screens.Add<showGameDiplomacyResults>();
        screens.Add<popCountryView>();
    });
    steps.push_back([](Screens& screens) {
        screens.Add<showGameNewsRelations>();
        screens.Add<showGameNewsReward>();
    });
}

}  // namespace gridfront
