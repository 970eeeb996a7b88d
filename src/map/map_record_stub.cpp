// Stand-ins for the record side of the map engine until its own operations arrive; the merge
// removes this file.
#include "map/map_manager.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace gridfront {

void MapManager::LoadMapDataFromDatabase(int mapID) {
    auto record = Database::GetMapData(mapID);
    // Nothing has been changed yet at this point, so a missing record leaves the previous map in
    // place.
    if (!record) return;
    state_.currentMapData = record;
    state_.currentMapID = mapID;
    // Emptied before the fill, or cells of the previous map that the new one lacks would remain.
    state_.mapTileData.clear();
    for (const auto& [cell, entry] : record->TileData())
        if (entry) state_.mapTileData[CellKey(cell)] = entry;
    revealedMinesData = record->RevealedMinesData();
}

void MapManager::SaveMapDataToDatabase() {
    if (!state_.currentMapData) return;
    // Live cells are keyed by text, so each key is parsed back into a cell; one that does not
    // parse is skipped and never reaches the record.
    for (const auto& [key, entry] : state_.mapTileData)
        if (auto cell = ParseCellKey(key)) state_.currentMapData->SetTileEntry(*cell, entry);
    Database::UpdateMapData(state_.currentMapData);
    SaveManager::Save();
}

// Does nothing, so a caller such as SetupMap keeps the record it already has.
void MapManager::UpdateCurrentMapDataFromMap() {}

void MapManager::UpdateMapFromCurrentMapData() {
    if (!state_.currentMapData) return;
    for (const auto& [cell, entry] : state_.currentMapData->TileData())
        if (entry) UpdateTileVisuals(cell, *entry, entry->Ownership);
}

void MapManager::UpdateMapTile(const Cell& tileLocation, const TilePtr& tileEntry, int ownership) {
    if (!state_.currentMapData || !tileEntry) return;
    // The record and the live store get the same pointer, one by cell and the other by its text
    // key.
    state_.currentMapData->SetTileEntry(tileLocation, tileEntry);
    state_.mapTileData[CellKey(tileLocation)] = tileEntry;
    DrawTile(tileLocation, *tileEntry, ownership);
    Database::UpdateMapData(state_.currentMapData);
}

}  // namespace gridfront
