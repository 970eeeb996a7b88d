#pragma once
// The one central state object: the working copies, the live cell store, the current map, the
// market copy, the war, spy and relations records, the account and token values and every
// cross-screen flag. The game's services make the one object of a run and publish it as Instance;
// code reaches it through its parameters.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/account.h"
#include "state/map_requests.h"
#include "state/map_store.h"
#include "state/records.h"
#include "state/screen_requests.h"
#include "state/war_record.h"
#include "state/working_copy.h"

namespace gridfront {

class Zorv_Handler : public MapStore, public MapRequests, public ScreenRequests, public WarRecord, public Account {
public:
    Zorv_Handler();
    ~Zorv_Handler();
    Zorv_Handler(const Zorv_Handler&) = delete;
    Zorv_Handler& operator=(const Zorv_Handler&) = delete;

    // Set by the owner of the run's object (and cleared when that object goes).
    static Zorv_Handler* Instance;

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
    // Clears the clicked cell's copy and the four range requests of the map (the unit, city and
    // site menus do it when shown); what a fleet carries stays for the loading menus.
    void resetDataZ();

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

    // ---- game flow ----
    bool loadingMapProcess = false, mapLoaded = false, showMap = false, newGameStarted = false,
         initialMapSetupDone = false, finishLoadingPlayersData = false, enterGameData = false,
         isAITurnInProgress = false, leaveApp = false, showEndGameScreen = false, showDisbandUnit = false,
         requestScreenshotOfMainScreen = false, showWarActionResults = false;
    int GameEndStatus = 0;  // 0 running, 1 won, 2 lost
    int errorMapShow = 0;
    int selectedMap = 0, markedMap = 0, selectedDifficulty = 0, markedDifficulty = 0, selectedFlag = 0;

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

    // ---- war record (the fields are WarRecord's) ----
    // Zeroes the war record and every loss counter; warSelectedMission stays.
    void resetWarParameters();
    void addWarNews();
    // Copies that row into the war record and unpacks its war data; no such row changes nothing.
    void getWarNewsID(int WarID);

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
    // Stores the production of kind 1..18 in FactoriesGetX and returns it; 0 for any other kind.
    int GetFactoriesProductionX(int resourceType, int production);

    // Empties the live cell store and the memory, sets a fresh empty map record and resets every
    // per-game value (working copies, map header, turn, news, spy and war records, flags).
    void ResetGameSessionData();

private:
    void computePower(PlayerCopy& copy) const;
};

}  // namespace gridfront
