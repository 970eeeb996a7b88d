// Ranged strikes on the map: the reach marks on the colour layer, and the press on a target that
// starts the strike or refuses it with a message code.
#include <functional>

#include "ranged_fixture.h"

using namespace gridfront;
using gridfront::maptest::ClickState;

namespace {

// Both suites below build on this setup: country 1 is the human, and country 3 is its ally at
// level 10. A test that needs another relation sets it again after SetUp.
class RangedStrikes : public maptest::RangedTest {
protected:
    void SetUp() override {
        RangedTest::SetUp();
        Level(1, 3, 10);
        LoadHuman();
    }
    platform::TileLayer& Colour() { return *Map().colorTilemap; }
    // Null means the cell carries no mark. Marks are shared tiles, so the tests tell a reach mark
    // from an attack mark by comparing pointers.
    std::shared_ptr<const platform::Tile> MarkOn(const Cell& c) { return Colour().GetTile(c); }
};

// The cells below sit around the source at (-20, 27). With reach 2 the square runs from (-22, 25)
// to (-18, 29), which makes (-18, 29) its corner and puts (-23, 27), three columns away, outside.
TEST_F(RangedStrikes, ArtilleryMarksEveryCellInItsSquareButOwnAlliedAndImpassableOnes) {
    auto& map = Map();
    // Without this check two missing tiles would be null, and a cell marked with a null tile would
    // look the same as an unmarked one.
    ASSERT_TRUE(map.unitRangeIndicatorTile && map.attackIndicatorTile);
    const auto range = map.unitRangeIndicatorTile, attack = map.attackIndicatorTile;
    const Cell source = Land(0);
    Army(source, 1, {U(4, 10)});
    Army({-19, 27, 0}, 2, {U(1, 100)});
    Place({-18, 27, 0}, 1);
    Place({-20, 28, 0}, 3);
    City({-19, 28, 0}, 2, {10});
    Place({-18, 28, 0}, 2);
    // Marks of an earlier display: within 15 cells they go, farther away they stay.
    Colour().SetTile({-25, 27, 0}, range);
    // Column -4 is 16 cells from the source, one past the sweep of 15. Column -25 is only 5 away,
    // inside the sweep but outside the reach, so nothing but the sweep can clear it.
    Colour().SetTile({-4, 27, 0}, range);

    // Arming comes after the whole map is built, because the marks are worked out from the cells
    // as they stand at that moment.
    Arm(source, 4);

    const struct {
        Cell cell;
        std::shared_ptr<const platform::Tile> mark;
    } expected[] = {
        {{-19, 27, 0}, attack},   // an enemy army
        {{-19, 28, 0}, attack},   // an enemy city
        {{-18, 28, 0}, range},    // an enemy's empty cell
        {{-20, 26, 0}, range},    // a cell without entry
        {{-18, 29, 0}, range},    // the corner of the square (reach 2 at technology 1)
        {{-18, 27, 0}, nullptr},  // the attacker's own cell
        {{-20, 28, 0}, nullptr},  // a country allied to the human
        {{-21, 25, 0}, nullptr},  // impassable
        {source, nullptr},
        {{-23, 27, 0}, nullptr},  // out of reach
        {{-25, 27, 0}, nullptr},  // swept
        {{-4, 27, 0}, range},     // beyond the sweep
    };
    // The mark is compared by identity, so a reach mark where an attack mark belongs fails as
    // well. The coordinates name the cell in the output.
    for (const auto& e : expected) EXPECT_EQ(MarkOn(e.cell), e.mark) << e.cell.x << "," << e.cell.y;
    EXPECT_EQ(map.currentClickState, ClickState::ActivateArtilleryShelling);
    EXPECT_EQ(map.selectedUnitPosition, source);
    EXPECT_EQ(S().errorMapShow, 0);
}

// A technology level from a damaged save reaches past the map: only the map's own cells are
// visited and marked.
TEST_F(RangedStrikes, AReachBeyondTheMapMarksTheMapAndNoMore) {
    // The reach is 1 at technology 0 and 2 at technology 1, so this level asks for a square of
    // billions of cells a side. The value still fits a 32-bit int, but twice the value does not,
    // so the visited area has to be limited to the map before any such sum.
    Country(1, [](PlayerCopy& c) { c.TechArtillery = 2000000000; });
    Army(Land(0), 1, {U(4, 1)});
    Arm(Land(0), 4);
    EXPECT_EQ(Map().currentClickState, ClickState::ActivateArtilleryShelling);
    const std::size_t impassable = Maps::unwalkableTilesMap(23).size();
    // The lone army's cell is the only entry on the map, and cells without an entry get a reach
    // mark. So the count is every base cell less the impassable ones, less 1 for the attacker's
    // own cell.
    EXPECT_EQ(Colour().TileCount(), Map().baseTilemap->TileCount() - impassable - 1);
}

// Type 14 is the submarines and type 13 the carriers; both follow the same marking rules and
// differ only in the click state they arm.
TEST_F(RangedStrikes, SubmarinesAndCarriersMarkSeaCellsAndTakeOnlyFleetsAsTargets) {
    const struct {
        int type;
        ClickState state;
    } strikes[] = {{14, ClickState::ActivateSubmarineStriking}, {13, ClickState::ActivateStormAtSea}};
    for (const auto& strike : strikes) {
        SCOPED_TRACE(strike.type);
        ClearMap();
        const Cell source{-8, 27, 0};
        Fleet(source, 1, {U(strike.type, 3)});
        Fleet({-7, 27, 0}, 2, {U(12, 1)});
        // The source is at column -8, so columns -10 to -6 are all within 2 cells. The land cells
        // at -10 therefore stay unmarked because they are land, not because they are too far away.
        Army({-7, 28, 0}, 2, {U(1, 10)});  // an army caught at sea is no target of these
        Army({-10, 27, 0}, 2, {U(1, 10)});
        City({-10, 28, 0}, 2, {10});
        Arm(source, strike.type);
        EXPECT_EQ(MarkOn({-7, 27, 0}), Map().attackIndicatorTile);
        // The army's cell still gets the reach mark, as it is sea in reach; only the attack mark
        // is withheld.
        EXPECT_EQ(MarkOn({-7, 28, 0}), Map().unitRangeIndicatorTile);
        EXPECT_EQ(MarkOn({-6, 26, 0}), Map().unitRangeIndicatorTile);
        for (const Cell land : {Cell{-10, 27, 0}, Cell{-10, 28, 0}, Cell{-10, 26, 0}}) EXPECT_FALSE(MarkOn(land));
        EXPECT_EQ(Map().currentClickState, strike.state);
    }
}

// Two kinds of refusal are told apart here: a fleet with submarines but no technology gives
// message 40, while a source with nothing to fire is dropped silently with 0.
TEST_F(RangedStrikes, ASourceThatCannotStrikeArmsNothing) {
    const struct {
        const char* what;
        std::function<void()> build;
        int type;
        bool fromCity;
        int message;
    } cases[] = {
        {"submarines without technology reach nothing", [&] {
             Country(1, [](PlayerCopy& c) { c.TechSubmarines = 0; });
             Fleet(Sea(0), 1, {U(14, 3)});
         }, 14, false, 40},
        {"no battleships in the fleet", [&] { Fleet(Sea(0), 1, {U(14, 3)}); }, 12, false, 0},
        {"no stack", [&] { Place(Sea(0), 1); }, 12, false, 0},
        {"no city to fire from", [&] { Army(Sea(0), 1, {U(4, 3)}); }, 4, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearMap();
        c.build();
        // A state other than None is set first, so that the check after arming proves the state
        // was reset and not merely left alone.
        Map().currentClickState = ClickState::ShowingMovementRange;
        // In the last case the cell holds an army with three guns but no city. With fromCity set
        // those guns must not count, so nothing is armed.
        Arm(Sea(0), c.type, c.fromCity);
        EXPECT_EQ(Map().currentClickState, ClickState::None);
        EXPECT_EQ(S().errorMapShow, c.message);
        EXPECT_EQ(Colour().TileCount(), 0u);
    }
    // A computer turn is never shown a message.
    ClearMap();
    // ClearMap leaves a country's technology as it is, so TechSubmarines is still 0 from the first
    // case. On a human turn this same fleet would bring message 40.
    Fleet(Sea(0), 1, {U(14, 3)});
    S().isAITurnInProgress = true;
    Arm(Sea(0), 14);
    EXPECT_EQ(S().errorMapShow, 0);
}

// One press on a target while a strike is armed: the message it leaves and the war action it
// carried out (0: none).
struct Press {
    const char* what;
    std::function<void()> build;
    Cell target;
    // For artillery, battleships and submarines, 37 means no attacks left, 38 an own target, 39 an
    // ally and 40 nothing that can be struck. Storms use 39 and 40 differently, as their table
    // shows.
    int message;
    int action;
    int draws = 0;  // misses scripted for the strike
};

class TargetClicks : public RangedStrikes {
protected:
    // Country 2 is at war with the human already, so no strike here brings an answer.
    void SetUp() override {
        RangedStrikes::SetUp();
        Level(1, 2, 1);
    }
    // Plays one press from an empty map: build, arm, script the draws, click, then check. The
    // source must match the one the build step fills, as Run does not place it.
    void Run(const Press& p, int unitType, const Cell& source, bool fromCity = false) {
        SCOPED_TRACE(p.what);
        ClearMap();
        p.build();
        Arm(source, unitType, fromCity);
        // 99 lies above every hit chance, so each shell misses and no damage draw has to follow
        // it. The number of draws must match the shells fired.
        for (int i = 0; i < p.draws; ++i) random.Float(99);
        // A submarine strike draws once more after its shots. Refused presses expect action 0, so
        // they script nothing here.
        if (p.action == 114) random.Int(100);  // the submarines stay unseen
        auto& map = Map();
        switch (unitType) {
            case 4: map.HandleArtilleryTargetClick(p.target); break;
            case 12: map.HandleBattleshipTargetClick(p.target); break;
            case 14: map.HandleSubmarineTargetClick(p.target); break;
            default: map.HandleStormAtSeaTargetClick(p.target); break;
        }
        EXPECT_EQ(S().errorMapShow, p.message);
        // An empty list is read as action 0, since back() may not be called on it. This relies on
        // ClearMap emptying the news, or a refusal would see the action of the row before.
        EXPECT_EQ(WarNews().empty() ? 0 : WarNews().back().ActionID, p.action);
        // Accepted, refused and cancelled presses all end the same way: the click state is left
        // and the marks are gone.
        EXPECT_EQ(map.currentClickState, ClickState::None);
        EXPECT_EQ(Colour().TileCount(), 0u) << "marks left";
    }
};

TEST_F(TargetClicks, ArtilleryShellsForeignStacksCitiesAndSitesAndRefusesTheRest) {
    const Cell gun = Land(0), next = Land(1);
    const auto battery = [&] { Army(gun, 1, {U(4, 1)}); };
    // One gun against one kind of unit makes one draw. Pressing the source itself just cancels,
    // with no message and no action. In the row with U(4, 0) and U(4, 5) the empty first group is
    // enough for message 40.
    const Press presses[] = {
        {"an enemy army", [&] { battery(), Army(next, 2, {U(1, 100)}); }, next, 0, 101, 1},
        {"an enemy city", [&] { battery(), City(next, 2, {10}); }, next, 0, 201, 1},
        {"an enemy site", [&] { battery(), Site(next, 2, {10}); }, next, 0, 213, 1},
        {"a site of no one", [&] { battery(), Site(next, 0, {10}); }, next, 0, 213, 1},
        {"a city of no one", [&] { battery(), City(next, 0, {10}); }, next, 0, 201, 1},
        {"an army on a cell of no one", [&] { battery(), Army(next, 2, {U(1, 100)}, 0); }, next, 40, 0},
        {"an empty enemy cell", [&] { battery(), Place(next, 2); }, next, 40, 0},
        {"an empty cell of no one", [&] { battery(), Place(next, 0); }, next, 40, 0},
        {"a cell without entry", [&] { battery(); }, next, 40, 0},
        {"an own cell", [&] { battery(), Place(next, 1); }, next, 38, 0},
        {"an enemy army on an own cell", [&] { battery(), Army(next, 2, {U(1, 100)}, 1); }, next, 38, 0},
        {"an allied cell", [&] { battery(), City(next, 3, {10}); }, next, 39, 0},
        {"an enemy whose relation row lacks the attacker",
         [&] {
             battery(), City(next, 2, {10});
             // Rows are indexed by country id, so a row of length 1 holds index 0 only and the
             // attacker, country 1, lies past its end. The press has to be refused without reading
             // there.
             LevelsOf(2).resize(1);
         },
         next, 40, 0},
        {"the source itself", [&] { battery(); }, gun, 0, 0},
        {"a battery whose guns are gone", [&] { Army(gun, 1, {U(4, 0), U(4, 5)}), City(next, 2, {10}); }, next, 40, 0},
        {"a battery without attacks left",
         [&] { battery(), GetTileInfo(S(), gun)->UnitsAttacksUsed = 1, City(next, 2, {10}); }, next, 37, 0},
    };
    for (const auto& p : presses) Run(p, 4, gun);

    // A message still pending is not replaced by "no target".
    ClearMap();
    battery();
    Arm(gun, 4);
    // The target has no entry, which gives 40 in the table above; here the 33 set beforehand has
    // to survive.
    S().errorMapShow = 33;
    Map().HandleArtilleryTargetClick(next);
    EXPECT_EQ(S().errorMapShow, 33);
    // A computer turn is never shown a refusal.
    ClearMap();
    battery();
    Place(next, 1);
    Arm(gun, 4);
    // The flag is raised only after arming, so the silence checked here is that of the click
    // handler. The same own cell brings 38 on a human turn.
    S().isAITurnInProgress = true;
    Map().HandleArtilleryTargetClick(next);
    EXPECT_EQ(S().errorMapShow, 0);
    EXPECT_EQ(Map().currentClickState, ClickState::None);
}

TEST_F(TargetClicks, OnlyTheMainCityFiresItsArtilleryAndOnlyWithTheTechnology) {
    const Cell city = Land(0), next = Land(1);
    // The garrison list holds type 1 first, so the fourth number is the artillery: {0, 0, 0, 4} is
    // four guns and needs four draws.
    const Press presses[] = {
        {"the main city", [&] { City(city, 1, {0, 0, 0, 4}), Army(next, 2, {U(1, 100)}); }, next, 0, 101, 4},
        {"another city", [&] { City(city, 1, {0, 0, 0, 4}, false), Army(next, 2, {U(1, 9)}); }, next, 40, 0},
        {"a main city without artillery", [&] { City(city, 1, {100}), Army(next, 2, {U(1, 9)}); }, next, 40, 0},
        {"a main city without attacks left",
         [&] {
             // A city counts its attacks in its own CityAttacksUsed, not in the UnitsAttacksUsed
             // of a stack on the cell.
             City(city, 1, {0, 0, 0, 4})->CitiesData->front().CityAttacksUsed = 1;
             Army(next, 2, {U(1, 9)});
         },
         next, 37, 0},
    };
    for (const auto& p : presses) {
        Run(p, 4, city, true);
        // A strike carried out clears the flag; after a refusal it is still true.
        EXPECT_EQ(S().artillerySourceIsCity, p.message == 0 ? false : true);
    }
    // Without artillery technology the city's reach is still 1, but its guns do not fire.
    Country(1, [](PlayerCopy& c) { c.TechArtillery = 0; });
    // The same four guns fired in the first row, so the missing technology alone explains the 40.
    Run({"no technology", [&] { City(city, 1, {0, 0, 0, 4}), Army(next, 2, {U(1, 9)}); }, next, 40, 0}, 4, city, true);
}

TEST_F(TargetClicks, BattleshipsBombardEvenEmptyCellsButNotOwnOrAlliedOnes) {
    const Cell fleet = Sea(0), ships = Sea(1), coast = Land(10);
    const auto squadron = [&] { Fleet(fleet, 1, {U(12, 1)}); };
    // Rows that hit nothing leave draws at 0: the attack is used and reported as action 104, but
    // no shell is rolled.
    const Press presses[] = {
        {"an enemy fleet", [&] { squadron(), Fleet(ships, 2, {U(11, 4)}); }, ships, 0, 105, 1},
        {"an enemy army", [&] { squadron(), Army(coast, 2, {U(1, 100)}); }, coast, 0, 104, 1},
        {"an enemy fleet on a cell of no one", [&] { squadron(), Fleet(ships, 2, {U(11, 4)}, 0); }, ships, 0, 105, 1},
        {"an enemy city", [&] { squadron(), City(coast, 2, {10}); }, coast, 0, 203, 1},
        {"an enemy site", [&] { squadron(), Site(coast, 2, {10}); }, coast, 0, 214, 1},
        {"an empty enemy cell", [&] { squadron(), Place(coast, 2); }, coast, 0, 104},
        {"an empty cell of no one", [&] { squadron(), Place(ships, 0); }, ships, 0, 104},
        {"a cell without entry", [&] { squadron(); }, ships, 0, 104},
        {"an own cell", [&] { squadron(), Place(coast, 1); }, coast, 38, 0},
        {"an allied cell", [&] { squadron(), Place(coast, 3); }, coast, 39, 0},
        {"an allied fleet", [&] { squadron(), Fleet(ships, 3, {U(11, 4)}); }, ships, 39, 0},
        {"the source itself", [&] { squadron(); }, fleet, 0, 0},
        {"no battleships", [&] { Fleet(fleet, 1, {U(12, 0), U(14, 2)}), Fleet(ships, 2, {U(11, 4)}); }, ships, 40, 0},
        {"no attacks left",
         [&] { squadron(), GetTileInfo(S(), fleet)->UnitsAttacksUsed = 1, Fleet(ships, 2, {U(11, 4)}); }, ships,
         37, 0},
    };
    for (const auto& p : presses) Run(p, 12, fleet);
    // A bombarded cell without entry is left without one: nothing there could be hit.
    Run(presses[7], 12, fleet);
    // Index 7, counted from 0, is the row without entry. It is run again because the last row of
    // the loop put a fleet on this cell. A row inserted above it shifts the index.
    EXPECT_FALSE(GetTileInfo(S(), ships));
}

TEST_F(TargetClicks, SubmarinesStrikeOnlyForeignFleetsOfCountriesBelowFriendship) {
    const Cell fleet = Sea(0), ships = Sea(1);
    const auto pack = [&] { Fleet(fleet, 1, {U(14, 1)}); };
    const auto enemyAt = [&](int level) {
        // The level is captured by value because it is a parameter of enemyAt and is gone by the
        // time Run calls the returned function. The other names live as long as the test.
        return [&, level] {
            pack(), Fleet(ships, 2, {U(11, 4)});
            Level(1, 2, level);
        };
    };
    // The border lies between 5 and 6: level 5 is struck, 6 and 9 are refused as no target, and 10
    // is refused as an ally. A fleet whose only ships number 0 is no target even with troops
    // aboard.
    const Press presses[] = {
        {"level 5", enemyAt(5), ships, 0, 114, 1},
        {"level 6", enemyAt(6), ships, 40, 0},
        {"level 9", enemyAt(9), ships, 40, 0},
        {"an ally", enemyAt(10), ships, 39, 0},
        {"an own fleet", [&] { pack(), Fleet(ships, 1, {U(11, 4)}); }, ships, 38, 0},
        {"an army", [&] { pack(), Army(ships, 2, {U(1, 4)}); }, ships, 40, 0},
        {"a fleet without ships", [&] { pack(), Fleet(ships, 2, {U(1, 4), U(11, 0)}); }, ships, 40, 0},
        {"a cell without entry", [&] { pack(); }, ships, 40, 0},
        {"the source itself", [&] { pack(); }, fleet, 0, 0},
        {"no submarines", [&] { Fleet(fleet, 1, {U(14, 0)}), Fleet(ships, 2, {U(11, 4)}); }, ships, 40, 0},
        {"no attacks left",
         [&] { pack(), GetTileInfo(S(), fleet)->UnitsAttacksUsed = 1, Fleet(ships, 2, {U(11, 4)}); }, ships, 37, 0},
    };
    for (const auto& p : presses) Run(p, 14, fleet);
}

// The press itself strikes nothing, so Run expects action 0 even when the target is accepted. What
// it leaves is the target, the source and both countries in the shared state.
TEST_F(TargetClicks, AStormIsMarkedOnAForeignFleetBelowFriendshipForTheMissionApproval) {
    const Cell fleet = Sea(0), ships = Sea(1);
    const auto carriers = [&] { Fleet(fleet, 1, {U(13, 2)}); };
    // The overlay is set to 10 so that the copy of the target in TileZ can be recognised below.
    Run({"a fleet at level 5", [&] { carriers(), Fleet(ships, 2, {U(11, 4)})->OverlayID = 10; }, ships, 0, 0}, 13,
        fleet);
    EXPECT_TRUE(S().markedStormAtSeaRange);
    EXPECT_EQ(S().clickedPosition, ships);
    EXPECT_EQ(S().GeneralSource, fleet);
    EXPECT_EQ(S().targetCountryID, 2);
    EXPECT_EQ(S().TileZ.Ownership, 2);
    EXPECT_EQ(S().TileZ.OverlayID, 10);
    EXPECT_EQ(S().TileZ.UnitsID, GetTileInfo(S(), ships)->UnitsID);
    EXPECT_EQ(S().TileZ.UnitsGeneralType, 2);
    EXPECT_EQ(S().Defender.PlayerID, 2);
    EXPECT_EQ(S().Attacker.PlayerID, 1);

    // The codes differ from those of the submarines: level 6 or a missing relation row gives 39
    // here, and an own fleet gives 40.
    const Press refused[] = {
        {"level 6", [&] { carriers(), Fleet(ships, 2, {U(11, 4)}), Level(1, 2, 6); }, ships, 39, 0},
        {"no relation row", [&] { carriers(), Fleet(ships, 2, {U(11, 4)}), DropRelations(2); }, ships, 39, 0},
        {"an own fleet", [&] { carriers(), Fleet(ships, 1, {U(11, 4)}); }, ships, 40, 0},
        {"an army", [&] { carriers(), Army(ships, 2, {U(1, 4)}); }, ships, 40, 0},
        {"a cell without entry", [&] { carriers(); }, ships, 40, 0},
    };
    for (const auto& p : refused) {
        Run(p, 13, fleet);
        EXPECT_FALSE(S().markedStormAtSeaRange);
    }

    // A computer turn marks no storm for the screens.
    ClearMap();
    // DropRelations(2) above removed this row, and without it the press would be refused. The 5 at
    // index 1 is the level towards country 1, still below 6.
    SaveManager::game().tblCountryRelations.push_back({2, {0, 5, 100, 5}});
    carriers(), Fleet(ships, 2, {U(11, 4)});
    Arm(fleet, 13);
    S().isAITurnInProgress = true;
    Map().HandleStormAtSeaTargetClick(ships);
    EXPECT_FALSE(S().markedStormAtSeaRange);
    // The target country is recorded all the same; only the flag stays down on a computer turn.
    EXPECT_EQ(S().targetCountryID, 2);
}

}  // namespace
