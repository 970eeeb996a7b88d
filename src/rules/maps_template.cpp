/*
 * Parses a map template into a row-by-row grid of cells, each carrying the terrain facts of its
 * tile. ParseMapTemplate checks the size, origin and tile layer first, then reads the tile sets,
 * and last resolves each tile id against them; any failure is logged and gives no template. Tile
 * set files are fetched through a callback, which LoadMapTemplate binds to the assets' maps
 * folder. LoadTilesetPictures uses the same tile set reader on its own to list pictures.
 */
#include "rules/maps_template.h"

#include "platform/json.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace gridfront {
namespace {

using platform::Json;

// Limits a template to 512 x 512, or 262144 cells, before any memory is reserved for them.
constexpr int kMaxSide = 512;
// A map uses one tile set; the bound keeps a broken list from filling memory or reading on and on.
constexpr std::size_t kMaxTilesets = 16;
// The editor keeps flip flags in the top bits of a tile id.
constexpr std::uint32_t kGidMask = 0x0FFFFFFFu;

// The defaults describe a tile with no properties: walkable land without a picture.
struct TileFacts {
    bool sea = false;
    bool walkable = true;
    std::string picture;
};

// Covers the tile ids firstGid to firstGid + count - 1. `tiles` has exactly `count` entries,
// indexed by the tile's id within the set.
struct Tileset {
    std::uint32_t firstGid = 0;
    std::uint32_t count = 0;
    std::vector<TileFacts> tiles;
};

// The false result lets a bool reader log and return in one statement; callers that return an
// optional ignore it.
bool Fail(std::string_view name, std::string_view why) {
    platform::Log::Error("map template " + std::string(name) + ": " + std::string(why));
    return false;
}

std::optional<int> IntMember(const Json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    const auto value = it->get<std::int64_t>();
    // Keeps the cast to int below from losing anything.
    if (value < -1000000 || value > 1000000) return std::nullopt;
    return static_cast<int>(value);
}

// A missing member, a member that is not text and a value that is not an object all read as empty,
// so a caller can compare the result with a name without checking first.
std::string StringMember(const Json& object, const char* key) {
    if (!object.is_object()) return {};
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return {};
    return it->get<std::string>();
}

// Takes a pointer so that the result of Property can be passed straight in, null when the property
// is absent.
std::optional<int> IntValue(const Json* value) {
    if (!value || !value->is_number_integer()) return std::nullopt;
    const auto v = value->get<std::int64_t>();
    if (v < -1000000 || v > 1000000) return std::nullopt;
    return static_cast<int>(v);
}

// Custom properties are a list of {name, type, value}.
const Json* Property(const Json& object, std::string_view key) {
    // The returned pointer refers into `object`, so it may be used only while that document lives.
    // The first entry with the name and a value wins.
    auto it = object.find("properties");
    if (it == object.end() || !it->is_array()) return nullptr;
    for (const auto& p : *it) {
        if (!p.is_object()) continue;
        auto n = p.find("name");
        auto v = p.find("value");
        if (n != p.end() && n->is_string() && n->get<std::string>() == key && v != p.end()) return &*v;
    }
    return nullptr;
}

bool ReadTileset(std::string_view name, const Json& doc, std::uint32_t firstGid, Tileset& out) {
    const auto count = IntMember(doc, "tilecount");
    // IntMember also refuses a document that is not an object, so this covers that case before the
    // lookups below. The upper bound limits the memory taken by the next lines.
    if (!count || *count <= 0 || *count > 4096) return Fail(name, "tile set without a tile count");
    out.firstGid = firstGid;
    out.count = static_cast<std::uint32_t>(*count);
    // Every tile starts with the defaults because the "tiles" list need not name them all, and may
    // be absent altogether.
    out.tiles.assign(out.count, TileFacts{});
    auto tiles = doc.find("tiles");
    if (tiles == doc.end()) return true;
    if (!tiles->is_array()) return Fail(name, "tile set tiles are not a list");
    for (const auto& tile : *tiles) {
        const auto id = IntMember(tile, "id");
        // Entries are placed by their id and not by their position in the list. One without a
        // usable id, such as id 12 in a set of 10 tiles, is skipped and does not fail the set.
        if (!id || *id < 0 || *id >= *count) continue;
        auto& facts = out.tiles[static_cast<std::size_t>(*id)];
        // Only a real boolean replaces the default; the text "true" changes nothing.
        if (const Json* sea = Property(tile, "sea"); sea && sea->is_boolean()) facts.sea = sea->get<bool>();
        if (const Json* walk = Property(tile, "walkable"); walk && walk->is_boolean())
            facts.walkable = walk->get<bool>();
        if (const Json* pic = Property(tile, "picture"); pic && pic->is_string())
            facts.picture = pic->get<std::string>();
    }
    return true;
}

}  // namespace

// Rows count downwards while y grows upwards, hence originY - y. With origin (-5, 4) and width 22,
// At(-3, 1) is column 2 of row 3, so entry 3 * 22 + 2 = 68. The index relies on `cells` holding
// width * height entries in row order, as ParseMapTemplate leaves them. The pointer is good only
// while the template lives and its cells are unchanged.
const MapTemplateCell* MapTemplate::At(int x, int y) const {
    const int column = x - originX;
    const int row = originY - y;
    if (column < 0 || column >= width || row < 0 || row >= height) return nullptr;
    return &cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)];
}

std::optional<MapTemplate> ParseMapTemplate(std::string_view name, std::string_view text,
                                            const TilesetReader& readTileset) {
    auto parsed = platform::ParseJson(text);
    if (!parsed || !parsed->is_object()) {
        Fail(name, "not JSON");
        return std::nullopt;
    }
    const Json& doc = *parsed;
    MapTemplate map;
    map.name = std::string(name);
    const auto width = IntMember(doc, "width");
    const auto height = IntMember(doc, "height");
    if (!width || !height || *width <= 0 || *height <= 0 || *width > kMaxSide || *height > kMaxSide) {
        Fail(name, "no usable width and height");
        return std::nullopt;
    }
    map.width = *width;
    map.height = *height;
    // The tile size may be missing and is then 0, unlike the origin below, without which no cell
    // could be given its coordinates.
    map.tileWidth = IntMember(doc, "tilewidth").value_or(0);
    map.tileHeight = IntMember(doc, "tileheight").value_or(0);
    const auto ox = IntValue(Property(doc, "originX"));
    const auto oy = IntValue(Property(doc, "originY"));
    if (!ox || !oy) {
        Fail(name, "no originX and originY");
        return std::nullopt;
    }
    map.originX = *ox;
    map.originY = *oy;

    // Points into `doc`, as `data` does further down, so the parsed document has to stay alive
    // until the cells are built.
    const Json* layer = nullptr;
    if (auto layers = doc.find("layers"); layers != doc.end() && layers->is_array())
        for (const auto& l : *layers)
            if (StringMember(l, "name") == "TilemapLayer" && StringMember(l, "type") == "tilelayer") {
                layer = &l;
                break;
            }
    if (!layer) {
        Fail(name, "no tile layer TilemapLayer");
        return std::nullopt;
    }
    auto data = layer->find("data");
    const auto cellCount = static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height);
    // The count alone is not enough, since a 10 x 20 layer has as many cells as a 20 x 10 map, so
    // both sides are compared too; a missing side counts as unequal. The cell loop relies on this
    // check when it indexes `data`.
    if (data == layer->end() || !data->is_array() || data->size() != cellCount ||
        IntMember(*layer, "width") != map.width || IntMember(*layer, "height") != map.height) {
        Fail(name, "the tile layer's data does not fill the map");
        return std::nullopt;
    }

    std::vector<Tileset> tilesets;
    // A template without tile sets still parses when all its cells are empty; any other tile id
    // then fails in the cell loop.
    if (auto sets = doc.find("tilesets"); sets != doc.end() && sets->is_array()) {
        if (sets->size() > kMaxTilesets) {
            Fail(name, "more tile sets than a map uses");
            return std::nullopt;
        }
        for (const auto& ref : *sets) {
            const auto firstGid = IntMember(ref, "firstgid");
            // First ids start at 1 because tile id 0 means an empty cell.
            if (!firstGid || *firstGid <= 0) {
                Fail(name, "tile set without firstgid");
                return std::nullopt;
            }
            Tileset set;
            auto source = ref.find("source");
            // A tile set is either a file named by "source" or written out in the entry itself. In
            // both cases the first id comes from the map's entry, as it depends on the map that
            // uses the set.
            if (source != ref.end() && source->is_string()) {
                auto body = readTileset(source->get<std::string>());
                auto tsDoc = body ? platform::ParseJson(*body) : std::nullopt;
                if (!tsDoc || !tsDoc->is_object()) {
                    Fail(name, "tile set " + source->get<std::string>() + " is missing or not JSON");
                    return std::nullopt;
                }
                if (!ReadTileset(name, *tsDoc, static_cast<std::uint32_t>(*firstGid), set)) return std::nullopt;
            } else if (!ReadTileset(name, ref, static_cast<std::uint32_t>(*firstGid), set)) {
                return std::nullopt;
            }
            tilesets.push_back(std::move(set));
        }
    }

    map.cells.reserve(cellCount);
    for (std::size_t i = 0; i < cellCount; ++i) {
        const auto& value = (*data)[i];
        if (!value.is_number_unsigned() && !value.is_number_integer()) {
            Fail(name, "a tile id is not a number");
            return std::nullopt;
        }
        MapTemplateCell cell;
        const int column = static_cast<int>(i % static_cast<std::size_t>(map.width));
        const int row = static_cast<int>(i / static_cast<std::size_t>(map.width));
        // With width 22, entry 25 is column 3 of row 1 and becomes (originX + 3, originY - 1).
        cell.cell = Cell{map.originX + column, map.originY - row, 0};
        // Read as 64 bits because a flag in the top bit takes the number past the int range;
        // masking then leaves the plain id, so 0x80000005 gives 5.
        const auto gid = static_cast<std::uint32_t>(value.get<std::int64_t>()) & kGidMask;
        // An empty cell keeps the defaults, walkable among them, so a reader has to look at
        // hasTile before trusting the terrain.
        if (gid != 0) {
            // The tile set with the highest first id not above the tile's id holds it.
            const Tileset* owner = nullptr;
            for (const auto& set : tilesets)
                if (set.firstGid <= gid && (!owner || set.firstGid > owner->firstGid)) owner = &set;
            // With sets of 100 tiles starting at 1 and 101, id 130 belongs to the second as its
            // tile 29, and id 201 belongs to none. The subtraction cannot wrap, as the owner's
            // first id is never above the tile's.
            if (!owner || gid - owner->firstGid >= owner->count) {
                Fail(name, "a tile id belongs to no tile set");
                return std::nullopt;
            }
            const auto& facts = owner->tiles[gid - owner->firstGid];
            cell.hasTile = true;
            cell.sea = facts.sea;
            cell.walkable = facts.walkable;
            cell.picture = facts.picture;
        }
        map.cells.push_back(std::move(cell));
    }
    return map;
}

std::optional<MapTemplate> LoadMapTemplate(std::string_view mapName) {
    const std::string folder = "maps/";
    auto text = platform::Resources::ReadText(folder + std::string(mapName) + ".tmj");
    if (!text) {
        Fail(mapName, "no template file");
        return std::nullopt;
    }
    // Sources are taken relative to the maps folder, so "tilesets/World.tsj" is read from
    // "maps/tilesets/World.tsj". The reader borrows `folder` and is used only during this call.
    return ParseMapTemplate(mapName, *text, [&](std::string_view source) {
        return platform::Resources::ReadText(folder + std::string(source));
    });
}

std::vector<std::string> LoadTilesetPictures(std::string_view path) {
    std::vector<std::string> pictures;
    auto text = platform::Resources::ReadText(path);
    if (!text) return pictures;
    auto doc = platform::ParseJson(*text);
    Tileset set;
    // The first id of 1 has no effect here, since tiles are read by their place in the set.
    if (!doc || !ReadTileset(path, *doc, 1, set)) return pictures;
    for (const auto& tile : set.tiles)
        if (!tile.picture.empty()) pictures.push_back(tile.picture);
    return pictures;
}

}  // namespace gridfront
