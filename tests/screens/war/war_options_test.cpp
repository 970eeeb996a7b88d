// The war options over a saved game of map 2: which actions each target, stock, map and set of
// unlocked options shows, the title, and the roads to the approval, back from it and to the map.
#include "screens/war/menu_select_war_options.h"

#include <set>

#include "screens/units/menu_select_unit_options_ai.h"
#include "screens/units/units_fixture.h"
#include "screens/war/pop_mission_approval.h"

namespace gridfront::testing {
namespace {

constexpr int kForeign = 2;
constexpr int kSeaMap = 3, kLandMap = 2;
// ShownActions asks about these ids alone and dereferences the row of each, so an id listed here
// needs a row in the menu, shown or hidden, and a new action has to be listed before a case can
// expect it.
constexpr int kActions[] = {102, 103, 106, 108, 109, 110, 111, 112, 113, 202, 204,
                            205, 207, 208, 209, 210, 212, 215, 216, 217, 218};

enum class Target { City, Site, Army, Fleet, Fortified };

class WarOptions : public UnitScreens {
protected:
    // The cell copy as the foreign cell's menu leaves it for a target of the kind.
    void Aim(Target target, int owner = kForeign) {
        CellCopy& z = State().TileZ;
        // Starting from an empty copy keeps an earlier case's city, site or stack out of this one,
        // since each branch below fills only the fields of its own kind.
        z = CellCopy{};
        z.Ownership = owner;
        switch (target) {
            case Target::City: z.OverlayID = 1, z.CityID = 4, z.CityName = "Varnholm"; break;
            case Target::Site: z.OverlayID = 2, z.ResourceID = 3, z.ResourceType = 3; break;
            case Target::Army: z.OverlayID = 3, z.UnitsID = 5, z.UnitsGeneralType = 1, z.UnitsGeneralName = "Orsk"; break;
            case Target::Fleet: z.OverlayID = 3, z.UnitsID = 6, z.UnitsGeneralType = 2, z.UnitsGeneralName = "Tal"; break;
            // Fortified has overlay 5 but carries the same stack id and general type as Army, and
            // it leaves the general's name unset, which the title test below relies on.
            case Target::Fortified: z.OverlayID = 5, z.UnitsID = 5, z.UnitsGeneralType = 1; break;
        }
    }
    void Means(int missiles, int map, bool options) {
        Human([&](WorkingCopy& x) { x.BallisticMissiles = missiles, x.GameMap = map; });
        // The four options go on or off together. With them off a city loses 202, 204, 205 and
        // 212, and an army loses 102 and 106.
        for (int n = 11; n <= 14; ++n) Option(n, options);
    }
    menuSelectWarOptions& Menu() { return FromMap<menuSelectWarOptions>(ScreenId::menuSelectWarOptions); }
    std::set<int> ShownActions() {
        // The target and the means have to be set before this, because the rows are read from the
        // menu as this call brings it up.
        auto& menu = Menu();
        std::set<int> shown;
        for (int action : kActions)
            if (menu.RowOf(action)->IsActiveSelf()) shown.insert(action);
        return shown;
    }
};

// After the full cases, each one changes a single respect, so the missing ids show what it
// governs. Without missiles a city loses 209 and 210, a site 217 and 218, a fleet 110 and 112;
// without sea a city loses 204 and 205 and an army 106. A city of the human or of no one offers
// nothing at all.
TEST_F(WarOptions, EachTargetShowsTheActionsThatFitItsKindAndTheMeans) {
    const struct Case {
        const char* what;
        Target target;
        int owner, missiles, map;
        bool options;
        std::set<int> shown;
    } cases[] = {
        {"city, everything", Target::City, kForeign, 5, kSeaMap, true,
         {202, 204, 205, 207, 208, 209, 210, 212, 215}},
        {"site, everything", Target::Site, kForeign, 5, kSeaMap, true, {216, 217, 218}},
        {"army, everything", Target::Army, kForeign, 5, kSeaMap, true, {102, 103, 106, 108, 110, 111, 113}},
        {"fleet, everything", Target::Fleet, kForeign, 5, kSeaMap, true, {102, 103, 106, 109, 110, 112, 113}},
        {"a fortified army keeps its stack actions", Target::Fortified, kForeign, 5, kSeaMap, true,
         {102, 103, 106, 108, 110, 111, 113}},
        {"city, no missiles", Target::City, kForeign, 0, kSeaMap, true, {202, 204, 205, 207, 208, 212, 215}},
        {"site, no missiles", Target::Site, kForeign, 0, kSeaMap, true, {216}},
        {"fleet, no missiles", Target::Fleet, kForeign, 0, kSeaMap, true, {102, 103, 106, 109, 113}},
        {"city, no sea", Target::City, kForeign, 5, kLandMap, true, {202, 207, 208, 209, 210, 212, 215}},
        {"army, no sea", Target::Army, kForeign, 5, kLandMap, true, {102, 103, 108, 110, 111, 113}},
        {"city, no options", Target::City, kForeign, 5, kSeaMap, false, {207, 208, 209, 210, 215}},
        {"army, no options", Target::Army, kForeign, 5, kSeaMap, false, {103, 108, 110, 111, 113}},
        {"the human's own city", Target::City, kHumanPlayerID, 5, kSeaMap, true, {}},
        {"a city of no one", Target::City, 0, 5, kSeaMap, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Means(c.missiles, c.map, c.options);
        Aim(c.target, c.owner);
        EXPECT_EQ(ShownActions(), c.shown);
    }
}

TEST_F(WarOptions, TheTitleNamesTheTargetAndTheTurnsAllowanceAndUse) {
    Human([](WorkingCopy& x) { x.TechLogisticsNetwork = 3, x.warActionsUsed = 3; });
    const struct {
        Target target;
        const char* name;
    } cases[] = {{Target::City, "Varnholm"}, {Target::Army, "Orsk"}, {Target::Fortified, "???"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Aim(c.target);
        auto& menu = Menu();
        EXPECT_EQ(menu.menuTitle->text, std::string("War action against ") + c.name);
        EXPECT_EQ(menu.menuSubTitle->text,
                  "War actions your logistics network allows this turn: 3\r\nWar actions used this turn: 3");
    }
    // The allowance used up, the actions are still offered: the approval refuses them.
    EXPECT_TRUE(Menu().RowOf(103)->IsActiveSelf());
}

// The foreign cell's war road opens the menu; a row hands its action to the approval, whose
// cancel comes back with the choice cleared; back leads to the map.
TEST_F(WarOptions, ARowOpensTheApprovalForItsActionAndTheRoadsLeadBack) {
    const Cell at{GeneralCell().x + 4, GeneralCell().y, 0};
    // Aim is not used here: the city stands on a real tile, and the cell copy has to come from the
    // foreign cell's menu on the way.
    TilePtr tile = testsupport::OnStore(State(), testsupport::NewCell(at, kForeign), true);
    testsupport::PutCity(*tile, {.CityDesignatedID = 9, .CityOwnership = kForeign, .CityName = "Varnholm"});
    State().clickedPosition = at;
    auto& foreign = FromMap<menuSelectUnitOptionsAI>(ScreenId::menuSelectUnitOptionsAI);
    ASSERT_TRUE(foreign.warButton->interactable);
    Tap(foreign.warButton);
    Frames(2);
    ASSERT_EQ(Shown(), ScreenId::menuSelectWarOptions);
    // This reference is used again after the approval closes, so it counts on the menu object
    // outliving that trip.
    auto& menu = Get<menuSelectWarOptions>(ScreenId::menuSelectWarOptions);
    Tap(menu.RowOf(215));
    Frames(2);
    ASSERT_EQ(Shown(), ScreenId::popMissionApproval);
    // The choice travels to the approval in the state: the action id here, with the war mode
    // beside it.
    EXPECT_EQ(State().warSelectedMission, 215);
    EXPECT_EQ(State().optionViewScreen, popMissionApproval::kWarMode);
    EXPECT_EQ(Get<popMissionApproval>(ScreenId::popMissionApproval).menuTitle->text, "War action against Varnholm");
    Tap(Get<popMissionApproval>(ScreenId::popMissionApproval).cancelButton);
    Frames(2);
    ASSERT_EQ(Shown(), ScreenId::menuSelectWarOptions);
    EXPECT_EQ(State().warSelectedMission, 0);
    // A city's row shows only for a foreign owner, so seeing 215 again means TileZ still holds the
    // city of country 2.
    EXPECT_TRUE(menu.RowOf(215)->IsActiveSelf()) << "the cell copy survives the return";
    // Escape goes straight to the map, past the foreign cell's menu that opened this one.
    Press(platform::Key::Escape);
    Frames(2);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
}

}  // namespace
}  // namespace gridfront::testing
