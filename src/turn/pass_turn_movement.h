#pragma once
// The movement phase of one computer country: every army and fleet of the country, strongest
// first, may act up to five times, each time doing the best-scored of what it could do next (step
// onto a neighbouring cell, attack a neighbour in place, strike at range, join a neighbouring own
// stack, load an army onto a fleet or put it ashore, dig in), with a wait of a tenth of a second
// after each action. The country draws its stance for the phase first; stacks busy digging in are
// called home when its main city is threatened.
//
// Stacks step, fight, join, load and unload through the map engine's own operations, as a tap of
// the player's would, so the player's rules bind them too; strikes without a move go through the
// unit attacks. The Attacker copy holds the acting country and its relation snapshot for the
// whole phase.
#include <optional>
#include <string_view>
#include <vector>

#include "platform/routine.h"
#include "state/records.h"
#include "turn/pass_turn_army.h"
#include "turn/pass_turn_move_scoring.h"

namespace gridfront {
class MapManager;
class Zorv_Handler;
}  // namespace gridfront

namespace gridfront::PassTurnMovement {

// The phase of computer country playerID in the pass of the turn; the driver waits until it ends.
// Nothing happens for a country without its main city.
platform::Routine ProcessMovementPhase(MapManager& map, int playerID);

// The country's stance for the phase: Defensive without a draw when its main city is threatened,
// else drawn by the difficulty's weights as war and the power ratio to its strongest enemy adjust
// them. Loads the country's relation snapshot (and its strongest enemy into the Y copy).
AIStrategicStance DetermineStrategicStance(Zorv_Handler& s, int playerID);

// Movement or an attack is left to the stack this turn.
bool CanUnitAct(const MapTileEntry* tile);

// The cell the country's last action of the full evaluation came from; the scoring lowers options
// leading back onto it. Cleared when a country's phase starts.
using LastMovedFrom = std::optional<Cell>;

// One action of the stack: an attack scoring above 120 at once, else the best of everything above
// 0.1. True when an action was carried out (or tried: a refused one counts as well).
bool EvaluateAndExecuteBestAction(MapManager& map, const TilePtr& unitTile, AIStrategicStance stance,
                                  LastMovedFrom& lastMovedFromPosition);

// What the stack could do next, each option in the scan order of the eight neighbours (x from -1
// to 1, y from -1 to 1 within each x).
// "Stay and Defend" first, then every neighbour the map engine lets the stack step onto.
std::vector<AIUnitMoveOption> FindPossibleMoves(MapManager& map, const MapTileEntry& unitTile);
// Neighbours holding a stack, a city or a site of a country at war.
std::vector<AIUnitMoveOption> FindPossibleStationaryAttacks(const Zorv_Handler& s, const MapTileEntry& unitTile);
// For a reach above 1: every cell with an entry of a country at war in the square of the reach.
std::vector<AIUnitMoveOption> FindPossibleRangedAttacks(Zorv_Handler& s, const MapTileEntry& unitTile);
// Neighbouring own cells with an own stack under the same kind of commander. A fleet with an army
// aboard joins nothing: the army would be lost with the fleet it leaves.
std::vector<AIUnitMoveOption> FindPossibleJoinActions(const Zorv_Handler& s, const MapTileEntry& unitTile);
// For a fleet whose first transport-ship group holds 20 ships: neighbouring own armies on land.
std::vector<AIUnitMoveOption> FindPossibleLoadActions(const Zorv_Handler& s, const MapTileEntry& unitTile);
// For a fleet with an army aboard: free neighbouring land, whoever owns it.
std::vector<AIUnitMoveOption> FindPossibleUnloadActions(const Zorv_Handler& s, const MapTileEntry& unitTile);

// A stack digging in while the main city is threatened leaves the work and is sent to the free
// cell around the main city nearest to it, however far. True when it was sent.
bool HandleEmergencyMovement(MapManager& map, const TilePtr& unitTile);
// Starts the work chosen ("Fortify Position" or "Place Mines") on the stack's cell: the stack is
// done for the turn and the work takes 4 less the skill's level turns.
void ExecuteDefensiveAction(MapManager& map, const TilePtr& unitTile, std::string_view work);
// The source's unit groups into the target, which can act no more this turn; the source's cell
// is emptied (its commander is dropped) and the map saved.
void TransferUnitsFromUnitToUnit(MapManager& map, const TilePtr& sourceGeneral, const TilePtr& targetGeneral);
// Adds the quantity to the list's first group of the type, or appends a new group (the army
// phase's reinforcement adds the same way).
using PassTurnArmy::AddOrUpdateUnit;

}  // namespace gridfront::PassTurnMovement
