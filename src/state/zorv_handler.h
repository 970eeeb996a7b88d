#pragma once
// The one central state object: the working copies, the live cell store, the current map, the
// market copy, the war, spy and relations records, the account and token values and every
// cross-screen flag. The first instance made becomes Instance.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/database.h"
#include "state/ordered_map.h"
#include "state/records.h"
#include "state/working_copy.h"

namespace gridfront {

class Zorv_Handler {
public:
    Zorv_Handler();
    ~Zorv_Handler();
    Zorv_Handler(const Zorv_Handler&) = delete;
    Zorv_Handler& operator=(const Zorv_Handler&) = delete;

    static Zorv_Handler* Instance;
    static constexpr const char* TAG_SUCCESS = "success";
    static constexpr const char* TAG_USER = "user";

    Database db;

    // ---- working copies ----
    WorkingCopy X, Y, Z, ZZ, Attacker, Defender;
    RelationCopies YY;  // a second Y relation copy

    // Generic forms; the named operations below call them for their slot.
    void getPlayerData(WorkingCopy& slot, int playerNumber);
    void updatePlayerData(const WorkingCopy& slot);
    static void resetPlayerData(WorkingCopy& slot);

    void getPlayerDataX(int playerNumber) { getPlayerData(X, playerNumber); }
    void getPlayerDataY(int playerNumber) { getPlayerData(Y, playerNumber); }
    void getPlayerDataZ(int playerNumber) { getPlayerData(Z, playerNumber); }
    void getPlayerDataZZ(int playerNumber) { getPlayerData(ZZ, playerNumber); }
    void getAttackerPlayerData(int playerNumber) { getPlayerData(Attacker, playerNumber); }
    void getDefenderPlayerData(int playerNumber) { getPlayerData(Defender, playerNumber); }
    void updatePlayerDataX() { updatePlayerData(X); }
    void updatePlayerDataY() { updatePlayerData(Y); }
    void updatePlayerDataZ() { updatePlayerData(Z); }
    void updatePlayerDataZZ() { updatePlayerData(ZZ); }
    void updateAttackerPlayerData() { updatePlayerData(Attacker); }
    void updateDefenderPlayerData() { updatePlayerData(Defender); }
    void resetPlayerDataX() { resetPlayerData(X); }
    void resetAttackerPlayerData() { resetPlayerData(Attacker); }
    // Appends a new saved row built from the X copy; no file write.
    void addPlayerDataX();
    int getTechnologyByUnitPlayerZ(int unitType) const { return Z.TechnologyOfUnit(unitType); }
    int getTechnologyByUnitPlayerZZ(int unitType) const { return ZZ.TechnologyOfUnit(unitType); }

    // ---- relation, action and pact copies ----
    enum class Pact { NoSpy, Research, Trade, UnitedNations };
    void getCountryRelationsData(RelationCopies& slot, int pid, int numberOfPlayers);
    void updateCountryRelations(RelationCopies& slot, int typeUpdate, int pid);
    void getRelationsActionsData(RelationCopies& slot, int pid, int numberOfPlayers);
    void updateRelationsActions(RelationCopies& slot, int typeUpdate, int pid);
    void getRelationsOffersData(Pact pact, RelationCopies& slot, int pid, int numberOfPlayers);
    void updateRelationsOffers(Pact pact, RelationCopies& slot, int typeUpdate, int pid);

    void getCountryRelationsDataX(int pid, int n) { getCountryRelationsData(X, pid, n); }
    void getCountryRelationsDataY(int pid, int n) { getCountryRelationsData(Y, pid, n); }
    void getCountryRelationsDataZ(int pid, int n) { getCountryRelationsData(Z, pid, n); }
    void getCountryRelationsDataYY(int pid, int n) { getCountryRelationsData(YY, pid, n); }
    void getCountryRelationsDataZZ(int pid, int n) { getCountryRelationsData(ZZ, pid, n); }
    void getCountryRelationsDataAttacker(int pid, int n) { getCountryRelationsData(Attacker, pid, n); }
    void getCountryRelationsDataDefender(int pid, int n) { getCountryRelationsData(Defender, pid, n); }
    void updateCountryRelationsY(int typeUpdate, int pid) { updateCountryRelations(Y, typeUpdate, pid); }
    void updateCountryRelationsZ(int typeUpdate, int pid) { updateCountryRelations(Z, typeUpdate, pid); }
    void updateCountryRelationsYY(int typeUpdate, int pid) { updateCountryRelations(YY, typeUpdate, pid); }
    void updateCountryRelationsZZ(int typeUpdate, int pid) { updateCountryRelations(ZZ, typeUpdate, pid); }
    void updateCountryRelationsDefender(int typeUpdate, int pid) { updateCountryRelations(Defender, typeUpdate, pid); }

    void getRelationsActionsDataX(int pid, int n) { getRelationsActionsData(X, pid, n); }
    void getRelationsActionsDataZ(int pid, int n) { getRelationsActionsData(Z, pid, n); }
    void updateRelationsActionsX(int typeUpdate, int pid) { updateRelationsActions(X, typeUpdate, pid); }
    void updateRelationsActionsZ(int typeUpdate, int pid) { updateRelationsActions(Z, typeUpdate, pid); }

    void getRelationsNoSpyOffersDataX(int pid, int n) { getRelationsOffersData(Pact::NoSpy, X, pid, n); }
    void getRelationsNoSpyOffersDataZ(int pid, int n) { getRelationsOffersData(Pact::NoSpy, Z, pid, n); }
    void getRelationsResearchOffersDataX(int pid, int n) { getRelationsOffersData(Pact::Research, X, pid, n); }
    void getRelationsResearchOffersDataZ(int pid, int n) { getRelationsOffersData(Pact::Research, Z, pid, n); }
    void getRelationsResearchOffersDataDefender(int pid, int n) {
        getRelationsOffersData(Pact::Research, Defender, pid, n);
    }
    void getRelationsTradeOffersDataX(int pid, int n) { getRelationsOffersData(Pact::Trade, X, pid, n); }
    void getRelationsTradeOffersDataZ(int pid, int n) { getRelationsOffersData(Pact::Trade, Z, pid, n); }
    void getRelationsTradeOffersDataDefender(int pid, int n) { getRelationsOffersData(Pact::Trade, Defender, pid, n); }
    void getRelationsUnitedNationsOffersDataX(int pid, int n) { getRelationsOffersData(Pact::UnitedNations, X, pid, n); }
    void getRelationsUnitedNationsOffersDataZ(int pid, int n) { getRelationsOffersData(Pact::UnitedNations, Z, pid, n); }
    void updateRelationsNoSpyOffersX(int t, int pid) { updateRelationsOffers(Pact::NoSpy, X, t, pid); }
    void updateRelationsNoSpyOffersZ(int t, int pid) { updateRelationsOffers(Pact::NoSpy, Z, t, pid); }
    void updateRelationsResearchOffersX(int t, int pid) { updateRelationsOffers(Pact::Research, X, t, pid); }
    void updateRelationsResearchOffersZ(int t, int pid) { updateRelationsOffers(Pact::Research, Z, t, pid); }
    void updateRelationsTradeOffersX(int t, int pid) { updateRelationsOffers(Pact::Trade, X, t, pid); }
    void updateRelationsTradeOffersZ(int t, int pid) { updateRelationsOffers(Pact::Trade, Z, t, pid); }
    void updateRelationsUnitedNationsOffersX(int t, int pid) { updateRelationsOffers(Pact::UnitedNations, X, t, pid); }
    void updateRelationsUnitedNationsOffersZ(int t, int pid) { updateRelationsOffers(Pact::UnitedNations, Z, t, pid); }

    // ---- map ----
    OrderedMap<int, std::vector<AI_MemoryEvent>> aiMemory;  // memory only, never saved
    int currentMapID = 0;
    std::string currentMapName;
    std::shared_ptr<TblMapData> currentMapData;
    int mapType = 0, mapWidth = 0, mapHeight = 0, mapTotalTiles = 0, mapTotalCities = 0, mapTotalResources = 0;
    std::shared_ptr<std::vector<int>> mapRules;
    TileStore mapTileData;  // the live cell store
    int ownLandX = 0, ownLandY = 0;
    int totalCanControlLand = 0;
    int actualTurnNumber = 0;
    int mapCameraZoomPosition = 0;

    // ---- cell copies ----
    CellCopy TileZ, TileSource, TileTarget;

    // ---- game flow ----
    bool loadingMapProcess = false, mapLoaded = false, showMap = false, newGameStarted = false,
         initialMapSetupDone = false, finishLoadingPlayersData = false, enterGameData = false,
         isAITurnInProgress = false, leaveApp = false, showEndGameScreen = false, showDisbandUnit = false,
         requestScreenshotOfMainScreen = false, showWarActionResults = false;
    int GameEndStatus = 0;  // 0 running, 1 won, 2 lost
    int errorMapShow = 0;
    int selectedMap = 0, markedMap = 0, selectedDifficulty = 0, markedDifficulty = 0, selectedFlag = 0;

    // ---- map requests ----
    bool showUnitsOptionsMenu = false, showUnitInformation = false, showMovement = false,
         showArtilleryShellingRange = false, showJoinForcesOption = false, showJoinForcesPopup = false,
         showUnitsAIOptionsMenu = false, showBattleshipBombardmentRange = false, showSubmarineStrikingRange = false,
         showCityOptionsMenu = false, showResourceOptionsMenu = false, unitMoveToCity = false,
         showStormAtSeaRange = false, markedStormAtSeaRange = false, showLoadUnit = false, showUnloadUnit = false;
    bool artillerySourceIsCity = false;
    Cell clickedPosition, GeneralSource, GeneralTarget, sourceCityPosition, AdmiralUnitSourcePosition;
    // Source-cell counts of a strike.
    int dataInterceptorsSource = 0, dataBombersSource = 0, dataBattleshipsSource = 0,
        dataAircraftCarriersSource = 0, dataSubmarinesSource = 0;

    // ---- screen requests ----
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

    // ---- hand-over between screens ----
    int countBackClicks = 0, screenRedirect = 0, redirectFromPackages = 0, showStarterPackage = 0;
    int optionViewScreen = 0, optionViewText = 0;  // optionViewScreen 777: the option catalogue's view
    int warSelectedMission = 0, spySelectedMission = 0, targetCountryID = 0;
    bool backToNews = false, spyAction = false;
    int unitsMaxCanBuy = 0, selectedResourcesType = 0, selectedWeaponType = 0, sendMoneyX = 0, showNewsID = 0;
    bool updateWeaponsDepotBuyData = false, updateWeaponsDepotSellData = false;
    int relationsStatus = 0;

    // ---- advertising and promotion ----
    bool showAds = false, requestInterstitial = false, showingAds = false, destroyInterstitialAd = false,
         rewardAdsRedirect = false, sawRewardScreen = false, showRewardCoolDown = false, requestRewardAds = false,
         userChoseToWatchAd = false, showedPopupMessage = false, showRewardVideo = false;
    int showPopup = 0;

    // ---- relations record ----
    int relationsNewsID = 0, relationsSenderCountryID = 0, relationsTargetCountryID = 0;
    std::string relationsSenderName, relationsTargetName;
    int relationsSenderFlag = 0, relationsTargetFlag = 0, relationsActionID = 0;
    int relationsDataA = 0, relationsDataB = 0, relationsDataC = 0, relationsDataD = 0, relationsRespond = 0;
    std::optional<std::vector<int>> relationsDataArray;
    int relationsTurnNumber = 0;
    int relationsSelected = 0;  // the action id last carried out; kept by the resets

    void addRelationsNews(int SenderCountryID, int TargetCountryID, const std::string& SenderName,
                          const std::string& TargetName, int SenderFlag, int TargetFlag, int RelationsAction,
                          int RelationsDataA, int RelationsDataB, int RelationsDataC, int RelationsDataD,
                          int RelationsRespond, std::vector<int> RelationsDataArray);
    void getRelationsNewsID(int id);
    void updateRelationsNewsByID(int rNewsID, int SenderCountryID, int TargetCountryID, const std::string& SenderName,
                                 const std::string& TargetName, int SenderFlag, int TargetFlag, int RelationsAction,
                                 int RelationsDataA, int RelationsDataB, int RelationsDataC, int RelationsDataD,
                                 int RelationsRespond, std::vector<int> RelationsDataArray, int turnNumber);
    void resetRelationsParameters();

    // ---- spy record ----
    int spyNewsID = 0, spyPrimaryCountryID = 0, spyTargetCountryID = 0, spyMissionID = 0;
    int spyDataA = 0, spyDataB = 0;
    std::string spyDataC, spyDataD;
    bool resultsSpyMission = false;
    int spyReadStatus = 0, spyTurnNumber = 0;

    void addSpyNews();
    void getSpyNewsID(int SpyID);
    void resetSpyParameters();

    // ---- war record ----
    int warNewsID = 0, warPrimaryCountryID = 0, warTargetCountryID = 0, warFlagAttacker = 0, warFlagDefender = 0;
    std::string warAttackerName, warDefenderName;
    int warActionID = 0;
    bool resultsWarMission = false;
    int wBattleResults = 0, warTurnNumber = 0, warReadStatus = 0;
    std::optional<std::array<int, kWarDataValues>> WarData;
    // Losses by unit kind (unit types 1..16), attacker and defender.
    int wTroopsAttackerLost = 0, wTroopsDefenderLost = 0, wAPCsAttackerLost = 0, wAPCsDefenderLost = 0,
        wTanksAttackerLost = 0, wTanksDefenderLost = 0, wArtilleryAttackerLost = 0, wArtilleryDefenderLost = 0,
        wAntiAirAttackerLost = 0, wAntiAirDefenderLost = 0, wDronesAttackerLost = 0, wDronesDefenderLost = 0,
        wTransportHelicoptersAttackerLost = 0, wTransportHelicoptersDefenderLost = 0,
        wAttackHelicoptersAttackerLost = 0, wAttackHelicoptersDefenderLost = 0, wInterceptorsAttackerLost = 0,
        wInterceptorsDefenderLost = 0, wBombersAttackerLost = 0, wBombersDefenderLost = 0,
        wTransportShipsAttackerLost = 0, wTransportShipsDefenderLost = 0, wBattleshipsAttackerLost = 0,
        wBattleshipsDefenderLost = 0, wAircraftCarriersAttackerLost = 0, wAircraftCarriersDefenderLost = 0,
        wSubmarinesAttackerLost = 0, wSubmarinesDefenderLost = 0, wBallisticAttackerLost = 0,
        wBallisticDefenderLost = 0, wAntiBallisticAttackerLost = 0, wAntiBallisticDefenderLost = 0;
    // Battle details.
    int wDetectedByEnemy = 0, wMissilesLaunchedSuccessfully = 0, wIndustryAttackTypeLost = 0,
        wIndustryAttackAttackerLost = 0, wEnemyLandMines = 0, wEnemySeaMines = 0, wEnemyFortified = 0,
        warNewsStep1ID = 0, warNewsStep2ID = 0, warNewsStep3ID = 0, warDogfightWonByAttacker = 0,
        warAntiAirPenetrated = 0, warMissionAborted = 0, wTechLostTypeID = 0, wTechLostLevels = 0,
        wOtherTechLevelsLost = 0, wDefenderAAUnitsOnTarget = 0, wMissilesIntercepted = 0, wMissilesHit = 0;
    // Storm at sea: the forces at the start.
    int InitialAttackerInterceptorsSAS = 0, InitialAttackerBombersSAS = 0, InitialDefenderInterceptorsSAS = 0,
        InitialDefenderBombersSAS = 0, InitialAttackerBattleshipsSAS = 0, InitialAttackerSubmarinesSAS = 0,
        InitialDefenderBattleshipsSAS = 0, InitialDefenderSubmarinesSAS = 0, InitialAttackerCarriersSAS = 0,
        InitialDefenderCarriersSAS = 0;
    int wBattleshipsAttackerLost_Surface = 0, wBattleshipsDefenderLost_Surface = 0,
        wSubmarinesAttackerLost_Subsurface = 0, wSubmarinesDefenderLost_Subsurface = 0;
    int wLoadedUnitLostCompletely = 0, wLoadedUnitCasualty = 0;

    // Zeroes the war record and every loss counter; warSelectedMission stays.
    void resetWarParameters();
    // The 68 war-data values packed from the war record.
    std::array<int, kWarDataValues> createWarData() const;
    void addWarNews();
    // Copies that row into the war record and unpacks its war data; no such row changes nothing.
    void getWarNewsID(int WarID);
    // Adds to the defender's loss counter of unit type 1..16; other types are ignored.
    void RecordDefenderLossGlobally(int unitType, int quantity);

    // ---- finished-game record ----
    int statusID = 0, statusCountryID = 0, sTotalTiles = 0, sTotalCities = 0, sTotalFactories = 0,
        sTotalGenerals = 0, sTotalAdmirals = 0, sTotalCanControlLand = 0, sGameEndStatus = 0, sTotalTurns = 0;
    void addPlayerStatus(int PlayerCountryID, int TotalTiles, int TotalCities, int TotalFactories, int TotalGenerals,
                         int TotalAdmirals, int TotalCanControlLand, int GameEndStatus, int TotalTurns);

    // ---- market ----
    MarketCopy market;  // `Available<R>` -> market.Available[id of R], `MarketID` -> market.MarketID
    void getMarketData();
    void updateMarketData();
    void addMarketData();
    // The human's production per turn of each resource (memory only): `FactoriesGet<R>X`.
    std::array<int, kResourceTypes + 1> FactoriesGetX{};
    static int GetFactoriesProductionX(int resourceType, int production);

    // ---- account and tokens ----
    std::string deviceUniqueID, cSecretKey, cHashedKey, externalUserID;
    int externalType = 0;
    int RegisterPlayerStatus = 0, LoadPlayerDataStatus = 0, connectDataStatus = 0, connectAccountStatusFinal = 0,
        deleteAccountProcess = 0, checkVersionStatus = 0, connectType = 0, boughtOptionNum = 0,
        selectedFreeOption = 0, freeTokensAdded = 0;
    bool finishToRunServer = false, gotTokensData = false, checkGameVersionInServer = false,
         updateConnectScreen = false, accountConnected = false;
    bool callFacebook = false, callInstegram = false, callTwitter = false, callYoutube = false, callTikTok = false,
         callDiscord = false;
    std::string countryCode, connectedEmail, connectedPassword, connectedCode, codeGet;
    // The account copy. `gameOption<n>` -> gameOption[n] (1..50), `achievement<n>` ->
    // achievement[n], `completedAchievement<n>` -> completedAchievement[n] (1..30; index 0 unused).
    int uID = 0, packagesBought = 0, tokensNum = 0, tokensUsed = 0;
    std::array<int, 51> gameOption{};
    int noAdsOption = 0;
    int bonusFacebook = 0, bonusTwitter = 0, bonusYoutube = 0, bonusInstagram = 0, bonusDiscord = 0,
        bonusTiktok = 0, bonusNewsletter = 0, bonusFeedback = 0;
    int CheckVideoRewards = 0, uGamesCompleted = 0, uExperience = 0, newPlayer = 0, allowPackages = 0;
    int uMaxMapUnlocked = 3;
    std::array<int, 31> achievement{};
    std::array<int, 31> completedAchievement{};  // memory only
    int activateAchievement = 0, markedAchievement = 0;

    // The 57 values of the local token record, as decimal texts.
    std::vector<std::string> tokenLineValues() const;
    void getTokensInformation();
    void loadEmptyAccount();
    void addTokensRow();
    void updateTokensInformation();

    // ---- localisation ----
    bool isFontLTR = true;

    // Empties the live cell store and the memory, sets a fresh empty map record and resets every
    // per-game value (working copies, map header, turn, news, spy and war records, flags).
    void ResetGameSessionData();

private:
    void computePower(PlayerCopy& copy) const;
};

}  // namespace gridfront
