#pragma once
// Ballistic and nuclear missile strikes on one cell: the defender's anti-ballistic missiles stop
// what they can, the rest hit with a fixed chance, and the hits destroy the stack or garrison.

#include "combat/battle_land.h"

namespace gridfront {
class Zorv_Handler;
}

namespace gridfront::BattleCalculator {

struct MissileStrikeResult {
    int AttackerMissilesLaunched = 0;
    int DefenderAntiBallisticMissilesUsed = 0;
    int MissilesIntercepted = 0;
    int MissilesThatHitTarget = 0;
    UnitList DefenderRemainingUnits;
    UnitCountMap DefenderUnitLosses;      // unit type -> units destroyed in a stack
    UnitCountMap DefenderGarrisonLosses;  // unit type -> garrison units destroyed
    int CasualtyLevel = 1;                // 1 nothing hit .. 8 wiped out
    bool TargetWipedOut = false;
};
struct BallisticStrikeResult : MissileStrikeResult {};
struct NuclearStrikeResult : MissileStrikeResult {};

// War actions: ballistic 110 a stack, 209 a city's troops, 217 a site's troops; nuclear 111 and
// 112 a stack, 210 a city's garrison, 218 a site's garrison. targetUnits and the cell may be null.
// Both load the defender's saved values into the state's Defender copy and lower that copy's
// anti-ballistic stock by the missiles it spends. The attacker's id is not used.
BallisticStrikeResult CalculateBallisticStrikeOutcome(Zorv_Handler& state, int attackerPlayerID, int defenderPlayerID,
                                                      int attackerBallisticMissilesLaunched,
                                                      const UnitList* targetUnits, const MapTileEntry* targetTileEntry,
                                                      int warActionID);
NuclearStrikeResult CalculateNuclearStrikeOutcome(Zorv_Handler& state, int attackerPlayerID, int defenderPlayerID,
                                                  int attackerBallisticMissilesLaunched, const UnitList* targetUnits,
                                                  const MapTileEntry* targetTileEntry, int warActionID);

// Units of a type one nuclear hit destroys; 0 for the types it cannot touch.
int GetNuclearDamageMax(int unitType);

}  // namespace gridfront::BattleCalculator
