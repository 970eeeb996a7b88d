/*
 * Checks maps 1 to 23 against the catalogue in Maps. Each parameterised test calls Load for a
 * map's template, starting positions, sea cells and impassable cells, then compares them with one
 * another and with the catalogue's figures. Of reduces cells to (x, y) pairs so that sets can
 * answer whether a cell is listed, and Reach floods outwards over those sets to show that cities
 * and fleets are connected. The last test loads nothing and asks the cell tables directly, by name
 * and by number.
 */
#include "rules/maps_template.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "rules/maps.h"
#include "rules/maps_placements.h"

namespace gridfront {
namespace {

using XY = std::pair<int, int>;

// Drops the cell's third value, so cells that differ only there become one entry in the sets
// below.
XY Of(const gridfront::Cell& c) { return {c.x, c.y}; }

// Both ends are inclusive: x from -14 to 7 is 7 - (-14) + 1 = 22 columns.
struct Range {
    int x0, x1, y0, y1;
};

// Size classes other than 2, 3 and 4 share the smallest range, where map 1 alone reaches one row
// lower: -10 to 1 is 12 rows, -9 to 1 is 11.
Range RangeOf(int map) {
    switch (Maps::selectedMapTextSize(map)) {
        case 2:
            return {-22, 14, -13, 7};
        case 3:
            return {-13, 34, 1, 28};
        case 4:
            return {-29, 34, 1, 40};
        default:
            return {-14, 7, map == 1 ? -10 : -9, 1};
    }
}

// The placements that the starting positions put on sea cells on purpose (stored as land).
const std::set<std::tuple<int, int, int>> kSeaByDesign{{4, 4, -3}, {4, -12, -3}, {23, -16, 24}};

// Maps 8, 11 and 12 hold a main city or a site at (6, 0) and (-13, 0); their templates mark those
// two cells walkable, so the impassable table is two cells shorter than the count the country view
// shows.
bool HoldsPlacementsOnOldMountains(int map) { return map == 8 || map == 11 || map == 12; }

// Sets collapse repeated cells, so a table that lists a cell twice comes out short in the size
// checks.
struct Loaded {
    MapTemplate map;
    MapStartingPositions start;
    std::set<XY> sea, blocked;
};

Loaded Load(int map) {
    auto t = LoadMapTemplate(Maps::selectedMapName(map));
    auto s = LoadStartingPositions(map);
    // ASSERT cannot be used in a function that returns a value. A failed load is reported here and
    // replaced by an empty value below, so the calling test still runs on.
    EXPECT_TRUE(t.has_value());
    EXPECT_TRUE(s.has_value());
    Loaded out{t.value_or(MapTemplate{}), s.value_or(MapStartingPositions{}), {}, {}};
    for (const auto& c : *Maps::getSeaTilesByMapName(Maps::selectedMapName(map))) out.sea.insert(Of(c));
    for (const auto& c : *Maps::getUnwalkableTilesByMapName(Maps::selectedMapName(map))) out.blocked.insert(Of(c));
    return out;
}

class EveryMap : public testing::TestWithParam<int> {};

TEST_P(EveryMap, TemplateFillsTheMapsCellRange) {
    const int map = GetParam();
    const auto m = Load(map).map;
    const Range r = RangeOf(map);
    EXPECT_EQ(std::to_string(m.width) + "x" + std::to_string(m.height), Maps::selectedMapSize(map));
    EXPECT_EQ(m.width * m.height, Maps::selectedMapTotalTiles(map));
    // The origin is the top left cell: x grows along a row, while y falls from row to row. With 11
    // rows from y = 1 the last one is 1 - 11 + 1 = -9.
    EXPECT_EQ(m.originX, r.x0);
    EXPECT_EQ(m.originY, r.y1);
    EXPECT_EQ(m.originX + m.width - 1, r.x1);
    EXPECT_EQ(m.originY - m.height + 1, r.y0);
    const std::string prefix = "Images/tiles/" + Maps::getTileCategoryByMapName(m.name) + "/";
    for (const auto& c : m.cells) {
        // ASSERT leaves the test at the first bad cell, so a wrong tile set gives one message
        // instead of one per cell.
        ASSERT_TRUE(c.hasTile) << c.cell.x << "," << c.cell.y;
        ASSERT_EQ(c.picture.rfind(prefix, 0), 0u) << c.picture;
    }
}

TEST_P(EveryMap, CellTablesHoldTheStatedFacts) {
    const int map = GetParam();
    const auto l = Load(map);
    const Range r = RangeOf(map);
    // Only the outermost ring is tested, and all of it must be impassable. On 22 by 11 cells that
    // is 2 * 22 + 2 * 9 = 62 cells.
    for (int x = r.x0; x <= r.x1; ++x)
        for (int y = r.y0; y <= r.y1; ++y)
            if (x == r.x0 || x == r.x1 || y == r.y0 || y == r.y1) {
                EXPECT_TRUE(l.blocked.count({x, y})) << x << "," << y;
            }
    EXPECT_EQ(static_cast<int>(l.blocked.size()) + (HoldsPlacementsOnOldMountains(map) ? 2 : 0),
              Maps::selectedMapTotalUnWalkableTiles(map));
    EXPECT_EQ(!l.sea.empty(), Maps::mapHaveSea(map));
    // The fleet search further down looks at the sea set alone, so a cell in both tables would let
    // fleets cross impassable ground.
    for (const auto& c : l.sea)
        EXPECT_FALSE(l.blocked.count(c)) << "sea and impassable: " << c.first << "," << c.second;
    if (map == 17) {
        EXPECT_EQ(l.sea.size(), 776u);
    }
    if (HoldsPlacementsOnOldMountains(map)) {
        EXPECT_FALSE(l.blocked.count({6, 0}));
        EXPECT_FALSE(l.blocked.count({-13, 0}));
        EXPECT_FALSE(l.sea.count({6, 0}));
        EXPECT_FALSE(l.sea.count({-13, 0}));
    }
    if (map == 4) {
        EXPECT_TRUE(l.sea.count({4, -3}));
        EXPECT_TRUE(l.sea.count({-12, -3}));
    }
    if (map == 23) {
        EXPECT_TRUE(l.sea.count({-16, 24}));
    }
}

TEST_P(EveryMap, PlacementsStandOnTheirTerrain) {
    const int map = GetParam();
    const auto l = Load(map);
    const auto& s = l.start;
    ASSERT_EQ(static_cast<int>(s.countries.size()), Maps::selectedMapPlayers(map));
    // The catalogue counts map 3's four neutral sites; its script also gives each country two.
    EXPECT_EQ(static_cast<int>(s.sites.size()), map == 3 ? 8 : Maps::selectedMapResources(map));
    EXPECT_EQ(s.name, Maps::selectedMapName(map));

    // Collected before the checks, because an owned cell under a fleet is judged as sea, not as
    // land.
    std::set<XY> fleets;
    for (const auto& c : s.countries)
        for (const auto& cm : c.commanders)
            if (cm.generalType == 2) fleets.insert(Of(cm.cell));
    // For a cell off the map, ASSERT ends only this lambda: the terrain checks are skipped and the
    // caller carries on. For the cells in kSeaByDesign the expectation is turned round, and the
    // cell must be sea.
    const auto expectLand = [&](const gridfront::Cell& cell, const char* what) {
        const XY c = Of(cell);
        ASSERT_NE(l.map.At(cell.x, cell.y), nullptr) << what << " outside the map";
        if (kSeaByDesign.count({map, c.first, c.second})) {
            EXPECT_TRUE(l.sea.count(c)) << what << " " << c.first << "," << c.second;
        } else {
            EXPECT_FALSE(l.sea.count(c)) << what << " on sea at " << c.first << "," << c.second;
            EXPECT_FALSE(l.blocked.count(c)) << what << " impassable at " << c.first << "," << c.second;
        }
    };
    // One placement per cell, except owned cells under the same country's commander or site.
    std::map<XY, int> taken;
    // emplace keeps the first owner if the cell is already there, and fresh is then false. Cities,
    // mines, commanders and sites must therefore all stand on different cells, even within one
    // country.
    const auto take = [&](const gridfront::Cell& cell, int owner) {
        auto [it, fresh] = taken.emplace(Of(cell), owner);
        EXPECT_TRUE(fresh) << "two placements on " << cell.x << "," << cell.y;
    };
    for (const auto& c : s.countries) {
        expectLand(c.city, "city");
        take(c.city, c.country);
        for (const auto& mine : c.mines) {
            expectLand(mine, "mine");
            take(mine, c.country);
        }
        for (const auto& cm : c.commanders) {
            if (cm.generalType == 2) {
                EXPECT_TRUE(l.sea.count(Of(cm.cell))) << "admiral at " << cm.cell.x << "," << cm.cell.y;
                EXPECT_FALSE(l.blocked.count(Of(cm.cell)));
            } else {
                expectLand(cm.cell, "general");
            }
            take(cm.cell, c.country);
        }
    }
    for (const auto& site : s.sites) {
        expectLand(site.cell, "site");
        take(site.cell, site.owner);
    }
    // Has to follow the loops above, so that an owned cell is compared with every placement,
    // including those of later countries and the sites. Owned cells are looked up but never taken,
    // so one may lie under its own country's city without counting as a second placement.
    for (const auto& c : s.countries)
        for (const auto& owned : c.owned) {
            if (fleets.count(Of(owned))) {
                EXPECT_TRUE(l.sea.count(Of(owned)));
            } else {
                expectLand(owned, "owned cell");
            }
            auto it = taken.find(Of(owned));
            if (it != taken.end()) {
                EXPECT_EQ(it->second, c.country) << owned.x << "," << owned.y;
            }
        }
}

// The cells reachable from `from` in steps to any of the eight neighbours that `passable` allows.
template <typename Passable>
std::set<XY> Reach(XY from, Passable passable) {
    // The start counts as reached without being tested. The search ends only if passable refuses
    // cells beyond some bound.
    std::set<XY> seen{from};
    std::deque<XY> todo{from};
    while (!todo.empty()) {
        const XY c = todo.front();
        todo.pop_front();
        // The step (0, 0) is the cell itself, which is already in seen. A diagonal step ignores
        // the two cells beside it, so a path may pass between two blocked corners.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const XY d{c.first + dx, c.second + dy};
                if (seen.count(d) || !passable(d)) continue;
                // Marked when queued, not when taken out, so that two neighbours cannot queue the
                // same cell twice.
                seen.insert(d);
                todo.push_back(d);
            }
    }
    return seen;
}

TEST_P(EveryMap, EveryCountryCanReachEveryOther) {
    const int map = GetParam();
    const auto l = Load(map);
    std::set<XY> cities;
    for (const auto& c : l.start.countries) cities.insert(Of(c.city));
    // Stacks cross walkable land, and on sea maps the sea too (armies go aboard fleets).
    const bool overSea = Maps::mapHaveSea(map);
    // One search is enough: steps work in both directions, so if one city reaches all the others,
    // every pair is connected.
    const auto reached = Reach(*cities.begin(), [&](XY d) {
        // This bound keeps the search finite, since a distant cell that neither set lists would
        // otherwise pass.
        if (!l.map.At(d.first, d.second)) return false;
        return !l.blocked.count(d) && (overSea || !l.sea.count(d));
    });
    for (const auto& c : cities) EXPECT_TRUE(reached.count(c)) << "city " << c.first << "," << c.second;
    // Every fleet can sail to every other.
    std::vector<XY> fleets;
    for (const auto& c : l.start.countries)
        for (const auto& cm : c.commanders)
            if (cm.generalType == 2) fleets.push_back(Of(cm.cell));
    // fleets[0] below needs at least one entry.
    if (fleets.empty()) return;
    const auto seen = Reach(fleets[0], [&](XY d) { return l.sea.count(d) > 0; });
    for (const auto& f : fleets) EXPECT_TRUE(seen.count(f)) << "fleet " << f.first << "," << f.second;
}

// The upper end is exclusive, so the maps are 1 to 23. Generated test names count from 0: suffix
// /0 is map 1.
INSTANTIATE_TEST_SUITE_P(Maps, EveryMap, testing::Range(1, 24));

TEST(MapsCellTables, CurrentMapDecidesTheAnswer) {
    const gridfront::Cell harbour{4, -3, 0};  // a sea cell of map 4, land on map 2
    std::string map = "4_S_MiddleRichLand";
    EXPECT_TRUE(Maps::IsTileSea(map, harbour));
    // The third value takes part in this lookup, unlike in the sets above: with 1 in place of 0
    // the cell is not found.
    EXPECT_FALSE(Maps::IsTileSea(map, gridfront::Cell{4, -3, 1}));
    EXPECT_TRUE(Maps::IsTileUnwalkable(map, gridfront::Cell{-22, 7, 0}));
    EXPECT_FALSE(Maps::IsTileUnwalkable(map, gridfront::Cell{-22, 7, 2}));
    map = "2_XS_VolcanoMap";
    EXPECT_FALSE(Maps::IsTileSea(map, harbour));
    EXPECT_TRUE(Maps::IsTileUnwalkable(map, gridfront::Cell{-14, 1, 0}));
    map = "no such map";
    EXPECT_FALSE(Maps::IsTileSea(map, harbour));
    EXPECT_FALSE(Maps::IsTileUnwalkable(map, gridfront::Cell{-14, 1, 0}));
    // Comparing addresses shows that number and name lead to one shared table, not to equal
    // copies.
    EXPECT_EQ(&Maps::seaTilesMap(4), Maps::getSeaTilesByMapName("4_S_MiddleRichLand"));
    EXPECT_TRUE(Maps::seaTilesMap(24).empty());
    EXPECT_EQ(Maps::unwalkableTilesMap(8).size(), 78u);
    EXPECT_EQ(Maps::unwalkableTilesMap(11).size(), 69u);
    EXPECT_EQ(Maps::unwalkableTilesMap(12).size(), 109u);
}

}  // namespace
}  // namespace gridfront
