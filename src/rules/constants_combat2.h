/*
 * Supplies compile-time numbers and no logic: the namespace has no functions and no mutable state,
 * so no call order matters. The bombing numbers come in parallel families that share a suffix and
 * differ in prefix (BombMilitary, BombResearch, BombIndustrial, OperationBlackjack), so a change
 * to one mission leaves the others alone. Chances are whole ints on a scale of 100, while loss
 * shares are float fractions, so 10 and 0.1f are not interchangeable.
 */
#pragma once
// Tuning numbers of the air missions, missile strikes, storm at sea, spy missions and diplomacy.
namespace gridfront::Constants {

// ---- Air bombing missions ----
inline constexpr int BombMilitaryRequiredDefenderInterceptors = 48;
inline constexpr int BombResearchRequiredDefenderInterceptors = 72;
inline constexpr int BombIndustrialRequiredDefenderInterceptors = 60;
// The attacker thresholds repeat the defender's figure for each target: 48, 72 and 60.
inline constexpr int BombMilitaryRequiredAttackerInterceptors = 48;
inline constexpr int BombResearchRequiredAttackerInterceptors = 72;
inline constexpr int BombIndustrialRequiredAttackerInterceptors = 60;
// Together with the interceptors above, an attacker needs 72 aircraft for the military target (48
// + 24), 120 for research (72 + 48) and 92 for industry (60 + 32).
inline constexpr int BombMilitaryRequiredAttackerBombers = 24;
inline constexpr int BombResearchRequiredAttackerBombers = 48;
inline constexpr int BombIndustrialRequiredAttackerBombers = 32;

inline constexpr int BombMilitaryWinChancePrecentDogfight = 45;
inline constexpr int BombResearchWinChancePrecentDogfight = 48;
inline constexpr int BombIndustrialWinChancePrecentDogfight = 42;
inline constexpr int OperationBlackjackWinChancePrecentDogfight = 48;
// Floats, unlike the chances above: an expression that mixes the two is computed in floating point
// and loses its fraction when stored back in an int.
inline constexpr float BombMilitaryDogfightPowerRatioModifier = 5.0f;
inline constexpr float BombResearchDogfightPowerRatioModifier = 5.0f;
inline constexpr float BombIndustrialDogfightPowerRatioModifier = 5.0f;
inline constexpr float OperationBlackjackDogfightPowerRatioModifier = 7.0f;

inline constexpr int BombMilitaryWinChancePrecentAntiAir = 60;
inline constexpr int BombResearchWinChancePrecentAntiAir = 60;
inline constexpr int BombIndustrialWinChancePrecentAntiAir = 60;
inline constexpr int OperationBlackjackWinChancePrecentAntiAir = 60;
// A tenth of the dogfight modifier for the three Bomb missions (0.5 against 5.0) and a fourteenth
// for OperationBlackjack (0.5 against 7.0).
inline constexpr float BombMilitaryAAPowerRatioModifier = 0.5f;
inline constexpr float BombResearchAAPowerRatioModifier = 0.5f;
inline constexpr float BombIndustrialAAPowerRatioModifier = 0.5f;
inline constexpr float OperationBlackjackAAPowerRatioModifier = 0.5f;
// Anti-air units per point of penetration chance lost.
inline constexpr int BombMilitaryAAPerDefenderUnitBonus = 50;
// As a count of units per point, 50 means that 500 units take off 10 points, turning a chance of
// 60 into 50. A larger number therefore weakens the defence, and 0 cannot serve as a divisor.
inline constexpr int BombResearchAAPerDefenderUnitBonus = 50;
inline constexpr int BombIndustrialAAPerDefenderUnitBonus = 50;
inline constexpr int OperationBlackjackAAPerDefenderUnitBonus = 50;
// Each Min and Max pair bounds one range, so Min must not exceed Max. Here a force of 100 loses
// between 0 and 10.
inline constexpr float BombMilitaryAAPenetrateLossMin = 0.0f;
inline constexpr float BombMilitaryAAPenetrateLossMax = 0.1f;
inline constexpr float BombResearchAAPenetrateLossMin = 0.0f;
inline constexpr float BombResearchAAPenetrateLossMax = 0.1f;
inline constexpr float BombIndustrialAAPenetrateLossMin = 0.0f;
inline constexpr float BombIndustrialAAPenetrateLossMax = 0.1f;
inline constexpr float OperationBlackjackAAPenetrateLossMin = 0.0f;
inline constexpr float OperationBlackjackAAPenetrateLossMax = 0.1f;
// Starts above the penetration maximum (0.15 against 0.1), so a failed run costs more than even
// the worst successful one: 15 to 30 out of 100.
inline constexpr float BombMilitaryAAFailLossMin = 0.15f;
inline constexpr float BombMilitaryAAFailLossMax = 0.3f;
inline constexpr float BombResearchAAFailLossMin = 0.15f;
inline constexpr float BombResearchAAFailLossMax = 0.3f;
inline constexpr float BombIndustrialAAFailLossMin = 0.15f;
inline constexpr float BombIndustrialAAFailLossMax = 0.3f;
inline constexpr float OperationBlackjackAAFailLossMin = 0.15f;
inline constexpr float OperationBlackjackAAFailLossMax = 0.3f;
inline constexpr int BombMilitaryMissionContinueChanceAfterOneLoss = 50;
inline constexpr int BombResearchMissionContinueChanceAfterOneLoss = 50;
inline constexpr int BombIndustrialMissionContinueChanceAfterOneLoss = 50;
inline constexpr int OperationBlackjackMissionContinueChanceAfterOneLoss = 50;

// These eight chances add up to 209, so they are separate chances per target type and not shares
// of a single roll.
inline constexpr int BombMilitaryHitChanceBombersPrecentTroops = 60;
inline constexpr int BombMilitaryHitChanceBombersPrecentArmoredVehicles = 20;
inline constexpr int BombMilitaryHitChanceBombersPrecentTanks = 18;
inline constexpr int BombMilitaryHitChanceBombersPrecentArtillery = 18;
inline constexpr int BombMilitaryHitChanceBombersPrecentAntiAir = 23;
inline constexpr int BombMilitaryHitChanceBombersPrecentTransportShips = 30;
inline constexpr int BombMilitaryHitChanceBombersPrecentBattleships = 25;
inline constexpr int BombMilitaryHitChanceBombersPrecentAircraftCarriers = 15;
// Upper ends only, with no matching minimum here. A ceiling of 1, as for the ships, leaves no
// spread above a single loss.
inline constexpr int BombMilitaryLossMaxCaseHitLandUnitTroops = 96;
inline constexpr int BombMilitaryLossMaxCaseHitLandUnitArmoredVehicles = 4;
inline constexpr int BombMilitaryLossMaxCaseHitLandUnitTanks = 3;
inline constexpr int BombMilitaryLossMaxCaseHitLandUnitArtillery = 3;
inline constexpr int BombMilitaryLossMaxCaseHitLandUnitAntiAir = 3;
inline constexpr int BombMilitaryLossMaxCaseHitSeaUnitTransportShips = 1;
inline constexpr int BombMilitaryLossMaxCaseHitSeaUnitBattleships = 1;
inline constexpr int BombMilitaryLossMaxCaseHitSeaUnitAircraftCarriers = 1;
// With BombersMaxLevel at 20 the bonus can reach 40 points, which lifts troops from 60 to exactly
// 100 and carriers from 15 to 55. Raising the bonus, the cap or the troops chance would pass 100.
inline constexpr int BombMilitaryBomberTechHitChanceBonusPerLevel = 2;

inline constexpr int BombResearchHitChanceBombersPrecentTechnology = 45;
// Twenty levels add 40 points, taking the base of 45 to 85.
inline constexpr int BombResearchBomberTechHitChanceBonusPerLevel = 2;
inline constexpr int BombResearchLossMaxCaseHitLandUnitTechnology = 1;

// An inclusive-looking pair of ints, so keep the minimum at or below the maximum when tuning
// either one.
inline constexpr int BombIndustrialLossMinFactoriesHalted = 2;
inline constexpr int BombIndustrialLossMaxFactoriesHalted = 7;

inline constexpr int OperationBlackjackHitChanceBombersPrecentBallistic = 80;
// At 2 points a level the base of 80 reaches 100 at level 10; further levels cannot improve a roll
// out of 100.
inline constexpr int OperationBlackjackBomberBallisticHitChanceBonusPerLevel = 2;
inline constexpr int OperationBlackjackLossMaxCaseHitBallisticMissiles = 7;

// ---- Ballistic and nuclear missile strikes ----
inline constexpr int BallisticAttackPrecentHitChance = 80;
inline constexpr int BallisticAttackLossMaxCaseHitTroops = 100;
// The same chance as the ballistic strike, but the troop ceiling is ten times higher (1000 against
// 100) and eight more unit types have ceilings of their own.
inline constexpr int NuclearAttackPrecentHitChance = 80;
inline constexpr int NuclearAttackLossMaxCaseHitTroops = 1000;
inline constexpr int NuclearAttackLossMaxCaseHitArmoredVehicles = 12;
inline constexpr int NuclearAttackLossMaxCaseHitTanks = 12;
inline constexpr int NuclearAttackLossMaxCaseHitArtillery = 12;
inline constexpr int NuclearAttackLossMaxCaseHitAntiAir = 10;
inline constexpr int NuclearAttackLossMaxCaseHitTransportShips = 5;
inline constexpr int NuclearAttackLossMaxCaseHitBattleships = 3;
inline constexpr int NuclearAttackLossMaxCaseHitAircraftCarriers = 1;
inline constexpr int NuclearAttackLossMaxCaseHitSubmarines = 1;

// ---- Storm at sea ----
inline constexpr int StormAtSeaInterceptorsPerCarrierLevel = 7;
// With the 7 interceptors above, each level stands for 10 aircraft; at AircraftCarriersMaxLevel
// (20) that is 140 interceptors and 60 bombers.
inline constexpr int StormAtSeaBombersPerCarrierLevel = 3;
inline constexpr float StormAtSeaInterceptorVsInterceptorPowerRatioModifier = 7.0f;
inline constexpr float StormAtSeaBattleshipVsBattleshipPowerRatioModifier = 8.0f;
inline constexpr float StormAtSeaSubmarineVsSubmarinePowerRatioModifier = 7.0f;
inline constexpr int StormAtSeaInterceptorVsBomberHitChance = 40;
// A lead of 8 levels uses up the whole hit chance of 40 (8 x 5); a larger lead would push the
// difference below 0 unless it is bounded.
inline constexpr int StormAtSeaBomberEvasionPerTechLevelDiff = 5;
inline constexpr int StormAtSeaBombersShotDownPerInterceptorHit = 1;
inline constexpr int StormAtSeaBombersShotDownByAAChance = 2;
inline constexpr int StormAtSeaBomberVsShipBaseHitChance = 60;
inline constexpr int StormAtSeaBomberVsTransportShipHitChance = 45;
// Counts the level itself, not a difference: level 20 is worth 60 points, as much as the whole
// base chance of 60.
inline constexpr int StormAtSeaShipAADefensePerTechLevel = 3;
// A lead of 15 levels offsets the base chance of 60 (15 x 4), and one of 12 already outweighs the
// 45 for transport ships (48).
inline constexpr int StormAtSeaShipEvasionPerTechLevelDiff = 4;
inline constexpr int StormAtSeaDamageToCarrierPerBomberHit = 1;
inline constexpr int StormAtSeaDamageToBattleshipPerBomberHit = 1;
inline constexpr int StormAtSeaDamageToSubmarinePerBomberHit = 1;
inline constexpr int StormAtSeaDamageToTransportShipPerBomberHit = 1;
// Belongs to the commander skill that constants_skills.h prices at 995000.
inline constexpr int GeneralSkillExtraAircraftCarriersProtectionPrecent = 10;

}  // namespace gridfront::Constants
