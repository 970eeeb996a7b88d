/*
 * Checks how map cells and the table of revealed mines travel between the saved record in
 * Database, the live store and the map engine. GetMapData copies a record's cells into the store,
 * while LoadMapDataFromDatabase shares them, so the tests compare pointers, or change one side and
 * read the other. In the other direction, saving, updating a tile and building a new record put
 * the store's own cell objects into a record. S().currentMapData must be set or cleared before a
 * load, because it decides which mine table wins.
 */
#include "map_fixture.h"

namespace gridfront::maptest {
namespace {

using MapRecordTest = MapTest;

// A record cell with a city, a site, a stack with a skill, and a carried stack.
TilePtr FullCell(const Cell& c) {
    auto t = std::make_shared<MapTileEntry>();
    t->TileLocation = c;
    t->Ownership = 2;
    // The city, site and stack ids must not be 0 here: GetMapData takes over those lists only when
    // their id says there is something.
    t->CityID = 1;
    t->CitiesData->push_back({1, 2, "Ost", 3});
    t->ResourceID = 4;
    t->ResourcesData->push_back({4, 2, 7, 2});
    t->UnitsID = 5;
    t->UnitsGeneralType = 2;
    t->UnitsData->push_back({1, 2, 11, 30});
    t->UnitsGeneralSkills->push_back({4, 1});
    t->IsCarryingUnit = true;
    t->LoadedUnitData->push_back({2, 2, 1, 800});
    t->LoadedUnitOriginalSkills->push_back({3, 2});
    return t;
}

// Each cell is filed under its own TileLocation, so that must be set beforehand. The record shares
// the given cells, and the returned object is the one Database holds, which lets a test change it
// after saving and still have the next load see the change.
std::shared_ptr<TblMapData> SavedRecord(std::vector<TilePtr> cells) {
    auto record = std::make_shared<TblMapData>(23, 1, 64, 40, 0, 0, 0, std::make_shared<std::vector<int>>(3, 1));
    for (auto& c : cells) record->SetTileEntry(c->TileLocation, c);
    Database::UpdateMapData(record);
    return record;
}

TEST_F(MapRecordTest, GetMapDataCopiesEveryCellButSharesTheCommandersSkills) {
    auto record = SavedRecord({FullCell({1, 1, 0}), FullCell({-2, 3, 0})});
    // The entry itself has a good location, (9, 9, 0), so only the malformed key can be the reason
    // it is left out.
    record->TileDataByKey.set("x_1_0", FullCell({9, 9, 0}));
    GetMapData(S(), 23, &Map());

    ASSERT_EQ(S().mapTileData.size(), 2u) << "a key that is not a cell is skipped";
    EXPECT_EQ(S().currentMapData, record);
    EXPECT_EQ(S().currentMapID, 23);
    EXPECT_EQ(S().mapWidth(), 64);
    EXPECT_EQ(S().mapRules(), record->MapRules);
    const TilePtr& store = GetTileInfo(S(), {1, 1, 0});
    const TilePtr& saved = *record->TileDataByKey.find(Cell{1, 1, 0});
    EXPECT_NE(store, saved);
    EXPECT_TRUE(store->SameAs(*saved));
    // Equal contents alone would also hold for shared lists, so each list's pointer is compared as
    // well.
    EXPECT_NE(store->CitiesData, saved->CitiesData);
    EXPECT_NE(store->ResourcesData, saved->ResourcesData);
    EXPECT_NE(store->LoadedUnitData, saved->LoadedUnitData);
    EXPECT_NE(store->LoadedUnitOriginalSkills, saved->LoadedUnitOriginalSkills);

    // The quantity goes from 30 to 99 in the store and stays 30 in the record. The skill level
    // goes from 1 to 3 and shows up in both, because that list is one object.
    store->UnitsData->front().UnitQuantity = 99;
    store->UnitsGeneralSkills->front().SkillLevel = 3;
    EXPECT_EQ(saved->UnitsData->front().UnitQuantity, 30) << "units are the store's own";
    EXPECT_EQ(saved->UnitsGeneralSkills->front().SkillLevel, 3) << "the skill list is the record's";
}

TEST_F(MapRecordTest, GetMapDataLeavesOutListsWhoseIdSaysThereIsNothing) {
    auto cell = FullCell({1, 1, 0});
    // The lists stay filled and only the ids become 0, so the empty lists in the store can come
    // only from the ids.
    cell->CityID = cell->ResourceID = cell->UnitsID = 0;
    SavedRecord({cell});
    GetMapData(S(), 23, &Map());
    const TilePtr& t = GetTileInfo(S(), {1, 1, 0});
    EXPECT_TRUE(t->CitiesData->empty());
    EXPECT_TRUE(t->ResourcesData->empty());
    EXPECT_TRUE(t->UnitsData->empty());
    EXPECT_EQ(t->LoadedUnitData->size(), 1u) << "the carried stack is copied whatever the ids say";
}

TEST_F(MapRecordTest, GetMapDataHandsTheRevealedMinesOnOnlyFromARecordWithCells) {
    // A record without cells: the store empties and both tables stay as they were.
    auto before = std::make_shared<RevealedMinesTable>();
    Map().revealedMinesData = before;
    auto empty = SavedRecord({});
    // The table is fetched before the call, since the call could put another object in its place.
    auto emptyTable = empty->RevealedMinesData();
    GetMapData(S(), 23, &Map());
    EXPECT_TRUE(S().mapTileData.empty());
    EXPECT_EQ(Map().revealedMinesData, before);
    EXPECT_EQ(empty->RevealedMinesData(), emptyTable);

    // With cells, a deep copy of the current record's table becomes the record's and the engine's.
    auto record = SavedRecord({FullCell({1, 1, 0})});
    (*S().currentMapData->RevealedMinesData())[1][2].insert({5, 5, 0});
    // Held here because the call makes the new record current, after which the old table can no
    // longer be reached through S().
    auto old = S().currentMapData->RevealedMinesData();
    GetMapData(S(), 23, &Map());
    // Together the three checks pin down a deep copy: record and engine hold one object, it is not
    // the old one, and its contents, with the mine at (5, 5, 0), are equal.
    EXPECT_EQ(Map().revealedMinesData, record->RevealedMinesData());
    EXPECT_NE(Map().revealedMinesData, old);
    EXPECT_EQ(*Map().revealedMinesData, *old);

    // Without a current record the record's own table is shared.
    S().currentMapData.reset();
    auto own = record->RevealedMinesData();
    GetMapData(S(), 23, &Map());
    EXPECT_EQ(Map().revealedMinesData, own);
}

TEST_F(MapRecordTest, LoadingFromTheDatabaseSharesTheRecordsCells) {
    auto record = SavedRecord({FullCell({1, 1, 0})});
    S().ownLandX = 4;
    Map().LoadMapDataFromDatabase(23);
    EXPECT_EQ(S().currentMapData, record);
    const TilePtr& t = GetTileInfo(S(), {1, 1, 0});
    EXPECT_EQ(t, *record->TileDataByKey.find(Cell{1, 1, 0}));
    // The change is made through the store's pointer and read back through the record, from 30 to
    // 7, which works only if both hold the same cell.
    t->UnitsData->front().UnitQuantity = 7;
    EXPECT_EQ((*record->TileDataByKey.find(Cell{1, 1, 0}))->UnitsData->front().UnitQuantity, 7);
    EXPECT_EQ(Map().GetTileData({1, 1, 0}), t);
    EXPECT_EQ(S().ownLandX, 4) << "only GetMapData resets the header values";
}

TEST_F(MapRecordTest, LoadingChoosesTheRevealedMinesOfTheCurrentRecordThenTheEngines) {
    // Neither exists: the record's own table, the same object on both.
    S().currentMapData.reset();
    auto record = SavedRecord({});
    // With the current record and the engine's table both gone, the loaded record's own table is
    // the only one left to choose.
    Map().revealedMinesData.reset();
    Map().LoadMapDataFromDatabase(23);
    ASSERT_TRUE(Map().revealedMinesData);
    EXPECT_EQ(Map().revealedMinesData, record->RevealedMinesData());
    EXPECT_TRUE(Map().revealedMinesData->empty());

    // The engine's table when there is no current record.
    S().currentMapData.reset();
    auto engine = std::make_shared<RevealedMinesTable>();
    (*engine)[1][3].insert({2, 2, 0});
    Map().revealedMinesData = engine;
    Map().LoadMapDataFromDatabase(23);
    // The record gets the contents of the engine's table as a separate object, and the engine is
    // then switched to that object.
    EXPECT_NE(record->RevealedMinesData(), engine);
    EXPECT_EQ(*record->RevealedMinesData(), *engine);
    EXPECT_EQ(Map().revealedMinesData, record->RevealedMinesData());

    // The current record's table before the engine's.
    auto current = std::make_shared<TblMapData>();
    (*current->RevealedMinesData())[1][4].insert({3, 3, 0});
    S().currentMapData = current;
    Map().LoadMapDataFromDatabase(23);
    // The engine's table still has the entry under 3 from the load before, and the current record
    // has one under 4. Finding 4 without 3 shows that one table is chosen and the two are not
    // merged.
    EXPECT_TRUE(record->RevealedMinesData()->find(1)->contains(4));
    EXPECT_FALSE(record->RevealedMinesData()->find(1)->contains(3));
}

TEST_F(MapRecordTest, SavingPutsTheStoresCellsIntoTheRecordAndTheFile) {
    auto record = SavedRecord({FullCell({8, 8, 0})});
    S().currentMapData = record;
    auto moved = StoreCell({1, 1, 0});
    // One key has two parts instead of three and the next has a letter for a number. Both carry an
    // entry, so only the key can keep them out.
    S().mapTileData.set("1_2", std::make_shared<MapTileEntry>());
    S().mapTileData.set("a_2_0", std::make_shared<MapTileEntry>());
    Map().SaveMapDataToDatabase();
    EXPECT_EQ(*record->TileDataByKey.find(Cell{1, 1, 0}), moved);
    // The two are (8, 8, 0), which was in the record already, and (1, 1, 0) from the store: saving
    // adds to the record and removes nothing.
    EXPECT_EQ(record->TileDataByKey.size(), 2u) << "bad keys stay out; the record's own cell stays";
    ASSERT_TRUE(SaveWritten());

    // Unloading and loading again makes the next checks see what reached the file, not the record
    // object still in memory.
    SaveManager::Unload();
    SaveManager::Load();
    auto reread = Database::GetMapData();
    EXPECT_TRUE(reread->TileDataByKey.contains(Cell{8, 8, 0}));
    EXPECT_TRUE(reread->TileDataByKey.contains(Cell{1, 1, 0}));

    S().currentMapData.reset();
    // The first save's file has to be forgotten, or it would still count as written after the
    // second call.
    ForgetSaveFile();
    Map().SaveMapDataToDatabase();
    EXPECT_FALSE(SaveWritten()) << "no record, no save";
}

TEST_F(MapRecordTest, UpdateMapTilePutsTheSameObjectInBothAndRegistersTheRecord) {
    auto entry = std::make_shared<MapTileEntry>();
    Map().UpdateMapTile({2, 2, 0}, entry, 1);
    // The store is left alone too, so store and record cannot drift apart through this call.
    EXPECT_FALSE(GetTileInfo(S(), {2, 2, 0})) << "nothing without a record";

    auto current = std::make_shared<TblMapData>();
    S().currentMapData = current;
    Map().UpdateMapTile({2, 2, 0}, entry, 1);
    EXPECT_EQ(GetTileInfo(S(), {2, 2, 0}), entry);
    EXPECT_EQ(*current->TileDataByKey.find(Cell{2, 2, 0}), entry);
    // The record was unknown to Database until now; the update registers it there but writes no
    // file.
    EXPECT_EQ(Database::GetMapData(), current);
    EXPECT_FALSE(SaveWritten());
}

TEST_F(MapRecordTest, ANewRecordFromTheStoreIsCurrentButNotTheSaves) {
    auto saved = SavedRecord({});
    S().currentMapData = saved;
    S().currentMapID = 23;
    auto cell = StoreCell({1, 1, 0});
    S().mapTileData.set("bad", std::make_shared<MapTileEntry>());
    // From here on the current record and the one in Database are two objects. The new one shares
    // the store's cells and leaves out the entry with the bad key.
    Map().UpdateCurrentMapDataFromMap();
    auto fresh = S().currentMapData;
    ASSERT_NE(fresh, saved);
    EXPECT_EQ(Database::GetMapData(), saved);
    EXPECT_EQ(fresh->MapID, 23);
    EXPECT_EQ(fresh->Width, 64);
    EXPECT_EQ(fresh->MapRules, saved->MapRules);
    EXPECT_EQ(fresh->TileDataByKey.size(), 1u);
    EXPECT_EQ(*fresh->TileDataByKey.find(Cell{1, 1, 0}), cell);
    EXPECT_TRUE(fresh->RevealedMinesData()->empty());
    EXPECT_FALSE(SaveWritten());
}

TEST_F(MapRecordTest, ANewGamesRecordTakesItsSizeFromTheTemplate) {
    Map();  // the map engine loads the templates when it is made
    auto previous = std::make_shared<TblMapData>();
    S().currentMapData = previous;
    // A name without a template must leave the previous record current.
    S().currentMapName = "NoSuchMap";
    MapManager::CreateAndSaveMapData(S(), 23);
    EXPECT_EQ(S().currentMapData, previous);

    S().currentMapName = Maps::selectedMapName(23);
    MapManager::CreateAndSaveMapData(S(), 23);
    const auto& r = *S().currentMapData;
    // Unlike a record built from the store, this one is handed to Database at once, though no file
    // is written yet.
    EXPECT_EQ(Database::GetMapData(), S().currentMapData);
    EXPECT_EQ(r.MapID, 23);
    EXPECT_EQ(r.MapType, Maps::selectedMapTypeByName(S().currentMapName));
    EXPECT_EQ(r.Width, 64);
    EXPECT_EQ(r.Height, 40);
    // A single sum covers the three counts; it proves each is 0 as long as none is negative.
    EXPECT_EQ(r.TotalTiles + r.TotalCities + r.TotalResources, 0);
    EXPECT_TRUE(r.TileDataByKey.empty());
    EXPECT_FALSE(r.MapRules);
    EXPECT_FALSE(SaveWritten());
}

}  // namespace
}  // namespace gridfront::maptest
