// Where a stack may step: the marks around it, the step rule, the reach of ranged units and
// taking the marks off the map again.
#include <cmath>
#include <functional>
#include <numbers>

#include "clicks_fixture.h"
#include "platform/painter.h"

namespace gridfront::maptest {
namespace {

using Click = MapManager::ClickState;

// Adds a way to take a snapshot of the drawn map and a slow full redraw, against which the
// clearing of marks is checked.
class Movement : public PlayTest {
protected:
    // Everything the six upper layers show, cell by cell, to compare two drawings of the map.
    struct Shown {
        // Compared by address, so two drawings are equal only if they use the same tile objects.
        // The snapshot does not keep the tiles alive.
        const platform::Tile* tile;
        platform::Color color;
        platform::CellTransform transform;
        bool operator==(const Shown&) const = default;
    };
    // The key joins the layer's index and the cell, so that the same cell on two layers gives two
    // entries.
    std::map<std::pair<int, Cell>, Shown> Drawing() {
        std::map<std::pair<int, Cell>, Shown> all;
        int i = 0;
        // The order of this list fixes the layer numbers and must stay the same for all snapshots
        // that are compared. The base layer is left out.
        for (const platform::TileLayer* layer : {M().overlayTilemap, M().ownershipTilemap, M().flagsTilemap,
                                                 M().textTilemap, M().indicatorTilemap, M().colorTilemap}) {
            for (const auto& [cell, content] : layer->AllCells())
                all[{i, cell}] = {content.tile.get(), content.color, content.transform};
            ++i;
        }
        return all;
    }
    // Every cell drawn from its entry, as clearing the marks once drew the whole map.
    void DrawWholeMap() {
        // Walks the base layer because it names the cells of the map. Those without a live entry
        // are skipped, as there is nothing to draw them from.
        for (const auto& [cell, content] : M().baseTilemap->AllCells()) {
            if (const TilePtr entry = M().GetTileData(cell)) M().UpdateTileVisuals(cell, *entry, entry->Ownership);
        }
    }
};

// Every case puts the mover on `land_` and the neighbour to its right, so a single cell tells the
// result.
TEST_F(Movement, EachNeighbourGetsTheMarkOfWhatTheStackCouldDoThere) {
    // Used for a general, who gets no mark beside it, while a fleet beside the same kind of stack
    // gets the attack mark: the mover's kind decides.
    MapTileEntry foreignAdmiral = Fleet(2);
    MapTileEntry foreignArmyAtSea = Army(2);
    foreignArmyAtSea.IsSeaTile = true;
    // Skill 4 is what separates the joining general from the plain one: beside an own army the
    // first gets the join mark and the second nothing. Beside an own city the plain general gets
    // it too.
    const struct Case {
        const char* what;
        MapTileEntry mover;
        MapTileEntry neighbour;
        const char* mark;  // "" none
    } cases[] = {
        {"joining general beside an own army", WithSkill(Army(1), 4), Army(1), kJoinMark},
        {"joining general beside an own fleet", WithSkill(Army(1), 4), Fleet(1), ""},
        {"fleet beside an own city", Fleet(1), CityOf(1), kJoinMark},
        {"general beside an own army", Army(1), Army(1), ""},
        {"general beside an own site", Army(1), SiteOf(1), ""},
        {"general beside the sea", Army(1), Sea(), ""},
        {"general beside a foreign city", Army(1), CityOf(2), kAttackMark},
        {"general beside a city of nobody", Army(1), CityOf(0), kAttackMark},
        {"general beside an own city", Army(1), CityOf(1), kJoinMark},
        {"general beside a foreign army", Army(1), Army(2), kAttackMark},
        {"general beside a foreign site", Army(1), SiteOf(3), kAttackMark},
        {"general beside foreign land", Army(1), Land(2), kMoveMark},
        {"general beside an enemy fleet ashore", Army(1), foreignAdmiral, ""},
        {"fleet beside land", Fleet(1), Land(), ""},
        {"fleet beside a foreign fleet", Fleet(1), Fleet(2), kAttackMark},
        {"fleet beside open sea", Fleet(1), Sea(2), kMoveMark},
        {"fleet beside an army at sea", Fleet(1), foreignArmyAtSea, ""},
    };
    for (const Case& c : cases) {
        Put(land_, c.mover);
        Put(At(1, 0), c.neighbour);
        M().ShowMovementRange(land_);
        EXPECT_EQ(NameAt(M().indicatorTilemap, At(1, 0)), c.mark) << c.what;
        EXPECT_EQ(M().currentClickState, Click::ShowingMovementRange) << c.what;
        // The next case reads the same cell, so a mark left here could pass for its result.
        M().ClearRangeIndicator(land_);
    }
}

TEST_F(Movement, CellsWithoutAnEntryAreJudgedByTheMapsTablesAndMarksPointAway) {
    Put(land_, Army(1));
    // Removes the eight neighbours and keeps the centre, where the army stands. With no entries
    // left, only the map's tables can say what may be entered.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) Remove(At(dx, dy));
    M().ShowMovementRange(land_);
    // Where the arrow picture points as drawn: from its middle towards the weight of its solid pixels (the
    // head), y turned up as on the map.
    const auto picture = platform::Painter::Paint(kMoveMark);
    ASSERT_TRUE(picture);
    double sumX = 0, sumY = 0, count = 0;
    // Only fully opaque pixels count, so soft edges do not shift the middle. Half a pixel is added
    // to measure from pixel centres.
    for (int y = 0; y < picture->Height(); ++y)
        for (int x = 0; x < picture->Width(); ++x)
            if (picture->GetPixel(x, y).a == 255) sumX += x + 0.5, sumY += y + 0.5, ++count;
    // Without a solid pixel the averages below would divide by zero.
    ASSERT_GT(count, 0);
    // The vertical part is negated because picture rows run downwards while map rows run upwards.
    const double drawn = std::atan2(-(sumY / count - picture->Height() / 2.0), sumX / count - picture->Width() / 2.0) *
                         180.0 / std::numbers::pi;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            if (!dx && !dy) continue;
            ASSERT_EQ(NameAt(M().indicatorTilemap, At(dx, dy)), kMoveMark);
            // Turned anticlockwise by its rotation, the picture points from the army to the cell.
            const double shown = drawn + M().indicatorTilemap->GetTransform(At(dx, dy)).rotation;
            // The direction from the army to the cell in degrees: the cell at 1, 1 gives 45 and
            // the one at -1, 0 gives 180.
            const double wanted = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
            // The remainder folds the difference into -180 to 180, so 359 degrees counts as -1.
            // Neighbours are 45 degrees apart, so a tolerance of 10 cannot accept an arrow meant
            // for the next cell.
            EXPECT_NEAR(std::remainder(shown - wanted, 360.0), 0.0, 10.0) << dx << ", " << dy;
        }
    M().ClearRangeIndicator(land_);

    // A fleet on a cell of the sea table moves onto the sea around it and not onto land.
    const std::string map = S().currentMapName;
    // Looks for a sea cell with walkable land beside it, tests the first one found and returns.
    for (const Cell& sea : Maps::seaTilesMap(23)) {
        Cell land{};
        bool found = false;
        // `found` ends both loops at once, so `land` keeps the cell that matched instead of being
        // overwritten by the next candidate.
        for (int dx = -1; dx <= 1 && !found; ++dx)
            for (int dy = -1; dy <= 1 && !found; ++dy) {
                land = {sea.x + dx, sea.y + dy, 0};
                found = M().HasBaseTile(land) && !Maps::IsTileSea(map, land) && !Maps::IsTileUnwalkable(map, land);
            }
        if (!found) continue;
        Put(sea, Fleet(1));
        // Without an entry the land cell is judged by the tables, which is the case this test is
        // about.
        Remove(land);
        M().ShowMovementRange(sea);
        EXPECT_EQ(NameAt(M().indicatorTilemap, land), "");
        // The step rule measures from the selected position, so it is set here and does not rest
        // on what the display left behind.
        M().selectedUnitPosition = sea;
        EXPECT_FALSE(M().IsTileWithinMovementRange(land));
        return;
    }
    // Reached only when no sea cell had land beside it. Failing here keeps the test from passing
    // without having checked anything.
    ADD_FAILURE() << "no coast on map 23";
}

TEST_F(Movement, ANeighbourWithoutAMarkShowsItsFlagOrItsStacksWorkAgain) {
    Put(land_, Army(1));
    Put(At(1, 0), Army(1));  // an own stack: no mark, its cell's flag
    MapTileEntry fortifying = Army(2);
    // The stack belongs to country 2 but the cell to nobody, so the two owners differ.
    fortifying.Ownership = 0;
    fortifying.OverlayID = 6;
    fortifying.EngineeringIndicator = 2;
    fortifying.IsSeaTile = true;  // out of the general's reach, so it gets no mark
    Put(At(0, 1), fortifying);
    // The flag is taken off by hand, so it can be there afterwards only if showing the range put
    // it back.
    M().flagsTilemap->SetTile(At(1, 0), nullptr);
    M().ShowMovementRange(land_);
    EXPECT_EQ(NameAt(M().flagsTilemap, At(1, 0)), "IndicatorTile_900001");
    // The sum gives the name IndicatorTile_114000.
    EXPECT_EQ(NameAt(M().indicatorTilemap, At(0, 1)), "IndicatorTile_" + std::to_string(100000 + 14 * 1000));
}

TEST_F(Movement, ShowingTheRangeOfACellWithoutAStackSelectsNothing) {
    // Starts from another display's state, so that `None` at the end shows a reset and not a value
    // that was there already.
    M().currentClickState = Click::ShowingUnitRange;
    Put(land_, CityOf(1));
    M().ShowMovementRange(land_);
    EXPECT_EQ(M().currentClickState, Click::None);
    EXPECT_EQ(M().indicatorTilemap->TileCount(), 0u);
}

// Checks the answer and also how far the rule got: `relationsStatus` tells whether the relations
// were looked up before the decision.
TEST_F(Movement, AStepIsAllowedOnlyWhereTheRulesLetTheStackGo) {
    // On own land or sea the overlay decides: 4, 5 and 9 may be entered, 6 and 7 may not.
    MapTileEntry ownMine = Land(1), ownFortified = Land(1), ownSeaMine = Sea(1), ownWorking = Land(1);
    ownMine.OverlayID = 4, ownFortified.OverlayID = 5, ownSeaMine.OverlayID = 9, ownWorking.OverlayID = 6;
    MapTileEntry ownMinedLand = Land(1);
    ownMinedLand.OverlayID = 7;
    const struct Case {
        const char* what;
        MapTileEntry mover;
        // Left empty when the target is the mover's own cell, since placing an entry there would
        // replace the stack.
        std::optional<MapTileEntry> target;
        Cell at;
        bool allowed;
        int relationsStatus;  // -1: not looked at
    } cases[] = {
        {"empty land", Army(1), Land(), At(1, 0), true, 0},
        {"two cells away", Army(1), Land(), At(2, 0), false, -1},
        {"own army", Army(1), Army(1), At(1, 0), false, -1},
        {"own city, general", Army(1), CityOf(1), At(1, 0), true, -1},
        {"own city at sea, admiral", Fleet(1), CityOf(1, true), At(1, 0), true, -1},
        {"own site", Army(1), SiteOf(1), At(1, 0), false, -1},
        {"own land with a mine", Army(1), ownMine, At(1, 0), true, 100},
        {"own fortified land", Army(1), ownFortified, At(1, 0), true, 100},
        {"own sea mine, admiral", Fleet(1), ownSeaMine, At(1, 0), true, 100},
        {"own land under work", Army(1), ownWorking, At(1, 0), false, 100},
        {"own land being mined", Army(1), ownMinedLand, At(1, 0), false, 100},
        {"land of country 2 at level 5", Army(1), Land(2), At(1, 0), true, 5},
        {"a general onto the sea", Army(1), Sea(), At(1, 0), false, 0},
        {"an admiral onto land", Fleet(1), Land(), At(1, 0), false, 0},
        {"an admiral onto the sea", Fleet(1), Sea(3), At(1, 0), true, 5},
        {"the selected cell itself", Army(1), std::nullopt, land_, false, -1},
    };
    for (const Case& c : cases) {
        Put(land_, c.mover);
        if (c.target) Put(c.at, *c.target);
        // No level is negative here, so -1 still standing afterwards means that the relations were
        // not read.
        S().relationsStatus = -1;
        M().selectedUnitPosition = land_;
        EXPECT_EQ(M().IsTileWithinMovementRange(c.at), c.allowed) << c.what;
        // Own cells that reach the lookup give 100, cells of nobody 0, and countries 2 and 3 give
        // 5. Distance, own armies, own cities and own sites are settled before it.
        EXPECT_EQ(S().relationsStatus, c.relationsStatus) << c.what;
    }

    // An impassable neighbour is refused whatever its entry says.
    const std::string map = S().currentMapName;
    for (const Cell& rock : Maps::unwalkableTilesMap(23)) {
        const Cell beside{rock.x + 1, rock.y, 0};
        // The cell beside the rock must itself be ordinary land, so that a refusal can come only
        // from the rock.
        if (!M().HasBaseTile(beside) || Maps::IsTileSea(map, beside) || Maps::IsTileUnwalkable(map, beside)) continue;
        Put(beside, Army(1));
        // Empty land of nobody, which the first case above allows, so here it is the table that
        // refuses the step.
        Put(rock, Land());
        M().selectedUnitPosition = beside;
        EXPECT_FALSE(M().IsTileWithinMovementRange(rock));
        return;
    }
    ADD_FAILURE() << "no impassable cell beside land on map 23";
}

TEST_F(Movement, AnAlliedCellIsMarkedButRefusedAndAMissingSourceRefusesEverything) {
    // Level 10 is the one that refuses a step; the same cell is open again at 9 below.
    SetRelation(2, 1, 10);
    Put(land_, Army(1));
    Put(At(1, 0), Land(2));
    M().ShowMovementRange(land_);
    EXPECT_EQ(NameAt(M().indicatorTilemap, At(1, 0)), kMoveMark);
    EXPECT_FALSE(M().IsTileWithinMovementRange(At(1, 0)));
    EXPECT_EQ(S().relationsStatus, 10) << "the level country 2 holds towards the mover";
    // After the check Z holds the cell's owner and Y the mover.
    EXPECT_EQ(S().Z.PlayerID, 2);
    EXPECT_EQ(S().Y.PlayerID, 1);

    SetRelation(2, 1, 9);
    // The two directions are set against each other, so reading the mover's level instead of the
    // owner's would refuse the step.
    SetRelation(1, 2, 10);
    EXPECT_TRUE(M().IsTileWithinMovementRange(At(1, 0))) << "only the owner's level counts";

    // First a source cell with an entry but no stack, then no entry at all. Both refuse a step
    // that was allowed just before.
    Put(land_, Land(1));
    EXPECT_FALSE(M().IsTileWithinMovementRange(At(1, 0)));
    Remove(land_);
    EXPECT_FALSE(M().IsTileWithinMovementRange(At(1, 0)));
}

TEST_F(Movement, AnOwnerMissingFromTheRelationsCountsAsLevelZero) {
    Put(land_, Army(1));
    Put(At(1, 0), Land(7));  // no saved row, no relations
    M().selectedUnitPosition = land_;
    // A country that cannot be found neither stops the check nor blocks the step: it is treated
    // like a cell of nobody.
    EXPECT_TRUE(M().IsTileWithinMovementRange(At(1, 0)));
    EXPECT_EQ(S().relationsStatus, 0);
}

TEST_F(Movement, TheReachOfEachRangedKindFollowsItsTechnologyAndSkill) {
    // Type 13 reaches 5 with or without the skill, and types 1 and 11 have no reach even at
    // technology 5. The last row expects the largest int: a huge technology must stop there and
    // not wrap round to a negative reach.
    const struct Case {
        int unitType, technology, skill, reach;
    } cases[] = {
        {4, 2, 0, 3},  {4, 2, 1, 5},   {12, 2, 0, 9}, {12, 2, 1, 12}, {14, 3, 0, 6},
        {14, 3, 1, 7}, {13, 1, 0, 5},  {13, 1, 1, 5}, {1, 5, 1, 0},   {11, 5, 1, 0},
        {12, 2'000'000'000, 0, 2'147'483'647},
    };
    for (const Case& c : cases) {
        // All three skills get the same value, so a row shows whether skill matters to a type but
        // not which of the three fields it reads.
        S().TileZ.tExtraRangeArtillery = S().TileZ.tExtraRangeBattleships = S().TileZ.tExtraRangeSubmarines = c.skill;
        EXPECT_EQ(M().GetUnitRange(c.unitType, c.technology), c.reach)
            << "type " << c.unitType << " tech " << c.technology << " skill " << c.skill;
    }
}

TEST_F(Movement, ClearingTheMarksLeavesTheMapAsAWholeRedrawWouldDrawIt) {
    MapTileEntry laying = Army(1);
    laying.OverlayID = 7;
    laying.EngineeringIndicator = 1;
    Put(At(2, 2), laying);  // a human's badge outside the marks
    // Skill 4 makes the own army to the right get a join mark, so the display holds move, attack
    // and join marks together.
    Put(land_, WithSkill(Army(1), 4));
    Put(At(1, 0), Army(1));
    Put(At(-1, 0), Land(2));
    Put(At(0, 1), CityOf(3));
    Put(At(0, -1), Land(1));
    // Taken once all the cells are in place, as each display must be cleared back to exactly this
    // picture.
    const auto before = Drawing();

    const struct Display {
        const char* what;
        std::function<void()> show;
    } displays[] = {
        {"movement marks", [&] { M().ShowMovementRange(land_); }},
        {"join markers", [&] { M().ShowJoinForcesIndicators(land_); }},
        {"unloading arrows and a range", [&] {
             // The fleet is there only to get its arrows. It is replaced by empty land before the
             // clearing, or the map could not match the first snapshot.
             MapTileEntry fleet = Fleet(1);
             fleet.IsCarryingUnit = true;
             Put(At(-1, -1), fleet);
             M().HighlightUnloadableTiles(At(-1, -1));
             Put(At(-1, -1), Land());
             // Two marks set by hand, three columns from the centre, so clearing only the direct
             // neighbours would leave them behind.
             M().colorTilemap->SetTile(At(3, 3), M().unitRangeIndicatorTile);
             M().indicatorTilemap->SetTile(At(-3, 2), M().attackIndicatorTile);
         }},
    };
    for (const Display& d : displays) {
        d.show();
        // Makes sure that the display changed something; otherwise the comparisons below would
        // hold without any clearing.
        ASSERT_NE(Drawing(), before) << d.what;
        // Set to nobody first, so the 1 found afterwards must come from the clearing.
        S().Attacker.PlayerID = 0;
        M().ClearRangeIndicator(land_);
        // Must be taken before the full redraw, which would otherwise repair whatever the clearing
        // had missed.
        const auto cleared = Drawing();
        EXPECT_EQ(S().Attacker.PlayerID, 1) << "the Attacker copy is loaded for the centre's owner";
        DrawWholeMap();
        EXPECT_EQ(cleared, Drawing()) << d.what;
        EXPECT_EQ(cleared, before) << d.what;
    }
}

TEST_F(Movement, ClearingAroundACellWithoutAnEntryStillTakesTheMarksOff) {
    Put(land_, Army(1));
    M().ShowMovementRange(land_);
    // The entry goes while the marks are still up, so the clearing cannot rely on the centre's
    // data to find them.
    Remove(land_);
    M().ClearRangeIndicator(land_);
    EXPECT_EQ(M().indicatorTilemap->TileCount(), 0u);
    EXPECT_FALSE(M().overlayTilemap->HasTile(land_));
}

}  // namespace
}  // namespace gridfront::maptest
