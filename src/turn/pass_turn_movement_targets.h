#pragma once
// What a computer country's movement aims at and how it judges cells: six searches that each
// give one cell (a threatened border, the nearest own army, unowned land, unowned sea, an enemy
// coast, the most valuable enemy city), tests of one cell, tests of a country, and the reach of a
// stack's strikes.
//
// Every search walks the live cell store in its order, so among equally good cells the one met
// first wins; a cell the store holds no entry for is never found. Distances are straight lines
// over x, y and z in single precision. "At war" is read from the acting country's relation
// snapshot, the Attacker copy's `countryRelationsID`, which the movement phase keeps loaded for
// the country it moves. None of these changes a cell or a saved row.
#include <optional>
#include <vector>

#include "state/cells.h"

namespace gridfront {
class Zorv_Handler;
class MapManager;
struct MapStore;
struct MapTileEntry;
}  // namespace gridfront

namespace gridfront::PassTurnMovement {

// The straight-line distance of two cells: the square root, in single precision, of the sum of
// the squared differences of x, y and z.
float Distance(const Cell& a, const Cell& b);

// The eight cells around a cell, in the order every scan of the movement uses: x from -1 to 1,
// and within each x, y from -1 to 1; the cell itself left out, the same z.
struct Neighbours {
    Cell centre;
    template <class F>
    void ForEach(F&& f) const {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx != 0 || dy != 0) f(Cell{centre.x + dx, centre.y + dy, centre.z});
    }
};

// ---- a country ----

// The first cell in store order owned by the player whose city list holds a main city.
std::optional<Cell> GetMainCityPosition(const MapStore& store, int playerID);
// A stack of a country the snapshot is at war with stands within 5 of the player's main city.
bool IsMainCityThreatened(const Zorv_Handler& s, int playerID);
// The strongest active country (other than the player) the snapshot is at war with, by its total
// power: loads each candidate into the Y copy, which holds the last one examined afterwards. A
// power of 0 is never chosen; equal powers keep the lower id; -1 when there is none.
int FindStrongestEnemyPlayerID(Zorv_Handler& s, int myPlayerID);

// ---- a cell ----

// Within 1 of the player's main city (the city and its four side neighbours).
bool IsTileDefendingMainCity(const MapStore& store, const Cell& tilePos, int playerID);
// Some neighbour is owned by another country.
bool IsBorderTile(const MapStore& store, const Cell& tilePos, int playerID);
// Some neighbour is owned by the player.
bool IsAdjacentToFriendlyTerritory(const MapStore& store, const Cell& tilePos, int playerID);
// Some neighbour is in the current map's sea table, whether the store holds it or not.
bool HasAdjacentSeaTile(const Zorv_Handler& s, const Cell& pos);
// Fewer than 4 neighbours are drawn on the map and not impassable.
bool IsChokePoint(const MapManager& map, const Cell& tilePos);

// ---- the target searches ----

// An own border cell within 3 of a foreign stack (at war or not): the border cell of the closest
// such pair, the first pair winning ties.
std::optional<Cell> FindNearestThreatenedBorder(const MapStore& store, int playerID);
// The nearest other stack of the player under a commander of the type (1 general, 2 admiral).
std::optional<Cell> FindNearestFriendlyArmy(const MapStore& store, const Cell& unitPos, int playerID, int type);
// Unowned walkable land nearest to the start: empty land first; else a resource site, preferring
// those near the acting country's main city (within 10) and of a kind worth at least the average
// base cost of the 18 kinds; else a city.
std::optional<Cell> FindNearestNeutralObjective(const Zorv_Handler& s, const Cell& startPos);
// The unowned walkable sea cell nearest to the start.
std::optional<Cell> FindNearestNeutralSeaTile(const MapStore& store, const Cell& startPos);
// A land cell with a sea neighbour, owned by a country at war, chosen at random: every such cell
// draws a key from 0 to 1 and the smallest key wins.
std::optional<Cell> FindNearestEnemyCoast(const Zorv_Handler& s, int playerID);
// The two halves of that search: the cells that qualify, in store order, and the draw among them.
std::vector<Cell> EnemyCoastCells(const Zorv_Handler& s, int playerID);
std::optional<Cell> DrawEnemyCoast(const std::vector<Cell>& coast);
// The strongest enemy's main city; without one, the first main city of a country at war; without
// any, the first city of a country at war.
std::optional<Cell> FindHighestValueEnemyTarget(Zorv_Handler& s, int playerID);

// The reach in cells of the stack's strikes: the largest of artillery's technology + 1,
// battleships' 3 x technology + 3, submarines' 2 x technology and carriers' 2 x technology + 3 over
// the kinds it holds, plus the commander's extra range (at least 1) when that is above 0. Loads
// the stack's owner into the Attacker copy. 0 without an entry or a unit list.
int GetUnitTotalAttackRange(Zorv_Handler& s, const MapTileEntry* unitTile);

}  // namespace gridfront::PassTurnMovement
