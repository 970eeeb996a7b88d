#include "state/power.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "state/numbers.h"
#include "state/working_copy.h"

namespace gridfront {

// How the ratings are made (all sums in 64 bits, clamped to the 32-bit range):
//
//   weight(t)      per unit of type t: Troops 1 (counted per ten), ArmoredVehicles 8, Tanks 13,
//                  Artillery 10, AntiAir 9, Drones 4, TransportHelicopters 3, AttackHelicopters 14,
//                  Interceptors 20, Bombers 24, TransportShips 1, Battleships 15, AircraftCarriers 35,
//                  Submarines 12, BallisticMissiles 30, AntiBallisticMissiles 10. The land and sea
//                  values follow the battle strengths (troops 1, APCs 8, tanks 13, battleships 15,
//                  carriers 35, submarines 12); the kinds that only strike get values of their own.
//   stack power    sum of quantity x weight (troops: quantity / 10).
//   commander      stack power x (10 + level) / 10.
//   health         stack power / reference power, in 0..1. The reference is the largest stack a
//                  new game places (a computer country's at difficulty 5): land 2,500 troops,
//                  350 APCs, 200 tanks, 100 artillery, 50 anti-air; sea 35 transport ships,
//                  10 battleships, 7 carriers, 7 submarines. Every army a new game places is then
//                  at least 0.4 healthy, so only a stack that has lost most of its strength counts
//                  as weak, and a healthy one next to an empty city takes it instead of shelling it.
//   military       sum over unit types of stock x weight x (10 + level of the kind's technology) / 10
//                  (missiles: NuclearWarHead and Satellite), plus the forces on the map (stacks, carried
//                  stacks, city and site garrisons), times (100 + 5 MilitaryIndustry + 3 CommandNetwork
//                  + 3 LogisticsNetwork) / 100, plus 50 per level of every technology (Blackout,
//                  UzbekGuards and SafeBank count turns, not levels, and are left out).
//   economy        money / 1,000 (not below 0) + 10 per resource unit in stock + 500 per factory
//                  + 1,000 per city and per city level + 300 per site and per site level
//                  + 100 per MilitaryIndustry level.
//   total          military + economy.
namespace {

constexpr int kWeights[kUnitTypes + 1] = {0, 1, 8, 13, 10, 9, 4, 3, 14, 20, 24, 1, 15, 35, 12, 30, 10};

std::int64_t UnitValue(int unitType, std::int64_t quantity) {
    if (unitType < 1 || unitType > kUnitTypes || quantity <= 0) return 0;
    if (unitType == unit::Troops) return quantity / 10 * kWeights[unit::Troops];
    return quantity * kWeights[unitType];
}

std::int64_t StackValue(const std::vector<UnitsDataEntry>* units) {
    if (!units) return 0;
    std::int64_t sum = 0;
    for (const auto& u : *units) sum += UnitValue(u.UnitType, u.UnitQuantity);
    return sum;
}

const std::vector<UnitsDataEntry> kLandReference = {{0, 0, 1, 2500}, {0, 0, 2, 350}, {0, 0, 3, 200},
                                                    {0, 0, 4, 100},  {0, 0, 5, 50}};
const std::vector<UnitsDataEntry> kSeaReference = {{0, 0, 11, 35}, {0, 0, 12, 10}, {0, 0, 13, 7}, {0, 0, 14, 7}};

std::int64_t Positive(int v) { return v > 0 ? v : 0; }

}  // namespace

int Power::GetUnitWeight(int unitType) {
    return unitType >= 1 && unitType <= kUnitTypes ? kWeights[unitType] : 0;
}

int Power::GetUnitStackMilitaryPower(const std::vector<UnitsDataEntry>* units) { return ClampToInt(StackValue(units)); }

float Power::GetUnitStackHealthPercentage(const std::vector<UnitsDataEntry>* units) {
    if (!units || units->empty()) return 0.0f;
    const bool naval = std::any_of(units->begin(), units->end(),
                                   [](const UnitsDataEntry& u) { return u.UnitType >= unit::TransportShips && u.UnitType <= unit::Submarines; });
    const double reference = static_cast<double>(StackValue(naval ? &kSeaReference : &kLandReference));
    return std::clamp(static_cast<float>(static_cast<double>(StackValue(units)) / reference), 0.0f, 1.0f);
}

int Power::GetGeneralMilitaryValue(int level, int troops, int apcs, int tanks, int artillery, int antiAir, int drones,
                                   int transportHelicopters, int attackHelicopters, int interceptors, int bombers,
                                   int battleships, int carriers, int submarines) {
    const std::int64_t stack = UnitValue(1, troops) + UnitValue(2, apcs) + UnitValue(3, tanks) +
                               UnitValue(4, artillery) + UnitValue(5, antiAir) + UnitValue(6, drones) +
                               UnitValue(7, transportHelicopters) + UnitValue(8, attackHelicopters) +
                               UnitValue(9, interceptors) + UnitValue(10, bombers) + UnitValue(12, battleships) +
                               UnitValue(13, carriers) + UnitValue(14, submarines);
    return ClampToInt(stack * (10 + Positive(level)) / 10);
}

namespace {

// Adds what one cell gives to its holders: the stack and the carried stack to the stack's owner,
// the cell's own city to the cell's owner, each site record to the record's owner. `tally(id)`
// gives the sums of a player id, or nullptr for one that is not counted.
struct Sums {
    Power::MapHoldings h;
    std::int64_t forces = 0;
};
template <class Tally>
void AddHoldings(const MapTileEntry& tile, Tally&& tally) {
    if (Sums* s = tally(tile.UnitsOwnership)) {
        s->forces += StackValue(tile.UnitsData.get()) + StackValue(tile.LoadedUnitData.get());
    }
    if (tile.CityID > 0 && tile.CitiesData) {
        if (Sums* s = tally(tile.Ownership)) {
            for (const auto& c : *tile.CitiesData) {
                if (c.CityDesignatedID != tile.CityID) continue;
                ++s->h.cities;
                s->h.cityLevels += std::max(0, c.CityLevel);
                s->forces += UnitValue(1, c.CityDefendingTroops) + UnitValue(2, c.CityDefendingAPCs) +
                             UnitValue(3, c.CityDefendingTanks) + UnitValue(4, c.CityDefendingArtillery) +
                             UnitValue(5, c.CityDefendingAntiAir);
                break;
            }
        }
    }
    if (tile.ResourceID > 0 && tile.ResourcesData) {
        for (const auto& r : *tile.ResourcesData) {
            Sums* s = tally(r.ResourceOwnership);
            if (!s) continue;
            ++s->h.sites;
            s->h.siteLevels += std::max(0, r.ResourceLevel);
            s->forces += UnitValue(1, r.ResourceDefendingTroops) + UnitValue(2, r.ResourceDefendingAPCs) +
                         UnitValue(3, r.ResourceDefendingTanks) + UnitValue(5, r.ResourceDefendingAntiAir);
        }
    }
}

Power::MapHoldings Finished(const Sums& s) {
    Power::MapHoldings h = s.h;
    h.forcesPower = ClampToInt(s.forces);
    return h;
}

}  // namespace

Power::MapHoldings Power::CountHoldings(const TileStore& store, int playerID) {
    if (playerID <= 0) return {};
    Sums sums;
    for (const auto& [key, tile] : store) {
        if (tile) AddHoldings(*tile, [&](int owner) { return owner == playerID ? &sums : nullptr; });
    }
    return Finished(sums);
}

std::array<Power::MapHoldings, kMaxPlayers + 1> Power::CountAllHoldings(const TileStore& store,
                                                                       std::array<bool, kMaxPlayers + 1>* mainCity) {
    std::array<Sums, kMaxPlayers + 1> sums{};
    if (mainCity) mainCity->fill(false);
    for (const auto& [key, tile] : store) {
        if (!tile) continue;
        if (mainCity && tile->CitiesData) {
            for (const auto& c : *tile->CitiesData)
                if (c.CityMain && c.CityOwnership >= 0 && c.CityOwnership <= kMaxPlayers)
                    (*mainCity)[static_cast<std::size_t>(c.CityOwnership)] = true;
        }
        AddHoldings(*tile, [&](int owner) {
            return owner >= 1 && owner <= kMaxPlayers ? &sums[static_cast<std::size_t>(owner)] : nullptr;
        });
    }
    std::array<MapHoldings, kMaxPlayers + 1> all{};
    for (std::size_t i = 1; i < all.size(); ++i) all[i] = Finished(sums[i]);
    return all;
}

int Power::GetTotalMilitaryPower(const PlayerCopy& copy, const MapHoldings& holdings) {
    std::int64_t units = 0;
    for (int t = 1; t <= kUnitTypes; ++t) {
        int level = t <= 14 ? copy.TechnologyOfUnit(t) : (t == 15 ? copy.TechNuclearWarHead : copy.TechSatellite);
        units += UnitValue(t, *copy.UnitStock(t)) * (10 + Positive(level)) / 10;
    }
    units += Positive(holdings.forcesPower);
    const std::int64_t command = 100 + 5 * Positive(copy.TechMilitaryIndustry) + 3 * Positive(copy.TechCommandNetwork) +
                                 3 * Positive(copy.TechLogisticsNetwork);
    std::int64_t levels = 0;
    for (int id = 1; id <= kTechnologies; ++id) {
        if (id >= 6 && id <= 8) continue;  // Blackout, UzbekGuards, SafeBank: turns remaining
        levels += Positive(*copy.Technology(id));
    }
    return ClampToInt(units * command / 100 + 50 * levels);
}

int Power::GetTotalEconomyPower(const PlayerCopy& copy, const MapHoldings& holdings) {
    std::int64_t sum = Positive(copy.Money) / 1000;
    for (int r = 1; r <= kResourceTypes; ++r) sum += 10 * Positive(copy.Resources[r]) + 500 * Positive(copy.Factories[r]);
    sum += 1000 * (std::int64_t{holdings.cities} + holdings.cityLevels);
    sum += 300 * (std::int64_t{holdings.sites} + holdings.siteLevels);
    sum += 100 * Positive(copy.TechMilitaryIndustry);
    return ClampToInt(sum);
}

}  // namespace gridfront
