#pragma once
// Cities (levels 1 to 10) and resource sites (levels 1 to 5): prices, income and garrison room.
// Each table is indexed by the level; index 0 is an unused 0 so that Table[level] reads as named.
#include <array>

namespace gridfront::Constants {

inline constexpr int CityMaxLevel = 10;
inline constexpr int ResourceMaxLevel = 5;

// Price of reaching a city level, and what a city of that level earns per turn.
inline constexpr std::array<int, 11> CityTechnologyLevelCost = {
    0, 1000000, 2000000, 3500000, 5000000, 10000000, 25000000, 50000000, 75000000, 100000000, 250000000};
inline constexpr std::array<int, 11> CityTechnologyLevelGetEveryTurn = {
    0, 100000, 200000, 350000, 500000, 1000000, 2500000, 5000000, 7500000, 10000000, 25000000};
// Shelling strikes a city of that level may make per turn.
inline constexpr std::array<int, 11> CityTechnologyLevelAttacksAllow = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4};

// Garrison room of a city by level.
inline constexpr std::array<int, 11> CityTechnologyLevelDefendingTroops = {0,     500,   1000,   2500,   5000,  10000,
                                                                           25000, 50000, 100000, 250000, 500000};
inline constexpr std::array<int, 11> CityTechnologyLevelDefendingAPCs = {0,    25,   50,   100,   200,  500,
                                                                         1000, 2500, 5000, 10000, 25000};
inline constexpr std::array<int, 11> CityTechnologyLevelDefendingTanks = {0,   5,   10,   25,   50,  100,
                                                                          250, 500, 1000, 2500, 5000};
inline constexpr std::array<int, 11> CityTechnologyLevelDefendingArtillery = {0,   0,   0,   0,   25,  50,
                                                                              100, 250, 500, 750, 1500};
inline constexpr std::array<int, 11> CityTechnologyLevelDefendingAntiAir = {0,   0,   0,   0,   25,  50,
                                                                            100, 250, 500, 750, 1500};

// Base price of each resource kind 1 to 18 (also the market's pivot price).
inline constexpr int priceBaseWood = 1000;
inline constexpr int priceBaseCoal = 1500;
inline constexpr int priceBaseIron = 2000;
inline constexpr int priceBaseCopper = 5000;
inline constexpr int priceBaseAluminium = 4000;
inline constexpr int priceBaseSilver = 30000;
inline constexpr int priceBaseGold = 100000;
inline constexpr int priceBasePlatinum = 150000;
inline constexpr int priceBaseTitanium = 8000;
inline constexpr int priceBaseGas = 6000;
inline constexpr int priceBasePetroleum = 7000;
inline constexpr int priceBaseGems = 200000;
inline constexpr int priceBaseDiamonds = 500000;
inline constexpr int priceBaseUranium = 300000;
inline constexpr int priceBaseRareMinerals = 120000;
inline constexpr int priceBaseCrystals = 80000;
inline constexpr int priceBaseLithium = 40000;
inline constexpr int priceBaseSilicon = 3000;

// A site level costs the kind's base price times this factor, and yields this many units a turn.
inline constexpr std::array<int, 6> ResourceTechnologyLevelCost = {0, 1, 5, 10, 15, 20};
inline constexpr std::array<int, 6> ResourceTechnologyLevelGetEveryTurn = {0, 1, 2, 3, 4, 5};

// Garrison room of a resource site by level (sites hold no artillery).
inline constexpr std::array<int, 6> ResourceTechnologyLevelDefendingTroops = {0, 1000, 2500, 5000, 10000, 20000};
inline constexpr std::array<int, 6> ResourceTechnologyLevelDefendingAPCs = {0, 100, 250, 500, 1000, 2500};
inline constexpr std::array<int, 6> ResourceTechnologyLevelDefendingTanks = {0, 50, 100, 250, 500, 1000};
inline constexpr std::array<int, 6> ResourceTechnologyLevelDefendingAntiAir = {0, 25, 50, 100, 250, 500};

}  // namespace gridfront::Constants
