#pragma once
// How the outcome of a war action or a spy mission lands on the game: the Attacker and Defender
// copies, the war record and the struck cell. The human's war actions and spy missions and the
// computer countries' strikes and spies apply the same results the same way, so both come here.
//
// It lives with the map engine because a struck stack left with nothing leaves the map through
// it, and the pass of the turn must not be needed for that.
#include <cstdint>

#include "combat/air_missions.h"
#include "combat/missile_strikes.h"
#include "combat/storm_at_sea.h"
#include "state/records.h"

namespace gridfront {
class MapManager;
class Zorv_Handler;
}  // namespace gridfront

namespace gridfront::WarOutcomes {

// A stock lowered by an amount, never below 0.
int LessButNotBelowZero(int value, std::int64_t by);

// An air raid as the war news tells it (success, rank, the stages and their news codes), and the
// aircraft lost taken off both countries' national stocks.
void RecordAirMission(Zorv_Handler& s, const BattleCalculator::AirMissionResult& r);

// A missile strike as the war news tells it: success when a missile hit, the casualty level, the
// hits and interceptions, and the defender's anti-ballistic missiles spent. What the attacker
// fired is the caller's to count.
void RecordMissileStrike(Zorv_Handler& s, const BattleCalculator::MissileStrikeResult& r);

// Which losses of a struck stack the war news counts.
enum class CountedLosses { TroopsOnly, LandAndShips };
// A stack struck by missiles keeps what is left of it.
void StrikeStack(Zorv_Handler& s, MapTileEntry& cell, const BattleCalculator::MissileStrikeResult& r,
                 CountedLosses counted);

// Whether the cell holds a stack of which no unit is left.
bool StackEmptied(const MapTileEntry& cell);
// The struck cell written to the store and the record and redrawn; a stack with nothing left in
// it leaves the map instead, whatever struck it.
void WriteStruckCell(MapManager& map, const TilePtr& cell);

// Both fleets of a storm at sea after the battle: what is left of each, the ships and aircraft
// each side lost (initial count less what is left of the kind), the aircraft taken off the
// national stocks, and the surface and subsurface losses for the news.
void ApplyStormAtSea(Zorv_Handler& s, MapTileEntry& attackerFleet, MapTileEntry& targetFleet,
                     const BattleCalculator::StormAtSeaFullResult& r);

// What a successful spy mission does that the spy rules leave to the caller, the same for the
// human's missions and the computer's: deserters (102), an assassinated commander whose forces go
// back to the Defender copy's stocks and whose stack leaves the map (103), cut communications
// (104), bombed aircraft (205), sabotaged technology (206), a ruined treasury (207), stolen money
// (208), sabotaged missiles (210) and rigged elections (211). Reads spyDataA and spyDataB. False
// for the missions it leaves alone.
bool ApplySpyEffect(MapManager& map, MapTileEntry& cell, int missionID);

// A bribed commander's stack goes over to `newOwner` with every unit in it, its spies' hold on it
// lifted; a city or site it stands on stays its owner's. The same for the human's take-over and a
// computer's.
void HandOverBribedStack(MapTileEntry& cell, int newOwner);

}  // namespace gridfront::WarOutcomes
