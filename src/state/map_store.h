#pragma once
// The map of the game in progress: the live cell store, the map record and its header, the cell
// copies and the computer countries' memory.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "state/ordered_map.h"
#include "state/power.h"
#include "state/records.h"
#include "state/working_copy.h"

namespace gridfront {

class TallyPass;

struct MapStore {
    OrderedMap<int, std::vector<AI_MemoryEvent>> aiMemory;  // memory only, never saved
    int currentMapID = 0;
    std::string currentMapName;
    std::shared_ptr<TblMapData> currentMapData;
    TileStore mapTileData;  // the live cell store
    int ownLandX = 0, ownLandY = 0;
    int totalCanControlLand = 0;
    int actualTurnNumber = 0;
    int mapCameraZoomPosition = 0;

    // The map header is the record's own: it reads 0 (and no rules) while there is no record.
    int mapType() const { return currentMapData ? currentMapData->MapType : 0; }
    int mapWidth() const { return currentMapData ? currentMapData->Width : 0; }
    int mapHeight() const { return currentMapData ? currentMapData->Height : 0; }
    int mapTotalTiles() const { return currentMapData ? currentMapData->TotalTiles : 0; }
    int mapTotalCities() const { return currentMapData ? currentMapData->TotalCities : 0; }
    int mapTotalResources() const { return currentMapData ? currentMapData->TotalResources : 0; }
    std::shared_ptr<std::vector<int>> mapRules() const { return currentMapData ? currentMapData->MapRules : nullptr; }

    // ---- cell copies ----
    CellCopy TileZ, TileSource, TileTarget;

    // While set, loading a working copy takes the country's map holdings from here instead of
    // walking the store (the map engine sets it for stretches that only read the map).
    const std::array<Power::MapHoldings, kMaxPlayers + 1>* frozenHoldings = nullptr;
    // The innermost of those stretches (a TallyPass), which one begun inside it counts from.
    const TallyPass* frozenTallies = nullptr;

    void AddMemoryEvent(int playerID, const AI_MemoryEvent& event) { aiMemory[playerID].push_back(event); }
};

}  // namespace gridfront
