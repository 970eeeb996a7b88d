// Fleets carrying armies: the arrows to the armies that can board and to the land they can go
// ashore on, loading with enough transport ships, and landing with the losses on the way.
#include "clicks_fixture.h"

namespace gridfront::maptest {
namespace {

using Click = MapManager::ClickState;

// The tests share one layout: the fleet stands on land_, and At(dx, dy) names the cells around it.
class Ships : public PlayTest {
protected:
    // The third value tells transport ships (11) from other ships (12). The four others are there
    // to prove that they do not count: 19 transports and 4 others make 23 ships and still cannot
    // load.
    static std::vector<UnitsDataEntry> Transports(int ships) { return {{1, 1, 11, ships}, {2, 1, 12, 4}}; }
    // A fleet at the centre carrying an army loaded when it had `initial` transport ships.
    TilePtr CarryingFleet(int initial, int ships, std::vector<UnitsDataEntry> carried) {
        // The gap between `initial` and `ships` is what an unload counts as ships lost on the way.
        // The carried commander's values mostly differ from one another, so a field copied into
        // the wrong place shows up.
        MapTileEntry fleet = Fleet(1, Transports(ships));
        fleet.IsCarryingUnit = true;
        fleet.LoadedUnitID = 77;
        fleet.LoadedUnitOriginalGeneralID = 9;
        fleet.LoadedUnitOriginalGeneralType = 1;
        fleet.LoadedUnitOriginalGeneralName = "Gen. Ash";
        fleet.LoadedUnitOriginalExperienceUsed = 300;
        fleet.LoadedUnitOriginalExperienceGot = 1200;
        fleet.LoadedUnitOriginalSkills = NewList<SkillsDataEntry>({{4, 1}});
        fleet.LoadedUnitOriginalMovementUsed = 1;
        fleet.LoadedUnitOriginalMovementAllow = 2;
        fleet.LoadedUnitOriginalAttacksUsed = 1;
        fleet.LoadedUnitOriginalAttacksAllow = 3;
        fleet.LoadedUnitData = NewList(std::move(carried));
        fleet.InitialTransportShipsWhenLoaded = initial;
        return Put(land_, fleet);
    }
    // The cell must have an entry, since the pointer is followed unchecked. The reference shows
    // the entry as it is now, and an operation that puts another entry on the cell calls for a new
    // look-up.
    const MapTileEntry& Entry(const Cell& cell) { return *M().GetTileData(cell); }
    std::vector<UnitsDataEntry> UnitsAt(const Cell& cell) { return Items(Entry(cell).UnitsData); }
};

TEST_F(Ships, ArrowsPointToTheArmiesThatCanBoardAndToTheFreeLandAshore) {
    Put(land_, Fleet(1, Transports(20)));
    MapTileEntry armyAtSea = Army(1);
    armyAtSea.IsSeaTile = true;
    // The eight neighbours each stand for one case. Only the own army on land at (1, 0) can board;
    // a foreign army, an own fleet, an army at sea, a city, a site, rough ground and a cell
    // without an entry get no arrow.
    Put(At(1, 0), Army(1));
    Put(At(-1, 0), Army(2));
    Put(At(0, 1), Fleet(1));
    Put(At(0, -1), armyAtSea);
    Put(At(1, 1), CityOf(1));
    Put(At(-1, 1), SiteOf(2));
    MapTileEntry rough = Land();
    rough.IsWalkable = false;
    Put(At(1, -1), rough);
    Remove(At(-1, -1));
    // A stray mark away from the fleet, there to show that highlighting clears the whole colour
    // layer.
    M().colorTilemap->SetTile(At(3, 3), M().unitRangeIndicatorTile);

    M().HighlightLoadableGenerals(land_);
    EXPECT_EQ(M().currentClickState, Click::SelectingLandGeneralToLoad);
    EXPECT_EQ(M().selectedUnitPosition, land_);
    EXPECT_EQ(M().colorTilemap->TileCount(), 0u) << "earlier marks are taken off";
    ASSERT_EQ(M().indicatorTilemap->TileCount(), 1u);
    EXPECT_EQ(NameAt(M().indicatorTilemap, At(1, 0)), kJoinMark);
    EXPECT_EQ(M().indicatorTilemap->GetColor(At(1, 0)), (platform::Color{0, 255, 0, 255}));
    EXPECT_FLOAT_EQ(M().indicatorTilemap->GetTransform(At(1, 0)).rotation, 0) << "the picture points right as drawn";

    // A fleet that carries nothing has nowhere to unload.
    M().HighlightUnloadableTiles(land_);
    EXPECT_EQ(M().currentClickState, Click::SelectingUnloadDestination);
    // The single mark is still the boarding arrow at (1, 0): with nobody on board, the call arms
    // the state but draws nothing new.
    EXPECT_EQ(M().indicatorTilemap->TileCount(), 1u);

    // The flag alone is enough for the search for landing cells; the carried lists are still empty
    // here.
    S().mapTileData.find(land_)->get()->IsCarryingUnit = true;
    M().HighlightUnloadableTiles(land_);
    std::vector<Cell> marked;
    for (const auto& [cell, content] : M().indicatorTilemap->AllCells()) {
        marked.push_back(cell);
        EXPECT_EQ(content.color, (platform::Color{0, 255, 255, 255}));
    }
    // The cells are sorted first so that the comparison does not depend on the order in which the
    // layer lists them. The old arrow at (1, 0) must be gone by now.
    std::sort(marked.begin(), marked.end());
    EXPECT_EQ(marked, (std::vector<Cell>{At(-1, -1)})) << "only the free land (here without an entry)";

    Put(At(-1, -1), Land(3));
    M().HighlightUnloadableTiles(land_);
    EXPECT_EQ(NameAt(M().indicatorTilemap, At(-1, -1)), kJoinMark) << "foreign land is free too";

    // Arrows need a fleet under the cell; the state is armed all the same.
    Put(land_, Army(1));
    // The arrow from the step before is removed, so a count of 0 shows that this call drew
    // nothing.
    M().ClearAllTemporaryIndicators();
    M().HighlightLoadableGenerals(land_);
    EXPECT_EQ(M().currentClickState, Click::SelectingLandGeneralToLoad);
    EXPECT_EQ(M().indicatorTilemap->TileCount(), 0u);
}

TEST_F(Ships, AFleetNeedsTwentyTransportShipsToTakeAnArmyOnBoard) {
    for (int ships : {0, 19}) {
        // A fleet with 0 transports still needs a unit to be a fleet, so it gets five ships of the
        // other kind.
        Put(land_, Fleet(1, ships ? Transports(ships) : std::vector<UnitsDataEntry>{{1, 1, 12, 5}}));
        Put(At(1, 0), Army(1));
        // Message and save file are reset in each round, or the refusal at 0 ships could hide a
        // missing one at 19.
        S().errorMapShow = 0;
        ForgetSaveFile();
        M().ExecuteLoadUnitOperation(land_, At(1, 0));
        EXPECT_EQ(S().errorMapShow, 72) << ships;
        EXPECT_FALSE(Entry(land_).IsCarryingUnit) << ships;
        EXPECT_EQ(Entry(At(1, 0)).UnitsID, 41) << ships;
        EXPECT_FALSE(SaveWritten()) << ships;
    }

    // Two unit entries and distinct values for the commander let the checks below follow each
    // field from the army into the fleet.
    MapTileEntry army = WithSkill(Army(1, {{3, 1, 1, 900}, {4, 1, 3, 12}}), 7, 2);
    army.UnitsGeneralID = 9;
    army.UnitsGeneralExperienceUsed = 300;
    army.UnitsGeneralExperienceGot = 1200;
    army.UnitsMovementUsed = 1, army.UnitsMovementAllow = 2, army.UnitsAttacksUsed = 1, army.UnitsAttacksAllow = 3;
    Put(land_, Fleet(1, Transports(20)));
    Put(At(1, 0), army);
    // Cleared so that the check for true can be met only by the load itself.
    S().mapLoaded = false;
    M().ExecuteLoadUnitOperation(land_, At(1, 0));
    const MapTileEntry& fleet = Entry(land_);
    EXPECT_TRUE(fleet.IsCarryingUnit);
    EXPECT_EQ(fleet.LoadedUnitID, 41);
    EXPECT_EQ(fleet.LoadedUnitOriginalGeneralID, 9);
    EXPECT_EQ(fleet.LoadedUnitOriginalGeneralType, 1);
    EXPECT_EQ(fleet.LoadedUnitOriginalGeneralName, "Gen. Vale");
    EXPECT_EQ(fleet.LoadedUnitOriginalExperienceUsed, 300);
    EXPECT_EQ(fleet.LoadedUnitOriginalExperienceGot, 1200);
    EXPECT_EQ(Items(fleet.LoadedUnitOriginalSkills), (std::vector<SkillsDataEntry>{{7, 2}}));
    EXPECT_EQ(fleet.LoadedUnitOriginalMovementUsed, 1);
    EXPECT_EQ(fleet.LoadedUnitOriginalMovementAllow, 2);
    EXPECT_EQ(fleet.LoadedUnitOriginalAttacksUsed, 1);
    EXPECT_EQ(fleet.LoadedUnitOriginalAttacksAllow, 3);
    EXPECT_EQ(Items(fleet.LoadedUnitData), (std::vector<UnitsDataEntry>{{3, 1, 1, 900}, {4, 1, 3, 12}}));
    // Exactly 20 is enough, and the four other ships are again left out. This number is kept as
    // the base for working out losses at the landing.
    EXPECT_EQ(fleet.InitialTransportShipsWhenLoaded, 20);
    EXPECT_EQ(fleet.OverlayID, 3);
    // The whole stack has moved on board, so its old cell keeps the owner but no stack.
    EXPECT_EQ(Entry(At(1, 0)).UnitsID, 0);
    EXPECT_EQ(Entry(At(1, 0)).Ownership, 1) << "the army's cell stays its owner's";
    EXPECT_TRUE(SaveWritten());
    EXPECT_TRUE(S().mapLoaded);
    EXPECT_EQ(S().errorMapShow, 76);
    // The store and the record must hold the same object for the fleet's cell, so later changes
    // reach both.
    EXPECT_EQ(S().currentMapData->TileDataByKey.find(land_)->get(), M().GetTileData(land_).get());
}

TEST_F(Ships, ALoadWithTheWrongCommandersOrAFleetAlreadyCarryingDoesNothing) {
    const struct Case {
        const char* what;
        MapTileEntry fleet, army;
    } cases[] = {
        {"two armies", Army(1), Army(1)},
        {"two fleets", Fleet(1, Transports(30)), Fleet(1)},
        {"a fleet already carrying", [] {
             // The fleet has 30 transports, more than enough, so only the carrying flag can be the
             // reason for the refusal.
             MapTileEntry f = Fleet(1, Transports(30));
             f.IsCarryingUnit = true;
             return f;
         }(), Army(1)},
    };
    for (const Case& c : cases) {
        Put(land_, c.fleet);
        Put(At(0, 1), c.army);
        S().errorMapShow = 0;
        M().ExecuteLoadUnitOperation(land_, At(0, 1));
        // These refusals give no message, unlike the one for too few ships, which sets 72.
        EXPECT_EQ(S().errorMapShow, 0) << c.what;
        EXPECT_EQ(Entry(At(0, 1)).UnitsID, c.army.UnitsID) << c.what;
    }
    // With no entry at all on the army's cell, the call must also return quietly.
    Remove(At(0, 1));
    Put(land_, Fleet(1, Transports(30)));
    M().ExecuteLoadUnitOperation(land_, At(0, 1));
    EXPECT_EQ(S().errorMapShow, 0);
}

TEST_F(Ships, AnArmyGoesAshoreWithTheShareOfItsUnitsThatTheLostShipsCarriedGone) {
    const std::vector<UnitsDataEntry> army{{3, 1, 1, 1000}, {4, 1, 3, 3}};
    const struct Case {
        const char* what;
        int initial, ships;
        std::vector<UnitsDataEntry> carried, landed;
        int message, casualty, lostCompletely;
    } cases[] = {
        {"every ship there", 40, 40, army, army, 77, 0, 0},
        {"more ships than at loading", 40, 55, army, army, 77, 0, 0},
        {"a quarter of the ships lost", 40, 30, army, {{3, 1, 1, 750}, {4, 1, 3, 3}}, 79, 1, 0},
        {"no ship left", 40, 0, army, {}, 78, 0, 1},
        {"a commander without units", 40, 40, {}, {}, 78, 0, 1},
        {"nothing left to land", 40, 10, {{5, 1, 2, 0}}, {}, 78, 0, 1},
        {"loaded without ships on record", 0, 10, army, army, 77, 0, 0},
    };
    for (const Case& c : cases) {
        // The landing cell belongs to country 2 at first, so the last check can tell whether it
        // changed hands.
        Put(At(1, 0), Land(2));
        CarryingFleet(c.initial, c.ships, c.carried);
        // Both results start at 7, a value no case expects, so an expected 0 proves that the
        // unload wrote it.
        S().wLoadedUnitCasualty = S().wLoadedUnitLostCompletely = 7;
        S().mapLoaded = false;
        ForgetSaveFile();
        M().ExecuteUnloadUnitOperation(land_, At(1, 0));
        EXPECT_EQ(S().errorMapShow, c.message) << c.what;
        EXPECT_EQ(S().wLoadedUnitCasualty, c.casualty) << c.what;
        EXPECT_EQ(S().wLoadedUnitLostCompletely, c.lostCompletely) << c.what;
        EXPECT_EQ(UnitsAt(At(1, 0)), c.landed) << c.what;
        // The fleet is emptied even when nobody gets ashore, so the lost army cannot be landed a
        // second time.
        EXPECT_FALSE(Entry(land_).IsCarryingUnit) << c.what;
        EXPECT_TRUE(Items(Entry(land_).LoadedUnitData).empty()) << c.what;
        EXPECT_EQ(Entry(land_).InitialTransportShipsWhenLoaded, 0) << c.what;
        EXPECT_TRUE(SaveWritten()) << c.what;
        EXPECT_TRUE(S().mapLoaded) << c.what;
        // Landing takes the cell for country 1; if no unit is left to land, it stays with country
        // 2.
        EXPECT_EQ(Entry(At(1, 0)).Ownership, c.landed.empty() ? 2 : 1) << c.what;
    }
}

TEST_F(Ships, TheLandedArmyKeepsItsCommanderAndMayMoveAndAttackAtOnce) {
    // All 20 ships are still there, so no loss interferes with the checks on the commander.
    CarryingFleet(20, 20, {{3, 1, 1, 500}});
    M().ExecuteUnloadUnitOperation(land_, At(0, 1));
    const MapTileEntry& landed = Entry(At(0, 1));
    EXPECT_EQ(landed.UnitsID, 77);
    EXPECT_EQ(landed.UnitsOwnership, 1);
    EXPECT_EQ(landed.UnitsGeneralID, 9);
    EXPECT_EQ(landed.UnitsGeneralType, 1);
    EXPECT_EQ(landed.UnitsGeneralName, "Gen. Ash");
    EXPECT_EQ(landed.UnitsGeneralExperienceUsed, 300);
    EXPECT_EQ(landed.UnitsGeneralExperienceGot, 1200);
    EXPECT_EQ(Items(landed.UnitsGeneralSkills), (std::vector<SkillsDataEntry>{{4, 1}}));
    // The army boarded with one move and one attack used. Landing sets both back to 0, while the
    // allowances of 2 and 3 come through unchanged.
    EXPECT_EQ(landed.UnitsMovementUsed, 0);
    EXPECT_EQ(landed.UnitsMovementAllow, 2);
    EXPECT_EQ(landed.UnitsAttacksUsed, 0);
    EXPECT_EQ(landed.UnitsAttacksAllow, 3);
    EXPECT_EQ(landed.OverlayID, 3);
    EXPECT_FALSE(landed.IsSeaTile);
    EXPECT_EQ(NameAt(M().overlayTilemap, At(0, 1)), "ScaledUnitTile");
    // The landed stack is one object in the store and the record, like the fleet's cell after
    // loading.
    EXPECT_EQ(S().currentMapData->TileDataByKey.find(At(0, 1))->get(), &landed);
}

TEST_F(Ships, AnUnloadOntoAnythingButFreeLandOrFromAnEmptyFleetIsRefused) {
    // This fleet has enough transports but carries nobody, which gives 74; a cell without any
    // entry gives the same message further down.
    Put(land_, Fleet(1, Transports(20)));
    M().ExecuteUnloadUnitOperation(land_, At(1, 0));
    EXPECT_EQ(S().errorMapShow, 74);
    Remove(land_);
    S().errorMapShow = 0;
    M().ExecuteUnloadUnitOperation(land_, At(1, 0));
    EXPECT_EQ(S().errorMapShow, 74);

    MapTileEntry rough = Land();
    rough.IsWalkable = false;
    const struct Case {
        const char* what;
        // An empty value means that the cell has no entry, so only the map's sea table can rule it
        // out. The impassable cell is the opposite case: its entry says plain land, and the map's
        // table still wins.
        std::optional<MapTileEntry> entry;
        Cell at;
    } cases[] = {
        {"a stack", Army(2), At(1, 0)},
        {"a city", CityOf(1), At(1, 0)},
        {"a site", SiteOf(1), At(1, 0)},
        {"the sea", Sea(), At(1, 0)},
        {"land that cannot be walked", rough, At(1, 0)},
        {"a cell of the sea table", std::nullopt, SeaCell()},
        {"an impassable cell", Land(), UnwalkableCell()},
    };
    for (const Case& c : cases) {
        // The fleet is loaded anew for each case, so its army is on board whatever the case before
        // did.
        CarryingFleet(20, 20, {{3, 1, 1, 500}});
        if (c.entry) Put(c.at, *c.entry);
        else Remove(c.at);
        S().errorMapShow = 0;
        M().ExecuteUnloadUnitOperation(land_, c.at);
        EXPECT_EQ(S().errorMapShow, 75) << c.what;
        // A refused landing must leave the army on board, or it would be lost.
        EXPECT_TRUE(Entry(land_).IsCarryingUnit) << c.what;
    }
}

TEST_F(Ships, DuringAComputerTurnTheShipsWorkSilently) {
    S().isAITurnInProgress = true;
    S().mapLoaded = false;
    // 25 transports pass the limit of 20, so the load goes through and only its messages are held
    // back.
    Put(land_, Fleet(1, Transports(25)));
    Put(At(1, 0), Army(1));
    M().ExecuteLoadUnitOperation(land_, At(1, 0));
    EXPECT_TRUE(Entry(land_).IsCarryingUnit);
    M().ExecuteUnloadUnitOperation(land_, At(-1, 0));
    // The army's id 41 went on board as LoadedUnitID and comes back as UnitsID.
    EXPECT_EQ(Entry(At(-1, 0)).UnitsID, 41);
    // The fleet is empty by now, so this unload is refused; in a player's turn that would set 74.
    M().ExecuteUnloadUnitOperation(land_, At(-1, 0));
    Put(At(0, 1), Fleet(1));
    M().ExecuteLoadUnitOperation(At(0, 1), At(-1, 0));
    EXPECT_EQ(S().errorMapShow, 0);
    // In a player's turn both a load and a landing set this to true; during a computer turn it
    // stays false.
    EXPECT_FALSE(S().mapLoaded);
}

}  // namespace
}  // namespace gridfront::maptest
