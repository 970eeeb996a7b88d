#pragma once
// A sample map with every layer in use, for the demo window and the drawing benchmark.
#include "platform/tilemap.h"

namespace demo {

// Fills a width x height map (cell size 1, lower left cell at 0, 0): terrain on every cell,
// three countries' frames, cities, commanders, sites, flag and indicator badges, name labels,
// movement marks and a tinted strike area.
void FillMap(platform::TileMap& map, int width = 64, int height = 40, bool labels = true);

}  // namespace demo
