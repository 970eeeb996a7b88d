#pragma once
// Commando and deep-sea raids: a small squad against the troops guarding a target, one skirmish each.
#include "combat/battle_land.h"

namespace gridfront {
struct WarRecord;
}

namespace gridfront::BattleCalculator {

struct CommandoAttackResult {
    bool AttackerWins = false;
    int AttackerSquadCasualties = 0;
    int DefenderTroopCasualties = 0;
    bool TargetEffectApplied = false;
};

struct DeepSeaAttackResult {
    bool AttackerSkirmishWins = false;
    int AttackerSEALCasualties = 0;
    int DefenderGuardCasualties = 0;
    UnitCountMap ShipsSunkOrDamaged;  // transport ships and battleships; filled only on a win
    bool TargetEffectApplied = false;
};

CommandoAttackResult CalculateCommandoAttack(int attackerTroopsTech, int defenderTroopsTech,
                                             int actualDefenderTroopsAvailable, int actualAttackerCommandos);
DeepSeaAttackResult CalculateDeepSeaAttack(int attackerTroopsTech, int defenderTroopsTech,
                                           int actualDefenderTroopsAvailable, int actualAttackerSEALs);

// Sinks the drawn ships from the fleet list in place, counts them as the defender's losses on the war
// record and drops emptied entries.
void ApplyDeepSeaShipLosses(WarRecord& war, UnitList& targetShipUnitsOnTile,
                            const UnitCountMap& shipsToSinkFromSkirmishResult);

}  // namespace gridfront::BattleCalculator
