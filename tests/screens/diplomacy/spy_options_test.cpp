// The spy options over a saved game of map 2: which missions each target, set of unlocked
// options, satellite level and drones show, the title and prices, and the road to the approval.
#include "screens/diplomacy/menu_select_spy_options.h"

#include <set>

#include "screens/units/units_fixture.h"
#include "screens/war/pop_mission_approval.h"

namespace gridfront::testing {
namespace {

constexpr int kForeign = 2;
// The rows that ShownMissions asks about. The menu keys its rows by mission number, so a mission
// missing from this list would never be noticed, whether shown or hidden.
constexpr int kMissions[] = {101, 102, 103, 104, 105, 201, 202, 203, 204, 205,
                             206, 207, 208, 209, 210, 211, 212, 213, 301, 302};

enum class Target { City, Site, Stack };

// A test sets the target with Aim and the human's means with Means, then opens the menu from the
// map; the menu decides on its rows from those two.
class SpyOptions : public UnitScreens {
protected:
    // Fills the copy of the selected cell directly, without a real target on the map. It starts
    // from an empty copy so that a city or stack of the previous case leaves no id behind. The
    // overlay is 1 for a city, 2 for a site and 3 for a stack.
    void Aim(Target target, int owner = kForeign) {
        CellCopy& z = State().TileZ;
        z = CellCopy{};
        z.Ownership = owner;
        switch (target) {
            case Target::City: z.OverlayID = 1, z.CityID = 4, z.CityName = "Varnholm"; break;
            case Target::Site: z.OverlayID = 2, z.ResourceID = 3, z.ResourceType = 3; break;
            case Target::Stack: z.OverlayID = 3, z.UnitsID = 5, z.UnitsGeneralType = 1, z.UnitsGeneralName = "Orsk"; break;
        }
    }
    // Switches options 5 to 10 together, so the cases compare none with all and do not tell which
    // option unlocks which mission.
    void Means(bool options, int satellite, int drones, int droneLevel) {
        Human([&](WorkingCopy& x) { x.TechSatellite = satellite, x.Drones = drones, x.TechDrones = droneLevel; });
        for (int n = 5; n <= 10; ++n) Option(n, options);
    }
    menuSelectSpyOptions& Menu() { return FromMap<menuSelectSpyOptions>(ScreenId::menuSelectSpyOptions); }
    // Menu() goes through the map each time, so the rows reflect the target and the means set just
    // before.
    std::set<int> ShownMissions() {
        auto& menu = Menu();
        std::set<int> shown;
        for (int mission : kMissions)
            if (menu.RowOf(mission)->IsActiveSelf()) shown.insert(mission);
        return shown;
    }
};

TEST_F(SpyOptions, EachTargetShowsTheMissionsThatFitItAndTheMeans) {
    const std::set<int> country = {201, 202, 203, 204, 205, 206, 207, 210, 212};
    const std::set<int> everyCountry = {201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213};
    // Takes the set by value, so the shared constant stays as it is and only the copy gains the
    // extra missions.
    auto with = [](std::set<int> s, std::initializer_list<int> more) {
        s.insert(more);
        return s;
    };
    // Mission 301 needs satellites at 10, and 9 is not enough. Mission 302 needs both drones and
    // their level: 3 drones at level 0 show nothing, and neither does level 1 without drones. The
    // human's own city shows no mission, whatever the means.
    const struct Case {
        const char* what;
        Target target;
        int owner;
        bool options;
        int satellite, drones, droneLevel;
        std::set<int> shown;
    } cases[] = {
        {"stack, no options", Target::Stack, kForeign, false, 0, 0, 0, {101, 102, 103}},
        {"stack, every option", Target::Stack, kForeign, true, 0, 0, 0, {101, 102, 103, 104, 105}},
        {"city, no options", Target::City, kForeign, false, 0, 0, 0, country},
        {"city, every option, satellites at 10", Target::City, kForeign, true, 10, 0, 0, with(everyCountry, {301})},
        {"site, satellites at 9", Target::Site, kForeign, true, 9, 0, 0, {}},
        {"site, satellites at 10", Target::Site, kForeign, true, 10, 0, 0, {301}},
        {"site, drones and their level", Target::Site, kForeign, true, 0, 3, 1, {302}},
        {"site, drones without their level", Target::Site, kForeign, true, 0, 3, 0, {}},
        {"site, the level without drones", Target::Site, kForeign, true, 0, 0, 1, {}},
        {"the human's own city", Target::City, kHumanPlayerID, true, 10, 3, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Means(c.options, c.satellite, c.drones, c.droneLevel);
        Aim(c.target, c.owner);
        EXPECT_EQ(ShownMissions(), c.shown);
    }
}

TEST_F(SpyOptions, TheTitleAndLabelsShowMoneyLimitsAndPrices) {
    Human([](WorkingCopy& x) { x.Money = 1234567, x.TechEspionage = 5, x.spyActionsUsed = 2; });
    Aim(Target::City);
    auto& menu = Menu();
    EXPECT_EQ(menu.menuTitle->text, "Spy mission against Varnholm");
    EXPECT_EQ(menu.menuSubTitle->text,
              "Your money: $1,234,567\r\n"
              "Spy missions your espionage allows this turn: 3\r\nSpy missions sent this turn: 2");
    // Rows 101 and 201 carry the same label and price. Row 101 belongs to a stack and is hidden
    // for a city, but its caption is filled in all the same.
    EXPECT_EQ(menu.RowOf(101)->Caption()->text, menu.RowOf(201)->Caption()->text);
    EXPECT_NE(menu.RowOf(201)->Caption()->text.find(" $55,000"), std::string::npos) << menu.RowOf(201)->Caption()->text;
    EXPECT_NE(menu.RowOf(302)->Caption()->text.find(" $2,500"), std::string::npos);
}

TEST_F(SpyOptions, ARowOpensTheApprovalForItsMissionAndCancelComesBack) {
    Aim(Target::City);
    Tap(Menu().RowOf(203));
    Frames(2);
    ASSERT_EQ(Shown(), ScreenId::popMissionApproval);
    EXPECT_EQ(State().spySelectedMission, 203);
    EXPECT_EQ(State().optionViewScreen, popMissionApproval::kSpyMode);
    Tap(Get<popMissionApproval>(ScreenId::popMissionApproval).cancelButton);
    Frames(2);
    ASSERT_EQ(Shown(), ScreenId::menuSelectSpyOptions);
    // Cancelling clears the chosen mission, so the 203 picked before does not remain selected when
    // the options come back.
    EXPECT_EQ(State().spySelectedMission, 0);
    Tap(Get<menuSelectSpyOptions>(ScreenId::menuSelectSpyOptions).backButton);
    Frames(2);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
}

}  // namespace
}  // namespace gridfront::testing
