/*
 * Appends one step to the caller's list; the four depot screens are added only when that step is
 * run with the Screens object that is to hold them.
 */
#include "screens/war/depot_screens.h"

#include "screens/war/show_game_weapons_depot.h"
#include "screens/war/show_game_weapons_depot_buy.h"
#include "screens/war/show_game_weapons_depot_sell.h"
#include "screens/war/show_game_weapons_depot_units_list.h"

namespace gridfront {

void AddDepotScreens(ScreenSteps& steps) {
    steps.push_back([](Screens& screens) {
        screens.Add<showGameWeaponsDepot>();
        screens.Add<showGameWeaponsDepotBuy>();
        screens.Add<showGameWeaponsDepotSell>();
        screens.Add<showGameWeaponsDepotUnitsList>();
    });
}

}  // namespace gridfront
