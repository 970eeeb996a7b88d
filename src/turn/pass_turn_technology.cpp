/*
 * Spends a computer country's research budget on up to two technology levels a pass and then
 * counts its protections down. ProcessTechnologyPhase loads the country into the shared Z copy,
 * fixes a budget, and for each research filters the priority table, weighs what is left and draws
 * one. Levels, discounts and budget are all read from Z, so it must be loaded first. Purchases
 * change only that copy until updatePlayerDataZ writes it at the end. CalculateTechWeights also
 * loads the strongest enemy into Y.
 */
#include "turn/pass_turn_technology.h"

#include <algorithm>
#include <array>

#include "combat/diplomacy.h"
#include "map/map_tallies.h"
#include "platform/random.h"
#include "rules/constants_technology.h"
#include "rules/difficulty.h"
#include "rules/technology.h"
#include "state/numbers.h"
#include "state/zorv_handler.h"

namespace gridfront::PassTurnTechnology {

namespace {

constexpr int kResearchesPerTurn = 2;
constexpr int kNoLevel = 999;  // the protections have turns left, not a level

// Price and highest level of each technology; a scaled price is paid once per level reached.
struct Research {
    int maxLevel;
    int cost;
    bool scaled;
};
// Rows are found by technology id, so row 0 is a filler and the order must follow the ids.
constexpr std::array<Research, kTechnologies + 1> kResearch = {{
    {0, 0, false},
    {Constants::MilitaryIndustryMaxLevel, Constants::MilitaryIndustryCostEachLevel, true},
    {Constants::CommandNetworkMaxLevel, Constants::CommandNetworkCostEachLevel, true},
    {Constants::LogisticsNetworkMaxLevel, Constants::LogisticsNetworkCostEachLevel, true},
    {Constants::EspionageMaxLevel, Constants::EspionageCostEachLevel, true},
    {Constants::CounterEspionageMaxLevel, Constants::CounterEspionageCostEachLevel, true},
    {Constants::BlackoutMaxLevel, Constants::BlackoutCost, false},
    {Constants::UzbekGuardsMaxLevel, Constants::UzbekGuardsCost, false},
    {Constants::SafeBankMaxLevel, Constants::SafeBankCost, false},
    {Constants::TroopsMaxLevel, Constants::TroopsCostEachLevel, true},
    {Constants::ArmoredVehiclesMaxLevel, Constants::ArmoredVehiclesCostEachLevel, true},
    {Constants::TanksMaxLevel, Constants::TanksCostEachLevel, true},
    {Constants::ArtilleryMaxLevel, Constants::ArtilleryCostEachLevel, true},
    {Constants::AntiAirMaxLevel, Constants::AntiAirCostEachLevel, true},
    {Constants::DronesMaxLevel, Constants::DronesCostEachLevel, true},
    {Constants::TransportHelicoptersMaxLevel, Constants::TransportHelicoptersCostEachLevel, true},
    {Constants::AttackHelicoptersMaxLevel, Constants::AttackHelicoptersCostEachLevel, true},
    {Constants::InterceptorsMaxLevel, Constants::InterceptorsCostEachLevel, true},
    {Constants::BombersMaxLevel, Constants::BombersCostEachLevel, true},
    {Constants::TransportShipsMaxLevel, Constants::TransportShipsCostEachLevel, true},
    {Constants::BattleshipsMaxLevel, Constants::BattleshipsCostEachLevel, true},
    {Constants::SubmarinesMaxLevel, Constants::SubmarinesCostEachLevel, true},
    {Constants::AircraftCarriersMaxLevel, Constants::AircraftCarriersCostEachLevel, true},
    {Constants::NuclearWarHeadMaxLevel, Constants::NuclearWarHeadCostEachLevel, false},
    {Constants::SatelliteMaxLevel, Constants::SatelliteCostEachLevel, false},
}};

// The save's reader holds levels to the same highest levels.
static_assert([] {
    for (int t = 1; t <= kTechnologies; ++t) {
        // The protections are left out here because the reader's limit for them is a number of
        // turns; they are compared separately below.
        const bool protection = t >= tech::Blackout && t <= tech::SafeBank;
        if (!protection && kResearch[static_cast<std::size_t>(t)].maxLevel != kTechnologyMaxLevels[static_cast<std::size_t>(t)])
            return false;
    }
    return kTechnologyMaxLevels[tech::Blackout] == Constants::BlackoutProtectionTime &&
           kTechnologyMaxLevels[tech::UzbekGuards] == Constants::UzbekGuardsProtectionTime &&
           kTechnologyMaxLevels[tech::SafeBank] == Constants::SafeBankProtectionTime;
}());

bool IsTechnology(int techID) { return techID >= 1 && techID <= kTechnologies; }
// Relies on the protections being one unbroken run of ids from Blackout to SafeBank.
bool HasLevel(int techID) { return IsTechnology(techID) && (techID < tech::Blackout || techID > tech::SafeBank); }

// The price of the next level after the research partners' discount.
std::int64_t DiscountedCost(const Zorv_Handler& s, int techID, int level) {
    return Technology::GetTechnologyDiscountedCost(static_cast<int>(GetTechCost(techID, level)),
                                                   s.Z.totalResearchPartners);
}

}  // namespace

const std::vector<TechPriority>& techPriorities() {
    // The order decides ties and the draw. Most need a level of military industry first.
    constexpr int industry = tech::MilitaryIndustry;
    // Each row holds the id, the rank (lower is more wanted), the technology needed first and its
    // level; a needed id of 0 means none. Tanks, for example, rank 8 and need military industry at
    // level 1.
    static const std::vector<TechPriority> table = {
        {tech::MilitaryIndustry, 1, 0, 0},
        {tech::CommandNetwork, 2, 0, 0},
        {tech::LogisticsNetwork, 3, 0, 0},
        {tech::Troops, 4, 0, 0},
        {tech::ArmoredVehicles, 7, industry, 1},
        {tech::Tanks, 8, industry, 1},
        {tech::Artillery, 9, industry, 1},
        {tech::AntiAir, 10, industry, 2},
        {tech::Espionage, 5, 0, 0},
        {tech::CounterEspionage, 6, 0, 0},
        {tech::Drones, 12, industry, 2},
        {tech::AttackHelicopters, 13, industry, 3},
        {tech::Interceptors, 14, industry, 4},
        {tech::Bombers, 15, industry, 4},
        {tech::Battleships, 16, industry, 6},
        {tech::Submarines, 17, industry, 6},
        {tech::AircraftCarriers, 18, industry, 7},
        {tech::NuclearWarHead, 11, industry, 5},
        {tech::Satellite, 21, 0, 0},
        {tech::TransportHelicopters, 19, industry, 3},
        {tech::TransportShips, 20, industry, 6},
    };
    return table;
}

void ProcessTechnologyPhase(Zorv_Handler& s, int playerID) {
    if (!IsPlayerActive(s, playerID)) return;
    s.getPlayerDataZ(playerID);
    // Comes after loading Z because it takes the number of players from it.
    s.getRelationsResearchOffersDataZ(playerID, s.Z.MapNumberPlayers);
    // Fixed before the first purchase; later rounds subtract what was spent instead of working it
    // out again from the reduced money.
    const std::int64_t budget = CreateBudgetForTechnology(s, playerID);
    std::int64_t spent = 0;

    for (int research = 0; research < kResearchesPerTurn; ++research) {
        const std::int64_t available = budget - spent;
        // Built again for each research, so a level just gained counts: reaching military industry
        // 1 first can open tanks for the second, and the next level is priced anew.
        std::vector<TechPriority> candidates;
        for (const TechPriority& row : techPriorities()) {
            const int level = GetTechLevel(s, row.ID);
            if (level >= GetMaxLevel(row.ID) || !PrerequisitesMet(s, row)) continue;
            const std::int64_t cost = DiscountedCost(s, row.ID, level);
            // A price below 1 marks something that cannot be bought, so it is never handed out
            // free.
            if (cost < 1 || available < cost) continue;
            // The copy drops the prerequisite, already checked, and its Priority is about to be
            // rewritten as a weight; the shared table stays untouched.
            candidates.push_back({row.ID, row.Priority, 0, 0});
        }
        if (candidates.empty()) break;
        CalculateTechWeights(s, candidates, playerID);
        // Points into candidates, so it is valid only until that list changes or goes out of scope
        // at the end of the round.
        const TechPriority* pick = SelectTechByWeightedRandom(candidates);
        if (!pick) break;
        const int level = GetTechLevel(s, pick->ID);
        const std::int64_t cost = DiscountedCost(s, pick->ID, level);
        if (available < cost) continue;
        // The money is not compared: savings can make the budget larger than what is held.
        s.Z.Money = AddClamped(s.Z.Money, -cost);
        SetTechLevel(s, pick->ID, level + 1);
        spent += cost;
        // Savings widen the budget but are not a second purse: a cost of 800 takes 800 from Money
        // and also brings savings of 500 down to 0.
        if (s.Z.AiSavingsForTech >= 1) s.Z.AiSavingsForTech = std::max<std::int64_t>(0, s.Z.AiSavingsForTech - cost);
    }

    // Runs on every pass of an active country, whether or not anything was researched. The test
    // stops the counters at 0.
    for (int* protection : {&s.Z.TechBlackout, &s.Z.TechUzbekGuards, &s.Z.TechSafeBank}) {
        if (*protection >= 1) --*protection;
    }
    s.updatePlayerDataZ();
}

std::int64_t CreateBudgetForTechnology(Zorv_Handler& s, int playerID) {
    const std::int64_t savings = s.Z.AiSavingsForTech;
    const int money = s.Z.Money;
    s.getCountryRelationsDataZ(playerID, s.Z.MapNumberPlayers);
    // Reads the relations loaded just above, so the two steps cannot be swapped.
    const bool war = Diplomacy::CountriesAtWarZ(s) > 0;
    const auto base = static_cast<std::int64_t>(static_cast<float>(money) * 0.95f);
    const double share = Difficulty::GetSpendingOnTechnology(s.Z.GameDifficulty, war);
    // Savings are added in full, outside the share: with money 1000, savings 300 and a share of
    // 0.5, the result is 300 + 950 x 0.5 = 775.
    return savings + static_cast<std::int64_t>(static_cast<double>(base) * share);
}

int GetTechLevel(const Zorv_Handler& s, int techID) { return HasLevel(techID) ? *s.Z.Technology(techID) : kNoLevel; }

void SetTechLevel(Zorv_Handler& s, int techID, int level) {
    // A protection or an unknown id is ignored without notice.
    if (HasLevel(techID)) *s.Z.Technology(techID) = level;
}

// An unknown id gets 0, which together with the 999 from GetTechLevel makes it count as finished.
int GetMaxLevel(int techID) { return IsTechnology(techID) ? kResearch[static_cast<std::size_t>(techID)].maxLevel : 0; }

// Gives the price of going one level up from currentLevel, before any discount. At 100 a level, a
// scaled technology costs 100 from level 0, 100 from level 1 and 200 from level 2. Invalid input
// gives 0, which the phase skips.
std::int64_t GetTechCost(int techID, int currentLevel) {
    if (currentLevel < 0 || !IsTechnology(techID)) return 0;
    const Research& r = kResearch[static_cast<std::size_t>(techID)];
    if (!r.scaled || currentLevel == 0) return r.cost;
    return std::int64_t{currentLevel} * r.cost;
}

bool PrerequisitesMet(const Zorv_Handler& s, const TechPriority& tech) {
    return tech.PrereqTechID == 0 || GetTechLevel(s, tech.PrereqTechID) >= tech.PrereqTechLevel;
}

// Replaces each Priority, a rank where low is good, with a weight where high is good. It must
// therefore run only once on a list, and before the draw.
void CalculateTechWeights(Zorv_Handler& s, std::vector<TechPriority>& affordableTechs, int playerID) {
    const int focus = s.Z.AiFocus;
    s.getCountryRelationsDataZ(playerID, s.Z.MapNumberPlayers);
    const bool war = Diplomacy::CountriesAtWarZ(s) > 0;
    const int enemy = Diplomacy::FindStrongestEnemyPlayerID(s, playerID, s.Z.MapNumberPlayers);
    // Without an enemy Y is not loaded, which is why both comparisons below test enemy first.
    if (enemy >= 1) s.getPlayerDataY(enemy);
    int maxPriority = 0;
    // Taken over the whole table, not just the affordable rows, so a technology's weight does not
    // depend on what else is on offer.
    for (const TechPriority& row : techPriorities()) maxPriority = std::max(maxPriority, row.Priority);

    // The enemy needs more than half as many again: against 100 own tanks, 151 count and 150 do
    // not.
    const bool fewerTanks = enemy >= 1 && static_cast<double>(s.Z.Tanks) * 1.5 < static_cast<double>(s.Y.Tanks);
    // Widening the first number makes each sum 64-bit, so large air fleets cannot overflow it.
    const bool weakerInTheAir =
        enemy >= 1 && std::int64_t{s.Z.Interceptors} + s.Z.Bombers < std::int64_t{s.Y.Interceptors} + s.Y.Bombers;
    for (TechPriority& t : affordableTechs) {
        // Turns the rank round: with 21 as the highest, rank 1 starts at 21 and rank 21 at 1.
        float w = static_cast<float>(maxPriority + 1 - t.Priority);
        if (war && t.ID == tech::MilitaryIndustry) w *= 8;
        if (focus == Economy && t.ID == tech::LogisticsNetwork) w *= 3;
        // The factors multiply: military industry in war with a military focus reaches 21 x 8 x 5
        // = 840.
        if (focus == Military && IsMilitaryTech(t.ID)) w *= 5;
        if (fewerTanks && t.ID == tech::AttackHelicopters) w *= 2.5f;
        if (fewerTanks && t.ID == tech::Tanks) w *= 2;
        if (weakerInTheAir && t.ID == tech::Interceptors) w *= 2;
        if (weakerInTheAir && t.ID == tech::AntiAir) w *= 3;
        // The fraction is cut off, so attack helicopters at 9 x 2.5 = 22.5 get 22. The floor of 1
        // keeps every candidate in the draw.
        t.Priority = w < 1 ? 1 : static_cast<int>(w);
    }
}

// Expects weights, not ranks, in Priority. The result points into the caller's list and is null
// only when that list is empty.
const TechPriority* SelectTechByWeightedRandom(const std::vector<TechPriority>& candidates) {
    if (candidates.empty()) return nullptr;
    // A candidate's share of the draw is its weight itself.
    double total = 0;
    for (const TechPriority& t : candidates) total += t.Priority;
    double r = total * static_cast<double>(platform::Random::Range(0.0f, 1.0f));
    for (const TechPriority& t : candidates) {
        // With weights 21 and 9 and a draw of 0.8, r starts at 24; the first leaves 3 and the
        // second brings it below 0, so the second is picked.
        r -= t.Priority;
        if (r <= 0) return &t;
    }
    // Covers a remainder left by rounding, so the last candidate is taken instead of none.
    return &candidates.back();
}

bool IsMilitaryTech(int techID) {
    // Depends on the order of the ids: everything from Troops to NuclearWarHead counts, transports
    // included, while espionage and the networks do not.
    return techID == tech::MilitaryIndustry || (techID >= tech::Troops && techID <= tech::NuclearWarHead);
}

}  // namespace gridfront::PassTurnTechnology
