#pragma once
// Submarine stealth attacks: missiles at a city's anti-ballistic stock, and torpedoes at a fleet.
#include "combat/battle_land.h"

namespace gridfront::BattleCalculator {

struct StealthAttackCityResult {
    bool DetectedByEnemy = false;
    bool AttackerWinsSkirmish = false;
    int AttackerSubmarinesLost = 0;
    bool MissilesLaunchedSuccessfully = false;
    int DefenderABMsInitially = 0;
    int DefenderABMsDestroyed = 0;
    int DefenderSubmarinesInvolvedInSkirmish = 0;
};

struct StealthAttackSeaUnitResult {
    bool OverallSuccess = false;
    bool Detected = false;
    bool AttackerWonSkirmish = false;
    int AttackerSubmarinesLost = 0;
    UnitCountMap DefenderShipLosses;
    UnitList DefenderRemainingUnits;
    int BattleOutcomeRankForNews = 0;
};

StealthAttackCityResult CalculateStealthAttackCityOutcome(int attackerSubmarinesQty, int attackerSubmarineTech,
                                                          int defenderSubmarinesQty, int defenderSubmarineTech,
                                                          int defenderAntiBallisticMissilesQty);

// Sinks ships of defenderFleetOnTile in place before it is decided whether the submarines were seen;
// each kind hit defends with the Defender copy's technology. defenderBattleshipTechForSkirmish is
// accepted and not used.
StealthAttackSeaUnitResult CalculateStealthAttackSeaUnit(const PlayerCopy& defender, int attackerSubmarinesQty,
                                                         int attackerSubmarineTech, UnitList& defenderFleetOnTile,
                                                         int defenderSubmarineTechForSkirmish,
                                                         int defenderBattleshipTechForSkirmish);

float GetStealthAttackSeaHitChance(int unitType);
int GetStealthAttackSeaMaxLoss(int unitType);

}  // namespace gridfront::BattleCalculator
