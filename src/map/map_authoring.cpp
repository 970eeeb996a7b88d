// Authoring the maps' sea and impassable cell tables on the map itself: two switches that make a
// press toggle a cell, the markers, and the tables written out from the store. The switches stay
// off in play.
#include <algorithm>
#include <cctype>

#include "map/cell_store.h"
#include "map/map_manager.h"
#include "platform/files.h"
#include "platform/log.h"
#include "rules/maps.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {
// Every cell of the layer showing the given tile loses it.
void RemoveMarkers(platform::TileLayer* layer, const MapManager::TilePtrConst& marker) {
    if (!layer || !marker) return;
    std::vector<Cell> marked;
    for (const auto& [cell, content] : layer->AllCells())
        if (content.tile == marker) marked.push_back({cell.x, cell.y, 0});
    // x fastest, then y, as the layer's bounds are walked.
    std::sort(marked.begin(), marked.end(), [](const Cell& a, const Cell& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    for (const Cell& cell : marked) layer->SetTile(cell, nullptr);
}

std::string CellTable(const std::string& header, const std::vector<Cell>& cells, const std::string& indent,
                      bool withZ, const std::string& closing) {
    std::string text = header + " = {\n";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i) text += ",\n";
        text += indent + "{" + std::to_string(cells[i].x) + ", " + std::to_string(cells[i].y) + ", " +
                std::to_string(withZ ? cells[i].z : 0) + "}";
    }
    return text + "\n" + closing + "};";
}

// The table goes to a file of its name in the data folder, where the map's author picks it up.
// The name comes from the map name it is given, so anything but letters, digits, "_" and "-"
// becomes "_": the file stays a plain file in the data folder whatever the name holds.
std::string Deliver(const std::string& name, std::string text) {
    std::string file = name;
    for (char& c : file)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
    std::string error;
    if (!platform::WriteFileAtomic(platform::DataFolder::File(file + ".txt"), text, &error)) {
        platform::Log::Error("cell table " + name + " not written: " + error);
        return {};
    }
    return text;
}
}  // namespace

bool MapManager::HandleAuthoringPress(const Cell& cell) {
    if (!isWalkableModificationMode && !isSeaTileModificationMode) return false;
    if (Maps::IsTileUnwalkable(state_.currentMapName, cell)) return true;
    if (isWalkableModificationMode)
        ToggleWalkableStatus(cell);
    else
        ToggleSeaTileStatus(cell);
    return true;
}

void MapManager::ToggleWalkableStatus(const Cell& cell) {
    TilePtr entry = GetTileInfo(state_, cell);
    if (!entry) entry = NewEmptyTile(state_, cell);
    entry->IsWalkable = !entry->IsWalkable;
    UpdateMapTile(cell, entry, entry->Ownership);
    UpdateWalkableVisualFeedback(cell, entry->IsWalkable);
}

void MapManager::UpdateWalkableVisualFeedback(const Cell& cell, bool isWalkable) {
    if (overlayTilemap && overlayTilemap->HasTile(cell))
        overlayTilemap->SetColor(cell, isWalkable ? platform::Color::White() : platform::Color::Black());
}

void MapManager::ToggleSeaTileStatus(const Cell& cell) {
    TilePtr entry = GetTileInfo(state_, cell);
    if (entry) {
        entry->IsSeaTile = !entry->IsSeaTile;
    } else {
        entry = NewEmptyTile(state_, cell);
    }
    UpdateMapTile(cell, entry, entry->Ownership);
    UpdateSeaTileVisualFeedback(cell, false);
}

void MapManager::UpdateSeaTileVisualFeedback(const Cell& cell, bool /*isSea*/) {
    if (colorTilemap && seaTileVisualFeedbackTile && colorTilemap->GetTile(cell) == seaTileVisualFeedbackTile)
        colorTilemap->SetTile(cell, nullptr);
}

void MapManager::ShowUnwalkableIndicators(const std::string& /*mapName*/) {
    RemoveMarkers(indicatorTilemap, unwalkableIndicatorTile);
}

void MapManager::ShowSeaTileIndicators(const std::string& /*mapName*/) {
    RemoveMarkers(indicatorTilemap, seaIndicatorTile);
}

namespace {
// The store's entry of a table cell, added as walkable land when missing.
TilePtr TableCell(Zorv_Handler& state, const Cell& cell) {
    if (TilePtr found = GetTileInfo(state, cell)) return found;
    TilePtr entry = NewLandTile(cell);
    state.mapTileData.set(cell, entry);
    return entry;
}
}  // namespace

void MapManager::SetUnwalkableTilesForMap(const std::string& mapName) {
    const auto* cells = Maps::getUnwalkableTilesByMapName(mapName);
    if (!Instance || !cells) return;
    for (const Cell& cell : *cells) {
        TilePtr entry = TableCell(Instance->state_, cell);
        entry->IsWalkable = false;
        Instance->UpdateMapTile(cell, entry, 0);
    }
}

void MapManager::SetSeaTilesForMap(const std::string& mapName) {
    const auto* cells = Maps::getSeaTilesByMapName(mapName);
    if (!Instance || !cells) return;
    Zorv_Handler& state = Instance->state_;
    for (const Cell& cell : *cells) {
        TilePtr entry = TableCell(state, cell);
        entry->IsSeaTile = true;
        if (state.currentMapData) state.currentMapData->SetTileEntry(cell, entry);
    }
}

std::string MapManager::OutputUnwalkableTilesArray(const std::string& mapName) {
    std::vector<Cell> cells;
    for (auto it = state_.mapTileData.begin(); it != state_.mapTileData.end(); ++it)
        if (auto cell = it.cell(); cell && it->second && !it->second->IsWalkable) cells.push_back(*cell);
    const std::string name = "unwalkableTiles" + mapName;
    return Deliver(name, CellTable("std::vector<Cell> " + name, cells, "        ", false, "    "));
}

std::string MapManager::OutputSeaTilesArray(const std::string& mapName) {
    std::vector<Cell> cells;
    for (auto it = state_.mapTileData.begin(); it != state_.mapTileData.end(); ++it)
        if (auto cell = it.cell(); cell && it->second && it->second->IsSeaTile) cells.push_back(*cell);
    std::string compact = mapName;
    compact.erase(std::remove(compact.begin(), compact.end(), ' '), compact.end());
    const std::string name = "seaTiles" + compact;
    return Deliver(name, CellTable("std::vector<Cell> " + name, cells, "    ", true, ""));
}

}  // namespace gridfront
