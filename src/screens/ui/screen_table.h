#pragma once
// Every screen of the game, menus and pop-ups included, by the name of its class: the one table
// through which screens open one another. A screen that is not built yet has its row all the same,
// so an opening of it is refused in one place (and said once) instead of lost.
#include <optional>
#include <string_view>

#include "state/screen_requests.h"

namespace gridfront {

// The 76 screens with a refresh request flag, then the credits screen, which has none.
#define GRIDFRONT_FLAGGED_SCREENS(X) \
    X(menuBuyResources) \
    X(menuBuyWeapons) \
    X(menuConnectAccount) \
    X(menuDiplomacy) \
    X(menuDiplomacySendMoney) \
    X(menuSelectAchievements) \
    X(menuSelectCityCreateGeneral) \
    X(menuSelectCityDefenses) \
    X(menuSelectCityDefensesBuy) \
    X(menuSelectCityOptions) \
    X(menuSelectCityUpgrade) \
    X(menuSelectDifficulty) \
    X(menuSelectFreeTokens) \
    X(menuSelectKeyboard) \
    X(menuSelectLanguage) \
    X(menuSelectMain) \
    X(menuSelectMap) \
    X(menuSelectNews) \
    X(menuSelectResourceDefenses) \
    X(menuSelectResourceDefensesBuy) \
    X(menuSelectResourceOptions) \
    X(menuSelectResourceUpgrade) \
    X(menuSelectSpyOptions) \
    X(menuSelectSpyResults) \
    X(menuSelectTutorial) \
    X(menuSelectUnitEngineering) \
    X(menuSelectUnitOptions) \
    X(menuSelectUnitOptionsAI) \
    X(menuSelectWarOptions) \
    X(menuSelectWarResults) \
    X(menuSellResources) \
    X(menuSellWeapons) \
    X(popCityJoinForces) \
    X(popCityView) \
    X(popClearGameCache) \
    X(popConnectUser) \
    X(popCountryView) \
    X(popDecideYesOrNo) \
    X(popDeleteAccount) \
    X(popErrorShow) \
    X(popExitGame) \
    X(popInformationView) \
    X(popJoinForces) \
    X(popMilitaryAssistance) \
    X(popMissionApproval) \
    X(popResourceView) \
    X(popSelectAdmiral) \
    X(popSelectFlags) \
    X(popSelectGeneral) \
    X(popSinglePlayerContinue) \
    X(popUnitUpgrades) \
    X(popUnitView) \
    X(showGameDiplomacy) \
    X(showGameDiplomacyResults) \
    X(showGameEconomy) \
    X(showGameEnd) \
    X(showGameFactories) \
    X(showGameMainScreen) \
    X(showGameMarket) \
    X(showGameNewsRelations) \
    X(showGameNewsReward) \
    X(showGameNewsSpy) \
    X(showGameNewsWar) \
    X(showGamePackages) \
    X(showGamePassTurnLoading) \
    X(showGamePlayerStatus) \
    X(showGameRanksAndPower) \
    X(showGameSettings) \
    X(showGameStartNewLoading) \
    X(showGameStartNewSinglePlayer) \
    X(showGameStartScreen) \
    X(showGameTechnologyScreen) \
    X(showGameWeaponsDepot) \
    X(showGameWeaponsDepotBuy) \
    X(showGameWeaponsDepotSell) \
    X(showGameWeaponsDepotUnitsList)

enum class ScreenId {
#define GRIDFRONT_SCREEN_ID(name) name,
    GRIDFRONT_FLAGGED_SCREENS(GRIDFRONT_SCREEN_ID)
#undef GRIDFRONT_SCREEN_ID
    showGameCreditScreen,
    Count
};

// Full screens fill the window, menus dock at its side over the map, pop-ups sit in its middle.
enum class ScreenKind { Full, Menu, Popup };

struct ScreenEntry {
    ScreenId id;
    std::string_view name;
    bool ScreenRequests::*reloadOnce;  // the refresh request flag; none for the credits screen
    ScreenKind kind;
};

const ScreenEntry& EntryOf(ScreenId id);
std::optional<ScreenId> ScreenByName(std::string_view name);

}  // namespace gridfront
