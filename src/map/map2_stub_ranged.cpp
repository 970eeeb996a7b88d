// STUB: stands in for the movement-range routines until the click state machine's own versions
// join; it goes then.
#include <algorithm>
#include <cstdint>

#include "map/map_manager.h"
#include "state/zorv_handler.h"

namespace gridfront {

// At technology level 2, artillery reaches 3, or 5 with its bonus; battleships 9 or 12; carriers
// 7; submarines 4 or 5. Other types get 0. The bonuses come from TileZ, which must already hold
// the right cell.
int MapManager::GetUnitRange(int unitType, int technologyLevel) const {
    const CellCopy& z = state_.TileZ;
    // Widened so that 3 * t cannot overflow before the clamp.
    const std::int64_t t = technologyLevel;
    std::int64_t reach = 0;
    if (unitType == unit::Artillery) reach = t + (z.tExtraRangeArtillery >= 1 ? 3 : 1);
    else if (unitType == unit::Battleships) reach = 3 * t + (z.tExtraRangeBattleships > 0 ? 6 : 3);
    else if (unitType == unit::AircraftCarriers) reach = 2 * t + 3;
    else if (unitType == unit::Submarines) reach = 2 * t + (z.tExtraRangeSubmarines > 0 ? 1 : 0);
    return static_cast<int>(std::clamp<std::int64_t>(reach, INT32_MIN, INT32_MAX));
}

// The cell argument is ignored: both layers are wiped whole, then each non-null stored cell is
// redrawn for its owner.
void MapManager::ClearRangeIndicator(const Cell&) {
    if (indicatorTilemap) indicatorTilemap->ClearAllTiles();
    if (colorTilemap) colorTilemap->ClearAllTiles();
    for (auto it = state_.mapTileData.begin(); it != state_.mapTileData.end(); ++it)
        if (it->second)
            if (auto cell = it.cell()) UpdateTileVisuals(*cell, *it->second, it->second->Ownership);
}

}  // namespace gridfront
