/*
 * Builds map cells step by step: NewCell makes the record, the Put helpers fill it and OnStore
 * hands it to the cell store. A cell has one overlay, so the last Put call decides which is shown,
 * while earlier cities and sites stay in their lists. Cells are shared pointers, so they can still
 * be changed after OnStore.
 */
#include "support/cells.h"

#include <memory>

namespace testsupport {

using namespace gridfront;

namespace {
constexpr int kStackOverlay = 3, kCityOverlay = 1, kSiteOverlay = 2;
}

TilePtr NewCell(const Cell& at, int owner, bool sea) {
    auto cell = std::make_shared<MapTileEntry>();
    cell->TileLocation = at;
    cell->Ownership = owner;
    cell->IsWalkable = true;
    cell->IsSeaTile = sea;
    return cell;
}

TilePtr OnStore(MapStore& store, TilePtr cell, bool alsoRecord) {
    if (alsoRecord && store.currentMapData) store.currentMapData->SetTileEntry(cell->TileLocation, cell);
    store.mapTileData.set(cell->TileLocation, cell);
    return cell;
}

// Groups(2, {{1, 50}, {3, 10}}) gives group 1 of type 1 with 50 and group 2 of type 3 with 10,
// both of owner 2.
std::vector<UnitsDataEntry> Groups(int owner, std::initializer_list<std::pair<int, int>> groups) {
    std::vector<UnitsDataEntry> list;
    int id = 1;
    for (const auto& [type, quantity] : groups) list.push_back({id++, owner, type, quantity});
    return list;
}

void PutStack(MapTileEntry& cell, Stack stack) {
    cell.OverlayID = kStackOverlay;
    cell.UnitsID = stack.id;
    cell.UnitsOwnership = stack.owner;
    cell.UnitsGeneralID = stack.commanderID.value_or(stack.id);
    cell.UnitsGeneralType = stack.commanderType;
    // Uses the general's id set just above, so that line has to come first.
    cell.UnitsGeneralName =
        stack.commanderName ? *stack.commanderName : "Commander " + std::to_string(cell.UnitsGeneralID);
    cell.UnitsMovementAllow = stack.moves;
    cell.UnitsAttacksAllow = stack.attacks;
    cell.UnitsData = stack.units ? std::move(stack.units) : NewList<UnitsDataEntry>();
    // Writes through the shared list, so a caller that still holds it sees the new owner too.
    if (stack.groupsOfTheOwner)
        for (auto& group : *cell.UnitsData) group.UnitOwnership = stack.owner;
}

void PutCity(MapTileEntry& cell, const CitiesDataEntry& city) {
    cell.OverlayID = kCityOverlay;
    cell.CityID = city.CityDesignatedID;
    cell.CitiesData->push_back(city);
}

void PutSite(MapTileEntry& cell, const ResourcesDataEntry& site) {
    cell.OverlayID = kSiteOverlay;
    cell.ResourceID = site.ResourceDesignatedID;
    cell.ResourcesData->push_back(site);
}

}  // namespace testsupport
