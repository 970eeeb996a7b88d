// The map record beside the live cell store: which of the two holds which cell objects, and when
// the save file is written.
#include "map/cell_store.h"
#include "map/map_manager.h"
#include "rules/maps.h"
#include "rules/maps_catalogue.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace gridfront {

namespace {

// A null table gives a null copy, so a caller can test the copy itself to learn whether there was
// a table to keep.
std::shared_ptr<RevealedMinesTable> DeepCopy(const std::shared_ptr<RevealedMinesTable>& table) {
    return table ? std::make_shared<RevealedMinesTable>(*table) : nullptr;
}

// Every store entry whose key is three integers into the record, the same objects.
void StoreCellsInto(const TileStore& store, TblMapData& record) { record.TileDataByKey.SetCellsFrom(store); }

}  // namespace

// The record and the live store are handed the same entry pointer. Without a record or an entry
// nothing is stored, drawn or written, not even in the live store.
void MapManager::UpdateMapTile(const Cell& tileLocation, const TilePtr& tileEntry, int ownership) {
    auto& record = state_.currentMapData;
    if (!record || !tileEntry) return;
    record->SetTileEntry(tileLocation, tileEntry);
    state_.mapTileData.set(tileLocation, tileEntry);
    UpdateTileVisuals(tileLocation, *tileEntry, ownership);
    Database::UpdateMapData(record);
}

void MapManager::SaveMapDataToDatabase() {
    auto& record = state_.currentMapData;
    if (!record) return;
    // Some code sets cells in the live store alone, as AwardExperienceToGeneral does, so the
    // record is brought level before it goes to the database.
    StoreCellsInto(state_.mapTileData, *record);
    Database::UpdateMapData(record);
    SaveManager::Save();
}

void MapManager::UpdateCurrentMapDataFromMap() {
    auto record = std::make_shared<TblMapData>(state_.currentMapID, state_.mapType(), state_.mapWidth(),
                                               state_.mapHeight(), state_.mapTotalTiles(), state_.mapTotalCities(),
                                               state_.mapTotalResources(), state_.mapRules());
    record->TileDataByKey.reserve(state_.mapTileData.size());
    StoreCellsInto(state_.mapTileData, *record);
    // Assigned last, so currentMapData never points at a record that is still being filled.
    state_.currentMapData = std::move(record);
}

void MapManager::UpdateMapFromCurrentMapData() {
    // Holding its own pointer keeps the record alive through the loop, even if something called
    // from it replaces currentMapData.
    const auto record = state_.currentMapData;
    if (!record) return;
    for (auto it = record->TileDataByKey.begin(); it != record->TileDataByKey.end(); ++it) {
        // The record's cell view by coordinate: a key that is not three integers is left out.
        if (!it->second) continue;
        if (auto cell = it.cell()) UpdateTileVisuals(*cell, *it->second, it->second->Ownership);
    }
}

void MapManager::LoadMapDataFromDatabase(int mapID) {
    // Both mine tables are copied before anything is replaced. copyA, from the record in use, wins
    // over copyB, from the manager's own field; the loaded record's table stays only when both are
    // null.
    auto copyA = state_.currentMapData ? DeepCopy(state_.currentMapData->RevealedMinesData()) : nullptr;
    auto copyB = DeepCopy(revealedMinesData);
    auto record = Database::GetMapData(mapID);
    // With no stored record the current record, map id and live cells stay as they are.
    if (!record) {
        if (copyA || copyB) revealedMinesData = copyA ? copyA : copyB;
        return;
    }
    state_.currentMapData = record;
    state_.currentMapID = mapID;
    state_.mapTileData = TileStore{};
    const auto cells = record->TileData();
    state_.mapTileData.reserve(cells.size());
    for (const auto& [cell, entry] : cells) {
        if (entry) state_.mapTileData.set(cell, entry);
    }
    if (copyA || copyB) record->SetRevealedMinesData(copyA ? copyA : copyB);
    // Read back after the override above, so the manager takes the kept table and not the one that
    // was loaded.
    revealedMinesData = record->RevealedMinesData();
}

TilePtr MapManager::GetTileData(const Cell& position) const { return GetTileInfo(state_, position); }

void MapManager::CreateAndSaveMapData(Zorv_Handler& state, int mapID) {
    const std::string name = state.currentMapName;
    if (!GameMaps::MapTemplates().count(name)) return;
    const int mapType = Maps::selectedMapTypeByName(name);
    const GameMaps::MapData* facts = GameMaps::LoadMapData(name);
    if (!facts) return;
    // The catalogue's totals are never filled, so a new record carries 0 in them.
    auto record = std::make_shared<TblMapData>(mapID, mapType, facts->Width, facts->Height, facts->TotalTiles,
                                               facts->TotalCities, facts->TotalResources, nullptr);
    // The state takes its share of the record before the next line moves the pointer away; in the
    // opposite order it would be given null.
    state.currentMapData = record;
    Database::AddMapData(std::move(record));
}

}  // namespace gridfront
