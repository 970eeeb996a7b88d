#pragma once
// The army phase of a pass: each computer country spends an army budget on its forces. It makes
// sure it has a general (and on a sea map an admiral), raises more commanders while a rival has
// more and its command network allows, tops up its cities' troops, deploys one more commander or
// pours its national stock into an idle one, and buys units into the national stock. Money lands
// in the Z working copy, written back at the end; cells change in the live store.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "state/ordered_map.h"
#include "state/records.h"

namespace gridfront {
class MapManager;
class Zorv_Handler;
}  // namespace gridfront

namespace gridfront::PassTurnArmy {

// Unit type -> quantity, in the order the phase takes them.
using UnitCounts = OrderedMap<int, int>;
// Unit type -> (purchase weight, price).
using PurchasePriorities = OrderedMap<int, std::pair<int, int>>;
using Purchase = std::pair<int, std::pair<int, int>>;

// The phase of computer country playerID (nothing when it holds no main city).
void ProcessArmyPhase(MapManager& map, int playerID);
// The military savings (then spent: 0) plus the army's share of 95 % of the money, by difficulty
// and war. The Z copy holds the country; its relation row is loaded.
std::int64_t CreateArmyBudget(Zorv_Handler& s, int playerID);
// A country without a general gets one back, else on a sea map one without an admiral gets one,
// whatever its rivals have.
void HandlePriorityDeployment(MapManager& map, int playerID, std::int64_t& armyBudget);
// The most generals (admirals) any other active country of the game holds; 0 when none.
int GetMaxPlayerGenerals(Zorv_Handler& s, int currentPlayerID);
int GetMaxPlayerAdmirals(Zorv_Handler& s, int currentPlayerID);
// The national stock of a commander kind's unit types (1 general: troops .. anti-air; otherwise
// the four ship types), those held at least once.
UnitCounts GetAvailableUnits(const Zorv_Handler& s, int generalType);
// A general needs 2,000 troops, an admiral 20 transport ships or 12 battleships.
bool DoIHaveEnoughUnitsToDeployNewArmy(int generalType, const UnitCounts& availableUnits);
// Raises a commander of the kind with a drawn share of the stock next to one of the country's
// cities, for 250,000; false, with nothing spent, when it cannot.
bool TryDeployArmy(MapManager& map, int playerID, int generalType, const UnitCounts& availableUnits,
                   std::int64_t& budget);
// A free cell of the map next to one of the country's cities (sea for an admiral, land for a
// general, never impassable), drawn among them; none when there is none.
std::optional<Cell> FindBestDeploymentSpot(MapManager& map, int playerID, int generalType);
// Fills the cities (in a drawn order) up to their capacity of 1,000 troops a level, at 1,000 a
// soldier, when they are below 95 % of it. Sites get none.
void HandleGarrisonPurchases(Zorv_Handler& s, int playerID, std::int64_t& garrisonBudget);
// One more commander or an idle one reinforced: fleets first on a map more than 40 % sea.
void CheckAndDeployArmies(MapManager& map, int playerID, std::int64_t& remainingBudget);
// The share of sea cells in the live store; 0 for an empty store.
float GetLandSeaRatio(const Zorv_Handler& s);
bool TryDeployOrReinforceType(MapManager& map, int playerID, int generalType, std::int64_t& budget);
// A commander of the kind that has neither moved nor fought this pass, the nearest to one of the
// country's cities; none when there is none.
TilePtr FindNearbyIdleGeneral(Zorv_Handler& s, int playerID, int generalType);
// The whole available stock moves into the stack, at no cost.
void ReinforceIdleGeneral(Zorv_Handler& s, const TilePtr& generalTile, const UnitCounts& availableUnits,
                          int playerID);
void AddOrUpdateUnit(std::vector<UnitsDataEntry>& unitList, int unitType, int quantity, int owner);
// The Z copy's national stock of a unit type: commanders take troops .. anti-air and the four ship
// types; purchases add any of types 1..15.
void DeductUnitsFromGlobalReserve(Zorv_Handler& s, int unitType, int quantity);
void AddUnitsToGlobalReserve(Zorv_Handler& s, int unitType, int quantity);
// Up to five purchases into the national stock, each a type drawn by weight among those the
// budget and the military industry allow, in a drawn batch.
void HandleUnitPurchases(Zorv_Handler& s, int playerID, std::int64_t& unitPurchaseBudget);
PurchasePriorities GetPurchasePriorities(bool isAtWar);
// A type drawn by weight; (0, (0, 0)) for an empty list, the first when nothing weighs.
Purchase SelectUnitToBuy(const std::vector<Purchase>& affordableUnits);
OrderedMap<int, int> GetPeaceWeights();
OrderedMap<int, int> GetWarWeights();
// The price of one unit of type 1..15; the largest int for any other type.
int GetUnitCost(int unitType);
// Whether the Z copy's military industry is high enough for the type.
bool CanBuildUnit(const Zorv_Handler& s, int unitType);

}  // namespace gridfront::PassTurnArmy
