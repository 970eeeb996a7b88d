#pragma once
// The fixed facts of the 23 maps: names and catalogue numbers, shown texts, owner colours, and the
// sea and impassable cells. The cell tables are read from the map templates themselves
// (assets/maps/<name>.tmj), so the terrain drawn and the rules that read it never disagree.
#include <string>
#include <string_view>
#include <vector>

#include "platform/texture.h"
#include "state/records.h"

namespace gridfront {

class MapManager;

class Maps {
public:
    // Per-map facts by map number 1..23; empty texts and zeros for any other number.
    static std::string selectedMapName(int map);
    static int selectedMapType(int map);
    static int selectedMapPlayers(int map);
    static int selectedMapResources(int map);
    static int selectedMapTotalTiles(int map);
    static std::string selectedMapSize(int map);
    // Size class 1 XS, 2 S, 3 N, 4 L; 1 for ids that are not maps.
    static int selectedMapTextSize(int mapID);
    // The impassable cells the country view shows; 120 for ids that are not maps.
    static int selectedMapTotalUnWalkableTiles(int mapID);
    static bool mapHaveSea(int map);
    // The map's picture path; ids outside 2..23 give the tutorial map's.
    static std::string mapImage(int mapID);
    // The colour of the name labels on the map.
    static std::string getTileTextColor(int map);
    // A country's HTML colour on a map (empty where the map has no such country).
    static std::string getOwnershipColorByString(int map, int country);
    // The same colour parsed; grey when there is none.
    static platform::Color getOwnershipColorByColor(int map, int owner);
    static int setRelations(int map, int playerNumberX, int playerNumberY);
    static bool setUnitedNations(int numberOfPlayers);

    // Shown texts in the current language.
    static std::string MapTitleText(int mapID);
    static std::string MapTypeText(int type);
    static std::string MapSizeText(int size);

    // Facts by map name; 0 or empty for a name that is not one of the 23 maps.
    static int getMapNumberByMapName(std::string_view mapName);
    static int selectedMapTypeByName(std::string_view mapName);
    static std::string getTileCategoryByMapName(std::string_view mapName);

    // The map's sea and impassable cells in template order; nullptr for a name that is not a map.
    static const std::vector<Cell>* getSeaTilesByMapName(std::string_view mapName);
    static const std::vector<Cell>* getUnwalkableTilesByMapName(std::string_view mapName);
    // The same tables by map number (empty for other numbers).
    static const std::vector<Cell>& seaTilesMap(int map);
    static const std::vector<Cell>& unwalkableTilesMap(int map);

    // Whether the cell is in the named map's sea or impassable table (never for a name that is not
    // a map); the caller passes the map being played.
    static bool IsTileSea(std::string_view mapName, const Cell& cell);
    static bool IsTileUnwalkable(std::string_view mapName, const Cell& cell);

    // Reads the templates again (after the assets folder changed).
    static void ReloadCellTables();

    // Runs the set-up script of map 1..23 on the map engine's live cells (the scripts are the
    // scenarios', src/scenarios/map_scripts.cpp); any other number places nothing.
    static void loadMapData(MapManager& map, int mapNumber);
};

}  // namespace gridfront
