#pragma once
// Where the set-up of a new game puts each country's main city, owned cells, commanders, mines and
// the resource sites, per map (assets/maps/placements.json). The set-up scripts place them in
// this order: per country its mines, city, owned cells, commanders and own sites; then the
// neutral sites in id order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/maps.h"

namespace gridfront {

struct MapCommanderPlacement {
    int generalType = 1;  // 1 general (army), 2 admiral (fleet)
    Cell cell;
};

struct MapCountryPlacement {
    int country = 0;
    Cell city;
    std::vector<Cell> mines;
    std::vector<Cell> owned;
    std::vector<MapCommanderPlacement> commanders;
};

struct MapSitePlacement {
    Cell cell;
    int owner = 0;  // 0 neutral
    int kindMin = 1;
    int kindMax = 18;
};

struct MapStartingPositions {
    int map = 0;
    std::string name;
    std::vector<MapCountryPlacement> countries;
    std::vector<MapSitePlacement> sites;  // site k is entry k - 1
};

// The starting positions of map 1..23; nothing (with a logged reason) when the file is missing or
// does not hold that map in the expected form.
std::optional<MapStartingPositions> LoadStartingPositions(int map);
// The same from the placements file's text.
std::optional<MapStartingPositions> ParseStartingPositions(int map, std::string_view text);

}  // namespace gridfront
