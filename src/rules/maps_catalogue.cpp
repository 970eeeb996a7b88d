/*
 * Keeps three tables for the life of the process: catalogue rows by map id, parsed templates by
 * map name, and facts by map name. LoadMapInfos must run before GetMapInfo can find a row, and
 * InitializeMaps before LoadMapData can find a template. LoadMapData turns a held template and its
 * category's tile set into a facts entry. CellsOffTheMap and MapCanBeLoaded also work without
 * InitializeMaps, since they read the template from the assets when it is not held.
 */
#include "rules/maps_catalogue.h"

#include <string_view>

#include "rules/maps.h"
#include "rules/maps_data.h"

namespace gridfront {
namespace {
// The table is built on the first call, so static objects in other source files may use it
// whatever their order of construction.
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

// The tile sets are kept in the assets as one tile set file per category, beside the templates
// that name them (maps/tilesets/<category>.tsj): the world set stands for the tile set path
// itself, each other category for its sub-path. Empty for any other path.
std::string TilesetFile(std::string_view tileSetPath) {
    constexpr std::string_view kRoot = "Rectangle World Tiles/Tiles";
    if (tileSetPath.substr(0, kRoot.size()) != kRoot) return {};
    std::string_view category = tileSetPath.substr(kRoot.size());
    if (category.empty()) return "maps/tilesets/World.tsj";
    // The rest must be a slash and at least one more character: "/Desert" gives
    // "maps/tilesets/Desert.tsj", while "/" alone or "Desert" joined straight to the root gives
    // the empty string.
    if (category.size() < 2 || category.front() != '/') return {};
    return "maps/tilesets/" + std::string(category.substr(1)) + ".tsj";
}
}  // namespace

void GameMaps::LoadMapInfos() {
    auto& infos = Infos();
    if (!infos.empty()) return;
    // The id is the row's position in kMaps counted from 1, so moving a row there changes the id
    // of each map after it.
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
    // Facts are built from templates, so both go together. A pointer that LoadMapData returned
    // earlier must not be used after this.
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
    const std::string file = TilesetFile(TileSetPath(Maps::getTileCategoryByMapName(mapName)));
    auto tiles = file.empty() ? std::vector<std::string>{} : LoadTilesetPictures(file);
    if (tiles.empty()) return nullptr;
    // Loading the same map again overwrites the entry in place, so a pointer from an earlier call
    // stays good and shows the new facts.
    auto [slot, added] = Facts().insert_or_assign(
        mapName, MapData(mapName, map.width, map.height, kCellWorldSize, "DefaultRules", std::move(tiles)));
    return &slot->second;
}

const std::map<std::string, GameMaps::MapData>& GameMaps::MapsData() { return Facts(); }

std::vector<Cell> GameMaps::CellsOffTheMap(int mapID, const std::vector<Cell>& cells) {
    const std::string name = Maps::selectedMapName(mapID);
    // Owns a template read just for this call; it is declared out here because `map` may point
    // into it until the loop ends.
    std::optional<MapTemplate> loaded;
    const MapTemplate* map = nullptr;
    if (auto it = Templates().find(name); it != Templates().end() && it->second) map = it->second.get();
    else if (!name.empty() && (loaded = LoadMapTemplate(name))) map = &*loaded;
    std::vector<Cell> off;
    for (const Cell& cell : cells) {
        const MapTemplateCell* at = map ? map->At(cell.x, cell.y) : nullptr;
        // Template cells all lie at z 0, so any other z is off the map, as is a cell inside the
        // layer that has no tile.
        if (!at || !at->hasTile || cell.z != 0) off.push_back(cell);
    }
    return off;
}

bool GameMaps::MapCanBeLoaded(int mapID) {
    const std::string name = Maps::selectedMapName(mapID);
    if (name.empty()) return false;
    // A held template settles the answer. Any other name is read and parsed from the assets on
    // each call, and the result is not kept.
    if (auto it = Templates().find(name); it != Templates().end()) return it->second && !it->second->cells.empty();
    const auto loaded = LoadMapTemplate(name);
    return loaded && !loaded->cells.empty();
}

const std::map<std::string, std::shared_ptr<const MapTemplate>>& GameMaps::MapTemplates() { return Templates(); }

std::string GameMaps::TileSetPath(const std::string& category) {
    const std::string root = "Rectangle World Tiles/Tiles";
    return category == "World" ? root : root + "/" + category;
}

}  // namespace gridfront
