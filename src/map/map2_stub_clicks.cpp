// STUB: stands in for the moves, battles, defeat and strike routines until they join this branch.
#include "map/map_manager.h"

namespace gridfront {
void MapManager::HandleArtilleryTargetClick(const Cell&) {}
void MapManager::HandleBattleshipTargetClick(const Cell&) {}
void MapManager::HandleSubmarineTargetClick(const Cell&) {}
void MapManager::HandleStormAtSeaTargetClick(const Cell&) {}
}  // namespace gridfront
