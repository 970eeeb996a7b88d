/*
 * Answers questions about a country's holdings by walking the cell store afresh, so a result is a
 * snapshot and no running totals need upkeep. Plain counts hand a test to CountCells, while sums
 * and lists have loops of their own. Whose cell it is depends on the question: land, cities and
 * resource cells go by Ownership, commanders and fleets by UnitsOwnership, and the two can differ
 * on one cell. Totals that might outgrow an int are clamped instead of wrapping round.
 */
#include "map/map_tallies.h"

#include <cstdint>

#include "rules/cities.h"
#include "rules/resources_manager.h"
#include "state/kinds.h"
#include "state/numbers.h"
#include "state/zorv_handler.h"

namespace gridfront {

namespace {

// The test is called only for entries that exist, so it may use its argument without a null check.
template <class Pred>
int CountCells(const MapStore& store, Pred pred) {
    int n = 0;
    for (const auto& [key, tile] : store.mapTileData) {
        if (tile && pred(*tile)) ++n;
    }
    return n;
}

}  // namespace

int CountPlayerLandOwn(const MapStore& store, int playerNumber) {
    return CountCells(store, [&](const MapTileEntry& t) { return t.Ownership == playerNumber; });
}

int CountPlayerGenerals(const MapStore& store, int playerNumber) {
    // The commander's type is not tested here, whereas the next two functions split the count into
    // type 1 and type 2.
    return CountCells(store, [&](const MapTileEntry& t) { return t.UnitsGeneralID > 0 && t.UnitsOwnership == playerNumber; });
}

int TotalPlayerGenerals(const MapStore& store, int playerNumber) {
    return CountCells(store, [&](const MapTileEntry& t) {
        return t.UnitsGeneralID > 0 && t.UnitsOwnership == playerNumber && t.UnitsGeneralType == 1;
    });
}

int TotalPlayerAdmirals(const MapStore& store, int playerNumber) {
    return CountCells(store, [&](const MapTileEntry& t) {
        return t.UnitsGeneralID > 0 && t.UnitsOwnership == playerNumber && t.UnitsGeneralType == 2;
    });
}

std::array<int, 2> CountPlayerCities(const MapStore& store, int playerNumber) {
    int cities = 0;
    // Summed in 64 bits and clamped once at the end, so many rich cities cannot overflow on the
    // way.
    std::int64_t income = 0;
    for (const auto& [key, tile] : store.mapTileData) {
        // A cell counts as one city, however many records its list holds.
        if (!tile || tile->CityID <= 0 || tile->Ownership != playerNumber) continue;
        ++cities;
        for (const CitiesDataEntry& c : Items(tile->CitiesData)) {
            // Only the record with the cell's own city id pays. A city without such a record is
            // still counted but adds no income.
            if (c.CityDesignatedID != tile->CityID) continue;
            income += Cities::GetCityTechnologyLevelGetEveryTurn(c.CityLevel);
            // Stops at the first match, so a duplicate record cannot pay twice.
            break;
        }
    }
    return {cities, ClampToInt(income)};
}

int CountPlayerResources(const MapStore& store, int playerNumber) {
    // Counts cells by the cell's owner, so the result can differ from the record count in
    // GetPlayerFactoryStats.
    return CountCells(store, [&](const MapTileEntry& t) { return t.ResourceID > 0 && t.Ownership == playerNumber; });
}

std::array<int, 55> GetPlayerFactoryStats(const Zorv_Handler& state, int playerNumber) {
    std::array<int, 55> stats{};
    for (const auto& [key, tile] : state.mapTileData) {
        if (!tile || tile->ResourceID <= 0) continue;
        // The site record's own owner counts here, not the cell's.
        for (const ResourcesDataEntry& r : Items(tile->ResourcesData)) {
            if (r.ResourceOwnership != playerNumber) continue;
            ++stats[0];
            // A record of an unknown kind stays in the total at [0] but gets no slot of its own,
            // as its index would fall into another block or outside the array.
            if (r.ResourceType < 1 || r.ResourceType > kResourceTypes) continue;
            const auto kind = static_cast<std::size_t>(r.ResourceType);
            ++stats[kind];
            // The blocks lie 18 apart: kind 3 has its count at [3], its output at [21] and its
            // factories at [39].
            stats[18 + kind] = AddClamped(stats[18 + kind],
                                          ResourcesManager::GetResourceTechnologyLevelGetEveryTurn(r.ResourceLevel));
        }
    }
    const PlayerCopy& copy = playerNumber == 1 ? static_cast<const PlayerCopy&>(state.X) : state.Z;
    // Factories come from the player copy, not the map, so a kind can show factories without any
    // site.
    for (std::size_t kind = 1; kind <= kResourceTypes; ++kind) stats[36 + kind] = copy.Factories[kind];
    return stats;
}

std::vector<Generals::CommanderOnMap> CommandersOnMap(const MapStore& store) {
    std::vector<Generals::CommanderOnMap> onMap;
    for (const auto& [key, tile] : store.mapTileData) {
        // No owner is tested: commanders of all countries are listed, since an id in use anywhere
        // is not free.
        if (tile && (tile->UnitsGeneralType == Generals::GeneralType || tile->UnitsGeneralType == Generals::AdmiralType))
            onMap.push_back({tile->UnitsGeneralID, tile->UnitsGeneralType});
    }
    return onMap;
}

int CountPlayerTechnologies(Zorv_Handler& state, int playerID) {
    // Whatever player the ZZ copy held before is replaced.
    state.getPlayerDataZZ(playerID);
    int n = 0;
    for (int id = 1; id <= kTechnologies; ++id) {
        if (*state.ZZ.Technology(id) > 0) ++n;
    }
    return n;
}

int GetTotalTransportShips(const MapStore& store, int playerID, int shipsInReserve) {
    // Starts from the reserve and adds in 64 bits, clamping only the final sum.
    std::int64_t ships = shipsInReserve;
    for (const auto& [key, tile] : store.mapTileData) {
        if (!tile || tile->UnitsOwnership != playerID || tile->UnitsGeneralType != 2) continue;
        // Adds every transport group in the fleet, unlike loading and unloading, which look at the
        // first one only.
        for (const UnitsDataEntry& u : Items(tile->UnitsData)) {
            if (u.UnitType == unit::TransportShips) ships += u.UnitQuantity;
        }
    }
    return ClampToInt(ships);
}

// The pointers lead to the store's own entries, so a change made through one changes the map; the
// unit and site lists below are copies.
std::vector<TilePtr> GetPlayerTiles(const MapStore& store, int playerNumber) {
    std::vector<TilePtr> tiles;
    for (const auto& [key, tile] : store.mapTileData) {
        if (tile && tile->Ownership == playerNumber) tiles.push_back(tile);
    }
    return tiles;
}

std::vector<UnitsDataEntry> GetPlayerUnits(const MapStore& store, int playerNumber) {
    std::vector<UnitsDataEntry> units;
    for (const auto& [key, tile] : store.mapTileData) {
        // The cell's owner decides, not the stack's: a foreign stack on the player's land is
        // included, and the player's own stack abroad is not.
        if (!tile || tile->Ownership != playerNumber) continue;
        for (const UnitsDataEntry& u : Items(tile->UnitsData)) units.push_back(u);
    }
    return units;
}

std::vector<ResourcesDataEntry> GetPlayerResources(const MapStore& store, int playerNumber) {
    std::vector<ResourcesDataEntry> sites;
    for (const auto& [key, tile] : store.mapTileData) {
        if (!tile || tile->Ownership != playerNumber) continue;
        for (const ResourcesDataEntry& r : Items(tile->ResourcesData)) sites.push_back(r);
    }
    return sites;
}

OrderedMap<Cell, int, platform::CellPosHash> GetPlayerOwnership(const MapStore& store, int playerNumber) {
    OrderedMap<Cell, int, platform::CellPosHash> owned;
    // Uses the iterator itself because it can turn the key into a cell; a key that yields no cell
    // is left out.
    for (auto it = store.mapTileData.begin(); it != store.mapTileData.end(); ++it) {
        if (!it->second || it->second->Ownership != playerNumber) continue;
        if (auto cell = it.cell()) owned.set(*cell, playerNumber);
    }
    return owned;
}

std::array<int, kMaxPlayers + 1> CountLandOwnOfAll(const MapStore& store) {
    std::array<int, kMaxPlayers + 1> land{};
    for (const auto& [key, tile] : store.mapTileData) {
        // The range test keeps the owner id a valid index; cells with any other owner are not
        // counted.
        if (tile && tile->Ownership >= 0 && tile->Ownership <= kMaxPlayers) ++land[static_cast<std::size_t>(tile->Ownership)];
    }
    return land;
}

}  // namespace gridfront
