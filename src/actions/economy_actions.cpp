/*
 * Backs the human's research purchases, resource sales and economy reports. A constant table holds
 * one row per technology, and the price, cap and purchase functions all read it, so a buying check
 * and the purchase share the same price and cap rules. Purchases and sales load the human's X
 * copy, change it and write it back through the handler. The economy reports share one counting
 * routine that works on either the X or the Defender copy, once that copy's trade and research
 * pacts have been loaded.
 */
#include "actions/economy_actions.h"

#include <algorithm>
#include <iterator>

#include "map/map_tallies.h"
#include "rules/constants_technology.h"
#include "rules/maps.h"
#include "rules/technology.h"
#include "state/numbers.h"
#include "state/zorv_handler.h"
#include "turn/pass_turn_economy.h"

namespace gridfront::actions {
namespace {

namespace C = Constants;
using enum Pricing;

// clang-format off
constexpr TechnologyRow kTechnologyRows[] = {
    {1, C::MilitaryIndustryCostEachLevel, C::MilitaryIndustryMaxLevel, Levelled, false, 10236, 10237},
    {2, C::CommandNetworkCostEachLevel, C::CommandNetworkMaxLevel, Levelled, false, 10245, 10246},
    {3, C::LogisticsNetworkCostEachLevel, C::LogisticsNetworkMaxLevel, Levelled, false, 10248, 10249},
    {4, C::EspionageCostEachLevel, C::EspionageMaxLevel, Levelled, false, 10251, 0},
    {5, C::CounterEspionageCostEachLevel, C::CounterEspionageMaxLevel, Levelled, false, 10254, 0},
    {6, C::BlackoutCost, 0, Protection, false, 10256, 0},
    {7, C::UzbekGuardsCost, 0, Protection, false, 10258, 0},
    {8, C::SafeBankCost, 0, Protection, false, 10263, 0},
    {9, C::TroopsCostEachLevel, C::TroopsMaxLevel, Levelled, false, 10265, 10266},
    {10, C::ArmoredVehiclesCostEachLevel, C::ArmoredVehiclesMaxLevel, Levelled, false, 10203, 10268},
    {11, C::TanksCostEachLevel, C::TanksMaxLevel, Levelled, false, 10204, 10270},
    {12, C::ArtilleryCostEachLevel, C::ArtilleryMaxLevel, Levelled, false, 10205, 10272},
    {13, C::AntiAirCostEachLevel, C::AntiAirMaxLevel, Levelled, false, 10206, 10274},
    {14, C::DronesCostEachLevel, C::DronesMaxLevel, Levelled, false, 10207, 10276},
    {15, C::TransportHelicoptersCostEachLevel, C::TransportHelicoptersMaxLevel, Levelled, false, 10208, 10278},
    {16, C::AttackHelicoptersCostEachLevel, C::AttackHelicoptersMaxLevel, Levelled, false, 10209, 10280},
    {17, C::InterceptorsCostEachLevel, C::InterceptorsMaxLevel, Levelled, false, 10210, 10282},
    {18, C::BombersCostEachLevel, C::BombersMaxLevel, Levelled, false, 10211, 10284},
    {19, C::TransportShipsCostEachLevel, C::TransportShipsMaxLevel, Levelled, true, 10212, 10286},
    {20, C::BattleshipsCostEachLevel, C::BattleshipsMaxLevel, Levelled, true, 10213, 10288},
    {21, C::SubmarinesCostEachLevel, C::SubmarinesMaxLevel, Levelled, true, 10215, 10290},
    {22, C::AircraftCarriersCostEachLevel, C::AircraftCarriersMaxLevel, Levelled, true, 10214, 10292},
    {23, C::NuclearWarHeadCostEachLevel, C::NuclearWarHeadMaxLevel, Flat, false, 10218, 10293},
    {24, C::SatelliteCostEachLevel, C::SatelliteMaxLevel, Flat, false, 10591, 10592},
};
// clang-format on
static_assert(std::size(kTechnologyRows) == kTechnologies);

// A technology for which the copy returns no field counts as level 0, so the price and cap tests
// need no null check of their own.
int Level(const PlayerCopy& x, const TechnologyRow& row) {
    const int* level = x.Technology(row.id);
    return level ? *level : 0;
}

// The human's copy and research pacts, as the research screen shows them.
void LoadResearcher(Zorv_Handler& s) {
    // The player copy must come first: the pact call takes its player id and number of players
    // from it.
    s.getPlayerDataX(1);
    s.getRelationsResearchOffersDataX(s.X.PlayerID, s.X.MapNumberPlayers);
}

}  // namespace

std::span<const TechnologyRow> Technologies() { return kTechnologyRows; }

// Ids start at 1 and index the table directly, so id 24 reads entry 23. Rows must therefore stay
// in id order without gaps; the static_assert checks only their number.
const TechnologyRow* TechnologyOf(int technologyID) {
    if (technologyID < 1 || technologyID > static_cast<int>(std::size(kTechnologyRows))) return nullptr;
    return &kTechnologyRows[technologyID - 1];
}

// Protection rows carry a cap of 0, which any level would reach, so they are exempted before the
// comparison.
bool AtCap(const PlayerCopy& x, const TechnologyRow& row) { return row.pricing != Protection && Level(x, row) >= row.cap; }

// A levelled row costs its base price times the current level, with levels below 1 counted as 1:
// levels 0 and 1 both cost the base price, level 3 costs three times that. Other rows keep the
// base price. An empty result means no price, which callers treat as not affordable.
std::optional<int> TechnologyPrice(const PlayerCopy& x, const TechnologyRow& row, int researchPartners) {
    std::int64_t price = row.basePrice;
    if (row.pricing == Levelled) {
        // A damaged save's level cannot take the price past the stored range.
        price *= std::max(Level(x, row), 1);
        if (price < 1) return std::nullopt;
    }
    // The product is formed in 64 bits and clamped to int before the partners' discount is
    // applied.
    return Technology::GetTechnologyDiscountedCost(ClampToInt(price), researchPartners);
}

// Leaves the sea condition of a row to BuyTechnology, which tests it separately.
bool CanBuyTechnology(const PlayerCopy& x, const TechnologyRow& row, int researchPartners) {
    const std::optional<int> price = TechnologyPrice(x, row, researchPartners);
    return price && x.Money >= *price && x.Money > 0 && !AtCap(x, row);
}

// Runs every check on freshly loaded data before it changes anything. An unknown id gets the same
// answer as too little money, while a capped or sea-bound row gets the default result.
Research BuyTechnology(Zorv_Handler& s, int technologyID) {
    LoadResearcher(s);
    PlayerCopy& x = s.X;
    const TechnologyRow* row = TechnologyOf(technologyID);
    if (!row) return {false, MessageCode::NotEnoughMoney, 0};
    // What the screen does not offer, a script cannot buy either.
    if (AtCap(x, *row) || (row->seaOnly && !Maps::mapHaveSea(x.GameMap))) return {};
    const std::optional<int> price = TechnologyPrice(x, *row, s.X.totalResearchPartners);
    if (!price || *price < 1 || x.Money < *price || x.Money <= 0) return {false, MessageCode::NotEnoughMoney, 0};
    int& level = *x.Technology(row->id);
    // Protection adds its turns to whatever is left, so buying again extends it; other rows rise
    // by one level.
    level = AddClamped(level, row->pricing == Protection ? kProtectionTurns : 1);
    // Plain subtraction is enough, as the checks above ensure that the price is at least 1 and no
    // more than the money held.
    x.Money -= *price;
    s.updatePlayerDataX();
    return {true, MessageCode::None, *price};
}

bool SellAllResources(Zorv_Handler& s) {
    s.getPlayerDataX(1);
    s.getMarketData();
    PlayerCopy& x = s.X;
    bool sold = false;
    // Resource ids start at 1, so slot 0 is passed over.
    for (int r = 1; r <= kResourceTypes; ++r) {
        int& stock = x.Resources[static_cast<std::size_t>(r)];
        if (stock < 1) continue;
        // Widening the stock first keeps the product from overflowing int: 300 units at a price of
        // 20 add 6,000, and the sum is clamped to the stored range.
        x.Money = AddClamped(x.Money, std::int64_t{stock} * s.market.Price[static_cast<std::size_t>(r)]);
        stock = 0;
        sold = true;
    }
    // With nothing in stock, neither the player nor the market is written back.
    if (sold) {
        s.updatePlayerDataX();
        s.updateMarketData();
    }
    return sold;
}

namespace {

// The figures of a country whose copy and pacts are loaded, with the market's prices.
EconomyFigures CountEconomy(const Zorv_Handler& s, const WorkingCopy& c) {
    EconomyFigures f;
    // Trade income depends on the partner total in the copy, so the trade pacts must be loaded
    // before this call.
    const PassTurnEconomy::TurnIncome income = PassTurnEconomy::TurnIncomeOf(s, c.PlayerID, c, c.totalTradePartners);
    f.land = income.land;
    f.landIncome = income.landIncome;
    f.cities = CountPlayerCities(s, c.PlayerID)[0];
    f.cityIncome = income.cityIncome;
    f.sites = GetPlayerFactoryStats(s, c.PlayerID)[0];
    for (int r = 1; r <= kResourceTypes; ++r) {
        const auto k = static_cast<std::size_t>(r);
        // Stock is valued at market prices for display only; profit below does not include it.
        f.resourceValue += std::int64_t{c.Resources[k]} * s.market.Price[k];
    }
    f.tradePartners = c.totalTradePartners;
    f.tradeIncome = income.trade;
    f.researchPartners = c.totalResearchPartners;
    f.researchDiscount = Technology::GetTechnologyDiscountPercent(f.researchPartners);
    f.commanders = TotalPlayerGenerals(s, c.PlayerID) + TotalPlayerAdmirals(s, c.PlayerID);
    f.expenses = PassTurnEconomy::CalculateTurnExpenses(s, c.PlayerID);
    f.income = income.Total();
    // A loss shows as 0: income 5,000 with expenses 7,000 gives 0, while 9,000 with 7,000 gives
    // 2,000.
    f.profit = f.expenses < f.income ? f.income - f.expenses : 0;
    return f;
}

}  // namespace

EconomyFigures ReadEconomy(Zorv_Handler& s) {
    s.getPlayerDataX(1);
    s.getMarketData();
    const WorkingCopy& x = s.X;
    s.getRelationsTradeOffersDataX(x.PlayerID, x.MapNumberPlayers);
    s.getRelationsResearchOffersDataX(x.PlayerID, x.MapNumberPlayers);
    const EconomyFigures f = CountEconomy(s, x);
    // The land count is also kept in the shared state, for the human only; the spied report leaves
    // it untouched.
    s.ownLandX = f.land;
    return f;
}

// Relies on the caller having filled the Defender copy with the spied country, since only the
// market and that country's pacts are loaded here.
EconomyFigures ReadSpiedEconomy(Zorv_Handler& s) {
    s.getMarketData();
    const WorkingCopy& d = s.Defender;
    s.getRelationsTradeOffersDataDefender(d.PlayerID, d.MapNumberPlayers);
    s.getRelationsResearchOffersDataDefender(d.PlayerID, d.MapNumberPlayers);
    return CountEconomy(s, d);
}

// Uses the X copy as it stands, so the player must be loaded beforehand.
FactoryFigures ReadFactories(Zorv_Handler& s) {
    const auto stats = GetPlayerFactoryStats(s, s.X.PlayerID);
    FactoryFigures f;
    for (int r = 1; r <= kResourceTypes; ++r) {
        const auto k = static_cast<std::size_t>(r);
        // The statistics hold two blocks: entry r is the site count, and entry kResourceTypes + r
        // is the figure production is worked out from. The counts also go into the X copy, which
        // is not written back here.
        f.sites[k] = s.X.Factories[k] = stats[k];
        f.production[k] = s.GetFactoriesProductionX(r, stats[kResourceTypes + k]);
    }
    return f;
}

}  // namespace gridfront::actions
