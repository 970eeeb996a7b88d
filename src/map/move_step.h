#pragma once
// One step of a stack as the move and its battle share it: the two cells and entries, and what
// the target held when the step began (later changes to the target do not change its class).
#include "map/map_manager.h"

namespace gridfront {

struct MapManager::Step {
    Cell from, to;
    TilePtr mover, target;
    int A = 0;                // the mover's owner
    int SG = 0;               // the mover's commander type: 1 general, 2 admiral
    int O = 0;                // the target cell's owner
    int V = 0;                // the target's overlay
    int E = 0;                // the target's engineering counter
    bool enemyStack = false;  // a stack of another country stands on the target

    bool mineWentOff = false;
    bool moveIn = false;  // the mover follows onto the target
    bool movedIn = false;
    int overlayAfter = 3;         // the target's overlay once the mover stands on it
    bool targetDefeated = false;  // the capture took the target's owner off the map
};

// Whether any group of the list has a unit left.
inline bool AnyUnitLeft(const std::vector<UnitsDataEntry>& units) {
    for (const UnitsDataEntry& u : units)
        if (u.UnitQuantity > 0) return true;
    return false;
}

}  // namespace gridfront
