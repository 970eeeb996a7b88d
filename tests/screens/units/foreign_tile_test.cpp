// The menu of a foreign cell: the roads it offers by target and the human's means, what it hands
// over to them, and a cell that is no one's.
#include "screens/units/menu_select_unit_options_ai.h"

#include "units_fixture.h"

namespace gridfront::testing {
namespace {

using testsupport::Groups;

// The owner of the target cells; the human is player 1.
constexpr int kForeign = 2;

class ForeignTile : public UnitScreens {
protected:
    // A cell of the foreign country away from the human's general, clicked.
    TilePtr Target() {
        // Four cells along x from the general, so the cell holds none of the human's own units.
        const Cell at{GeneralCell().x + 4, GeneralCell().y, 0};
        TilePtr tile = testsupport::OnStore(State(), testsupport::NewCell(at, kForeign), true);
        // The menu takes its target from the clicked position, so this has to be set before the
        // menu opens.
        State().clickedPosition = at;
        return tile;
    }
    // Opens the menu from the map on each call, so a change to the cell or the human's means since
    // the last call is taken into account.
    menuSelectUnitOptionsAI& Menu() { return FromMap<menuSelectUnitOptionsAI>(ScreenId::menuSelectUnitOptionsAI); }
    bool SpyShown() { return Menu().OptionTextShow1->IsActiveSelf(); }
};

// A site can be spied on with at least 10 satellites, or with drones together with their
// technology; 9 satellites, or drones alone, are not enough.
TEST_F(ForeignTile, SpyMissionsAreOfferedByTargetAndASiteNeedsSatellitesOrDrones) {
    const struct Case {
        const char* what;
        int satellite, drones, droneTechnology;
        bool spy;
    } sites[] = {
        {"satellites at 9, no drones", 9, 0, 0, false},
        {"satellites at 10", 10, 0, 0, true},
        {"drones without their technology", 0, 5, 0, false},
        {"drones and their technology", 0, 5, 1, true},
    };
    for (const Case& c : sites) {
        SCOPED_TRACE(c.what);
        // All three means are set in each case, so nothing carries over from the case before.
        Human([&](WorkingCopy& x) { x.TechSatellite = c.satellite, x.Drones = c.drones, x.TechDrones = c.droneTechnology; });
        testsupport::PutSite(*Target(), {.ResourceDesignatedID = 7, .ResourceOwnership = kForeign, .ResourceType = 3,
                                         .ResourceLevel = 1, .ResourceDefendingAntiAir = 40});
        auto& menu = Menu();
        EXPECT_EQ(menu.OptionTextShow1->IsActiveSelf(), c.spy);
        // Diplomacy and war stay on offer in each case, since they do not depend on the human's
        // satellites or drones.
        EXPECT_TRUE(menu.diplomacyButton->IsActiveSelf() && menu.warButton->IsActiveSelf());
        EXPECT_EQ(State().TileZ.dataAntiAir, 40);
        EXPECT_EQ(State().TileZ.ResourceType, 3);
    }
    // A stack is spied on; the same stack at work on its cell is not.
    TilePtr stack = Target();
    testsupport::PutStack(*stack, {.owner = kForeign, .id = 4, .units = NewList(Groups(kForeign, {{1, 9}, {5, 12}}))});
    EXPECT_TRUE(SpyShown());
    // The 12 is the quantity of the group of type 5; the 9 of type 1 do not count as anti-air.
    EXPECT_EQ(State().TileZ.dataAntiAir, 12);
    // The pointer refers to the cell in the store, so the menu sees this change the next time it
    // opens.
    stack->OverlayID = 6;
    EXPECT_FALSE(SpyShown());
}

// When a cell holds both, the city wins: the stack's id 4 and its 12 anti-air units must not
// appear in the copied cell.
TEST_F(ForeignTile, ACityWithAStackFillsTheCityAloneAndTheTargetIsHandedOver) {
    TilePtr tile = Target();
    testsupport::PutStack(*tile, {.owner = kForeign, .id = 4, .units = NewList(Groups(kForeign, {{5, 12}}))});
    testsupport::PutCity(*tile, {.CityDesignatedID = 9, .CityOwnership = kForeign, .CityName = "Varnholm",
                                 .CityLevel = 3});
    auto& menu = Menu();
    const CellCopy& z = State().TileZ;
    EXPECT_EQ(z.CityName, "Varnholm");
    EXPECT_EQ(z.CityLevel, 3);
    EXPECT_EQ(z.UnitsID, 0) << "the stack's fields stay cleared";
    EXPECT_EQ(z.dataAntiAir, 0) << "a city without anti-air leaves it at 0";
    EXPECT_EQ(menu.menuTitle->text, "Foreign territory\r\nTarget: Varnholm");
    EXPECT_EQ(State().Z.PlayerID, kForeign);
    // The two sides are handed over separately: the target's owner in Z and the human as the
    // attacker.
    EXPECT_EQ(State().Attacker.PlayerID, 1);
    EXPECT_TRUE(menu.OptionTextShow1->IsActiveSelf());
    EXPECT_TRUE(menu.warButton->interactable);
}

TEST_F(ForeignTile, ACellOfNoOneOrNoCellSendsThePlayerBackToTheMap) {
    // Owner 0 means the cell is no one's. The change is made on the stored cell, after Target has
    // set the click.
    Target()->Ownership = 0;
    Menu();
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    // No cell exists at this position, so the menu has to cope with a lookup that finds nothing.
    State().clickedPosition = {500, 500, 0};
    Menu();
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
}

}  // namespace
}  // namespace gridfront::testing
