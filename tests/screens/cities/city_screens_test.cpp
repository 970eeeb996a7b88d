// The city and site screens over a game on map 2, opened the way the player opens them: a press
// on the human's main city or site, then the menus' rows; their labels read as the player sees
// them, and every road back leads where it should.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "actions/city_actions.h"
#include "rules/flags.h"
#include "screens/cities/menu_select_city_create_general.h"
#include "screens/cities/menu_select_city_defenses.h"
#include "screens/cities/menu_select_city_options.h"
#include "screens/cities/menu_select_city_upgrade.h"
#include "screens/cities/menu_select_resource_defenses.h"
#include "screens/cities/menu_select_resource_options.h"
#include "screens/cities/menu_select_resource_upgrade.h"
#include "screens/cities/pop_city_view.h"
#include "screens/cities/pop_resource_view.h"
#include "screens/flow/map_screen_fixture.h"
#include "screens/flow/pop_error_show.h"
#include "state/database.h"
#include "state/functions.h"

namespace gridfront::testing {
namespace {

using platform::Key;

// Drives the city and site screens through the screen host, with presses on map cells, taps on
// rows and the Escape key, and checks which screen is shown and what it says. The fixture starts
// from a saved game and keeps the cell of player 1's main city. Tests prepare a case by changing
// the records of the live cells and the player's money directly, then open a screen, which reads
// them on opening. Where a test opens a screen through the host instead of a press, it must set
// clickedPosition first, because the screens take their place from it.
class CityScreens : public MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        SavedGame();
        // A fatal failure inside a helper ends only that helper, so it is asked for here before
        // the main city's position is dereferenced.
        ASSERT_FALSE(HasFatalFailure());
        city = *Map().GetMainCityTilePosition(1);
    }
    // Looks the record up again on each call. Purchases can save and reload the map, so call this
    // again afterwards instead of keeping the reference.
    CitiesDataEntry& TheCity() { return *actions::CityRecordOf(*Map().GetTileData(city)); }
    // A site of the map without a stack on it, made the human's.
    std::optional<Cell> OwnSite() {
        for (const auto& [key, tile] : State().mapTileData) {
            // Empty entries, cells without a site, and cells with a stack or a city are passed
            // over, since a press on those could lead to something other than the site's menu.
            if (!tile || tile->ResourceID <= 0 || tile->UnitsID != 0 || tile->CityID != 0) continue;
            // The owner is held twice, on the cell and in the site's record, and both have to
            // agree.
            tile->Ownership = 1;
            actions::SiteRecordOf(*tile)->ResourceOwnership = 1;
            return tile->TileLocation;
        }
        // Callers must assert that a site was found before they use it.
        return std::nullopt;
    }
    // X is a working copy of one player at a time. Loading player 1 first keeps the other fields
    // right when the copy is written back, and player 1 stays in X afterwards.
    void SetMoney(int money) {
        State().getPlayerDataX(1);
        State().X.Money = money;
        State().updatePlayerDataX();
    }
    // Loads the copy again before reading, so a purchase written to the player's record is seen.
    // It replaces whatever player X held.
    int Money() {
        State().getPlayerDataX(1);
        return State().X.Money;
    }
    // A press on the cell, then the wait that tells it from a double press.
    void PressAndWait(const Cell& cell) {
        PressCell(cell);
        Frames(40);
    }
    // The city's menu as a press on the map opens it.
    menuSelectCityOptions& CityMenu() {
        // The map must be showing, since this presses a cell. The check is an EXPECT because
        // GoogleTest's fatal assertions cannot be used in a function that returns a value, so a
        // wrong screen is reported and the test runs on.
        PressAndWait(city);
        EXPECT_EQ(Shown(), ScreenId::menuSelectCityOptions);
        return Get<menuSelectCityOptions>(ScreenId::menuSelectCityOptions);
    }
    // The class and the id are given separately and must belong to the same screen.
    template <class T>
    T& From(platform::Button* row, ScreenId id) {
        Tap(row);
        EXPECT_EQ(Shown(), id);
        return Get<T>(id);
    }

    Cell city;
};

TEST_F(CityScreens, APressOnTheMainCityOpensItsMenuWithItsNameKindLevelAndChoices) {
    TheCity().CityName = "Velmora";
    auto& menu = CityMenu();
    EXPECT_EQ(menu.menuTitle->text, "Velmora\r\nMain city - Level: 1");
    EXPECT_EQ(menu.OptionText[2]->text, "Recruit Generals / Admirals");
    // The rows are numbered from 1: view, recruit, upgrade, garrison and shelling.
    for (int k : {1, 2, 3, 4}) EXPECT_TRUE(menu.OptionShow[k]->IsActiveSelf()) << k;
    EXPECT_FALSE(menu.OptionShow[5]->IsActiveSelf()) << "a level 1 city has no guns to fire";

    // A captured city offers neither recruiting nor shelling.
    Press(Key::Escape);
    ASSERT_EQ(Shown(), ScreenId::showGameMainScreen);
    // The city still belongs to the human. Only this flag makes it a captured one.
    TheCity().CityMain = false;
    auto& captured = CityMenu();
    EXPECT_EQ(captured.menuTitle->text, "Velmora\r\nCaptured city - Level: 1");
    EXPECT_FALSE(captured.OptionShow[2]->IsActiveSelf());
    EXPECT_FALSE(captured.OptionShow[5]->IsActiveSelf());
}

TEST_F(CityScreens, ShellingFromTheCityHandsItsGunsToTheMapsRangeDisplay) {
    CitiesDataEntry& c = TheCity();
    // Shelling needs guns and a strike left this turn: here 25 guns at level 4, with 0 of 1
    // strikes used.
    c.CityLevel = 4, c.CityDefendingArtillery = 25, c.CityAttacksUsed = 0, c.CityAttacksAllow = 1;
    auto& menu = CityMenu();
    ASSERT_TRUE(menu.OptionShow[5]->IsActiveSelf());

    // While the computer countries move, the request is kept back and the menu stays.
    State().isAITurnInProgress = true;
    // Calls the action behind row 5 directly, so the refusal is seen to come from the action
    // itself.
    menu.selectedCityAction(5);
    EXPECT_EQ(Shown(), ScreenId::menuSelectCityOptions);
    EXPECT_FALSE(State().showArtilleryShellingRange);
    State().isAITurnInProgress = false;

    Tap(menu.OptionShow[5]);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    EXPECT_TRUE(State().artillerySourceIsCity);
    EXPECT_EQ(State().sourceCityPosition, city);
    // The request lasts one frame: the tap leaves the source city in the state, and the map's next
    // frame takes it, lowers the flag and changes its click state.
    Frame();
    EXPECT_FALSE(State().showArtilleryShellingRange) << "the map took the request";
    EXPECT_EQ(Map().currentClickState, MapManager::ClickState::ActivateArtilleryShelling);
}

TEST_F(CityScreens, AGeneralRecruitedAtTheCityStandsBesideItOnTheMap) {
    // Exactly the price, so a balance of 0 afterwards shows both that an equal sum is enough and
    // that the full price was taken.
    SetMoney(500000);
    auto& recruit = From<menuSelectCityCreateGeneral>(CityMenu().OptionShow[2], ScreenId::menuSelectCityCreateGeneral);
    EXPECT_EQ(recruit.OptionText1->text, "General - cost: $500,000");
    EXPECT_TRUE(recruit.armyGeneral->IsActiveSelf());
    EXPECT_FALSE(recruit.fleetAdmiral->IsActiveSelf()) << "map 2 has no sea";
    // Asked before the purchase, because afterwards the new stack occupies this cell and the
    // search would give another one.
    const auto cell = actions::FreeNeighbourCell(State(), city, false);
    ASSERT_TRUE(cell);
    Tap(recruit.armyGeneral);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    Frame();
    EXPECT_EQ(Money(), 0);
    const TilePtr stack = Map().GetTileData(*cell);
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->UnitsOwnership, 1);
    EXPECT_EQ(stack->UnitsGeneralType, 1);
    EXPECT_EQ(SaveManager::game().tblMapData->TileDataByKey.find(*cell)->get()->UnitsID, stack->UnitsID)
        << "the map was saved and reloaded with the stack";
}

TEST_F(CityScreens, ARefusedRecruitmentShowsItsMessageWhichLeadsBackToTheCityMenu) {
    // One dollar under the price of $500,000.
    SetMoney(499999);
    auto& recruit = From<menuSelectCityCreateGeneral>(CityMenu().OptionShow[2], ScreenId::menuSelectCityCreateGeneral);
    // Kept to show that a refusal adds no cell to the map, just as it takes no money.
    const std::size_t cells = State().mapTileData.size();
    Tap(recruit.armyGeneral);
    ASSERT_EQ(Shown(), ScreenId::popErrorShow);
    auto& dialog = Get<popErrorShow>(ScreenId::popErrorShow);
    EXPECT_EQ(dialog.popupText->text, "You do not have enough money for this.");
    EXPECT_EQ(Money(), 499999);
    EXPECT_EQ(State().mapTileData.size(), cells);
    Tap(dialog.closeButton);
    EXPECT_EQ(Shown(), ScreenId::menuSelectCityOptions);
    // Escape leads back to the city menu too.
    Tap(Get<menuSelectCityOptions>(ScreenId::menuSelectCityOptions).OptionShow[2]);
    Press(Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::menuSelectCityOptions);
}

TEST_F(CityScreens, TheUpgradeListShowsTheLevelsLeftAndSellsOnlyTheNextAffordableOne) {
    SetMoney(1999999);
    auto& list = From<menuSelectCityUpgrade>(CityMenu().OptionShow[3], ScreenId::menuSelectCityUpgrade);
    // The index of a row is its level, so index 0 is not a level. At level 1 all ten levels are
    // listed, the current one included.
    for (int n = 1; n <= 10; ++n) EXPECT_TRUE(list.rows[n].Option->IsActiveSelf()) << n;
    EXPECT_TRUE(list.rows[1].ItemCurrentIcon->IsActiveSelf());
    EXPECT_EQ(list.rows[1].OptionText->text, "Level 1 - your level now");
    EXPECT_EQ(list.rows[2].OptionText->text, "Level 2 - cost: $2,000,000");
    EXPECT_EQ(list.rows[4].OptionExplainText->text,
              "Income per turn $500,000 - Strikes per turn 1\r\nRoom for 5,000 troops, 200 armoured vehicles, 50 "
              "tanks, 25 artillery and 25 anti-air");
    EXPECT_FALSE(list.rows[2].Option->interactable) << "one short";

    // Short of money the purchase says so and returns to the list.
    list.selectedCityAction(2);
    ASSERT_EQ(Shown(), ScreenId::popErrorShow);
    Tap(Get<popErrorShow>(ScreenId::popErrorShow).closeButton);
    ASSERT_EQ(Shown(), ScreenId::menuSelectCityUpgrade);

    SetMoney(2000000);
    // The list read the money when it opened, so it has to be left and opened again to see the new
    // sum. The screen object is the same one, which is why the reference to it still holds.
    Press(Key::Escape);
    Tap(Get<menuSelectCityOptions>(ScreenId::menuSelectCityOptions).OptionShow[3]);
    EXPECT_TRUE(list.rows[2].Option->interactable);
    EXPECT_FALSE(list.rows[3].Option->interactable) << "only the next level";
    Tap(list.rows[2].Option);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(TheCity().CityLevel, 2);
    // The menu reads the city again.
    EXPECT_EQ(CityMenu().menuTitle->text.substr(CityMenu().menuTitle->text.find("\r\n")), "\r\nMain city - Level: 2");
}

TEST_F(CityScreens, ACapturedCityListsNoLevelAboveThree) {
    struct Case {
        int level;
        std::vector<int> rows;
    };
    // A captured city lists the levels from its own up to 3. Level 2 gives 2 and 3, level 3 gives
    // only itself, and level 10 is already past the limit, so nothing is listed.
    const Case cases[] = {{3, {3}}, {2, {2, 3}}, {10, {}}};
    TheCity().CityMain = false;
    for (const Case& c : cases) {
        TheCity().CityLevel = c.level;
        State().clickedPosition = city;
        Host().Open(Host().Shown(), ScreenId::menuSelectCityUpgrade);
        auto& list = Get<menuSelectCityUpgrade>(ScreenId::menuSelectCityUpgrade);
        std::vector<int> shown;
        for (int n = 1; n <= 10; ++n)
            if (list.rows[n].Option->IsActiveSelf()) shown.push_back(n);
        EXPECT_EQ(shown, c.rows) << c.level;
    }
}

TEST_F(CityScreens, APlaceAtItsTopLevelListsOnlyThatLevelAndSellsNothing) {
    // Enough for any level, so a greyed-out row comes from the level and not from the price.
    SetMoney(1000000000);
    TheCity().CityLevel = 10;
    State().clickedPosition = city;
    Host().Open(Host().Shown(), ScreenId::menuSelectCityUpgrade);
    const auto& cityList = Get<menuSelectCityUpgrade>(ScreenId::menuSelectCityUpgrade);
    const auto site = OwnSite();
    ASSERT_TRUE(site);
    actions::SiteRecordOf(*Map().GetTileData(*site))->ResourceLevel = 5;
    State().clickedPosition = *site;
    Host().Open(Host().Shown(), ScreenId::menuSelectResourceUpgrade);
    const auto& siteList = Get<menuSelectResourceUpgrade>(ScreenId::menuSelectResourceUpgrade);
    // Both screens share the UpgradeList base, so one loop checks both. The city's list is read
    // after the site's was opened, as its rows keep their state.
    for (const UpgradeList* list : {static_cast<const UpgradeList*>(&cityList), static_cast<const UpgradeList*>(&siteList)}) {
        // Index 0 is not a level, so the top is one less than the size: 6 rows for a site give a
        // top level of 5.
        const int top = static_cast<int>(list->rows.size()) - 1;
        for (int n = 1; n <= top; ++n) {
            EXPECT_EQ(list->rows[n].Option->IsActiveSelf(), n == top) << top << ": " << n;
            EXPECT_FALSE(list->rows[n].Option->interactable) << top << ": " << n;
        }
        EXPECT_TRUE(list->rows[top].ItemCurrentIcon->IsActiveSelf());
    }
}

TEST_F(CityScreens, TheGarrisonFillBuysTroopsFirstAndTheScreenShowsTheNewCounts) {
    CitiesDataEntry& c = TheCity();
    // With an empty garrison the room left for troops is the full 500 of a level 1 city.
    c.CityDefendingTroops = c.CityDefendingAPCs = c.CityDefendingTanks = 0;
    // The fill turns this into 10 troops, so each costs 1,000. Nothing remains for the armoured
    // vehicles, whose count stays 0.
    SetMoney(10000);
    auto& garrison = From<menuSelectCityDefenses>(CityMenu().OptionShow[4], ScreenId::menuSelectCityDefenses);
    ASSERT_EQ(garrison.rows.size(), 5u);
    // RowOf looks a row up by the kind of unit, not by its place in the list: 1 is troops, 2
    // armoured vehicles and 4 artillery. The pointer stays good when the screen is opened again,
    // which the last check relies on.
    const auto* troops = garrison.RowOf(1);
    EXPECT_EQ(troops->CanHave->text, "500");
    EXPECT_EQ(troops->Buy->text, "Buy");
    EXPECT_EQ(garrison.RowOf(4)->Buy->text, "---") << "a level 1 city has no room for artillery";
    EXPECT_TRUE(garrison.maxAllBtn->IsActiveSelf());
    Tap(garrison.maxAllBtn);
    EXPECT_EQ(troops->Defending->text, "10");
    EXPECT_EQ(garrison.RowOf(2)->Defending->text, "0");
    EXPECT_EQ(Money(), 0);
    EXPECT_FALSE(garrison.maxAllBtn->IsActiveSelf()) << "no money left";
    for (const auto& row : garrison.rows) EXPECT_EQ(row.Buy->text, "---");
    // Back in the city menu, and in again: the same numbers, read from the cell.
    Press(Key::Escape);
    ASSERT_EQ(Shown(), ScreenId::menuSelectCityOptions);
    Tap(Get<menuSelectCityOptions>(ScreenId::menuSelectCityOptions).OptionShow[4]);
    EXPECT_EQ(troops->Defending->text, "10");
}

TEST_F(CityScreens, TheCityViewShowsTheOwnersFiguresAndItsBackControlFollowsWhoOpenedIt) {
    CitiesDataEntry& c = TheCity();
    // 20 guns in a level with room for 25, so the number held and the room cannot be mistaken for
    // each other in the checks.
    c.CityLevel = 4, c.CityDefendingArtillery = 20;
    auto& view = From<popCityView>(CityMenu().OptionShow[1], ScreenId::popCityView);
    EXPECT_EQ(view.wArtilleryQuantity->text, "20");
    State().getPlayerDataX(1);
    const std::string reach = Functions::getFormatedAmount(State().X.TechArtillery);
    EXPECT_NE(view.optionTextInfoD->text.find("Artillery technology: " + reach), std::string::npos)
        << view.optionTextInfoD->text;
    EXPECT_NE(view.optionTextInfoC->text.find("Artillery: 25"), std::string::npos) << "the room of level 4";
    Tap(view.backButton);
    EXPECT_EQ(Shown(), ScreenId::menuSelectCityOptions);

    // Opened after a spy mission, on a foreign city: the owner's figures, and every way out to the map.
    Cell foreign{};
    // There is no early exit, so the last city of player 2 that the loop meets is the one used.
    for (const auto& [key, tile] : State().mapTileData)
        if (tile && tile->CityID > 0 && tile->Ownership == 2) foreign = tile->TileLocation;
    State().clickedPosition = foreign;
    // This flag decides where the back control leads: to the map when it is set, to the city menu
    // when it is not.
    State().spyAction = true;
    Host().Open(Host().Shown(), ScreenId::popCityView);
    // Z is a second working copy beside X, loaded here with the owner so that the expected flag
    // name can be built.
    State().getPlayerDataZ(2);
    EXPECT_NE(view.optionTextInfoA->text.find("Owner: " + Flags::flagText(State().Z.PlayerFlag)), std::string::npos);
    Tap(view.backButton);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    State().spyAction = false;
    // With the flag lowered the back control would lead to the city menu, so reaching the map by
    // Escape shows that Escape does not follow the flag.
    Host().Open(Host().Shown(), ScreenId::popCityView);
    Press(Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen) << "Escape leads to the map whoever opened it";
}

TEST_F(CityScreens, ASitesMenuUpgradesAndGarrisonHoldNoArtilleryAndFiveLevels) {
    const auto site = OwnSite();
    ASSERT_TRUE(site);
    PressAndWait(*site);
    ASSERT_EQ(Shown(), ScreenId::menuSelectResourceOptions);
    auto& menu = Get<menuSelectResourceOptions>(ScreenId::menuSelectResourceOptions);
    // A site has three rows, and they are numbered differently from the city's: view, upgrade,
    // garrison.
    for (int k : {1, 2, 3}) EXPECT_TRUE(menu.OptionShow[k]->IsActiveSelf());

    auto& view = From<popResourceView>(menu.OptionShow[1], ScreenId::popResourceView);
    EXPECT_EQ(view.quantities.size(), 4u);
    Tap(view.backButton);
    auto& garrison = From<menuSelectResourceDefenses>(menu.OptionShow[3], ScreenId::menuSelectResourceDefenses);
    // Artillery keeps its number 4 but has no row here, so the lookup gives null although the list
    // has four rows.
    EXPECT_EQ(garrison.RowOf(4), nullptr);
    EXPECT_EQ(garrison.rows.size(), 4u);
    Press(Key::Escape);
    SetMoney(100000000);
    auto& list = From<menuSelectResourceUpgrade>(menu.OptionShow[2], ScreenId::menuSelectResourceUpgrade);
    ASSERT_EQ(list.rows.size(), 6u);
    // Taken as a plain number before the purchase, because the site is whichever one OwnSite found
    // and its level is not known beforehand.
    const int level = actions::SiteRecordOf(*Map().GetTileData(*site))->ResourceLevel;
    // Keeps level + 1 inside the six rows, since a site at level 5 has no next row to tap.
    ASSERT_LT(level, 5);
    Tap(list.rows[level + 1].Option);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    EXPECT_EQ(actions::SiteRecordOf(*Map().GetTileData(*site))->ResourceLevel, level + 1);
}

TEST_F(CityScreens, AMenuOfAVanishedCityGoesBackToTheMap) {
    // A position off the map stands for a place that is gone. Each screen finds no record there on
    // opening and hands over to the map at once, without a frame or a tap in between.
    State().clickedPosition = {999, 999, 0};
    for (ScreenId id : {ScreenId::menuSelectCityOptions, ScreenId::popCityView, ScreenId::menuSelectResourceOptions}) {
        Host().Open(Host().Shown(), id);
        EXPECT_EQ(Shown(), ScreenId::showGameMainScreen) << EntryOf(id).name;
    }
}

}  // namespace
}  // namespace gridfront::testing
