#pragma once
// The list-table layer over the save data. Nothing here writes the file unless it says so.
#include <memory>
#include <vector>

#include "state/records.h"
#include "state/save_data.h"

namespace gridfront {

struct MapStore;
class Zorv_Handler;

class Database {
public:
    // ---- map record ----
    // The save's single map record (the id is not used); a save without a map gets an empty one
    // (`MapID` 0).
    static std::shared_ptr<TblMapData> GetMapData(int mapID = 0);
    static void UpdateMapData(std::shared_ptr<TblMapData> map);
    static void AddMapData(std::shared_ptr<TblMapData> map);
    static bool verifyMapCreated();
    // Drops the map record and the central object's current record, and empties the cell store.
    static void clearMapData(MapStore& store);

    // ---- players ----
    // The number of saved rows with an id above 0; 0 while no game is saved.
    static int verifyPlayingGame();
    static std::vector<TblPlayerData> getPlayerDataID(int playerID);
    // The row of that id, or nullptr.
    static TblPlayerData* findPlayerData(int playerID);
    static void addPlayerData(TblPlayerData row);
    // Replaces the row of the same id; false when there is none.
    static bool updatePlayerData(const TblPlayerData& row);
    // Wipes the saved game (settings and tokens stay), resets the central object's per-game
    // state and writes the file.
    static void emptyPlayersData(Zorv_Handler& state);
    // The same for a new game: the history of finished games stays, as the record of the
    // player's career that the history screen and its achievements count.
    static void emptyPlayersDataKeepingHistory(Zorv_Handler& state);

    // ---- relations, actions and pacts: append, no key check, no file write ----
    static void addCountryRelationsData(TblCountryRelations row);
    static void addRelationsActionsData(TblRelationsActions row);
    static void addRelationsAgreementsData(TblRelationsAgreements row);
    static void addRelationsNoSpyOffersData(TblRelationsNoSpyOffers row);
    static void addRelationsResearchOffersData(TblRelationsResearchOffers row);
    static void addRelationsTradeOffersData(TblRelationsTradeOffers row);
    static void addRelationsUnitedNationsOffersData(TblRelationsUnitedNationsOffers row);

    // ---- news ----
    // The highest id of the stored rows, 0 when there is none.
    static int countRelationsNews();
    static int countSpyNews();
    static int countWarNews();
    // Rows whose target is the country.
    static int countPlayerRelationsNews(int countryID);
    static int checkPlayerRelationsNews(int countryID) { return countPlayerRelationsNews(countryID); }
    static int checkSpyNews(int countryID);
    static int countWarNewsPlayer(int countryID);
    // Rows with an id above 0 by sender id ascending (stable).
    static std::vector<TblRelationsNews> getRelationsNews();
    // Rows whose target is the country, newest first.
    static std::vector<TblSpyNews> getSpyNews(int pid);
    // Rows with an id above 0, newest first.
    static std::vector<TblWarNews> getWarNews();
    static void addRelationsNewsData(TblRelationsNews row);
    static void addSpyNewsData(TblSpyNews row);
    static void addWarNewsData(TblWarNews row);

    // ---- market ----
    static TblMarket* findMarketData(int marketID);
    static void addMarketData(TblMarket row);
    // Replaces the row of the same id (appends when there is none).
    static void updateMarketData(const TblMarket& row);

    // ---- history of finished games ----
    // Records with an id above 0, highest id first.
    static std::vector<TblPlayerStatus> getPlayerStatus();
    static void addPlayerStatusData(TblPlayerStatus row);

    // ---- local token table ----
    static int checkTokensTable();
    // Rows whose user id is above 0.
    static int checkTempTokensTable();
    static void emptyTokensData();
    // Appends the empty record (user id 1: 56 zeros and the highest unlocked map 3) and writes.
    static void createEmptyTokensData();
    // Appends the row and writes the file.
    static void addTokensData(TblTokens row);
};

}  // namespace gridfront
