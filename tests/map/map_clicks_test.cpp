// Presses on the map: single and double presses told apart on the engine clock, the menus and
// messages they ask for, and what a press means in each selection state.
#include "clicks_fixture.h"
#include "platform/widgets.h"

namespace gridfront::maptest {
namespace {

using Click = MapManager::ClickState;
using HandOver = RecordingMap::HandOver;

// The menus a single press may ask for.
struct Requests {
    // The order of these fields is part of the contract: Raised and the constants below fill them
    // by position, so a field moved here has to move in both places as well, or one menu would be
    // compared with another.
    bool unit, foreign, city, site;
    bool operator==(const Requests&) const = default;
};

// The fixture reads the effects of a press from state: the four request flags, the marks on the
// indicator layer and the click state of the map. Because presses are judged on the engine clock,
// a test advances time with Wait, and the gaps between presses are part of what it checks.
class Clicks : public PlayTest {
protected:
    // Gathers the four flags into one value, so a comparison with kUnitMenu also proves that the
    // other three requests are down. The cast is needed because S() is not const; nothing is
    // written through it.
    Requests Raised() const {
        const Zorv_Handler& s = const_cast<Clicks*>(this)->S();
        return {s.showUnitsOptionsMenu, s.showUnitsAIOptionsMenu, s.showCityOptionsMenu, s.showResourceOptionsMenu};
    }
    // A request stays visible as a flag after it was raised. A test that presses more than once
    // lowers the flags in between, or the earlier menu would be taken for the later press's.
    void Lower() {
        S().showUnitsOptionsMenu = S().showUnitsAIOptionsMenu = S().showCityOptionsMenu =
            S().showResourceOptionsMenu = false;
    }
    // Looks at the nine cells from At(-1, -1) to At(1, 1) on the indicator layer. Marks farther
    // out, and tiles on the colour layer, are not seen by it.
    bool AnyMark() const {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (!NameAt(const_cast<Clicks*>(this)->M().indicatorTilemap, At(dx, dy)).empty()) return true;
        return false;
    }
    // An own army at the centre, selected for a move by a double press.
    void SelectArmy(MapTileEntry army = Army(1)) {
        // The stack goes down first, then two presses 0.25 s apart, which is inside the half
        // second in which a second press counts as a double one.
        Put(land_, std::move(army));
        Press(land_);
        Wait(0.25);
        Press(land_);
        // A fatal assertion leaves this helper but not the test that called it, so after a failure
        // here the caller's later expectations run without a selection.
        ASSERT_EQ(M().currentClickState, Click::ShowingMovementRange);
    }
};

// The values follow the field order of Requests: unit, foreign, city, site.
constexpr Requests kNone{false, false, false, false};
constexpr Requests kUnitMenu{true, false, false, false};
constexpr Requests kForeignMenu{false, true, false, false};
constexpr Requests kCityMenu{false, false, true, false};
constexpr Requests kSiteMenu{false, false, false, true};

TEST_F(Clicks, ASinglePressOpensTheMenuOfWhatIsUnderItHalfASecondLater) {
    // Both unit rows end in 0, so the stack is on the map but has no units, and the press is
    // expected to ask for nothing.
    MapTileEntry emptyEnemy = Army(2, {{1, 2, 1, 0}, {2, 2, 3, 0}});
    MapTileEntry enemyOnOurLand = Army(2);
    // The stack belongs to country 2 and the cell to country 1. The menu has to follow the stack's
    // owner, while TileZ is expected to hold the cell's owner, 1.
    enemyOnOurLand.Ownership = 1;
    const struct Case {
        const char* what;
        MapTileEntry entry;
        Requests menu;
        // The owner expected in TileZ after the wait. The loop sets it to 0 before the press, so 0
        // means that the press left it untouched, as for own stacks and for presses without a
        // menu.
        int ownershipZ;
    } cases[] = {
        {"own army", Army(1), kUnitMenu, 0},
        {"own fleet", Fleet(1), kUnitMenu, 0},
        {"foreign army", Army(2), kForeignMenu, 2},
        {"foreign army on the human's cell", enemyOnOurLand, kForeignMenu, 1},
        {"foreign army without units", emptyEnemy, kNone, 0},
        {"own city", CityOf(1), kCityMenu, 1},
        {"foreign city", CityOf(3), kForeignMenu, 3},
        {"own site", SiteOf(1), kSiteMenu, 1},
        {"foreign site", SiteOf(2), kForeignMenu, 2},
        {"unowned city", CityOf(0), kNone, 0},
        {"own empty land", Land(1), kNone, 0},
    };
    for (const Case& c : cases) {
        Lower();
        // Without these resets an owner or position left by the previous case could satisfy the
        // expectations of the next one.
        S().TileZ.Ownership = 0;
        S().clickedPosition = {};
        Put(land_, c.entry);
        Press(land_);
        // 0.375 s and then 0.125 s make exactly 0.5 s. Both are sums of powers of two, so no
        // rounding blurs the moment at which the menu is due.
        Wait(0.375);
        EXPECT_EQ(Raised(), kNone) << c.what << ": not before the wait is over";
        Wait(0.125);
        EXPECT_EQ(Raised(), c.menu) << c.what;
        EXPECT_EQ(S().TileZ.Ownership, c.ownershipZ) << c.what;
        EXPECT_EQ(S().clickedPosition, c.menu == kNone ? Cell{} : land_) << c.what;
        EXPECT_EQ(M().currentClickState, Click::None) << c.what;
        // All cases press the same cell. The pause keeps the next press from being taken as the
        // second half of a double press.
        Wait(1);
    }
}

TEST_F(Clicks, TwoPressesOnAnOwnStackWithinTheWaitSelectItAndOpenNoMenu) {
    Put(land_, Army(1));
    Press(land_);
    Wait(0.25);
    Press(land_);
    EXPECT_EQ(M().currentClickState, Click::ShowingMovementRange);
    EXPECT_EQ(M().selectedUnitPosition, land_);
    // 41 is the id the stack made by Army carries here; the unloading test below finds the same
    // number again after the landing.
    EXPECT_EQ(M().selectedUnitID, 41);
    // 0 means that no press is waiting, so the double press has used up the first one.
    EXPECT_EQ(M().lastClickTime, 0);
    EXPECT_TRUE(AnyMark());
    // Runs past 0.5 s after the first press, when its menu would have been due, to show that the
    // selection dropped it.
    Wait(1);
    EXPECT_EQ(Raised(), kNone);
}

TEST_F(Clicks, WithoutMovementLeftTwoPressesAreTwoSinglePresses) {
    MapTileEntry tired = Army(1);
    // With its movement used, the same stack that a double press would select no longer counts as
    // selectable.
    tired.UnitsMovementUsed = 1;
    Put(land_, tired);
    Press(land_);
    Wait(0.25);
    Press(land_);
    EXPECT_EQ(M().currentClickState, Click::None);
    // The presses are at 0 s and 0.25 s. This check is at 0.625 s, later than the first press's
    // menu would have come; the menu is due at 0.75 s, half a second after the second press.
    Wait(0.375);
    EXPECT_EQ(Raised(), kNone) << "the second press started the wait again";
    Wait(0.125);
    EXPECT_EQ(Raised(), kUnitMenu);
}

TEST_F(Clicks, AnotherPressWithinTheWaitReplacesThePendingMenu) {
    // The two stacks are built alike, so it is the pressed cell that has to tell a double press
    // from two single ones.
    Put(At(1, 0), Army(1));
    Put(At(-1, 0), Army(1));
    Put(At(0, 1), CityOf(1));
    Press(At(1, 0));
    Wait(0.25);
    Press(At(-1, 0));
    EXPECT_EQ(M().currentClickState, Click::None) << "a different stack is no double press";
    Wait(0.5);
    EXPECT_EQ(Raised(), kUnitMenu);
    EXPECT_EQ(S().clickedPosition, At(-1, 0));

    Lower();
    Press(At(1, 0));
    Wait(0.25);
    Press(At(0, 1));
    // The stack was pressed at 0 s and the city at 0.25 s. At 0.625 s the stack's menu would
    // already be overdue, and the city's is due at 0.75 s.
    Wait(0.375);
    EXPECT_EQ(Raised(), kNone);
    Wait(0.125);
    EXPECT_EQ(Raised(), kCityMenu) << "0.5 s after the city press, and the stack's menu never";
    EXPECT_EQ(S().clickedPosition, At(0, 1));
}

TEST_F(Clicks, APressOnAStackHeldByAnEnemyActionIsRefusedWith33) {
    MapTileEntry held = Army(1);
    held.Indicator1 = 2;
    Put(land_, held);
    Press(land_);
    // Checked before any waiting: the refusal comes with the press itself, not half a second
    // later. The wait below then shows that no menu was left pending either.
    EXPECT_EQ(S().errorMapShow, 33);
    EXPECT_EQ(S().TileZ.Indicator1, 2);
    Wait(1);
    EXPECT_EQ(Raised(), kNone);
}

TEST_F(Clicks, WhileTheHumansAssassinationCountdownRunsPressesAreRefusedWith36) {
    // The countdown stands at 2 here and at 1 in the next test; both count as running.
    ChangeHuman([](WorkingCopy& x) { x.spyAssassination = 2; });
    const struct Case {
        const char* what;
        std::optional<MapTileEntry> entry;  // none: the cell has no entry
        int code;
    } cases[] = {
        {"own army", Army(1), 36},
        {"own city", CityOf(1), 36},
        {"empty land", Land(), 36},
        {"a cell without an entry", std::nullopt, 36},
    };
    for (const Case& c : cases) {
        // Each case expects the same code, so a 36 left from the case before would hide a press
        // that was not refused.
        S().errorMapShow = 0;
        // The last case takes the entry away altogether. It still expects 36, so the refusal may
        // not depend on finding anything under the press.
        if (c.entry) Put(land_, *c.entry);
        else Remove(land_);
        Press(land_);
        Wait(1);
        EXPECT_EQ(S().errorMapShow, c.code) << c.what;
        EXPECT_EQ(Raised(), kNone) << c.what;
    }
}

TEST_F(Clicks, TheCountdownAlsoEndsASelectionOrAJoinDisplay) {
    // The selection has to come before the countdown is set, since afterwards the presses that
    // select would themselves be refused.
    SelectArmy();
    ChangeHuman([](WorkingCopy& x) { x.spyAssassination = 1; });
    Press(At(1, 0));
    EXPECT_EQ(S().errorMapShow, 36);
    EXPECT_EQ(M().currentClickState, Click::None);
    EXPECT_FALSE(AnyMark());
    // At(1, 0) is a cell the army could have moved to, so this shows that the refused press was
    // not taken as a move as well.
    EXPECT_TRUE(M().handedOver.empty());

    S().errorMapShow = 0;
    Put(At(1, 1), Army(1));
    // Opens the join display directly, without a press. The stack at At(1, 1) would be a valid
    // partner, so the missing popup below is the countdown's doing.
    M().ShowJoinForcesIndicators(land_);
    Press(At(1, 1));
    EXPECT_EQ(S().errorMapShow, 36);
    EXPECT_EQ(M().currentClickState, Click::None);
    EXPECT_FALSE(S().showJoinForcesPopup);
}

TEST_F(Clicks, NoPressReachesTheMapDuringAComputerTurnOrOverAWidget) {
    Put(land_, Army(1));
    // With the game ended, a press that got through would open the end screen. That makes this
    // flag a probe for whether the map looked at the press at all.
    S().GameEndStatus = 1;  // not even the end of the game is looked at
    S().isAITurnInProgress = true;
    Press(land_);
    Wait(1);
    EXPECT_FALSE(S().showEndGameScreen);
    S().isAITurnInProgress = false;
    S().GameEndStatus = 0;

    platform::Canvas canvas;
    const platform::Vec2 at = ScreenOf(land_);
    auto& button = canvas.root.Add<platform::Button>("End turn");
    // A 40 by 40 rectangle starting 20 to the left of and above the press point has that point at
    // its centre. The layout that follows has to come before the press, so that the button is in
    // place.
    button.SetRect(at.x - 20, at.y - 20, 40, 40);
    canvas.Layout(1280, 720);
    M().interfaceCanvas = &canvas;
    Press(land_);
    Wait(1);
    EXPECT_EQ(Raised(), kNone);
    EXPECT_EQ(M().lastClickTime, 0) << "the press was the button's";

    // The canvas stays attached and only the button is switched off, so the press that now
    // succeeds shows that it was the widget, not the canvas, that kept the earlier one from the
    // map.
    button.SetActive(false);
    canvas.Layout(1280, 720);
    Press(land_);
    Wait(1);
    EXPECT_EQ(Raised(), kUnitMenu);
    // The canvas is a local of this test, so the map has to let go of it before it is destroyed.
    M().interfaceCanvas = nullptr;
}

TEST_F(Clicks, APressAfterTheGameHasEndedOpensTheEndScreenOnly) {
    // Only the human holds land, so the end of the game stands however it is counted.
    for (auto it = S().mapTileData.begin(); it != S().mapTileData.end(); ++it)
        if (it->second && it->second->Ownership > 1) it->second = std::make_shared<MapTileEntry>(Land());
    S().GameEndStatus = 1;
    // Pressed at any other time this stack would ask for the unit menu, which makes the absence of
    // that request meaningful.
    Put(land_, Army(1));
    Press(land_);
    Wait(1);
    EXPECT_TRUE(S().showEndGameScreen);
    EXPECT_EQ(Raised(), kNone);
}

TEST_F(Clicks, ATouchIsAPress) {
    Put(land_, Army(1));
    Touch(land_);
    Wait(0.5);
    EXPECT_EQ(Raised(), kUnitMenu);
}

TEST_F(Clicks, AnImpassableCellEndsAMovementDisplayAndIsIgnoredOtherwise) {
    const Cell rock = UnwalkableCell();
    Put(land_, Army(1));
    Press(land_);
    // Follows the first press with no wait between. Unlike the press on another stack or city
    // tested above, it does not replace the pending menu.
    Press(rock);
    Wait(1);
    EXPECT_EQ(Raised(), kUnitMenu) << "the pending menu is not cancelled";
    EXPECT_EQ(M().currentClickState, Click::None);

    Lower();
    SelectArmy();
    Press(rock);
    EXPECT_EQ(M().currentClickState, Click::None);
    EXPECT_FALSE(AnyMark());
}

TEST_F(Clicks, InTheMovementDisplayAPressMovesJoinsOrCancels) {
    // Skill 4 is what lets this commander join another. The same own stack pressed without the
    // skill is among the cancelling cases below.
    SelectArmy(WithSkill(Army(1), 4));
    Press(At(1, 0));
    // The recording map notes the state and the target cell in place of making the move, so the
    // selection stays open and the next press can be made without selecting again.
    EXPECT_EQ(M().handedOver, (std::vector<HandOver>{{Click::ShowingMovementRange, At(1, 0)}}));
    EXPECT_TRUE(AnyMark()) << "the move clears the marks itself";

    M().handedOver.clear();
    // The partner is put down after the range was drawn, so the join has to be decided from the
    // map at the time of the press and not from the marks.
    Put(At(-1, 1), Army(1));
    Press(At(-1, 1));
    EXPECT_TRUE(S().showJoinForcesPopup);
    EXPECT_EQ(S().GeneralSource, land_);
    EXPECT_EQ(S().GeneralTarget, At(-1, 1));
    EXPECT_EQ(M().currentClickState, Click::None);
    EXPECT_FALSE(AnyMark());

    const struct Case {
        const char* what;
        Cell cell;
    } cancels[] = {{"the selected cell", land_}, {"two cells away", At(2, 0)}, {"an own stack without the skill", At(-1, 1)}};
    for (const Case& c : cancels) {
        // Every cancel ends the selection, so each case needs a new one. The first case ends with
        // a press on land_ and the next begins with another at once; if the cancelling press
        // counted as half of a double press, this selection would be opened and closed again.
        SelectArmy(c.cell == At(-1, 1) ? Army(1) : WithSkill(Army(1), 4));
        Press(c.cell);
        EXPECT_EQ(M().currentClickState, Click::None) << c.what;
        EXPECT_FALSE(AnyMark()) << c.what;
    }
    EXPECT_TRUE(M().handedOver.empty());
}

TEST_F(Clicks, ARangeOnlyShownIsClosedByAnyPress) {
    Put(land_, Army(1));
    // The state is entered by hand, with one coloured tile standing for the range. The press lands
    // on a different cell, so closing does not depend on hitting the range.
    M().selectedUnitPosition = land_;
    M().currentClickState = Click::ShowingUnitRange;
    M().colorTilemap->SetTile(At(2, 2), M().unitRangeIndicatorTile);
    Press(At(3, 3));
    EXPECT_EQ(M().currentClickState, Click::None);
    EXPECT_FALSE(M().colorTilemap->HasTile(At(2, 2)));
}

TEST_F(Clicks, InTheJoinDisplayAPressOnACommanderOrCityAsksToJoin) {
    Put(land_, Army(1));
    Put(At(1, 0), Army(1));
    Put(At(0, 1), CityOf(1));
    Put(At(-1, 0), Fleet(1));
    Put(At(0, -1), Army(2));

    // The source is set once and both joins below rely on it; the line that checks GeneralSource
    // after the city press shows it is kept.
    S().GeneralSource = land_;
    M().ShowJoinForcesIndicators(land_);
    Press(At(1, 0));
    EXPECT_TRUE(S().showJoinForcesPopup);
    EXPECT_EQ(S().GeneralTarget, At(1, 0));
    EXPECT_EQ(M().currentClickState, Click::None);

    // A press ends the display whatever it hits, so it is opened again before each one.
    M().ShowJoinForcesIndicators(land_);
    Press(At(0, 1));
    EXPECT_TRUE(S().unitMoveToCity);
    EXPECT_EQ(S().GeneralSource, land_);
    EXPECT_EQ(S().clickedPosition, At(0, 1));

    S().showJoinForcesPopup = S().unitMoveToCity = false;
    // An own fleet, a foreign army, a cell with neither a stack nor a city put on it, and the
    // source itself: none of them asks for a join.
    for (const Cell& other : {At(-1, 0), At(0, -1), At(1, 1), land_}) {
        M().ShowJoinForcesIndicators(land_);
        Press(other);
        EXPECT_EQ(M().currentClickState, Click::None);
        EXPECT_FALSE(S().showJoinForcesPopup || S().unitMoveToCity) << other.x << "," << other.y;
    }

    // A fleet joins a city on land only.
    Put(land_, Fleet(1));
    // The same city twice, first with the flag set and then without it; the fleet is refused the
    // first time and accepted the second.
    Put(At(0, 1), CityOf(1, true));
    M().ShowJoinForcesIndicators(land_);
    Press(At(0, 1));
    EXPECT_FALSE(S().unitMoveToCity);
    Put(At(0, 1), CityOf(1));
    M().ShowJoinForcesIndicators(land_);
    Press(At(0, 1));
    EXPECT_TRUE(S().unitMoveToCity);
}

TEST_F(Clicks, AStrikeTakesTargetsInItsSquareOfReachAndCancelsOutsideIt) {
    // The levels set the reach for the whole table: artillery 2 reaches three cells, battleships 0
    // three, submarines 1 two and carriers 0 three.
    ChangeHuman([](WorkingCopy& x) {
        x.TechArtillery = 2;
        x.TechBattleships = 0;
        x.TechSubmarines = 1;
        x.TechAircraftCarriers = 0;
    });
    const std::vector<UnitsDataEntry> artillery{{1, 1, 4, 10}}, battleships{{1, 1, 12, 3}}, submarines{{1, 1, 14, 2}};
    const struct Case {
        const char* what;
        Click state;
        // What the source must hold depends on the state. Artillery from an army without guns is
        // refused even one cell away, while a storm is accepted from a cell without a fleet.
        MapTileEntry source;
        bool fromCity;
        // Distance is the larger of the two offsets, so the reach is a square: (3, -3) is three
        // cells away and taken at reach 3, (-4, 3) is four and refused.
        Cell target;
        bool taken;
    } cases[] = {
        {"artillery, tech 2, three cells", Click::ActivateArtilleryShelling, Army(1, artillery), false, At(3, -3), true},
        {"artillery, four cells", Click::ActivateArtilleryShelling, Army(1, artillery), false, At(4, 0), false},
        {"artillery without guns", Click::ActivateArtilleryShelling, Army(1), false, At(1, 0), false},
        {"city artillery", Click::ActivateArtilleryShelling, CityOf(1), true, At(0, 3), true},
        {"city artillery from a cell without a city", Click::ActivateArtilleryShelling, Land(1), true, At(0, 1), false},
        {"battleships, tech 0, three cells", Click::ActivateBattleshipBombardment, Fleet(1, battleships), false,
         At(-3, 3), true},
        {"battleships, four cells", Click::ActivateBattleshipBombardment, Fleet(1, battleships), false, At(-4, 3),
         false},
        {"submarines, tech 1, two cells", Click::ActivateSubmarineStriking, Fleet(1, submarines), false, At(2, 2), true},
        {"submarines, three cells", Click::ActivateSubmarineStriking, Fleet(1, submarines), false, At(3, 0), false},
        {"storm, carriers 0, three cells diagonally", Click::ActivateStormAtSea, Fleet(1), false, At(3, 3), true},
        {"storm, four cells", Click::ActivateStormAtSea, Fleet(1), false, At(4, 4), false},
        {"storm from a cell without a fleet", Click::ActivateStormAtSea, Sea(1), false, At(-3, 0), true},
    };
    for (const Case& c : cases) {
        M().handedOver.clear();
        Put(land_, c.source);
        S().artillerySourceIsCity = c.fromCity;
        M().selectedUnitPosition = land_;
        M().currentClickState = c.state;
        // One tile stands for the drawn range, so that a refused press can be seen to clear it.
        M().colorTilemap->SetTile(At(1, 1), M().unitRangeIndicatorTile);
        Press(c.target);
        if (c.taken) {
            EXPECT_EQ(M().handedOver, (std::vector<HandOver>{{c.state, c.target}})) << c.what;
            EXPECT_EQ(S().Attacker.PlayerID, 1) << c.what;
        } else {
            EXPECT_TRUE(M().handedOver.empty()) << c.what;
            EXPECT_EQ(M().currentClickState, Click::None) << c.what;
            EXPECT_FALSE(M().colorTilemap->HasTile(At(1, 1))) << c.what;
        }
    }
}

TEST_F(Clicks, OnePressInTheShipStatesLoadsOrUnloadsAndEndsThem) {
    const std::vector<UnitsDataEntry> transports{{1, 1, 11, 20}};
    Put(land_, Fleet(1, transports));
    Put(At(1, 0), Army(1));
    Put(At(-1, 0), Army(1));
    Put(At(0, 1), Army(2));

    // A foreign army, a cell two away and the fleet itself. Each refusal also ends the state, so
    // the highlight is renewed for every press.
    for (const Cell& refused : {At(0, 1), At(2, 0), land_}) {
        M().HighlightLoadableGenerals(land_);
        Press(refused);
        EXPECT_EQ(M().currentClickState, Click::None);
        EXPECT_FALSE(S().mapTileData.find(land_)->get()->IsCarryingUnit);
    }
    M().HighlightLoadableGenerals(land_);
    EXPECT_FALSE(NameAt(M().indicatorTilemap, At(1, 0)).empty());
    Press(At(1, 0));
    EXPECT_TRUE(S().mapTileData.find(land_)->get()->IsCarryingUnit);
    // Loading takes the army off its cell; an id of 0 means that no stack stands there.
    EXPECT_EQ(S().mapTileData.find(At(1, 0))->get()->UnitsID, 0);
    EXPECT_EQ(M().currentClickState, Click::None);
    EXPECT_EQ(M().indicatorTilemap->TileCount(), 0u);

    // The first cell is still occupied by the other own army, the second is two cells away. After
    // either refusal the army must remain aboard.
    for (const Cell& refused : {At(-1, 0), At(0, 2)}) {
        M().HighlightUnloadableTiles(land_);
        Press(refused);
        EXPECT_EQ(M().currentClickState, Click::None);
        EXPECT_TRUE(S().mapTileData.find(land_)->get()->IsCarryingUnit);
    }
    M().HighlightUnloadableTiles(land_);
    Press(At(1, 1));
    EXPECT_FALSE(S().mapTileData.find(land_)->get()->IsCarryingUnit);
    // The army lands with the id it had before boarding, on a diagonal neighbour of the fleet.
    EXPECT_EQ(S().mapTileData.find(At(1, 1))->get()->UnitsID, 41);
}

TEST_F(Clicks, F5DrawsEveryCellFromTheSavedMap) {
    Put(land_, CityOf(1));
    // Wipes the picture but not the saved entry, so the city can come back only by being drawn
    // from the data again.
    M().overlayTilemap->SetTile(land_, nullptr);
    platform::Input::Get().BeginFrame();
    // The key goes down after the input frame has begun and before the engine runs its frame, so
    // that this frame sees the press. It is released afterwards so that it does not stay held.
    platform::Input::Get().PressKey(platform::Key::F5);
    GetEngine().Frame(kFrame);
    platform::Input::Get().ReleaseKey(platform::Key::F5);
    EXPECT_EQ(NameAt(M().overlayTilemap, land_), "ScaledCityTile");
}

}  // namespace
}  // namespace gridfront::maptest
