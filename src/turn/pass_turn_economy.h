#pragma once
// The economy of the pass of the turn. Each active computer country keeps or changes its strategic
// focus, lets its resource sites produce and sells what it holds beyond a small reserve, takes
// its income and pays its army's upkeep, splits its money into a budget, upgrades cities and sites
// from the economic share and earmarks savings for research or the army. Then the human's
// production, countdowns, income and upkeep are settled, and the market prices drift.
//
// A computer country's focus, its remaining turns and its savings live in its row in memory only
// (the save file leaves them out), so a game loaded again starts them afresh.
#include <cstdint>

#include "state/records.h"

namespace gridfront {
class MapManager;
class Zorv_Handler;
struct PlayerCopy;
}  // namespace gridfront

namespace gridfront::PassTurnEconomy {

enum Focus : int { Balanced = 0, Technology = 1, Economy = 2, Military = 3 };

// The split of a country's money: the economic share, the shares the other phases compute for
// themselves, and what is kept back.
struct Budget {
    std::int64_t EconomyUpgrades = 0;
    std::int64_t Technology = 0;
    std::int64_t Relations = 0;
    std::int64_t Spy = 0;
    std::int64_t Army = 0;
    std::int64_t Savings = 0;
};

// One city or site the country could raise by a level.
struct EconomicUpgradeOption {
    Cell TileLocation;
    bool IsCity = false;
    int ID = 0;            // the city's or the site's designated id
    int ResourceType = 0;  // 1..18 for a site, 0 for a city
    int CurrentLevel = 0;
    std::int64_t UpgradeCost = 0;
    float PriorityScore = 0;
};

// The economy step of computer country playerID (the driver has loaded the market copy).
void ProcessEconomyPhase(MapManager& map, int playerID);
// Keeps or changes the Z copy's focus and its remaining turns.
void DecideStrategicFocus(MapManager& map, int playerID);
// A stack of a country the Z relation copy is at war with stands within 5 cells of the country's
// main city.
bool IsUnderSignificantThreat(const MapManager& map, int playerID);
// The sites' output into the Z copy's stocks, and everything above a drawn reserve sold on the
// market.
void HandleResourceProductionAndSales(Zorv_Handler& s, int playerID);
// Land, cities and, with trade partners, transport ships: the country's income of one turn. The
// human's ships are counted from its own copy X, a computer country's from Z.
std::int64_t CalculateTurnIncome(Zorv_Handler& s, int playerID);
// That income by its sources, for a country whose stocks are `own` and whose trade partners are
// counted: what the pass adds and the economy report shows are the same sums.
struct TurnIncome {
    int land = 0;  // cells held
    std::int64_t landIncome = 0;
    int cityIncome = 0;
    std::int64_t trade = 0;
    std::int64_t Total() const { return landIncome + cityIncome + trade; }
};
TurnIncome TurnIncomeOf(const Zorv_Handler& s, int playerID, const PlayerCopy& own, int partners);
// The trade part of it: with a partner or more, the country's transport ships (stocks `own` and
// stacks) times its transport technology, its partners and the profit per ship; else 0.
std::int64_t TradeIncome(const Zorv_Handler& s, int playerID, const PlayerCopy& own, int partners);
// The upkeep of the country's stacks for one turn; reads the live cell store only.
std::int64_t CalculateTurnExpenses(const Zorv_Handler& s, int playerID);
// What one stack costs per turn: a base and a step per commander level, nothing for a commander
// who holds the skill that waives it. The same figure the commander view shows.
int StackTurnCost(const MapTileEntry& stack);
// Splits the money; a technology or military focus first puts half of money above 0 into that
// savings of the Z copy (a debt is not saved). playerID is not used.
Budget CreateBudget(Zorv_Handler& s, int playerID, std::int64_t availableMoney);
// Up to five upgrades of the country's cities and sites, the most rewarding for its price first,
// within the amount.
void ExecuteCityAndResourceUpgrades(MapManager& map, int playerID, std::int64_t economyBudget);
// Loads the X copy with the human and adds its sites' output (nothing while its factories are
// halted).
void ProcessHumanPlayerProduction(Zorv_Handler& s, int playerID);
// The human's economy step after the last computer country: production, countdowns, income less
// upkeep, then the market prices' drift.
void ProcessHumanPlayerEconomy(MapManager& map, int playerID);
// Every resource's price steps toward its availability, once per pass.
void UpdateMarketPrices(Zorv_Handler& s);

// The stocks of the Z copy, the human's of the X copy and the market copy, by resource kind 1..18;
// any other kind changes nothing and reads 0.
void AddResourceToPlayerInventory(Zorv_Handler& s, int type, int amount);
int GetPlayerResourceStock(const Zorv_Handler& s, int type);
void SetPlayerResourceStock(Zorv_Handler& s, int type, int amount);
int GetMarketResourcePrice(const Zorv_Handler& s, int type);
void UpdateMarketAvailability(Zorv_Handler& s, int type, int amount);
void AddResourceToHumanPlayerInventory(Zorv_Handler& s, int type, int amount);

}  // namespace gridfront::PassTurnEconomy
