/*
 * Runs one country's economy for a turn: production, income, upkeep, upgrades and market effects.
 * For a computer country the work happens in the Z working copy, which is loaded first and written
 * back at the end. Its focus is settled before any money is split, then production is sold, income
 * and upkeep are booked, and a share of the money buys upgrades directly in the live map cells.
 * The human country goes through the X copy instead: its output stays in stock, nothing is
 * upgraded for it, and its turn also moves the market prices. Both paths share the income, upkeep
 * and production helpers, which read ownership from the live store.
 */
#include "turn/pass_turn_economy.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "combat/diplomacy.h"
#include "map/map_manager.h"
#include "map/map_tallies.h"
#include "platform/random.h"
#include "rules/cities.h"
#include "rules/constants_general.h"
#include "rules/difficulty.h"
#include "rules/generals.h"
#include "rules/resources_manager.h"
#include "scenarios/market.h"
#include "state/numbers.h"
#include "state/zorv_handler.h"

namespace gridfront::PassTurnEconomy {

namespace {

constexpr int kSkillRemoveGeneralTurn = 9;
// Inclusive, in straight-line cell distance: a hostile stack offset by (3, 4, 0) from the main
// city is exactly 5 away and counts.
constexpr float kThreatRadius = 5;
constexpr int kThreatFocusTurns = 10;
// Draws 0 to 25 pass, so the chance is 26 in 100.
constexpr int kFocusDrawChance = 25;  // a new focus is drawn when the draw 0..99 is at most this
constexpr int kMostUpgrades = 5;

// Kinds are numbered from 1, and the stock and market arrays are indexed by that number directly.
// The accessors at the end test this before converting to an unsigned index, where a negative type
// would become huge.
bool IsKind(int type) { return type >= 1 && type <= kResourceTypes; }
std::size_t Kind(int type) { return static_cast<std::size_t>(type); }

bool FactoriesHalted(const PlayerCopy& c) { return c.spyFactoriesHalted > 0 || c.warFactoriesHalted > 0; }

// The two halts run side by side and do not add up: with 3 and 5 turns left, the factories stand
// still for 5 turns. Callers test FactoriesHalted before this, so a halt with 1 turn left still
// stops the current turn.
void CountFactoryHaltsDown(PlayerCopy& c) {
    if (c.spyFactoriesHalted > 0) --c.spyFactoriesHalted;
    if (c.warFactoriesHalted > 0) --c.warFactoriesHalted;
}

// The per-turn output of the player's sites of each kind, added to the stocks by `add`.
void Produce(Zorv_Handler& s, int playerID, void (*add)(Zorv_Handler&, int, int)) {
    // The output of kind r sits at index 18 + r of the statistics. The caller's `add` decides
    // whether it lands in the Z or the X stocks.
    const auto stats = GetPlayerFactoryStats(s, playerID);
    for (int r = 1; r <= kResourceTypes; ++r) {
        const int output = stats[static_cast<std::size_t>(18 + r)];
        if (output > 0) add(s, r, output);
    }
}

// Truncation is toward zero, for negative amounts too.
std::int64_t TruncToWide(float value) { return static_cast<std::int64_t>(value); }
std::int64_t TruncToWide(double value) { return static_cast<std::int64_t>(value); }

}  // namespace

void ProcessEconomyPhase(MapManager& map, int playerID) {
    Zorv_Handler& s = map.State();
    s.getPlayerDataZ(playerID);
    if (!IsPlayerActive(s, playerID)) return;
    // The threat test reads this relation row from Z, so it has to be loaded before the focus is
    // decided. The player count it needs comes from the copy loaded above.
    s.getCountryRelationsDataZ(playerID, s.Z.MapNumberPlayers);
    DecideStrategicFocus(map, playerID);

    // Remembered before the countdown, because the same answer also decides below whether anything
    // is upgraded or saved this turn.
    const bool halted = FactoriesHalted(s.Z);
    CountFactoryHaltsDown(s.Z);
    if (!halted) HandleResourceProductionAndSales(s, playerID);
    // Booked even when the factories are halted. Sale proceeds are already in the money here, so
    // the budget below is cut from the turn's full balance.
    s.Z.Money = AddClamped(s.Z.Money, CalculateTurnIncome(s, playerID) - CalculateTurnExpenses(s, playerID));

    if (!halted) {
        const Budget budget = CreateBudget(s, playerID, s.Z.Money);
        // A focus on technology or the military leaves less for upgrades: of an upgrade share of
        // 100,000, technology spends 40,000 and military 25,000, while the other focuses spend it
        // all.
        switch (s.Z.AiFocus) {
            case Technology: {
                const std::int64_t amount = TruncToWide(static_cast<float>(budget.EconomyUpgrades) * 0.4f);
                if (amount >= 1) ExecuteCityAndResourceUpgrades(map, playerID, amount);
                break;
            }
            case Military: {
                const std::int64_t amount = TruncToWide(static_cast<float>(budget.EconomyUpgrades) / 4);
                if (amount >= 1) ExecuteCityAndResourceUpgrades(map, playerID, amount);
                break;
            }
            default:
                ExecuteCityAndResourceUpgrades(map, playerID, budget.EconomyUpgrades);
                break;
        }
        // The 5 % that CreateBudget keeps back joins the savings of the focus, on top of the half
        // it has already put there.
        if (budget.Savings >= 1) {
            if (s.Z.AiFocus == Military) s.Z.AiSavingsForMilitary += budget.Savings;
            if (s.Z.AiFocus == Technology) s.Z.AiSavingsForTech += budget.Savings;
        }
    }
    // Focus, halts, stocks, money and savings have changed only in Z until this call.
    s.updatePlayerDataZ();
}

void DecideStrategicFocus(MapManager& map, int playerID) {
    Zorv_Handler& s = map.State();
    PlayerCopy& z = s.Z;
    // A threat overrides a running focus and restarts the 10 turns on each pass it lasts, so the
    // military focus outlives the threat.
    if (IsUnderSignificantThreat(map, playerID)) {
        z.AiFocus = Military;
        z.AiFocusTurnsRemaining = kThreatFocusTurns;
        return;
    }
    if (z.AiFocusTurnsRemaining > 0) {
        --z.AiFocusTurnsRemaining;
        return;
    }
    // When the draw fails the old focus stays in force with no turns left, and the next pass draws
    // again.
    if (platform::Random::Range(0, 100) > kFocusDrawChance) return;

    // These are weights, not percentages. At war and not weaker, military has 105 of 180, about 58
    // %; in peace 35 of 110, about 32 %.
    float military = Diplomacy::CountriesAtWarZ(s) > 0 ? 105.0f : 35.0f;
    s.getPlayerDataY(1);
    // Strength is measured against country 1: if its power is 1,000, a country below 800 counts as
    // weaker. At war that lifts military to 157.5 of 238.5, about 66 %.
    const bool weaker = static_cast<float>(s.Y.totalPower) * 0.8f > static_cast<float>(z.totalPower);
    float economy = 30;
    if (weaker) {
        military *= 1.5f;
        economy = 36;
    }
    constexpr float technology = 25, balanced = 20;
    const float r = platform::Random::Range(0.0f, military + economy + technology + balanced);
    if (r < military) {
        z.AiFocus = Military;
    } else if (r < military + economy) {
        z.AiFocus = Economy;
    } else if (r < military + economy + technology) {
        z.AiFocus = Technology;
    } else {
        z.AiFocus = Balanced;
    }
    // The passes that follow count this down without drawing, so a 3 keeps the focus for three
    // more passes unless a threat steps in.
    z.AiFocusTurnsRemaining = DrawInclusive(3, 7);
}

// Hostility is judged by the relation row in Z, so Z must hold playerID's row. A country without a
// main city is never under threat here.
bool IsUnderSignificantThreat(const MapManager& map, int playerID) {
    const Zorv_Handler& s = map.State();
    const auto home = map.GetMainCityTilePosition(playerID);
    if (!home) return false;
    for (const auto& [key, tile] : s.mapTileData) {
        if (!tile || tile->UnitsID <= 0) continue;
        if (!Diplomacy::IsAtWarWith(tile->UnitsOwnership, &s.Z.countryRelationsID)) continue;
        const std::int64_t dx = tile->TileLocation.x - home->x;
        const std::int64_t dy = tile->TileLocation.y - home->y;
        const std::int64_t dz = tile->TileLocation.z - home->z;
        if (std::sqrt(static_cast<float>(dx * dx + dy * dy + dz * dz)) <= kThreatRadius) return true;
    }
    return false;
}

void HandleResourceProductionAndSales(Zorv_Handler& s, int playerID) {
    Produce(s, playerID, AddResourceToPlayerInventory);
    // One reserve is drawn for all kinds in the turn. With a reserve of 7, a stock of 50 at a
    // price of 100 sells 43 units for 4,300, and the market's availability grows by 43.
    const int reserve = DrawInclusive(3, 10);
    // Summed in 64 bits and clamped to the int range only when added to the money.
    std::int64_t proceeds = 0;
    for (int r = 1; r <= kResourceTypes; ++r) {
        const int stock = GetPlayerResourceStock(s, r);
        if (stock <= reserve) continue;
        const int excess = stock - reserve;
        // Computer countries sell at the full market price.
        proceeds += std::int64_t{GetMarketResourcePrice(s, r)} * excess;
        SetPlayerResourceStock(s, r, reserve);
        UpdateMarketAvailability(s, r, excess);
    }
    s.Z.Money = AddClamped(s.Z.Money, proceeds);
    s.updateMarketData();
}

// The partner count is always loaded through Z, even for the human country, whose own figures are
// then taken from X. Calling this therefore changes Z's trade data.
std::int64_t CalculateTurnIncome(Zorv_Handler& s, int playerID) {
    s.getRelationsTradeOffersDataZ(playerID, s.Z.MapNumberPlayers);
    const int partners = s.Z.totalTradePartners;
    const PlayerCopy& own = playerID == s.X.PlayerID ? static_cast<const PlayerCopy&>(s.X) : s.Z;
    return TurnIncomeOf(s, playerID, own, partners).Total();
}

TurnIncome TurnIncomeOf(const Zorv_Handler& s, int playerID, const PlayerCopy& own, int partners) {
    TurnIncome income;
    income.land = CountPlayerLandOwn(s, playerID);
    income.landIncome = std::int64_t{income.land} * Constants::tileOwnershipProfit;
    income.cityIncome = CountPlayerCities(s, playerID)[1];
    income.trade = TradeIncome(s, playerID, own, partners);
    return income;
}

// A plain product, so a zero in any factor gives nothing: 10 ships at technology 2 with 3 partners
// earn 60 times the profit per ship.
std::int64_t TradeIncome(const Zorv_Handler& s, int playerID, const PlayerCopy& own, int partners) {
    if (partners < 1) return 0;
    const int ships = GetTotalTransportShips(s, playerID, own.TransportShips);
    if (ships < 1) return 0;
    return std::int64_t{ships} * own.TechTransportShips * partners * Constants::RelationsTradeProfitPerShip;
}

// The skill at level 1 or more waives the whole cost, not just the part that grows with the
// general's level.
int StackTurnCost(const MapTileEntry& stack) {
    for (const SkillsDataEntry& skill : Items(stack.UnitsGeneralSkills)) {
        if (skill.SkillType == kSkillRemoveGeneralTurn && skill.SkillLevel >= 1) return 0;
    }
    return Constants::GeneralTurnBaseCost +
           Constants::GeneralTurnExtraLevelCost * Generals::GetGeneralLevel(stack.UnitsGeneralExperienceUsed);
}

std::int64_t CalculateTurnExpenses(const Zorv_Handler& s, int playerID) {
    std::int64_t upkeep = 0;
    for (const auto& [key, tile] : s.mapTileData) {
        if (tile && tile->UnitsID >= 1 && tile->UnitsOwnership == playerID) upkeep += StackTurnCost(*tile);
    }
    return upkeep;
}

Budget CreateBudget(Zorv_Handler& s, int /*playerID*/, std::int64_t availableMoney) {
    Budget budget;
    WorkingCopy& z = s.Z;
    // A debt is not put aside: half of it would sink the savings, and the army and research
    // phases, which spend only a positive budget, would buy nothing once the money came back.
    if (z.AiFocus != Balanced && availableMoney > 0) {
        // With 1,000,000 and a military focus, 500,000 goes to the military savings, the base is
        // 475,000 and Savings is 25,000.
        const std::int64_t half = TruncToWide(static_cast<float>(availableMoney) / 2);
        if (z.AiFocus == Technology) z.AiSavingsForTech += half;
        if (z.AiFocus == Military) z.AiSavingsForMilitary += half;
        availableMoney -= half;
    }
    // The same single-precision 95 % that the other phases use. A debt of 1,000 gives a base of
    // -950 and Savings of -50, which the caller's checks for positive amounts ignore.
    const std::int64_t base = TruncToWide(static_cast<float>(availableMoney) * 0.95f);
    const int d = z.GameDifficulty;
    const bool war = Diplomacy::CountriesAtWarZ(s) > 0;
    const double b = static_cast<double>(base);
    budget.Army = TruncToWide(Difficulty::GetSpendingOnArmy(d, war) * b);
    budget.Spy = TruncToWide(Difficulty::GetSpendingOnSpy(d, war) * b);
    budget.Relations = TruncToWide(Difficulty::GetSpendingOnRelations(d, war) * b);
    budget.Technology = TruncToWide(Difficulty::GetSpendingOnTechnology(d, war) * b);
    budget.EconomyUpgrades = TruncToWide(Difficulty::GetSpendingOnEconomy(d, war) * b);
    budget.Savings = availableMoney - base;
    return budget;
}

// Candidates are gathered first and bought afterwards. Each is removed once picked, so a city or
// site rises at most one level per call.
void ExecuteCityAndResourceUpgrades(MapManager& map, int playerID, std::int64_t economyBudget) {
    if (economyBudget <= 0) return;
    Zorv_Handler& s = map.State();
    std::vector<EconomicUpgradeOption> options;
    for (const auto& [key, tile] : s.mapTileData) {
        if (!tile || tile->Ownership != playerID) continue;
        const MapTileEntry& t = *tile;
        // Only the first city record and, further down, the first site record of a cell are
        // considered. A cell holding both yields two separate candidates.
        if (t.CityID > 0 && !Items(t.CitiesData).empty()) {
            const CitiesDataEntry& city = t.CitiesData->front();
            // Level 10 is the highest a city reaches here; sites stop at level 5.
            if (city.CityLevel <= 9) {
                const int gain = Cities::GetCityTechnologyLevelGetEveryTurn(city.CityLevel + 1) -
                                 Cities::GetCityTechnologyLevelGetEveryTurn(city.CityLevel);
                EconomicUpgradeOption o{t.TileLocation,
                                        true,
                                        city.CityDesignatedID,
                                        0,
                                        city.CityLevel,
                                        Cities::GetCityTechnologyLevelCost(city.CityLevel + 1),
                                        0};
                // The score is the extra yield per unit of money. A cost below 1 leaves it at 0,
                // and such an option is never picked.
                if (o.UpgradeCost >= 1) o.PriorityScore = static_cast<float>(gain) / static_cast<float>(o.UpgradeCost);
                // The capital's income matters most.
                if (city.CityMain) o.PriorityScore *= 2;
                options.push_back(o);
            }
        }
        if (t.ResourceID > 0 && !Items(t.ResourcesData).empty()) {
            const ResourcesDataEntry& site = t.ResourcesData->front();
            if (site.ResourceLevel <= 4) {
                // A site's extra output is valued at the current market price so that it compares
                // with city income: 2 more units at a price of 100 for a cost of 400 score 0.5.
                const std::int64_t gain =
                    std::int64_t{GetMarketResourcePrice(s, site.ResourceType)} *
                    (ResourcesManager::GetResourceTechnologyLevelGetEveryTurn(site.ResourceLevel + 1) -
                     ResourcesManager::GetResourceTechnologyLevelGetEveryTurn(site.ResourceLevel));
                EconomicUpgradeOption o{
                    t.TileLocation,
                    false,
                    site.ResourceDesignatedID,
                    site.ResourceType,
                    site.ResourceLevel,
                    ResourcesManager::GetResourceTechnologyLevelCost(site.ResourceLevel + 1, site.ResourceType),
                    0};
                if (o.UpgradeCost >= 1) o.PriorityScore = static_cast<float>(gain) / static_cast<float>(o.UpgradeCost);
                options.push_back(o);
            }
        }
    }

    std::int64_t spent = 0;
    for (int pick = 0; pick < kMostUpgrades && !options.empty(); ++pick) {
        auto best = options.end();
        for (auto it = options.begin(); it != options.end(); ++it) {
            // Options too dear for what is left are passed over but stay in the list, so a cheaper
            // one with a lower score can still be bought. On equal scores the earlier one wins.
            if (it->UpgradeCost < 1 || economyBudget - spent < it->UpgradeCost) continue;
            if (best == options.end() || it->PriorityScore > best->PriorityScore) best = it;
        }
        if (best == options.end()) return;
        // Copied before the erase, which invalidates the iterator.
        const EconomicUpgradeOption o = *best;
        options.erase(best);

        // A site is raised with its own resource: as many units as its money price.
        if (!o.IsCity) {
            // Tested before anything is paid. A site that lacks the stock is dropped for this call
            // but still uses up one of the five picks.
            if (GetPlayerResourceStock(s, o.ResourceType) < o.UpgradeCost) continue;
            SetPlayerResourceStock(s, o.ResourceType,
                                   ClampToInt(GetPlayerResourceStock(s, o.ResourceType) - o.UpgradeCost));
        }
        s.Z.Money = AddClamped(s.Z.Money, -o.UpgradeCost);
        spent += o.UpgradeCost;
        // The cell is looked up again by location because the option holds only a copy of its
        // data; the level is raised in the live cell itself.
        const TilePtr* cell = s.mapTileData.find(o.TileLocation);
        if (!cell || !*cell) continue;
        MapTileEntry& t = **cell;
        if (o.IsCity) {
            for (CitiesDataEntry& city : *t.CitiesData)
                if (city.CityDesignatedID == o.ID) ++city.CityLevel;
        } else {
            for (ResourcesDataEntry& site : *t.ResourcesData)
                if (site.ResourceDesignatedID == o.ID) ++site.ResourceLevel;
        }
        map.UpdateMapTile(o.TileLocation, *cell, playerID);
    }
}

// Loads X and leaves the new stocks there unsaved; the caller has to write the copy back.
void ProcessHumanPlayerProduction(Zorv_Handler& s, int playerID) {
    s.getPlayerDataX(playerID);
    if (!FactoriesHalted(s.X)) Produce(s, playerID, AddResourceToHumanPlayerInventory);
}

void ProcessHumanPlayerEconomy(MapManager& map, int playerID) {
    Zorv_Handler& s = map.State();
    // Must come first: it loads X, and it tests the halts before they are counted down.
    ProcessHumanPlayerProduction(s, playerID);
    PlayerCopy& x = s.X;
    CountFactoryHaltsDown(x);
    for (int* protection : {&x.TechBlackout, &x.TechUzbekGuards, &x.TechSafeBank}) {
        if (*protection > 0) --*protection;
    }
    // Uses the ID in the loaded copy, which makes CalculateTurnIncome take ships and technology
    // from X instead of Z.
    x.Money = AddClamped(x.Money, CalculateTurnIncome(s, x.PlayerID) - CalculateTurnExpenses(s, x.PlayerID));
    s.updatePlayerDataX();
    UpdateMarketPrices(s);
}

void UpdateMarketPrices(Zorv_Handler& s) {
    s.getMarketData();
    // Each price moves one step per call, on freshly loaded market data that is then written back.
    for (int r = 1; r <= kResourceTypes; ++r) ApplyMarketPriceStep(s.market, r);
    s.updateMarketData();
}

// Types outside the known kinds are ignored by these setters and read as 0 by the getters, so
// callers need no check of their own. Additions are clamped to the int range.
void AddResourceToPlayerInventory(Zorv_Handler& s, int type, int amount) {
    if (IsKind(type)) s.Z.Resources[Kind(type)] = AddClamped(s.Z.Resources[Kind(type)], amount);
}
int GetPlayerResourceStock(const Zorv_Handler& s, int type) { return IsKind(type) ? s.Z.Resources[Kind(type)] : 0; }
void SetPlayerResourceStock(Zorv_Handler& s, int type, int amount) {
    if (IsKind(type)) s.Z.Resources[Kind(type)] = amount;
}
int GetMarketResourcePrice(const Zorv_Handler& s, int type) { return IsKind(type) ? s.market.Price[Kind(type)] : 0; }
void UpdateMarketAvailability(Zorv_Handler& s, int type, int amount) {
    if (IsKind(type)) s.market.Available[Kind(type)] = AddClamped(s.market.Available[Kind(type)], amount);
}
void AddResourceToHumanPlayerInventory(Zorv_Handler& s, int type, int amount) {
    if (IsKind(type)) s.X.Resources[Kind(type)] = AddClamped(s.X.Resources[Kind(type)], amount);
}

}  // namespace gridfront::PassTurnEconomy
