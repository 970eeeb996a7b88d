#pragma once
// The computer countries' strikes that fire without moving: a stack's strike on a cell it chose
// in the movement phase (an army's artillery; a fleet's battleships, submarines or a storm at sea
// with its carriers), and the shelling by the artillery of a country's cities at the start of its
// strategic war phase. Each strike is resolved by the combat rules, its losses are applied to the
// target cell and to both countries, it is told in a war news row, and the map is saved. A city's
// shelling of another computer country lets that country answer; a stack's strike does not. None
// costs money or adds to the memory of the computer players.
#include <vector>

#include "state/records.h"
#include "turn/pass_turn_war_types.h"

namespace gridfront {
class MapManager;
class Zorv_Handler;
}  // namespace gridfront

namespace gridfront::PassTurnWar {

// The war actions of the unit strikes.
namespace strike {
inline constexpr int ArtilleryAtStack = 101;
inline constexpr int ArtilleryAtCity = 201;
inline constexpr int ArtilleryAtOther = 213;
inline constexpr int NavalAtFleet = 105;
inline constexpr int NavalAtCity = 203;
inline constexpr int NavalAtSite = 214;
inline constexpr int NavalAtOther = 104;
inline constexpr int SubmarineAtFleet = 114;
inline constexpr int StormAtSea = 107;
}  // namespace strike

// What a strike on the cell hits: the stack standing there, else the garrison of its city or site.
std::vector<UnitsDataEntry> TargetUnits(const MapTileEntry& target);

// The strikes the attacking stack has on the target within its reach (the straight-line distance
// cut to whole cells): an army's artillery (weight 70); a fleet's battleships (70), its submarines
// against a fleet (25) and, with game option 34, its carriers' storm at sea against a fleet (15).
// Loads the stack's owner into the Attacker copy.
std::vector<AIWarAction> GetPossibleUnitAttacks(Zorv_Handler& s, const MapTileEntry& attacker,
                                                const MapTileEntry& target);
// The same for a stack whose reach is known, loading no copy.
std::vector<AIWarAction> GetPossibleUnitAttacks(const Zorv_Handler& s, const MapTileEntry& attacker,
                                                const MapTileEntry& target, int range);

// The heaviest of those strikes (the first listed on equal weights), carried out; nothing when
// there is none.
void ChooseAndExecuteAttack(MapManager& map, const TilePtr& attacker, const TilePtr& target);

// One stack strike: the stack's attack counted, the strike resolved (the naval ones only on a map
// with sea), the losses applied, the copies written back, the war news row, the cells written
// (a stack with nothing left taken off its cell) and the map saved.
void ExecuteAttackInternal(MapManager& map, const TilePtr& attackerTile, const TilePtr& defenderTile, int actionID);

// Each city of the country with artillery and an attack left shells the most valuable hostile cell
// within its technology level + 1 cells on either axis, once.
void PerformCityShellingAttacks(MapManager& map, int playerID);
void ExecuteCityShellingInternal(MapManager& map, const TilePtr& cityTile, const TilePtr& targetTile);

}  // namespace gridfront::PassTurnWar
