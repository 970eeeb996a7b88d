/*
 * Spends one computer-run country's military money for a turn. ProcessArmyPhase sets a budget and
 * passes it by reference through new commanders, city garrisons, a further deployment or
 * reinforcement, and unit purchases, so each step sees what the earlier ones left. Units bought go
 * into the stock held in s.Z, and stacks are formed or strengthened from that stock, which means
 * purchases made at the end serve a later turn. The budget is only a limit: money leaves s.Z.Money
 * at the moment something is paid for. The helpers expect s.Z to hold the playing country's data.
 */
#include "turn/pass_turn_army.h"

#include <algorithm>
#include <array>
#include <limits>

#include "map/cell_store.h"
#include "map/map_manager.h"
#include "map/map_tallies.h"
#include "platform/random.h"
#include "rules/constants_general.h"
#include "rules/constants_units.h"
#include "rules/difficulty.h"
#include "rules/generals.h"
#include "rules/maps.h"
#include "state/kinds.h"
#include "state/numbers.h"
#include "state/zorv_handler.h"
#include "turn/pass_turn_common.h"

namespace gridfront::PassTurnArmy {

namespace C = Constants;

namespace {

using PassTurn::Distance;

constexpr int kGeneral = Generals::GeneralType;
constexpr int kAdmiral = Generals::AdmiralType;
constexpr int kGarrisonSoldierCost = 1000;
// A level 3 city therefore holds 3,000 defenders.
constexpr int kGarrisonPerLevel = 1000;
constexpr float kSeaFirst = 0.4f;
// Limits the batches bought in one phase, so a rich country does not spend its whole budget at
// once.
constexpr int kPurchaseAttempts = 5;

// One row of a new commander's stack: taken when the stock holds at least `least`, drawn from
// `least` to the stock, at most `most`.
struct Draft {
    int type, least, most;
};
// The order of the rows is also the order of the random draws. In each row the least must not
// exceed the most, or the range drawn from would be reversed.
constexpr std::array<Draft, 5> kArmyDraft = {{
    {unit::Troops, C::AiNewGeneralMinTroops, C::AiNewGeneralMaxTroops},
    {unit::ArmoredVehicles, C::AiNewGeneralMinAPCs, C::AiNewGeneralMaxAPCs},
    {unit::Tanks, C::AiNewGeneralMinTanks, C::AiNewGeneralMaxTanks},
    {unit::Artillery, C::AiNewGeneralMinArtillery, C::AiNewGeneralMaxArtillery},
    {unit::AntiAir, C::AiNewGeneralMinAntiAir, C::AiNewGeneralMaxAntiAir},
}};
constexpr std::array<Draft, 4> kFleetDraft = {{
    {unit::Battleships, C::AiNewAdmiralMinBattleships, C::AiNewAdmiralMaxBattleships},
    {unit::TransportShips, C::AiNewAdmiralMinTransportShips, C::AiNewAdmiralMaxTransportShips},
    {unit::Submarines, C::AiNewAdmiralMinSubmarines, C::AiNewAdmiralMaxSubmarines},
    {unit::AircraftCarriers, C::AiNewAdmiralMinCarriers, C::AiNewAdmiralMaxCarriers},
}};

// Price, the military industry it needs, and the purchase weights in peace and at war, of unit
// types 1..15 (anti-ballistic missiles are never bought here).
struct UnitRule {
    int cost, industry, peace, war;
};
// Indexed by unit type, so the empty row 0 is there to make type 1 land on index 1. Rows must stay
// in the order of the unit numbers; a swapped row would give a unit another one's price and
// weights without any error.
constexpr std::array<UnitRule, 16> kUnits = {{
    {0, 0, 0, 0},
    {C::TroopsCost, 1, C::AiUnitPurchaseWeight_Troops_Peace, C::AiUnitPurchaseWeight_Troops_War},
    {C::ArmoredVehiclesCost, 1, C::AiUnitPurchaseWeight_ArmoredVehicles_Peace,
     C::AiUnitPurchaseWeight_ArmoredVehicles_War},
    {C::TanksCost, 1, C::AiUnitPurchaseWeight_Tanks_Peace, C::AiUnitPurchaseWeight_Tanks_War},
    {C::ArtilleryCost, 1, C::AiUnitPurchaseWeight_Artillery_Peace, C::AiUnitPurchaseWeight_Artillery_War},
    {C::AntiAirCost, 2, C::AiUnitPurchaseWeight_AntiAir_Peace, C::AiUnitPurchaseWeight_AntiAir_War},
    {C::DronesCost, 2, C::AiUnitPurchaseWeight_Drones_Peace, C::AiUnitPurchaseWeight_Drones_War},
    {C::TransportHelicoptersCost, 3, C::AiUnitPurchaseWeight_TransportHelicopters_Peace,
     C::AiUnitPurchaseWeight_TransportHelicopters_War},
    {C::AttackHelicoptersCost, 3, C::AiUnitPurchaseWeight_AttackHelicopters_Peace,
     C::AiUnitPurchaseWeight_AttackHelicopters_War},
    {C::InterceptorsCost, 4, C::AiUnitPurchaseWeight_Interceptors_Peace, C::AiUnitPurchaseWeight_Interceptors_War},
    {C::BombersCost, 4, C::AiUnitPurchaseWeight_Bombers_Peace, C::AiUnitPurchaseWeight_Bombers_War},
    {C::TransportShipsCost, 6, C::AiUnitPurchaseWeight_TransportShips_Peace,
     C::AiUnitPurchaseWeight_TransportShips_War},
    {C::BattleshipsCost, 6, C::AiUnitPurchaseWeight_Battleships_Peace, C::AiUnitPurchaseWeight_Battleships_War},
    {C::AircraftCarriersCost, 7, C::AiUnitPurchaseWeight_AircraftCarriers_Peace,
     C::AiUnitPurchaseWeight_AircraftCarriers_War},
    {C::SubmarinesCost, 6, C::AiUnitPurchaseWeight_Submarines_Peace, C::AiUnitPurchaseWeight_Submarines_War},
    {C::BallisticCost, 5, C::AiUnitPurchaseWeight_BallisticMissiles_Peace,
     C::AiUnitPurchaseWeight_BallisticMissiles_War},
}};
// The last type that is bought, included in the loops and range checks below. It must stay below
// the size of kUnits, as the table is indexed without a bounds check.
constexpr int kBoughtTypes = unit::BallisticMissiles;

// A type missing from the list counts as 0, so callers may compare without asking first whether it
// is there.
int CountOf(const UnitCounts& units, int type) {
    const int* n = units.find(type);
    return n ? *n : 0;
}

// Reads the relations from s.Z, so they must have been loaded for this country first;
// CreateArmyBudget does so before anything in the phase asks.
bool AtWar(const Zorv_Handler& s) { return PassTurn::AtWarWithAnyone(s.Z.countryRelationsID); }

// The cells the country owns that pass the test, in an order drawn afresh (one draw each).
template <class Test>
std::vector<TilePtr> ShuffledOwnCells(Zorv_Handler& s, int playerID, Test test) {
    std::vector<std::pair<float, TilePtr>> keyed;
    // The test comes before the draw, so rejected cells use up no random number and the count of
    // draws equals the count of cells returned.
    for (const auto& [key, tile] : s.mapTileData)
        if (tile && tile->Ownership == playerID && test(*tile))
            keyed.emplace_back(platform::Random::Range(0.0f, 1.0f), tile);
    // Only the drawn keys are compared, never the tiles, and equal keys keep the map's order, so
    // the same draws give the same result.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TilePtr> cells;
    for (auto& [k, tile] : keyed) cells.push_back(std::move(tile));
    return cells;
}

// The next stack id: one above every stack on the map, the armies carried aboard fleets too (they
// keep their id and land with it).
int NextStackID(const MapStore& store) {
    // Starting from 0 makes the first id 1 on a map without stacks, which keeps 0 free to mean an
    // empty cell.
    int highest = 0;
    for (const auto& [key, tile] : store.mapTileData)
        if (tile) highest = std::max({highest, tile->UnitsID, tile->LoadedUnitID});
    return highest + 1;
}

// The most commanders of the kind held by any other active country.
int MostCommandersOfRivals(Zorv_Handler& s, int currentPlayerID, int generalType) {
    std::array<int, kMaxPlayers + 1> held{};
    // The ownership range is checked before it is used as an index into the counts; slot 0 is
    // never filled.
    for (const auto& [key, tile] : s.mapTileData)
        if (tile && tile->UnitsGeneralID > 0 && tile->UnitsGeneralType == generalType && tile->UnitsOwnership >= 1 &&
            tile->UnitsOwnership <= kMaxPlayers)
            ++held[static_cast<std::size_t>(tile->UnitsOwnership)];
    const TallyPass tallies(s);
    int most = 0;
    const int players = std::min(s.Z.MapNumberPlayers, kMaxPlayers);
    // Gives 0 when no rival is active or none has such a commander, and a limit of 0 stops the two
    // deployments that ask for it.
    for (int p = 1; p <= players; ++p)
        if (p != currentPlayerID && tallies.IsPlayerActive(p)) most = std::max(most, held[static_cast<std::size_t>(p)]);
    return most;
}

}  // namespace

// Runs the whole phase on s.Z, between getPlayerDataZ and updatePlayerDataZ. Steps that change the
// purse or the stock belong between those two calls.
void ProcessArmyPhase(MapManager& map, int playerID) {
    Zorv_Handler& s = map.State();
    if (!IsPlayerActive(s, playerID)) return;
    s.getPlayerDataZ(playerID);
    std::int64_t budget = CreateArmyBudget(s, playerID);
    if (budget < 1) return;

    // Goes first so that a country without a commander gets one before garrisons or purchases can
    // use up the money. The budget may already be smaller afterwards.
    HandlePriorityDeployment(map, playerID, budget);
    const int limit = s.Z.TechCommandNetwork + C::CommandNetworkBase;

    int generals = TotalPlayerGenerals(s, playerID);
    int admirals = TotalPlayerAdmirals(s, playerID);
    // Three limits hold at once: fewer generals than the strongest rival, a total below the
    // command limit, and enough money. With a rival at 3, a country with 2 may add one and a
    // country with 3 may not.
    if (generals < GetMaxPlayerGenerals(s, playerID) && generals + admirals < limit &&
        budget >= C::GeneralOneTimeCost) {
        const UnitCounts units = GetAvailableUnits(s, kGeneral);
        if (DoIHaveEnoughUnitsToDeployNewArmy(kGeneral, units)) TryDeployArmy(map, playerID, kGeneral, units, budget);
    }
    if (Maps::mapHaveSea(s.Z.GameMap)) {
        // Counted again because a general may just have been placed, which uses up a place under
        // the shared limit.
        generals = TotalPlayerGenerals(s, playerID);
        admirals = TotalPlayerAdmirals(s, playerID);
        if (generals + admirals < limit && admirals < GetMaxPlayerAdmirals(s, playerID) &&
            budget >= C::GeneralOneTimeCost) {
            const UnitCounts units = GetAvailableUnits(s, kAdmiral);
            if (DoIHaveEnoughUnitsToDeployNewArmy(kAdmiral, units))
                TryDeployArmy(map, playerID, kAdmiral, units, budget);
        }
    }

    const double share =
        AtWar(s) ? C::AiArmyBudget_AtWar_ToReinforceGarrisons : C::AiArmyBudget_AtPeace_ToReinforceGarrisons;
    // Worked out in float, and the fraction is cut off. The amount before spending is kept so that
    // what was spent can be found afterwards.
    const auto garrisonBefore =
        static_cast<std::int64_t>(static_cast<float>(share) * static_cast<float>(budget));
    std::int64_t garrison = garrisonBefore;
    HandleGarrisonPurchases(s, playerID, garrison);
    // What the garrisons did not take goes back to the rest of the army.
    std::int64_t remaining = budget - (garrisonBefore - garrison);
    // Reinforcing an idle commander costs nothing, yet it too is tried only when the price of a
    // new one is at hand.
    if (remaining >= C::GeneralOneTimeCost) CheckAndDeployArmies(map, playerID, remaining);
    if (remaining >= 1) HandleUnitPurchases(s, playerID, remaining);
    s.updatePlayerDataZ();
}

std::int64_t CreateArmyBudget(Zorv_Handler& s, int playerID) {
    // Must come before the spending share is worked out, since AtWar reads these relations and war
    // changes the share.
    s.getCountryRelationsDataZ(playerID, s.Z.MapNumberPlayers);
    const std::int64_t savings = s.Z.AiSavingsForMilitary;
    // The savings are cleared as they enter the budget, so that they cannot be counted a second
    // time next turn.
    s.Z.AiSavingsForMilitary = 0;
    return savings + PassTurn::ShareOfMoney(Difficulty::GetSpendingOnArmy(s.Z.GameDifficulty, AtWar(s)), s.Z.Money);
}

void HandlePriorityDeployment(MapManager& map, int playerID, std::int64_t& armyBudget) {
    Zorv_Handler& s = map.State();
    // TryDeployArmy checks the troops itself, so the stock goes in untested. The rivals' limit is
    // not asked, which lets a country have its first commander even when no rival has one.
    if (TotalPlayerGenerals(s, playerID) == 0 && armyBudget >= C::GeneralOneTimeCost &&
        TryDeployArmy(map, playerID, kGeneral, GetAvailableUnits(s, kGeneral), armyBudget))
        return;
    // Reached when no general was needed or none could be placed; after a successful general the
    // function has already returned, so one call places at most one commander.
    if (Maps::mapHaveSea(s.Z.GameMap) && TotalPlayerAdmirals(s, playerID) == 0 &&
        armyBudget >= C::GeneralOneTimeCost)
        TryDeployArmy(map, playerID, kAdmiral, GetAvailableUnits(s, kAdmiral), armyBudget);
}

int GetMaxPlayerGenerals(Zorv_Handler& s, int currentPlayerID) {
    return MostCommandersOfRivals(s, currentPlayerID, kGeneral);
}

int GetMaxPlayerAdmirals(Zorv_Handler& s, int currentPlayerID) {
    return MostCommandersOfRivals(s, currentPlayerID, kAdmiral);
}

// Returns a copy of the stock, limited to what the kind of commander can lead. Later deductions
// from the stock do not change a list already taken.
UnitCounts GetAvailableUnits(const Zorv_Handler& s, int generalType) {
    UnitCounts units;
    const std::initializer_list<int> army = {unit::Troops, unit::ArmoredVehicles, unit::Tanks, unit::Artillery,
                                             unit::AntiAir};
    const std::initializer_list<int> fleet = {unit::TransportShips, unit::Battleships, unit::AircraftCarriers,
                                              unit::Submarines};
    for (int type : generalType == kGeneral ? army : fleet) {
        // The result is dereferenced without a test, so a type added to either list must be one
        // UnitStock has a count for.
        const int n = *s.Z.UnitStock(type);
        if (n >= 1) units.set(type, n);
    }
    return units;
}

bool DoIHaveEnoughUnitsToDeployNewArmy(int generalType, const UnitCounts& availableUnits) {
    if (generalType == kGeneral) return CountOf(availableUnits, unit::Troops) >= C::AiNewGeneralMinTroops;
    // Either ship type is enough. Submarines and aircraft carriers alone never make a fleet,
    // however many there are.
    return CountOf(availableUnits, unit::TransportShips) >= C::AiNewAdmiralMinTransportShips ||
           CountOf(availableUnits, unit::Battleships) >= C::AiNewAdmiralMinBattleships;
}

// Places a new commander with a drafted stack and pays for both. Each false return comes before
// the budget, the money and the stock are touched, so the caller may simply try something else.
bool TryDeployArmy(MapManager& map, int playerID, int generalType, const UnitCounts& availableUnits,
                   std::int64_t& budget) {
    Zorv_Handler& s = map.State();
    if (budget < C::GeneralOneTimeCost) return false;
    const bool army = generalType == kGeneral;
    // Repeated here because HandlePriorityDeployment calls without testing the stock.
    if (army ? CountOf(availableUnits, unit::Troops) < C::AiNewGeneralMinTroops
             : !DoIHaveEnoughUnitsToDeployNewArmy(kAdmiral, availableUnits))
        return false;
    UnitCounts composition;
    auto draft = [&](const Draft& d) {
        const int available = CountOf(availableUnits, d.type);
        // For a row of 5 to 20, a stock of 12 draws from 5 to 12, a stock of 50 from 5 to 20, and
        // a stock of 4 leaves the type out. The draft never asks for more than the stock holds,
        // which the deduction below depends on.
        if (available >= d.least) composition.set(d.type, DrawInclusive(d.least, std::min(available, d.most)));
    };
    if (army)
        for (const Draft& d : kArmyDraft) draft(d);
    else
        for (const Draft& d : kFleetDraft) draft(d);

    const std::optional<Cell> spot = FindBestDeploymentSpot(map, playerID, generalType);
    // The composition was drawn before the search, so random numbers are used up even when no spot
    // is found.
    if (!spot) return false;
    const auto onMap = CommandersOnMap(s);
    const int commander =
        army ? Generals::getArmyGeneralIDForAI(1, onMap) : Generals::getArmyAdmiralIDForAI(1, onMap);
    // An id of 0 is taken as no commander to be had, and the deployment is given up before
    // anything is placed.
    if (commander == 0) return false;
    const std::string name = Generals::GetGeneralText(generalType, commander);

    std::vector<UnitsDataEntry> groups;
    for (const auto& [type, quantity] : composition)
        if (quantity >= 1) groups.push_back({0, playerID, type, quantity});
    // The new id is unique on the map, so finding it on the cell afterwards proves that this very
    // stack was placed.
    const int stackID = NextStackID(s);
    map.PlaceAdaptableUnitOnTile(*spot, stackID, playerID, commander, generalType, name, 0, 0,
                                 NewList<SkillsDataEntry>(), 0, 3, 0, 1, NewList(groups), false, 0, 0, 0, "", 0, 0,
                                 nullptr, 0, 0, 0, 0, nullptr, 0);
    // The commander and his units are paid for once he stands on the map.
    const TilePtr& placed = GetTileInfo(s, *spot);
    // Placing reports no result, so the cell is read back; without this test the country could pay
    // for a stack that is not there.
    if (!placed || placed->UnitsID != stackID) return false;
    budget -= C::GeneralOneTimeCost;
    s.Z.Money = AddClamped(s.Z.Money, -std::int64_t{C::GeneralOneTimeCost});
    // Takes out exactly the quantities that went into the stack, so units move from the stock to
    // the map and do not exist twice.
    for (const UnitsDataEntry& g : groups) DeductUnitsFromGlobalReserve(s, g.UnitType, g.UnitQuantity);
    return true;
}

std::optional<Cell> FindBestDeploymentSpot(MapManager& map, int playerID, int generalType) {
    Zorv_Handler& s = map.State();
    const std::vector<TilePtr> cities = ShuffledOwnCells(s, playerID, [](const MapTileEntry& t) { return t.CityID >= 1; });
    // New stacks appear only beside an own city, so a country without cities cannot deploy.
    if (cities.empty()) return std::nullopt;
    const std::string& mapName = s.currentMapName;
    std::vector<Cell> candidates;
    for (const TilePtr& city : cities) {
        const Cell at = city->TileLocation;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx == 0 && dy == 0) continue;
                const Cell n{at.x + dx, at.y + dy, at.z};
                const TilePtr& entry = GetTileInfo(s, n);
                // A cell without an entry counts as free; one with an entry must hold no stack,
                // city or resource.
                if (entry && (entry->UnitsID != 0 || entry->CityID != 0 || entry->ResourceID != 0)) continue;
                // Keeps admirals on sea and generals on land: the cell is dropped when being sea
                // and being wanted for an admiral disagree.
                if (Maps::IsTileSea(mapName, n) != (generalType == kAdmiral)) continue;
                if (Maps::IsTileUnwalkable(mapName, n)) continue;
                // Only a cell of the drawn map can take the stack.
                if (!map.HasBaseTile(n)) continue;
                // A cell that touches two own cities is listed twice and so has twice the chance.
                candidates.push_back(n);
            }
    }
    if (candidates.empty()) return std::nullopt;
    // The size is passed as the upper bound, so the index relies on Range leaving that bound out
    // for whole numbers.
    return candidates[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
}

// Fills cities in random order until the money runs out, so a small budget does not favour the
// cities that come first in the map. What is left in garrisonBudget goes back to the caller.
void HandleGarrisonPurchases(Zorv_Handler& s, int playerID, std::int64_t& garrisonBudget) {
    const std::vector<TilePtr> cells = ShuffledOwnCells(
        s, playerID, [](const MapTileEntry& t) { return t.CityID >= 1 || t.ResourceID >= 1; });
    const float fill = static_cast<float>(C::AiGarrisonReinforceFillPercentage);
    for (const TilePtr& cell : cells) {
        if (garrisonBudget < 1) break;
        // Resource cells pass the filter above and take part in the draw, but without a city and
        // its data they are passed over here.
        if (cell->CityID < 1 || !cell->CitiesData || cell->CitiesData->empty()) continue;
        CitiesDataEntry& city = cell->CitiesData->front();
        const int capacity = ClampToInt(std::int64_t{city.CityLevel} * kGarrisonPerLevel);
        // The share only decides whether a city is topped up, not how far. Were it 0.5, a level 3
        // city with 1,500 defenders would be left alone, while one with 1,499 could get up to
        // 1,501 more.
        if (!(static_cast<float>(capacity) * fill > static_cast<float>(city.CityDefendingTroops))) continue;
        // The city is filled up to its whole capacity.
        const std::int64_t n =
            std::min(garrisonBudget / kGarrisonSoldierCost, std::int64_t{capacity} - city.CityDefendingTroops);
        // Less than the price of one soldier gives 0 here, as 999 / 1000 does in whole numbers. A
        // positive n never exceeds the budget or the free places.
        if (n < 1) continue;
        city.CityDefendingTroops = AddClamped(city.CityDefendingTroops, n);
        garrisonBudget -= n * kGarrisonSoldierCost;
        // Budget and purse are reduced by the same sum; the purse is the country's real money, the
        // budget only this step's limit.
        s.Z.Money = AddClamped(s.Z.Money, -n * kGarrisonSoldierCost);
    }
}

void CheckAndDeployArmies(MapManager& map, int playerID, std::int64_t& remainingBudget) {
    Zorv_Handler& s = map.State();
    if (!Maps::mapHaveSea(s.Z.GameMap)) {
        TryDeployOrReinforceType(map, playerID, kGeneral, remainingBudget);
        return;
    }
    // The share of sea must be above 0.4: with 40 sea cells among 100 entries the general still
    // goes first.
    const bool fleetFirst = GetLandSeaRatio(s) > kSeaFirst;
    const int first = fleetFirst ? kAdmiral : kGeneral;
    const int second = fleetFirst ? kGeneral : kAdmiral;
    // The second kind gets its turn only when the first did nothing, so one call acts for one
    // commander at most. Reinforcing counts as having acted.
    if (!TryDeployOrReinforceType(map, playerID, first, remainingBudget))
        TryDeployOrReinforceType(map, playerID, second, remainingBudget);
}

// Despite the name, this is sea cells divided by all map entries, not sea to land: 30 of 120 give
// 0.25. An empty map gives 0 and avoids the division by zero.
float GetLandSeaRatio(const Zorv_Handler& s) {
    if (s.mapTileData.empty()) return 0;
    int sea = 0;
    for (const auto& [key, tile] : s.mapTileData)
        if (tile && tile->IsSeaTile) ++sea;
    return static_cast<float>(sea) / static_cast<float>(s.mapTileData.size());
}

bool TryDeployOrReinforceType(MapManager& map, int playerID, int generalType, std::int64_t& budget) {
    Zorv_Handler& s = map.State();
    const UnitCounts units = GetAvailableUnits(s, generalType);
    // The minimum for a new stack applies to reinforcement as well, so an idle commander is not
    // sent a handful of units.
    if (!DoIHaveEnoughUnitsToDeployNewArmy(generalType, units)) return false;
    const TilePtr idle = FindNearbyIdleGeneral(s, playerID, generalType);
    // A new commander is tried only when no idle one exists.
    if (!idle) return budget >= C::GeneralOneTimeCost && TryDeployArmy(map, playerID, generalType, units, budget);
    // The budget stays as it is, because units in the stock were paid for when they were bought.
    ReinforceIdleGeneral(s, idle, units, playerID);
    return true;
}

TilePtr FindNearbyIdleGeneral(Zorv_Handler& s, int playerID, int generalType) {
    std::vector<TilePtr> idle;
    std::vector<Cell> cities;
    for (const auto& [key, tile] : s.mapTileData) {
        if (!tile) continue;
        // Idle means that the stack has neither moved nor attacked; a stack that did either is not
        // reinforced.
        if (tile->UnitsOwnership == playerID && tile->UnitsGeneralType == generalType && tile->UnitsMovementUsed == 0 &&
            tile->UnitsAttacksUsed == 0)
            idle.push_back(tile);
        if (tile->Ownership == playerID && tile->CityID >= 1) cities.push_back(tile->TileLocation);
    }
    if (idle.empty()) return nullptr;
    // Without own cities there is no distance to compare, so the first idle stack in map order is
    // taken.
    if (cities.empty()) return idle.front();
    TilePtr best;
    float nearest = std::numeric_limits<float>::max();
    for (const TilePtr& t : idle)
        for (const Cell& c : cities) {
            const float d = Distance(t->TileLocation, c);
            // The strict comparison keeps the first stack found when two are equally near a city.
            if (d < nearest) {
                nearest = d;
                best = t;
            }
        }
    return best;
}

// Hands the whole available stock of the commander's kind to one stack, with no upper limit. The
// tile is changed in place.
void ReinforceIdleGeneral(Zorv_Handler& s, const TilePtr& generalTile, const UnitCounts& availableUnits,
                          int playerID) {
    if (!generalTile) return;
    // A stack may have no list yet, and the list is dereferenced in the loop.
    if (!generalTile->UnitsData) generalTile->UnitsData = NewList<UnitsDataEntry>();
    for (const auto& [type, quantity] : availableUnits) {
        if (quantity < 1) continue;
        AddOrUpdateUnit(*generalTile->UnitsData, type, quantity, playerID);
        // Follows each addition directly so that the units leave the stock as they join the stack;
        // otherwise the next deployment could use them again.
        DeductUnitsFromGlobalReserve(s, type, quantity);
    }
}

// Keeps one row per unit type when the list starts out that way: a known type grows, and only a
// new one is appended.
void AddOrUpdateUnit(std::vector<UnitsDataEntry>& unitList, int unitType, int quantity, int owner) {
    for (UnitsDataEntry& u : unitList)
        if (u.UnitType == unitType) {
            u.UnitQuantity = AddClamped(u.UnitQuantity, quantity);
            return;
        }
    // The new row's id is its position counted from 1, so the first row gets 1 and a third gets 3.
    // The owner is written only here; an existing row keeps its own.
    unitList.push_back({static_cast<int>(unitList.size()) + 1, owner, unitType, quantity});
}

void DeductUnitsFromGlobalReserve(Zorv_Handler& s, int unitType, int quantity) {
    // Range checks rely on the order of the unit numbers: 1 to 5 are the general's units and 11 to
    // 14 the ships. Other types are ignored, since commanders are not given them here.
    const bool army = unitType >= unit::Troops && unitType <= unit::AntiAir;
    const bool ships = unitType >= unit::TransportShips && unitType <= unit::Submarines;
    if (!army && !ships) return;
    int& stock = *s.Z.UnitStock(unitType);
    stock = AddClamped(stock, -std::int64_t{quantity});
}

void AddUnitsToGlobalReserve(Zorv_Handler& s, int unitType, int quantity) {
    // Accepts each type that can be bought, so also drones, aircraft and ballistic missiles, which
    // the deduction above leaves alone.
    if (unitType < unit::Troops || unitType > kBoughtTypes) return;
    int& stock = *s.Z.UnitStock(unitType);
    stock = AddClamped(stock, quantity);
}

// Buys up to five batches of randomly chosen types into the stock. The loop ends when the attempts
// are used up, the budget is gone or nothing affordable can be built.
void HandleUnitPurchases(Zorv_Handler& s, int /*playerID*/, std::int64_t& unitPurchaseBudget) {
    const PurchasePriorities priorities = GetPurchasePriorities(AtWar(s));
    for (int attempts = kPurchaseAttempts; unitPurchaseBudget >= 1;) {
        const std::int64_t current = unitPurchaseBudget;
        std::vector<Purchase> affordable;
        // Collected anew for each batch, because the budget shrinks and a type affordable before
        // may no longer be.
        for (const auto& [type, weightAndCost] : priorities) {
            const int cost = weightAndCost.second;
            // The lower bound on the cost also protects the division below from a price of 0.
            if (cost >= 1 && cost <= current && CanBuildUnit(s, type)) affordable.emplace_back(type, weightAndCost);
        }
        if (affordable.empty()) break;
        const Purchase choice = SelectUnitToBuy(affordable);
        const int type = choice.first;
        if (type == 0) break;
        const int cost = choice.second.second;
        const int maxCount = ClampToInt(current / cost);
        if (maxCount != 0) {
            const int batch = type == unit::Troops ? DrawInclusive(1, 500) : DrawInclusive(1, 50);
            // With 1,000 left and a price of 300, at most 3 can be bought: a batch drawn as 20
            // becomes 3 and costs 900, which leaves 100. The total therefore never exceeds the
            // budget.
            const int quantity = std::min(batch, maxCount);
            const std::int64_t total = std::int64_t{cost} * quantity;
            if (unitPurchaseBudget >= total) {
                unitPurchaseBudget -= total;
                s.Z.Money = AddClamped(s.Z.Money, -total);
                AddUnitsToGlobalReserve(s, type, quantity);
            }
        }
        if (--attempts == 0) break;
    }
}

// Pairs each weight with the price, in the order weight, then cost; SelectUnitToBuy reads the
// first and the purchase loop the second.
PurchasePriorities GetPurchasePriorities(bool isAtWar) {
    PurchasePriorities priorities;
    for (const auto& [type, weight] : isAtWar ? GetWarWeights() : GetPeaceWeights())
        priorities.set(type, {weight, GetUnitCost(type)});
    return priorities;
}

Purchase SelectUnitToBuy(const std::vector<Purchase>& affordableUnits) {
    if (affordableUnits.empty()) return {0, {0, 0}};
    std::int64_t total = 0;
    for (const Purchase& p : affordableUnits) total += p.second.first;
    // When the weights add up to 0 there is nothing to draw from, so the first type is taken
    // without using a random number.
    if (total == 0) return affordableUnits.front();
    int r = platform::Random::Range(0, ClampToInt(total));
    for (const Purchase& p : affordableUnits) {
        // Walks through the weights as adjoining stretches. With weights 10, 30 and 60 and a draw
        // of 35, the first stretch is passed, 25 is left, and 25 < 30 picks the second type. A
        // type of weight 0 is never picked here.
        if (r < p.second.first) return p;
        r -= p.second.first;
    }
    return affordableUnits.back();
}

OrderedMap<int, int> GetPeaceWeights() {
    OrderedMap<int, int> weights;
    // Goes by unit number, so the purchase list has the same order in peace and at war and the
    // same draw can be followed through it.
    for (int type = unit::Troops; type <= kBoughtTypes; ++type)
        weights.set(type, kUnits[static_cast<std::size_t>(type)].peace);
    return weights;
}

OrderedMap<int, int> GetWarWeights() {
    OrderedMap<int, int> weights;
    for (int type = unit::Troops; type <= kBoughtTypes; ++type)
        weights.set(type, kUnits[static_cast<std::size_t>(type)].war);
    return weights;
}

int GetUnitCost(int unitType) {
    // The largest int puts an unknown type beyond nearly any budget, where a price of 0 would make
    // it look free.
    if (unitType < unit::Troops || unitType > kBoughtTypes) return std::numeric_limits<int>::max();
    return kUnits[static_cast<std::size_t>(unitType)].cost;
}

bool CanBuildUnit(const Zorv_Handler& s, int unitType) {
    const int needed =
        unitType >= unit::AntiAir && unitType <= kBoughtTypes ? kUnits[static_cast<std::size_t>(unitType)].industry : 1;
    return s.Z.TechMilitaryIndustry >= needed;
}

}  // namespace gridfront::PassTurnArmy
