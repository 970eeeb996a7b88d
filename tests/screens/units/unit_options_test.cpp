// The orders of an own stack: which of the thirteen actions each stack gets, what choosing one
// hands to the map or opens, and what still works while the computer countries play.
#include "screens/units/menu_select_unit_options.h"

#include <set>

#include "screens/flow/confirmation_dialogs.h"
#include "units_fixture.h"

namespace gridfront::testing {
namespace {

using testsupport::Groups;
using testsupport::Stack;

constexpr int kGeneral = 1, kAdmiral = 2;

class UnitOptions : public UnitScreens {
protected:
    menuSelectUnitOptions& Orders() { return FromMap<menuSelectUnitOptions>(ScreenId::menuSelectUnitOptions); }
    // The eight cells about the general's.
    std::vector<Cell> Around() const {
        const Cell at = GeneralCell();
        std::vector<Cell> around;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy) around.push_back({at.x + dx, at.y + dy, 0});
        return around;
    }
    std::set<int> ShownActions(menuSelectUnitOptions& menu) {
        std::set<int> shown;
        for (int n = 1; n <= menuSelectUnitOptions::kActions; ++n)
            if (menu.OptionShow[static_cast<std::size_t>(n)]->IsActiveSelf()) shown.insert(n);
        return shown;
    }
};

TEST_F(UnitOptions, EachActionIsOfferedOnlyWhenTheStackCanCarryItOut) {
    const std::vector<Cell> around = Around();
    const struct Case {
        const char* what;
        Stack stack;
        std::function<void(MapTileEntry&)> more;
        std::set<int> shown;
    } cases[] = {
        {"a general with 3 artillery and an attack left",
         {.owner = 1, .id = 1, .units = NewList(Groups(1, {{1, 500}, {4, 3}}))}, {}, {1, 2, 3, 4, 6}},
        {"the same general with every attack used", {.owner = 1, .id = 1, .units = NewList(Groups(1, {{4, 3}}))},
         [](MapTileEntry& t) { t.UnitsAttacksUsed = 1; }, {1, 2, 3, 6}},
        {"a general whose moves are used, able to fortify", {.owner = 1, .id = 1, .units = NewList(Groups(1, {{1, 9}}))},
         [](MapTileEntry& t) {
             t.UnitsMovementUsed = 1;
             t.UnitsGeneralSkills = NewList<SkillsDataEntry>({{3, 1}});
         },
         {1, 3, 5, 6}},
        {"an admiral with a carrier, 4 battleships and 1 submarine",
         {.owner = 1, .id = 1, .commanderType = kAdmiral, .units = NewList(Groups(1, {{13, 1}, {12, 4}, {14, 1}}))}, {},
         {1, 2, 3, 6, 9, 10}},
        {"the same admiral with 2 submarines",
         {.owner = 1, .id = 1, .commanderType = kAdmiral, .units = NewList(Groups(1, {{13, 1}, {12, 4}, {14, 2}}))}, {},
         {1, 2, 3, 6, 9, 10, 11}},
        {"a stack of another country", {.owner = 2, .id = 1, .units = NewList(Groups(2, {{4, 3}}))}, {}, {1, 3, 6}},
        // Which commanders can join is the map's to mark; the menu asks for any beside on the
        // same owner's land.
        {"a general who can join forces beside an admiral of the cell's owner",
         {.owner = 1, .id = 1, .units = NewList(Groups(1, {{1, 9}}))},
         [this, &around](MapTileEntry& t) {
             t.UnitsGeneralSkills = NewList<SkillsDataEntry>({{4, 1}});
             TilePtr fleet = testsupport::OnStore(State(), testsupport::NewCell(around[0], t.Ownership, true));
             testsupport::PutStack(*fleet, {.owner = 1, .id = 2, .commanderType = kAdmiral});
         },
         {1, 2, 3, 6, 7}},
    };
    Option(34, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No army beside the fleets, no free land about them.
        for (const Cell& n : around) testsupport::OnStore(State(), testsupport::NewCell(n, 0, true));
        TilePtr tile = Plant(c.stack);
        if (c.more) c.more(*tile);
        EXPECT_EQ(ShownActions(Orders()), c.shown);
    }
    Option(34, false);
    Plant({.owner = 1, .id = 1, .commanderType = kAdmiral, .units = NewList(Groups(1, {{13, 1}, {12, 4}, {14, 2}}))});
    EXPECT_FALSE(Orders().Offered(11)) << "no storm at sea without the option";
}

TEST_F(UnitOptions, TheChangeOfCommanderNamesTheKindAndNeedsTheKindsOption) {
    const struct Case {
        int type;
        bool armyOption, fleetOption, offered;
        const char* caption;
    } cases[] = {
        {kGeneral, true, false, true, "Change General"},  {kGeneral, false, true, false, "Change General"},
        {kAdmiral, false, true, true, "Change Admiral"},  {kAdmiral, true, false, false, "Change Admiral"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Option(3, c.armyOption);
        Option(4, c.fleetOption);
        Plant({.owner = 1, .id = 1, .commanderType = c.type, .units = NewList(Groups(1, {{1, 9}}))});
        auto& menu = Orders();
        EXPECT_EQ(menu.Offered(8), c.offered);
        EXPECT_EQ(menu.OptionText[8]->text, c.caption);
    }
}

TEST_F(UnitOptions, LoadingNeedsAnArmyBesideAndUnloadingFreeLandWhereAMissingCellCounts) {
    const std::vector<Cell> around = Around();
    for (const Cell& n : around) testsupport::OnStore(State(), testsupport::NewCell(n, 0, true));
    const Stack fleet{.owner = 1, .id = 1, .commanderType = kAdmiral, .units = NewList(Groups(1, {{11, 30}}))};

    TilePtr admiral = Plant(fleet);
    EXPECT_FALSE(Orders().Offered(12)) << "no army beside";
    TilePtr army = testsupport::OnStore(State(), testsupport::NewCell(around[0], 1));
    testsupport::PutStack(*army, {.owner = 1, .id = 2, .units = NewList(Groups(1, {{1, 9}}))});
    EXPECT_TRUE(Orders().Offered(12));
    EXPECT_FALSE(Orders().Offered(13));

    admiral->IsCarryingUnit = true;
    auto& carrying = Orders();
    EXPECT_FALSE(carrying.Offered(12)) << "a fleet carries one army";
    EXPECT_FALSE(carrying.Offered(13)) << "the only land beside is taken";
    // A cell the store does not hold, on land by the map's tables, is free to land on.
    const std::string map = State().currentMapName;
    for (const Cell& n : around)
        if (!Maps::IsTileSea(map, n) && !Maps::IsTileUnwalkable(map, n) && n != around[0]) {
            State().mapTileData.erase(n);
            break;
        }
    EXPECT_TRUE(Orders().Offered(13));
}

// What a choice does: the request it hands to the map, or the screen it opens; and while the
// computer countries play, the map's requests are held back and the menu stays.
TEST_F(UnitOptions, ChoicesHandTheirRequestToTheMapExceptInTheComputersTurn) {
    Plant({.owner = 1, .id = 1, .units = NewList(Groups(1, {{1, 9}, {4, 3}}))});
    Zorv_Handler& s = State();
    const struct Case {
        int action;
        bool MapRequests::*request;
    } cases[] = {
        {2, &MapRequests::showMovement},
        {4, &MapRequests::showArtilleryShellingRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        auto& menu = Orders();
        s.isAITurnInProgress = true;
        menu.selectedUnitAction(c.action);
        EXPECT_EQ(Shown(), ScreenId::menuSelectUnitOptions);
        EXPECT_FALSE(s.*c.request);
        s.isAITurnInProgress = false;
        s.artillerySourceIsCity = true;
        menu.selectedUnitAction(c.action);
        EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
        EXPECT_FALSE(s.artillerySourceIsCity) << "the range starts at the stack";
        EXPECT_TRUE(s.*c.request);
        Frame();  // the map acts on it
        EXPECT_FALSE(s.*c.request);
    }
    // The view opens from the map on the next frame.
    Orders().selectedUnitAction(1);
    Frame();
    EXPECT_EQ(Shown(), ScreenId::popUnitView);
    // Disbanding is asked about in the computer's turn too, from the clicked cell alone.
    s.isAITurnInProgress = true;
    auto& menu = Orders();
    EXPECT_GE(s.TileZ.UnitsID, 1);
    menu.selectedUnitAction(6);
    s.isAITurnInProgress = false;
    EXPECT_EQ(Shown(), ScreenId::popDecideYesOrNo);
    EXPECT_EQ(s.optionViewScreen, 1);
    EXPECT_EQ(s.TileZ.UnitsID, 0);
    menu.selectedUnitAction(99);
    EXPECT_EQ(Shown(), ScreenId::popDecideYesOrNo) << "an unknown action does nothing";
}

}  // namespace
}  // namespace gridfront::testing
