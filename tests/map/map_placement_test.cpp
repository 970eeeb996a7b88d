// What the set-up scripts place: each placement's cell, overlay kind and drawing, the layers and
// terrain it needs, placements stacked on one cell, and the search for a main city.
#include <functional>

#include "map_fixture.h"

namespace gridfront::maptest {
namespace {

using platform::MapLayer;

// Map 23's layers over an empty store.
class Placement : public MapTest {
protected:
    // The base set-up has to come first: LayersOnly works on the map it prepares. The table test
    // repeats the same order with Fresh and LayersOnly for each case.
    void SetUp() override {
        MapTest::SetUp();
        LayersOnly();
    }
    MapManager& M() { return Map(); }

    // Only the cell, id, owner, main flag and name vary, so tests tell cities apart by id and
    // name. A city is a main city unless the caller passes false, which the main-city search at
    // the end relies on.
    void City(const Cell& c, int id, int owner, bool main = true, const char* name = "Alpha") {
        M().PlaceAdaptableCityOnTile(c, id, name, 3, 100, 10, 5, 3, 3, main, owner, 0, 1, 0);
    }
    // The site id is fixed at 4, the value that later checks read back as ResourceID. Owner 0
    // stands for a site that belongs to nobody.
    void Site(const Cell& c, int owner) { M().PlaceAdaptableResourceOnTile(c, 4, owner, 7, 1, 1000, 100, 50, 25, "Gold"); }
    // The second argument is the owner, so Army(c, 2) gives country 2 a stack of type 1. Type 2
    // would switch the single unit entry from 11's counterpart 1 to 11, keeping commander and
    // units in step.
    void Army(const Cell& c, int owner, int type = 1) {
        M().PlaceAdaptableUnitOnTile(c, 1, owner, 5, type, "Gen. Vale", 0, 0, nullptr, 0, 3, 0, 1,
                                     Units({{1, owner, type == 2 ? 11 : 1, 500}}), false, 0, 0, 0, "", 0, 0, nullptr,
                                     0, 0, 0, 0, nullptr, 0);
    }
    // An empty cell gives "", so a test can expect "no picture" with the same comparison it uses
    // for a tile's name.
    std::string OverlayOn(const Cell& c) {
        auto tile = M().overlayTilemap->GetTile(c);
        return tile ? tile->name : "";
    }
    // The pointer is null when the store has no entry for the cell; tests use that to see that a
    // placement was refused.
    const TilePtr& At(const Cell& c) { return GetTileInfo(S(), c); }
};

TEST_F(Placement, EachPlacementWritesItsCellWithItsOverlayKindAndDrawsItForItsOwner) {
    struct Case {
        const char* what;
        // The placements take different arguments, so each is wrapped to need just the cell and
        // all of them fit one table.
        std::function<void(const Cell&)> place;
        int kind;
        int owner;
        const char* overlay;
        bool flag;
    };
    // The kind column holds the expected OverlayID. Both mines go through the same call, and its
    // last argument picks the kind: 1 gives 4 on land, 2 gives 9 at sea.
    const Case cases[] = {
        {"city", [this](const Cell& c) { City(c, 2, 3); }, 1, 3, "ScaledCityTile", true},
        {"site", [this](const Cell& c) { Site(c, 4); }, 2, 4, "ScaledResourceTile", true},
        {"army", [this](const Cell& c) { Army(c, 2); }, 3, 2, "ScaledUnitTile", true},
        {"owned cell", [this](const Cell& c) { M().PlaceAdaptableEmptyTile(c, 5); }, 0, 5, "", false},
        {"land mine", [this](const Cell& c) { M().PlaceAdaptableMineOnTile(c, 1, 1); }, 4, 1,
         "ScaledMineOverlayTile", false},
        {"sea mine", [this](const Cell& c) { M().PlaceAdaptableMineOnTile(c, 1, 2); }, 9, 1,
         "ScaledSeaMineOverlayTile", false},
    };
    for (const Case& k : cases) {
        // Each case starts over so that nothing drawn before it can count. The owned cell, for
        // one, must show no flag although the army just before it has one.
        Fresh();
        LayersOnly();
        const Cell c = PlainCell();
        k.place(c);
        const TilePtr& t = At(c);
        // This has to stop the test on failure, because the next checks read through the pointer.
        ASSERT_TRUE(t) << k.what;
        EXPECT_EQ(t->OverlayID, k.kind) << k.what;
        EXPECT_EQ(t->Ownership, k.owner) << k.what;
        EXPECT_EQ(OverlayOn(c), k.overlay) << k.what;
        // The layer must hold the very frame tile kept for this owner; at() throws if the owner
        // has no frame.
        EXPECT_EQ(M().ownershipTilemap->GetTile(c), M().ownershipFrameTiles.at(k.owner)) << k.what;
        EXPECT_EQ(M().flagsTilemap->HasTile(c), k.flag) << k.what;
        EXPECT_EQ(S().mapTileData.size(), 1u) << k.what << ": only the given cell";
        EXPECT_FALSE(S().currentMapData) << k.what << ": no record is made or written";
        EXPECT_FALSE(SaveWritten()) << k.what;
    }
}

// Cities, owned cells and mines write their entry even where there is no terrain, while sites and
// stacks are refused without leaving an entry behind.
TEST_F(Placement, APlacementWithoutItsLayersOrTerrainLeavesTheCellAlone) {
    const Cell offMap{200, 200, 0};  // no terrain there
    City(offMap, 1, 1);
    M().PlaceAdaptableEmptyTile({201, 200, 0}, 1);
    M().PlaceAdaptableMineOnTile({202, 200, 0}, 1, 1);
    EXPECT_EQ(At(offMap)->OverlayID, 1) << "a city needs no terrain";
    EXPECT_TRUE(At({201, 200, 0}));
    EXPECT_EQ(At({202, 200, 0})->OverlayID, 4);
    Site({203, 200, 0}, 0);
    Army({204, 200, 0}, 1);
    EXPECT_FALSE(At({203, 200, 0})) << "a site needs terrain";
    EXPECT_FALSE(At({204, 200, 0})) << "a stack needs terrain";

    // Without the flags layer a city is not placed, while a site, which needs no flags layer, is.
    const Cell c = PlainCell();
    // This cell has terrain, so the missing layer is the only thing that can stop the city. No
    // entry remains, so the refusal leaves nothing half written.
    M().flagsTilemap = nullptr;
    City(c, 1, 1);
    EXPECT_FALSE(At(c));
    Site(c, 0);
    EXPECT_EQ(At(c)->OverlayID, 2);
    M().ownershipTilemap = nullptr;
    // The neighbour is used because the cell itself already holds the site's entry, which would
    // hide a refusal.
    M().PlaceAdaptableEmptyTile({c.x + 1, c.y, 0}, 1);
    EXPECT_FALSE(At({c.x + 1, c.y, 0}));
}

TEST_F(Placement, PlacementsOnOneCellAddUpAndTheLastKindShows) {
    const Cell c = PlainCell();
    City(c, 1, 2, true, "Alpha");
    // The second city joins the list instead of replacing the first, while CityID and the label
    // follow the latest one.
    City(c, 7, 2, false, "Beta");
    ASSERT_EQ(At(c)->CitiesData->size(), 2u);
    EXPECT_EQ(At(c)->CityID, 7);
    EXPECT_EQ(M().textTilemap->GetTile(c)->sprite->texture->name, "Beta");
    Army(c, 2);
    EXPECT_EQ(At(c)->OverlayID, 3);
    EXPECT_EQ(At(c)->CitiesData->size(), 2u) << "the city stays under the stack";

    // An owned cell placed over a site keeps the site but shows no picture or label; the flag stays.
    const Cell d{c.x + 1, c.y, c.z};
    Site(d, 2);
    M().PlaceAdaptableEmptyTile(d, 2);
    EXPECT_EQ(At(d)->ResourceID, 4);
    EXPECT_EQ(OverlayOn(d), "");
    EXPECT_FALSE(M().textTilemap->HasTile(d));
    EXPECT_TRUE(M().flagsTilemap->HasTile(d));
}

TEST_F(Placement, AMineClearsTheCityAndSiteAndTheStackButKeepsTheCommander) {
    const Cell c = PlainCell();
    City(c, 1, 2);
    Army(c, 2);
    // Country 3 lays the mine on country 2's cell, so the ownership check below also shows the
    // cell changing hands.
    M().PlaceAdaptableMineOnTile(c, 3, 1);
    const TilePtr& t = At(c);
    EXPECT_EQ(t->OverlayID, 4);
    EXPECT_EQ(t->Ownership, 3);
    EXPECT_EQ(t->CityID, 0);
    EXPECT_TRUE(t->CitiesData->empty());
    EXPECT_EQ(t->UnitsID, 0);
    EXPECT_EQ(t->UnitsOwnership, 0);
    EXPECT_TRUE(t->UnitsData->empty());
    EXPECT_EQ(t->UnitsGeneralName, "Gen. Vale") << "the commander's values are left";
    EXPECT_FALSE(M().textTilemap->HasTile(c)) << "the name label goes";
    EXPECT_FALSE(M().flagsTilemap->HasTile(c)) << "and the flag";
    // In the table test a mine of country 1 is drawn, so the picture depends on whose mine it is.
    EXPECT_FALSE(M().overlayTilemap->HasTile(c)) << "a mine drawn for country 3 stays hidden";
}

TEST_F(Placement, AnUnownedSiteGetsNoFrameOrFlag) {
    const Cell c = PlainCell();
    Site(c, 0);
    EXPECT_EQ(OverlayOn(c), "ScaledResourceTile");
    EXPECT_FALSE(M().ownershipTilemap->HasTile(c));
    EXPECT_FALSE(M().flagsTilemap->HasTile(c));
}

TEST_F(Placement, TheMainCityIsTheFirstInStoreOrderThatIsStillMain) {
    // With no match the result is empty, not some default cell.
    EXPECT_FALSE(M().GetMainCityTilePosition(2)) << "nothing on the map";
    const Cell first = PlainCell(), second{first.x + 1, first.y, 0};
    // This puts the second cell into the store ahead of the first one, with a city that is not
    // main. Its position in the store stays the same when a main city is added to it later.
    City(second, 1, 3, false);
    City(first, 2, 2);
    City(second, 3, 2);  // the cell was stored first, so it is met first
    EXPECT_EQ(M().GetMainCityTilePosition(2), second) << "the cell's owner is now 2";
    // The last list entry is the city with id 3, the main one on this cell. With its flag off, the
    // search passes over the cell and goes on to the next.
    At(second)->CitiesData->back().CityMain = false;  // captured
    EXPECT_EQ(M().GetMainCityTilePosition(2), first);
    At(first)->CitiesData->front().CityMain = false;
    EXPECT_FALSE(M().GetMainCityTilePosition(2));
    EXPECT_FALSE(M().GetMainCityTilePosition(3)) << "country 3 no longer owns its cell";
}

}  // namespace
}  // namespace gridfront::maptest
