#include "screens/flow/token_screens.h"

#include "screens/flow/menu_select_achievements.h"
#include "screens/flow/menu_select_free_tokens.h"
#include "screens/flow/show_game_packages.h"

namespace gridfront {

void AddTokenScreens(ScreenSteps& steps) {
    steps.push_back([](Screens& screens) { screens.Add<showGamePackages>(); });
    steps.push_back([](Screens& screens) { screens.Add<menuSelectFreeTokens>(); });
    steps.push_back([](Screens& screens) { screens.Add<menuSelectAchievements>(); });
}

}  // namespace gridfront
