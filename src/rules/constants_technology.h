/*
 * Pairs each research price with a level cap and leaves the arithmetic to the code that reads
 * them. Most prices grow with the level, the last two stay flat, and the protections pair a price
 * with a duration in turns. The discount limit at the end is reached with 25 partners (25 x 2 =
 * 50), which halves a price.
 */
#pragma once
// Research: price of a level (CostEachLevel: level L costs L times it, level 0 as 1) and caps.

namespace gridfront::Constants {

inline constexpr int MilitaryIndustryCostEachLevel = 1000000;
inline constexpr int MilitaryIndustryMaxLevel = 7;
inline constexpr int CommandNetworkCostEachLevel = 750000;
// Added to CommandNetworkBase (3), the top level allows 23 commanders.
inline constexpr int CommandNetworkMaxLevel = 20;
inline constexpr int LogisticsNetworkCostEachLevel = 500000;
inline constexpr int LogisticsNetworkMaxLevel = 10;
inline constexpr int EspionageCostEachLevel = 750000;
inline constexpr int EspionageMaxLevel = 20;
inline constexpr int CounterEspionageCostEachLevel = 850000;
inline constexpr int CounterEspionageMaxLevel = 20;

// The three protections are bought for a number of turns, at one price.
inline constexpr int BlackoutCost = 85000;
// A cap of 1 makes the protection either bought or not; its length comes from the ProtectionTime
// value, not from the level.
inline constexpr int BlackoutMaxLevel = 1;
// Five turns for 85000 come to 17000 a turn, against 15000 for UzbekGuards and 10000 for SafeBank.
inline constexpr int BlackoutProtectionTime = 5;
inline constexpr int UzbekGuardsCost = 75000;
inline constexpr int UzbekGuardsMaxLevel = 1;
inline constexpr int UzbekGuardsProtectionTime = 5;
inline constexpr int SafeBankCost = 50000;
inline constexpr int SafeBankMaxLevel = 1;
inline constexpr int SafeBankProtectionTime = 5;

inline constexpr int TroopsCostEachLevel = 450000;
inline constexpr int TroopsMaxLevel = 20;
inline constexpr int ArmoredVehiclesCostEachLevel = 600000;
inline constexpr int ArmoredVehiclesMaxLevel = 20;
inline constexpr int TanksCostEachLevel = 850000;
inline constexpr int TanksMaxLevel = 20;
inline constexpr int ArtilleryCostEachLevel = 600000;
inline constexpr int ArtilleryMaxLevel = 20;
inline constexpr int AntiAirCostEachLevel = 950000;
inline constexpr int AntiAirMaxLevel = 20;
inline constexpr int DronesCostEachLevel = 700000;
inline constexpr int DronesMaxLevel = 20;
inline constexpr int TransportHelicoptersCostEachLevel = 800000;
inline constexpr int TransportHelicoptersMaxLevel = 20;
inline constexpr int AttackHelicoptersCostEachLevel = 1250000;
inline constexpr int AttackHelicoptersMaxLevel = 20;
inline constexpr int InterceptorsCostEachLevel = 2500000;
inline constexpr int InterceptorsMaxLevel = 20;
inline constexpr int BombersCostEachLevel = 3800000;
inline constexpr int BombersMaxLevel = 20;
inline constexpr int TransportShipsCostEachLevel = 1250000;
inline constexpr int TransportShipsMaxLevel = 20;
inline constexpr int BattleshipsCostEachLevel = 5500000;
inline constexpr int BattleshipsMaxLevel = 20;
inline constexpr int SubmarinesCostEachLevel = 7000000;
inline constexpr int SubmarinesMaxLevel = 20;
// The highest price step here: level 20 costs 200000000, which fits a 32-bit int. Multiplying that
// by a percentage such as 50 before dividing by 100 does not fit, so such a sum needs a wider
// type.
inline constexpr int AircraftCarriersCostEachLevel = 10000000;
inline constexpr int AircraftCarriersMaxLevel = 20;
// These two cost the same at every level.
inline constexpr int NuclearWarHeadCostEachLevel = 500000;
// Since the price stays flat, all 50 levels together cost 25000000 before any discount.
inline constexpr int NuclearWarHeadMaxLevel = 50;
inline constexpr int SatelliteCostEachLevel = 500000;
inline constexpr int SatelliteMaxLevel = 10;

// Research partners lower every price by 2 percent each, up to this.
inline constexpr int MaxResearchDiscountPercent = 50;

}  // namespace gridfront::Constants
