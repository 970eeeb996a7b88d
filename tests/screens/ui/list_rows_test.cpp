// The rows of the scroll lists.
#include "screens/ui/list_rows.h"

#include <gtest/gtest.h>

#include "localisation/language.h"
#include "rules/generals.h"
#include "rules/weapons.h"
#include "screens/ui/theme.h"
#include "state/database.h"
#include "state/zorv_handler.h"
#include "support/game_fixture.h"

namespace gridfront {
namespace {

// An item keeps plain pointers into the row it is constructed on, so a test holds the row's
// unique_ptr in a local declared before the item and keeps it until the last check.
class ListRows : public testsupport::GameTest {
protected:
    // A units row as the list's template builds it.
    static std::unique_ptr<platform::Widget> UnitsRow() { return GameUnitsListItem::Template(); }
    // The labels the units row puts around its numbers, stored by text id. With "Level" under
    // 10448 a commander of level 4 reads "Level: 4", and 10521 is the caption of the show button.
    // Each position is dereferenced unchecked, so an id used here must be one the catalogue knows.
    LanguageData texts = [] {
        LanguageData data;
        data.SetText(*LanguageData::GameTextPosition(10185), "Technology level");
        data.SetText(*LanguageData::GameTextPosition(10520), "Quantity");
        data.SetText(*LanguageData::GameTextPosition(10448), "Level");
        data.SetText(*LanguageData::GameTextPosition(10521), "Show");
        return data;
    }();
};

// Seven entries compete for five slots. Sorted by type they run 1, 3, 3, 5, 11, 12, 14, so types
// 12 and 14 are left out, although the entry of type 14 comes first in the input.
TEST_F(ListRows, AUnitsRowShowsTheFiveLowestUnitTypesWithTheirOwnersTechnology) {
    TblPlayerData owner;
    owner.PlayerID = 2;
    Database::addPlayerData(owner);
    auto& state = globals.State();
    // The result is dropped; the call matters for what it does to the state. It names player 2,
    // the owner in all the entries below, and follows the insertion of that player's record.
    state.getPlayerDataZZ(2);
    // An entry reads id, owner, type, quantity. Two entries have type 3, with 1500 and 7 units, so
    // that the order among equal types can be told from the quantity shown.
    const std::vector<UnitsDataEntry> units = {{1, 2, 14, 3}, {2, 2, 3, 1500}, {3, 2, 1, 20}, {4, 2, 12, 2},
                                               {5, 2, 5, 9},  {6, 2, 3, 7},    {7, 2, 11, 40}};
    // The key holds x, y and z joined by underscores, and a minus sign belongs to its number:
    // "3_-4_0" is the cell 3, -4, 0. The name and the level 4 come back in the commander's text.
    const auto data = GameUnitsListData::ForCell("3_-4_0", 17, "Hale", 4, 1, &units);
    auto row = UnitsRow();
    GameUnitsListItem item(*row);
    std::vector<Cell> shown;
    item.UpdateUI(state, data, texts, [&](const Cell& c) { shown.push_back(c); });

    EXPECT_EQ(item.itemLocation, (Cell{3, -4, 0}));
    EXPECT_EQ(item.generalText->text, "Hale\nLevel: 4");
    const int kinds[] = {1, 3, 3, 5, 11};  // sorted by type, equal types in their order
    // Only the start of each slot's text is compared, cut to the length of the weapon's name,
    // because quantity and technology follow in the same label.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(item.unitSlot[i]->IsActiveSelf());
        EXPECT_EQ(item.unitText[i]->text.substr(0, Weapons::GetWeaponText(kinds[i]).size()),
                  Weapons::GetWeaponText(kinds[i]));
    }
    // Slot 1 must hold the entry of 1500, which precedes the one of 7 in the input; a sort that
    // swaps equal types would fail here. The search ends before the technology's value, which is
    // left open.
    EXPECT_NE(item.unitText[1]->text.find("Quantity: 1,500\nTechnology: "), std::string::npos)
        << item.unitText[1]->text;
    EXPECT_EQ(item.showButtonText->text, "Show");
    // The callback handed to UpdateUI runs on the tap and gets the row's cell. The size is
    // asserted, not just expected, because the next line reads the first element.
    item.unitShowTxt->Tap();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (Cell{3, -4, 0}));
}

TEST_F(ListRows, ARowWithoutCommanderOrUnitsAndABadKey) {
    // A key that does not parse gives the cell 0, 0, 0 instead of an error, and leaving out the
    // units pointer gives an empty list.
    const auto data = GameUnitsListData::ForCell("not_a_cell", 0, "", 0, 1);
    EXPECT_EQ(data.Location, (Cell{0, 0, 0}));
    EXPECT_TRUE(data.Units.empty());
    // The row comes from a list that showed a commander with units and a show action before.
    auto row = UnitsRow();
    GameUnitsListItem item(*row);
    const std::vector<UnitsDataEntry> earlierUnits = {{1, 1, 1, 10}};
    std::vector<Cell> shown;
    // This first fill turns on what the second must turn off again: the commander's picture and
    // text, one unit slot and the show action.
    item.UpdateUI(globals.State(), GameUnitsListData::ForCell("2_2_0", 5, "Hale", 1, 1, &earlierUnits), texts,
                  [&](const Cell& c) { shown.push_back(c); });
    // A fill has to reset whatever its data lacks, since the widgets keep their state from the
    // fill before. The empty action replaces the lambda above.
    item.UpdateUI(globals.State(), data, texts, {});
    EXPECT_FALSE(item.generalImage->IsActiveSelf());
    EXPECT_FALSE(item.generalText->IsActiveSelf());
    // Slot 0 is the telling one: it was on after the first fill, which had a single unit.
    for (auto* slot : item.unitSlot) EXPECT_FALSE(slot->IsActiveSelf());
    // Without a show action the button does nothing, not the earlier row's show.
    EXPECT_TRUE(item.unitShowTxt->Tap());
    EXPECT_TRUE(shown.empty());

    // The record keeps its own copy of the units.
    std::vector<UnitsDataEntry> units = {{1, 1, 1, 10}};
    // ForCell is given a pointer but copies the entries, so raising the caller's quantity from 10
    // to 99 afterwards leaves 10 in the record. A row can therefore outlive the list it was made
    // from.
    const auto copy = GameUnitsListData::ForCell("1_1_0", 3, "A", 1, 2, &units);
    units[0].UnitQuantity = 99;
    EXPECT_EQ(copy.Units[0].UnitQuantity, 10);
}

// The row is built by hand with three of the widgets a rank item knows. An item must accept such a
// partial row: names it cannot find stay null, and the fill skips them.
TEST_F(ListRows, TheRanksRowFormatsItsNumbersAndTintsItsSwatch) {
    platform::Widget row;
    row.Add<platform::Image>("countryColor");
    row.Add<platform::Label>("countryTiles");
    row.Add<platform::Label>("countryAllies");
    GameRankItem item(row);
    // The numbers after the name are tiles, generals, admirals and allies. The last three differ,
    // so the 3 expected for the allies would expose a mix-up.
    item.UpdateUI(GameRankData{"Images/flags/flag_3", {10, 20, 30, 255}, "Name", 12345, 1, 2, 3});
    EXPECT_EQ(item.countryTiles->text, "12,345");
    EXPECT_EQ(item.countryAllies->text, "3");
    EXPECT_EQ(item.countryColor->color, (platform::Color{10, 20, 30, 255}));
    // The data does carry a name, so the fill above has already met this null label and passed
    // over it.
    EXPECT_EQ(item.countryName, nullptr);
}

}  // namespace
}  // namespace gridfront

// Every widget a row's item binds is in the template its field list builds, under its name; and a
// row copied from the template is filled through the item.
namespace gridfront {
namespace {

// Items find their widgets by name, so a name that differs between template and item shows up as a
// null field. Each block has its own scope and builds its own row; a new row type needs a block of
// its own.
TEST(ListRowTemplates, HoldEveryWidgetTheirItemsFill) {
    {
        const auto row = GameDiplomacyItem::Template();
        GameDiplomacyItem item(*row);
        EXPECT_TRUE(item.countryFlag && item.countryName && item.countryRelationsStatus && item.flagButton &&
                    item.relationButton);
        // The leading space of the name must survive: the item shows the text as it is given.
        item.UpdateUI(GameDiplomacyData{4, "Images/flags/flag_4", " Name", "Allied"});
        EXPECT_EQ(item.countryID, 4);
        EXPECT_EQ(item.countryName->text, " Name");
        EXPECT_EQ(item.countryRelationsStatus->text, "Allied");
    }
    {
        const auto row = GameNewsRelationsItem::Template();
        GameNewsRelationsItem item(*row);
        EXPECT_TRUE(item.imgSender && item.imgTarget && item.imgActionID && item.txtSender && item.txtTarget &&
                    item.txtRelations && item.sentenceButton && item.actionButton);
        // The numbers all differ, so a value landing in the wrong field is noticed: the first, 7,
        // is the relation's id, the last, 8, ends in relationsDataD, and the 2 is the target
        // player.
        item.UpdateUI(GameNewsRelationsData{7, "a", "b", "Sender", "Target", "News", "c", 1, 2, 3, 4, 5, 6, 8});
        EXPECT_EQ(item.txtRelations->text, "News");
        EXPECT_EQ(item.relationsID, 7);
        EXPECT_EQ(item.relationsDataD, 8);
        EXPECT_EQ(item.targetPlayerID, 2);
    }
    {
        const auto row = GameNewsSpyItem::Template();
        GameNewsSpyItem item(*row);
        EXPECT_TRUE(item.imgSM && item.txtSpyMission);
        item.UpdateUI(GameNewsSpyData{3, 201, "Images/spy/x", "Caught"});
        EXPECT_EQ(item.spyMissionID, 201);
        EXPECT_EQ(item.txtSpyMission->text, "Caught");
    }
    {
        const auto row = GameNewsWarItem::Template();
        GameNewsWarItem item(*row);
        EXPECT_TRUE(item.imgAttacker && item.imgDefender && item.ImgWarType && item.txtAttacker && item.txtDefender &&
                    item.txtWarAction);
        // The 12 must arrive as the length and not be confused with the 9, 104 or 2 beside it.
        item.UpdateUI(GameNewsWarData{9, 104, true, 2, 12, "a", "b", "", "Defender", "A raid", "c"});
        EXPECT_TRUE(item.resultsMission);
        EXPECT_EQ(item.warDataDBLength, 12);
        EXPECT_EQ(item.txtWarAction->text, "A raid");
    }
    {
        const auto row = GamePlayerStatusItem::Template();
        GamePlayerStatusItem item(*row);
        // Ten labels are listed by hand, so a label added to the item is checked only once it is
        // added here too. The loop reports each missing one separately.
        for (platform::Label* label :
             {item.countryName, item.totalTiles, item.totalCities, item.totalFactories, item.countryGenerals,
              item.countryAdmirals, item.totalCanControlLand, item.gameEndStatus, item.totalTurns, item.endGameText})
            EXPECT_NE(label, nullptr);
        item.UpdateUI(GamePlayerStatusData{"f", "Name", "1", "2", "3", "4", "5", "6", "Won", "30", "Well done"});
        EXPECT_EQ(item.gameEndStatus->text, "Won");
        EXPECT_EQ(item.endGameText->text, "Well done");
    }
    {
        const auto row = GameRankItem::Template();
        GameRankItem item(*row);
        // Only the binding is checked here; filling a rank row is covered by the hand-built row
        // above and the list below.
        EXPECT_TRUE(item.countryFlag && item.countryColor && item.countryName && item.countryTiles &&
                    item.countryGenerals && item.countryAdmirals && item.countryAllies);
    }
    {
        const auto row = GameUnitsListItem::Template();
        GameUnitsListItem item(*row);
        EXPECT_TRUE(item.generalImage && item.generalText && item.unitShowTxt && item.showButtonText);
        for (int i = 0; i < GameUnitsListItem::kSlots; ++i) {
            EXPECT_TRUE(item.unitSlot[i] && item.unitImage[i] && item.unitText[i]) << i;
            // The picture must be a child of its slot, because the row hides an unused unit by
            // switching off the slot alone.
            EXPECT_EQ(item.unitImage[i]->Parent(), item.unitSlot[i]) << i;
        }
        EXPECT_EQ(item.showButtonText->Parent(), item.unitShowTxt);
    }
}

// The list takes over the template and makes a new row from it on each AddRow. Items are throwaway
// views: the ones that fill the rows are gone when the checks bind new ones to the same rows.
TEST(ListRowTemplates, AListMakesItsRowsFromTheTemplate) {
    platform::ScrollList list;
    list.SetRowTemplate(GameRankItem::Template());
    for (int n = 1; n <= 3; ++n) {
        GameRankItem item(list.AddRow());
        item.UpdateUI(GameRankData{"f", {}, "Country " + std::to_string(n), n * 1000, 0, 0, 0});
    }
    ASSERT_EQ(list.RowCount(), 3u);
    // Rows count from 0 while n starts at 1, so row 2 is the third country with 3 * 1000 tiles,
    // shown as "3,000".
    EXPECT_EQ(GameRankItem(list.Row(2)).countryTiles->text, "3,000");
    EXPECT_EQ(GameRankItem(list.Row(0)).countryName->text, "Country 1");
    // Rectangles are read only after a layout. Three rows in a list 400 high keep the theme's row
    // height and are not stretched to fill it.
    list.Layout({0, 0, 600, 400});
    EXPECT_FLOAT_EQ(list.Row(1).ScreenRect().height, theme::kRowHeight);
}

}  // namespace
}  // namespace gridfront
