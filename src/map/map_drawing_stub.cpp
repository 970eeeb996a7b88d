// Stand-ins for the drawing side of the map engine until it is merged: nothing is drawn and every
// layer and terrain cell counts as present.
#include "map/map_manager.h"

namespace gridfront {

void MapManager::DrawTile(const Cell&, const MapTileEntry&, int) {}
bool MapManager::HasMapLayer(platform::MapLayer) const { return true; }
bool MapManager::HasBaseTile(const Cell&) const { return true; }

}  // namespace gridfront
