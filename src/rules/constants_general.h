#pragma once
// Game-wide numbers: version, achievements, new-game set-up, income and upkeep, commanders.
#include <string_view>

namespace gridfront::Constants {

// The game's version: what the start screen and the device facts show, what the server is told and
// what `gridfront --version` prints.
inline constexpr std::string_view GameVersionNum = "1.1.7";
inline constexpr int TotalAchievements = 30;

// New-game set-up.
inline constexpr int startNewGameMaxProgressBar = 100;
// Market availability at which a resource sells at its base price.
inline constexpr int basedQuantity = 4999999;

// Income and upkeep per turn.
inline constexpr int tileOwnershipProfit = 100;
inline constexpr int RelationsTradeProfitPerShip = 25;
inline constexpr int GeneralTurnBaseCost = 2500;
inline constexpr int GeneralTurnExtraLevelCost = 200;
// A sale keeps 100 - TaxesOnEverySell percent of the value.
inline constexpr int TaxesOnEverySell = 20;

// Computer players forget events older than this many turns.
inline constexpr int AiMemoryTurns = 10;

// A commander's moves and attacks per turn before skills.
inline constexpr int GeneralBaseUnitsMovementAllow = 3;
inline constexpr int GeneralBaseUnitsAttacksAllow = 1;
// Commanders allowed = CommandNetworkBase + the Command Network level.
inline constexpr int CommandNetworkBase = 3;

// Recruiting a commander at a main city.
inline constexpr int CityHireGeneralBaseCost = 500000;
inline constexpr int CityHireStartTroops = 1000;
inline constexpr int CityHireStartArmoredVehicles = 50;
inline constexpr int CityHireStartTanks = 10;
inline constexpr int CityHireStartAdmiralTransportShips = 1;
inline constexpr int CityHireStartGeneralLevel = 1;
inline constexpr int CityHireGeneralMaxRandomLevel = 3;
inline constexpr int CityHireStartAdmiralLevel = 1;
inline constexpr int CityHireAdmiralMaxRandomLevel = 3;

}  // namespace gridfront::Constants
