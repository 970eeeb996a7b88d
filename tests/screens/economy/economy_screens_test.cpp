// The economy screens over a game on map 2, opened from the in-game menu as a player opens them:
// research and its information pop-up, the market, and the economy, factories and ranks reports.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "map/map_tallies.h"
#include "platform/files.h"
#include "screens/economy/pop_information_view.h"
#include "screens/economy/show_game_economy.h"
#include "screens/economy/show_game_factories.h"
#include "screens/economy/show_game_market.h"
#include "screens/economy/show_game_ranks_and_power.h"
#include "screens/economy/show_game_technology_screen.h"
#include "screens/flow/map_screen_fixture.h"
#include "screens/flow/menu_select_main.h"
#include "screens/flow/pop_error_show.h"
#include "state/functions.h"
#include "state/save_data.h"

namespace gridfront::testing {
namespace {

using platform::Key;

// Drives the reports through the menu, as a player would. The screen objects last across openings,
// so a reference taken once stays good after a later Choose, which refills the same object;
// several tests read new figures through an old reference.
class EconomyScreens : public MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        SavedGame();
    }
    // The menu's option, from the map; the screen has filled (on its next frame for some).
    void Choose(int option) {
        // The map is opened from whatever screen is up, so Choose may be called while a report
        // shows, as the tests do to refill it after changing the state. A failed ASSERT below
        // returns from Choose alone, not from the calling test.
        Host().Open(Host().Shown(), ScreenId::showGameMainScreen);
        Tap(MainScreen().menuButton);
        ASSERT_EQ(Shown(), ScreenId::menuSelectMain);
        Tap(Get<menuSelectMain>(ScreenId::menuSelectMain).options[static_cast<std::size_t>(option)]);
        Frames(2);
    }
    showGameTechnologyScreen& Research() { return Get<showGameTechnologyScreen>(ScreenId::showGameTechnologyScreen); }
    // Two reads compare equal when they hold the same bytes, and also when neither gave a value.
    std::optional<std::string> InFile() {
        return platform::ReadWholeFile(globals.Dir() / SaveManager::kFileName, platform::FileKind::Save);
    }
    // Loads player 1, changes the money and puts the row back. Because the load comes first, other
    // edits to the player must already have been put back with updatePlayerDataX. Nothing here
    // refills an open report; Choose does that.
    void SetMoney(int money) {
        State().getPlayerDataX(1);
        State().X.Money = money;
        State().updatePlayerDataX();
    }
    static std::string Money(int amount) { return "$" + Functions::getFormatedAmount(amount); }
};

TEST_F(EconomyScreens, EveryReportOpensFromTheMenuIsReturnedToByItsWayBackAndLeavesToTheMap) {
    // The redirect is the option times 100, so 3 gives 300 and 13 gives 1300.
    const struct {
        int option;
        ScreenId screen;
        int redirect;
    } cases[] = {
        {3, ScreenId::showGameMarket, 300},   {5, ScreenId::showGameTechnologyScreen, 500},
        {6, ScreenId::showGameEconomy, 600},  {7, ScreenId::showGameFactories, 700},
        {13, ScreenId::showGameRanksAndPower, 1300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EntryOf(c.screen).name);
        Choose(c.option);
        ASSERT_EQ(Shown(), c.screen);
        EXPECT_EQ(State().screenRedirect, c.redirect);
        auto* report = Host().Get<EconomyReport>(c.screen);
        ASSERT_NE(report, nullptr);
        // Looks for a dollar sign alone, because the money line differs: the market puts "Your
        // money: " before the amount, while research shows the amount bare.
        EXPECT_EQ(report->wMoney->text.find('$') != std::string::npos, true);
        Tap(report->menuButton);
        ASSERT_EQ(Shown(), ScreenId::menuSelectMain);
        Tap(Get<menuSelectMain>(ScreenId::menuSelectMain).backButton);
        EXPECT_EQ(Shown(), c.screen);
        Press(Key::Escape);
        EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    }
}

TEST_F(EconomyScreens, ResearchShowsTheRowsAndAPurchasePaysTheShownPriceWithoutWritingTheFile) {
    Choose(5);
    auto& screen = Research();
    const PlayerCopy& x = State().X;
    EXPECT_EQ(screen.DiscountText->text, "Research partners' discount: 0%");
    // Rows are indexed by technology id, 1 to 24. A levelled row shows its level and then its cap
    // in brackets, here 7.
    EXPECT_EQ(screen.rows[1].level->text, std::to_string(x.TechMilitaryIndustry) + "/(7)");
    EXPECT_EQ(screen.rows[24].price->text, "$500,000");
    EXPECT_EQ(screen.rows[6].level->text, x.TechBlackout >= 1 ? "Available" : "Not available");
    // Map 2 has no sea: the four naval rows are not shown.
    for (int id = 1; id <= 24; ++id) EXPECT_EQ(screen.rows[static_cast<std::size_t>(id)].row->IsActiveSelf(), id < 19 || id > 22) << id;

    SetMoney(600000);
    const auto file = InFile();
    // Copied as a value: x is a reference and would already show the raised level after the
    // purchase.
    const int satellite = x.TechSatellite;
    ASSERT_TRUE(screen.rows[24].buy->interactable);
    EXPECT_EQ(screen.rows[24].buyText->text, "Buy");
    Tap(screen.rows[24].buy);
    // $600,000 less the $500,000 price leaves $100,000. The state changes within the tap; the
    // screen's text is checked after the frame below.
    EXPECT_EQ(State().X.Money, 100000);
    EXPECT_EQ(State().X.TechSatellite, satellite + 1);
    Frame();  // the refill follows on the next frame
    EXPECT_EQ(screen.wMoney->text, "$100,000");
    EXPECT_FALSE(screen.rows[24].buy->interactable);
    EXPECT_EQ(screen.rows[24].buyText->text, "---");
    EXPECT_TRUE(screen.rows[6].buy->interactable) << "a protection at $85,000";
    EXPECT_EQ(InFile(), file) << "the next save writes it";

    // At their caps: a levelled row keeps its numbers, a flat one says it is complete.
    State().X.TechTanks = 20;
    State().X.TechNuclearWarHead = 50;
    // Put back before SetMoney, which loads the player again and would otherwise drop the two
    // levels.
    State().updatePlayerDataX();
    // Money far above the prices, so the dashes and closed buttons below come from the caps and
    // not from want of money.
    SetMoney(90000000);
    Choose(5);
    EXPECT_EQ(screen.rows[11].level->text, "20/(20)");
    EXPECT_EQ(screen.rows[23].level->text, "Highest level reached");
    EXPECT_NE(screen.rows[23].info->text.find(" (Highest level reached)"), std::string::npos);
    for (std::size_t id : {11u, 23u}) {
        EXPECT_EQ(screen.rows[id].price->text, "---") << id;
        EXPECT_FALSE(screen.rows[id].buy->interactable) << id;
    }
    SetMoney(100000);
    Choose(5);

    // Refused: message 7, and its dialog leads back here with nothing changed.
    const std::string before = WriteSaveJson(SaveManager::Data());
    // Called directly because the row's button is closed at $100,000, as seen above. It shows that
    // the refusal holds in the purchase itself and not only in the button.
    screen.buyTechnology(24);
    ASSERT_EQ(Shown(), ScreenId::popErrorShow);
    auto& message = Get<popErrorShow>(ScreenId::popErrorShow);
    EXPECT_EQ(message.popupText->text, "You do not have enough money.");
    Tap(message.closeButton);
    EXPECT_EQ(Shown(), ScreenId::showGameTechnologyScreen);
    EXPECT_EQ(WriteSaveJson(SaveManager::Data()), before);
}

TEST_F(EconomyScreens, TheInformationPopUpTellsOfATechnologyOrAnOptionAndClosesToItsOpener) {
    Choose(5);
    Tap(Research().rows[6].information);
    ASSERT_EQ(Shown(), ScreenId::popInformationView);
    auto& info = Get<popInformationView>(ScreenId::popInformationView);
    EXPECT_EQ(info.menuTitle->text, "Information");
    EXPECT_EQ(info.optionTextData->text, "Blackout");
    EXPECT_NE(info.optionTextInfo[1]->text.find("Turns of protection left"), std::string::npos);
    Tap(info.closeButton);
    EXPECT_EQ(Shown(), ScreenId::showGameTechnologyScreen);

    // The token shop's options: maps 4 to 20 in the map frame, the others in the regular one,
    // and only the first block.
    for (const auto& [option, mapFrame] : {std::pair{15, true}, std::pair{35, false}, std::pair{1, false}}) {
        SCOPED_TRACE(option);
        // Both values must be set before the pop-up opens, as they decide what it fills in. From
        // the second pass on, the shown screen is the pop-up itself, so it is opened over itself
        // and must still refill.
        State().optionViewScreen = popInformationView::kOption;
        State().optionViewText = option;
        Host().Open(Host().Shown(), ScreenId::popInformationView);
        EXPECT_EQ(info.optionMapImageShow->IsActiveSelf(), mapFrame);
        EXPECT_EQ(info.optionImageShow->IsActiveSelf(), !mapFrame);
        EXPECT_EQ(info.menuTitle->text, "Option information");
        // Block 1 still held the blackout's protection text from the first opening, so this also
        // shows that old blocks are emptied.
        for (std::size_t b = 1; b < 8; ++b) EXPECT_EQ(info.optionTextInfo[b]->text, "") << b;
    }
    // No opener it knows: the unknown view, closing to the map.
    State().optionViewScreen = 5;
    Host().Open(Host().Shown(), ScreenId::popInformationView);
    EXPECT_EQ(info.optionTextData->text, "???");
    Press(Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
}

TEST_F(EconomyScreens, TheEconomyReportShowsWhatTheNextPassAddsAndTakes) {
    Choose(6);
    auto& report = Get<showGameEconomy>(ScreenId::showGameEconomy);
    const actions::EconomyFigures shown = report.figures;
    // Upkeep above zero gives the sums below their meaning: at zero, income and profit would be
    // the same number.
    ASSERT_GT(shown.expenses, 0) << "the human's commanders are on the map";
    EXPECT_EQ(shown.profit, shown.income - shown.expenses);
    EXPECT_EQ(report.TurnProfitTxt->text, "Income: $" + Functions::getFormatedAmountLong(shown.income) +
                                              " - Upkeep: $" + Functions::getFormatedAmountLong(shown.expenses) +
                                              "\r\nGained each turn: $" + Functions::getFormatedAmountLong(shown.profit));
    const int before = State().X.Money;

    // A first turn: no computer country reaches the human yet.
    Press(Key::Escape);
    Tap(MainScreen().passTurnButton);
    for (int i = 0; i < 400 && Shown() != ScreenId::menuSelectNews; ++i) Frame();
    ASSERT_EQ(Shown(), ScreenId::menuSelectNews);
    State().getPlayerDataX(1);
    EXPECT_EQ(State().X.Money - before, shown.income - shown.expenses);
}

TEST_F(EconomyScreens, TheMarketShowsTheRowsAndSellsEverythingAtOnce) {
    // The factories report leaves its production for the market's per-turn column.
    Choose(7);
    auto& factories = Get<showGameFactories>(ScreenId::showGameFactories);
    EXPECT_EQ(factories.FactoryText[2]->text, "Coal Mine");
    Choose(3);
    auto& market = Get<showGameMarket>(ScreenId::showGameMarket);
    for (int r = 1; r <= 18; ++r)
        EXPECT_EQ(market.rows[static_cast<std::size_t>(r)].get->text,
                  Functions::getFormatedAmount(factories.figures.production[static_cast<std::size_t>(r)]));

    State().getMarketData();
    // The changes go to rows 1 to 3: a gain in green with a plus sign, no change in the usual text
    // colour, a loss in red with the minus before the dollar sign. Thousands are not grouped here,
    // so 1500 stays $1500.
    const struct {
        int change;
        const char* text;
        platform::Color colour;
    } changes[] = {{1500, "+$1500", {0, 255, 0, 255}}, {0, "$0", theme::kText}, {-250, "-$250", {255, 0, 0, 255}}};
    for (std::size_t i = 0; i < std::size(changes); ++i) State().market.Change[i + 1] = changes[i].change;
    State().updateMarketData();
    State().getPlayerDataX(1);
    State().X.Resources.fill(0);
    State().X.Resources[Wood] = 40;
    State().X.Resources[Gold] = 5;
    State().updatePlayerDataX();
    Choose(3);
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        EXPECT_EQ(market.rows[i + 1].change->text, changes[i].text);
        EXPECT_EQ(market.rows[i + 1].change->style.color, changes[i].colour);
    }
    // The button can be pressed only if the host has the sale dialog, so the check follows
    // whichever is the case.
    EXPECT_EQ(market.rows[Wood].sell->interactable, Host().Find(ScreenId::menuSellResources) != nullptr);
    EXPECT_EQ(market.rows[Iron].sell->Caption()->text, "---");
    ASSERT_TRUE(market.sellAllBtn->IsActiveSelf());

    const int money = State().X.Money;
    // The full market price, with no tax taken off: at prices of 10 and 100, the sale would pay 40
    // * 10 + 5 * 100 = 900.
    const int paid = 40 * State().market.Price[Wood] + 5 * State().market.Price[Gold];
    // A copy of the market's stock: selling everything at once leaves it as it was, unlike a sale
    // through the quantity dialog, which adds to it.
    const auto available = State().market.Available;
    Tap(market.sellAllBtn);
    Frame();
    EXPECT_EQ(State().X.Money, money + paid);
    EXPECT_EQ(State().X.Resources[Wood], 0);
    EXPECT_EQ(State().market.Available, available);
    EXPECT_FALSE(market.sellAllBtn->IsActiveSelf()) << "nothing left to sell";
    EXPECT_EQ(market.wMoney->text, "Your money: " + Money(money + paid));
}

TEST_F(EconomyScreens, RanksListEveryCountryInPlayerOrderAndAreBuiltAfreshEachShowing) {
    Choose(13);
    auto& ranks = Get<showGameRanksAndPower>(ScreenId::showGameRanksAndPower);
    ASSERT_EQ(ranks.DataList.size(), 2u);
    State().getPlayerDataZZ(1);
    EXPECT_EQ(ranks.DataList[0].CountryName, State().X.CountryName);
    EXPECT_EQ(ranks.DataList[0].CountryTiles, CountPlayerLandOwn(State(), 1));
    EXPECT_EQ(ranks.DataList[1].CountryAllies, 0);
    Choose(13);
    EXPECT_EQ(ranks.DataList.size(), 2u);
    // The drawn rows are counted as well as the data, since either could pile up on its own when
    // the screen opens a second time.
    EXPECT_EQ(ranks.Root().Find<platform::ScrollList>("scrollViewCheck")->RowCount(), 2u);
}

}  // namespace
}  // namespace gridfront::testing
