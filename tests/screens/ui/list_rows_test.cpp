// The rows of the scroll lists.
#include <gtest/gtest.h>

#include "localisation/language.h"
#include "rules/generals.h"
#include "rules/weapons.h"
#include "screens/ui/list_rows.h"
#include "state/database.h"
#include "state/zorv_handler.h"
#include "support/game_fixture.h"

namespace gridfront {
namespace {

class ListRows : public testsupport::GameTest {
protected:
    // A units row as a list's template holds it.
    static std::unique_ptr<platform::Widget> UnitsRow() {
        auto row = std::make_unique<platform::Widget>("UnitsRow");
        row->Add<platform::Image>("generalImage");
        row->Add<platform::Label>("generalText");
        for (int i = 1; i <= 5; ++i) {
            auto& slot = row->Add<platform::Widget>("unitSlot" + std::to_string(i));
            slot.Add<platform::Image>("unitImage" + std::to_string(i));
            slot.Add<platform::Label>("unitText" + std::to_string(i));
        }
        row->Add<platform::Button>("unitShowTxt").Add<platform::Label>("showButtonText");
        return row;
    }
    LanguageData texts = [] {
        LanguageData data;
        data.SetText(*LanguageData::GameTextPosition(10185), "Technology level");
        data.SetText(*LanguageData::GameTextPosition(10520), "Quantity");
        data.SetText(*LanguageData::GameTextPosition(10448), "Level");
        data.SetText(*LanguageData::GameTextPosition(10521), "Show");
        return data;
    }();
};

TEST_F(ListRows, AUnitsRowShowsTheFiveLowestUnitTypesWithTheirOwnersTechnology) {
    TblPlayerData owner;
    owner.PlayerID = 2;
    Database::addPlayerData(owner);
    auto& state = globals.State();
    state.getPlayerDataZZ(2);
    const std::vector<UnitsDataEntry> units = {{1, 2, 14, 3}, {2, 2, 3, 1500}, {3, 2, 1, 20}, {4, 2, 12, 2},
                                               {5, 2, 5, 9},  {6, 2, 3, 7},    {7, 2, 11, 40}};
    const GameUnitsListData data("3_-4_0", 17, "Hale", 4, 1, &units);
    auto row = UnitsRow();
    GameUnitsListItem item(*row);
    std::vector<Cell> shown;
    item.UpdateUI(state, data, texts, [&](const Cell& c) { shown.push_back(c); });

    EXPECT_EQ(item.itemLocation, (Cell{3, -4, 0}));
    EXPECT_EQ(item.generalText->text, "Hale\nLevel: 4");
    const int kinds[] = {1, 3, 3, 5, 11};  // sorted by type, equal types in their order
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(item.unitSlot[i]->IsActiveSelf());
        EXPECT_EQ(item.unitText[i]->text.substr(0, Weapons::GetWeaponText(kinds[i]).size()),
                  Weapons::GetWeaponText(kinds[i]));
    }
    EXPECT_NE(item.unitText[1]->text.find("Quantity: 1,500\nTechnology: "), std::string::npos) << item.unitText[1]->text;
    EXPECT_EQ(item.showButtonText->text, "Show");
    item.unitShowTxt->Tap();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (Cell{3, -4, 0}));
}

TEST_F(ListRows, ARowWithoutCommanderOrUnitsAndABadKey) {
    const GameUnitsListData data("not_a_cell", 0, "", 0, 1);
    EXPECT_EQ(data.Location, (Cell{0, 0, 0}));
    EXPECT_TRUE(data.Units.empty());
    // The row comes from a list that showed a commander with units and a show action before.
    auto row = UnitsRow();
    GameUnitsListItem item(*row);
    const std::vector<UnitsDataEntry> earlierUnits = {{1, 1, 1, 10}};
    std::vector<Cell> shown;
    item.UpdateUI(globals.State(), GameUnitsListData("2_2_0", 5, "Hale", 1, 1, &earlierUnits), texts,
                  [&](const Cell& c) { shown.push_back(c); });
    item.UpdateUI(globals.State(), data, texts, {});
    EXPECT_FALSE(item.generalImage->IsActiveSelf());
    EXPECT_FALSE(item.generalText->IsActiveSelf());
    for (auto* slot : item.unitSlot) EXPECT_FALSE(slot->IsActiveSelf());
    // Without a show action the button does nothing, not the earlier row's show.
    EXPECT_TRUE(item.unitShowTxt->Tap());
    EXPECT_TRUE(shown.empty());

    // The record keeps its own copy of the units.
    std::vector<UnitsDataEntry> units = {{1, 1, 1, 10}};
    const GameUnitsListData copy("1_1_0", 3, "A", 1, 2, &units);
    units[0].UnitQuantity = 99;
    EXPECT_EQ(copy.Units[0].UnitQuantity, 10);
}

TEST_F(ListRows, TheRanksRowFormatsItsNumbersAndTintsItsSwatch) {
    platform::Widget row;
    row.Add<platform::Image>("countryColor");
    row.Add<platform::Label>("countryTiles");
    row.Add<platform::Label>("countryAllies");
    GameRankItem item(row);
    item.UpdateUI(GameRankData("Images/flags/flag_3", {10, 20, 30, 255}, "Name", 12345, 1, 2, 3));
    EXPECT_EQ(item.countryTiles->text, "12,345");
    EXPECT_EQ(item.countryAllies->text, "3");
    EXPECT_EQ(item.countryColor->color, (platform::Color{10, 20, 30, 255}));
    EXPECT_EQ(item.countryName, nullptr);
}

}  // namespace
}  // namespace gridfront
