// Buying and selling resources, units and garrison units, and the gift of money: what each deal
// takes and gives, which quantities the ladder offers, what a sale pays, and that every refusal
// changes and saves nothing.
#include "actions/trade_actions.h"

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "state/save_data.h"
#include "turn/diplomacy_fixture.h"

namespace gridfront::testing_turn {
namespace {

using actions::Choices;
using actions::DealStep;
using actions::kAllQuantity;
using actions::Offer;
using actions::TradeItem;

// Both cells belong to country 1. The garrison tests select one of them through clickedPosition,
// and the foreign city they try stands at {2, 10, 0}.
constexpr Cell kCity{1, 10, 0};
constexpr Cell kSite{4, 10, 0};

// Adds a resource site and a market to the three countries, with helpers that read the saved data
// as text, the save file, and the live city and site entries.
class Trade : public ThreeCountries {
protected:
    void Populate() override {
        ThreeCountries::Populate();
        Site(kSite, 1, 100);
        // Kind r costs 100 r, and 1,000 of each are on the market.
        TblMarket market;
        market.MarketID = 1;
        market.Available.fill(1000);
        // Kinds count from 1, so index 0 gets no price. Iron, kind 3, costs 300.
        for (int r = 1; r <= kResourceTypes; ++r) market.Price[static_cast<std::size_t>(r)] = 100 * r;
        SaveManager::game().tblMarket.push_back(market);
        Map();  // the map engine the garrison purchases store their cells through
    }
    // The whole save data as text. Comparing two of these covers every saved field at once, so a
    // refusal test need not name the fields that must stay the same.
    static std::string InMemory() { return WriteSaveJson(SaveManager::Data()); }
    std::optional<std::string> InFile() {
        return platform::ReadWholeFile(globals.Dir() / SaveManager::kFileName, platform::FileKind::Save);
    }
    static const TblMarket& Market() { return SaveManager::game().tblMarket.front(); }
    // A reference into the live map, so a test can set the garrison through it. front() requires
    // that the cell really holds a city.
    CitiesDataEntry& OwnCity() { return GetTileInfo(S(), kCity)->CitiesData->front(); }
    ResourcesDataEntry& OwnSite() { return GetTileInfo(S(), kSite)->ResourcesData->front(); }
};

TEST_F(Trade, AUnitPurchaseTakesTheMoneyAndFillsTheStockOfThatType) {
    struct Case {
        const char* what;
        int money, type, tap;
        int quantity, moneyLeft;
        // A pointer to the stock member that should grow, which lets one loop check a different
        // field for each case.
        int PlayerCopy::*stock;
    };
    // A tank costs 8000, so 245000 buys 30 for 240000 and leaves 5000, while a tap of ten takes
    // 80000 and leaves 165000.
    const Case cases[] = {
        {"one tank with All", 8000, 3, kAllQuantity, 1, 0, &PlayerCopy::Tanks},
        {"thirty tanks with All", 245000, 3, kAllQuantity, 30, 5000, &PlayerCopy::Tanks},
        {"ten tanks of thirty", 245000, 3, 10, 10, 165000, &PlayerCopy::Tanks},
        // The saved stocks keep battleships first; the purchase fills the type bought.
        {"a transport ship", 750000, 11, 1, 1, 0, &PlayerCopy::TransportShips},
        {"a battleship", 2500000, 12, 1, 1, 0, &PlayerCopy::Battleships},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case needs a new start: the third expects exactly 10 tanks and would fail with the
        // 30 of the second still in stock.
        Fresh();
        Row(1)->Money = c.money;
        const auto outcome = actions::Buy(S(), TradeItem::Weapon, c.type, c.tap);
        EXPECT_EQ(outcome.step, DealStep::Done);
        EXPECT_EQ(outcome.quantity, c.quantity);
        EXPECT_FALSE(outcome.saved) << "a trade waits for the next save";
        const WorkingCopy saved = Saved(1);
        EXPECT_EQ(saved.Money, c.moneyLeft);
        EXPECT_EQ(saved.*c.stock, c.quantity);
        EXPECT_EQ(saved.TransportShips + saved.Battleships + saved.Tanks, c.quantity) << "no other type";
    }
}

TEST_F(Trade, ARefusedPurchaseNamesTheMostTheMoneyBuysAndChangesNothing) {
    struct Case {
        const char* what;
        TradeItem item;
        int money, type, tap, most;
    };
    // most is the smallest of what the money buys, what the market has and what the garrison has
    // room for. INT_MAX at 12,500,000 a carrier gives 171. A million buys 10,000 wood, but the
    // market holds 1000. A city with room for 500 troops and 100 inside takes 400.
    const Case cases[] = {
        {"five tanks for the price of one", TradeItem::Weapon, 8000, 3, 5, 1},
        {"troops with 999", TradeItem::Weapon, 999, 1, 1, 0},
        {"no such unit type", TradeItem::Weapon, 1000000, 17, 1, 0},
        // 100,000 carriers cost 1.25 trillion; in 32 bits that product would wrap to 164 million.
        {"a product beyond 32 bits", TradeItem::Weapon, INT_MAX, 13, 100000, 171},
        {"more wood than the market has", TradeItem::Resource, 1000000, 1, 1500, 1000},
        {"a tap of nothing", TradeItem::Resource, 1000000, 1, 0, 1000},
        {"garrison beyond the room", TradeItem::CityGarrison, 1000000, 1, 500, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Row(1)->Money = c.money;
        OwnCity().CityDefendingTroops = 100;
        // A garrison purchase finds its city through the clicked cell, so this must be set before
        // Buy.
        S().clickedPosition = kCity;
        const std::string before = InMemory();
        // The count of files written also catches a save of unchanged data, which comparing the
        // text alone would miss.
        const auto written = SaveManager::FilesWritten();
        const auto outcome = actions::Buy(S(), c.item, c.type, c.tap);
        EXPECT_EQ(outcome.step, DealStep::Refused);
        EXPECT_EQ(outcome.message, MessageCode::CannotAffordQuantity);
        EXPECT_EQ(outcome.most, c.most);
        EXPECT_EQ(InMemory(), before);
        EXPECT_EQ(SaveManager::FilesWritten(), written);
    }
}

TEST_F(Trade, ResourcesAreBoughtFromWhatTheMarketHasAndSoldBackToIt) {
    Row(1)->Money = 150000;
    // Iron (3) at 300: the money buys 500, the market has 1,000.
    EXPECT_EQ(actions::PurchaseOffer(S(), TradeItem::Resource, 3).most, 500);
    SaveManager::game().tblMarket.front().Available[3] = 120;
    // The offer is now limited by the market and not by the money: the smaller of 500 and 120.
    EXPECT_EQ(actions::PurchaseOffer(S(), TradeItem::Resource, 3).most, 120);
    auto bought = actions::Buy(S(), TradeItem::Resource, 3, kAllQuantity);
    ASSERT_EQ(bought.step, DealStep::Done);
    EXPECT_EQ(Saved(1).Money, 150000 - 120 * 300);
    EXPECT_EQ(Saved(1).Resources[3], 120);
    EXPECT_EQ(Market().Available[3], 0);
    // The 114,000 left would still pay for 380, so the 0 comes from the empty market.
    EXPECT_EQ(actions::PurchaseOffer(S(), TradeItem::Resource, 3).most, 0) << "nothing left to buy";

    // The sale pays 80 % and the market has the iron again.
    auto sold = actions::Sell(S(), TradeItem::Resource, 3, 25);
    ASSERT_EQ(sold.step, DealStep::Done);
    EXPECT_EQ(sold.total, 6000);
    EXPECT_EQ(Saved(1).Money, 150000 - 120 * 300 + 6000);
    EXPECT_EQ(Saved(1).Resources[3], 95);
    EXPECT_EQ(Market().Available[3], 25);
    // All sells the remaining 95, and the market ends with the 25 + 95 = 120 it had before the
    // purchase.
    sold = actions::Sell(S(), TradeItem::Resource, 3, kAllQuantity);
    EXPECT_EQ(sold.quantity, 95);
    EXPECT_EQ(Saved(1).Resources[3], 0);
    EXPECT_EQ(Market().Available[3], 120);
}

TEST_F(Trade, ASaleKeepsEightyPercentRoundedToTheNearest) {
    struct Case {
        int quantity, price;
        std::int64_t proceeds;
    };
    // The rounding is done on the whole sum and not per unit: 25 at 137 is 3425, of which 80 % is
    // exactly 2740, whereas 25 times the rounded 110 would give 2750.
    const Case cases[] = {
        {1, 137, 110},  // 109.6
        {25, 137, 2740},
        {1, 60, 48},
        {1, 7500, 6000},
        {7, 8000, 44800},
        {1, 18000, 14400},
        {3, 1, 2},  // 2.4
        {0, 137, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(actions::SaleProceeds(c.quantity, c.price), c.proceeds) << c.quantity << " at " << c.price;
    // 172 carriers are worth more than 32 bits hold: the sale still pays 80 % of it, not a wrapped sum.
    const std::int64_t carriers = actions::SaleProceeds(172, 12500000);
    // 172 times 12,500,000 is 2,150,000,000, just above INT_MAX, and 80 % of it is 1,720,000,000.
    // The bounds allow less than 10,000 either way instead of asking for the exact figure.
    EXPECT_GT(carriers, 1719990000);
    EXPECT_LT(carriers, 1720010000);
}

TEST_F(Trade, UnitsSoldPayTheirPriceLessTheTaxAndMoneyStopsAtTheTopOfTheRange) {
    {
        auto row = Row(1);
        row->Money = 1000;
        row->AntiAir = 1;
        row->AircraftCarriers = 172;
    }
    auto sold = actions::Sell(S(), TradeItem::Weapon, 5, 1);
    ASSERT_EQ(sold.step, DealStep::Done);
    // An anti-air unit costs 18,000 and pays 14,400, which on top of the 1000 held makes 15,400.
    EXPECT_EQ(sold.total, 14400);
    EXPECT_EQ(Saved(1).Money, 15400);
    EXPECT_EQ(Saved(1).AntiAir, 0);

    // 2,000,000,000 plus about 1,720,000,000 passes INT_MAX, so the money stops there instead of
    // wrapping to a negative sum. The carriers are still all handed over.
    Row(1)->Money = 2000000000;
    sold = actions::Sell(S(), TradeItem::Weapon, 13, kAllQuantity);
    ASSERT_EQ(sold.step, DealStep::Done);
    EXPECT_EQ(sold.quantity, 172);
    EXPECT_EQ(Saved(1).Money, INT_MAX);
    EXPECT_EQ(Saved(1).AircraftCarriers, 0);
}

TEST_F(Trade, WhatCannotBeSoldIsRefusedAndChangesNothing) {
    struct Case {
        const char* what;
        TradeItem item;
        int type, tap;
    };
    const Case cases[] = {
        {"troops", TradeItem::Weapon, 1, kAllQuantity},
        {"tanks out of stock", TradeItem::Weapon, 3, kAllQuantity},
        {"a tap of nothing", TradeItem::Weapon, 2, 0},
        {"more than the stock", TradeItem::Weapon, 2, 100},
        {"wood out of stock", TradeItem::Resource, 1, 1},
        {"no such resource", TradeItem::Resource, 19, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        {
            auto row = Row(1);
            // Plenty of troops in stock shows that they are refused for their type and not for
            // want of units. The 50 armoured vehicles do the same for the taps of 0 and 100, where
            // only the quantity is wrong.
            row->Troops = 5000;
            row->ArmoredVehicles = 50;
        }
        const std::string before = InMemory();
        const auto outcome = actions::Sell(S(), c.item, c.type, c.tap);
        EXPECT_EQ(outcome.step, DealStep::Refused);
        EXPECT_EQ(outcome.message, MessageCode::NothingToSell);
        EXPECT_EQ(InMemory(), before);
    }
}

TEST_F(Trade, TheLadderOffersWhatCanBeHadAndAllWhereNoRungIsTheWhole) {
    using V = std::vector<int>;
    struct Case {
        const char* what;
        bool sale;
        TradeItem item;
        int type, most;
        V rungs;
        bool all;
    };
    // The rungs end at the largest one not above most. A purchase offers All whenever anything can
    // be bought, even beside a rung of 1 that is already the whole. A sale offers it only if the
    // last rung falls short: 25 wood needs no All, 26 does.
    const Case cases[] = {
        {"nothing to buy", false, TradeItem::Weapon, 3, 0, {}, false},
        {"one to buy", false, TradeItem::Weapon, 3, 1, {1}, true},
        {"thirty to buy", false, TradeItem::Weapon, 3, 30, {1, 5, 10, 25}, true},
        {"the whole ladder", false, TradeItem::Resource, 1, 100000,
         {1, 5, 10, 25, 50, 75, 100, 125, 150, 200, 250, 500, 750, 1000, 1500, 2000, 2500, 5000, 7500, 10000, 15000,
          20000, 25000, 50000, 100000},
         true},
        {"nothing to sell", true, TradeItem::Resource, 1, 0, {}, false},
        {"twenty-five wood", true, TradeItem::Resource, 1, 25, {1, 5, 10, 25}, false},
        {"twenty-six wood", true, TradeItem::Resource, 1, 26, {1, 5, 10, 25}, true},
        {"five wood", true, TradeItem::Resource, 1, 5, {1, 5}, false},
        {"five drones", true, TradeItem::Weapon, 6, 5, {1, 5}, false},
        // Armoured vehicles, tanks and artillery sell from ten up: All stands for fewer.
        {"five armoured vehicles", true, TradeItem::Weapon, 2, 5, {}, true},
        {"seven tanks", true, TradeItem::Weapon, 3, 7, {}, true},
        {"ten artillery", true, TradeItem::Weapon, 4, 10, {10}, false},
        {"one anti-air", true, TradeItem::Weapon, 5, 1, {1}, false},
        {"thirty-seven anti-air", true, TradeItem::Weapon, 5, 37, {1, 5, 10, 25}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Offer offer{100, c.most};
        // A purchase ladder depends on the offer alone. A sale also needs the item and type,
        // because types 2, 3 and 4 have no rungs below ten.
        const Choices choices = c.sale ? actions::SaleChoices(c.item, c.type, offer) : actions::PurchaseChoices(offer);
        EXPECT_EQ(choices.rungs, c.rungs);
        EXPECT_EQ(choices.all, c.all);
    }
}

TEST_F(Trade, GarrisonUnitsStandInTheCityOrSiteAtOnceAndTheGameIsSaved) {
    Row(1)->Money = 1000000;
    OwnCity().CityDefendingTroops = 100;  // a level-1 city holds 500 troops
    S().clickedPosition = kCity;
    // The room decides here: 500 - 100 = 400, although the money would pay for 1000 troops.
    EXPECT_EQ(actions::PurchaseOffer(S(), TradeItem::CityGarrison, 1).most, 400);
    auto outcome = actions::Buy(S(), TradeItem::CityGarrison, 1, kAllQuantity);
    ASSERT_EQ(outcome.step, DealStep::Done);
    EXPECT_EQ(outcome.quantity, 400);
    // Unlike a purchase of weapons into the stock, a garrison purchase saves the game itself, so
    // the file must equal the data in memory a few lines down.
    EXPECT_TRUE(outcome.saved);
    EXPECT_EQ(OwnCity().CityDefendingTroops, 500);
    EXPECT_EQ(Saved(1).Money, 600000);
    EXPECT_EQ(InFile(), InMemory());
    EXPECT_EQ(actions::PurchaseOffer(S(), TradeItem::CityGarrison, 1).most, 0) << "the garrison is full";

    // A level-1 site: 250 armoured vehicles of 7,500 each, and no artillery.
    S().clickedPosition = kSite;
    EXPECT_EQ(actions::PurchaseOffer(S(), TradeItem::SiteGarrison, 4).most, 0);
    outcome = actions::Buy(S(), TradeItem::SiteGarrison, 2, 10);
    ASSERT_EQ(outcome.step, DealStep::Done);
    EXPECT_EQ(OwnSite().ResourceDefendingAPCs, 10);
    // Ten vehicles at 7500 take 75,000 from the 600,000 left after the troops.
    EXPECT_EQ(Saved(1).Money, 525000);
}

TEST_F(Trade, AGarrisonPurchaseForACellWithoutTheCityGoesBackWithNothingTaken) {
    struct Case {
        const char* what;
        TradeItem item;
        Cell at;
        int tap;
    };
    const Case cases[] = {
        {"a tap of nothing", TradeItem::CityGarrison, kCity, 0},
        {"a site asked for as a city", TradeItem::CityGarrison, kSite, 1},
        {"a foreign city", TradeItem::CityGarrison, {2, 10, 0}, 1},
        {"an empty cell", TradeItem::SiteGarrison, {9, 9, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // With 100 troops the city still has room, so a full garrison cannot be the reason that a
        // case fails.
        OwnCity().CityDefendingTroops = 100;
        S().clickedPosition = c.at;
        const std::string before = InMemory();
        const auto written = SaveManager::FilesWritten();
        const auto outcome = actions::Buy(S(), c.item, 1, c.tap);
        // These cases may end as Refused or as Back. What is required is that none of them is Done
        // and that neither the data nor the files change.
        EXPECT_NE(outcome.step, DealStep::Done);
        EXPECT_EQ(InMemory(), before);
        EXPECT_EQ(SaveManager::FilesWritten(), written);
    }
}

TEST_F(Trade, MoneySentToAnAllyIsTheTurnsStepTowardItSavedAndHandedToTheResults) {
    Row(1)->Money = 30;
    const auto outcome = actions::SendMoney(S(), 2, kAllQuantity);
    ASSERT_EQ(outcome.step, DealStep::Done);
    EXPECT_EQ(outcome.total, 30);
    EXPECT_TRUE(outcome.saved);
    EXPECT_EQ(Saved(1).Money, 0);
    EXPECT_EQ(Saved(2).Money, kStartMoney + 30);
    // The assertion guards the reads of the first entry that follow.
    ASSERT_EQ(News().size(), 1u);
    EXPECT_EQ(News()[0].RelationsAction, 9);
    EXPECT_EQ(News()[0].RelationsDataA, 30);
    EXPECT_EQ(News()[0].SenderCountryID, 1);
    EXPECT_EQ(News()[0].TargetCountryID, 2);
    // The one mark set is at index 2, the number of the country that received the money.
    EXPECT_EQ(Marks(1), (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(InFile(), InMemory());
    EXPECT_EQ(S().relationsSelected, 9);
    EXPECT_EQ(S().relationsActionID, 9);
    EXPECT_EQ(S().relationsSenderName, "Country 1");
    EXPECT_EQ(S().relationsTargetName, "Country 2");
    EXPECT_EQ(S().relationsDataA, 30);
    EXPECT_FALSE(S().backToNews);

    // The gift that would pass the top of the range leaves the other country with the most it holds.
    Fresh();
    Row(1)->Money = 100;
    // The room left is 10 and the gift is 50. The receiver stops at INT_MAX, yet the sender pays
    // the full 50.
    Row(2)->Money = INT_MAX - 10;
    ASSERT_EQ(actions::SendMoney(S(), 2, 50).step, DealStep::Done);
    EXPECT_EQ(Saved(2).Money, INT_MAX);
    EXPECT_EQ(Saved(1).Money, 50);
}

TEST_F(Trade, AGiftOfNothingOrBeyondTheMoneyOrToNoOtherCountryChangesNothing) {
    struct Case {
        const char* what;
        int money, target, tap;
        DealStep step;
    };
    // Lack of money is Refused and carries a message. A target that cannot receive, the sender
    // itself or a fourth country among three, is Back with no message, even though 1000 would
    // cover the gift.
    const Case cases[] = {
        {"more than the money", 30, 2, 50, DealStep::Refused},
        {"an empty treasury", 0, 2, kAllQuantity, DealStep::Refused},
        {"debts", -500, 2, 1, DealStep::Refused},
        {"to itself", 1000, 1, 1, DealStep::Back},
        {"to no country of the game", 1000, 4, 1, DealStep::Back},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Row(1)->Money = c.money;
        const std::string before = InMemory();
        const auto written = SaveManager::FilesWritten();
        const auto outcome = actions::SendMoney(S(), c.target, c.tap);
        EXPECT_EQ(outcome.step, c.step);
        EXPECT_EQ(outcome.message, c.step == DealStep::Refused ? MessageCode::NoMoneyToSend : MessageCode::None);
        EXPECT_EQ(InMemory(), before);
        EXPECT_EQ(SaveManager::FilesWritten(), written);
    }
}

}  // namespace
}  // namespace gridfront::testing_turn
