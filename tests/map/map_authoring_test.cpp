// Authoring the cell tables on the map: the two switches, what a press toggles and shows, the
// table cells marked in the store, and the tables written to the data folder.
#include <filesystem>

#include "map_fixture.h"
#include "platform/files.h"

namespace gridfront::maptest {
namespace {

// Every test here reads its results in three places: the live store through GetTileInfo, the
// current record's TileDataByKey, and the drawn layers or the written files.
class MapAuthoring : public MapTest {
protected:
    // Map 23's layers over an empty store and a current record, as a game in progress has them.
    MapManager& Authoring() {
        MapManager& m = LayersOnly();
        CurrentRecord();
        return m;
    }
    // A file that cannot be read gives the text "(no file)", so a table that was never written
    // fails the comparison with the expected text instead of looking like an empty one.
    static std::string Written(const std::string& name) {
        return platform::ReadWholeFile(platform::DataFolder::File(name)).value_or("(no file)");
    }
};

TEST_F(MapAuthoring, WithTheSwitchesOffAPressIsLeftToTheGame) {
    MapManager& m = Authoring();
    EXPECT_FALSE(m.isWalkableModificationMode);
    EXPECT_FALSE(m.isSeaTileModificationMode);
    // The return value tells whether the press was taken as authoring; false must also leave no
    // entry behind in the store or the record.
    EXPECT_FALSE(m.HandleAuthoringPress(PlainCell()));
    EXPECT_TRUE(S().mapTileData.empty());
    EXPECT_TRUE(S().currentMapData->TileDataByKey.empty());
}

TEST_F(MapAuthoring, TheWalkableSwitchMakesACityCellImpassableInBlackAndBackInWhite) {
    MapManager& m = Authoring();
    const Cell c = PlainCell();
    m.PlaceAdaptableCityOnTile(c, 1, "Alpha", 1, 0, 0, 0, 0, 0, true, 1, 0, 1, 0);
    // The colour checks below need a drawn city, so the test stops here if the overlay has no
    // tile.
    ASSERT_TRUE(m.overlayTilemap->HasTile(c));
    m.isWalkableModificationMode = true;

    EXPECT_TRUE(m.HandleAuthoringPress(c));
    EXPECT_FALSE(GetTileInfo(S(), c)->IsWalkable);
    EXPECT_EQ(m.overlayTilemap->GetColor(c), platform::Color::Black());
    // This compares pointers, not contents: the record and the live store must hold the very same
    // entry, so that a later change shows in both.
    EXPECT_EQ(*S().currentMapData->TileDataByKey.find(c), GetTileInfo(S(), c)) << "written into the record";

    EXPECT_TRUE(m.HandleAuthoringPress(c));
    EXPECT_TRUE(GetTileInfo(S(), c)->IsWalkable);
    EXPECT_EQ(m.overlayTilemap->GetColor(c), platform::Color::White());
}

TEST_F(MapAuthoring, TheSeaSwitchFirstCreatesTheCellFromTheTablesThenFlipsIt) {
    MapManager& m = Authoring();
    m.isSeaTileModificationMode = true;
    // A sea cell and a land cell are both tried, because creation that ignored the table and used
    // one fixed value would pass with one of them alone.
    for (const Cell& c : {SeaCell(), PlainCell()}) {
        const bool sea = Maps::IsTileSea(S().currentMapName, c);
        EXPECT_TRUE(m.HandleAuthoringPress(c));
        const TilePtr& t = GetTileInfo(S(), c);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->IsSeaTile, sea) << "the first press only creates the cell";
        EXPECT_TRUE(t->IsWalkable);
        m.HandleAuthoringPress(c);
        EXPECT_EQ(GetTileInfo(S(), c)->IsSeaTile, !sea);
        EXPECT_TRUE(GetTileInfo(S(), c)->IsWalkable) << "the sea switch leaves the walkable flag";
    }
    // The sea feedback marker goes when its cell is toggled; another tile stays.
    const Cell c = PlainCell();
    m.colorTilemap->SetTile(c, m.seaTileVisualFeedbackTile);
    m.HandleAuthoringPress(c);
    EXPECT_FALSE(m.colorTilemap->HasTile(c));
}

TEST_F(MapAuthoring, WithBothSwitchesOnlyTheWalkableFlagTogglesAndTableCellsNeverDo) {
    MapManager& m = Authoring();
    m.isWalkableModificationMode = m.isSeaTileModificationMode = true;
    const Cell sea = SeaCell();
    // A single press creates the entry and toggles it too: the sea flag stays as the table gives
    // it, while walkable already ends as false. With the sea switch alone, the first press only
    // creates.
    m.HandleAuthoringPress(sea);
    ASSERT_TRUE(GetTileInfo(S(), sea));
    EXPECT_TRUE(GetTileInfo(S(), sea)->IsSeaTile);
    EXPECT_FALSE(GetTileInfo(S(), sea)->IsWalkable);

    // Exactly one switch is on in each pass, the walkable one first, then the sea one.
    for (bool walkableSwitch : {true, false}) {
        m.isWalkableModificationMode = walkableSwitch;
        m.isSeaTileModificationMode = !walkableSwitch;
        EXPECT_TRUE(m.HandleAuthoringPress(UnwalkableCell())) << "the press is taken";
        EXPECT_FALSE(GetTileInfo(S(), UnwalkableCell())) << "but a cell of the impassable table is left alone";
    }
}

TEST_F(MapAuthoring, MarkingTheTablesPutsEveryTableCellInTheStore) {
    MapManager& m = Authoring();
    const std::string name = S().currentMapName;
    // The second table cell is taken because the first must still be missing from the store when
    // the check on blocked[0] below expects it to be made as land.
    const Cell owned = Maps::unwalkableTilesMap(23)[1];
    m.PlaceAdaptableEmptyTile(owned, 2);
    ASSERT_TRUE(m.ownershipTilemap->HasTile(owned));

    MapManager::SetUnwalkableTilesForMap(name);
    const auto& blocked = Maps::unwalkableTilesMap(23);
    for (const Cell& c : blocked) {
        const TilePtr& t = GetTileInfo(S(), c);
        ASSERT_TRUE(t);
        EXPECT_FALSE(t->IsWalkable);
        EXPECT_EQ(*S().currentMapData->TileDataByKey.find(c), t);
    }
    EXPECT_FALSE(GetTileInfo(S(), blocked[0])->IsSeaTile) << "a missing cell is made as land";
    EXPECT_FALSE(m.ownershipTilemap->HasTile(owned)) << "drawn for owner 0: no frame";

    // Only the record is emptied; the live store keeps its entries. What the record holds after
    // the next call was therefore put there by that call, even for a cell that is in both tables.
    S().currentMapData->TileDataByKey.clear();
    MapManager::SetSeaTilesForMap(name);
    for (const Cell& c : Maps::seaTilesMap(23)) {
        const TilePtr& t = GetTileInfo(S(), c);
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->IsSeaTile);
        EXPECT_EQ(*S().currentMapData->TileDataByKey.find(c), t) << "stored in the record";
    }
    const auto before = S().mapTileData.size();
    MapManager::SetUnwalkableTilesForMap("no such map");
    MapManager::SetSeaTilesForMap("no such map");
    EXPECT_EQ(S().mapTileData.size(), before);
}

TEST_F(MapAuthoring, TheTablesAreWrittenInSourceFormToTheDataFolder) {
    Map();
    // The four cells cover the flag combinations: {2, -1} is only impassable, {-3, 4} only sea,
    // {5, 5} neither and so in no table, and {7, 8} both and so in both tables.
    StoreCell({2, -1, 0})->IsWalkable = false;
    const TilePtr sea = StoreCell({-3, 4, 0});
    sea->IsSeaTile = sea->IsWalkable = true;
    StoreCell({5, 5, 0})->IsWalkable = true;
    const TilePtr far = StoreCell({7, 8, 0});
    far->IsWalkable = false;
    far->IsSeaTile = true;
    auto odd = std::make_shared<MapTileEntry>();
    // Both flags are set so that nothing but the key can keep this entry out of either table.
    odd->IsWalkable = false;
    odd->IsSeaTile = true;
    S().mapTileData.set("0x_1_0", odd);  // a key that is not three integers is left out

    // The comparison is exact, so indentation, the missing comma after the last row and the
    // missing final newline all count. The two tables differ in indentation.
    const std::string unwalkable =
        "std::vector<Cell> unwalkableTiles3_S_MiddleIsland = {\n"
        "        {2, -1, 0},\n"
        "        {7, 8, 0}\n"
        "    };";
    EXPECT_EQ(Map().OutputUnwalkableTilesArray("3_S_MiddleIsland"), unwalkable);
    EXPECT_EQ(Written("unwalkableTiles3_S_MiddleIsland.txt"), unwalkable);

    const std::string seaTable =
        "std::vector<Cell> seaTilesMiddleIsland = {\n"
        "    {-3, 4, 0},\n"
        "    {7, 8, 0}\n"
        "};";
    // The space in the map name is dropped from both the variable name and the file name.
    EXPECT_EQ(Map().OutputSeaTilesArray("Middle Island"), seaTable);
    EXPECT_EQ(Written("seaTilesMiddleIsland.txt"), seaTable);
}

TEST_F(MapAuthoring, AMapNameCannotSendTheTableOutOfTheDataFolder) {
    Map();
    StoreCell({1, 1, 0})->IsWalkable = false;
    const std::string text = Map().OutputUnwalkableTilesArray("/../../x y");
    // A search from the end that is limited to position 0 can match only at the start, so this is
    // a prefix check.
    EXPECT_EQ(text.rfind("std::vector<Cell> unwalkableTiles/../../x y = {\n", 0), 0u) << "the text keeps the name";
    // In the file name each slash, dot and space of the map name becomes an underscore: seven for
    // "/../../", then one between x and y.
    EXPECT_EQ(Written("unwalkableTiles_______x_y.txt"), text);
    // The count includes folders as well as files, so a subfolder made from the slashes would fail
    // it too.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(platform::DataFolder::Path()), {}), 1);
}

}  // namespace
}  // namespace gridfront::maptest
