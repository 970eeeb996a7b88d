#pragma once
// Unit prices and the computer players' army purchases.

namespace gridfront::Constants {

// Price of one unit.
inline constexpr int TroopsCost = 1000;
inline constexpr int ArmoredVehiclesCost = 7500;
inline constexpr int TanksCost = 8000;
inline constexpr int ArtilleryCost = 5000;
inline constexpr int AntiAirCost = 18000;
inline constexpr int DronesCost = 2000;
inline constexpr int TransportHelicoptersCost = 35000;
inline constexpr int AttackHelicoptersCost = 60000;
inline constexpr int InterceptorsCost = 125000;
inline constexpr int BombersCost = 275000;
inline constexpr int TransportShipsCost = 750000;
inline constexpr int BattleshipsCost = 2500000;
inline constexpr int AircraftCarriersCost = 12500000;
inline constexpr int SubmarinesCost = 4500000;
inline constexpr int BallisticCost = 10000;
inline constexpr int AntiBallisticCost = 12500;

// How much a computer country favours each unit type when it buys, in peace and at war.
inline constexpr int AiUnitPurchaseWeight_Troops_Peace = 20;
inline constexpr int AiUnitPurchaseWeight_Troops_War = 15;
inline constexpr int AiUnitPurchaseWeight_ArmoredVehicles_Peace = 15;
inline constexpr int AiUnitPurchaseWeight_ArmoredVehicles_War = 18;
inline constexpr int AiUnitPurchaseWeight_Tanks_Peace = 10;
inline constexpr int AiUnitPurchaseWeight_Tanks_War = 25;
inline constexpr int AiUnitPurchaseWeight_Artillery_Peace = 8;
inline constexpr int AiUnitPurchaseWeight_Artillery_War = 15;
inline constexpr int AiUnitPurchaseWeight_AntiAir_Peace = 12;
inline constexpr int AiUnitPurchaseWeight_AntiAir_War = 20;
inline constexpr int AiUnitPurchaseWeight_Drones_Peace = 5;
inline constexpr int AiUnitPurchaseWeight_Drones_War = 10;
inline constexpr int AiUnitPurchaseWeight_TransportHelicopters_Peace = 5;
inline constexpr int AiUnitPurchaseWeight_TransportHelicopters_War = 8;
inline constexpr int AiUnitPurchaseWeight_AttackHelicopters_Peace = 4;
inline constexpr int AiUnitPurchaseWeight_AttackHelicopters_War = 15;
inline constexpr int AiUnitPurchaseWeight_Interceptors_Peace = 7;
inline constexpr int AiUnitPurchaseWeight_Interceptors_War = 22;
inline constexpr int AiUnitPurchaseWeight_Bombers_Peace = 3;
inline constexpr int AiUnitPurchaseWeight_Bombers_War = 18;
inline constexpr int AiUnitPurchaseWeight_TransportShips_Peace = 10;
inline constexpr int AiUnitPurchaseWeight_TransportShips_War = 5;
inline constexpr int AiUnitPurchaseWeight_Battleships_Peace = 6;
inline constexpr int AiUnitPurchaseWeight_Battleships_War = 20;
inline constexpr int AiUnitPurchaseWeight_AircraftCarriers_Peace = 2;
inline constexpr int AiUnitPurchaseWeight_AircraftCarriers_War = 10;
inline constexpr int AiUnitPurchaseWeight_Submarines_Peace = 5;
inline constexpr int AiUnitPurchaseWeight_Submarines_War = 15;
inline constexpr int AiUnitPurchaseWeight_BallisticMissiles_Peace = 1;
inline constexpr int AiUnitPurchaseWeight_BallisticMissiles_War = 8;

// A computer country's new commander: each quantity is drawn from min .. min(stock, max).
inline constexpr int AiNewGeneralMinTroops = 2000;
inline constexpr int AiNewGeneralMaxTroops = 25000;
inline constexpr int AiNewGeneralMinAPCs = 200;
inline constexpr int AiNewGeneralMaxAPCs = 2000;
inline constexpr int AiNewGeneralMinTanks = 100;
inline constexpr int AiNewGeneralMaxTanks = 1000;
inline constexpr int AiNewGeneralMinArtillery = 50;
inline constexpr int AiNewGeneralMaxArtillery = 300;
inline constexpr int AiNewGeneralMinAntiAir = 0;
inline constexpr int AiNewGeneralMaxAntiAir = 250;
inline constexpr int AiNewAdmiralMinBattleships = 12;
inline constexpr int AiNewAdmiralMaxBattleships = 24;
inline constexpr int AiNewAdmiralMinTransportShips = 20;
inline constexpr int AiNewAdmiralMaxTransportShips = 30;
inline constexpr int AiNewAdmiralMinSubmarines = 3;
inline constexpr int AiNewAdmiralMaxSubmarines = 9;
inline constexpr int AiNewAdmiralMinCarriers = 1;
inline constexpr int AiNewAdmiralMaxCarriers = 3;

// A computer country's new commander costs this much on top of its units.
inline constexpr int GeneralOneTimeCost = 250000;
// Share of the army budget kept for garrisons.
inline constexpr double AiArmyBudget_AtWar_ToReinforceGarrisons = 0.2;
inline constexpr double AiArmyBudget_AtPeace_ToReinforceGarrisons = 0.3;
// A city is topped up while its troops are below this share of its capacity.
inline constexpr double AiGarrisonReinforceFillPercentage = 0.95;

}  // namespace gridfront::Constants
