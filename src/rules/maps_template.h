#pragma once
// A map template as the map editor saves it (JSON, orthogonal, one tile layer named "TilemapLayer"),
// with each cell's terrain read from the tile set's tile properties: `sea` (true for sea) and
// `walkable` (false for an impassable cell); a tile without them is walkable land.
// Column c, row r of the layer is the cell (originX + c, originY - r).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/maps.h"

namespace gridfront {

struct MapTemplateCell {
    Cell cell;
    bool hasTile = false;
    bool sea = false;
    bool walkable = true;
    std::string picture;  // the tile's picture path, "Images/tiles/World/plain"
};

struct MapTemplate {
    std::string name;
    int width = 0;
    int height = 0;
    int originX = 0;
    int originY = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    std::vector<MapTemplateCell> cells;  // row by row from the top, each row left to right

    // The cell at (x, y), nullptr outside the layer.
    const MapTemplateCell* At(int x, int y) const;
};

// Reads a tile set's text by its path as the template names it; nothing when it cannot.
using TilesetReader = std::function<std::optional<std::string>(std::string_view source)>;

// Parses a template; nothing (with a logged reason) when the text is not a usable template.
std::optional<MapTemplate> ParseMapTemplate(std::string_view name, std::string_view text,
                                            const TilesetReader& readTileset);

// The template of a map name from the assets' maps folder, with its tile sets.
std::optional<MapTemplate> LoadMapTemplate(std::string_view mapName);

// The picture paths of a tile set file under the assets folder ("maps/tilesets/World.tsj"), in
// tile id order; empty when it cannot be read or names no picture.
std::vector<std::string> LoadTilesetPictures(std::string_view path);

}  // namespace gridfront
