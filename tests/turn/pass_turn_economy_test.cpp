/*
 * Checks the economy step of a turn piece by piece and then as a whole, on a small map whose
 * random draws are scripted. A test writes the saved row through Row(), places cities, sites and
 * stacks, and loads the working copy before calling a single step; results are then read from that
 * copy. The tests of ProcessEconomyPhase and ProcessHumanPlayerEconomy skip the loading and read
 * the outcome back with Saved(). The order of scripted draws matters, since each one answers the
 * next request in turn.
 */
#include "turn/pass_turn_economy.h"

#include <cstdint>
#include <string>
#include <vector>

#include "turn/turn_fixture.h"

namespace gridfront::turntest {
namespace {

namespace PTE = PassTurnEconomy;
using Draw = platform::ScriptedRandom::Draw;

// Builds the expected record of an integer draw. The leading false sets it apart from a float
// draw, which is recorded with true. The upper bound is exclusive, so a 0 to 99 roll is written
// IntDraw(0, 100, value).
Draw IntDraw(int min, int maxExclusive, int value) { return {false, double(min), double(maxExclusive), double(value)}; }

// Three countries: 1 the human, 2 a computer country whose main city stands at (0, 10), 3 another.
class Economy : public TurnTest {
protected:
    // Loops that start each case with Fresh() call this again by hand, because the countries, both
    // capitals and the market must be set up anew. That also points capital at the new tile
    // instead of the one from the previous case.
    void SetUp() override {
        TurnTest::SetUp();
        Countries(3);
        capital = City({0, 10, 0}, 2, 1, true);
        City({20, 10, 0}, 3, 1, true);
        S().getMarketData();  // the driver loads it before the first country
    }
    // The Z copy and its relations, as the economy step loads them.
    void LoadZ(int id) {
        // Row() edits belong before this call, since the steps under test work on the loaded copy.
        // The relations are loaded with it because threat, focus and trade depend on them.
        S().getPlayerDataZ(id);
        S().getCountryRelationsDataZ(id, Players());
    }
    TilePtr capital;
};

// The capital stands at (0, 10), so (3, 14) is exactly 5 away and still counts, while (4, 14) is
// 5.66 away and does not. The stack at (1, 11) is closest of all, but without a war it is no
// threat.
TEST_F(Economy, AnEnemyStackWithinFiveCellsOfTheCapitalTurnsTheFocusToTheArmy) {
    const struct {
        Cell at;
        bool war;
        bool threat;
    } cases[] = {
        {{3, 14, 0}, true, true}, {{4, 14, 0}, true, false}, {{0, 15, 0}, true, true}, {{1, 11, 0}, false, false}};
    for (const auto& c : cases) {
        Fresh();
        Economy::SetUp();
        if (c.war) AtWar(2, 3);
        Stack(c.at, 3, {{1, 3, 1, 100}});
        Row(2)->AiFocusTurnsRemaining = 2;  // a running focus: no draw either way
        LoadZ(2);
        EXPECT_EQ(PTE::IsUnderSignificantThreat(Map(), 2), c.threat) << c.at.x << "," << c.at.y;
        PTE::DecideStrategicFocus(Map(), 2);
        EXPECT_EQ(S().Z.AiFocus, c.threat ? PTE::Military : PTE::Balanced);
        // A threat overrides the running focus and starts a fresh term of 10 turns; otherwise the
        // 2 turns left simply count down to 1.
        EXPECT_EQ(S().Z.AiFocusTurnsRemaining, c.threat ? 10 : 1);
    }
}

TEST_F(Economy, AFocusRunsItsTurnsThenANewOneIsDrawnInAQuarterOfTurns) {
    // Peace and no weaker than the human: Military 35, Economy 30, Technology 25, Balanced 20.
    const struct {
        // The roll that decides whether a new focus is drawn at all: 25 still draws one, 26 keeps
        // the Technology focus set below.
        int chance;
        // A point on the summed weights, which end at 35, 65, 90 and 110. Each bound belongs to
        // the next focus: 34.99 gives Military and 35 gives Economy. A value of 110, the very end,
        // still yields Balanced.
        float r;
        int focus;
    } cases[] = {{26, 0, PTE::Technology}, {25, 0, PTE::Military},     {0, 34.99f, PTE::Military},
                 {25, 35, PTE::Economy},   {25, 64.99f, PTE::Economy}, {25, 65, PTE::Technology},
                 {25, 90, PTE::Balanced},  {25, 110, PTE::Balanced}};
    for (const auto& c : cases) {
        Fresh();
        Economy::SetUp();
        Row(2)->AiFocus = PTE::Technology;
        LoadZ(2);
        rnd.Int(c.chance);
        // The float and the new term are scripted just for the cases that pass the first roll. The
        // term is drawn from 3 to 7 turns, here 6.
        if (c.chance <= 25) rnd.Float(c.r).Int(6);
        PTE::DecideStrategicFocus(Map(), 2);
        EXPECT_EQ(S().Z.AiFocus, c.focus) << c.chance << " " << c.r;
        EXPECT_EQ(rnd.Draws().front(), IntDraw(0, 100, c.chance));
        if (c.chance <= 25) {
            EXPECT_EQ(rnd.Draws()[1], (Draw{true, 0, 110, c.r}));
            EXPECT_EQ(rnd.Draws()[2], IntDraw(3, 8, 6));
            EXPECT_EQ(S().Z.AiFocusTurnsRemaining, 6);
        }
    }
}

// The war is with country 3, but strength is measured against the human, country 1, whose power
// the tanks raise.
TEST_F(Economy, AtWarAndWeakerThanTheHumanTheArmyWeighsMost) {
    AtWar(2, 3);
    Row(1)->Tanks = 100000;
    LoadZ(2);
    S().getPlayerDataY(1);
    // Guards the setup: if the human were not clearly stronger, the weights below would be those
    // of another case and the test would prove nothing about weakness.
    ASSERT_GT(static_cast<float>(S().Y.totalPower) * 0.8f, static_cast<float>(S().Z.totalPower));
    // Military weighs 157.5 here, so 157.4 falls just inside its share.
    rnd.Int(0).Float(157.4f).Int(3);
    PTE::DecideStrategicFocus(Map(), 2);
    EXPECT_EQ(S().Z.AiFocus, PTE::Military);
    // Military 105 x 1.5, Economy 36, Technology 25, Balanced 20.
    EXPECT_EQ(rnd.Draws()[1].max, 238.5);
}

TEST_F(Economy, SitesProduceAndEverythingAboveTheReserveIsSoldAtTheMarketPrice) {
    Site({1, 10, 0}, 2, Wood, 3);
    Site({2, 10, 0}, 2, Gold, 2);
    Site({3, 10, 0}, 3, Iron, 5);  // another country's site
    {
        auto row = Row(2);
        row->Money = 1000;
        row->Resources[Wood] = 8;  // 8 + 3 made = 11: one above the reserve
        row->Resources[Iron] = 10;
        row->Resources[Coal] = 25;
    }
    LoadZ(2);
    rnd.Int(10);
    PTE::HandleResourceProductionAndSales(S(), 2);
    EXPECT_EQ(rnd.Draws().front(), IntDraw(3, 11, 10));
    const auto& z = S().Z;
    // The drawn reserve is 10. Wood sells 1 unit for 1,000 and coal 15 units for 30,000, so money
    // ends at 32,000. Iron sits exactly at the reserve and is not sold, and it also shows that
    // country 3's site adds nothing to this stock.
    EXPECT_EQ(z.Resources[Wood], 10);
    EXPECT_EQ(z.Resources[Gold], 2);
    EXPECT_EQ(z.Resources[Iron], 10);
    EXPECT_EQ(z.Resources[Coal], 10);
    EXPECT_EQ(z.Money, 1000 + 1 * 1000 + 15 * 2000);
    S().getMarketData();  // the sales reached the saved market
    EXPECT_EQ(S().market.Available[Wood], 4999999 + 1);
    EXPECT_EQ(S().market.Available[Coal], 4999999 + 15);
    EXPECT_EQ(S().market.Available[Iron], 4999999);
}

TEST_F(Economy, IncomeIsLandCitiesAndTradeByShip) {
    for (int x = 1; x <= 4; ++x) Cell_({x, 11, 0}, 2);  // 4 more cells beside the capital
    City({5, 11, 0}, 2, 3, false);                      // 350,000 a turn
    Stack({6, 11, 0}, 2, {{1, 2, unit::TransportShips, 20}}, true);
    Stack({7, 11, 0}, 2, {{2, 2, unit::TransportShips, 500}});  // a general's ships carry no trade
    {
        auto row = Row(2);
        row->TransportShips = 10;
        row->TechTransportShips = 3;
    }
    // Eight cells pay 100 each: the capital, the four plain cells, the second city and the two
    // cells under the stacks.
    const std::int64_t land = 100 * 8, cities = 100000 + 350000;
    LoadZ(2);
    // Without trade partners the ships earn nothing, however many there are.
    EXPECT_EQ(PTE::CalculateTurnIncome(S(), 2), land + cities);
    TradePartners(2, {1, 3});
    // 10 ships in the row and 20 in the stack make 30; times technology 3, two partners and 25,
    // that is 4,500. The 500 ships under a general would show up at once if they were counted.
    EXPECT_EQ(PTE::CalculateTurnIncome(S(), 2), land + cities + 30 * 3 * 2 * 25);

    // The human's ships and technology come from its own copy X.
    Cell_({0, 30, 0}, 1);
    Stack({1, 30, 0}, 1, {{3, 1, unit::TransportShips, 4}}, true);
    {
        auto row = Row(1);
        row->TransportShips = 1;
        row->TechTransportShips = 2;
    }
    S().getPlayerDataX(1);
    TradePartners(1, {2});
    // Two owned cells give 200; 1 ship in the row and 4 on the map at technology 2 with one
    // partner give 250.
    EXPECT_EQ(PTE::CalculateTurnIncome(S(), 1), 2 * 100 + 5 * 2 * 1 * 25);
}

TEST_F(Economy, EachStackCostsByItsCommandersLevelUnlessItsCommanderWaivesTheCost) {
    // The cost moves in steps of 200, and a threshold still belongs to the cheaper step: 10,000
    // costs 2,700 and 10,001 costs 2,900. Skill 9 waives the cost from level 1, not at level 0,
    // and skill 12 has no effect on it.
    const struct {
        int experienceUsed;
        std::vector<SkillsDataEntry> skills;
        int cost;
    } cases[] = {{0, {}, 2700},           {10000, {}, 2700},        {10001, {}, 2900},
                 {1000000, {}, 4500},     {1000001, {}, 4700},      {50000, {{9, 1}}, 0},
                 {50000, {{9, 0}}, 3100}, {50000, {{12, 1}}, 3100}, {-5, {}, 2500}};
    for (const auto& c : cases) {
        MapTileEntry stack;
        stack.UnitsGeneralExperienceUsed = c.experienceUsed;
        stack.UnitsGeneralExperienceGot = 2000000;  // earned but unspent experience prices nothing
        *stack.UnitsGeneralSkills = c.skills;
        EXPECT_EQ(PTE::StackTurnCost(stack), c.cost) << c.experienceUsed;
    }
    Stack({1, 11, 0}, 2, {{1, 2, 1, 5}})->UnitsGeneralExperienceUsed = 10001;
    Stack({2, 11, 0}, 2, {{2, 2, 1, 5}});
    Stack({3, 11, 0}, 3, {{3, 3, 1, 5}});
    // The second stack has no experience used and pays 2,700; country 3's stack is not charged to
    // country 2.
    EXPECT_EQ(PTE::CalculateTurnExpenses(S(), 2), 2900 + 2700);
}

TEST_F(Economy, TheBudgetSplitsNinetyFivePercentByTheDifficultysSharesAndKeepsTheRest) {
    // Technology and Military first set half the money aside, and the split works on the other
    // half. With Technology and 1,000,000, 500,000 is saved, 95 % of the rest is 475,000, and its
    // 0.25 economic share is 118,750. Fractions are cut toward zero, for debts too: 5 % of -950 is
    // -47.5 and becomes -47.
    const struct {
        int focus;
        bool war;
        int difficulty;
        std::int64_t money;
        PTE::Budget budget;
        std::int64_t techSavings, militarySavings;
    } cases[] = {
        {PTE::Balanced, false, 3, 1000000, {237500, 142500, 47500, 47500, 475000, 50000}, 0, 0},
        {PTE::Technology, false, 3, 1000000, {118750, 71250, 23750, 23750, 237500, 25000}, 500000, 0},
        {PTE::Military, true, 5, 2000000, {47500, 19000, 9500, 66500, 807500, 50000}, 0, 1000000},
        {PTE::Economy, false, 1, 1000, {166, 95, 23, 23, 166, 25}, 0, 0},  // the half goes nowhere
        {PTE::Balanced, false, 2, -1000, {-285, -190, -47, -47, -380, -50}, 0, 0},
    };
    for (const auto& c : cases) {
        Fresh();
        Economy::SetUp();
        if (c.war) AtWar(2, 3);
        {
            auto row = Row(2);
            row->AiFocus = c.focus;
            row->GameDifficulty = c.difficulty;
        }
        LoadZ(2);
        const PTE::Budget b = PTE::CreateBudget(S(), 2, c.money);
        EXPECT_EQ(b.EconomyUpgrades, c.budget.EconomyUpgrades) << c.money;
        EXPECT_EQ(b.Technology, c.budget.Technology) << c.money;
        EXPECT_EQ(b.Relations, c.budget.Relations) << c.money;
        EXPECT_EQ(b.Spy, c.budget.Spy) << c.money;
        EXPECT_EQ(b.Army, c.budget.Army) << c.money;
        EXPECT_EQ(b.Savings, c.budget.Savings) << c.money;
        EXPECT_EQ(S().Z.AiSavingsForTech, c.techSavings) << c.money;
        EXPECT_EQ(S().Z.AiSavingsForMilitary, c.militarySavings) << c.money;
    }
}

// With 1,000,000 the focus saves half, 500,000, plus the 5 % kept from the other half, 25,000.
// With a debt both steps would give negative amounts, which must not eat into the 300,000 saved
// earlier.
TEST_F(Economy, ADebtIsNotSavedTheFocusSavingsKeepTheirAmount) {
    const struct {
        int focus;
        std::int64_t money;
        std::int64_t techSavings, militarySavings;
    } cases[] = {
        {PTE::Military, -1000000, 300000, 300000},
        {PTE::Technology, -1000000, 300000, 300000},
        {PTE::Military, 1000000, 300000, 300000 + 500000 + 25000},
        {PTE::Technology, 1000000, 300000 + 500000 + 25000, 300000},
    };
    for (const auto& c : cases) {
        Fresh();
        Economy::SetUp();
        {
            auto row = Row(2);
            row->AiFocus = c.focus;
            row->AiFocusTurnsRemaining = 3;  // the focus stays
            row->AiSavingsForTech = 300000;
            row->AiSavingsForMilitary = 300000;
            // The capital earns 100,000 and its cell 100 during the phase, so the budget sees
            // exactly c.money.
            row->Money = static_cast<int>(c.money - 100100);  // before the capital's income
        }
        rnd.Int(5);  // the sales reserve
        PTE::ProcessEconomyPhase(Map(), 2);
        const WorkingCopy z = Saved(2);
        // Savings are amounts noted beside the money, not taken out of it, so the balance is
        // unchanged.
        EXPECT_EQ(z.Money, c.money);
        EXPECT_EQ(z.AiSavingsForTech, c.techSavings) << c.focus << " " << c.money;
        EXPECT_EQ(z.AiSavingsForMilitary, c.militarySavings) << c.focus << " " << c.money;
    }
}

TEST_F(Economy, UpgradesTakeTheBestValueFirstWithinTheBudget) {
    // Wood site (1,000 a unit, level 1 -> 2 costs 5,000): 0.2, but no wood to build it with.
    // Capital level 1 -> 2: 100,000 / 2,000,000, doubled: 0.1. Town level 1: 0.05. Town level 10
    // and a level 5 site: nothing to raise.
    auto wood = Site({1, 10, 0}, 2, Wood, 1);
    auto town = City({2, 10, 0}, 2, 1, false);
    auto top = City({3, 10, 0}, 2, 10, false);
    auto rich = Site({4, 10, 0}, 2, Gold, 5);
    Row(2)->Money = 10000000;
    LoadZ(2);
    // The capital and the town cost 2,000,000 each, which leaves 500,000 of the budget unspent.
    // The wood site ranks first but is passed over without stopping the upgrades behind it.
    PTE::ExecuteCityAndResourceUpgrades(Map(), 2, 4500000);
    EXPECT_EQ(wood->ResourcesData->front().ResourceLevel, 1);
    EXPECT_EQ(capital->CitiesData->front().CityLevel, 2);
    EXPECT_EQ(town->CitiesData->front().CityLevel, 2);
    EXPECT_EQ(top->CitiesData->front().CityLevel, 10);
    EXPECT_EQ(rich->ResourcesData->front().ResourceLevel, 5);
    EXPECT_EQ(S().Z.Money, 10000000 - 2 * 2000000);

    // With the wood in stock the site goes first and pays in wood and money.
    Fresh();
    Economy::SetUp();
    wood = Site({1, 10, 0}, 2, Wood, 1);
    {
        auto row = Row(2);
        row->Money = 10000000;
        row->Resources[Wood] = 5003;
    }
    LoadZ(2);
    // The site takes 5,000 of the budget and leaves 1,999,999, one short of the capital's price.
    // The stock of 5,003 wood pays 5,000 and keeps 3.
    PTE::ExecuteCityAndResourceUpgrades(Map(), 2, 2004999);  // the site, then not the capital
    EXPECT_EQ(wood->ResourcesData->front().ResourceLevel, 2);
    EXPECT_EQ(S().Z.Resources[Wood], 3);
    EXPECT_EQ(capital->CitiesData->front().CityLevel, 1);
    EXPECT_EQ(S().Z.Money, 10000000 - 5000);
}

TEST_F(Economy, AtMostFiveUpgradesAndTiesGoToTheCellMetFirst) {
    std::vector<TilePtr> towns;
    for (int x = 1; x <= 6; ++x) towns.push_back(City({x, 12, 0}, 2, 1, false));
    LoadZ(2);
    PTE::ExecuteCityAndResourceUpgrades(Map(), 2, 1000000000);
    EXPECT_EQ(capital->CitiesData->front().CityLevel, 2);
    std::vector<int> levels;
    for (const auto& t : towns) levels.push_back(t->CitiesData->front().CityLevel);
    // The capital's doubled value puts it first and uses one of the five upgrades; the four left
    // go to the towns at x = 1 to 4.
    EXPECT_EQ(levels, (std::vector<int>{2, 2, 2, 2, 1, 1}));

    LoadZ(2);
    const int money = S().Z.Money;
    PTE::ExecuteCityAndResourceUpgrades(Map(), 2, 0);
    EXPECT_EQ(S().Z.Money, money);
}

TEST_F(Economy, AComputerCountrysStepWithATechnologyFocus) {
    for (int x = 1; x <= 9; ++x) Cell_({x, 11, 0}, 2);
    {
        auto row = Row(2);
        row->Money = 3000000;
        row->AiFocus = PTE::Technology;
        row->AiFocusTurnsRemaining = 3;
        row->warFactoriesHalted = 0;
    }
    rnd.Int(5);
    PTE::ProcessEconomyPhase(Map(), 2);
    // Income 100,000 + 10 cells x 100; the money 3,101,000: half (1,550,500) saved for research,
    // then 95 % of the rest split, 0.4 of the economic share (0.25) for upgrades: not enough for
    // the capital (2,000,000).
    const WorkingCopy z = Saved(2);
    EXPECT_EQ(z.Money, 3101000);
    EXPECT_EQ(z.AiFocusTurnsRemaining, 2);
    // 77,525 is the 5 % kept from the unsaved 1,550,500. The upgrade share comes to about 147,000,
    // far below the capital's price, so no money is spent and the balance above is start plus
    // income.
    EXPECT_EQ(z.AiSavingsForTech, 1550500 + 77525);
    EXPECT_EQ(capital->CitiesData->front().CityLevel, 1);
}

TEST_F(Economy, HaltedFactoriesStillEarnAndPayButMakeSellAndBuildNothing) {
    Site({1, 10, 0}, 2, Wood, 3);
    Stack({2, 10, 0}, 2, {{1, 2, 1, 10}});
    {
        auto row = Row(2);
        row->Money = 50000000;
        row->Resources[Coal] = 40;
        row->spyFactoriesHalted = 2;
        row->warFactoriesHalted = 1;
        row->AiFocusTurnsRemaining = 1;
    }
    PTE::ProcessEconomyPhase(Map(), 2);
    const WorkingCopy z = Saved(2);
    // Three owned cells pay 300 and the single stack costs 2,700. No sale of the 40 coal and no
    // upgrade enters the sum, although the money would easily cover one.
    EXPECT_EQ(z.Money, 50000000 + 100000 + 300 - 2700);
    EXPECT_EQ(z.Resources[Wood], 0);
    EXPECT_EQ(z.Resources[Coal], 40);
    EXPECT_EQ(z.spyFactoriesHalted, 1);
    // The halt still applies in the turn in which its counter runs down from 1 to 0.
    EXPECT_EQ(z.warFactoriesHalted, 0);
    EXPECT_EQ(z.AiFocusTurnsRemaining, 0);
    EXPECT_EQ(capital->CitiesData->front().CityLevel, 1);
}

// The phase must stop before its first effect: no income, no upkeep and not even a random draw,
// which would shift the draws of the countries that follow.
TEST_F(Economy, ACountryWithoutItsCapitalIsLeftAlone) {
    S().mapTileData.erase(Cell{0, 10, 0});
    Row(2)->Money = 777;
    PTE::ProcessEconomyPhase(Map(), 2);
    EXPECT_EQ(Saved(2).Money, 777);
    EXPECT_TRUE(rnd.Draws().empty());
}

TEST_F(Economy, TheHumansStepProducesUnlessHaltedCountsDownAndSettlesIncomeAndUpkeep) {
    City({0, 30, 0}, 1, 2, true);
    Site({1, 30, 0}, 1, Iron, 4);
    Stack({2, 30, 0}, 1, {{1, 1, 1, 10}});
    // Both rounds run on the same map without Fresh(), so each field the step changes is reset by
    // hand; otherwise the second round would start from the results of the first.
    for (int halted : {0, 2}) {
        {
            auto row = Row(1);
            row->Money = 1000;
            row->Resources[Iron] = 0;
            row->warFactoriesHalted = halted;
            row->TechBlackout = 2;
            row->TechUzbekGuards = 0;
            row->TechSafeBank = 3;
        }
        PTE::ProcessHumanPlayerEconomy(Map(), 1);
        const WorkingCopy x = Saved(1);
        EXPECT_EQ(x.Resources[Iron], halted ? 0 : 4) << halted;
        EXPECT_EQ(x.warFactoriesHalted, halted ? 1 : 0);
        EXPECT_EQ(x.TechBlackout, 1);
        // A counter already at 0 stays there instead of going negative.
        EXPECT_EQ(x.TechUzbekGuards, 0);
        EXPECT_EQ(x.TechSafeBank, 2);
        // The level 2 main city pays 200,000, three cells 300, and the stack costs 2,700: 198,600
        // in both rounds. The halt stops production but not income, and the iron made is kept, not
        // sold.
        EXPECT_EQ(x.Money, 1000 + 200000 + 3 * 100 - 2700) << halted;
    }
}

TEST_F(Economy, MoneyHoldsAtTheEndsOfItsRangeInsteadOfWrapping) {
    for (int x = 1; x <= 9; ++x) City({x, 12, 0}, 2, 10, false);  // 225,000,000 a turn
    {
        auto row = Row(2);
        row->Money = 2100000000;
        row->AiFocusTurnsRemaining = 1;
        row->warFactoriesHalted = 1;  // nothing bought with it
    }
    PTE::ProcessEconomyPhase(Map(), 2);
    // 2,100,000,000 plus 225,000,000 from the towns alone exceeds what a 32-bit int can hold, so
    // the balance stops at the largest value.
    EXPECT_EQ(Saved(2).Money, 2147483647);
}

// Once per pass every kind's price steps toward its availability, kind by kind in id order, on
// the saved market; the availability itself stays.
TEST_F(Economy, MarketPricesDriftOncePerPassOnTheSavedMarket) {
    auto& saved = *Database::findMarketData(1);
    saved.Available[Wood] = 9000000;  // plentiful: falls by a drawn 1..5
    saved.Price[Wood] = 501;
    saved.Available[Iron] = 100;  // scarce: rises by a drawn 1..5
    saved.Price[Iron] = 2000;
    saved.Available[Silicon] = 5000000;  // just plentiful: down by exactly 1, no draw
    saved.Price[Silicon] = 3000;
    S().market = {};  // the pass reads the saved row, not what a copy held before
    // Two draws serve three moving prices: Wood takes the 5, Iron the 2, and Silicon's fixed step
    // takes none. A draw spent on Silicon or Coal would break the count below.
    rnd.Ints({5, 2});
    PTE::UpdateMarketPrices(S());
    EXPECT_EQ(rnd.Draws().size(), 2u);
    EXPECT_EQ(rnd.Draws()[0], IntDraw(1, 6, 5));
    EXPECT_EQ(rnd.Draws()[1], IntDraw(1, 6, 2));
    const TblMarket& m = *Database::findMarketData(1);
    EXPECT_EQ(m.Price[Wood], 496);
    EXPECT_EQ(m.Change[Wood], -5);
    EXPECT_EQ(m.Price[Iron], 2002);
    EXPECT_EQ(m.Price[Silicon], 2999);
    EXPECT_EQ(m.Available[Wood], 9000000);
    EXPECT_EQ(m.Price[Coal], 2000);  // at the pivot: untouched
    EXPECT_EQ(m.Change[Coal], 0);

    // Below the floor now: a step is drawn, the price stays, and the change says so.
    rnd.Ints({3, 1});
    // Wood uses up the 3 even though its price cannot move, so Iron still gets the second value.
    // Change records the movement that really happened, 0, not the step drawn.
    PTE::UpdateMarketPrices(S());
    EXPECT_EQ(Database::findMarketData(1)->Price[Wood], 496);
    EXPECT_EQ(Database::findMarketData(1)->Change[Wood], 0);
}

}  // namespace
}  // namespace gridfront::turntest
