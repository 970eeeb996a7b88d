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

// The attacker copy gives the firing technology, the Defender copy the targets'. Lists unchanged.
// Fired by the first artillery entry of the first list, with `TechArtilleryAttacker`.
ArtilleryStrikeResult CalculateArtilleryStrikeOutcome(const PlayerCopy& attacker, const PlayerCopy& defender,
                                                      const UnitList& attackingArtilleryUnits,
                                                      const UnitList& targetUnits);
// Fired by the first battleship entry, with `TechBattleshipsAttacker`, at land (troops to anti-air) or
// naval (transport ships to submarines) targets.
NavyAttackResult CalculateNavyAttackOutcome(const PlayerCopy& attacker, const PlayerCopy& defender,
                                            const UnitList& attackingBattleshipUnits,
                                            const UnitList& originalTargetUnits, bool targetIsNaval);

// A strike's casualty level brought onto the land battle's outcome-rank scale, for what reads
// that scale (an attacked country's answer): a strike that destroyed nothing is no win, small
// damage (levels 2 to 4) the narrowest win (rank 5), and each level above one rank better, up to
// the target destroyed (level 8) as the most crushing win (rank 1).
int OutcomeRankOfCasualtyLevel(int casualtyLevel);

float GetArtilleryHitChanceForUnitType(int unitType);
int GetArtilleryLossMaxCaseHitUnitType(int unitType);
float GetNavyAttackHitChanceForUnitType(int unitType, bool targetIsNaval);
int GetNavyAttackLossMaxCaseHitUnitType(int unitType, bool targetIsNaval);

}  // namespace gridfront::BattleCalculator
