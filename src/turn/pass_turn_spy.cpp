/*
 * Runs one country's espionage as a coroutine that gives up a frame between missions. Each round
 * draws a rival by weight, then a mission against one of its cells, and ExecuteMissionInternal
 * pays, resolves, applies and saves it. The steps share the handler's copies: Attacker is the
 * spying country, Defender the rival during a mission, and Y and ZZ hold the rival while missions
 * are listed and weighed. The copies must therefore be loaded in the order used here, and Attacker
 * is loaded afresh after each mission.
 */
#include "turn/pass_turn_spy.h"

#include <algorithm>

#include "combat/diplomacy.h"
#include "combat/spy.h"
#include "map/cell_store.h"
#include "map/map_manager.h"
#include "map/map_tallies.h"
#include "map/war_outcomes.h"
#include "platform/random.h"
#include "rules/difficulty.h"
#include "state/numbers.h"
#include "state/power.h"
#include "state/zorv_handler.h"
#include "turn/pass_turn_common.h"

namespace gridfront::PassTurnSpy {

namespace {

using E = AI_EventType;
using PassTurn::HoldsMainCity;
using PassTurn::OneOf;

// Passes in 100 in which the phase goes on (the draw 0..99 must not be above this).
constexpr int kGoesOnUpTo = 65;
// Experience a commander gains from what the spies bring home.
constexpr int kXPMilitaryIntelligence = 25000;
constexpr int kXPEconomicIntelligence = 10000;
constexpr int kXPTechnologyIntelligence = 40000;
constexpr int kXPSatellite = 5000;
constexpr int kXPDrone = 15000;
// The satellite needs this level.
constexpr int kSatelliteLevel = 10;

bool Remembers(const std::vector<AI_MemoryEvent>* memory, int subject, std::initializer_list<E> kinds) {
    // A null list counts as remembering nothing. One matching event is enough, so repeated
    // offences do not add up.
    if (!memory) return false;
    return std::any_of(memory->begin(), memory->end(), [&](const AI_MemoryEvent& e) {
        return e.SubjectPlayerID == subject && std::find(kinds.begin(), kinds.end(), e.EventType) != kinds.end();
    });
}

float RivalWeight(int level) {
    if (level == 1) return 100;
    if (level >= 2 && level <= 4) return 75;
    if (level >= 5 && level <= 7) return 25;
    if (level == 8 || level == 9) return 5;
    // A weight of 0 keeps the country off the target list for good, since the memory bonus only
    // multiplies.
    return 0;
}

// Called only for a mission that succeeded, after its cost was taken and before the news is
// recorded. It may still turn the result into a failure, as the bribe does.
void ApplyMissionEffect(MapManager& map, int playerID, MapTileEntry& cell, int missionID) {
    Zorv_Handler& s = map.State();
    const int A = s.spyDataA;
    const int B = s.spyDataB;
    switch (missionID) {
        case 101:
        case 201:
            AwardXPToRandomLeader(s, playerID, kXPMilitaryIntelligence);
            break;
        case 105:
            if (A == 1) {
                // The bribe is paid on top of the mission cost, which is already gone: with 1000
                // money, a cost of 300 and a bribe of 800, only 700 is left and the mission ends
                // as failed. The bribe is not charged to the spy budget.
                if (s.Attacker.Money >= B) {
                    s.Attacker.Money = AddClamped(s.Attacker.Money, -std::int64_t{B});
                    WarOutcomes::HandOverBribedStack(cell, s.Attacker.PlayerID);
                } else {
                    s.resultsSpyMission = false;
                }
            }
            break;
        case 203:
            AwardXPToRandomLeader(s, playerID, kXPEconomicIntelligence);
            break;
        case 204:
            AwardXPToRandomLeader(s, playerID, kXPTechnologyIntelligence);
            break;
        case 212:
            // Adds to a halt already running instead of replacing it. The change sits in the
            // Defender copy until ExecuteMissionInternal writes it back.
            if (A == 1) s.Defender.spyFactoriesHalted = AddClamped(s.Defender.spyFactoriesHalted, B);
            break;
        case 301:
            AwardXPToRandomLeader(s, playerID, kXPSatellite);
            break;
        case 302:
            AwardXPToRandomLeader(s, playerID, kXPDrone);
            break;
        default:  // 202 and 209 act in the rules themselves; 213 only informs
            WarOutcomes::ApplySpyEffect(map, cell, missionID);
            break;
    }
}

}  // namespace

platform::Routine ProcessSpyPhase(MapManager& map, int playerID) {
    Zorv_Handler& s = map.State();
    if (!IsPlayerActive(s, playerID)) co_return;
    // Must come before the budget and the mission limit, as both are worked out from the Attacker
    // copy.
    s.getAttackerPlayerData(playerID);
    if (platform::Random::Range(0, 100) > kGoesOnUpTo) co_return;
    // Set once for the whole phase; each mission takes its cost off this local through the
    // reference handed down.
    std::int64_t budget = CreateSpyBudget(s, playerID);
    const int limit = Spy::GetMaxSpyActions(s.Attacker.TechEspionage);
    for (;;) {
        if (s.Attacker.spyActionsUsed >= limit || budget <= 0) co_return;
        // Built again every round, so a relation or pact that changed after the last mission is
        // respected.
        const OrderedMap<int, float> targets = GetPotentialSpyTargets(s, playerID);
        if (targets.empty()) co_return;
        const int target = SelectTargetByWeightedRandom(targets);
        if (target < 1) co_return;
        // When nothing can be done against the drawn rival the whole phase ends; no other rival is
        // tried.
        if (!DecideAndExecuteSpyAction(map, playerID, target, budget)) co_return;
        // Picks up what the mission wrote back, including spyActionsUsed, which the loop tests
        // next.
        s.getAttackerPlayerData(playerID);
        // The budget survives the wait in the coroutine's own frame, but map is only a reference,
        // so it must outlive the routine.
        co_await platform::NextFrame{};
    }
}

std::int64_t CreateSpyBudget(Zorv_Handler& s, int playerID) {
    // The relations have to be loaded first, because the war test on the next line reads them.
    s.getCountryRelationsDataAttacker(playerID, s.Attacker.MapNumberPlayers);
    const bool atWar = PassTurn::AtWarWithAnyone(s.Attacker.countryRelationsID);
    const double share = Difficulty::GetSpendingOnSpy(s.Attacker.GameDifficulty, atWar);
    return PassTurn::ShareOfMoney(share, s.Attacker.Money);
}

OrderedMap<int, float> GetPotentialSpyTargets(Zorv_Handler& s, int playerID) {
    const int players = s.Attacker.MapNumberPlayers;
    s.getCountryRelationsDataAttacker(playerID, players);
    s.getRelationsNoSpyOffersDataZ(playerID, players);
    const std::vector<AI_MemoryEvent>* memory = s.aiMemory.find(playerID);
    const TallyPass tallies(s);
    OrderedMap<int, float> targets;
    for (int i = 1; i <= players; ++i) {
        if (i == playerID || !tallies.IsPlayerActive(i)) continue;
        // Any pact entry above 0 rules the rival out, whatever it did before.
        if (RowEntry(s.Z.relationsNoSpyOffersID, i) > 0) continue;
        float weight = RivalWeight(RowEntry(s.Attacker.countryRelationsID, i));
        // Applied once however many events match: 75 becomes 187.5 and 5 becomes 12.5.
        if (Remembers(memory, i, {E::TileLost, E::UnitLost, E::WarDeclaredOn})) weight *= 2.5f;
        if (weight > 0) targets.set(i, weight);
    }
    return targets;
}

// Walks the list, taking each weight off the draw until the rest fits inside one. With weights 100
// and 25 and a draw of 110, the first leaves 10, which is below 25, so the second is picked.
int SelectTargetByWeightedRandom(const OrderedMap<int, float>& potentialTargets) {
    float total = 0;
    for (const auto& [id, weight] : potentialTargets) total += weight;
    if (total <= 0) return 0;
    float r = platform::Random::Range(0.0f, total);
    for (const auto& [id, weight] : potentialTargets) {
        if (r < weight) return id;
        r -= weight;
    }
    // Reached when the draw was not used up, for example when it equals the total; the caller
    // takes 0 as the end of the phase.
    return 0;
}

bool DecideAndExecuteSpyAction(MapManager& map, int playerID, int targetID, std::int64_t& spyBudget) {
    Zorv_Handler& s = map.State();
    std::vector<AISpyAction> missions = GetPossibleMissions(s, targetID);
    if (missions.empty()) return false;
    CalculateMissionWeights(s, missions, playerID, targetID);
    // Runs after the weighing, so dropping a mission leaves the weights of the others as they are
    // and the draw shares out among the affordable ones. A cost equal to the budget is still
    // allowed.
    std::erase_if(missions, [&](const AISpyAction& a) { return Spy::GetSpyMissionCost(a.MissionID) > spyBudget; });
    if (missions.empty()) return false;
    const std::optional<AISpyAction> chosen = SelectActionByWeightedRandom(missions);
    if (!chosen) return false;
    ExecuteMissionInternal(map, playerID, targetID, chosen->TargetTile, chosen->MissionID, spyBudget);
    return true;
}

// One walk over the map finds the three candidate cells, and the missions are then listed by which
// cells exist. A rival without any city gets no country missions, and one without a stack on its
// own land gets no stack missions.
std::vector<AISpyAction> GetPossibleMissions(Zorv_Handler& s, int targetID) {
    TilePtr countryCell, firstCity, stackCell;
    // Starts below 0 so that a stack of power 0 still qualifies. On equal power the stack met
    // first stays.
    int strongest = -1;
    for (const auto& [key, tile] : s.mapTileData) {
        if (!tile || tile->Ownership != targetID) continue;
        if (!countryCell && HoldsMainCity(*tile)) countryCell = tile;
        if (!firstCity && tile->CityID > 0) firstCity = tile;
        // Only the rival's own stacks: a stranger's stack on its land is no business of this mission.
        if (tile->UnitsID > 0 && tile->UnitsOwnership == targetID) {
            const int power = Power::GetUnitStackMilitaryPower(tile->UnitsData);
            if (power > strongest) {
                strongest = power;
                stackCell = tile;
            }
        }
    }
    // Without a main city the first city met on the walk stands in; with no city at all this stays
    // null.
    if (!countryCell) countryCell = firstCity;

    std::vector<AISpyAction> m;
    const auto& opt = s.gameOption;
    if (countryCell) {
        // These six need nothing beyond a city cell; the ones after them depend on game options,
        // on the spy's own arsenal or on what the rival owns.
        for (const auto& [id, weight] : {std::pair{201, 25.0f}, {202, 5.0f}, {203, 15.0f}, {204, 15.0f},
                                         {207, 15.0f}, {212, 20.0f}})
            m.push_back({id, countryCell, weight});
        if (opt[7] == 1) m.push_back({208, countryCell, 35});
        if (opt[8] == 1) m.push_back({209, countryCell, 10});
        if (opt[9] == 1) m.push_back({211, countryCell, 5});
        if (opt[10] == 1) m.push_back({213, countryCell, 10});
        if (s.Attacker.Interceptors > 0 && s.Attacker.Bombers > 0) m.push_back({205, countryCell, 25});
        // Counting the rival's technologies loads it into ZZ, which also shows its missiles.
        if (CountPlayerTechnologies(s, targetID) > 0) m.push_back({206, countryCell, 30});
        if (s.ZZ.BallisticMissiles >= 1) m.push_back({210, countryCell, 25});
    }
    if (stackCell) {
        m.push_back({101, stackCell, 20});
        m.push_back({102, stackCell, 12});
        if (opt[5] == 1) m.push_back({104, stackCell, 15});
        if (opt[6] == 1) m.push_back({105, stackCell, 3});
        // Offered only when a commander leads the chosen stack.
        if (stackCell->UnitsGeneralID > 0) m.push_back({103, stackCell, 8});
    }
    // Adds one entry for each cell found, so with both present the mission is in the draw twice:
    // 301 then has a base weight of 90 in all.
    auto atBoth = [&](int id, float weight) {
        if (countryCell) m.push_back({id, countryCell, weight});
        if (stackCell) m.push_back({id, stackCell, weight});
    };
    if (s.Attacker.TechSatellite >= kSatelliteLevel) atBoth(301, 45);
    if (s.Attacker.Drones >= 1 && s.Attacker.TechDrones >= 1) atBoth(302, 40);
    return m;
}

// Turns base weights into final ones and must run once on a fresh list, since it multiplies what
// it finds. The Attacker copy and its relations must already be loaded.
void CalculateMissionWeights(Zorv_Handler& s, std::vector<AISpyAction>& actions, int playerID, int targetID) {
    const bool atWar = Diplomacy::IsAtWarWith(targetID, &s.Attacker.countryRelationsID);
    s.getPlayerDataY(targetID);
    // A rival with no power gives a ratio of 100, which avoids dividing by zero and counts the spy
    // as far stronger.
    const float powerRatio = s.Y.totalPower >= 1
                                 ? static_cast<float>(s.Attacker.totalPower) / static_cast<float>(s.Y.totalPower)
                                 : 100.0f;
    const std::vector<AI_MemoryEvent>* memory = s.aiMemory.find(playerID);
    const bool lostToIt = Remembers(memory, targetID, {E::TileLost, E::UnitLost});
    const bool spiedOnBy = Remembers(memory, targetID, {E::SpySuccessBy});
    // True when the rival is the one with more money.
    const bool richer = s.Attacker.Money < s.Y.Money && s.Y.Money >= 1;

    for (AISpyAction& a : actions) {
        const int id = a.MissionID;
        // The draw can put two missions of equal base weight up to a factor of two apart.
        float W = a.Weight * platform::Random::Range(0.75f, 1.5f);
        if (lostToIt && (id == 201 || id == 101)) W *= 3.0f;
        if (spiedOnBy && (id == 212 || id == 104)) W *= 2.5f;
        if (atWar) {
            // With a draw of 1.0, mission 205 has 25 x 2.5 = 62.5 in war but 25 x 0.2 = 5 in
            // peace.
            if (OneOf(id, {205, 206, 210, 103})) W *= 2.5f;
            // Halved after the memory bonus: 201 with a draw of 1.0 and a remembered loss gives 25
            // x 3 x 0.5 = 37.5.
            if (OneOf(id, {201, 203, 101})) {
                a.Weight = W * 0.5f;
                continue;
            }
        } else {
            if (id == 208 || id == 203) W *= 2.0f;
            if (OneOf(id, {205, 103, 202})) {
                a.Weight = W * 0.2f;
                continue;
            }
        }
        // Stacks with the war bonus: 30 x 2.5 x 1.5 = 112.5 for a draw of 1.0.
        if (id == 206 && powerRatio < 0.8f) W *= 1.5f;
        if (id == 208 && richer) W *= 1.5f;
        a.Weight = W;
    }
}

std::optional<AISpyAction> SelectActionByWeightedRandom(const std::vector<AISpyAction>& actions) {
    if (actions.empty()) return std::nullopt;
    float total = 0;
    for (const AISpyAction& a : actions) total += a.Weight;
    // The integer draw leaves out its upper bound, so the index stays inside the list.
    if (total <= 0) return actions[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(actions.size())))];
    float r = platform::Random::Range(0.0f, total);
    for (const AISpyAction& a : actions) {
        if (r < a.Weight) return a;
        r -= a.Weight;
    }
    // Catches a draw that rounding left unspent, so a list that is not empty yields a mission.
    return actions.back();
}

void ExecuteMissionInternal(MapManager& map, int playerID, int targetID, const TilePtr& targetTile, int missionID,
                            std::int64_t& spyBudget) {
    Zorv_Handler& s = map.State();
    const int cost = Spy::GetSpyMissionCost(missionID);
    // The rival has to be in the Defender copy before the mission is resolved and before an effect
    // changes it.
    s.getDefenderPlayerData(targetID);
    s.resultsSpyMission = Spy::GetSpyMissionResult(s, missionID, targetTile.get()) == 1;
    // The cost and the used action are charged for a failed mission too.
    s.Attacker.Money = AddClamped(s.Attacker.Money, -std::int64_t{cost});
    spyBudget -= cost;
    s.Attacker.spyActionsUsed = AddClamped(s.Attacker.spyActionsUsed, 1);
    if (s.resultsSpyMission && targetTile) ApplyMissionEffect(map, playerID, *targetTile, missionID);

    // The news fields are filled before addSpyNews, and only after the effect, which may have
    // changed the result.
    s.spyPrimaryCountryID = playerID;
    s.spyTargetCountryID = targetID;
    s.spyMissionID = missionID;
    s.actualTurnNumber = s.Attacker.TurnNumber;
    s.addSpyNews();
    // Both copies are written after the effect, because it can change the spy's money and the
    // rival's halted factories.
    s.updateAttackerPlayerData();
    s.updateDefenderPlayerData();
    if (targetTile) map.UpdateMapTile(targetTile->TileLocation, targetTile, targetTile->Ownership);
    map.SaveMapDataToDatabase();
}

void AwardXPToRandomLeader(Zorv_Handler& s, int playerID, int xpAmount) {
    std::vector<MapTileEntry*> leaders;
    for (const auto& [key, tile] : s.mapTileData)
        if (tile && tile->UnitsOwnership == playerID && tile->UnitsGeneralID > 0) leaders.push_back(tile.get());
    // With no commander on the map the experience is simply lost.
    if (leaders.empty()) return;
    // The pointers belong to the map's cells and are used only within this call; each commander
    // has the same chance.
    MapTileEntry& leader = *leaders[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(leaders.size())))];
    leader.UnitsGeneralExperienceGot = AddClamped(leader.UnitsGeneralExperienceGot, xpAmount);
}

}  // namespace gridfront::PassTurnSpy
