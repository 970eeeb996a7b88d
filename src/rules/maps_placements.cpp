/*
 * Turns one map's entry in the placements JSON into a MapStartingPositions. LoadStartingPositions
 * fetches the text and ParseStartingPositions finds the entry, then hands each country and site to
 * a reader that fills a fresh record. The readers only report false; the parser logs the reason
 * through Fail and returns nothing, so a caller gets a whole entry or none and never a half-filled
 * one.
 */
#include "rules/maps_placements.h"

#include "platform/json.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace gridfront {
namespace {

using platform::Json;

// An integer within lo..hi as written; nothing for any other value (a huge unsigned number is not
// taken for a small or negative one).
std::optional<int> IntIn(const Json& value, int lo, int hi) {
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        // This comparison needs hi to be zero or more, as a negative bound would turn into a huge
        // unsigned one. Once it passes, the value fits an int.
        if (u > static_cast<std::uint64_t>(hi)) return std::nullopt;
        return static_cast<int>(u) >= lo ? std::optional<int>(static_cast<int>(u)) : std::nullopt;
    }
    const auto v = value.get<std::int64_t>();
    if (v < lo || v > hi) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<Cell> ReadCell(const Json& value) {
    // Exactly two numbers are taken: [3, -2] becomes the cell (3, -2, 0), while [3] and [3, -2, 0]
    // are refused.
    if (!value.is_array() || value.size() != 2) return std::nullopt;
    const auto x = IntIn(value[0], -10000, 10000);
    const auto y = IntIn(value[1], -10000, 10000);
    if (!x || !y) return std::nullopt;
    return Cell{*x, *y, 0};
}

bool ReadCells(const Json& object, const char* key, std::vector<Cell>& out) {
    auto it = object.find(key);
    // A missing list is fine and adds no cells. A list with one bad cell fails, leaving the cells
    // before it in `out`, which is why callers drop the record on false.
    if (it == object.end()) return true;
    if (!it->is_array()) return false;
    for (const auto& v : *it) {
        auto cell = ReadCell(v);
        if (!cell) return false;
        out.push_back(*cell);
    }
    return true;
}

int IntOr(const Json& object, const char* key, int fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    // A value of the wrong type or out of range gives the fallback just as a missing key does, so
    // callers cannot tell these apart.
    return IntIn(*it, -100000, 100000).value_or(fallback);
}

bool ReadCountry(const Json& c, MapCountryPlacement& out) {
    if (!c.is_object()) return false;
    out.country = IntOr(c, "country", 0);
    auto city = c.find("city");
    if (city == c.end()) return false;
    auto cell = ReadCell(*city);
    // A missing or unusable country number was read as 0 above, so this test refuses it along with
    // negative ones.
    if (!cell || out.country <= 0) return false;
    out.city = *cell;
    if (!ReadCells(c, "mines", out.mines) || !ReadCells(c, "owned", out.owned)) return false;
    auto commanders = c.find("commanders");
    // Unlike mines and owned cells, the commanders list has to be present, though it may be empty.
    if (commanders == c.end() || !commanders->is_array()) return false;
    for (const auto& cm : *commanders) {
        if (!cm.is_object()) return false;
        auto kind = cm.find("kind");
        auto at = cm.find("cell");
        if (kind == cm.end() || !kind->is_string() || at == cm.end()) return false;
        auto where = ReadCell(*at);
        const std::string k = kind->get<std::string>();
        if (!where || (k != "general" && k != "admiral")) return false;
        // Only the two known kinds get this far, so whatever is not "general" is an admiral, type
        // 2.
        out.commanders.push_back(MapCommanderPlacement{k == "general" ? 1 : 2, *where});
    }
    return true;
}

bool ReadSite(const Json& s, MapSitePlacement& out) {
    if (!s.is_object()) return false;
    auto at = s.find("cell");
    if (at == s.end()) return false;
    auto cell = ReadCell(*at);
    if (!cell) return false;
    out.cell = *cell;
    out.owner = IntOr(s, "owner", 0);
    auto kinds = s.find("kinds");
    // Without "kinds" the site keeps the record's default range of 1 to 18.
    if (kinds != s.end()) {
        if (!kinds->is_array() || kinds->size() != 2) return false;
        const auto lo = IntIn((*kinds)[0], 1, 18);
        const auto hi = IntIn((*kinds)[1], 1, 18);
        if (!lo || !hi) return false;
        out.kindMin = *lo;
        out.kindMax = *hi;
    }
    // Each bound was checked alone above; this also refuses a reversed pair such as [5, 3], and a
    // negative owner.
    return out.kindMin >= 1 && out.kindMin <= out.kindMax && out.kindMax <= 18 && out.owner >= 0;
}

// Returns the empty result so that a caller can log and leave in one statement.
std::optional<MapStartingPositions> Fail(int map, std::string_view why) {
    platform::Log::Error("starting positions of map " + std::to_string(map) + ": " + std::string(why));
    return std::nullopt;
}

}  // namespace

std::optional<MapStartingPositions> LoadStartingPositions(int map) {
    auto text = platform::Resources::ReadText("maps/placements.json");
    if (!text) return Fail(map, "no placements file");
    return ParseStartingPositions(map, *text);
}

std::optional<MapStartingPositions> ParseStartingPositions(int map, std::string_view text) {
    const auto fail = [map](std::string_view why) { return Fail(map, why); };
    auto doc = platform::ParseJson(text);
    if (!doc || !doc->is_object()) return fail("the placements file is not JSON");
    auto maps = doc->find("maps");
    if (maps == doc->end() || !maps->is_array()) return fail("the placements file has no map list");
    for (const auto& m : *maps) {
        // Entries of other maps are passed over without a look at their contents, so a fault there
        // does not stop this map. The first entry with the number is the one used.
        if (!m.is_object() || IntOr(m, "map", 0) != map) continue;
        MapStartingPositions out;
        out.map = map;
        if (auto name = m.find("name"); name != m.end() && name->is_string()) out.name = name->get<std::string>();
        auto countries = m.find("countries");
        auto sites = m.find("sites");
        if (countries == m.end() || !countries->is_array() || sites == m.end() || !sites->is_array())
            return fail("no countries or sites");
        for (const auto& c : *countries) {
            MapCountryPlacement country;
            if (!ReadCountry(c, country)) return fail("a country entry is malformed");
            out.countries.push_back(std::move(country));
        }
        for (const auto& s : *sites) {
            MapSitePlacement site;
            // A bad site fails the whole map instead of being skipped, because sites are numbered
            // by position and a gap would renumber those after it.
            if (!ReadSite(s, site)) return fail("a site entry is malformed");
            out.sites.push_back(site);
        }
        return out;
    }
    return fail("the map is not in the file");
}

}  // namespace gridfront
