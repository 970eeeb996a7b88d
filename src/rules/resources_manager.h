#pragma once
// Resource kinds 1 to 18 (Wood, Coal, Iron, Copper, Aluminium, Silver, Gold, Platinum, Titanium,
// Gas, Petroleum, Gems, Diamonds, Uranium, RareMinerals, Crystals, Lithium, Silicon) and resource
// sites of levels 1 to 5: names, pictures, prices, output and garrison room.
#include <array>
#include <string>

namespace gridfront::ResourcesManager {

inline constexpr int ResourceKinds = 18;

// Names in the current language; "???" outside 1..18. The *Id forms give the language id asked
// ("" outside the range).
std::string GetResourceText(int resourceID);
std::string GetResourceTextId(int resourceID);
std::string GetFactoryResourceText(int resourceID);
std::string GetFactoryResourceTextId(int resourceID);
// The resource's icon (the wood icon outside 2..18) and the site's picture (the wood icon outside
// 1..18).
std::string GetResourceSprite(int resourceID);
std::string GetFactoryResourceSprite(int resourceID);

// The kind's base price; 0 outside 1..18.
int GetResourceBaseCost(int resourceType);
// Price of raising a site of the kind to the level: the base price times 1, 5, 10, 15, 20.
int GetResourceTechnologyLevelCost(int level, int resourceType);
// Units a site of the level yields per turn (the level itself); 0 outside 1..5.
int GetResourceTechnologyLevelGetEveryTurn(int level);
// Garrison room of a site; 0 outside 1..5.
int GetResourceTechnologyLevelDefendingTroops(int level);
int GetResourceTechnologyLevelDefendingAPCs(int level);
int GetResourceTechnologyLevelDefendingTanks(int level);
int GetResourceTechnologyLevelDefendingAntiAir(int level);

// How many units of each kind the money buys at the given market prices (kind order); 0 for a
// kind whose price is not positive or above the money.
std::array<int, ResourceKinds> GetResourcesCosts(int money, const std::array<int, ResourceKinds>& prices);

// Stores a per-kind figure (factory count, production) at the kind's slot of the player's table
// and returns it; a kind outside 1..18 stores nothing and gives 0.
int GetFactoriesNumbersX(int resourceType, int numberOfFactories, std::array<int, ResourceKinds>& factoriesX);
int GetFactoriesProductionX(int resourceType, int production, std::array<int, ResourceKinds>& factoriesGetX);

}  // namespace gridfront::ResourcesManager
