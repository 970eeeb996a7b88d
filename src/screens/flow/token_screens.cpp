/*
 * Queues four steps that add the screens to whichever Screens they are given later, so calling
 * AddTokenScreens builds none itself.
 */
#include "screens/flow/token_screens.h"

#include "screens/flow/menu_connect_account.h"
#include "screens/flow/menu_select_achievements.h"
#include "screens/flow/menu_select_free_tokens.h"
#include "screens/flow/pop_connect_user.h"
#include "screens/flow/pop_delete_account.h"
#include "screens/flow/show_game_packages.h"

namespace gridfront {

void AddTokenScreens(ScreenSteps& steps) {
    steps.push_back([](Screens& screens) { screens.Add<showGamePackages>(); });
    steps.push_back([](Screens& screens) { screens.Add<menuSelectFreeTokens>(); });
    steps.push_back([](Screens& screens) { screens.Add<menuSelectAchievements>(); });
    // These three share one step, so a caller running the steps one by one never stops between
    // them.
    steps.push_back([](Screens& screens) {
        screens.Add<menuConnectAccount>();
        screens.Add<popConnectUser>();
        screens.Add<popDeleteAccount>();
    });
}

}  // namespace gridfront
