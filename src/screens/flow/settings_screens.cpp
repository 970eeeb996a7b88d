/*
 * Appends two steps to the caller's list and builds nothing itself: the five screens are made when
 * the steps are run, three in the first and two in the second.
 */
#include "screens/flow/settings_screens.h"

#include "screens/flow/menu_select_keyboard.h"
#include "screens/flow/menu_select_language.h"
#include "screens/flow/menu_select_tutorial.h"
#include "screens/flow/show_game_player_status.h"
#include "screens/flow/show_game_settings.h"

namespace gridfront {

void AddSettingsScreens(ScreenSteps& steps) {
    steps.push_back([](Screens& screens) {
        screens.Add<menuSelectLanguage>();
        screens.Add<showGameSettings>();
        screens.Add<menuSelectKeyboard>();
    });
    steps.push_back([](Screens& screens) {
        screens.Add<showGamePlayerStatus>();
        screens.Add<menuSelectTutorial>();
    });
}

}  // namespace gridfront
