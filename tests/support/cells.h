#pragma once
// The one builder of map cells for the fixtures: a cell record, a commander's stack, a city and a
// site on it, and unit groups, each filled in as the game fills them in. Which cell a helper puts
// them on, its ids and its numbers are the fixture's own.
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "state/cells.h"
#include "state/map_store.h"
#include "state/records.h"

namespace testsupport {

// A cell record at `at` of `owner`: walkable land, or sea when `sea`; on no store yet.
gridfront::TilePtr NewCell(const gridfront::Cell& at, int owner = 0, bool sea = false);
// The record on the live cell store, and on the current map record too when `alsoRecord` (the
// same object, as after a save); returns it.
gridfront::TilePtr OnStore(gridfront::MapStore& store, gridfront::TilePtr cell, bool alsoRecord = false);

// Unit groups from (type, quantity) pairs, all of `owner`, designated 1, 2, ... in order.
std::vector<gridfront::UnitsDataEntry> Groups(int owner, std::initializer_list<std::pair<int, int>> groups);

// A commander's stack as a cell holds it.
struct Stack {
    int owner = 0;
    int id = 0;                                                        // the stack's UnitsID
    std::optional<int> commanderID = std::nullopt;                     // none: the stack's id
    int commanderType = 1;                                             // 1 a general on land, 2 an admiral at sea
    std::optional<std::string> commanderName = std::nullopt;           // none: "Commander <commander id>"
    int moves = 1;                                                     // UnitsMovementAllow
    int attacks = 1;                                                   // UnitsAttacksAllow
    gridfront::SharedList<gridfront::UnitsDataEntry> units = nullptr;  // none: no groups
    bool groupsOfTheOwner = true;                                      // every group is marked as the owner's
};

// Puts the stack on the cell (its overlay the stack's); the cell keeps its own owner.
void PutStack(gridfront::MapTileEntry& cell, Stack stack);
// Adds the city to the cell's list, shown on the cell under the city's id.
void PutCity(gridfront::MapTileEntry& cell, const gridfront::CitiesDataEntry& city);
// Adds the site to the cell's list, shown on the cell under the site's id.
void PutSite(gridfront::MapTileEntry& cell, const gridfront::ResourcesDataEntry& site);

}  // namespace testsupport
