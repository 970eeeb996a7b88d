// Setting a map up: the component, its marker tiles, the seven layers, the live cells and the
// ownership frames.
#include "map_fixture.h"
#include "platform/resources.h"
#include "state/database.h"
#include "support/temp_dir.h"

using namespace gridfront;
using platform::MapLayer;

namespace {

class MapSetup : public maptest::MapTest {};

TEST_F(MapSetup, TheSevenLayersCarryTheirNamesAndDrawOrder) {
    MapManager& m = SetUpMap(3);
    struct Row {
        platform::TileLayer* layer;
        const char* objectName;
        const char* sortingName;
        int order;
    };
    // The rows run from bottom to top. Each order number is checked twice, as sorting order and as
    // the layer's z position.
    const Row rows[] = {
        {m.baseTilemap, "Tilemap", "TilemapLayer", 1},
        {m.ownershipTilemap, "OwnershipTilemap", "OwnershipLayer", 2},
        {m.overlayTilemap, "OverlayTilemap", "OverlayLayer", 3},
        {m.flagsTilemap, "FlagsTilemap", "FlagsLayer", 4},
        {m.textTilemap, "TextTilemap", "TextLayer", 5},
        {m.indicatorTilemap, "IndicatorTilemap", "IndicatorLayer", 6},
        {m.colorTilemap, "ColorTilemap", "ColorLayer", 7},
    };
    for (const Row& r : rows) {
        // This must stop the test on a missing layer, because the next checks call through the
        // pointer.
        ASSERT_NE(r.layer, nullptr) << r.objectName;
        EXPECT_EQ(r.layer->Name(), r.objectName);
        EXPECT_EQ(r.layer->SortingLayerName(), r.sortingName);
        EXPECT_EQ(r.layer->SortingOrder(), r.order) << r.objectName;
        EXPECT_EQ(r.layer->position.z, static_cast<float>(r.order)) << r.objectName;
    }
    // The templates carry terrain only: the upper layers exist and wait for cells to be drawn.
    EXPECT_EQ(m.overlayTilemap->TileCount(), 0u);
}

TEST_F(MapSetup, TheTerrainFillsExactlyTheTemplateBoxAndAContinuedMapWithoutRecordGetsAnEmptyCellForEach) {
    MapManager& m = SetUpMap(17);
    const auto bounds = m.baseTilemap->GetCellBounds();
    // 48 columns by 28 rows make 1344 cells. The tile count equals that, so the box has no holes,
    // and the store has one entry for each cell.
    EXPECT_EQ(bounds.size.x, 48);
    EXPECT_EQ(bounds.size.y, 28);
    EXPECT_EQ(m.baseTilemap->TileCount(), 1344u);
    ASSERT_EQ(State().mapTileData.size(), 1344u);
    const std::string name = State().currentMapName;
    // Taking the first cell of each table requires that map 17 has at least one sea cell and one
    // impassable cell.
    const Cell sea = Maps::seaTilesMap(17).front(), rock = Maps::unwalkableTilesMap(17).front();
    EXPECT_TRUE((*State().mapTileData.find(sea))->IsSeaTile);
    EXPECT_FALSE((*State().mapTileData.find(rock))->IsWalkable);
    int walkable = 0;
    // The flag adds 1 for a walkable cell and 0 for any other.
    for (const auto& [key, tile] : State().mapTileData) walkable += tile->IsWalkable;
    // The subtraction works only if the table names each impassable cell once and all of them lie
    // inside the template's box.
    EXPECT_EQ(walkable, 1344 - static_cast<int>(Maps::unwalkableTilesMap(17).size()));
}

TEST_F(MapSetup, AContinuedGameKeepsTheRecordsCellsAndAddsNoOthers) {
    // The record is 22 by 11, room for 242 cells, yet it holds just one. A store of size 1
    // therefore shows that the other cells were not filled in from the template.
    auto record = std::make_shared<TblMapData>(5, 1, 22, 11, 0, 0, 0, nullptr);
    auto cell = std::make_shared<MapTileEntry>();
    cell->TileLocation = {2, -3, 0};
    cell->Ownership = 1;
    record->SetTileEntry(cell->TileLocation, cell);
    // The record must be in Database before the set-up, which looks for it there; without one, the
    // set-up would make empty cells instead.
    Database::AddMapData(record);
    SetUpMap(5);
    ASSERT_EQ(State().mapTileData.size(), 1u);
    EXPECT_EQ(*State().mapTileData.find(Cell{2, -3, 0}), cell) << "the store shares the record's cell";
}

TEST_F(MapSetup, TheMapIsReportedLoadedOnlyOutsideAComputerTurn) {
    SetUpMap(2);
    EXPECT_TRUE(State().mapLoaded);
    // The first set-up left this true, so it is cleared to let only the second one set it again.
    State().mapLoaded = false;
    State().isAITurnInProgress = true;
    SetUpMap(2);
    EXPECT_FALSE(State().mapLoaded);
}

TEST_F(MapSetup, AMapNameWithoutTemplateChangesNothing) {
    MapManager& m = SetUpMap(2);
    // Counted before the call, so the check afterwards compares with the map that was already
    // built.
    const auto cells = State().mapTileData.size();
    State().mapLoaded = false;
    m.SetupMap("24_L_NoSuchMap", nullptr, nullptr, nullptr, nullptr, nullptr, false);
    EXPECT_EQ(State().mapTileData.size(), cells);
    // The 242 tiles drawn for map 2 are still there, so the unknown name did not cost the old map
    // its terrain.
    EXPECT_EQ(m.baseTilemap->TileCount(), 242u);
    EXPECT_FALSE(State().mapLoaded);
}

TEST_F(MapSetup, ASecondBuildOfTheSameMapTakesItsFactsFromTheCatalogue) {
    SetUpMap(6);
    // The first build leaves one entry in the catalogue, and the second must use it without adding
    // another.
    ASSERT_EQ(GameMaps::MapsData().size(), 1u);
    // With the assets gone the facts can no longer be read, so only the kept ones serve.
    testsupport::TempDir empty;
    const auto assets = platform::Resources::Root();
    platform::Resources::SetRoot(empty.Path());
    MapManager& m = Map();
    // With the terrain cleared, the 242 tiles counted below can come only from the second build.
    m.baseTilemap->ClearAllTiles();
    SetUpMap(6);
    // The root is shared by the whole test program, so it is put back before anything else needs
    // the assets.
    platform::Resources::SetRoot(assets);
    EXPECT_EQ(m.baseTilemap->TileCount(), 242u);
    EXPECT_EQ(GameMaps::MapsData().size(), 1u);
}

TEST_F(MapSetup, OnlyCountriesWithAColourOnTheMapGetAFrameOfOneCell) {
    State().X.MapNumberPlayers = 14;  // more countries than map 23 has colours for
    State().currentMapName = Maps::selectedMapName(23);
    MapManager& m = Map();
    m.SetupMap(State().currentMapName, nullptr, nullptr, nullptr, nullptr, nullptr, false);
    // 14 countries are asked for and 12 frames are made; a country without a colour has no entry
    // at all, not a null one.
    ASSERT_EQ(m.ownershipFrameTiles.size(), 12u);
    EXPECT_FALSE(m.ownershipFrameTiles.count(13));
    const auto& frame = *m.ownershipFrameTiles.at(4)->sprite;
    // The texture is 100 pixels wide and measures 1 world unit, so a frame covers exactly one
    // cell.
    EXPECT_EQ(frame.texture->Width(), 100);
    EXPECT_FLOAT_EQ(frame.WorldWidth(), 1.0f);
    const auto colour = platform::ParseHtmlColor(Maps::getOwnershipColorByString(23, 4));
    // The pixel (1, 50) lies at the left edge, halfway up, and (50, 50) lies in the middle. Only
    // the alpha is checked there, since a clear pixel's colour does not show.
    EXPECT_EQ(frame.texture->GetPixel(1, 50), *colour) << "the border";
    EXPECT_EQ(frame.texture->GetPixel(50, 50).a, 0) << "the inside is clear";
}

TEST_F(MapSetup, ANewGameRunsTheSetUpScriptSavesAndLeavesNoAuthoringMarker) {
    Database::AddMapData(std::make_shared<TblMapData>(7, 1, 22, 11, 0, 0, 0, nullptr));
    MapManager& m = Map();
    int ran = 0;
    // This takes the place of the set-up script. It runs in the middle of SetUpMap, after the
    // store has been emptied and before the cells are saved.
    m.loadMapData = [&](int mapNumber) {
        ran = mapNumber;
        EXPECT_TRUE(State().mapTileData.empty()) << "the new record has no cells yet";
        // Two marks are left behind on purpose, so that the count of 0 afterwards shows the set-up
        // removing them.
        m.indicatorTilemap->SetTile({0, 0, 0}, m.unwalkableIndicatorTile);
        m.indicatorTilemap->SetTile({1, 0, 0}, m.seaIndicatorTile);
        auto city = std::make_shared<MapTileEntry>();
        city->TileLocation = {1, -1, 0};
        // The cell goes into the store only. Finding it in the record later shows that the set-up
        // saves after the script has run.
        State().mapTileData.set(city->TileLocation, city);
    };
    SetUpMap(7, true);
    EXPECT_EQ(ran, 7);
    EXPECT_EQ(m.indicatorTilemap->TileCount(), 0u);
    ASSERT_TRUE(Database::GetMapData());
    EXPECT_TRUE(Database::GetMapData()->TileDataByKey.contains(Cell{1, -1, 0})) << "the placed cells reach the record";
}

TEST_F(MapSetup, TheComponentMakesItsMarkerTilesAndASecondOneGivesWay) {
    MapManager& m = Map();
    struct Row {
        // The row refers to the component's own member, so the component must outlive the table.
        const MapManager::TilePtrConst& tile;
        const char* picture;
        platform::Color tint;
    };
    const platform::Color plain = platform::Color::White();
    const Row rows[] = {
        {m.movementRangeIndicatorTile, "Images/movement/movement_arrow", {223, 255, 243, 255}},
        {m.unitRangeIndicatorTile, "Images/units/icon_target", {255, 209, 211, 255}},
        {m.joinForcesIndicatorTile, "Images/movement/join_forces_arrow", plain},
        {m.unwalkableIndicatorTile, "Images/icons/icon_reddot", {255, 209, 211, 255}},
        {m.attackIndicatorTile, "Images/movement/war_action", plain},
        {m.seaIndicatorTile, "Images/icons/icon_enter", plain},
        {m.seaTileVisualFeedbackTile, "Images/icons/icon_enter", plain},
    };
    for (const Row& r : rows) {
        // Both pointers are tested here because the next checks read through them.
        ASSERT_TRUE(r.tile && r.tile->sprite) << r.picture;
        EXPECT_EQ(r.tile->sprite->texture->name, r.picture);
        EXPECT_EQ(r.tile->color, r.tint) << r.picture;
    }
    EXPECT_FALSE(m.isWalkableModificationMode);
    EXPECT_FALSE(m.isSeaTileModificationMode);
    EXPECT_TRUE(m.revealedMinesData && m.revealedMinesData->empty());

    // The second component finds Instance taken and leaves it as it is. Its marker tiles stay
    // unset, which shows that it stopped before making any.
    auto& second = GetEngine().Add<MapManager>(State());
    EXPECT_EQ(MapManager::Instance, &m);
    EXPECT_FALSE(second.movementRangeIndicatorTile) << "the second copy does nothing else";
    // One frame has to pass before the surplus component is gone, so the count is taken only
    // afterwards.
    GetEngine().Frame(0.016);
    EXPECT_EQ(GetEngine().ComponentCount(), 1u);
}

}  // namespace
