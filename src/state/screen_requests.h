#pragma once
// The screens' redraw requests.
#include <string>

#include "state/message_codes.h"

namespace gridfront {

// Flags of screens that the server replies raise: the start screen's update notice, the token
// shop's signal to load the account after a registration, the delete-account pop-up's redraw.
struct ServerScreenFlags {
    bool showUpdateGamePopup = false;
    bool showUpdateGameOnce = false;
    bool runConnectionToServer = false;
    bool reloadScreen = false;
};

// Where the message dialog's close button leads. Every value outside 1..23 opens the main map
// screen; the map engine's messages use Map.
enum class ReturnScreen : int {
    NewSinglePlayer = 1,
    Difficulty = 2,
    Maps = 3,
    WeaponsDepotBuy = 4,
    WeaponsDepotSell = 5,
    Technology = 6,
    Market = 7,
    Diplomacy = 8,
    MilitaryAssistance = 9,
    JoinForces = 10,
    UnitUpgrades = 11,
    UnitOptions = 12,
    SpyMissionApproval = 13,  // the approval in its spy view
    SpyResults = 14,
    CityUpgrade = 15,
    SiteUpgrade = 16,
    CityDefenses = 17,
    SiteDefenses = 18,
    CityOptions = 19,
    CityJoinForces = 20,
    WarMissionApproval = 21,  // the approval in the war view its opener set
    StartScreen = 22,
    Packages = 23,
    Map = 100,
};

// What the message dialog shows when it opens next: the message code (0 none), where its close
// button leads (1..23, any other value the main map screen; the map engine's messages use 100),
// the unit type that codes 16 and 47 name, and the file or folder that codes 90 and 91 name.
struct MessageRequest {
    int generalErrorShow = 0;
    int redirectToScreen = 0;
    int unitType = 0;
    std::string path;  // the file or folder a message names
};

// The end-of-game screen's notice of a map just unlocked: due after the win that unlocked it, and
// shown once (the new-game screen lets the next unlock be announced again).
struct UnlockNoticeRequest {
    bool showUnlockedNewMapMessageOnce = false;
    bool unlockedNewMap = false;
};

struct StartScreenRequests {
    // Post the account load on the next frame the start screen is shown.
    bool runConnectionToServer = false;
    // The player was told that the saved game could not be read (once a run).
    bool keptAsideSaveTold = false;
    // The same for the settings file.
    bool keptAsideSettingsTold = false;
};

struct ScreenRequests {
    ServerScreenFlags serverScreens;
    MessageRequest message;
    UnlockNoticeRequest unlockNotice;
    StartScreenRequests startScreen;

    // One flag per screen, raised before the screen is shown or asked to redraw and cleared by its
    // fill routine. A screen that has none here yet adds its own beside these.
    bool menuBuyResourcesReloadOnce = false, menuBuyWeaponsReloadOnce = false, menuConnectAccountReloadOnce = false,
         menuDiplomacyReloadOnce = false, menuDiplomacySendMoneyReloadOnce = false,
         menuSelectAchievementsReloadOnce = false, menuSelectCityCreateGeneralReloadOnce = false,
         menuSelectCityDefensesBuyReloadOnce = false, menuSelectCityDefensesReloadOnce = false,
         menuSelectCityOptionsReloadOnce = false, menuSelectCityUpgradeReloadOnce = false,
         menuSelectFreeTokensReloadOnce = false, menuSelectKeyboardReloadOnce = false,
         menuSelectLanguageReloadOnce = false, menuSelectMainReloadOnce = false, menuSelectMapReloadOnce = false,
         menuSelectNewsReloadOnce = false, menuSelectResourceDefensesBuyReloadOnce = false,
         menuSelectResourceDefensesReloadOnce = false, menuSelectResourceOptionsReloadOnce = false,
         menuSelectResourceUpgradeReloadOnce = false, menuSelectSpyOptionsReloadOnce = false,
         menuSelectSpyResultsReloadOnce = false, menuSelectTutorialReloadOnce = false,
         menuSelectUnitEngineeringReloadOnce = false, menuSelectUnitOptionsAIReloadOnce = false,
         menuSelectUnitOptionsReloadOnce = false, menuSelectWarOptionsReloadOnce = false,
         menuSelectWarResultsReloadOnce = false, menuSellResourcesReloadOnce = false,
         menuSellWeaponsReloadOnce = false, popCityJoinForcesReloadOnce = false, popCityViewReloadOnce = false,
         popClearGameCacheReloadOnce = false, popConnectUserReloadOnce = false, popCountryViewReloadOnce = false,
         popDecideYesOrNoReloadOnce = false, popDeleteAccountReloadOnce = false, popErrorShowReloadOnce = false,
         popExitGameReloadOnce = false, popInformationViewReloadOnce = false, popJoinForcesReloadOnce = false,
         popMilitaryAssistanceReloadOnce = false, popMissionApprovalReloadOnce = false,
         popResourceViewReloadOnce = false, popSelectAdmiralReloadOnce = false, popSelectGeneralReloadOnce = false,
         popSetNameReloadOnce = false, popUnitUpgradesReloadOnce = false, popUnitViewReloadOnce = false,
         showGameDiplomacyReloadOnce = false, showGameDiplomacyResultsReloadOnce = false,
         showGameEconomyReloadOnce = false, showGameEndReloadOnce = false, showGameFactoriesReloadOnce = false,
         showGameMainScreenReloadOnce = false, showGameMarketReloadOnce = false,
         showGameNewsRelationsReloadOnce = false, showGameNewsRewardReloadOnce = false,
         showGameNewsSpyReloadOnce = false, showGameNewsWarReloadOnce = false, showGamePackagesReloadOnce = false,
         showGamePassTurnLoadingReloadOnce = false, showGamePlayerStatusReloadOnce = false,
         showGameRanksAndPowerReloadOnce = false, showGameSettingsReloadOnce = false,
         showGameStartNewLoadingReloadOnce = false, showGameStartScreenReloadOnce = false,
         showGameTechnologyScreenReloadOnce = false, showGameWeaponsDepotBuyReloadOnce = false,
         showGameWeaponsDepotReloadOnce = false, showGameWeaponsDepotSellReloadOnce = false,
         showGameWeaponsDepotUnitsListReloadOnce = false;
    // The new-game road: the set-up screen, its difficulty and flag pickers, the continue question.
    bool showGameStartNewSinglePlayerReloadOnce = false, menuSelectDifficultyReloadOnce = false,
         popSelectFlagsReloadOnce = false, popSinglePlayerContinueReloadOnce = false;

    // ---- hand-over between screens ----
    int countBackClicks = 0, screenRedirect = 0, redirectFromPackages = 0, showStarterPackage = 0;
    int optionViewScreen = 0, optionViewText = 0;  // optionViewScreen 777: the option catalogue's view
    int warSelectedMission = 0, spySelectedMission = 0, targetCountryID = 0;
    bool backToNews = false, spyAction = false;
    int unitsMaxCanBuy = 0, selectedResourcesType = 0, selectedWeaponType = 0, sendMoneyX = 0, showNewsID = 0;
    bool updateWeaponsDepotBuyData = false, updateWeaponsDepotSellData = false;
    int relationsStatus = 0;
};

}  // namespace gridfront
