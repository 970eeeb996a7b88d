/*
 * Checks the tile map and the camera, mostly against tables of results worked out by hand. Layer
 * tests set, recolour and clear tiles and read them back, and the lookup test keeps a std::map
 * beside the layer as the reference it must agree with. Camera cases run each conversion both
 * ways.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <map>
#include <vector>

#include "platform/camera.h"
#include "platform/tilemap.h"

namespace {
using namespace platform;

TEST(TileMaps, HaveTheSevenLayersInDrawOrder) {
    TileMap map;
    const char* expected[] = {"TilemapLayer", "OwnershipLayer", "OverlayLayer", "FlagsLayer",
                              "TextLayer",    "IndicatorLayer", "ColorLayer"};
    for (std::size_t i = 0; i < kMapLayerCount; ++i) {
        const TileLayer& layer = map.Layer(static_cast<MapLayer>(i));
        EXPECT_EQ(layer.SortingLayerName(), expected[i]);
        // Orders start at 1, so the first layer gets 1 and the last 7.
        EXPECT_EQ(layer.SortingOrder(), static_cast<int>(i) + 1);
    }
    // A layer answers to more than its sorting name: this finds the one whose sorting name is
    // "OverlayLayer". An unknown name gives null.
    EXPECT_EQ(map.FindLayer("OverlayTilemap"), &map.Layer(MapLayer::Overlay));
    EXPECT_EQ(map.FindLayer("ColorLayer"), &map.Layer(MapLayer::Color));
    EXPECT_EQ(map.FindLayer("Nothing"), nullptr);
}

TEST(TileMaps, ConvertBetweenCellsAndWorld) {
    Grid grid;
    // A cell's corner is the position plus cell times size: {3, 2} gives 10 + 1.5 = 11.5 and -4 +
    // 4 = 0.
    grid.cellSize = {0.5f, 2, 0};
    grid.position = {10, -4, 0};
    struct Case {
        CellPos cell;
        Vec3 corner;
    };
    for (const Case& c : {Case{{0, 0, 0}, {10, -4, 0}}, Case{{3, 2, 0}, {11.5f, 0, 0}}, Case{{-2, -1, 0}, {9, -6, 0}}}) {
        EXPECT_EQ(grid.CellToWorld(c.cell), c.corner);
        // Every point inside the cell belongs to it, the corner included.
        EXPECT_EQ(grid.WorldToCell(c.corner), c.cell);
        EXPECT_EQ(grid.WorldToCell(grid.GetCellCenterWorld(c.cell)), c.cell);
        // Just short of the 0.5 by 2 cell size. For cell {-2, -1} the point's x is 9.49, or -1.02
        // cells from the grid's position; it must round down to -2, where cutting off the fraction
        // would give -1.
        EXPECT_EQ(grid.WorldToCell(c.corner + Vec3{0.49f, 1.99f, 0}), c.cell);
    }
}

TEST(TileMaps, SettingATileGivesTheCellItsLookAndClearingEmptiesIt) {
    TileMap map;
    auto badge = std::make_shared<Tile>();
    badge->color = {255, 0, 0, 255};
    badge->transform = {{-0.35f, 0.35f}, {0.2f, 0.2f}, 0};
    TileLayer& flags = map.Layer(MapLayer::Flags);
    flags.SetTile({2, 3, 0}, badge);
    EXPECT_EQ(flags.GetColor({2, 3, 0}), badge->color);
    EXPECT_EQ(flags.GetTransform({2, 3, 0}), badge->transform);
    flags.SetColor({2, 3, 0}, {1, 2, 3, 4});
    flags.SetColor({9, 9, 0}, {1, 2, 3, 4});  // no tile there: ignored
    EXPECT_FALSE(flags.HasTile({9, 9, 0}));
    flags.SetTile({2, 3, 0}, badge);  // setting again restores the tile's own colour
    EXPECT_EQ(flags.GetColor({2, 3, 0}), badge->color);
    flags.SetTile({2, 3, 0}, nullptr);
    EXPECT_FALSE(flags.HasTile({2, 3, 0}));
}

TEST(TileMaps, BoundsCoverEveryTile) {
    TileMap map;
    auto tile = std::make_shared<Tile>();
    EXPECT_EQ(map.Bounds(), CellBounds{});
    map.Layer(MapLayer::Tilemap).SetTile({0, 0, 0}, tile);
    map.Layer(MapLayer::Tilemap).SetTile({47, 27, 0}, tile);
    map.Layer(MapLayer::Text).SetTile({-2, 5, 0}, tile);
    EXPECT_EQ(map.Layer(MapLayer::Tilemap).GetCellBounds(), (CellBounds{{0, 0, 0}, {48, 28, 1}}));
    // The second triple is a size, not an end corner: x from -2 to 47 makes 50 cells, and y from 0
    // to 27 makes 28.
    EXPECT_EQ(map.Bounds(), (CellBounds{{-2, 0, 0}, {50, 28, 1}}));
    map.Layer(MapLayer::Tilemap).SetTile({47, 27, 0}, nullptr);
    // Bounds shrink when an outlying tile goes, here to the one cell left at the origin.
    EXPECT_EQ(map.Layer(MapLayer::Tilemap).GetCellBounds(), (CellBounds{{0, 0, 0}, {1, 1, 1}}));
}

// Lookups by coordinates answer as the cells set say, however the cells spread: a map filled row by
// row, cells beyond it on every side, far apart, at the ends of the coordinates and off plane 0,
// after tiles are replaced, taken away and all cleared.
TEST(TileMaps, ALayerFindsEveryCellItHoldsAndNoOther) {
    TileMap map;
    TileLayer& layer = map.Layer(MapLayer::Overlay);
    std::map<CellPos, std::shared_ptr<const Tile>, TileLayer::DrawOrder> expected;
    std::vector<CellPos> asked;
    const auto put = [&](CellPos cell, bool on) {
        // A new tile for each call, so comparing pointers also tells a replaced tile from the one
        // before it.
        auto tile = on ? std::make_shared<Tile>() : nullptr;
        layer.SetTile(cell, tile);
        if (tile) expected[cell] = tile;
        else expected.erase(cell);
        // Cells stay in this list after their tile is removed, so later checks also ask for cells
        // that must now be empty.
        asked.push_back(cell);
        // The neighbours too, where the coordinates have one.
        if (cell.x < std::numeric_limits<int>::max()) asked.push_back({cell.x + 1, cell.y, cell.z});
        if (cell.y > std::numeric_limits<int>::min()) asked.push_back({cell.x, cell.y - 1, cell.z});
    };
    const auto check = [&](const char* what) {
        for (const CellPos& cell : asked) {
            const auto it = expected.find(cell);
            const std::shared_ptr<const Tile> want = it == expected.end() ? nullptr : it->second;
            EXPECT_EQ(layer.GetTile(cell), want) << what << " at " << cell.x << "," << cell.y << "," << cell.z;
            EXPECT_EQ(layer.Find(cell) != nullptr, want != nullptr) << what;
        }
        EXPECT_EQ(layer.TileCount(), expected.size()) << what;
    };
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x) put({x, y, 0}, true);
    check("a map filled row by row");
    for (const CellPos cell : {CellPos{-30, 5, 0}, CellPos{100, -60, 0}, CellPos{5, 300, 0}, CellPos{2000000, 7, 0},
                               CellPos{INT_MIN, INT_MAX, 0}, CellPos{INT_MAX, INT_MIN, 0}, CellPos{3, 4, 1},
                               CellPos{3, 4, -2}, CellPos{-1, -1, 0}})
        put(cell, true);
    check("cells beyond the map");
    // Takes x = 0, 3, ... 63 out of row 20, leaving 22 gaps inside the filled block.
    for (int x = 0; x < 64; x += 3) put({x, 20, 0}, false);
    put({3, 4, 1}, false);
    put({10, 10, 0}, true);  // replaced
    put({-30, 5, 0}, false);
    check("tiles taken away and replaced");
    // The reference is emptied along with the layer, but the asked cells are kept, so the next
    // check expects null for each of them.
    layer.ClearAllTiles();
    expected.clear();
    check("all cleared");
    put({7, 7, 0}, true);
    put({-500, 9, 0}, true);
    check("set again after clearing");
}

TEST(Cameras, MapScreenPointsToTheWorldAndBack) {
    Camera camera;
    camera.pixelWidth = 800;
    camera.pixelHeight = 400;
    camera.orthographicSize = 5;  // 40 pixels per unit
    camera.position = {11, 6, -10};
    struct Case {
        Vec2 screen;
        Vec3 world;
    };
    // The camera's position is the screen's centre, and screen y runs down while world y runs up.
    // {440, 120} is 40 pixels right of {400, 200} and 80 above it, so 1 unit right and 2 up from
    // {11, 6}: {12, 8}. The world point has z 0, not the camera's -10.
    for (const Case& c : {Case{{400, 200}, {11, 6, 0}}, Case{{0, 0}, {1, 11, 0}}, Case{{800, 400}, {21, 1, 0}},
                          Case{{440, 120}, {12, 8, 0}}}) {
        EXPECT_EQ(camera.ScreenToWorldPoint(c.screen), c.world);
        EXPECT_EQ(camera.WorldToScreenPoint(c.world), c.screen);
    }
    // Lowest corner, then size: half the view is 10 by 5 units, so it starts at {11 - 10, 6 - 5}
    // and spans 20 by 10.
    EXPECT_EQ(camera.VisibleWorldRect(), (RectF{1, 1, 20, 10}));
    camera.Pan({-1, 2});
    // The asked size, 60, is held to the limits 2 and 7.5.
    camera.SetOrthographicSize(60, 2, 7.5f);
    EXPECT_EQ(camera.position, (Vec3{10, 8, -10}));
    EXPECT_FLOAT_EQ(camera.orthographicSize, 7.5f);
}

}  // namespace
