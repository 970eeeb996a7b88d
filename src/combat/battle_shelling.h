#pragma once
// Artillery strikes and navy bombardments: shells given out over the target entries, each hitting by
// the target's kind and the technology gap; the target cannot fire back.
#include "combat/battle_land.h"

namespace gridfront::BattleCalculator {

struct ArtilleryStrikeResult {
    UnitList DefenderRemainingUnits;
    UnitCountMap DefenderUnitLosses;
    int CasualtyLevel = 1;
    bool TargetWipedOut = false;
};
using NavyAttackResult = ArtilleryStrikeResult;

// Fired by the first artillery entry of the first list, with `TechArtilleryAttacker`. Lists unchanged.
ArtilleryStrikeResult CalculateArtilleryStrikeOutcome(const UnitList& attackingArtilleryUnits,
                                                      const UnitList& targetUnits);
// Fired by the first battleship entry, with `TechBattleshipsAttacker`, at land (1-5) or naval (11-14) targets.
NavyAttackResult CalculateNavyAttackOutcome(const UnitList& attackingBattleshipUnits,
                                            const UnitList& originalTargetUnits, bool targetIsNaval);

float GetArtilleryHitChanceForUnitType(int unitType);
int GetArtilleryLossMaxCaseHitUnitType(int unitType);
float GetNavyAttackHitChanceForUnitType(int unitType, bool targetIsNaval);
int GetNavyAttackLossMaxCaseHitUnitType(int unitType, bool targetIsNaval);

}  // namespace gridfront::BattleCalculator
