// Research at its three kinds of prices and the partners' discount, selling every stock at once,
// and the figures of the economy and factories reports: what each changes, and that a refusal
// changes nothing.
#include "actions/economy_actions.h"

#include <climits>
#include <optional>
#include <string>

#include "rules/technology.h"
#include "state/save_data.h"
#include "turn/pass_turn_economy.h"
#include "turn/turn_fixture.h"

namespace gridfront::turntest {
namespace {

using actions::BuyTechnology;
using actions::TechnologyOf;

class Economy : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        Countries(12);  // map 23, which has sea
    }
    static std::string InMemory() { return WriteSaveJson(SaveManager::Data()); }
    void Partners(int n) {
        std::vector<int> ids;
        for (int id = 2; id < 2 + n; ++id) ids.push_back(id);
        ResearchPartners(1, ids);
    }
    // The next step's price as the research screen shows it: none when the row is capped.
    std::optional<int> Shown(int technologyID, int partners) {
        S().getPlayerDataX(1);
        const auto& row = *TechnologyOf(technologyID);
        if (actions::AtCap(S().X, row)) return std::nullopt;
        return actions::TechnologyPrice(S().X, row, partners);
    }
};

TEST_F(Economy, PricesByKindLevelAndPartnersTheDiscountInSinglePrecision) {
    const struct {
        int id, level, partners;
        std::optional<int> price;
    } cases[] = {
        {1, 0, 0, 1000000},    // level 0 costs the base, as level 1 does
        {1, 1, 0, 1000000},    {1, 6, 0, 6000000},    {9, 2, 10, 720000},  // 10 partners: 20 % off
        {2, 3, 11, 1754999},   // 22 % off in single precision, not 1,755,000
        {18, 1, 25, 1900000},  {18, 1, 40, 1900000},  // 50 % is the most
        {23, 0, 0, 500000},    {23, 37, 11, 390000},  {24, 9, 0, 500000},  // flat at every level
        {6, 3, 0, 85000},      {8, 400, 0, 50000},    // protections: never capped
        {1, 7, 0, std::nullopt}, {3, 10, 0, std::nullopt}, {11, 20, 0, std::nullopt},
        {23, 50, 0, std::nullopt}, {24, 10, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.level));
        *Row(1)->Technology(c.id) = c.level;
        EXPECT_EQ(Shown(c.id, c.partners), c.price);
    }
    EXPECT_EQ(Technology::GetTechnologyDiscountPercent(0), 0);
    EXPECT_EQ(Technology::GetTechnologyDiscountPercent(11), 22);
    EXPECT_EQ(Technology::GetTechnologyDiscountPercent(INT_MAX), 50);
}

TEST_F(Economy, APurchasePaysTheShownPriceAndRaisesTheLevelOrTheProtection) {
    Partners(11);
    const struct {
        int id, level, money, levelAfter, moneyAfter;
    } cases[] = {
        {2, 3, 1754999, 4, 0},        // money equal to the discounted price leaves 0
        {1, 0, 5000000, 1, 4220000},  // level 0 to 1 at the base, less 22 %
        {7, 0, 100000, 5, 41501},     // five turns of elite guards
        {7, 5, 100000, 10, 41501},    // a second purchase in the turn: ten
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        *Row(1)->Technology(c.id) = c.level;
        Row(1)->Money = c.money;
        const auto research = BuyTechnology(S(), c.id);
        EXPECT_TRUE(research.bought);
        EXPECT_EQ(research.price, c.money - c.moneyAfter);
        EXPECT_EQ(*Saved(1).Technology(c.id), c.levelAfter);
        EXPECT_EQ(Saved(1).Money, c.moneyAfter);
        EXPECT_EQ(S().X.Money, c.moneyAfter);
    }
}

TEST_F(Economy, ARefusedPurchaseChangesNothing) {
    const struct {
        const char* why;
        int id, level, money, map;
        MessageCode message;
    } cases[] = {
        {"a unit short", 11, 2, 1699999, 23, MessageCode::NotEnoughMoney},
        {"no money", 24, 0, 0, 23, MessageCode::NotEnoughMoney},
        {"a debt", 6, 0, -5, 23, MessageCode::NotEnoughMoney},
        {"no such technology", 25, 0, 90000000, 23, MessageCode::NotEnoughMoney},
        {"at its cap", 11, 20, 90000000, 23, MessageCode::None},
        {"flat at its cap", 23, 50, 90000000, 23, MessageCode::None},
        {"naval without sea", 20, 1, 90000000, 2, MessageCode::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.id <= 24) *Row(1)->Technology(c.id) = c.level;
        Row(1)->Money = c.money;
        Row(1)->GameMap = c.map;
        const std::string before = InMemory();
        const auto research = BuyTechnology(S(), c.id);
        EXPECT_FALSE(research.bought);
        EXPECT_EQ(research.message, c.message);
        EXPECT_EQ(InMemory(), before);
    }
}

TEST_F(Economy, SellingEverythingPaysTheFullPriceAndLeavesTheMarketAsItWas) {
    // Kind r costs 1,000 r (the fixture's market): wood 1,000, gold 7,000.
    Row(1)->Resources[Wood] = 40;
    Row(1)->Resources[Gold] = 5;
    Row(1)->Resources[Iron] = -3;  // a damaged stock is neither sold nor changed
    Row(1)->Money = 1000;
    const auto market = SaveManager::game().tblMarket;
    EXPECT_TRUE(actions::SellAllResources(S()));
    const auto after = Saved(1);
    EXPECT_EQ(after.Money, 1000 + 40 * 1000 + 5 * 7000);
    EXPECT_EQ(after.Resources[Wood], 0);
    EXPECT_EQ(after.Resources[Gold], 0);
    EXPECT_EQ(after.Resources[Iron], -3);
    ASSERT_EQ(SaveManager::game().tblMarket.size(), 1u);
    EXPECT_EQ(SaveManager::game().tblMarket[0].Available, market[0].Available);
    EXPECT_EQ(SaveManager::game().tblMarket[0].Price, market[0].Price);

    // Nothing to sell: nothing changes.
    const std::string before = InMemory();
    EXPECT_FALSE(actions::SellAllResources(S()));
    EXPECT_EQ(InMemory(), before);

    // A sum beyond the money's range stops at its top instead of wrapping.
    Row(1)->Resources[Silicon] = INT_MAX;
    EXPECT_TRUE(actions::SellAllResources(S()));
    EXPECT_EQ(Saved(1).Money, INT_MAX);
}

TEST_F(Economy, TheReportCountsIncomeAndUpkeepAndNeverShowsALoss) {
    for (int x = 0; x < 30; ++x) Cell_({x, 0, 0}, 1);
    City({0, 0, 0}, 1, 1, true);
    Row(1)->Resources[Silicon] = 200000;  // 200,000 at 18,000: far beyond 32 bits
    Row(1)->Resources[Wood] = 10;
    Partners(11);
    auto figures = actions::ReadEconomy(S());
    EXPECT_EQ(figures.land, 30);
    EXPECT_EQ(S().ownLandX, 30);
    EXPECT_EQ(figures.landIncome, 3000);
    EXPECT_EQ(figures.cities, 1);
    EXPECT_EQ(figures.resourceValue, std::int64_t{200000} * 18000 + 10000);
    EXPECT_EQ(figures.researchDiscount, 22);
    EXPECT_EQ(figures.expenses, 0) << "no stack";
    EXPECT_EQ(figures.income, 3000 + figures.cityIncome);
    EXPECT_EQ(figures.profit, figures.income);

    // Trade partners bring nothing without a transport ship, and ships in fleets count.
    TradePartners(1, {2, 3});
    Row(1)->TechTransportShips = 2;
    figures = actions::ReadEconomy(S());
    EXPECT_EQ(figures.tradePartners, 2);
    EXPECT_EQ(figures.tradeIncome, 0);
    Stack({40, 5, 0}, 1, {{1, 1, unit::TransportShips, 4}}, true);
    Row(1)->TransportShips = 1;
    figures = actions::ReadEconomy(S());
    EXPECT_EQ(figures.tradeIncome, 5 * 2 * 2 * 25);
    EXPECT_EQ(figures.commanders, 1);
    EXPECT_EQ(figures.expenses, PassTurnEconomy::CalculateTurnExpenses(S(), 1));
    EXPECT_GT(figures.expenses, 0);

    // Upkeep above the income: no profit, while both parts keep their own figures.
    for (int y = 1; y <= 100; ++y) Stack({50, y, 0}, 1, {{1, 1, unit::Troops, 10}});
    figures = actions::ReadEconomy(S());
    ASSERT_GT(figures.expenses, figures.income);
    EXPECT_EQ(figures.profit, 0);
}

TEST_F(Economy, FactoriesCountTheSiteRecordsOfTheHumanAndTheirOutput) {
    Site({1, 1, 0}, 1, Coal, 2);
    Site({2, 1, 0}, 1, Coal, 3);
    Site({3, 1, 0}, 1, Gold, 7);  // a level outside 1..5 yields nothing, but is a site
    Site({4, 1, 0}, 2, Gold, 5);  // another country's
    // A site record of another country on the human's cell is not the human's.
    Site({5, 1, 0}, 2, Iron, 4)->Ownership = 1;
    const auto f = actions::ReadFactories(S());
    EXPECT_EQ(f.sites[Coal], 2);
    EXPECT_EQ(f.production[Coal], 5);
    EXPECT_EQ(f.sites[Gold], 1);
    EXPECT_EQ(f.production[Gold], 0);
    EXPECT_EQ(f.sites[Iron], 0);
    EXPECT_EQ(S().X.Factories[Coal], 2);
    EXPECT_EQ(S().FactoriesGetX[Coal], 5);
    EXPECT_EQ(Saved(1).Factories[Coal], 0) << "the player's row is not written";
}

}  // namespace
}  // namespace gridfront::turntest
