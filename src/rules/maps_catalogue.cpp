#include "rules/maps_catalogue.h"

#include "rules/maps.h"
#include "rules/maps_data.h"

namespace gridfront {
namespace {
std::map<int, GameMaps::MapInfo>& Infos() {
    static std::map<int, GameMaps::MapInfo> infos;
    return infos;
}
std::map<std::string, GameMaps::MapData>& Facts() {
    static std::map<std::string, GameMaps::MapData> facts;
    return facts;
}
std::map<std::string, std::shared_ptr<const MapTemplate>>& Templates() {
    static std::map<std::string, std::shared_ptr<const MapTemplate>> templates;
    return templates;
}
// The template cell size in world units: one cell of the map grid.
constexpr float kCellWorldSize = 1;
}  // namespace

void GameMaps::LoadMapInfos() {
    auto& infos = Infos();
    if (!infos.empty()) return;
    int id = 1;
    for (const auto& row : mapsdata::kMaps)
        infos.emplace(id++, MapInfo(std::string(row.name), row.type, row.players, row.resources, row.totalTiles,
                                    std::string(row.size), std::string(row.category)));
}

GameMaps::MapInfo GameMaps::GetMapInfo(int mapID) {
    auto it = Infos().find(mapID);
    return it == Infos().end() ? MapInfo{} : it->second;
}

const std::map<int, GameMaps::MapInfo>& GameMaps::MapInfos() { return Infos(); }

void GameMaps::InitializeMaps() {
    Facts().clear();
    Templates().clear();
    for (const auto& row : mapsdata::kMaps)
        if (auto loaded = LoadMapTemplate(row.name))
            Templates().emplace(std::string(row.name), std::make_shared<const MapTemplate>(std::move(*loaded)));
}

const GameMaps::MapData* GameMaps::LoadMapData(const std::string& mapName) {
    auto it = Templates().find(mapName);
    if (it == Templates().end() || !it->second || it->second->cells.empty()) return nullptr;
    const MapTemplate& map = *it->second;
    auto tiles = LoadTilesetPictures(TileSetPath(Maps::getTileCategoryByMapName(mapName)));
    if (tiles.empty()) return nullptr;
    auto [slot, added] = Facts().insert_or_assign(
        mapName, MapData(mapName, map.width, map.height, kCellWorldSize, "DefaultRules", std::move(tiles)));
    return &slot->second;
}

const std::map<std::string, GameMaps::MapData>& GameMaps::MapsData() { return Facts(); }

const std::map<std::string, std::shared_ptr<const MapTemplate>>& GameMaps::MapTemplates() { return Templates(); }

std::string GameMaps::TileSetPath(const std::string& category) { return "maps/tilesets/" + category + ".tsj"; }

}  // namespace gridfront
