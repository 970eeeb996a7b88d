#pragma once
// The strategic war phase of a pass: each computer country's cities first shell the hostile cells
// around them; then, while it is at war, the country strikes the most valuable cities and sites
// near its own stacks with air raids and missiles, up to its logistics network level in strikes a
// turn. Each strike is resolved by the combat rules, applied to both countries and the cell, told
// in the war news, remembered by both and saved.
#include <optional>
#include <vector>

#include "platform/routine.h"
#include "state/records.h"
#include "turn/pass_turn_war_types.h"

namespace gridfront {
class MapManager;
class Zorv_Handler;
}  // namespace gridfront

namespace gridfront::PassTurnWar {

// The phase of computer country playerID; the driver waits until it ends. It waits 0.2 second
// after every strike.
platform::Routine ProcessStrategicWarPhase(MapManager& map, int playerID);
// At most one strike at the best target; true when one was carried out.
bool PerformStrategicAttack(MapManager& map, int playerID);
// The enemy (or unowned) cities and sites within 10 cells of one of the country's stacks, best
// first: a main city 400, another city 100, plus 10 a level, a site 40; twice that against a
// country that took a cell or a unit of it or struck it strategically.
std::vector<AIOffensiveTarget> FindBestStrategicTargets(Zorv_Handler& s, int playerID);
// Chooses a strike against the cell and carries it out, or does nothing.
void ChooseAndExecuteStrategicAttack(MapManager& map, int playerID, const TilePtr& targetTile);
// The strikes the country's air force and missiles allow against the cell, in order. Loads the
// cell's owner (or its stack's, on an unowned cell) into the Defender copy.
std::vector<AIWarAction> GetPossibleStrategicActions(Zorv_Handler& s, int playerID, const MapTileEntry& targetTile);
// A strike drawn by weight; the last one when the draw lands on the total; none for an empty list
// or no weight.
std::optional<AIWarAction> SelectWarActionByWeightedRandom(const std::vector<AIWarAction>& actions);
// Resolves and records one strike.
void ExecuteStrategicAttackInternal(MapManager& map, int playerID, const TilePtr& targetTile, int actionID);

// The cities of the country fire once each at the best hostile cell in reach (the unit attacks
// of the movement phase define it).
void PerformCityShellingAttacks(MapManager& map, int playerID);

}  // namespace gridfront::PassTurnWar
