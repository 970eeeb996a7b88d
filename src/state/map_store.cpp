/*
 * Tells whether a player holds a main city, walking the live cell store until the first match.
 */
#include "state/map_store.h"

namespace gridfront {

bool MapStore::IsPlayerActive(int playerID) const {
    for (const auto& [key, tile] : mapTileData) {
        if (!tile || !tile->CitiesData) continue;
        for (const CitiesDataEntry& c : *tile->CitiesData)
            if (c.CityMain && c.CityOwnership == playerID) return true;
    }
    return false;
}

}  // namespace gridfront
