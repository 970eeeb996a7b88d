/*
 * Compares a loaded save with the map it is played on and handles two kinds of mismatch. Stray
 * cells are cut out and the rest of the game goes on; a player table that does not fit puts the
 * whole game aside. In both cases the old file is secured first, and the game in memory changes
 * only once that has worked.
 */
#include "map/saved_map_repair.h"

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/log.h"
#include "rules/maps.h"
#include "rules/maps_catalogue.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace gridfront {

std::size_t DropCellsOffTheMap(int mapID) {
    const auto record = Database::GetMapData();
    if (!record) return 0;
    std::vector<Cell> cells;
    cells.reserve(record->TileDataByKey.size());
    for (const auto& [cell, entry] : record->TileData()) cells.push_back(cell);
    const std::vector<Cell> off = GameMaps::CellsOffTheMap(mapID, cells);
    if (off.empty()) return 0;
    const auto file = platform::DataFolder::File(SaveManager::kFileName);
    const auto copy = platform::KeepCopy(file, "before-repair");
    // An empty path means the copy failed. Going on would let the save below overwrite the only
    // file that still has these cells.
    if (copy.empty()) {
        platform::Log::Error("the saved map holds " + std::to_string(off.size()) +
                             " cells its map does not have; they stay, as the file could not be copied aside first");
        return 0;
    }
    // Walks the separate list of strays, so erasing from the record does not disturb the loop.
    for (const Cell& cell : off) record->TileDataByKey.erase(cell);
    platform::Log::Warning("the saved map held " + std::to_string(off.size()) + " cells that map " +
                           std::to_string(mapID) + " does not have (the first at " + std::to_string(off[0].x) + ", " +
                           std::to_string(off[0].y) + "); they were dropped, and the file as it was is kept as " +
                           copy.filename().string());
    SaveManager::Save();
    return off.size();
}

std::string PlayerTableMisfit(int mapID) {
    const int countries = Maps::selectedMapPlayers(mapID);
    const std::string map = "map " + std::to_string(mapID) + " has " + std::to_string(countries) + " countries";
    for (const TblPlayerData& row : SaveManager::game().tblPlayerData) {
        // Rows with an id below 1 stand for no country and are not checked.
        if (row.PlayerID < 1) continue;
        const std::string country = "country " + std::to_string(row.PlayerID);
        // The first misfit found is the one reported: on a map of 4 countries, a row for country 5
        // ends the search here.
        if (row.PlayerID > countries) return "the save has " + country + ", but " + map;
        if (row.MapNumberPlayers > countries)
            return country + "'s row names " + std::to_string(row.MapNumberPlayers) + " countries, but " + map;
        if (row.GameMap != mapID)
            return country + "'s row is of map " + std::to_string(row.GameMap) + ", the human's of map " +
                   std::to_string(mapID);
    }
    return {};
}

platform::KeptAside KeepAsideAGameThatMisfitsItsMap(Zorv_Handler& state, int mapID) {
    platform::KeptAside kept;
    kept.reason = PlayerTableMisfit(mapID);
    if (kept.reason.empty()) return kept;
    kept.badFileMovedAside = true;
    kept.movedTo = SaveManager::KeepFileAside(kept.reason);
    // An empty movedTo means the file is still in place, so the game in memory is kept too.
    if (!kept.movedTo.empty()) Database::emptyPlayersDataKeepingHistory(state);
    return kept;
}

}  // namespace gridfront
