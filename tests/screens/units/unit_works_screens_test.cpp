// The screens of a commander's works over a game in progress: the skills pop-up's rows and its
// purchase, the engineering menu's options and the work it starts, and the two join pop-ups as
// the map opens them, their hand-over and their close.
#include <gtest/gtest.h>

#include <string>

#include "map/cell_store.h"
#include "screens/flow/map_screen_fixture.h"
#include "screens/flow/pop_error_show.h"
#include "screens/units/menu_select_unit_engineering.h"
#include "screens/units/pop_city_join_forces.h"
#include "screens/units/pop_join_forces.h"
#include "screens/units/pop_unit_upgrades.h"
#include "state/save_data.h"

namespace gridfront::testing {
namespace {

// The tests share one general of the human's, found in the saved game. They reach the pop-ups in
// two ways: opened directly through OpenOverMap, or raised by the map itself after a request flag
// is set and a frame has run.
class UnitWorksScreens : public MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        SavedGame();
        // The loop does not stop at a match, so with several generals the last one in the store's
        // order is used.
        for (auto it = State().mapTileData.begin(); it != State().mapTileData.end(); ++it)
            if (it->second->UnitsOwnership == 1 && it->second->UnitsGeneralType == 1) general = *it.cell();
        State().clickedPosition = general;
    }
    // Looked up on each call, so checks made after a purchase or a join read what the store holds
    // at that moment.
    TilePtr General() { return GetTileInfo(State(), general); }
    // Opened over the map as the unit options menu opens it, and filled.
    template <class T>
    T& OpenOverMap(ScreenId id) {
        Host().Open(Host().Shown(), id);
        Frames(2);
        EXPECT_EQ(Shown(), id);
        return Get<T>(id);
    }
    // A second general of the human's beside the first, on the store and the record.
    Cell SecondGeneral(int troops) {
        // Only the four cells that share an edge are tried, and one is passed over if it is
        // missing, at sea, or holds a stack, a city or a resource.
        for (const Cell& c : {Cell{general.x + 1, general.y, 0}, Cell{general.x - 1, general.y, 0},
                              Cell{general.x, general.y + 1, 0}, Cell{general.x, general.y - 1, 0}}) {
            TilePtr cell = GetTileInfo(State(), c);
            if (!cell || cell->IsSeaTile || cell->UnitsID > 0 || cell->CityID > 0 || cell->ResourceID > 0) continue;
            cell->Ownership = cell->UnitsOwnership = 1;
            cell->UnitsID = 99;
            cell->UnitsGeneralID = 42;
            cell->UnitsGeneralType = 1;
            cell->UnitsGeneralName = "Second";
            cell->UnitsData = NewList<UnitsDataEntry>({{1, 1, 1, troops}});
            // The cell in the store was changed in place; the map's record needs the same entry or
            // the two would disagree about the second general.
            State().currentMapData->SetTileEntry(c, cell);
            return c;
        }
        // A fatal assertion cannot be used in a function that returns a value, so this marks the
        // test as failed and returns the first general's own cell.
        ADD_FAILURE() << "no free cell beside the general";
        return general;
    }
    // The whole save as text, so comparing two of them shows a change in any saved field.
    static std::string Game() { return WriteSaveJson(SaveManager::Data()); }
    Cell general;
};

// The 25,000 experience is exactly the price of one level. The button must be live at equality,
// and after the purchase it must go dead, because the next level costs 25,000 again and 0 is left.
TEST_F(UnitWorksScreens, ASkillBoughtShowsItsNewLevelAndTheExperienceLeftAndAStalePressGetsItsMessage) {
    General()->UnitsGeneralExperienceGot = 25000;
    General()->UnitsGeneralExperienceUsed = 0;
    General()->UnitsGeneralSkills = NewList<SkillsDataEntry>();
    auto& pop = OpenOverMap<popUnitUpgrades>(ScreenId::popUnitUpgrades);
    const auto& mines = pop.rows[1];
    EXPECT_EQ(mines.level->text, "---");
    EXPECT_EQ(mines.price->text, "25,000");
    EXPECT_TRUE(mines.buy->interactable);
    EXPECT_FALSE(pop.rows[4].buy->interactable) << "join forces costs 45,000";
    EXPECT_EQ(pop.rows[4].level->text, "0/(1)");
    EXPECT_FALSE(pop.rows[10].group->IsActiveSelf()) << "a general has no battleship skill";
    EXPECT_NE(pop.generalText->text.find("Experience to spend: 25,000"), std::string::npos) << pop.generalText->text;

    Tap(mines.buy);
    Frame();
    EXPECT_EQ(mines.level->text, "1/(4)");
    EXPECT_EQ(mines.price->text, "25,000");
    EXPECT_FALSE(mines.buy->interactable);
    EXPECT_NE(pop.generalText->text.find("Experience to spend: 0"), std::string::npos) << pop.generalText->text;
    EXPECT_EQ(CommanderSkillLevel(*General(), 1), 1);

    // The same press once more, as a screen behind the state would make it.
    const std::string before = Game();
    // The button is disabled by now, so the handler is called directly. It has to check the price
    // itself, answer with a message and leave the save unchanged.
    pop.buyTechnology(1);
    EXPECT_EQ(Shown(), ScreenId::popErrorShow);
    EXPECT_NE(Get<popErrorShow>(ScreenId::popErrorShow).popupText->text.find("cannot learn"), std::string::npos);
    EXPECT_EQ(Game(), before);
    Tap(Get<popErrorShow>(ScreenId::popErrorShow).closeButton);
    Frames(2);
    EXPECT_EQ(Shown(), ScreenId::popUnitUpgrades);
    Tap(pop.closeButton);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
}

// The general has skill 3 at level 1 and no other, so fortifying is offered and both the mines
// button and its panel stay hidden.
TEST_F(UnitWorksScreens, TheEngineeringMenuOffersTheWorksItsSkillsAllowAndFortifyingMarksTheCell) {
    General()->UnitsGeneralSkills = NewList<SkillsDataEntry>({{3, 1}});
    auto& menu = OpenOverMap<menuSelectUnitEngineering>(ScreenId::menuSelectUnitEngineering);
    EXPECT_TRUE(menu.fortifyButton->IsActiveSelf());
    EXPECT_FALSE(menu.placeMinesButton->IsActiveSelf());
    EXPECT_FALSE(menu.PlaceMines->IsActiveSelf());
    EXPECT_EQ(menu.placeFortify, 3);
    EXPECT_NE(menu.OptionExplainText1->text.find("3 turn"), std::string::npos) << menu.OptionExplainText1->text;
    EXPECT_NE(menu.OptionExplainText1->text.find("10 points"), std::string::npos);

    Tap(menu.fortifyButton);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    EXPECT_EQ(General()->OverlayID, 6);
    // The overlay is set at once and the counter starts at the 3 turns the menu promised; the cell
    // is fortified only when the counter reaches 0.
    EXPECT_EQ(General()->EngineeringIndicator, 3);
}

// Units move from the second general, the target, to the first, the source. The giver has to keep
// 1,000 troops: of 5,000, a request for 4,001 would leave 999 and is refused, while 4,000 is
// accepted.
TEST_F(UnitWorksScreens, TheFieldJoinOpensOnTheMapsRequestHandsOverAndClosesOnTheNextFrame) {
    const Cell second = SecondGeneral(5000);
    // Kept as a number before the join, since the general's own troops come from the saved game
    // and only the difference is checked.
    const int before = General()->UnitsData->front().UnitQuantity;
    // What a press on the second general makes the map ask for.
    State().GeneralSource = general;
    State().GeneralTarget = second;
    State().showJoinForcesPopup = true;
    Frame();
    ASSERT_EQ(Shown(), ScreenId::popJoinForces);
    auto& pop = Get<popJoinForces>(ScreenId::popJoinForces);
    const auto& troops = pop.rows[0];
    EXPECT_EQ(troops.giver->text, "5,000");
    EXPECT_TRUE(troops.field->interactable);

    troops.field->SetText("4001");
    Tap(pop.joinButton);
    EXPECT_EQ(Shown(), ScreenId::popErrorShow);
    Tap(Get<popErrorShow>(ScreenId::popErrorShow).closeButton);
    EXPECT_EQ(Shown(), ScreenId::popJoinForces);
    EXPECT_EQ(troops.field->text, "0") << "a reopened pop-up starts again from 0";

    // Text that is not a number takes another path than a number that is too large: the pop-up
    // stays open and the field goes back to 0.
    troops.field->SetText("many");
    Tap(pop.joinButton);
    EXPECT_EQ(Shown(), ScreenId::popJoinForces) << "no message for what is not a number";
    EXPECT_EQ(troops.field->text, "0");

    troops.field->SetText("4000");
    Tap(pop.joinButton);
    // The join is done on the tap, but the pop-up needs one more frame to close.
    Frame();
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    EXPECT_EQ(GetTileInfo(State(), second)->UnitsData->front().UnitQuantity, 1000);
    EXPECT_EQ(General()->UnitsData->front().UnitQuantity, before + 4000);
}

TEST_F(UnitWorksScreens, TheCityJoinShowsTheStockOfTheCommandersKindAndSendsAllOfIt) {
    {
        // X is a working copy of the player's row: load it, change it, then write it back, or the
        // saved stock would stay as it was.
        State().getPlayerDataX(1);
        State().X.Troops = 1200;
        // With the other land units at 0, sending all moves troops alone. The 7 battleships are
        // there to show that a general neither sees nor takes ships.
        State().X.Tanks = State().X.ArmoredVehicles = State().X.Artillery = State().X.AntiAir = 0;
        State().X.Battleships = 7;
        State().updatePlayerDataX();
    }
    const int before = General()->UnitsData->front().UnitQuantity;
    State().GeneralSource = general;
    State().unitMoveToCity = true;
    Frame();
    ASSERT_EQ(Shown(), ScreenId::popCityJoinForces);
    auto& pop = Get<popCityJoinForces>(ScreenId::popCityJoinForces);
    EXPECT_TRUE(pop.rows[0].group->IsActiveSelf());
    EXPECT_FALSE(pop.rows[6].group->IsActiveSelf()) << "no ships for a general";
    EXPECT_EQ(pop.rows[0].giver->text, "1,200");
    EXPECT_FALSE(pop.rows[2].field->interactable) << "no tanks in stock";
    EXPECT_TRUE(pop.sendAllBtn->IsActiveSelf());

    Tap(pop.sendAllBtn);
    Frame();
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    EXPECT_EQ(General()->UnitsData->front().UnitQuantity, before + 1200);
    // X is loaded again so that the checks read the saved row and not values left from before the
    // join.
    State().getPlayerDataX(1);
    EXPECT_EQ(State().X.Troops, 0);
    EXPECT_EQ(State().X.Battleships, 7);
    EXPECT_EQ(State().clickedPosition, general);
    // The map raises the commander's view of the stack that took the units.
    Frame();
    EXPECT_EQ(Shown(), ScreenId::popUnitView);
    // Closes the commander's view, so the second request starts from the map.
    Host().Open(nullptr, ScreenId::showGameMainScreen);

    // Nothing of the kind left: no join, no send-all, and the text says so.
    State().unitMoveToCity = true;
    Frame();
    ASSERT_EQ(Shown(), ScreenId::popCityJoinForces);
    // The 7 battleships are still in stock, yet the pop-up reports no units, because only the
    // kinds this commander can lead are counted.
    EXPECT_FALSE(pop.joinButton->IsActiveSelf());
    EXPECT_FALSE(pop.sendAllBtn->IsActiveSelf());
    EXPECT_NE(pop.joinForcesText->text.find("no units"), std::string::npos) << pop.joinForcesText->text;
}

}  // namespace
}  // namespace gridfront::testing
