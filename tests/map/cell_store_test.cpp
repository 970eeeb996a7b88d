/*
 * Checks the operations that change single cells of the map store and how far each change travels.
 * A cell entry lives in the store behind a shared pointer; some operations touch just that entry,
 * some also put it into the current map record, and some go on to write the save file. Operations
 * that add something to a cell create it when it is missing, while the updates leave it missing.
 * Lists reach a cell either as copies or as the caller's own pointer, and the cases pin down
 * which.
 */
#include <functional>
#include <string>

#include "map_fixture.h"

namespace gridfront::maptest {
namespace {

using CellStoreTest = MapTest;

// A stack as the set-up scripts pass it: an army or a fleet, carried values given either way.
void PutStack(Zorv_Handler& s, const Cell& c, int type, const SharedList<UnitsDataEntry>& units,
              const SharedList<SkillsDataEntry>& skills = nullptr) {
    // The stack itself belongs to player 2. The cargo under Orion, one group of 500 with 40
    // transport ships, is passed for armies too, so that a test can see it dropped for type 1 and
    // kept for type 2.
    AddUnitsToTile(s, c, 7, 2, 31, type, "Vega", 10, 20, skills, 1, 3, 0, 1, units, true, 5, 44, 1, "Orion", 1, 2,
                   NewList<SkillsDataEntry>({{4, 1}}), 0, 3, 0, 1, Units({{9, 2, 1, 500}}), 40);
}

TEST_F(CellStoreTest, AMissingCellIsCreatedWithTheFlagsEachOperationGivesIt) {
    struct Case {
        const char* what;
        std::function<void(MapManager&, const Cell&)> op;
        Cell cell;
        bool sea, walkable;
    };
    // Only placing an empty cell asks the map tables for its flags. In the other cases an owner, a
    // city or a site makes walkable land, and a stack makes land or sea by its type, whatever the
    // tables say about the cell.
    const Case cases[] = {
        {"empty cell on sea", [](MapManager& m, const Cell& c) { m.PlaceAdaptableEmptyTile(c, 2); }, SeaCell(), true,
         !Maps::IsTileUnwalkable(Maps::selectedMapName(23), SeaCell())},
        {"empty cell on an impassable cell", [](MapManager& m, const Cell& c) { m.PlaceAdaptableEmptyTile(c, 2); },
         UnwalkableCell(), Maps::IsTileSea(Maps::selectedMapName(23), UnwalkableCell()), false},
        {"empty cell on land", [](MapManager& m, const Cell& c) { m.PlaceAdaptableEmptyTile(c, 2); }, PlainCell(),
         false, true},
        {"owner on sea asks no table", [](MapManager& m, const Cell& c) { SetOwnershipOfTile(m.State(), c, 2); }, SeaCell(),
         false, true},
        {"city on sea becomes land",
         [](MapManager& m, const Cell& c) { AddCityToTile(m.State(), c, 1, 2, "Port", 1, 0, 0, 0, 0, 0, true, 0, 1, 0); },
         SeaCell(), false, true},
        {"site on an impassable cell becomes walkable",
         [](MapManager& m, const Cell& c) { AddResourceToTile(m.State(), c, 1, 0, 7, 1, 1000, 100, 50, 25, "Gold"); },
         UnwalkableCell(), false, true},
        {"a general makes land", [](MapManager& m, const Cell& c) { PutStack(m.State(), c, 1, nullptr); }, SeaCell(), false,
         true},
        {"an admiral makes sea", [](MapManager& m, const Cell& c) { PutStack(m.State(), c, 2, nullptr); }, PlainCell(), true,
         true},
    };
    for (const auto& k : cases) {
        Fresh();
        k.op(LayersOnly(), k.cell);
        const TilePtr& t = GetTileInfo(S(), k.cell);
        ASSERT_TRUE(t) << k.what;
        EXPECT_EQ(t->TileLocation, k.cell) << k.what;
        EXPECT_EQ(t->IsSeaTile, k.sea) << k.what;
        EXPECT_EQ(t->IsWalkable, k.walkable) << k.what;
        EXPECT_FALSE(t->IsVisible) << k.what;
    }
}

TEST_F(CellStoreTest, AStackOnAnUnownedCellTakesTheFirstGroupsOwnerAndAnOwnedCellKeepsItsOwn) {
    struct Case {
        int ownerBefore;
        // A group is its id, its owner, its type and its quantity. In the last case the stack
        // still belongs to player 2 but has no groups, and the cell stays unowned: the owner is
        // taken from the first group, not from the stack.
        std::vector<UnitsDataEntry> groups;
        int ownerAfter;
    } cases[] = {
        {3, {{1, 2, 1, 100}}, 3},
        {0, {{1, 2, 1, 100}, {2, 4, 2, 5}}, 2},
        {0, {}, 0},
    };
    for (const auto& k : cases) {
        Fresh();
        SetOwnershipOfTile(S(), {1, 1, 0}, k.ownerBefore);
        PutStack(S(), {1, 1, 0}, 1, Units(k.groups));
        EXPECT_EQ(GetTileInfo(S(), {1, 1, 0})->Ownership, k.ownerAfter) << k.ownerBefore;
        EXPECT_EQ(GetTileInfo(S(), {1, 1, 0})->UnitsOwnership, 2);
    }
}

TEST_F(CellStoreTest, AStackGetsCopiesOfItsListsAndOnlyAnAdmiralKeepsACarriedStack) {
    auto units = Units({{1, 2, 11, 30}});
    auto skills = NewList<SkillsDataEntry>({{4, 2}});
    StoreCell({0, 0, 0})->OverlayID = 5;
    PutStack(S(), {0, 0, 0}, 2, units, skills);
    PutStack(S(), {1, 0, 0}, 1, units, skills);

    const auto& fleet = *GetTileInfo(S(), {0, 0, 0});
    const auto& army = *GetTileInfo(S(), {1, 0, 0});
    EXPECT_EQ(*fleet.UnitsData, *units);
    // Comparing the shared pointers checks identity, comparing through * checks contents. With
    // separate lists, losses written to one stack can't show up in another that was built from the
    // same list.
    EXPECT_NE(fleet.UnitsData, units) << "one list may be passed for several stacks";
    EXPECT_NE(fleet.UnitsData, army.UnitsData);
    EXPECT_NE(fleet.UnitsGeneralSkills, skills);
    EXPECT_EQ(*fleet.UnitsGeneralSkills, *skills);
    EXPECT_EQ(fleet.OverlayID, 5) << "the caller sets the overlay kind";
    EXPECT_TRUE(fleet.IsCarryingUnit);
    EXPECT_EQ(fleet.LoadedUnitOriginalGeneralName, "Orion");
    EXPECT_EQ(fleet.LoadedUnitData->size(), 1u);
    EXPECT_EQ(fleet.InitialTransportShipsWhenLoaded, 40);

    // The army was given the same cargo as the fleet. Its cargo numbers come out as zero, and its
    // lists as empty ones that can be dereferenced, not as null.
    EXPECT_FALSE(army.IsCarryingUnit);
    EXPECT_EQ(army.LoadedUnitID, 0);
    EXPECT_EQ(army.LoadedUnitOriginalGeneralID, 0);
    EXPECT_EQ(army.LoadedUnitOriginalGeneralName, "");
    EXPECT_TRUE(army.LoadedUnitData->empty());
    EXPECT_TRUE(army.LoadedUnitOriginalSkills->empty());
    EXPECT_EQ(army.LoadedUnitOriginalMovementAllow, 0);
    EXPECT_EQ(army.InitialTransportShipsWhenLoaded, 0);
}

TEST_F(CellStoreTest, CitiesAndSitesAreAppendedAndTheCellShowsTheLastId) {
    const Cell c{2, 3, 0};
    AddCityToTile(S(), c, 4, 3, "Tarn", 2, 10, 1, 2, 3, 4, false, 0, 1, 0);
    AddCityToTile(S(), c, 9, 5, "Ulm", 6, 0, 0, 0, 0, 0, true, 1, 2, 3);
    const auto& t = *GetTileInfo(S(), c);
    ASSERT_EQ(t.CitiesData->size(), 2u);
    EXPECT_EQ(t.CityID, 9);
    EXPECT_EQ(t.Ownership, 5);
    EXPECT_EQ(t.CitiesData->back(), (CitiesDataEntry{9, 5, "Ulm", 6, 0, 0, 0, 0, 0, true, 1, 2, 3}));
    EXPECT_EQ(t.OverlayID, 0) << "the store operation leaves the overlay kind";

    // The reference t still shows the new values because the entry is changed in place. The site's
    // owner replaces the city's, so the cell goes from 5 to 6.
    AddResourceToTile(S(), c, 2, 6, 7, 3, 1000, 100, 50, 25, "Gold");
    EXPECT_EQ(t.ResourceID, 2);
    EXPECT_EQ(t.Ownership, 6);
    EXPECT_EQ(t.ResourcesData->back(), (ResourcesDataEntry{2, 6, 7, 3, 1000, 100, 50, 25}));
}

TEST_F(CellStoreTest, RemovingAStackLeavesTheMineCitySiteOrNothingItStoodOn) {
    // Overlay 10 turns into 9 and overlay 7 into 4 as long as the engineering value isn't
    // positive; for 7 this holds even with a city on the cell, as the last case shows. Otherwise a
    // city gives 1 and a site 2, the city winning when both are there, and with neither the result
    // is 0.
    struct Case {
        int overlay, engineering, city, site;
        int after;
    } cases[] = {
        {10, 0, 0, 0, 9}, {10, -1, 0, 0, 9}, {10, 2, 0, 0, 0}, {7, 0, 0, 0, 4}, {7, 2, 0, 0, 0},
        {3, 0, 1, 0, 1},  {6, 3, 0, 4, 2},   {3, 0, 1, 4, 1},  {8, 0, 0, 0, 0}, {7, 0, 1, 0, 4},
    };
    for (const auto& k : cases) {
        Fresh();
        auto record = CurrentRecord();
        PutStack(S(), {4, 4, 0}, 2, Units({{1, 2, 11, 30}}));
        TilePtr t = GetTileInfo(S(), {4, 4, 0});
        t->OverlayID = k.overlay;
        t->EngineeringIndicator = k.engineering;
        t->CityID = k.city;
        t->ResourceID = k.site;
        t->Ownership = 6;
        t->Indicator1 = 2;
        DeleteUnitsOnTile(Map(), {4, 4, 0});
        EXPECT_EQ(t->OverlayID, k.after) << k.overlay << " " << k.engineering;
        EXPECT_EQ(t->EngineeringIndicator, 0);
        EXPECT_EQ(t->UnitsID, 0);
        EXPECT_EQ(t->UnitsGeneralType, 0);
        EXPECT_EQ(t->UnitsGeneralName, "");
        EXPECT_TRUE(t->UnitsData->empty());
        EXPECT_FALSE(t->IsCarryingUnit);
        EXPECT_TRUE(t->LoadedUnitData->empty());
        EXPECT_EQ(t->InitialTransportShipsWhenLoaded, 0);
        EXPECT_EQ(t->Ownership, 6);
        EXPECT_EQ(t->Indicator1, 2);
        EXPECT_TRUE(t->IsSeaTile);
        EXPECT_EQ(*record->TileDataByKey.find(Cell{4, 4, 0}), t) << "written into the record";
        EXPECT_FALSE(SaveWritten()) << "no file write";
    }
}

TEST_F(CellStoreTest, UpdateUnitsDataReplacesTheStackWithTheGivenListsWritesAndSaves) {
    CurrentRecord();
    SetOwnershipOfTile(S(), {1, 1, 0}, 4);
    PutStack(S(), {1, 1, 0}, 1, Units({{1, 2, 1, 100}}));
    auto units = Units({{1, 2, 1, 900}});
    auto skills = NewList<SkillsDataEntry>({{4, 3}});
    UpdateUnitsData(Map(), {1, 1, 0}, 8, 9, 12, 1, "Lyra", 5, 6, skills, 2, 4, 1, 2, units);
    const TilePtr& t = GetTileInfo(S(), {1, 1, 0});
    // Unlike AddUnitsToTile, this operation keeps the caller's pointers, so a later change to
    // units or skills would show in the cell.
    EXPECT_EQ(t->UnitsData, units) << "the given list itself";
    EXPECT_EQ(t->UnitsGeneralSkills, skills);
    EXPECT_EQ(t->UnitsID, 8);
    EXPECT_EQ(t->UnitsGeneralName, "Lyra");
    EXPECT_EQ(t->UnitsMovementAllow, 4);
    EXPECT_EQ(t->UnitsOwnership, 2) << "owners stay";
    EXPECT_EQ(t->Ownership, 4);
    EXPECT_EQ(*Database::GetMapData()->TileDataByKey.find(Cell{1, 1, 0}), t);
    EXPECT_TRUE(SaveWritten());
    EXPECT_TRUE(S().loadingMapProcess && S().mapLoaded && S().showMap);
}

TEST_F(CellStoreTest, UpdateUnitsDataOnACellWithoutAStackChangesAndSavesNothing) {
    auto record = CurrentRecord();
    StoreCell({1, 1, 0});
    // There are two ways to have no stack: the first cell is stored but empty, the second isn't
    // stored at all and must not be created by the call.
    UpdateUnitsData(Map(), {1, 1, 0}, 8, 9, 12, 1, "Lyra", 5, 6, nullptr, 2, 4, 1, 2, Units({{1, 2, 1, 900}}));
    UpdateUnitsData(Map(), {5, 5, 0}, 8, 9, 12, 1, "Lyra", 5, 6, nullptr, 2, 4, 1, 2, nullptr);
    EXPECT_EQ(GetTileInfo(S(), {1, 1, 0})->UnitsID, 0);
    EXPECT_FALSE(GetTileInfo(S(), {5, 5, 0}));
    EXPECT_TRUE(record->TileDataByKey.empty());
    EXPECT_FALSE(SaveWritten());
    EXPECT_FALSE(S().mapLoaded);
}

TEST_F(CellStoreTest, DisbandedUnitsReturnToTheStockOfTheirType) {
    TblPlayerData row;
    row.PlayerID = 3;
    Database::addPlayerData(row);
    CurrentRecord();
    S().mapLoaded = S().showMap = true;
    // Groups of one type add up: type 11 brings 20 + 1 = 21 transport ships and type 12 four
    // battleships. The player's row is added beforehand because the totals are written back to it.
    AddDisbandedUnitsZ(Map(), 3, Units({{1, 3, 11, 20}, {2, 3, 12, 4}, {3, 3, 17, 99}, {4, 3, 11, 1}}), true);
    EXPECT_EQ(S().Z.TransportShips, 21);
    EXPECT_EQ(S().Z.Battleships, 4);
    WorkingCopy saved;
    S().getPlayerData(saved, 3);
    EXPECT_EQ(saved.TransportShips, 21);
    EXPECT_EQ(saved.Battleships, 4);
    EXPECT_TRUE(SaveWritten());
    EXPECT_TRUE(S().loadingMapProcess);
    EXPECT_FALSE(S().mapLoaded || S().showMap);

    // No list still writes the copy back; the Defender variant never loads the copy itself.
    S().getDefenderPlayerData(3);
    // The 7 doesn't select a row: the stock goes into the copy loaded by the line above, that of
    // player 3, so that call has to come first.
    AddDisbandedUnitsDefender(S(), 7, Units({{1, 3, 1, 500}, {2, 3, 16, 2}}), true);
    AddDisbandedUnitsDefender(S(), 7, nullptr, true);
    S().getPlayerData(saved, 3);
    EXPECT_EQ(saved.Troops, 500);
    EXPECT_EQ(saved.AntiBallisticMissiles, 2);
}

TEST_F(CellStoreTest, TransferSharesTheStackListsAndLeavesTheCellsOwnFields) {
    PutStack(S(), {0, 0, 0}, 2, Units({{1, 2, 11, 30}}));
    TilePtr source = GetTileInfo(S(), {0, 0, 0});
    AddCityToTile(S(), {1, 0, 0}, 3, 5, "Ost", 1, 0, 0, 0, 0, 0, false, 0, 1, 0);
    TilePtr target = GetTileInfo(S(), {1, 0, 0});
    target->OverlayID = 1;
    TransferUnitData(*source, *target);
    // The two cells hold the same lists afterwards, so an edit in place through one is seen
    // through the other until one of them is given a list of its own.
    EXPECT_EQ(target->UnitsData, source->UnitsData);
    EXPECT_EQ(target->UnitsGeneralSkills, source->UnitsGeneralSkills);
    EXPECT_EQ(target->LoadedUnitData, source->LoadedUnitData);
    EXPECT_EQ(target->UnitsGeneralName, "Vega");
    EXPECT_TRUE(target->IsCarryingUnit);
    EXPECT_EQ(target->InitialTransportShipsWhenLoaded, 40);
    EXPECT_EQ(target->TileLocation, (Cell{1, 0, 0}));
    EXPECT_EQ(target->OverlayID, 1);
    EXPECT_EQ(target->Ownership, 5);
    EXPECT_EQ(target->CityID, 3);
}

TEST_F(CellStoreTest, TheQuantityOfTheFirstGroupWithTheIdChanges) {
    PutStack(S(), {0, 0, 0}, 1, Units({{1, 2, 1, 30}, {5, 2, 2, 4}, {5, 2, 3, 6}}));
    // Two groups carry the id 5. Only the first is changed, from 4 to 77, and the second keeps its
    // 6; the call on the missing cell creates nothing.
    UpdateDesignatedUnitsData(S(), {0, 0, 0}, 5, 77, 3);
    UpdateDesignatedUnitsData(S(), {9, 9, 0}, 5, 77, 3);
    const auto& units = *GetTileInfo(S(), {0, 0, 0})->UnitsData;
    EXPECT_EQ(units[1].UnitQuantity, 77);
    EXPECT_EQ(units[2].UnitQuantity, 6);
    EXPECT_FALSE(GetTileInfo(S(), {9, 9, 0}));
}

TEST_F(CellStoreTest, UpdateMapTileDataWritesTheRecordAndTheFileButNotTheStore) {
    auto entry = std::make_shared<MapTileEntry>();
    // Without a current record this call does nothing. Once there is one, the same call stores the
    // very pointer it was given and writes the file, but a caller who wants the entry in the store
    // has to put it there separately.
    UpdateMapTileData(S(), {3, 3, 0}, entry);
    EXPECT_FALSE(SaveWritten()) << "nothing without a record";
    auto record = CurrentRecord();
    UpdateMapTileData(S(), {3, 3, 0}, entry);
    EXPECT_EQ(*record->TileDataByKey.find(Cell{3, 3, 0}), entry);
    EXPECT_FALSE(GetTileInfo(S(), {3, 3, 0}));
    EXPECT_TRUE(SaveWritten());
}

TEST_F(CellStoreTest, ResetUIFlagsLowersEveryMapRequest) {
    MapRequests& r = S();
    // Pointers are needed to raise the flags, since a braced list of bool values would hold
    // copies. The second list may hold copies, because it is built after ResetUIFlags and only
    // read.
    for (bool* f : {&r.showUnitsOptionsMenu, &r.showUnitInformation, &r.showMovement, &r.showArtilleryShellingRange,
                    &r.showJoinForcesOption, &r.showJoinForcesPopup, &r.showUnitsAIOptionsMenu,
                    &r.showBattleshipBombardmentRange, &r.showSubmarineStrikingRange, &r.showCityOptionsMenu,
                    &r.showResourceOptionsMenu, &r.unitMoveToCity, &r.showStormAtSeaRange, &r.markedStormAtSeaRange,
                    &r.showLoadUnit, &r.showUnloadUnit, &S().showEndGameScreen, &S().showWarActionResults})
        *f = true;
    S().errorMapShow = 37;
    S().mapLoaded = true;
    ResetUIFlags(S());
    for (bool f : {r.showUnitsOptionsMenu, r.showUnitInformation, r.showMovement, r.showArtilleryShellingRange,
                   r.showJoinForcesOption, r.showJoinForcesPopup, r.showUnitsAIOptionsMenu,
                   r.showBattleshipBombardmentRange, r.showSubmarineStrikingRange, r.showCityOptionsMenu,
                   r.showResourceOptionsMenu, r.unitMoveToCity, r.showStormAtSeaRange, r.markedStormAtSeaRange,
                   r.showLoadUnit, r.showUnloadUnit, S().showEndGameScreen, S().showWarActionResults})
        EXPECT_FALSE(f);
    EXPECT_EQ(S().errorMapShow, 0);
    EXPECT_TRUE(S().mapLoaded) << "not a map request";
}

TEST_F(CellStoreTest, TheMemoryHasNoLimit) {
    // Each event carries its number as the turn, so 0 at the front and 99 at the back show that
    // the oldest was not dropped and that the order of arrival is kept.
    for (int i = 0; i < 100; ++i) S().AddMemoryEvent(0, AI_MemoryEvent(i, AI_EventType::Betrayed, 2));
    ASSERT_EQ(S().aiMemory.find(0)->size(), 100u);
    EXPECT_EQ(S().aiMemory.find(0)->front().Turn, 0);
    EXPECT_EQ(S().aiMemory.find(0)->back().Turn, 99);
}

}  // namespace
}  // namespace gridfront::maptest
