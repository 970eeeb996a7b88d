#pragma once
// Commander skills: experience price of a level (skills 1 to 3 cost L times it at level L, level 0
// as 1; the others are bought once) and the highest level of each.

namespace gridfront::Constants {

inline constexpr int GeneralSkillAllowPlaceMinesCost = 25000;
inline constexpr int GeneralSkillAllowPlaceMinesMaxLevel = 4;
inline constexpr int GeneralSkillAllowAntiMinesCost = 50000;
inline constexpr int GeneralSkillAllowAntiMinesMaxLevel = 10;
inline constexpr int GeneralSkillAllowFortifyCost = 20000;
inline constexpr int GeneralSkillAllowFortifyMaxLevel = 4;
inline constexpr int GeneralSkillJoinForcesCost = 45000;
inline constexpr int GeneralSkillExtraAntiAirDefenseCost = 225000;
inline constexpr int GeneralSkillExtraRangeArtilleryCost = 125000;
inline constexpr int GeneralSkillExtraMovementCost = 350000;
inline constexpr int GeneralSkillExtraAttackCost = 1000000;
inline constexpr int GeneralSkillRemoveGeneralTurnCost = 550000;
inline constexpr int GeneralSkillExtraRangeBattleshipsCost = 750000;
inline constexpr int GeneralSkillExtraRangeSubmarinesCost = 800000;
inline constexpr int GeneralSkillExtraAircraftCarriersProtectionCost = 995000;

}  // namespace gridfront::Constants
