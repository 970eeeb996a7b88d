#include "rules/maps_catalogue.h"

#include "rules/maps_data.h"

namespace gridfront {
namespace {
std::map<int, GameMaps::MapInfo>& Infos() {
    static std::map<int, GameMaps::MapInfo> infos;
    return infos;
}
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

}  // namespace gridfront
