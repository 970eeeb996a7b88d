/*
 * Makes the first engine built the shared Instance and clears it only when that one is destroyed.
 */
#include "map/map_manager.h"

#include "state/zorv_handler.h"

namespace gridfront {

MapManager* MapManager::Instance = nullptr;

MapManager::MapManager(Zorv_Handler& state) : state_(state) {
    if (!Instance) Instance = this;
}

MapManager::~MapManager() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace gridfront
