#pragma once
// Air bombing missions: a dogfight of interceptors, a passage through the target's anti-air
// defence, then the bombing run against a stack or garrison, the technologies, the factories or
// the missile stock of the defender.
#include <vector>

#include "combat/battle_land.h"

namespace gridfront {
class Zorv_Handler;
struct PlayerCopy;
}  // namespace gridfront

namespace gridfront::BattleCalculator {

// News step codes of each stage: 0 not run, 1 won / penetrated / damage done, 2 lost or not
// penetrated but pressed on (step 3: no damage), 4 nothing left to fly on, 5 turned back.
struct AirMissionResult {
    bool OverallMissionSuccess = false;
    bool DogfightWonByAttacker = false;
    bool AntiAirPenetrated = false;
    int AttackerInterceptorsInitial = 0;
    int AttackerBombersInitial = 0;
    int AttackerInterceptorsLostDogfight = 0;
    int AttackerInterceptorsLostAA = 0;
    int AttackerBombersLostDogfight = 0;
    int AttackerBombersLostAA = 0;
    int DefenderInterceptorsInitial = 0;
    int DefenderInterceptorsLostDogfight = 0;
    int DefenderAAUnitsInitial = 0;
    int FinalBattleOutcomeRank = 0;
    bool MissionAborted = false;
    int NewsStep1OutcomeCode = 0;
    int NewsStep2OutcomeCode = 0;
    int NewsStep3OutcomeCode = 0;
};

struct BombMilitaryTargetsResult : AirMissionResult {
    UnitCountMap TargetDamage;  // unit type -> units destroyed
};
struct BombResearchTargetsResult : AirMissionResult {
    UnitCountMap TechLevelsLost;  // technology id -> levels lost
};
struct BombIndustrialTargetsResult : AirMissionResult {
    int FactoriesHaltedTurns = 0;
};
struct OperationBlackjackResult : AirMissionResult {
    int BallisticMissilesDestroyed = 0;
};

// Each mission loads the defender's saved values into the state's Defender copy and flies against
// them (the research mission lowers that copy's technologies; the caller saves it); a fleet's air
// cover reads the Z copy. The attacker's id is not used.
// targetUnits may be null (no stack on the cell); so may the cell.
BombMilitaryTargetsResult CalculateBombMilitaryTargets(Zorv_Handler& state, int attackerPlayerID, int defenderPlayerID,
                                                       int totalAttackerInterceptorsSent, int totalAttackerBombersSent,
                                                       int attackerInterceptorTech, int attackerBomberTech,
                                                       const UnitList* targetUnits, const MapTileEntry* targetTileEntry,
                                                       int originalWarActionID);
BombResearchTargetsResult CalculateBombResearchTargets(Zorv_Handler& state, int attackerPlayerID, int defenderPlayerID,
                                                       int totalAttackerInterceptorsSent, int totalAttackerBombersSent,
                                                       int attackerInterceptorTech, int attackerBomberTech,
                                                       const MapTileEntry* targetCityTileEntry);
BombIndustrialTargetsResult CalculateBombIndustrialTargets(Zorv_Handler& state, int attackerPlayerID,
                                                           int defenderPlayerID, int totalAttackerInterceptorsSent,
                                                           int totalAttackerBombersSent, int attackerInterceptorTech,
                                                           int attackerBomberTech,
                                                           const MapTileEntry* targetCityTileEntry);
OperationBlackjackResult CalculateOperationBlackjack(Zorv_Handler& state, int attackerPlayerID, int defenderPlayerID,
                                                     int totalAttackerInterceptorsSent, int totalAttackerBombersSent,
                                                     int attackerInterceptorTech, int attackerBomberTech,
                                                     const MapTileEntry* targetCityTileEntry);

float GetBomberHitChanceForUnitType(int unitType, int originalWarActionID);
int GetBomberMaxLossForUnitType(int unitType, int originalWarActionID);

// The research mission's view of the Defender copy's technologies.
std::vector<int> GetEligibleTechsForBombing(const PlayerCopy& defender);
int GetDefenderTechLevel(const PlayerCopy& defender, int techID);
bool ReduceDefenderTechLevel(PlayerCopy& defender, int techID, int levelsToReduce);

}  // namespace gridfront::BattleCalculator
