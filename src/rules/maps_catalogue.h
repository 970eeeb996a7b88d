#pragma once
// The map catalogue that the map picker, the new-game screen and the option descriptions read,
// with the map templates and the map facts read from them. Its rows are the same rows the Maps
// getters serve.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/maps_template.h"

namespace gridfront {

class GameMaps {
public:
    struct MapInfo {
        std::string Name;
        int MapType = 0;
        int MapPlayers = 0;
        int MapResources = 0;
        int MapTotalTiles = 0;
        std::string MapSize;
        std::string MapTileCategory;

        MapInfo() = default;
        MapInfo(std::string name, int mapType, int mapPlayers, int mapResources, int mapTotalTiles, std::string mapSize,
                std::string mapTileCategory)
            : Name(std::move(name)),
              MapType(mapType),
              MapPlayers(mapPlayers),
              MapResources(mapResources),
              MapTotalTiles(mapTotalTiles),
              MapSize(std::move(mapSize)),
              MapTileCategory(std::move(mapTileCategory)) {}
        bool operator==(const MapInfo&) const = default;
    };

    // The facts of a map read from its template. The three totals are never filled.
    struct MapData {
        std::string Name;
        int Width = 0;
        int Height = 0;
        float TileSize = 0;
        std::string MapRules;
        int TotalTiles = 0;
        int TotalCities = 0;
        int TotalResources = 0;
        std::vector<std::string> Tiles;  // the picture paths of the map's terrain tile set

        MapData(std::string name, int width, int height, float tileSize, std::string mapRules,
                std::vector<std::string> tiles)
            : Name(std::move(name)),
              Width(width),
              Height(height),
              TileSize(tileSize),
              MapRules(std::move(mapRules)),
              Tiles(std::move(tiles)) {}
    };

    // Fills the rows once; later calls leave them as they are.
    static void LoadMapInfos();
    // The row of a map id, or the empty row.
    static MapInfo GetMapInfo(int mapID);
    static const std::map<int, MapInfo>& MapInfos();

    // Empties the map facts and loads the 23 templates afresh; a missing template is skipped.
    static void InitializeMaps();
    // Reads a map's facts from its loaded template and keeps them; nothing without a template, a
    // terrain layer or a terrain tile set.
    static const MapData* LoadMapData(const std::string& mapName);
    // Whether the map of that id has a template with cells to play on: a saved game on any other
    // map cannot be continued.
    static bool MapCanBeLoaded(int mapID);
    // The cells among these that the map of that id does not have (all of them when its template
    // cannot be read).
    static std::vector<Cell> CellsOffTheMap(int mapID, const std::vector<Cell>& cells);
    static const std::map<std::string, MapData>& MapsData();
    static const std::map<std::string, std::shared_ptr<const MapTemplate>>& MapTemplates();
    // The resource path of a tile category's terrain tile set: "Rectangle World Tiles/Tiles" for
    // "World", that path followed by "/" and the category for the others.
    static std::string TileSetPath(const std::string& category);
};

}  // namespace gridfront
