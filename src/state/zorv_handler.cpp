/*
 * Moves data between the rows of the current save and the working copies that the game edits. A
 * get method copies a row into a slot, the caller changes the slot, and the matching update method
 * writes it back; until then the save is unchanged. Player rows also get their power computed on
 * loading, from the map cells or from the counts of a running TallyPass. News records pass through
 * one set of fields per kind, so loading another entry overwrites the previous one.
 * ResetGameSessionData empties this shared state between games.
 */
#include "state/zorv_handler.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "state/database.h"
#include "state/functions.h"
#include "state/mcrypt.h"
#include "state/numbers.h"
#include "state/power.h"
#include "state/save_manager.h"

namespace gridfront {

Zorv_Handler* Zorv_Handler::Instance = nullptr;

Zorv_Handler::Zorv_Handler() = default;

Zorv_Handler::~Zorv_Handler() {
    // The check keeps the end of one handler from clearing the pointer to another.
    if (Instance == this) Instance = nullptr;
}

namespace {

// Entries 0..n of a stored row; entries the row lacks count as 0.
std::vector<int> CopyEntries(const std::vector<int>& stored, int numberOfPlayers) {
    // The clamp keeps a negative count from turning into a huge size; 0 players still gives one
    // entry, index 0.
    const int n = std::clamp(numberOfPlayers, 0, kMaxPlayers);
    std::vector<int> copy(static_cast<std::size_t>(n) + 1, 0);
    // With 5 players and a stored row of 3 entries the copy has 6, the last three 0; with a longer
    // row the surplus is left out.
    for (std::size_t i = 0; i < copy.size() && i < stored.size(); ++i) copy[i] = stored[i];
    return copy;
}

// Returns the first match in a linear search. The pointer leads into the vector, so adding or
// removing rows can invalidate it; use it at once and do not keep it.
template <class Row, class IdMember>
Row* FindRow(std::vector<Row>& rows, IdMember id, int value) {
    for (auto& r : rows) {
        if (r.*id == value) return &r;
    }
    return nullptr;
}

// Builds a complete row from the named fields. The computed power totals have no column and are
// not saved.
TblPlayerData RowFrom(const PlayerCopy& c) {
    TblPlayerData row;
    row.PlayerID = c.PlayerID;
    row.GameMap = c.GameMap;
    row.MapType = c.MapType;
    row.MapNumberPlayers = c.MapNumberPlayers;
    row.MapResources = c.MapResources;
    row.MapTotalTiles = c.MapTotalTiles;
    row.IsHuman = c.IsHuman;
    row.Flag = c.PlayerFlag;
    row.CountryName = c.CountryName;
    row.GameDifficulty = c.GameDifficulty;
    row.TurnNumber = c.TurnNumber;
    row.AiFocus = c.AiFocus;
    row.AiFocusTurnsRemaining = c.AiFocusTurnsRemaining;
    row.AiSavingsForTech = c.AiSavingsForTech;
    row.AiSavingsForEconomy = c.AiSavingsForEconomy;
    row.AiSavingsForMilitary = c.AiSavingsForMilitary;
    // Packed afresh from the fields: a change made in c.PlayerData alone would not reach the save.
    row.PlayerData = c.Pack();
    return row;
}

}  // namespace

// ---- working copies ----

void Zorv_Handler::resetPlayerData(WorkingCopy& slot) { static_cast<PlayerCopy&>(slot) = PlayerCopy{}; }

// Reads the stocks and technologies of the copy, so it has to run after Unpack.
void Zorv_Handler::computePower(PlayerCopy& copy) const {
    const int id = copy.PlayerID;
    // While a TallyPass is alive its counts are used and no cell is visited; otherwise, or for an
    // id outside 0..kMaxPlayers, the whole map is walked for this player.
    const auto holdings = frozenHoldings && id >= 0 && id <= kMaxPlayers ? (*frozenHoldings)[static_cast<std::size_t>(id)]
                                                                          : Power::CountHoldings(mapTileData, id);
    copy.totalMilitaryPower = Power::GetTotalMilitaryPower(copy, holdings);
    copy.totalEconomyPower = Power::GetTotalEconomyPower(copy, holdings);
    // Clamped, as two large totals could exceed the range of int.
    copy.totalPower = AddClamped(copy.totalMilitaryPower, copy.totalEconomyPower);
}

// Clears the player part of the slot first, so a failed load leaves PlayerID 0 and not the
// previous player's values. The relation copies in the same slot are untouched and are loaded by
// their own methods.
void Zorv_Handler::getPlayerData(WorkingCopy& slot, int playerNumber) {
    resetPlayerData(slot);
    if (playerNumber <= 0 || Database::verifyPlayingGame() <= 0) return;
    const TblPlayerData* row = Database::findPlayerData(playerNumber);
    if (!row) return;
    slot.PlayerID = row->PlayerID;
    slot.IsHuman = row->IsHuman;
    slot.PlayerFlag = row->Flag;
    slot.GameDifficulty = row->GameDifficulty;
    slot.TurnNumber = row->TurnNumber;
    slot.GameMap = row->GameMap;
    slot.MapType = row->MapType;
    slot.MapNumberPlayers = row->MapNumberPlayers;
    slot.MapResources = row->MapResources;
    slot.MapTotalTiles = row->MapTotalTiles;
    slot.CountryName = row->CountryName;
    slot.AiFocus = row->AiFocus;
    slot.AiFocusTurnsRemaining = row->AiFocusTurnsRemaining;
    slot.AiSavingsForTech = row->AiSavingsForTech;
    slot.AiSavingsForEconomy = row->AiSavingsForEconomy;
    slot.AiSavingsForMilitary = row->AiSavingsForMilitary;
    // Kept as loaded, next to the fields that callers edit; updatePlayerData does not read it.
    slot.PlayerData = row->PlayerData;
    slot.Unpack(row->PlayerData);
    computePower(slot);
}

void Zorv_Handler::updatePlayerData(const WorkingCopy& slot) {
    // A cleared or unloaded slot has PlayerID 0 and is not written.
    if (slot.PlayerID <= 0) return;
    Database::updatePlayerData(RowFrom(slot));
}

// Has no id check of its own, unlike updatePlayerData, so X must be filled in before the call.
void Zorv_Handler::addPlayerDataX() { Database::addPlayerData(RowFrom(X)); }

// ---- relations, actions and pacts ----

void Zorv_Handler::getCountryRelationsData(RelationCopies& slot, int pid, int numberOfPlayers) {
    auto* row = FindRow(SaveManager::game().tblCountryRelations, &TblCountryRelations::CRPlayerID, pid);
    if (!row) {
        // No row: every entry reads as level 0, never as the previous country's.
        slot.countryRelationsData.reset();
        // The edited copy still gets its full length, so callers can index it by player even
        // without a row.
        slot.countryRelationsID = CopyEntries({}, numberOfPlayers);
        return;
    }
    // Two copies on purpose: this one keeps the stored array at its own length, the next one is
    // cut or padded to the number of players.
    slot.countryRelationsData = row->CountryRelationsCountryData;
    slot.countryRelationsID = CopyEntries(row->CountryRelationsCountryData, numberOfPlayers);
}

// typeUpdate 1 saves the edited entries; any other value writes back the array as it was loaded.
void Zorv_Handler::updateCountryRelations(RelationCopies& slot, int typeUpdate, int pid) {
    if (pid <= 0) return;
    // Without a loaded array there is nothing to write back, and reading the empty optional below
    // would be undefined.
    if (typeUpdate != 1 && !slot.countryRelationsData) return;
    // The slot keeps the array chosen for saving, even when no row is found to take it.
    slot.countryRelationsDataDiplomacy = typeUpdate == 1 ? slot.countryRelationsID : *slot.countryRelationsData;
    if (auto* row = FindRow(SaveManager::game().tblCountryRelations, &TblCountryRelations::CRPlayerID, pid)) {
        // Replaces the whole array, so with type 1 the stored row takes the length of the edited
        // copy.
        row->CountryRelationsCountryData = slot.countryRelationsDataDiplomacy;
    }
}

// Works like getCountryRelationsData on the actions table; a missing row gives zeroes of full
// length.
void Zorv_Handler::getRelationsActionsData(RelationCopies& slot, int pid, int numberOfPlayers) {
    auto* row = FindRow(SaveManager::game().tblRelationsActions, &TblRelationsActions::RAPlayerID, pid);
    if (!row) {
        slot.relationsActionsData.reset();
        slot.relationsActionsID = CopyEntries({}, numberOfPlayers);
        return;
    }
    slot.relationsActionsData = row->RelationsActionsData;
    slot.relationsActionsID = CopyEntries(row->RelationsActionsData, numberOfPlayers);
}

// Follows the same typeUpdate rule as updateCountryRelations. A country without a row is skipped,
// not given a new one.
void Zorv_Handler::updateRelationsActions(RelationCopies& slot, int typeUpdate, int pid) {
    if (pid <= 0) return;
    if (typeUpdate != 1 && !slot.relationsActionsData) return;
    auto* row = FindRow(SaveManager::game().tblRelationsActions, &TblRelationsActions::RAPlayerID, pid);
    if (row) row->RelationsActionsData = typeUpdate == 1 ? slot.relationsActionsID : *slot.relationsActionsData;
}

namespace {

// Member pointers to the three fields that belong to one kind of pact, which lets one load and one
// save method serve all four kinds.
struct PactAccess {
    std::optional<std::vector<int>> RelationCopies::*data;
    std::vector<int> RelationCopies::*id;
    int RelationCopies::*total;
};

PactAccess AccessOf(Zorv_Handler::Pact pact) {
    switch (pact) {
        case Zorv_Handler::Pact::NoSpy:
            return {&RelationCopies::relationsNoSpyOffersData, &RelationCopies::relationsNoSpyOffersID,
                    &RelationCopies::totalNoSpyPartners};
        case Zorv_Handler::Pact::Research:
            return {&RelationCopies::relationsResearchOffersData, &RelationCopies::relationsResearchOffersID,
                    &RelationCopies::totalResearchPartners};
        case Zorv_Handler::Pact::Trade:
            return {&RelationCopies::relationsTradeOffersData, &RelationCopies::relationsTradeOffersID,
                    &RelationCopies::totalTradePartners};
        // Leaves the switch for the return below it, so the function ends with a value on any
        // path; a new kind of pact needs its own case or it would share these fields.
        case Zorv_Handler::Pact::UnitedNations:
            break;
    }
    return {&RelationCopies::relationsUnitedNationsOffersData, &RelationCopies::relationsUnitedNationsOffersID,
            &RelationCopies::totalUnitedNationsPartners};
}

// The stored array of pid's pact row of that kind, or nullptr.
std::vector<int>* PactRow(Zorv_Handler::Pact pact, int pid) {
    // Mirrors AccessOf on the side of the save. The two must pair the same tables and fields, or a
    // pact would be loaded from one place and saved to another.
    auto& g = SaveManager::game();
    switch (pact) {
        case Zorv_Handler::Pact::NoSpy: {
            auto* r = FindRow(g.tblRelationsNoSpyOffers, &TblRelationsNoSpyOffers::CountryID, pid);
            return r ? &r->RelationsNoSpyOffersData : nullptr;
        }
        case Zorv_Handler::Pact::Research: {
            auto* r = FindRow(g.tblRelationsResearchOffers, &TblRelationsResearchOffers::CountryID, pid);
            return r ? &r->RelationsResearchOffersData : nullptr;
        }
        case Zorv_Handler::Pact::Trade: {
            auto* r = FindRow(g.tblRelationsTradeOffers, &TblRelationsTradeOffers::CountryID, pid);
            return r ? &r->RelationsTradeOffersData : nullptr;
        }
        case Zorv_Handler::Pact::UnitedNations:
            break;
    }
    auto* r = FindRow(g.tblRelationsUnitedNationsOffers, &TblRelationsUnitedNationsOffers::CountryID, pid);
    return r ? &r->RelationsUnitedNationsOffersData : nullptr;
}

}  // namespace

void Zorv_Handler::getRelationsOffersData(Pact pact, RelationCopies& slot, int pid, int numberOfPlayers) {
    const PactAccess a = AccessOf(pact);
    // Set before the lookup, so a country without a row ends with no partners instead of the count
    // of the last one loaded.
    slot.*a.total = 0;
    const std::vector<int>* stored = PactRow(pact, pid);
    if (!stored) {
        (slot.*a.data).reset();
        slot.*a.id = CopyEntries({}, numberOfPlayers);
        return;
    }
    slot.*a.data = *stored;
    slot.*a.id = CopyEntries(*stored, numberOfPlayers);
    // Counts entries above 0 within 0..number of players: {0, 3, 0, -1, 2} gives 2. Stored entries
    // past that range are not counted.
    slot.*a.total = static_cast<int>(std::count_if((slot.*a.id).begin(), (slot.*a.id).end(), [](int v) { return v > 0; }));
}

// Saves the array only. The partner total in the slot is not counted again, so after an edit it is
// stale until getRelationsOffersData runs.
void Zorv_Handler::updateRelationsOffers(Pact pact, RelationCopies& slot, int typeUpdate, int pid) {
    if (pid <= 0) return;
    const PactAccess a = AccessOf(pact);
    if (typeUpdate != 1 && !(slot.*a.data)) return;
    if (std::vector<int>* stored = PactRow(pact, pid)) *stored = typeUpdate == 1 ? slot.*a.id : *(slot.*a.data);
}

// ---- relations news ----

void Zorv_Handler::addRelationsNews(int SenderCountryID, int TargetCountryID, const std::string& SenderName,
                                    const std::string& TargetName, int SenderFlag, int TargetFlag,
                                    int RelationsAction, int RelationsDataA, int RelationsDataB, int RelationsDataC,
                                    int RelationsDataD, int RelationsRespond, std::vector<int> RelationsDataArray) {
    // An entry needs a sending country; ids of 0 or below add nothing.
    if (SenderCountryID <= 0) return;
    // The values are given by position, so they must follow the member order of the row type. The
    // id is the present count plus one, 1 for the first entry, and the turn is the current one.
    Database::addRelationsNewsData({Database::countRelationsNews() + 1, SenderCountryID, TargetCountryID, SenderName,
                                    TargetName, SenderFlag, TargetFlag, RelationsAction, RelationsDataA,
                                    RelationsDataB, RelationsDataC, RelationsDataD, RelationsRespond,
                                    std::move(RelationsDataArray), actualTurnNumber});
}

void Zorv_Handler::getRelationsNewsID(int id) {
    auto* row = FindRow(SaveManager::game().tblRelationsNews, &TblRelationsNews::RelationsID, id);
    // An unknown id leaves the fields of the last entry loaded; call resetRelationsParameters
    // first if that must not show.
    if (!row) return;
    relationsNewsID = row->RelationsID;
    relationsSenderCountryID = row->SenderCountryID;
    relationsTargetCountryID = row->TargetCountryID;
    relationsSenderName = row->SenderName;
    relationsTargetName = row->TargetName;
    relationsSenderFlag = row->SenderFlag;
    relationsTargetFlag = row->TargetFlag;
    relationsActionID = row->RelationsAction;
    relationsDataA = row->RelationsDataA;
    relationsDataB = row->RelationsDataB;
    relationsDataC = row->RelationsDataC;
    relationsDataD = row->RelationsDataD;
    relationsRespond = row->RelationsRespond;
    relationsDataArray = row->RelationsDataArray;
    relationsTurnNumber = row->RelationsTurnNumber;
}

void Zorv_Handler::updateRelationsNewsByID(int rNewsID, int SenderCountryID, int TargetCountryID,
                                           const std::string& SenderName, const std::string& TargetName,
                                           int SenderFlag, int TargetFlag, int RelationsAction, int RelationsDataA,
                                           int RelationsDataB, int RelationsDataC, int RelationsDataD,
                                           int RelationsRespond, std::vector<int> RelationsDataArray,
                                           int turnNumber) {
    // The row is replaced as a whole and keeps just its id, so the caller passes the unchanged
    // values too, including the original turn number.
    auto* row = FindRow(SaveManager::game().tblRelationsNews, &TblRelationsNews::RelationsID, rNewsID);
    if (!row) return;
    *row = {rNewsID,        SenderCountryID, TargetCountryID, SenderName,     TargetName,
            SenderFlag,     TargetFlag,      RelationsAction, RelationsDataA, RelationsDataB,
            RelationsDataC, RelationsDataD,  RelationsRespond, std::move(RelationsDataArray), turnNumber};
}

void Zorv_Handler::resetRelationsParameters() {
    relationsNewsID = relationsSenderCountryID = relationsTargetCountryID = 0;
    relationsSenderName.clear();
    relationsTargetName.clear();
    relationsSenderFlag = relationsTargetFlag = relationsActionID = 0;
    relationsDataA = relationsDataB = relationsDataC = relationsDataD = relationsRespond = 0;
    // Becomes empty as an optional, which differs from an array with no elements.
    relationsDataArray.reset();
    relationsTurnNumber = 0;
}

// ---- spy news ----

void Zorv_Handler::addSpyNews() {
    // Saves the spy fields as they stand, so they are set before the call. The 0 is the read
    // status of a new entry, and spyNewsID is not updated with the new id.
    Database::addSpyNewsData({Database::countSpyNews() + 1, spyPrimaryCountryID, spyTargetCountryID, spyMissionID,
                              spyDataA, spyDataB, spyDataC, spyDataD, resultsSpyMission, 0, actualTurnNumber});
}

// Copies the entry over the same fields that addSpyNews saves from, so loading one replaces a
// mission still being prepared there.
void Zorv_Handler::getSpyNewsID(int SpyID) {
    auto* row = FindRow(SaveManager::game().tblSpyNews, &TblSpyNews::SpyID, SpyID);
    if (!row) return;
    spyNewsID = row->SpyID;
    spyPrimaryCountryID = row->PrimaryCountryID;
    spyTargetCountryID = row->TargetCountryID;
    spyMissionID = row->SpyMissionID;
    spyDataA = row->SpyDataA;
    spyDataB = row->SpyDataB;
    spyDataC = row->SpyDataC;
    spyDataD = row->SpyDataD;
    resultsSpyMission = row->ResultsSpyMission;
    spyReadStatus = row->SpyReadStatus;
    spyTurnNumber = row->SpyTurnNumber;
}

void Zorv_Handler::resetSpyParameters() {
    spyNewsID = spyPrimaryCountryID = spyTargetCountryID = spyMissionID = 0;
    spyDataA = spyDataB = 0;
    spyDataC.clear();
    spyDataD.clear();
    resultsSpyMission = false;
    spyReadStatus = spyTurnNumber = 0;
    warFlagDefender = 0;
}

// ---- war news ----

void Zorv_Handler::resetWarParameters() {
    // Clears WarData along with the counters, so the next addWarNews cannot save the battle
    // before.
    ClearWarRecord();
    showWarActionResults = false;
}

void Zorv_Handler::addWarNews() {
    // The battle details come from WarData, not from the loss counters: set it from
    // createWarData() first, or zeroes are stored. The 0 before it is the read status.
    Database::addWarNewsData({Database::countWarNews() + 1, warPrimaryCountryID, warTargetCountryID, warFlagAttacker,
                              warFlagDefender, warAttackerName, warDefenderName, warActionID, resultsWarMission, 0,
                              WarData.value_or(std::array<int, kWarDataValues>{}), actualTurnNumber});
}

void Zorv_Handler::getWarNewsID(int WarID) {
    auto* row = FindRow(SaveManager::game().tblWarNews, &TblWarNews::WarID, WarID);
    if (!row) return;
    warNewsID = row->WarID;
    warPrimaryCountryID = row->PrimaryCountryID;
    warTargetCountryID = row->TargetCountryID;
    warFlagAttacker = row->FlagAttacker;
    warFlagDefender = row->FlagDefender;
    warAttackerName = row->AttackerName;
    warDefenderName = row->DefenderName;
    warActionID = row->ActionID;
    resultsWarMission = row->ResultsWarMission;
    warReadStatus = row->WarStatus;
    warTurnNumber = row->WarTurnNumber;
    // Kept in packed form too, so that adding the record again would save the same values.
    WarData = row->WarBattleData;
    // Sets the loss counters and details, wBattleResults among them, which has no column of its
    // own.
    UnpackWarData(row->WarBattleData);
}

// ---- finished games ----

void Zorv_Handler::addPlayerStatus(int PlayerCountryID, int TotalTiles, int TotalCities, int TotalFactories,
                                   int TotalGenerals, int TotalAdmirals, int TotalCanControlLand, int GameEndStatus_,
                                   int TotalTurns) {
    // Takes the highest id, not the number of rows: ids 1 and 4 give 5, where a count would give
    // 3. An empty table gives 1.
    int highest = 0;
    for (const auto& s : SaveManager::game().tblPlayerStatus) highest = std::max(highest, s.StatusID);
    Database::addPlayerStatusData({highest + 1, PlayerCountryID, TotalTiles, TotalCities, TotalFactories,
                                   TotalGenerals, TotalAdmirals, TotalCanControlLand, GameEndStatus_, TotalTurns});
}

// ---- market ----

void Zorv_Handler::getMarketData() {
    // Cleared first, so without a stored row the market reads as zero and MarketID stays 0.
    market = MarketCopy{};
    if (const TblMarket* row = Database::findMarketData(1)) {
        market.MarketID = row->MarketID;
        market.Available = row->Available;
        market.Price = row->Price;
        market.Change = row->Change;
    }
}

// Writes row 1 whatever MarketID holds, so a market that was not loaded would be saved as it
// stands.
void Zorv_Handler::updateMarketData() { Database::updateMarketData({1, market.Available, market.Price, market.Change}); }

// Adds the row with the same fixed id that getMarketData looks for.
void Zorv_Handler::addMarketData() { Database::addMarketData({1, market.Available, market.Price, market.Change}); }

// Records the production of one resource and hands it back, so the call can stand inside an
// expression. An id outside 1..18 records nothing and gives 0.
int Zorv_Handler::GetFactoriesProductionX(int resourceType, int production) {
    if (resourceType < 1 || resourceType > kResourceTypes) return 0;
    FactoriesGetX[static_cast<std::size_t>(resourceType)] = production;
    return production;
}

// ---- session ----

void Zorv_Handler::ResetGameSessionData() {
    // Replaces whole slots, relation copies included, where resetPlayerData clears the player part
    // alone.
    for (WorkingCopy* slot : {&X, &Y, &Z, &ZZ, &Attacker, &Defender}) *slot = WorkingCopy{};
    YY = RelationCopies{};
    // Also drops the cell pointers held in these copies, so they no longer refer to the old map.
    TileZ = TileSource = TileTarget = CellCopy{};
    // Do not reset while a TallyPass is alive: its counts would describe the removed map, and the
    // store's pointers to them are not cleared here.
    mapTileData.clear();
    aiMemory.clear();
    // A new empty object rather than null, so code that follows the pointer still finds one.
    currentMapData = std::make_shared<TblMapData>();
    currentMapID = 0;
    currentMapName.clear();
    ownLandX = ownLandY = 0;
    actualTurnNumber = 0;
    market = MarketCopy{};
    // The three news resets also clear state that is not part of a slot, such as
    // showWarActionResults.
    resetWarParameters();
    resetSpyParameters();
    resetRelationsParameters();
    GameEndStatus = 0;
    newGameStarted = false;
    isAITurnInProgress = false;
    enterGameData = false;
}

// Clears the clicked cell's copy and the range and join options shown for it; the cell in the map
// is not changed.
void Zorv_Handler::resetDataZ() {
    CellCopy& z = TileZ;
    // What a fleet carries stays: the loading and unloading menus read it after a reset.
    const bool carrying = z.IsCarryingUnit;
    // Moved out before the assignment below, which would otherwise wipe the name, and moved back
    // after it.
    std::string carriedName = std::move(z.LoadedUnitOriginalGeneralName);
    z = CellCopy{};
    z.IsCarryingUnit = carrying;
    z.LoadedUnitOriginalGeneralName = std::move(carriedName);
    // These options belong to the cell that was picked; left on, they would still show after its
    // data is gone.
    showArtilleryShellingRange = showJoinForcesOption = false;
    showBattleshipBombardmentRange = showSubmarineStrikingRange = false;
}

}  // namespace gridfront
