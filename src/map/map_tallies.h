#pragma once
// What each country holds on the map, counted over the live cell store: land, commanders, cities
// and their income, sites and their output, transport ships, and whether it still has its main
// city (state/tally_pass.h, where the working copies can use it too). None of them changes a
// cell; with no cells they count nothing.
#include <array>
#include <optional>
#include <vector>

#include "rules/generals.h"
#include "state/map_store.h"
#include "state/records.h"
#include "state/tally_pass.h"

namespace gridfront {

class Zorv_Handler;

int CountPlayerLandOwn(const MapStore& store, int playerNumber);
// Generals and admirals whose stack belongs to the player (the stack's owner, not the cell's).
int CountPlayerGenerals(const MapStore& store, int playerNumber);
int TotalPlayerGenerals(const MapStore& store, int playerNumber);
int TotalPlayerAdmirals(const MapStore& store, int playerNumber);
// [0] the player's city cells, [1] their income per turn by the level of the cell's own city.
std::array<int, 2> CountPlayerCities(const MapStore& store, int playerNumber);
int CountPlayerResources(const MapStore& store, int playerNumber);
// [0] the player's site records, [1..18] of each kind, [19..36] output per kind, [37..54] the
// factories of the X copy (player 1) or of the Z copy (any other; the caller loads it).
std::array<int, 55> GetPlayerFactoryStats(const Zorv_Handler& state, int playerNumber);
// Loads the player into the ZZ copy and counts its technologies above level 0.
int CountPlayerTechnologies(Zorv_Handler& state, int playerID);
// The commanders standing on the map (not those carried aboard ships), for the choice of a free id.
std::vector<Generals::CommanderOnMap> CommandersOnMap(const MapStore& store);
// `shipsInReserve` plus the transport ships of the player's fleets on the map.
int GetTotalTransportShips(const MapStore& store, int playerID, int shipsInReserve);

std::vector<TilePtr> GetPlayerTiles(const MapStore& store, int playerNumber);
std::vector<UnitsDataEntry> GetPlayerUnits(const MapStore& store, int playerNumber);
std::vector<ResourcesDataEntry> GetPlayerResources(const MapStore& store, int playerNumber);
OrderedMap<Cell, int, platform::CellPosHash> GetPlayerOwnership(const MapStore& store, int playerNumber);

// Land of every player id 0..12 in one walk (the end-of-game check asks for all of them).
std::array<int, kMaxPlayers + 1> CountLandOwnOfAll(const MapStore& store);

}  // namespace gridfront
