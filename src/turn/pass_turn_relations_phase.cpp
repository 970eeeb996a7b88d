// The relations phase of the pass: a computer country's own diplomacy toward its rivals.
#include <algorithm>

#include "combat/diplomacy.h"
#include "map/map_tallies.h"
#include "platform/random.h"
#include "rules/difficulty.h"
#include "state/records.h"
#include "state/zorv_handler.h"
#include "turn/pass_turn_common.h"
#include "turn/pass_turn_relations.h"

namespace gridfront::PassTurnRelations {

namespace {

using E = AI_EventType;
using PassTurn::OneOf;

// Below this the country keeps its money for other things.
constexpr std::int64_t kSmallestBudget = 10000;
// Passes in 100 in which the phase goes on (the draw 0..99 must not be above this).
constexpr int kGoesOnUpTo = 70;
// Chance in 100 that a rival is considered.
constexpr int kRivalChance = 40;
// Memory windows in turns.
constexpr int kLongMemory = 10;
// Both windows are strict: an event of turn 20 counts as fresh through turn 24 and as recent
// through turn 29.
constexpr int kShortMemory = 5;

// What the acting country remembers of the rival, taken once for every step on offer.
struct Recollection {
    // Takes the cooperative steps (improving relations, pacts, aid, alliance) out of the draw.
    bool hostile = false;   // betrayed, war declared on it, or threatened lately
    // Takes the unfriendly steps out of the draw and raises what is left by half.
    bool friendly = false;  // an alliance formed or aid received
    // Cuts the other steps to a tenth, except improving relations and declaring war.
    bool rejected = false;  // a request of its own turned down lately
};

// Boils the memory down to three flags in one pass, so repeated events weigh no more than one.
// Hostile and friendly can both be set; at levels 2 to 7 the two together rule out every step on
// offer, and the rival is left alone.
Recollection Recall(const std::vector<AI_MemoryEvent>& memory, int rival, int currentTurn) {
    Recollection r;
    for (const AI_MemoryEvent& e : memory) {
        if (e.SubjectPlayerID != rival) continue;
        const int age = currentTurn - e.Turn;
        const bool recent = age < kLongMemory;
        const bool fresh = age < kShortMemory;
        // A threat is forgotten after the short window, a betrayal or a declared war only after
        // the long one.
        if ((e.EventType == E::Betrayed && recent) || (e.EventType == E::WarDeclaredOn && recent) ||
            (e.EventType == E::ThreatenedBy && fresh))
            r.hostile = true;
        if ((e.EventType == E::AllianceFormed || e.EventType == E::ReceivedAid) && recent) r.friendly = true;
        if (e.EventType == E::RequestRejected && fresh) r.rejected = true;
    }
    return r;
}

}  // namespace

void ProcessRelationsPhase(Zorv_Handler& s, int playerID) {
    if (!IsPlayerActive(s, playerID)) return;
    // Shared by all rivals of this pass, like the budget: a step toward one rival limits what can
    // be done toward the next.
    bool proactive = false;
    std::int64_t budget = CreateRelationsBudget(s, playerID);
    // The test is on the share set aside, not on the country's whole money.
    if (budget < kSmallestBudget) return;
    if (platform::Random::Range(0, 100) > kGoesOnUpTo) return;

    {
        // Diplomacy moves no cell: one walk of the map answers every activity and power asked here.
        const TallyPass tallies(s);
        const int players = s.X.MapNumberPlayers;
        // Rivals come up in id order, so a lower id has the first claim on the budget and on the
        // one step of own initiative.
        for (int rival = 1; rival <= players; ++rival) {
            if (rival == playerID || !tallies.IsPlayerActive(rival)) continue;
            if (platform::Random::Range(0, 100) < kRivalChance)
                DecideAndExecuteWeightedAction(s, playerID, rival, proactive, budget);
        }
    }
    // The marks only have to last for the loop above, where they bar a further step toward the
    // same country. The early returns skip this, as no step has been taken by then.
    ClearRelationsActions(s, playerID);
}

std::int64_t CreateRelationsBudget(Zorv_Handler& s, int playerID) {
    s.getPlayerDataZ(playerID);
    // The row is read for the number of players in the Z copy, so the player has to be loaded
    // first.
    s.getCountryRelationsDataZ(playerID, s.Z.MapNumberPlayers);
    const bool atWar = PassTurn::AtWarWithAnyone(s.Z.countryRelationsID);
    const double share = Difficulty::GetSpendingOnRelations(s.Z.GameDifficulty, atWar);
    return PassTurn::ShareOfMoney(share, s.Z.Money);
}

void DecideAndExecuteWeightedAction(Zorv_Handler& s, int playerID, int targetID, bool& hasTakenProactiveAction,
                                    std::int64_t& relationsBudget) {
    // Both sides are loaded again for each rival: Y still holds the one before, and the functions
    // called below read Z and Y instead of taking the countries' data as arguments.
    s.getPlayerDataZ(playerID);
    s.getPlayerDataY(targetID);
    const int players = s.Z.MapNumberPlayers;
    s.getCountryRelationsDataZ(playerID, players);
    s.getCountryRelationsDataY(targetID, players);
    s.getRelationsActionsDataZ(playerID, players);
    if (RowEntry(s.Z.relationsActionsID, targetID) > 0) return;  // already acted toward it this turn

    const int level = RowEntry(s.Z.countryRelationsID, targetID);
    // Above 1 the acting country is the stronger: 300 against 200 gives 1.5. A rival with a power
    // below 1 counts as hopelessly weak at 100, which also avoids dividing by zero.
    const float powerRatio =
        s.Y.totalPower >= 1 ? static_cast<float>(s.Z.totalPower) / static_cast<float>(s.Y.totalPower) : 100.0f;
    const int numWars = Diplomacy::CountriesAtWarZ(s);
    const bool targetIsHuman = s.Y.IsHuman == 1;

    std::vector<AIAction> actions = GetPossibleActions(level);
    // Steps the budget cannot pay for leave before the weighing, so their chance passes to the
    // remaining ones instead of being wasted on a step that could not be taken.
    std::erase_if(actions, [&](const AIAction& a) {
        return Diplomacy::GetDiplomaticActionCost(a.ActionID) > relationsBudget;
    });
    s.getRelationsTradeOffersDataZ(playerID, players);
    s.getRelationsResearchOffersDataZ(playerID, players);
    s.getRelationsNoSpyOffersDataZ(playerID, players);
    const bool trade = RowEntry(s.Z.relationsTradeOffersID, targetID) > 0;
    const bool research = RowEntry(s.Z.relationsResearchOffersID, targetID) > 0;
    const bool noSpy = RowEntry(s.Z.relationsNoSpyOffersID, targetID) > 0;
    // Drops pacts whose row already holds an entry for this rival, so the same offer is not drawn
    // again.
    std::erase_if(actions, [&](const AIAction& a) {
        return (a.ActionID == kTradePact && trade) || (a.ActionID == kResearchPact && research) ||
               (a.ActionID == kNoSpyPact && noSpy) || (a.ActionID == kAlliance && level == 10);
    });
    if (actions.empty()) return;

    CalculateActionWeights(s, actions, powerRatio, numWars, GetDifficultyModifier(s));
    float total = 0;
    for (const AIAction& a : actions) total += a.Weight;
    // Every step may have been weighted down to 0 by memory; there is nothing to draw from then.
    if (total <= 0) return;
    const float r = platform::Random::Range(0.0f, total);
    int chosen = 0;
    float running = 0;
    for (const AIAction& a : actions) {
        running += a.Weight;
        // With weights 100, 250 and 150 and a draw of 320, the running sum goes 100, 350 and stops
        // at the second step. The strict comparison means a step of weight 0 is never chosen, not
        // even at a draw of 0.
        if (running > r) {
            chosen = a.ActionID;
            break;
        }
    }
    // Reached with 0 when no running sum exceeded the draw, as when it equals the total.
    if (chosen == 0) return;

    // Another kind of step drawn here is dropped, not drawn again, so the rival is simply passed
    // over.
    if (hasTakenProactiveAction) {
        // One step of its own initiative per pass; after it only war and ceasefire are still sought.
        if (chosen == kDeclareWar || chosen == kCeasefire)
            ExecuteAction(s, playerID, targetID, chosen, targetIsHuman, relationsBudget, 0);
        return;
    }
    if (chosen == kDemandWar) {
        const int third = FindEnemyForAllyToAttack(s, playerID, targetID);
        // The demand needs a third country to name; without one nothing is carried out.
        if (third >= 1) ExecuteAction(s, playerID, targetID, chosen, targetIsHuman, relationsBudget, third);
    } else {
        ExecuteAction(s, playerID, targetID, chosen, targetIsHuman, relationsBudget, 0);
    }
    // War and ceasefire leave the flag alone, so after either of them a later rival can still be
    // offered a pact in the same pass.
    if (chosen != kCeasefire && chosen != kDeclareWar) hasTakenProactiveAction = true;
}

// The weights matter only relative to the others in the same list: at levels 8 and 9 they sum to
// 620, so before any adjustment an alliance has a chance of about 32 in 100 and breaking the peace
// about 3.
std::vector<AIAction> GetPossibleActions(int relationLevel) {
    if (relationLevel == 1) return {{kCeasefire, "Request Ceasefire", 500}};
    if (relationLevel >= 2 && relationLevel <= 4)
        return {{kDeclareWar, "Declare War", 100}, {kThreaten, "Threaten", 250}, {kImprove, "Improve Relations", 150}};
    if (relationLevel >= 5 && relationLevel <= 7)
        return {{kImprove, "Improve Relations", 400},
                {kThreaten, "Threaten", 150},
                {kTradePact, "Offer Trade Agreement", 200}};
    if (relationLevel == 8 || relationLevel == 9)
        return {{kAlliance, "Offer Alliance", 200},
                {kNoSpyPact, "Offer No-Spy Pact", 150},
                {kResearchPact, "Offer Research Pact", 150},
                {kSendAid, "Send Aid", 100},
                {kBreakPeace, "Break Peace", 20}};
    if (relationLevel == 10)
        return {{kAskForHelp, "Ask For Help", 200},
                {kDemandWar, "Demand Declare War", 150},
                {kBreakAlliance, "Break Alliance", 10}};
    return {};
}

// Reads the Z copy, so the acting country must be loaded. Level 2 shares the default with values
// outside the range.
float GetDifficultyModifier(const Zorv_Handler& s) {
    switch (s.Z.GameDifficulty) {
        case 1:
            return 0.5f;
        case 3:
            return 1.2f;
        case 4:
            return 1.4f;
        case 5:
            return 1.6f;
        default:
            return 1.0f;
    }
}

void CalculateActionWeights(Zorv_Handler& s, std::vector<AIAction>& actions, float powerRatio, int numWars,
                            float difficultyMod) {
    const float q = powerRatio;
    const int w = numWars;
    const int rival = s.Y.PlayerID;
    // May be null for a country without a memory; power and wars alone then shape the weights.
    const std::vector<AI_MemoryEvent>* memory = s.aiMemory.find(s.Z.PlayerID);
    const bool aggressor = IsTargetAnAggressor(s, s.Z.PlayerID, rival, memory);
    const Recollection recalled = memory ? Recall(*memory, rival, s.Z.TurnNumber) : Recollection{};
    // A ceasefire is sought hard by the much weaker, hardly by the stronger.
    const bool ceasefireApplies = q < 0.4f || q > 1.1f;
    // Against a base of 500, a ratio of 0.3 gives 2,000, 1.3 gives 100 and 2 gives 25; between 0.4
    // and 1.1 the base stands.
    const float ceasefireFactor = q < 0.4f ? 4.0f : (q > 1.5f ? 0.05f : 0.2f);
    const bool rivalAtWar = Diplomacy::CountriesAtWarY(s) >= 1;

    for (AIAction& a : actions) {
        const int id = a.ActionID;
        float W = a.Weight * difficultyMod;
        // Cleared before the checks, so that each early continue below leaves the step at 0 and
        // out of the draw. The running value lives in W until the end.
        a.Weight = 0;
        if (memory) {
            if (recalled.hostile && OneOf(id, {kImprove, kAlliance, kNoSpyPact, kSendAid, kResearchPact, kTradePact}))
                continue;
            if (recalled.friendly) {
                if (OneOf(id, {kBreakPeace, kBreakAlliance, kDeclareWar, kThreaten})) continue;
                W *= 1.5f;
            }
            // Applied after the friendly bonus, so the two combine: 1.5 times 0.1 leaves 0.15 of
            // the weight.
            if (recalled.rejected && id != kImprove && id != kDeclareWar) W *= 0.1f;
        }
        if (aggressor) {
            if (OneOf(id, {kImprove, kNoSpyPact, kResearchPact, kTradePact})) W *= 0.1f;
            if (id == kAlliance) W *= 3.0f;
        }
        switch (id) {
            case kImprove:
                if (q > 2.5f) W *= 0.3f;
                break;
            case kCeasefire:
                if (ceasefireApplies) W *= ceasefireFactor;
                // Added after the factor, so even a strong country grows keener on peace with
                // every war: at a ratio of 2 with two wars, 25 becomes 75 before the difficulty is
                // counted.
                if (w >= 2) W += 25.0f * static_cast<float>(w);
                break;
            case kAlliance:
                // The weaker side looks for protection, while the factor below keeps a country
                // more than 2.5 times as strong from seeking a partner it hardly needs.
                if (q < 0.9f) W *= 2.0f;
                if (q > 2.5f) W *= 0.2f;
                break;
            case kBreakAlliance:
                if (q > 2.5f) W *= 5.0f;
                break;
            case kSendAid:
                // Only a country with no war of its own is drawn to help a rival that is fighting.
                if (w == 0 && rivalAtWar) W *= 3.0f;
                break;
            case kDeclareWar:
                // Combines with the ratio factors below: from 100, a country twice as strong but
                // already at war ends at 30, a weaker one already at war at 1.
                if (w >= 1) W *= 0.1f;
                if (q > 1.5f)
                    W *= 3.0f;
                else if (q > 1.1f)
                    W *= 1.5f;
                else if (q < 0.9f)
                    W *= 0.1f;
                break;
            case kThreaten:
                if (q < 1.1f) W *= 0.5f;
                break;
            default:
                break;
        }
        // The draw relies on a running sum that never falls, so no weight may be negative.
        a.Weight = std::max(W, 0.0f);
    }
}

bool IsTargetAnAggressor(const Zorv_Handler& s, int playerID, int /*targetID*/,
                         const std::vector<AI_MemoryEvent>* memory) {
    if (!memory) return false;
    const int currentTurn = s.Z.TurnNumber;
    return std::any_of(memory->begin(), memory->end(), [&](const AI_MemoryEvent& e) {
        // The subject is the country war was declared on; any country but the acting one will do,
        // as long as the event is less than 10 turns old.
        return e.EventType == E::DeclaredWar && e.SubjectPlayerID != playerID && currentTurn - e.Turn < kLongMemory;
    });
}

int FindEnemyForAllyToAttack(Zorv_Handler& s, int /*demandingAI_ID*/, int /*ally_ID*/) {
    // Both rows must have been loaded by the caller, as the ids passed in are not read.
    const std::vector<int>& mine = s.Z.countryRelationsID;
    const std::vector<int>& allys = s.Y.countryRelationsID;
    std::vector<int> candidates;
    // The index is the country id, so slot 0 is skipped, which leaves 0 free to mean that no
    // country was found.
    for (std::size_t e = 1; e < mine.size(); ++e) {
        if (mine[e] != 1) continue;
        // The ally must have a row that speaks of this enemy, and not be fighting it already.
        if (s.Y.countryRelationsData && e < allys.size() && allys[e] != 1) candidates.push_back(static_cast<int>(e));
    }
    if (candidates.empty()) return 0;
    // The upper bound is the size of the list, so the index is taken from 0 up to size less 1:
    // candidates 3 and 5 are picked by 0 or 1.
    return candidates[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
}

void ClearRelationsActions(Zorv_Handler& s, int playerID) {
    // The row is loaded again first, because the copy may hold another state by now and the whole
    // row is written back below.
    s.getRelationsActionsDataZ(playerID, s.X.MapNumberPlayers);
    std::fill(s.Z.relationsActionsID.begin(), s.Z.relationsActionsID.end(), 0);
    s.updateRelationsActionsZ(1, playerID);
}

}  // namespace gridfront::PassTurnRelations
