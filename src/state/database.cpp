/*
 * Gives the game list-like access to the tables of the save data held in memory. Queries scan the
 * rows from the start and return counts, sorted copies or pointers to stored rows, while the add
 * methods append without checking for a duplicate id. Changes stay in memory until something
 * saves: here that is done by the two methods that wipe a game and by addTokensData. Callers of
 * the other methods have to see to the save themselves.
 */
#include "state/database.h"

#include <algorithm>

#include "state/mcrypt.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {
GameStateData& Game() { return SaveManager::game(); }

// The column is passed as a member pointer, so one scan serves several row types. Ids 3, 7 and 5
// give 7, not the row count 3; starting from 0 means an empty table or one with only negative ids
// gives 0.
template <class Row, class Member>
int HighestId(const std::vector<Row>& rows, Member id) {
    int highest = 0;
    for (const auto& r : rows) highest = std::max(highest, r.*id);
    return highest;
}

template <class Row>
int CountTarget(const std::vector<Row>& rows, int countryID) {
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [&](const Row& r) { return r.TargetCountryID == countryID; }));
}
}  // namespace

// ---- map record ----

std::shared_ptr<TblMapData> Database::GetMapData(int) {
    auto& map = Game().tblMapData;
    // The new record is stored as well as returned, so what the caller writes into it becomes part
    // of the save data.
    if (!map) map = std::make_shared<TblMapData>();
    return map;
}

void Database::UpdateMapData(std::shared_ptr<TblMapData> map) { Game().tblMapData = std::move(map); }
void Database::AddMapData(std::shared_ptr<TblMapData> map) { Game().tblMapData = std::move(map); }

bool Database::verifyMapCreated() {
    const auto& map = Game().tblMapData;
    // A record that exists is not enough, because GetMapData puts an empty one with MapID 0 in
    // place when asked.
    return map && map->MapID > 0;
}

void Database::clearMapData(MapStore& store) {
    // The save data and the store each hold their own shared pointer, so both are released; a
    // record still held elsewhere stays alive.
    Game().tblMapData.reset();
    store.currentMapData.reset();
    store.mapTileData.clear();
}

// ---- players ----

int Database::verifyPlayingGame() {
    const auto& rows = Game().tblPlayerData;
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r.PlayerID > 0; }));
}

// The rows are copies, so changing them does not touch the save; findPlayerData gives the stored
// row itself.
std::vector<TblPlayerData> Database::getPlayerDataID(int playerID) {
    std::vector<TblPlayerData> out;
    for (const auto& r : Game().tblPlayerData) {
        if (r.PlayerID == playerID) out.push_back(r);
    }
    return out;
}

// Returns the first match. The pointer leads into the table's vector, so adding a player or wiping
// the game can invalidate it.
TblPlayerData* Database::findPlayerData(int playerID) {
    for (auto& r : Game().tblPlayerData) {
        if (r.PlayerID == playerID) return &r;
    }
    return nullptr;
}

void Database::addPlayerData(TblPlayerData row) { Game().tblPlayerData.push_back(std::move(row)); }

// Overwrites the whole row, so the caller should start from a full copy of it and not fill in only
// the changed fields.
bool Database::updatePlayerData(const TblPlayerData& row) {
    TblPlayerData* stored = findPlayerData(row.PlayerID);
    if (!stored) return false;
    *stored = row;
    return true;
}

void Database::emptyPlayersData(Zorv_Handler& state) {
    SaveManager::Data().game = GameStateData{};
    SaveManager::PlayerSettings().gameBooked = 0;
    state.ResetGameSessionData();
    // Saving comes last so that the file receives the emptied game and the cleared gameBooked
    // together.
    SaveManager::Save();
}

void Database::emptyPlayersDataKeepingHistory(Zorv_Handler& state) {
    // The history is moved out before the next line replaces the whole game state, which would
    // otherwise destroy it, and is put back before saving.
    auto history = std::move(Game().tblPlayerStatus);
    SaveManager::Data().game = GameStateData{};
    Game().tblPlayerStatus = std::move(history);
    SaveManager::PlayerSettings().gameBooked = 0;
    state.ResetGameSessionData();
    SaveManager::Save();
}

// ---- relations ----

void Database::addCountryRelationsData(TblCountryRelations row) { Game().tblCountryRelations.push_back(std::move(row)); }
void Database::addRelationsActionsData(TblRelationsActions row) { Game().tblRelationsActions.push_back(std::move(row)); }
void Database::addRelationsAgreementsData(TblRelationsAgreements row) {
    Game().tblRelationsAgreements.push_back(std::move(row));
}
void Database::addRelationsNoSpyOffersData(TblRelationsNoSpyOffers row) {
    Game().tblRelationsNoSpyOffers.push_back(std::move(row));
}
void Database::addRelationsResearchOffersData(TblRelationsResearchOffers row) {
    Game().tblRelationsResearchOffers.push_back(std::move(row));
}
void Database::addRelationsTradeOffersData(TblRelationsTradeOffers row) {
    Game().tblRelationsTradeOffers.push_back(std::move(row));
}
void Database::addRelationsUnitedNationsOffersData(TblRelationsUnitedNationsOffers row) {
    Game().tblRelationsUnitedNationsOffers.push_back(std::move(row));
}

// ---- news ----

int Database::countRelationsNews() { return HighestId(Game().tblRelationsNews, &TblRelationsNews::RelationsID); }
int Database::countSpyNews() { return HighestId(Game().tblSpyNews, &TblSpyNews::SpyID); }
int Database::countWarNews() { return HighestId(Game().tblWarNews, &TblWarNews::WarID); }
int Database::countPlayerRelationsNews(int countryID) { return CountTarget(Game().tblRelationsNews, countryID); }
int Database::checkSpyNews(int countryID) { return CountTarget(Game().tblSpyNews, countryID); }
int Database::countWarNewsPlayer(int countryID) { return CountTarget(Game().tblWarNews, countryID); }

std::vector<TblRelationsNews> Database::getRelationsNews() {
    std::vector<TblRelationsNews> out;
    for (const auto& r : Game().tblRelationsNews) {
        if (r.RelationsID > 0) out.push_back(r);
    }
    // Rows of one sender stay in the order they were stored, which a plain sort would not promise.
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a.SenderCountryID < b.SenderCountryID; });
    return out;
}

std::vector<TblSpyNews> Database::getSpyNews(int pid) {
    std::vector<TblSpyNews> out;
    for (const auto& r : Game().tblSpyNews) {
        // Only the target is tested here, so rows with an id of 0 or below are returned too,
        // unlike in getRelationsNews and getWarNews.
        if (r.TargetCountryID == pid) out.push_back(r);
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.SpyID > b.SpyID; });
    return out;
}

std::vector<TblWarNews> Database::getWarNews() {
    std::vector<TblWarNews> out;
    for (const auto& r : Game().tblWarNews) {
        if (r.WarID > 0) out.push_back(r);
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.WarID > b.WarID; });
    return out;
}

void Database::addRelationsNewsData(TblRelationsNews row) { Game().tblRelationsNews.push_back(std::move(row)); }
void Database::addSpyNewsData(TblSpyNews row) { Game().tblSpyNews.push_back(std::move(row)); }
void Database::addWarNewsData(TblWarNews row) { Game().tblWarNews.push_back(std::move(row)); }

// ---- market ----

TblMarket* Database::findMarketData(int marketID) {
    for (auto& r : Game().tblMarket) {
        if (r.MarketID == marketID) return &r;
    }
    return nullptr;
}

void Database::addMarketData(TblMarket row) { Game().tblMarket.push_back(std::move(row)); }

// Updates the first row with this id in place, which keeps its position in the table; an unknown
// id is added at the end.
void Database::updateMarketData(const TblMarket& row) {
    if (TblMarket* stored = findMarketData(row.MarketID)) {
        *stored = row;
    } else {
        addMarketData(row);
    }
}

// ---- finished games ----

std::vector<TblPlayerStatus> Database::getPlayerStatus() {
    std::vector<TblPlayerStatus> out;
    for (const auto& r : Game().tblPlayerStatus) {
        if (r.StatusID > 0) out.push_back(r);
    }
    // Sorting works on the copy, so the stored history keeps its own order.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.StatusID > b.StatusID; });
    return out;
}

void Database::addPlayerStatusData(TblPlayerStatus row) { Game().tblPlayerStatus.push_back(std::move(row)); }

// ---- tokens ----

int Database::checkTokensTable() { return static_cast<int>(SaveManager::Data().tblTokens.size()); }

// Counts fewer rows than checkTokensTable when some have a user id of 0 or below.
int Database::checkTempTokensTable() {
    const auto& rows = SaveManager::Data().tblTokens;
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r.UserID > 0; }));
}

// Clears memory only; the file keeps the old rows until a later save, such as the one
// createEmptyTokensData causes.
void Database::emptyTokensData() { SaveManager::Data().tblTokens.clear(); }

void Database::createEmptyTokensData() {
    std::string line;
    // The 56 zeros and the closing 3 make 57 values, in the order Account reads them, so a change
    // to that record's length or order has to be repeated here.
    for (int i = 0; i < 56; ++i) line += "0,";
    line += "3";
    addTokensData({1, MCrypt::EncryptRecord(line)});
}

void Database::addTokensData(TblTokens row) {
    SaveManager::Data().tblTokens.push_back(std::move(row));
    // Unlike the other add methods, this one writes at once, so a new token row does not wait for
    // the next game save.
    SaveManager::Save();
}

}  // namespace gridfront
