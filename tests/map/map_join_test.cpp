// Joining forces on the map and mines revealed by a spy.
#include "clicks_fixture.h"

namespace gridfront::maptest {
namespace {

using Click = MapManager::ClickState;

// Inherits its whole setup, so the tests start from the play fixture's map and act on `land_` and
// the cells around it.
class Join : public PlayTest {};

// The steps build on one another: no cell is cleared between the checks, so the army of country 2
// is still beside `land_` when the fleet makes the answer true.
TEST_F(Join, AFriendlyCommanderBesideIsOneOnACellOfTheSameOwner) {
    EXPECT_FALSE(M().HasAdjacentFriendlyGeneral(land_)) << "nobody around";
    Put(land_, Army(1));
    Put(At(1, 1), Army(2));
    EXPECT_FALSE(M().HasAdjacentFriendlyGeneral(land_));
    // A stack of country 3 on a cell of country 1, so the two owners disagree and the check shows
    // which one is read.
    MapTileEntry admiralOnOurCell = Fleet(3);
    admiralOnOurCell.Ownership = 1;
    Put(At(-1, 0), admiralOnOurCell);
    EXPECT_TRUE(M().HasAdjacentFriendlyGeneral(land_)) << "the cell's owner counts, not the kind or the stack's owner";
    // With no entry at the centre there is no owner to compare with, so the answer is false
    // although the fleet still stands there.
    Remove(land_);
    EXPECT_FALSE(M().HasAdjacentFriendlyGeneral(land_));
}

TEST_F(Join, MarkersGoOnCommandersOfTheSameKindAndOnCitiesTheStackMayEnter) {
    // Templates for the last two cases, which turn them into fleets. Overlay 6 then shows the work
    // picture and no flag, overlay 3 the flag and no work picture.
    MapTileEntry fortifying = Army(1);
    fortifying.OverlayID = 6;
    fortifying.EngineeringIndicator = 0;
    MapTileEntry unmarkedWork = Army(1);
    unmarkedWork.OverlayID = 3;
    const struct Case {
        const char* what;
        MapTileEntry source, neighbour;
        const char* flags;      // the flags layer afterwards
        const char* indicator;  // the indicator layer afterwards
    } cases[] = {
        {"army beside an own army", Army(1), Army(1), kJoinMark, ""},
        {"army beside an own fleet", Army(1), Fleet(1), "IndicatorTile_900001", ""},
        {"army beside an own city", Army(1), CityOf(1), kJoinMark, ""},
        {"fleet beside an own city on land", Fleet(1), CityOf(1), kJoinMark, ""},
        {"fleet beside an own city at sea", Fleet(1), CityOf(1, true), "IndicatorTile_900001", ""},
        {"fleet beside own empty land", Fleet(1), Land(1), "IndicatorTile_900001", ""},
        {"army beside a foreign city", Army(1), CityOf(2), "IndicatorTile_900002", ""},
        {"army beside empty land of nobody", Army(1), Land(), "", ""},
        {"army beside a fleet fortifying", Army(1), [&] {
             MapTileEntry f = fortifying;
             f.UnitsGeneralType = 2;
             return f;
         }(), "", "IndicatorTile_113001"},
        {"army beside a fleet without work", Army(1), [&] {
             MapTileEntry f = unmarkedWork;
             f.UnitsGeneralType = 2;
             return f;
         }(), "IndicatorTile_900001", ""},
    };
    for (const Case& c : cases) {
        Put(land_, c.source);
        Put(At(0, 1), c.neighbour);
        // Emptied after `Put`, so that whatever the layer holds afterwards was drawn by the call
        // under test.
        M().indicatorTilemap->SetTile(At(0, 1), nullptr);
        M().currentClickState = Click::None;
        M().ShowJoinForcesIndicators(land_);
        EXPECT_EQ(NameAt(M().flagsTilemap, At(0, 1)), c.flags) << c.what;
        EXPECT_EQ(NameAt(M().indicatorTilemap, At(0, 1)), c.indicator) << c.what;
        EXPECT_EQ(M().currentClickState, Click::ShowingJoinForces) << c.what;
        EXPECT_EQ(M().selectedUnitPosition, land_) << c.what;
        // Takes the marks off before the next case reuses the same two cells.
        M().ClearRangeIndicator(land_);
    }
    Put(land_, Army(1));
    Put(At(1, 0), Army(1));
    M().ShowJoinForcesIndicators(land_);
    EXPECT_FLOAT_EQ(M().flagsTilemap->GetTransform(At(1, 0)).rotation, 0) << "pointing from the commander, as drawn";

    Put(land_, CityOf(1));
    // The state is still the join display of the call above, so `None` shows that a cell without a
    // commander ends it.
    M().ShowJoinForcesIndicators(land_);
    EXPECT_EQ(M().currentClickState, Click::None) << "no commander";
}

TEST_F(Join, RevealedMinesAreTheOnesOfTheTargetAndOnlyNewOnesAreSaved) {
    // Puts a mine of the given overlay on a cell: 9 and 10 lie at sea, and 7 and 10 also need a
    // stack on the cell, with its work counter at 1.
    auto mine = [&](const Cell& cell, int kind, int owner) {
        MapTileEntry e = kind == 9 || kind == 10 ? Sea(owner) : Land(owner);
        e.OverlayID = kind;
        if (kind == 7 || kind == 10) e = [&] {
            MapTileEntry s = kind == 10 ? Fleet(owner) : Army(owner);
            s.OverlayID = kind;
            s.EngineeringIndicator = 1;
            return s;
        }();
        Put(cell, e);
    };
    mine(At(1, 0), 4, 2);
    mine(At(2, 0), 7, 2);
    mine(At(3, 0), 9, 2);
    mine(At(4, 0), 10, 2);
    // This cell and the next must stay out of the result: one belongs to country 3, the other has
    // overlay 5, which is no mine.
    mine(At(0, 1), 4, 3);
    mine(At(0, 2), 5, 2);
    EXPECT_FALSE(M().overlayTilemap->HasTile(At(1, 0))) << "a foreign mine is hidden";

    ForgetSaveFile();
    M().RevealMines(1, 2);
    const auto& table = *S().currentMapData->RevealedMinesData();
    ASSERT_TRUE(table.find(1) && table.find(1)->find(2));
    const CellSet& seen = *table.find(1)->find(2);
    EXPECT_EQ(std::vector<Cell>(seen.begin(), seen.end()), (std::vector<Cell>{At(1, 0), At(2, 0), At(3, 0), At(4, 0)}));
    // Equal pointers: the manager and the record share one table, so what is revealed through one
    // is seen by the other.
    EXPECT_EQ(M().revealedMinesData, S().currentMapData->RevealedMinesData());
    EXPECT_EQ(NameAt(M().overlayTilemap, At(1, 0)), "ScaledMineOverlayTile");
    EXPECT_TRUE(SaveWritten());

    ForgetSaveFile();
    // All four cells are already in the table, so this call adds nothing and must not write the
    // file.
    M().RevealMines(1, 2);
    EXPECT_FALSE(SaveWritten()) << "nothing new";
    mine(At(-1, 0), 4, 2);
    M().RevealMines(1, 2);
    EXPECT_TRUE(SaveWritten());
    // Four from the first call and one new. `table` still refers to the record's own table, so the
    // addition shows without fetching it again.
    EXPECT_EQ(table.find(1)->find(2)->size(), 5u);

    S().currentMapData = nullptr;
    M().RevealMines(1, 3);  // no map: nothing to reveal
}

}  // namespace
}  // namespace gridfront::maptest
