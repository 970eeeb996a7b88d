/*
 * Serves the fixed facts of each map from two sources. Numbers, names and categories come straight
 * from the catalogue rows, while sea and impassable cells are read from the map templates on first
 * use and kept in one shared slot. Lookups by map name first turn the name into a number, where 0
 * means unknown and leads to the empty answer. Colours and text ids come from the constant tables
 * here. Dropping the slot makes the next cell lookup read all templates again.
 */
#include "rules/maps.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_set>

#include "platform/log.h"
#include "platform/texture.h"
#include "rules/maps_data.h"
#include "rules/shown_text.h"
#include "rules/maps_template.h"

namespace gridfront {
namespace {

using mapsdata::Row;
using mapsdata::RowByName;

// Country colours per terrain, chosen to stand out against that terrain (no greens on grassland,
// no whites on snow, no dark shades on ash) and against one another. Country n takes entry n - 1.
struct CategoryColours {
    std::string_view category;
    std::array<std::string_view, 12> colours;
};
// The category texts must match those in the catalogue rows exactly; a map whose category is not
// listed here gets no country colours.
constexpr std::array<CategoryColours, 4> kCountryColours{{
    {"World",
     {"#1f4fd8", "#e6194b", "#ffe119", "#911eb4", "#f58231", "#f032e6", "#ffffff", "#000000", "#42d4f4", "#9a6324",
      "#800000", "#fabed4"}},
    {"Desert",
     {"#1f4fd8", "#e6194b", "#3cb44b", "#911eb4", "#000000", "#42d4f4", "#f032e6", "#ffffff", "#800000", "#000075",
      "#469990", "#f58231"}},
    {"Snowfield",
     {"#1f4fd8", "#e6194b", "#3cb44b", "#f58231", "#911eb4", "#000000", "#9a6324", "#f032e6", "#469990", "#800000",
      "#000075", "#808000"}},
    {"Volcano",
     {"#42d4f4", "#ffe119", "#3cb44b", "#f032e6", "#ffffff", "#4363d8", "#bfef45", "#f58231", "#dcbeff", "#fabed4",
      "#aaffc3", "#ffd8b1"}},
}};
constexpr std::string_view kColourOutsideRange = "#13981f";
// Half grey, as near as eight bits come (0.5 of full).
constexpr platform::Color kGrey{128, 128, 128, 255};

// Map labels are dark on the light maps and light on the others.
constexpr std::array<int, 5> kDarkLabelMaps{1, 6, 11, 13, 18};
// A hand-kept list, separate from the sea cells in the templates: a map that gains or loses sea
// needs its number changed here too.
constexpr std::array<int, 6> kSeaMaps{3, 4, 6, 9, 17, 23};

// Language ids of the map titles (maps 1 to 29), the terrain types (1 to 10) and the size
// classes (1 to 7).
constexpr const char* kTitleIds[29] = {
    "_GAMETEXT11950", "_GAMETEXT11951", "_GAMETEXT11952", "_GAMETEXT11953", "_GAMETEXT11954", "_GAMETEXT11955",
    "_GAMETEXT11956", "_GAMETEXT11957", "_GAMETEXT11958", "_GAMETEXT11959", "_GAMETEXT11960", "_GAMETEXT11961",
    "_GAMETEXT11962", "_GAMETEXT11963", "_GAMETEXT11964", "_GAMETEXT11965", "_GAMETEXT11966", "_GAMETEXT11967",
    "_GAMETEXT11968", "_GAMETEXT11969", "_GAMETEXT11970", "_GAMETEXT11971", "_GAMETEXT11972", "_GAMETEXT11973",
    "_GAMETEXT11974", "_GAMETEXT11975", "_GAMETEXT11976", "_GAMETEXT11977", "_GAMETEXT11978"};
constexpr const char* kTypeIds[10] = {"_GAMETEXT11979", "_GAMETEXT11980", "_GAMETEXT11981", "_GAMETEXT11982",
                                      "_GAMETEXT11983", "_GAMETEXT11984", "_GAMETEXT11985", "_GAMETEXT11986",
                                      "_GAMETEXT11987", "_GAMETEXT11988"};
constexpr const char* kSizeIds[7] = {"_GAMETEXT11989", "_GAMETEXT11990", "_GAMETEXT11991", "_GAMETEXT11992",
                                     "_GAMETEXT11993", "_GAMETEXT11994", "_GAMETEXT11995"};

// Packs both coordinates into one number, x in the upper 32 bits and y in the lower: x 2, y 3
// gives 8589934595. Going through the unsigned 32-bit type keeps a negative y from spreading its
// sign bits over x.
std::uint64_t Key(int x, int y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

// The same cells twice: the vector keeps template order for callers that walk them, the set
// answers membership without a search. Add through the method so the two stay in step.
struct CellTable {
    std::vector<Cell> cells;
    std::unordered_set<std::uint64_t> keys;

    void Add(const Cell& cell) {
        cells.push_back(cell);
        keys.insert(Key(cell.x, cell.y));
    }
    // Keys leave out z, so it is tested apart; a cell with z of 1 is not found even when its x and
    // y are listed.
    bool Has(const Cell& cell) const { return cell.z == 0 && keys.count(Key(cell.x, cell.y)) > 0; }
};

struct MapTables {
    CellTable sea;
    CellTable unwalkable;
};

using AllTables = std::array<MapTables, kMaps>;

std::unique_ptr<AllTables> ReadTables() {
    auto all = std::make_unique<AllTables>();
    for (int map = 1; map <= kMaps; ++map) {
        const auto name = Row(map)->name;
        auto map_template = LoadMapTemplate(name);
        if (!map_template) {
            platform::Log::Error("map " + std::string(name) +
                                 " has no sea or impassable cells: its template is unusable");
            // The map keeps its empty tables, so its cells count as neither sea nor impassable
            // until ReloadCellTables leads to another read.
            continue;
        }
        auto& tables = (*all)[static_cast<std::size_t>(map - 1)];
        for (const auto& cell : map_template->cells) {
            // Cells without a tile go into neither table. The two tests below are independent, so
            // a sea cell that is not walkable lands in both.
            if (!cell.hasTile) continue;
            if (cell.sea) tables.sea.Add(cell.cell);
            if (!cell.walkable) tables.unwalkable.Add(cell.cell);
        }
    }
    return all;
}

// The one owner of the tables, shared by TablesOf, which fills it, and ReloadCellTables, which
// empties it.
std::unique_ptr<AllTables>& TablesSlot() {
    static std::unique_ptr<AllTables> tables;
    return tables;
}

// The number is checked before the slot, so an unknown map reads no files. The first valid request
// loads all maps at once, not just the one asked for.
const MapTables* TablesOf(int map) {
    if (!Row(map)) return nullptr;
    auto& slot = TablesSlot();
    if (!slot) slot = ReadTables();
    return &(*slot)[static_cast<std::size_t>(map - 1)];
}

}  // namespace

std::string Maps::selectedMapName(int map) {
    const auto* row = Row(map);
    return row ? std::string(row->name) : std::string();
}
int Maps::selectedMapType(int map) {
    const auto* row = Row(map);
    return row ? row->type : 0;
}
int Maps::selectedMapPlayers(int map) {
    const auto* row = Row(map);
    return row ? row->players : 0;
}
int Maps::selectedMapResources(int map) {
    const auto* row = Row(map);
    return row ? row->resources : 0;
}
int Maps::selectedMapTotalTiles(int map) {
    const auto* row = Row(map);
    return row ? row->totalTiles : 0;
}
std::string Maps::selectedMapSize(int map) {
    const auto* row = Row(map);
    return row ? std::string(row->size) : std::string();
}
int Maps::selectedMapTextSize(int mapID) {
    const auto* row = Row(mapID);
    return row ? row->sizeClass : 1;
}
// This is the catalogue's figure, not a count of the impassable table, so the two need not be
// equal.
int Maps::selectedMapTotalUnWalkableTiles(int mapID) {
    const auto* row = Row(mapID);
    return row ? row->unwalkableShown : 120;
}

bool Maps::mapHaveSea(int map) {
    for (int sea : kSeaMaps)
        if (sea == map) return true;
    return false;
}

std::string Maps::mapImage(int mapID) {
    const int shown = (mapID >= 2 && mapID <= kMaps) ? mapID : 1;
    return "Images/maps/" + std::string(Row(shown)->name);
}

std::string Maps::getTileTextColor(int map) {
    if (!Row(map)) return {};
    for (int dark : kDarkLabelMaps)
        if (dark == map) return "#000000";
    return "#ffffff";
}

std::string Maps::getOwnershipColorByString(int map, int country) {
    // This test comes before the map is looked up, so country 0 or 21 gets the fixed colour even
    // on an unknown map.
    if (country < 1 || country > 20) return std::string(kColourOutsideRange);
    const auto* row = Row(map);
    // Ensures the country exists on this map. The index below also relies on no map having more
    // than the 12 players the colour lists cover.
    if (!row || country > row->players) return {};
    for (const auto& set : kCountryColours)
        if (set.category == row->category) return std::string(set.colours[static_cast<std::size_t>(country - 1)]);
    return {};
}

// Grey appears for an unknown map or for a country from 1 to 20 beyond the map's players; owner 0
// gets the fixed out-of-range colour instead, because the text form supplies one.
platform::Color Maps::getOwnershipColorByColor(int map, int owner) {
    const std::string text = getOwnershipColorByString(map, owner);
    // The shape is checked first, so the empty text of a missing country goes straight to grey
    // without being parsed.
    const auto colour = text.size() == 7 && text[0] == '#' ? platform::ParseHtmlColor(text) : std::nullopt;
    return colour ? colour->WithAlpha(255) : kGrey;
}

int Maps::setRelations(int, int, int) { return 5; }
bool Maps::setUnitedNations(int) { return false; }

std::string Maps::MapTitleText(int mapID) {
    // The bound is the number of titles, not the number of maps, so 24 to 29 still give a text.
    if (mapID < 1 || mapID > 29) return "???";
    return RulesText::Shown(kTitleIds[mapID - 1]);
}
std::string Maps::MapTypeText(int type) {
    if (type < 1 || type > 10) return "???";
    return RulesText::Shown(kTypeIds[type - 1]);
}
std::string Maps::MapSizeText(int size) {
    // Class 1 (XS) is the default name, so it also covers any number outside 2..7.
    if (size < 2 || size > 7) size = 1;
    return RulesText::Shown(kSizeIds[size - 1]);
}

// Names are compared exactly, including case. The 0 for no match is not a map number, so TablesOf
// answers it with nullptr.
int Maps::getMapNumberByMapName(std::string_view mapName) {
    for (int map = 1; map <= kMaps; ++map)
        if (Row(map)->name == mapName) return map;
    return 0;
}
int Maps::selectedMapTypeByName(std::string_view mapName) {
    const auto* row = RowByName(mapName);
    return row ? row->type : 0;
}
std::string Maps::getTileCategoryByMapName(std::string_view mapName) {
    const auto* row = RowByName(mapName);
    return row ? std::string(row->category) : std::string();
}

// The pointer leads into the shared tables and stays valid until ReloadCellTables is called; fetch
// it again after that.
const std::vector<Cell>* Maps::getSeaTilesByMapName(std::string_view mapName) {
    const auto* tables = TablesOf(getMapNumberByMapName(mapName));
    return tables ? &tables->sea.cells : nullptr;
}
const std::vector<Cell>* Maps::getUnwalkableTilesByMapName(std::string_view mapName) {
    const auto* tables = TablesOf(getMapNumberByMapName(mapName));
    return tables ? &tables->unwalkable.cells : nullptr;
}
const std::vector<Cell>& Maps::seaTilesMap(int map) {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::vector<Cell> none;
    const auto* tables = TablesOf(map);
    return tables ? tables->sea.cells : none;
}
const std::vector<Cell>& Maps::unwalkableTilesMap(int map) {
    static const std::vector<Cell> none;
    const auto* tables = TablesOf(map);
    return tables ? tables->unwalkable.cells : none;
}



bool Maps::IsTileSea(std::string_view mapName, const Cell& cell) {
    const auto* tables = TablesOf(getMapNumberByMapName(mapName));
    return tables && tables->sea.Has(cell);
}
bool Maps::IsTileUnwalkable(std::string_view mapName, const Cell& cell) {
    const auto* tables = TablesOf(getMapNumberByMapName(mapName));
    return tables && tables->unwalkable.Has(cell);
}

// Only drops the tables; the next cell lookup does the reading. Pointers and references handed out
// earlier end here.
void Maps::ReloadCellTables() { TablesSlot().reset(); }

}  // namespace gridfront
