/*
 * Appends three separate steps: research with its pop-up, the market, then the three reports.
 * Running the list step by step therefore builds the family in parts. The steps capture nothing
 * and work only on the Screens they are handed.
 */
#include "screens/economy/economy_screens.h"

#include "screens/economy/pop_information_view.h"
#include "screens/economy/show_game_economy.h"
#include "screens/economy/show_game_factories.h"
#include "screens/economy/show_game_market.h"
#include "screens/economy/show_game_ranks_and_power.h"
#include "screens/economy/show_game_technology_screen.h"

namespace gridfront {

void AddEconomyScreens(ScreenSteps& steps) {
    steps.push_back([](Screens& screens) {
        screens.Add<showGameTechnologyScreen>();
        screens.Add<popInformationView>();
    });
    steps.push_back([](Screens& screens) { screens.Add<showGameMarket>(); });
    steps.push_back([](Screens& screens) {
        screens.Add<showGameEconomy>();
        screens.Add<showGameFactories>();
        screens.Add<showGameRanksAndPower>();
    });
}

}  // namespace gridfront
