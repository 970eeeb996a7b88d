#pragma once
// The map catalogue that the map picker, the new-game screen and the option descriptions read.
// Its rows are the same rows the Maps getters serve.
#include <map>
#include <string>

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

    // Fills the rows once; later calls leave them as they are.
    static void LoadMapInfos();
    // The row of a map id, or the empty row.
    static MapInfo GetMapInfo(int mapID);
    static const std::map<int, MapInfo>& MapInfos();
};

}  // namespace gridfront
