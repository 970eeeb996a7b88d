// The quantity dialogs over a game of map 2: the rungs and labels each shows, a deal through a
// press and the return to its parent with the new figures and the deal's sound, a refusal's
// message and where it leads, and the gift of money.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../flow/map_screen_fixture.h"
#include "screens/economy/quantity_dialog.h"
#include "screens/flow/pop_error_show.h"
#include "screens/war/show_game_weapons_depot_buy.h"
#include "screens/war/show_game_weapons_depot_sell.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/save_data.h"
#include "support/saved_rows.h"

namespace gridfront::testing {
namespace {

using platform::Key;

// All is the last button; those before it match the entries of kQuantityLadder by index.
constexpr std::size_t kAll = QuantityDialog::kButtons - 1;

// Sets up the player's row and reads back what a dialog shows. Human() edits the row for as long
// as its RowEdit lives: the one-line form ends at its semicolon and a longer edit sits in braces,
// so in both cases the edit is over before a dialog opens. Saved() reads a country's row to check
// what a deal left.
class Dialogs : public MapScreenTest {
protected:
    QuantityDialog& Dialog(ScreenId id) { return Get<QuantityDialog>(id); }
    testsupport::RowEdit Human() { return testsupport::RowEdit(State(), 1); }
    WorkingCopy Saved(int id) { return testsupport::SavedCopy(State(), id); }
    static void UnitTechnologies(testsupport::RowEdit& x) {
        for (int tech = 9; tech <= 22; ++tech) *x->Technology(tech) = 1;
    }
    // The rungs whose buttons show, and whether All does.
    static std::vector<int> Rungs(const QuantityDialog& d) {
        // The quantities come back in ladder order and never include All, so an empty result can
        // go with a visible All button, as it does for seven tanks.
        std::vector<int> rungs;
        for (std::size_t i = 0; i < kAll; ++i)
            if (d.buttons[i]->IsActiveSelf()) rungs.push_back(actions::kQuantityLadder[i]);
        return rungs;
    }
    // A quantity not on the ladder gives kAll, which is the All button's own index, so pass ladder
    // values only.
    static std::size_t RungIndex(int rung) {
        for (std::size_t i = 0; i < kAll; ++i)
            if (actions::kQuantityLadder[i] == rung) return i;
        return kAll;
    }
    // A unit type's row of the depot's list, then its button, as the player opens the dialog.
    void OpenFromList(ScreenId list, int unitType) {
        Host().Open(Host().Shown(), list);
        auto& depot = Get<WeaponsDepotList>(list);
        Tap(depot.rowButton[static_cast<std::size_t>(unitType)]);
    }
};

TEST_F(Dialogs, TheUnitDialogOffersTheRungsTheMoneyPaysForAndBuysThroughThem) {
    // The clip tells a single deal from a larger one: 25 tanks play buysellmany, one tank plays
    // buysell.
    UseSoundFiles({"SoundEffects/buysell", "SoundEffects/buysellmany"});
    SavedGame();
    {
        auto x = Human();
        // 245,000 over a price of 8,000 is 30.6, so All means 30 units for $240,000. The ladder
        // shows 25 but not 50, which would cost $400,000.
        x->Money = 245000;
        x->Tanks = 10;
        x->TechMilitaryIndustry = 1;
        x->TechTanks = 1;
    }
    OpenFromList(ScreenId::showGameWeaponsDepotBuy, 3);
    ASSERT_EQ(Shown(), ScreenId::menuBuyWeapons);
    EXPECT_EQ(State().selectedWeaponType, 3);
    auto& d = Dialog(ScreenId::menuBuyWeapons);
    EXPECT_EQ(d.menuTitle->text, "Buy Tanks");
    EXPECT_EQ(Rungs(d), (std::vector<int>{1, 5, 10, 25}));
    EXPECT_TRUE(d.buttons[kAll]->IsActiveSelf());
    EXPECT_EQ(d.OptionText[0]->text, "1 unit - $8,000");
    EXPECT_EQ(d.OptionText[RungIndex(25)]->text, "25 units - $200,000");
    EXPECT_EQ(d.OptionText[kAll]->text, "All 30 units - $240,000");
    EXPECT_EQ(d.OptionText[RungIndex(1000)]->text, "1,000 units - $8,000,000") << "hidden rungs are filled too";

    Tap(d.buttons[RungIndex(25)]);
    ASSERT_EQ(Shown(), ScreenId::showGameWeaponsDepotBuy);
    EXPECT_EQ(audio.clip, "SoundEffects/buysellmany");
    auto& list = Get<showGameWeaponsDepotBuy>(ScreenId::showGameWeaponsDepotBuy);
    EXPECT_EQ(list.rowOwn[3]->text, "35");
    EXPECT_EQ(list.wMoney->text, "$45,000");
    Frame();
    EXPECT_FALSE(State().updateWeaponsDepotBuyData);

    // Money for exactly one: the 1 rung and All; the 1 rung sounds as a single deal.
    Tap(list.rowButton[3]);
    // $45,000 pays for five at $8,000, so the rung of 10 is gone even before the money is cut to
    // one unit's price.
    EXPECT_EQ(Rungs(d), (std::vector<int>{1, 5}));
    Human()->Money = 8000;
    // The rungs are worked out when the dialog opens, so it is left and opened again to take in
    // the new money.
    Press(Key::Escape);
    ASSERT_EQ(Shown(), ScreenId::showGameWeaponsDepotBuy);
    Tap(list.rowButton[3]);
    EXPECT_EQ(Rungs(d), (std::vector<int>{1}));
    // In a purchase All stays beside the 1 rung even when both mean one unit; the sale dialog
    // hides it in that case.
    EXPECT_TRUE(d.buttons[kAll]->IsActiveSelf());
    Tap(d.buttons[0]);
    EXPECT_EQ(audio.clip, "SoundEffects/buysell");
    EXPECT_EQ(Saved(1).Tanks, 36);
    EXPECT_EQ(Saved(1).Money, 0);
    EXPECT_EQ(list.rowButtonText[3]->text, "---");
}

TEST_F(Dialogs, ARefusedPurchaseSaysTheMostTheMoneyBuysAndLeadsBackToTheList) {
    SavedGame();
    Human()->Money = 8000;
    // The type is set by hand and the dialog opened without its list. The message still closes to
    // the purchase list, so the way back does not depend on how the dialog was reached.
    State().selectedWeaponType = 3;
    Host().Open(Host().Shown(), ScreenId::menuBuyWeapons);
    auto& d = Dialog(ScreenId::menuBuyWeapons);
    const std::string before = WriteSaveJson(SaveManager::Data());
    // Five would cost $40,000 and have no button at $8,000, so the handler is called directly to
    // reach the refusal.
    d.totalClicked(5);
    ASSERT_EQ(Shown(), ScreenId::popErrorShow);
    auto& message = Get<popErrorShow>(ScreenId::popErrorShow);
    EXPECT_EQ(message.popupText->text,
              "You do not have enough money.\r\nWith your money you can buy at most 1 units");
    EXPECT_EQ(WriteSaveJson(SaveManager::Data()), before);
    Tap(message.closeButton);
    EXPECT_EQ(Shown(), ScreenId::showGameWeaponsDepotBuy);

    // Money below the price of one: no button at all, All included.
    Human()->Money = 7999;
    Host().Open(Host().Shown(), ScreenId::menuBuyWeapons);
    EXPECT_TRUE(Rungs(d).empty());
    EXPECT_FALSE(d.buttons[kAll]->IsActiveSelf());
    EXPECT_EQ(d.OptionText[0]->text, "1 unit - $0");
}

TEST_F(Dialogs, TheUnitSaleDialogShowsTheTaxAndWhatEachRungPays) {
    SavedGame();
    {
        auto x = Human();
        x->Money = 1000;
        x->TechMilitaryIndustry = 2;
        UnitTechnologies(x);
        x->Tanks = 7;
        x->AntiAir = 1;
    }
    OpenFromList(ScreenId::showGameWeaponsDepotSell, 3);
    ASSERT_EQ(Shown(), ScreenId::menuSellWeapons);
    auto& d = Dialog(ScreenId::menuSellWeapons);
    EXPECT_EQ(d.menuTitle->text, "Sell Tanks\r\nTax on sales: 20%");
    EXPECT_TRUE(Rungs(d).empty()) << "tanks sell from ten up";
    ASSERT_TRUE(d.buttons[kAll]->IsActiveSelf());
    // Seven tanks at $8,000 are $56,000; the 20% tax leaves $44,800, and with the $1,000 in hand
    // the list then shows $45,800.
    EXPECT_EQ(d.OptionText[kAll]->text, "Sell 7 for $44,800");
    Tap(d.buttons[kAll]);
    ASSERT_EQ(Shown(), ScreenId::showGameWeaponsDepotSell);
    auto& list = Get<showGameWeaponsDepotSell>(ScreenId::showGameWeaponsDepotSell);
    EXPECT_EQ(list.rowOwn[3]->text, "0");
    EXPECT_EQ(list.wMoney->text, "$45,800");

    // Unlike tanks, this type sells from one up. $14,400 is what the 20% tax leaves of $18,000.
    Tap(list.rowButton[5]);
    EXPECT_EQ(Rungs(d), (std::vector<int>{1}));
    EXPECT_FALSE(d.buttons[kAll]->IsActiveSelf()) << "the 1 rung is the whole stock";
    EXPECT_EQ(d.OptionText[0]->text, "Sell 1 for $14,400");

    // Nothing to sell is refused with its message, and the message leads back to the sale list.
    State().selectedWeaponType = 1;
    Host().Open(Host().Shown(), ScreenId::menuSellWeapons);
    d.totalClicked(actions::kAllQuantity);
    ASSERT_EQ(Shown(), ScreenId::popErrorShow);
    // The message carries its own way back: with 5 here, closing it leads to the sale list.
    EXPECT_EQ(State().message.redirectToScreen, 5);
    Tap(Get<popErrorShow>(ScreenId::popErrorShow).closeButton);
    EXPECT_EQ(Shown(), ScreenId::showGameWeaponsDepotSell);
}

TEST_F(Dialogs, TheResourceDialogsDealAtTheMarketsPriceAndWithinWhatItHas) {
    SavedGame();
    State().getMarketData();
    const int price = State().market.Price[1];
    ASSERT_GT(price, 0);
    // The money pays for 30 but the market has 12, so the stock is the limit: the 25 rung is
    // missing and All means 12.
    Human()->Money = price * 30;
    State().market.Available[1] = 12;
    State().updateMarketData();
    State().selectedResourcesType = 1;
    Host().Open(Host().Shown(), ScreenId::menuBuyResources);
    auto& buy = Dialog(ScreenId::menuBuyResources);
    EXPECT_EQ(buy.menuTitle->text, "Buy Wood");
    EXPECT_EQ(Rungs(buy), (std::vector<int>{1, 5, 10}));
    EXPECT_EQ(buy.OptionText[kAll]->text,
              "All 12 Wood - $" + Functions::getFormatedAmount(12 * price));
    buy.totalClicked(actions::kAllQuantity);
    State().getMarketData();
    EXPECT_EQ(State().market.Available[1], 0);
    EXPECT_EQ(Saved(1).Resources[1], 12);

    Host().Open(Host().Shown(), ScreenId::menuSellResources);
    auto& sell = Dialog(ScreenId::menuSellResources);
    EXPECT_EQ(Rungs(sell), (std::vector<int>{1, 5, 10}));
    EXPECT_TRUE(sell.buttons[kAll]->IsActiveSelf());
    // The ten go back to the emptied market, 0 + 10 = 10, and the player keeps 12 - 10 = 2.
    sell.totalClicked(10);
    State().getMarketData();
    EXPECT_EQ(State().market.Available[1], 10);
    EXPECT_EQ(Saved(1).Resources[1], 2);
}

TEST_F(Dialogs, TheGiftDialogOffersTheMoneyInHandAndSendsIt) {
    SavedGame();
    State().targetCountryID = 2;
    Human()->Money = 0;
    Host().Open(Host().Shown(), ScreenId::menuDiplomacySendMoney);
    auto& d = Dialog(ScreenId::menuDiplomacySendMoney);
    EXPECT_EQ(d.menuTitle->text, "Send money");
    EXPECT_TRUE(Rungs(d).empty());
    EXPECT_FALSE(d.buttons[kAll]->IsActiveSelf());
    // With nothing to give, even the hidden labels are blank, whereas the purchase dialog fills
    // its hidden rungs.
    for (auto* label : d.OptionText) EXPECT_EQ(label->text, "");
    EXPECT_FALSE(d.menuIcon->Parent()->IsActiveSelf());

    Human()->Money = 30;
    Host().Open(Host().Shown(), ScreenId::menuDiplomacySendMoney);
    EXPECT_EQ(Rungs(d), (std::vector<int>{1, 5, 10, 25}));
    EXPECT_EQ(d.OptionText[RungIndex(25)]->text, "Send $25");
    EXPECT_EQ(d.OptionText[RungIndex(50)]->text, "");
    EXPECT_EQ(d.OptionText[kAll]->text, "Send $30");
    const int theirs = Saved(2).Money;
    // Noted before the tap to show that a gift writes the save at once, whereas a technology
    // purchase leaves it to the next save.
    const auto written = SaveManager::FilesWritten();
    Tap(d.buttons[kAll]);
    EXPECT_EQ(Saved(1).Money, 0);
    EXPECT_EQ(Saved(2).Money, theirs + 30);
    EXPECT_GT(SaveManager::FilesWritten(), written);
    EXPECT_EQ(State().relationsDataA, 30);
    // This check and the one after it run only if the host has those screens; without them the
    // test rests on the dialog and the money alone.
    if (Host().Find(ScreenId::showGameDiplomacyResults)) {
        EXPECT_EQ(Shown(), ScreenId::showGameDiplomacyResults);
    }

    // The way back leads to the list of countries, not to the action menu.
    if (Host().Find(ScreenId::showGameDiplomacy)) {
        Host().Open(Host().Shown(), ScreenId::menuDiplomacySendMoney);
        Press(Key::Escape);
        EXPECT_EQ(Shown(), ScreenId::showGameDiplomacy);
    }
}

}  // namespace
}  // namespace gridfront::testing
