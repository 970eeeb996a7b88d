// The weapons depot over a game of map 2: the depot's figures, which rows the buy and sell lists
// show and which buttons they offer, the tabs and the ways back, and the list of armies and fleets.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "../flow/map_screen_fixture.h"
#include "screens/flow/menu_select_main.h"
#include "screens/war/show_game_weapons_depot.h"
#include "screens/war/show_game_weapons_depot_buy.h"
#include "screens/war/show_game_weapons_depot_sell.h"
#include "screens/war/show_game_weapons_depot_units_list.h"
#include "support/cells.h"
#include "support/saved_rows.h"

namespace gridfront::testing {
namespace {

using platform::Key;

class WeaponsDepot : public MapScreenTest {
protected:
    showGameWeaponsDepot& Hub() { return Get<showGameWeaponsDepot>(ScreenId::showGameWeaponsDepot); }
    showGameWeaponsDepotBuy& BuyList() { return Get<showGameWeaponsDepotBuy>(ScreenId::showGameWeaponsDepotBuy); }
    showGameWeaponsDepotSell& SellList() { return Get<showGameWeaponsDepotSell>(ScreenId::showGameWeaponsDepotSell); }
    showGameWeaponsDepotUnitsList& Units() {
        return Get<showGameWeaponsDepotUnitsList>(ScreenId::showGameWeaponsDepotUnitsList);
    }
    // An edit is let go before the next tap, by an inner block or as a temporary, so that no
    // screen reads the country while it is still being changed.
    testsupport::RowEdit Human() { return testsupport::RowEdit(State(), 1); }
    // The depot as the player opens it: the game's menu, then its depot option.
    void OpenDepot() {
        Tap(MainScreen().menuButton);
        ASSERT_EQ(Shown(), ScreenId::menuSelectMain);
        Tap(Get<menuSelectMain>(ScreenId::menuSelectMain).options[4]);
        ASSERT_EQ(Shown(), ScreenId::showGameWeaponsDepot);
    }
    // The unit types whose rows a list shows.
    static std::set<int> ShownTypes(const WeaponsDepotList& list) {
        std::set<int> types;
        // Types count from 1, so slot 0 is passed over. A null item means the list has no row for
        // that type at all, as with troops in the sell list.
        for (std::size_t t = 1; t < WeaponsDepotList::kTypes; ++t)
            if (list.rowItem[t] && list.rowItem[t]->IsActiveSelf()) types.insert(static_cast<int>(t));
        return types;
    }
    // The unit types whose shown rows offer their button.
    static std::set<int> Offered(const WeaponsDepotList& list) {
        std::set<int> types;
        // A hidden row does not count even if its button is left interactable: battleships in
        // stock on a map without sea are not on offer.
        for (std::size_t t = 1; t < WeaponsDepotList::kTypes; ++t)
            if (list.rowItem[t] && list.rowItem[t]->IsActiveSelf() && list.rowButton[t]->interactable)
                types.insert(static_cast<int>(t));
        return types;
    }
    // Every technology of a unit type at `level`.
    static void UnitTechnologies(testsupport::RowEdit& x, int level) {
        // Technologies 9 to 22 take in the tanks' one too, so a test that wants tanks unknown has
        // to set TechTanks after this call.
        for (int tech = 9; tech <= 22; ++tech) *x->Technology(tech) = level;
    }
};

TEST_F(WeaponsDepot, TheDepotShowsTheMoneyEveryStockAndTheWarheadLevel) {
    SavedGame();
    {
        auto x = Human();
        x->Money = 2500000;
        x->Tanks = 1234567;
        x->Drones = 0;
        x->TransportShips = 4;
        x->Battleships = 9;
        // One level short of the top, so the row shows the count; at 50, further down, it changes
        // to words.
        x->TechNuclearWarHead = 49;
    }
    OpenDepot();
    auto& hub = Hub();
    EXPECT_EQ(hub.title->text, "Weapons depot");
    EXPECT_EQ(hub.wMoney->text, "$2,500,000");
    EXPECT_EQ(State().screenRedirect, 400);
    // The depot's rows count from 0 while the lists go by unit type from 1: tanks are row 2 here
    // and row 3 in the sell list.
    EXPECT_EQ(hub.rowText[2]->text, "Tanks");
    EXPECT_EQ(hub.rowQuantity[2]->text, "1,234,567");
    EXPECT_EQ(hub.rowQuantity[5]->text, "0") << "every row shows, stock or none";
    EXPECT_EQ(hub.rowQuantity[10]->text, "4") << "transport ships";
    EXPECT_EQ(hub.rowQuantity[11]->text, "9") << "battleships";
    for (auto* row : hub.rowText) EXPECT_TRUE(row->Parent()->IsActiveSelf()) << row->name;
    EXPECT_EQ(hub.rowText[16]->text, "Nuclear Warheads");
    EXPECT_EQ(hub.rowQuantity[16]->text, "Level: 49 / 50");

    // The level changes while the depot is open; its row is expected to follow once the depot is
    // returned to from the menu.
    Human()->TechNuclearWarHead = 50;
    Tap(hub.menuButton);
    Tap(Get<menuSelectMain>(ScreenId::menuSelectMain).backButton);
    ASSERT_EQ(Shown(), ScreenId::showGameWeaponsDepot) << "the menu's way back leads to the depot";
    EXPECT_EQ(hub.rowQuantity[16]->text, "Highest level reached");
    Press(Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
}

TEST_F(WeaponsDepot, TheBuyListShowsWhatTheIndustryMakesAndTheCountryKnows) {
    SavedGame();
    struct Case {
        const char* what;
        int industry, map, tankTechnology;
        std::set<int> types;
    };
    const std::set<int> noShips = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16};
    std::set<int> all;
    for (int t = 1; t <= 16; ++t) all.insert(t);
    std::set<int> allButTanks = all;
    allButTanks.erase(3);
    // The levels build on each other: 1 gives types 1 to 4, 4 reaches 10, 5 adds 15 and 16, 6 adds
    // 11, 12 and 14 where the map has sea, and 7 adds 13 there. A type whose technology is 0 drops
    // out whatever the level, as type 3 does at levels 1 and 7.
    const Case cases[] = {
        {"no industry", 0, 2, 1, {}},
        {"the first level", 1, 2, 1, {1, 2, 3, 4}},
        {"the first level without tanks", 1, 2, 0, {1, 2, 4}},
        {"level 4", 4, 3, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"missiles at level 5, no ships on a sea map", 5, 3, 1, noShips},
        {"level 7 on a map without sea", 7, 2, 1, noShips},
        {"level 6 on a sea map", 6, 3, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16}},
        {"level 7 on a sea map", 7, 3, 1, all},
        {"level 7 on a sea map without tanks", 7, 3, 0, allButTanks},
    };
    OpenDepot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            auto x = Human();
            x->Money = 100000000;
            x->TechMilitaryIndustry = c.industry;
            x->GameMap = c.map;
            UnitTechnologies(x, 1);
            x->TechTanks = c.tankTechnology;
        }
        Tap(Hub().buyTab);
        ASSERT_EQ(Shown(), ScreenId::showGameWeaponsDepotBuy);
        EXPECT_EQ(ShownTypes(BuyList()), c.types);
        // The troops' and the missiles' rows need no technology of their own. The list's own tab
        // shows the copy the screens hold.
        for (int tech = 9; tech <= 22; ++tech) *State().X.Technology(tech) = 0;
        Tap(BuyList().buyTab);
        Frame();
        // Of the case's types only 1, 15 and 16 may remain, and only where the industry allowed
        // them: level 1 leaves just 1, level 5 leaves all three, no industry leaves nothing.
        std::set<int> bare;
        for (int t : {1, 15, 16})
            if (c.types.count(t)) bare.insert(t);
        EXPECT_EQ(ShownTypes(BuyList()), bare);
        Press(Key::Escape);
        ASSERT_EQ(Shown(), ScreenId::showGameWeaponsDepot);
    }
}

TEST_F(WeaponsDepot, ABuyButtonIsOfferedWhereTheMoneyPaysForOneUnit) {
    SavedGame();
    struct Case {
        int money;
        std::set<int> offered;
    };
    // The cases bracket the prices: each unit costs more than 999, type 5 costs more than 12,500
    // but at most 18,000, and the seven offered at 12,500 cost no more than that. Negative money
    // offers nothing.
    const Case cases[] = {
        {999, {}},
        {-5000, {}},
        {12500, {1, 2, 3, 4, 6, 15, 16}},
        {18000, {1, 2, 3, 4, 5, 6, 15, 16}},
    };
    OpenDepot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        {
            auto x = Human();
            x->Money = c.money;
            // Level 7, a sea map and every technology put all sixteen rows on show, leaving money
            // as the one thing that decides.
            x->TechMilitaryIndustry = 7;
            x->GameMap = 3;
            UnitTechnologies(x, 1);
        }
        Tap(Hub().buyTab);
        auto& list = BuyList();
        EXPECT_EQ(Offered(list), c.offered);
        for (int t = 1; t <= 16; ++t)
            EXPECT_EQ(list.rowButtonText[static_cast<std::size_t>(t)]->text, c.offered.count(t) ? "Buy" : "---") << t;
        EXPECT_EQ(list.rowPrice[13]->text, "$12,500,000");
        EXPECT_EQ(list.MilitaryIndustryText->text, "Military Industry Level: 7");
        Press(Key::Escape);
    }
}

TEST_F(WeaponsDepot, TheSellListHasNoTroopsShowsFullPricesAndOffersWhatIsInStock) {
    SavedGame();
    {
        auto x = Human();
        x->TechMilitaryIndustry = 5;
        UnitTechnologies(x, 1);
        // Clearing every stock first keeps what the new game handed out from adding buttons to the
        // expected two.
        for (int type = 1; type <= 16; ++type) *x->UnitStock(type) = 0;
        x->Troops = 5000;
        x->ArmoredVehicles = 3;
        x->Tanks = 0;
        x->BallisticMissiles = 2;
        x->Battleships = 4;  // map 2 has no sea: no ship row, whatever the stock
    }
    OpenDepot();
    Tap(Hub().sellTab);
    ASSERT_EQ(Shown(), ScreenId::showGameWeaponsDepotSell);
    auto& list = SellList();
    EXPECT_EQ(list.title->text, "Sell weapons - Tax on sales: 20%");
    EXPECT_EQ(list.rowItem[1], nullptr) << "troops are not sold here";
    EXPECT_EQ(ShownTypes(list), (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16}));
    EXPECT_EQ(list.rowPrice[2]->text, "$7,500") << "the price of one, not what a sale pays";
    EXPECT_EQ(list.rowOwn[3]->text, "0");
    // Armoured vehicles are type 2 and ballistic missiles type 15. Tanks have a row but no stock;
    // troops and battleships have stock but no row.
    EXPECT_EQ(Offered(list), (std::set<int>{2, 15}));
    EXPECT_EQ(list.rowButtonText[2]->text, "Sell");
    EXPECT_EQ(list.rowButtonText[3]->text, "---");

    // The tabs: units, back to the depot, buy; the depot's own tab refreshes in place.
    Tap(list.unitsTab);
    EXPECT_EQ(Shown(), ScreenId::showGameWeaponsDepotUnitsList);
    Press(Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGameWeaponsDepot);
    Tap(Hub().sellTab);
    // Written straight to the copy the screens hold, not through Human(), and expected in the row
    // once the list's own tab is tapped.
    State().X.Tanks = 12;
    Tap(list.sellTab);
    Frame();
    EXPECT_EQ(Shown(), ScreenId::showGameWeaponsDepotSell);
    EXPECT_EQ(list.rowOwn[3]->text, "12");
    Tap(list.buyTab);
    EXPECT_EQ(Shown(), ScreenId::showGameWeaponsDepotBuy);
    EXPECT_EQ(State().screenRedirect, 400);
}

TEST_F(WeaponsDepot, TheArmiesListShowsEveryStackOnTheCountrysLandInTheMapsOrder) {
    SavedGame();
    auto& s = State();
    // What the new game placed, and three more: on own land, on own land with no units left,
    // and the country's own stack on another's land.
    std::vector<Cell> expected;
    // The cell's owner counts here, not the stack's, and a stack with no units is left out.
    // Walking the store gives the order the list has to keep.
    for (const auto& [key, tile] : s.mapTileData)
        if (tile->Ownership == 1 && tile->UnitsID > 0 && !Items(tile->UnitsData).empty())
            expected.push_back(*ParseCellKey(key));
    auto add = [&](Cell at, int cellOwner, std::vector<UnitsDataEntry> units, int commander) {
        auto tile = testsupport::OnStore(s, testsupport::NewCell(at, cellOwner));
        testsupport::PutStack(*tile, {.owner = 1, .id = 90 + at.x, .commanderID = commander, .commanderType = 1,
                                      .moves = 3, .units = NewList(std::move(units))});
    };
    // The third number of an entry is the unit type, given here as 7, 1, 3, 2, 5, 4, 6, so that
    // the slots can only come out lowest first if the screen orders them.
    add({30, 30, 0}, 1, {{1, 1, 7, 4}, {2, 1, 1, 10}, {3, 1, 3, 5}, {4, 1, 2, 6}, {5, 1, 5, 1}, {6, 1, 4, 2}, {7, 1, 6, 9}},
        0);
    add({31, 30, 0}, 1, {}, 5);
    add({32, 30, 0}, 2, {{1, 1, 1, 10}}, 6);
    // Of the three only this one is expected, and last, after the tiles the new game placed.
    expected.push_back({30, 30, 0});

    OpenDepot();
    Tap(Hub().unitsTab);
    ASSERT_EQ(Shown(), ScreenId::showGameWeaponsDepotUnitsList);
    auto& units = Units();
    EXPECT_EQ(units.title->text, "Armies and fleets");
    std::vector<Cell> rows;
    for (const auto& row : units.gameUnitsDataList) rows.push_back(row.Location);
    EXPECT_EQ(rows, expected);
    // Fatal, because the last item is read next and has to be the stack at 30,30 added above.
    ASSERT_EQ(units.items.size(), expected.size());
    const GameUnitsListItem& last = units.items.back();
    EXPECT_FALSE(last.generalImage->IsActiveSelf()) << "no commander, no portrait";
    int slots = 0;
    for (auto* slot : last.unitSlot) slots += slot->IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(slots, 5) << "the five lowest of seven unit types";
    EXPECT_EQ(last.unitText[0]->text.substr(0, 6), "Troops");

    // A second look gives the same rows.
    Press(Key::Escape);
    Tap(Hub().unitsTab);
    // Opening the list again has to replace its rows; appending would double them.
    ASSERT_EQ(units.gameUnitsDataList.size(), expected.size());

    // The item is fetched anew, since the second look may have rebuilt the items that last refers
    // into.
    ASSERT_TRUE(units.items.back().unitShowTxt->Tap());
    EXPECT_EQ(s.clickedPosition, (Cell{30, 30, 0}));
    EXPECT_EQ(s.mapCameraZoomPosition, 1);
    // The popup is checked only where the host has that screen; the clicked cell and the zoom are
    // checked regardless.
    if (Host().Find(ScreenId::popUnitView)) {
        EXPECT_EQ(Shown(), ScreenId::popUnitView);
    }
}

}  // namespace
}  // namespace gridfront::testing
