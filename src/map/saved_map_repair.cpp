#include "map/saved_map_repair.h"

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/log.h"
#include "rules/maps_catalogue.h"
#include "state/database.h"
#include "state/save_manager.h"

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
    if (copy.empty()) {
        platform::Log::Error("the saved map holds " + std::to_string(off.size()) +
                             " cells its map does not have; they stay, as the file could not be copied aside first");
        return 0;
    }
    for (const Cell& cell : off) record->TileDataByKey.erase(cell);
    platform::Log::Warning("the saved map held " + std::to_string(off.size()) + " cells that map " +
                           std::to_string(mapID) + " does not have (the first at " + std::to_string(off[0].x) + ", " +
                           std::to_string(off[0].y) + "); they were dropped, and the file as it was is kept as " +
                           copy.filename().string());
    SaveManager::Save();
    return off.size();
}

}  // namespace gridfront
