#pragma once
// Seek and destroy (attack helicopters hunting a stack) and swarm drones (drones diving onto its
// anti-air). Both fight the stack's anti-air first; neither changes the cell.
#include "combat/battle_land.h"

namespace gridfront::BattleCalculator {

struct SeekAndDestroyResult {
    bool AttackerWinsInitialSkirmish = false;
    int AttackerHelicoptersLost = 0;
    UnitCountMap DefenderUnitLosses;
    int BattleOutcomeRankForNews = 5;
};

struct SwarmDronesResult {
    bool AttackerWinsInitialSkirmish = false;
    int AttackerDronesLostInSkirmish = 0;
    int AttackerDronesLostOnImpact = 0;
    int DefenderAALosses = 0;
    int BattleOutcomeRankForNews = 5;
    int TotalAttackerDronesLost() const { return AttackerDronesLostInSkirmish + AttackerDronesLostOnImpact; }
};

// The stack's anti-air fights with the Defender copy's technology; seek and destroy hits the
// stack's kinds at the Z copy's technologies. The attacker's id is accepted and not used.
SeekAndDestroyResult CalculateSeekAndDestroy(int attackerPlayerID, const PlayerCopy& defender, const PlayerCopy& z,
                                             const MapTileEntry* targetTileEntry, int attackerAttackHelicoptersQty,
                                             int attackerAttackHelicoptersTech);
SwarmDronesResult CalculateSwarmDronesAttack(int attackerPlayerID, const PlayerCopy& defender,
                                             const MapTileEntry* targetTileEntry, int attackerDronesQty,
                                             int attackerDronesTech);

float GetSeekAndDestroyHitChanceForUnitType(int unitType);
int GetSeekAndDestroyMaxLossForUnitType(int unitType);

}  // namespace gridfront::BattleCalculator
