/*
 * Holds constants only, grouped by kind of attack; the formulas live with the code that includes
 * them. Two scales are mixed: a chance of 25 is whole percent, while a share of 0.05f is a
 * twentieth of a group, so combining them takes a factor of 100. Where a range has a Min and a
 * Max, the pair has to stay in order. The values are compiled into the sources that use them, so a
 * change calls for rebuilding all of those together.
 */
#pragma once
// Tuning numbers of the land battle, shelling, raids, drones, stealth attacks and mines.
// Percentages are whole percent; shares are fractions of a group.
namespace gridfront::Constants {

// ---- Land battle ----
inline constexpr int GeneralSkillFortifyPrecentDefense = 10;

// ---- Artillery strike: hit chance in percent and the damage factor per target kind ----
inline constexpr int ArtilleryHitChancePrecentTroops = 20;
inline constexpr int ArtilleryHitChancePrecentArmoredVehicles = 10;
inline constexpr int ArtilleryHitChancePrecentTanks = 5;
inline constexpr int ArtilleryHitChancePrecentArtillery = 7;
inline constexpr int ArtilleryHitChancePrecentAntiAir = 6;
inline constexpr int ArtilleryHitChancePrecentBattleships = 2;
// As these chances are whole numbers, 1 is the smallest that can still hit; anything finer would
// need another type or scale.
inline constexpr int ArtilleryHitChancePrecentAircraftCarriers = 1;
inline constexpr int ArtilleryLossMaxCaseHitTroops = 12;
// With a cap of 1, a hit that destroys anything destroys exactly one unit, so for these kinds the
// hit chance is the number that matters. Troops, with a cap of 12, are the exception in this
// group.
inline constexpr int ArtilleryLossMaxCaseHitArmoredVehicles = 1;
inline constexpr int ArtilleryLossMaxCaseHitTanks = 1;
inline constexpr int ArtilleryLossMaxCaseHitArtillery = 1;
inline constexpr int ArtilleryLossMaxCaseHitAntiAir = 1;
inline constexpr int ArtilleryLossMaxCaseHitBattleships = 1;
inline constexpr int ArtilleryLossMaxCaseHitAircraftCarriers = 1;
inline constexpr float ArtilleryTechHitChanceBonusMultiplier = 0.01f;
// The same size as the attacker's bonus above. Where one is added and the other subtracted per
// level, equal levels cancel out, and changing just one of them tilts the balance.
inline constexpr float ArtilleryTargetTechDefenseBonusPerLevel = 0.01f;

// ---- Navy bombardment ----
inline constexpr int NavyAttackHitChanceLandTroops = 28;
inline constexpr int NavyAttackHitChanceLandArmoredVehicles = 15;
inline constexpr int NavyAttackHitChanceLandTanks = 10;
inline constexpr int NavyAttackHitChanceLandArtillery = 12;
inline constexpr int NavyAttackHitChanceLandAntiAir = 10;
// Sea targets have their own chances, and submarines are among them, which the artillery group
// does not list. They are the hardest to hit here, at 5 against 28 for transport ships.
inline constexpr int NavyAttackHitChanceSeaTransportShips = 28;
inline constexpr int NavyAttackHitChanceSeaBattleships = 20;
inline constexpr int NavyAttackHitChanceSeaAircraftCarriers = 12;
inline constexpr int NavyAttackHitChanceSeaSubmarines = 5;
inline constexpr int NavyAttackLossMaxCaseHitLandTroops = 20;
inline constexpr int NavyAttackLossMaxCaseHitLandArmoredVehicles = 2;
inline constexpr int NavyAttackLossMaxCaseHitLandTanks = 1;
inline constexpr int NavyAttackLossMaxCaseHitLandArtillery = 2;
inline constexpr int NavyAttackLossMaxCaseHitLandAntiAir = 2;
inline constexpr int NavyAttackLossMaxCaseHitSeaTransportShips = 1;
inline constexpr int NavyAttackLossMaxCaseHitSeaBattleships = 1;
inline constexpr int NavyAttackLossMaxCaseHitSeaAircraftCarriers = 1;
inline constexpr int NavyAttackLossMaxCaseHitSeaSubmarines = 1;
// Five times the artillery value per level, and so is the defence bonus below; the two belong
// together when tuning.
inline constexpr float NavyAttackTechHitChanceBonusMultiplier = 0.05f;
inline constexpr float NavyAttackTargetTechDefenseBonusPerLevel = 0.05f;

// ---- Commando raid ----
inline constexpr int CommandoAttackWinChancePrecent = 25;
inline constexpr int CommandoAttackMaxDefenderTroopsEngaged = 50;
// Equal to the cap on engaged defenders above, so a party of the minimum size meets at most its
// own number.
inline constexpr int CommandoAttackRequiredAttackerTroops = 50;
// The four ranges below cover both sides under both outcomes, and the losing side has the heavier
// one. Read as head counts, the largest attacker loss of 35 still leaves 15 of the required 50.
inline constexpr int CommandoAttack_AttackerSkirmishLosses_If_AttackerWins_Min = 1;
inline constexpr int CommandoAttack_AttackerSkirmishLosses_If_AttackerWins_Max = 10;
inline constexpr int CommandoAttack_AttackerSkirmishLosses_If_AttackerLoses_Min = 15;
inline constexpr int CommandoAttack_AttackerSkirmishLosses_If_AttackerLoses_Max = 35;
inline constexpr int CommandoAttack_DefenderSkirmishLosses_If_AttackerWins_Min = 15;
inline constexpr int CommandoAttack_DefenderSkirmishLosses_If_AttackerWins_Max = 40;
inline constexpr int CommandoAttack_DefenderSkirmishLosses_If_AttackerLoses_Min = 1;
inline constexpr int CommandoAttack_DefenderSkirmishLosses_If_AttackerLoses_Max = 15;

// ---- Deep-sea raid ----
inline constexpr int DeepSeaWinChancePrecent = 18;
inline constexpr int DeepSeaMaxDefenderTroopsEngaged = 50;
inline constexpr int DeepSeaRequiredAttackerTroops = 50;
// These ranges lie above those of the commando raid: each Max is higher by 5, and each Min by 4 or
// 5. Together with a win chance of 18 instead of 25, this makes the deep-sea raid the costlier
// one.
inline constexpr int DeepSea_AttackerSkirmishLosses_If_AttackerWins_Min = 5;
inline constexpr int DeepSea_AttackerSkirmishLosses_If_AttackerWins_Max = 15;
inline constexpr int DeepSea_AttackerSkirmishLosses_If_AttackerLoses_Min = 20;
inline constexpr int DeepSea_AttackerSkirmishLosses_If_AttackerLoses_Max = 40;
inline constexpr int DeepSea_DefenderSkirmishLosses_If_AttackerWins_Min = 20;
inline constexpr int DeepSea_DefenderSkirmishLosses_If_AttackerWins_Max = 45;
inline constexpr int DeepSea_DefenderSkirmishLosses_If_AttackerLoses_Min = 5;
inline constexpr int DeepSea_DefenderSkirmishLosses_If_AttackerLoses_Max = 20;

// ---- Seek and destroy ----
inline constexpr int SeekAndDestroyRequiredMinimumAttackHelicopters = 48;
inline constexpr int SeekAndDestroyWinChancePrecent = 45;
inline constexpr float SeekAndDestroyPowerRatioModifier = 0.5f;
// Shares of the attacking group, not counts. For the minimum of 48 helicopters, a win costs 0 to
// 2.4 and a defeat 9.6 to 19.2, so how the fraction is rounded shows in small groups.
inline constexpr float SeekAndDestroyAttackerWinLossMin = 0.0f;
inline constexpr float SeekAndDestroyAttackerWinLossMax = 0.05f;
inline constexpr float SeekAndDestroyAttackerLoseLossMin = 0.20f;
inline constexpr float SeekAndDestroyAttackerLoseLossMax = 0.40f;
// A float, yet not a share like the ones above: it is 2.0f where the navy's bonus per level is
// 0.05f. The two cannot be swapped without changing the formula around them.
inline constexpr float SeekAndDestroyTechHitChanceBonusPerLevel = 2.0f;
inline constexpr int SeekAndDestroyHitChancePrecentTroops = 40;
inline constexpr int SeekAndDestroyHitChancePrecentArmoredVehicles = 30;
inline constexpr int SeekAndDestroyHitChancePrecentTanks = 25;
inline constexpr int SeekAndDestroyHitChancePrecentArtillery = 28;
inline constexpr int SeekAndDestroyHitChancePrecentAntiAir = 25;
inline constexpr int SeekAndDestroyLossMaxCaseHitLandUnitTroops = 10;
inline constexpr int SeekAndDestroyLossMaxCaseHitLandUnitArmoredVehicles = 4;
inline constexpr int SeekAndDestroyLossMaxCaseHitLandUnitTanks = 2;
inline constexpr int SeekAndDestroyLossMaxCaseHitLandUnitArtillery = 2;
inline constexpr int SeekAndDestroyLossMaxCaseHitLandUnitAntiAir = 2;

// ---- Swarm drones ----
inline constexpr int SwarmDronesRequiredMinimumDrones = 96;
inline constexpr int SwarmDronesWinChancePrecent = 35;
inline constexpr float SwarmDronesPowerRatioModifier = 0.5f;
inline constexpr float SwarmDronesAttackerWinLossMin = 0.0f;
inline constexpr float SwarmDronesAttackerWinLossMax = 0.08f;
inline constexpr float SwarmDronesAttackerLoseLossMin = 0.20f;
// For the minimum of 96 drones, a defeat costs between 19.2 and 48, up to half the swarm.
inline constexpr float SwarmDronesAttackerLoseLossMax = 0.50f;
// Anti-air is the one target kind with a chance and a cap in this group.
inline constexpr int SwarmDronesHitChancePrecentAntiAir = 28;
inline constexpr float SwarmDronesTechHitChanceBonusPerLevel = 2.0f;
inline constexpr int SwarmDronesLossMaxCaseHitLandUnitAntiAir = 1;

// ---- Stealth attack on a city ----
inline constexpr int StealthAttackCityDetectionChance = 35;
inline constexpr int StealthAttackCitySkirmishWinChanceBase = 35;
// A factor of 1.0f leaves the power ratio as it is, where the two groups above halve it. The fleet
// group below has no such factor.
inline constexpr float StealthAttackCitySkirmishPowerRatioModifier = 1.0f;
inline constexpr int StealthAttackCityExtraSubmarinesThreshold = 10;
inline constexpr float StealthAttackCityExtraSubmarinesDefenseBonus = 0.5f;
inline constexpr float StealthAttackCityAttackerLossDetectedWinMin = 0.0f;
inline constexpr float StealthAttackCityAttackerLossDetectedWinMax = 0.05f;
inline constexpr float StealthAttackCityAttackerLossDetectedLoseMin = 0.15f;
inline constexpr float StealthAttackCityAttackerLossDetectedLoseMax = 0.30f;
// A single value and not a Min and Max pair, because an undetected attack has no spread of losses.
inline constexpr float StealthAttackCityAttackerLossNotDetected = 0.0f;
inline constexpr int StealthAttackCityMissileHitChance = 70;
inline constexpr int StealthAttackCityLossMaxCaseHitAntiBallistic = 12;

// ---- Stealth attack on a fleet ----
inline constexpr int StealthAttackSeaDetectionChance = 30;
inline constexpr int StealthAttackSeaSkirmishWinChanceBase = 30;
inline constexpr int StealthAttackSeaExtraSubmarinesThreshold = 10;
inline constexpr float StealthAttackSeaExtraSubmarinesDefenseBonus = 0.5f;
// The loss shares equal those of the attack on a city but are separate constants, so tuning one
// attack leaves the other alone.
inline constexpr float StealthAttackSeaAttackerLossDetectedWinMin = 0.0f;
inline constexpr float StealthAttackSeaAttackerLossDetectedWinMax = 0.05f;
inline constexpr float StealthAttackSeaAttackerLossDetectedLoseMin = 0.15f;
inline constexpr float StealthAttackSeaAttackerLossDetectedLoseMax = 0.30f;
inline constexpr float StealthAttackSeaAttackerLossNotDetected = 0.0f;
inline constexpr int StealthAttackSeaHitChancePrecentSeaUnitTransportShips = 33;
inline constexpr int StealthAttackSeaHitChancePrecentSeaUnitBattleships = 25;
inline constexpr int StealthAttackSeaHitChancePrecentSeaUnitAircraftCarriers = 13;
// Submarines are easier to hit here than aircraft carriers, 17 against 13, the reverse of the navy
// bombardment with 5 against 12.
inline constexpr int StealthAttackSeaHitChancePrecentSeaUnitSubmarines = 17;
inline constexpr int StealthAttackSeaLossMaxCaseHitSeaUnitTransportShips = 1;
inline constexpr int StealthAttackSeaLossMaxCaseHitSeaUnitBattleships = 1;
inline constexpr int StealthAttackSeaLossMaxCaseHitSeaUnitAircraftCarriers = 1;
inline constexpr int StealthAttackSeaLossMaxCaseHitSeaUnitSubmarines = 1;

// ---- Mines: the most a mine can take, in percent of a group ----
inline constexpr int LandMineCanHitPrecentTroops = 35;
// A quarter of 40 APCs is 10, but a quarter of 3 is 0.75, so for small groups the rounding decides
// whether a mine can take anything.
inline constexpr int LandMineCanHitPrecentAPCs = 25;
inline constexpr int LandMineCanHitPrecentTanks = 20;
inline constexpr int LandMineCanHitPrecentArtillery = 20;
inline constexpr int LandMineCanHitPrecentAntiAir = 15;
inline constexpr int SeaMineCanHitPrecentTransportShips = 30;
inline constexpr int SeaMineCanHitPrecentBattleships = 20;
inline constexpr int SeaMineCanHitPrecentAircraftCarriers = 15;
inline constexpr int SeaMineCanHitPrecentSubmarines = 10;

}  // namespace gridfront::Constants
