#pragma once
// A new game on one map, as far as its starting positions need it: a saved record per country
// (flag, name, difficulty), the map's empty record, and the set-up of the map engine, whose
// set-up script places every country's main city, owned cells, commanders with their armies and
// fleets, mines and the resource sites from the placement data, through the map engine's
// placement operations. The map viewer and the benchmarks stand on it.
#include <optional>

#include "rules/maps_placements.h"

namespace platform {
class Widget;
}

namespace gridfront {

class MapManager;
class CameraManager;

namespace mapview {

struct NewGameOptions {
    int map = 1;
    int difficulty = 3;
    int humanFlag = 1;  // the computer countries draw free flags
};

// One saved record per country of the map, the way the new-game screen leaves them: country 1
// the human with the chosen flag, the others with flags drawn from 1..100 that no earlier country
// holds; each named after its flag. The human's record is loaded into the X copy.
void CreatePlayers(MapManager& map, const NewGameOptions& options);

// The map's set-up script: per country its mines, main city, owned cells, commanders and own
// sites, then the neutral sites, with the running numbers of stacks, unit groups and sites
// counted over the whole map (a placement refused by the map engine still takes its number).
void PlaceStartingPositions(MapManager& map, const MapStartingPositions& start);

// Players, the map record and the map engine's set-up of a new game on the map, script included;
// false (with a logged reason) when the map number, its template or its placement data is
// missing. The camera and the panels may be absent.
bool StartNewGameOnMap(MapManager& map, const NewGameOptions& options, CameraManager* camera = nullptr,
                       const platform::Widget* topPanel = nullptr, const platform::Widget* bottomPanel = nullptr);

}  // namespace mapview
}  // namespace gridfront
