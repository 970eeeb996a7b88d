/*
 * Runs a computer country's strategic war phase: its cities shell first, then air raids, ballistic
 * missiles and nuclear strikes follow one at a time. Each round ranks the enemy and unowned cities
 * and sites near the country's stacks, takes the top one, lists the strikes possible there,
 * filters them and draws one by weight times chance of success. The strike is resolved on the
 * shared Attacker and Defender copies, which are written back before the news is filed and the
 * cell saved. Relations must be loaded into the Attacker copy before targets are sought, and the
 * copy must be reloaded after each pause.
 */
#include "turn/pass_turn_war.h"

#include <algorithm>
#include <limits>

#include "combat/air_missions.h"
#include "combat/battle_garrison.h"
#include "combat/diplomacy.h"
#include "combat/missile_strikes.h"
#include "map/cell_store.h"
#include "map/map_manager.h"
#include "map/map_tallies.h"
#include "map/war_outcomes.h"
#include "platform/random.h"
#include "rules/constants_technology.h"
#include "state/kinds.h"
#include "state/numbers.h"
#include "state/zorv_handler.h"
#include "turn/pass_turn_common.h"

namespace gridfront::PassTurnWar {

namespace {

using E = AI_EventType;
using PassTurn::Distance;
using PassTurn::HoldsMainCity;
using PassTurn::LessButNotBelowZero;
using PassTurn::OneOf;
namespace BC = BattleCalculator;

// The war actions this phase carries out.
enum Strike : int {
    // The action depends on what the strike hits as well as on the weapon. The id is passed on to
    // the combat rules, the damage routine and the news.
    kBombArmy = 108,
    kBombFleet = 109,
    kBallisticStack = 110,
    kNuclearArmy = 111,
    kNuclearFleet = 112,
    kBombIndustry = 207,
    kBombResearch = 208,
    kBallisticCity = 209,
    kNuclearCity = 210,
    kBlackjack = 212,
    kBombCity = 215,
    kBombSite = 216,
    kBallisticSite = 217,
    kNuclearSite = 218,
};

// Strikes reach this far from the country's nearest stack.
constexpr float kReach = 10.0f;
// A ballistic strike on a stack in the field must be this close to home.
constexpr float kHomeDefence = 5.0f;
// The country's main city missing: home is nowhere near.
constexpr float kNoHome = 999.0f;
// Air raids need this many aircraft.
constexpr int kRaidInterceptors = 48;
constexpr int kRaidBombers = 24;
// The most missiles one salvo counts against the defences.
constexpr int kSalvoCount = 200;
// A salvo never holds more than this many missiles, unless a tenth of the stock is more.
constexpr int kMostLaunched = 200;

// The country a strike on the cell hits: the cell's owner, else the stack's.
int DefenderOf(const MapTileEntry& tile) { return tile.Ownership >= 1 ? tile.Ownership : tile.UnitsOwnership; }

enum class Kind { Stack, City, Site, None };
// A cell is treated as one kind only, and a stack hides what lies beneath it: an army on a city
// offers strikes on the army, not raids on the city's industry or research.
Kind KindOf(const MapTileEntry& tile) {
    if (tile.UnitsID >= 1) return Kind::Stack;
    if (tile.CityID >= 1) return Kind::City;
    if (tile.ResourceID >= 1) return Kind::Site;
    return Kind::None;
}

// Every missile launched is reported as an attacker's loss, whether or not it got through.
void RecordMissiles(Zorv_Handler& s, const BC::MissileStrikeResult& r) {
    WarOutcomes::RecordMissileStrike(s, r);
    s.wBallisticAttackerLost() = r.AttackerMissilesLaunched;
}

void StrikeStack(Zorv_Handler& s, MapTileEntry& cell, const BC::MissileStrikeResult& r) {
    WarOutcomes::StrikeStack(s, cell, r, WarOutcomes::CountedLosses::LandAndShips);
}

}  // namespace

// A coroutine that pauses between strikes. The shelling comes before the check for wars and does
// not count toward the limit on strikes. Inactive countries and those at war with nobody stop
// early.
platform::Routine ProcessStrategicWarPhase(MapManager& map, int playerID) {
    Zorv_Handler& s = map.State();
    if (!IsPlayerActive(s, playerID)) co_return;
    s.getAttackerPlayerData(playerID);
    s.getCountryRelationsDataAttacker(playerID, s.Attacker.MapNumberPlayers);
    PerformCityShellingAttacks(map, playerID);
    // The shelling wrote the country's row back.
    s.getAttackerPlayerData(playerID);
    s.getCountryRelationsDataAttacker(playerID, s.Attacker.MapNumberPlayers);
    if (Diplomacy::CountriesAtWarAttacker(s) == 0) co_return;
    for (int strikes = 0;; ++strikes) {
        // The logistics level caps the strikes: level 3 allows three at most, level 0 none. The
        // local counter bounds the loop whatever warActionsUsed the reload brings back.
        const int most = s.Attacker.TechLogisticsNetwork;
        if (strikes >= most || s.Attacker.warActionsUsed >= most) co_return;
        // A round without a strike ends the phase, since the next round would start from the same
        // top target.
        if (!PerformStrategicAttack(map, playerID)) co_return;
        co_await platform::WaitSeconds{0.2};
        // Other code may run during the pause and load another country into the shared copy, so it
        // is read again before the limits are checked.
        s.getAttackerPlayerData(playerID);
    }
}

// Tries the best target only and does not fall back to the second. Returns whether a strike was
// made.
bool PerformStrategicAttack(MapManager& map, int playerID) {
    Zorv_Handler& s = map.State();
    const std::vector<AIOffensiveTarget> targets = FindBestStrategicTargets(s, playerID);
    if (targets.empty()) return false;
    const TilePtr cell = GetTileInfo(s, targets.front().TilePosition);
    // The strike routine returns nothing and has several quiet exits, so a rise in this count is
    // the sign that it went through.
    const int usedBefore = s.Attacker.warActionsUsed;
    ChooseAndExecuteStrategicAttack(map, playerID, cell);
    return s.Attacker.warActionsUsed > usedBefore;
}

// Returns the cities and resource sites within reach of the country's nearest stack, best first. A
// country without stacks gets none. The Attacker copy must hold this country and its relations.
std::vector<AIOffensiveTarget> FindBestStrategicTargets(Zorv_Handler& s, int playerID) {
    const std::vector<AI_MemoryEvent>* memory = s.aiMemory.find(playerID);
    // Where the country's stacks stand, in store order, for the nearest one to every target.
    std::vector<Cell> stacks;
    for (auto it = s.mapTileData.begin(); it != s.mapTileData.end(); ++it)
        if (it->second && it->second->UnitsOwnership == playerID) stacks.push_back(it->second->TileLocation);
    std::vector<AIOffensiveTarget> targets;
    if (stacks.empty()) return targets;

    for (const auto& [key, tile] : s.mapTileData) {
        // A stack in the open is not a target by itself; it is struck only when it stands on a
        // city or a site.
        if (!tile || (tile->CityID <= 0 && tile->ResourceID <= 0)) continue;
        const int owner = tile->Ownership;
        // Unowned cells, with owner 0, skip the test for war and stay in the list.
        if (owner != 0 && (owner == playerID || !Diplomacy::IsAtWarWith(owner, &s.Attacker.countryRelationsID)))
            continue;
        float nearest = std::numeric_limits<float>::max();
        for (const Cell& c : stacks) nearest = std::min(nearest, Distance(c, tile->TileLocation));
        if (nearest > kReach) continue;

        // A site is worth 40, a city 100 and a main city 400, plus 10 for each city level. A level
        // 5 city scores 150, or 300 if its owner is remembered for taking a cell or unit or for a
        // strategic hit.
        float score = 40;
        if (tile->CityID > 0) {
            const auto& cities = Items(tile->CitiesData);
            score = HoldsMainCity(*tile) ? 400.0f : 100.0f;
            if (!cities.empty()) score += 10.0f * static_cast<float>(cities.front().CityLevel);
        }
        // A country without a memory list gives a null pointer here, and its targets simply keep
        // their plain scores.
        if (memory && owner > 0 &&
            std::any_of(memory->begin(), memory->end(), [owner](const AI_MemoryEvent& e) {
                return e.SubjectPlayerID == owner &&
                       (e.EventType == E::TileLost || e.EventType == E::UnitLost || e.EventType == E::StrategicHitBy);
            }))
            score *= 2.0f;
        targets.push_back({tile->TileLocation, score});
    }
    // Equal scores keep the store order, so the front target is the same for the same map.
    std::stable_sort(targets.begin(), targets.end(), [](const AIOffensiveTarget& a, const AIOffensiveTarget& b) {
        return a.PriorityScore > b.PriorityScore;
    });
    return targets;
}

// Lists each strike with its weight and chance of success, still unmultiplied. It also loads the
// cell's defender into the Defender copy, while the Attacker copy must already hold the striking
// country.
std::vector<AIWarAction> GetPossibleStrategicActions(Zorv_Handler& s, int playerID, const MapTileEntry& targetTile) {
    const int owner = DefenderOf(targetTile);
    s.getDefenderPlayerData(owner);
    const PlayerCopy& a = s.Attacker;
    const PlayerCopy& d = s.Defender;
    const Kind kind = KindOf(targetTile);
    std::vector<AIWarAction> actions;

    const bool airForce = a.Interceptors >= kRaidInterceptors && a.Bombers >= kRaidBombers;
    if (airForce) {
        // Equal numbers of interceptors give the lower chance, as the attacker must have strictly
        // more.
        const float chance = a.Interceptors > d.Interceptors ? 0.8f : 0.4f;
        // A clearly stronger defender is worth the risk of the whole air force.
        const float B = static_cast<float>(a.totalPower) * 1.2f < static_cast<float>(d.totalPower) ? 120.0f : 60.0f;
        // B doubles only past the 1.2 margin: with an own power of 100 it is 120 against a
        // defender of 121, but 60 against one of 120.
        if (kind == Kind::Stack) {
            actions.push_back({targetTile.UnitsGeneralType != 2 ? kBombArmy : kBombFleet, B, chance});
        } else if (kind == Kind::City) {
            // With B at 60 the city raid weighs 60, industry 48 (72 under the economy focus, 2)
            // and research 42. Research rises to 105 when the defender counts more technologies,
            // and then outweighs the others.
            actions.push_back({kBombCity, B, chance});
            actions.push_back({kBombIndustry, 0.8f * B * (a.AiFocus == 2 ? 1.5f : 1.0f), chance});
            const bool behind = CountPlayerTechnologies(s, owner) > CountPlayerTechnologies(s, playerID);
            actions.push_back({kBombResearch, 0.7f * B * (behind ? 2.5f : 1.0f), chance});
        } else if (kind == Kind::Site) {
            actions.push_back({kBombSite, 0.9f * B, chance});
        }
    }
    // This raid destroys missiles on the ground, so it is offered only when the defender has at
    // least one.
    if (s.gameOption[13] == 1 && airForce && kind == Kind::City && d.BallisticMissiles >= 1)
        actions.push_back({kBlackjack, 60, a.Interceptors > d.Interceptors ? 0.7f : 0.3f});
    if (a.BallisticMissiles >= 1) {
        // The chance is the share of the salvo left after the defences: 50 missiles against 20
        // give 0.6. From 200 defending missiles upward it is 0, however large the stock. The stock
        // is at least 1 here, so the division holds.
        const int m = std::min(a.BallisticMissiles, kSalvoCount);
        const float chance = static_cast<float>(std::max(0, m - d.AntiBallisticMissiles)) / static_cast<float>(m);
        if (kind == Kind::Stack)
            actions.push_back({kBallisticStack, 50, chance});
        else if (kind == Kind::City)
            actions.push_back({kBallisticCity, 50, chance});
        else if (kind == Kind::Site)
            actions.push_back({kBallisticSite, 45, chance});
        // Nuclear strikes need the top warhead level as well as a missile to carry them, and share
        // the ballistic chance.
        if (a.TechNuclearWarHead >= Constants::NuclearWarHeadMaxLevel) {
            if (kind == Kind::Stack)
                actions.push_back({targetTile.UnitsGeneralType != 2 ? kNuclearArmy : kNuclearFleet, 25, chance});
            else if (kind == Kind::City)
                actions.push_back({kNuclearCity, 25, chance});
            else if (kind == Kind::Site)
                actions.push_back({kNuclearSite, 20, chance});
        }
    }
    return actions;
}

// Narrows the possible strikes to those worth using on this cell, draws one and carries it out.
// Each early return leaves warActionsUsed unchanged, which tells PerformStrategicAttack that
// nothing was done.
void ChooseAndExecuteStrategicAttack(MapManager& map, int playerID, const TilePtr& targetTile) {
    if (!targetTile) return;
    Zorv_Handler& s = map.State();
    const MapTileEntry& cell = *targetTile;
    const bool mainCity = HoldsMainCity(cell);
    const std::optional<Cell> home = map.GetMainCityTilePosition(playerID);
    const float homeDistance = home ? Distance(*home, cell.TileLocation) : kNoHome;

    std::vector<AIWarAction> candidates = GetPossibleStrategicActions(s, playerID, cell);
    if (candidates.empty()) return;
    std::vector<AIWarAction> chosen;
    // Air raids go in without further conditions; missiles must pass the tests below.
    for (const AIWarAction& c : candidates)
        if (OneOf(c.ActionID, {kBombArmy, kBombFleet, kBombIndustry, kBombResearch, kBlackjack, kBombCity, kBombSite}))
            chosen.push_back(c);
    const auto ballistic = std::find_if(candidates.begin(), candidates.end(), [](const AIWarAction& c) {
        return OneOf(c.ActionID, {kBallisticStack, kBallisticCity, kBallisticSite});
    });
    // Missiles are kept for an enemy main city, or for a stack within 5 cells of the country's own
    // main city. With no main city the distance is 999 and the second case cannot apply.
    if (ballistic != candidates.end() && (mainCity || (homeDistance <= kHomeDefence && cell.UnitsID >= 1)))
        chosen.push_back(*ballistic);
    const auto nuclear = std::find_if(candidates.begin(), candidates.end(), [](const AIWarAction& c) {
        return OneOf(c.ActionID, {kNuclearArmy, kNuclearFleet, kNuclearCity, kNuclearSite});
    });
    if (nuclear != candidates.end()) {
        // Only against the main city of a country more than twice as strong.
        s.getPlayerDataY(cell.Ownership);
        // The first test also keeps the division away from zero. A power of 40 against 100 gives
        // 0.4 and passes; 50 against 100 gives exactly 0.5 and does not.
        if (s.Y.totalPower >= 1 && mainCity &&
            static_cast<float>(s.Attacker.totalPower) / static_cast<float>(s.Y.totalPower) < 0.5f)
            chosen.push_back(*nuclear);
    }
    if (chosen.empty()) return;
    // A raid of 60 at chance 0.8 becomes 48 and a salvo of 50 at 0.6 becomes 30, so the raid is
    // drawn about 62 times in 100. A strike with no chance drops to weight 0.
    for (AIWarAction& c : chosen) c.Weight *= c.SuccessChance;
    const std::optional<AIWarAction> drawn = SelectWarActionByWeightedRandom(chosen);
    if (!drawn || drawn->Weight <= 0) return;
    ExecuteStrategicAttackInternal(map, playerID, targetTile, drawn->ActionID);
    // The row was written by the strike; the count serves the caller's check until the next load.
    s.Attacker.warActionsUsed = AddClamped(s.Attacker.warActionsUsed, 1);
}

// Walks the list, taking each weight off the drawn number until it falls inside one. With weights
// 48 and 30, a draw of 50 passes the first, leaves 2 and picks the second. An empty list or a
// total of 0 gives nothing.
std::optional<AIWarAction> SelectWarActionByWeightedRandom(const std::vector<AIWarAction>& actions) {
    float total = 0;
    for (const AIWarAction& a : actions) total += a.Weight;
    if (actions.empty() || total <= 0) return std::nullopt;
    float r = platform::Random::Range(0.0f, total);
    for (const AIWarAction& a : actions) {
        if (r < a.Weight) return a;
        r -= a.Weight;
    }
    // Reached when rounding, or a draw equal to the total, carries the number past the last
    // weight. That entry may weigh 0, which is why the caller checks the weight again.
    return actions.back();
}

// Resolves one strike and books it everywhere: copies, cell, memory, news and saved map. It loads
// both copies itself, but leaves raising warActionsUsed to its caller.
void ExecuteStrategicAttackInternal(MapManager& map, int playerID, const TilePtr& targetTile, int actionID) {
    if (!targetTile) return;
    Zorv_Handler& s = map.State();
    MapTileEntry& cell = *targetTile;
    const int defender = DefenderOf(cell);
    const int turn = s.Attacker.TurnNumber;
    s.getAttackerPlayerData(playerID);
    s.getDefenderPlayerData(defender);
    s.resetWarParameters();
    s.warActionID = actionID;
    s.warFlagAttacker = s.Attacker.PlayerFlag;
    s.warFlagDefender = s.Defender.PlayerFlag;
    s.warAttackerName = s.Attacker.CountryName;
    s.warDefenderName = s.Defender.CountryName;
    s.warPrimaryCountryID = playerID;
    s.warTargetCountryID = defender;
    s.actualTurnNumber = s.Attacker.TurnNumber;

    // A reference, not a copy: the missiles taken off below reach the stored row through
    // updateAttackerPlayerData.
    PlayerCopy& a = s.Attacker;
    const bool stack = cell.UnitsID >= 1;
    // The stack's units are copied before any damage, so the combat rules read a steady list.
    // Without a stack they receive a null pointer.
    const BC::UnitList stackUnits = stack ? Items(cell.UnitsData) : BC::UnitList{};
    const BC::UnitList* targetUnits = stack ? &stackUnits : nullptr;
    switch (actionID) {
        case kBallisticStack:
        case kBallisticCity:
        case kBallisticSite: {
            // A tenth to a half of the stock, at most 200 unless a tenth is already more.
            const int n = a.BallisticMissiles;
            // A stock of 300 launches 30 to 150 and one of 3000 exactly 300. A single missile
            // gives 1 to 1, as the lower bound is held at 1.
            const int lo = std::max(1, n / 10);
            const int hi = std::max(lo, std::min(n / 2, kMostLaunched));
            const int launched = std::min(DrawInclusive(lo, hi), n);
            const auto r = BC::CalculateBallisticStrikeOutcome(
                s, playerID, defender, launched, actionID == kBallisticStack ? targetUnits : nullptr, &cell, actionID);
            RecordMissiles(s, r);
            // The missiles are spent whatever the result of the strike.
            a.BallisticMissiles = LessButNotBelowZero(a.BallisticMissiles, launched);
            if (actionID == kBallisticStack)
                StrikeStack(s, cell, r);
            else
                BC::ApplyBombingDamageToTarget(s, &cell, r.DefenderGarrisonLosses, actionID);
            break;
        }
        case kNuclearArmy:
        case kNuclearFleet:
        case kNuclearCity:
        case kNuclearSite: {
            const bool onStack = actionID == kNuclearArmy || actionID == kNuclearFleet;
            const auto r = BC::CalculateNuclearStrikeOutcome(s, playerID, defender, a.BallisticMissiles,
                                                             onStack ? targetUnits : nullptr, &cell, actionID);
            RecordMissiles(s, r);
            // A nuclear strike uses the whole stock, which was passed to the calculation above.
            a.BallisticMissiles = 0;
            if (onStack)
                StrikeStack(s, cell, r);
            else
                BC::ApplyBombingDamageToTarget(s, &cell, r.DefenderGarrisonLosses, actionID);
            break;
        }
        case kBombArmy:
        case kBombFleet:
        case kBombCity:
        case kBombSite: {
            const auto r = BC::CalculateBombMilitaryTargets(s, playerID, defender, a.Interceptors, a.Bombers,
                                                            a.TechInterceptors, a.TechBombers, targetUnits, &cell,
                                                            actionID);
            WarOutcomes::RecordAirMission(s, r);
            // A failed raid leaves the cell untouched, though the mission itself is still
            // recorded.
            if (r.OverallMissionSuccess && !r.TargetDamage.empty())
                BC::ApplyBombingDamageToTarget(s, &cell, r.TargetDamage, actionID);
            break;
        }
        case kBombIndustry: {
            const auto r = BC::CalculateBombIndustrialTargets(s, playerID, defender, a.Interceptors, a.Bombers,
                                                              a.TechInterceptors, a.TechBombers, &cell);
            WarOutcomes::RecordAirMission(s, r);
            s.wIndustryAttackAttackerLost = r.FactoriesHaltedTurns;
            // Halted turns add to those left from earlier raids, and are stored with the Defender
            // copy below.
            s.Defender.warFactoriesHalted = AddClamped(s.Defender.warFactoriesHalted, r.FactoriesHaltedTurns);
            break;
        }
        case kBombResearch: {
            const auto r = BC::CalculateBombResearchTargets(s, playerID, defender, a.Interceptors, a.Bombers,
                                                            a.TechInterceptors, a.TechBombers, &cell);
            WarOutcomes::RecordAirMission(s, r);
            bool first = true;
            // The news names one technology and sums up the rest: losses of 2, 1 and 1 levels give
            // 2 for the first and 2 for the others together.
            for (const auto& [tech, levels] : r.TechLevelsLost) {
                if (first) {
                    s.wTechLostTypeID = tech;
                    s.wTechLostLevels = levels;
                    first = false;
                } else {
                    s.wOtherTechLevelsLost = AddClamped(s.wOtherTechLevelsLost, levels);
                }
            }
            break;
        }
        case kBlackjack: {
            const auto r = BC::CalculateOperationBlackjack(s, playerID, defender, a.Interceptors, a.Bombers,
                                                           a.TechInterceptors, a.TechBombers, &cell);
            WarOutcomes::RecordAirMission(s, r);
            s.wBallisticDefenderLost() = r.BallisticMissilesDestroyed;
            // The destroyed missiles come off the Defender copy, held at zero, and reach its row
            // when the copies are written back.
            s.Defender.BallisticMissiles = LessButNotBelowZero(s.Defender.BallisticMissiles, r.BallisticMissilesDestroyed);
            break;
        }
        default:
            break;
    }
    // A stack with nothing left in it leaves the map, as after any other battle.
    const bool emptied = WarOutcomes::StackEmptied(cell);

    // Only a successful strike is remembered, by both sides. The defender's StrategicHitBy later
    // doubles the score of this attacker's cells in FindBestStrategicTargets.
    if (s.resultsWarMission) {
        s.AddMemoryEvent(playerID, {turn, E::StrategicTargetHit, defender, cell.TileLocation});
        s.AddMemoryEvent(defender, {turn, E::StrategicHitBy, playerID, cell.TileLocation});
    }
    // Both copies are stored before the news row is built, and the emptied stack is removed only
    // after the news is filed.
    s.updateAttackerPlayerData();
    s.updateDefenderPlayerData();
    s.WarData = s.createWarData();
    s.addWarNews();
    if (emptied) DeleteUnitsOnTile(map, cell.TileLocation);
    map.UpdateMapTile(cell.TileLocation, targetTile, cell.Ownership);
    map.SaveMapDataToDatabase();
}

}  // namespace gridfront::PassTurnWar
