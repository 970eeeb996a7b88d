#pragma once
// How a computer country answers an attack at once, and the one step with which a computer
// country carries out a diplomatic action of its own. The answer runs inside whatever attacked:
// a battle or strike on the map, a war action of the human, a computer country's shelling, the
// defeat of a country. It works the same in the human's turn and in the computer turn, and never
// shows anything: its traces are relation levels, pacts, news rows, the actions-this-turn marks
// and the computer countries' memory.
//
// The relations phase of a pass: each computer country sets a relations budget aside and, toward
// the rivals a draw picks, chooses one diplomatic step by weighted chance (by the level it holds
// toward the rival, the power between the two, its wars, the difficulty and what it remembers of
// the rival) and carries it out.
#include <cstdint>
#include <string>
#include <vector>

namespace gridfront {
class Zorv_Handler;
struct AI_MemoryEvent;
}

namespace gridfront::PassTurnRelations {

// The diplomatic actions the computer countries take of their own accord or in answer.
enum DiplomaticAction : int {
    kImprove = 1,
    kBreakPeace = 4,
    kCeasefire = 5,
    kAlliance = 6,
    kBreakAlliance = 7,
    kNoSpyPact = 8,
    kSendAid = 9,
    kDeclareWar = 10,
    kResearchPact = 11,
    kTradePact = 12,
    kDemandWar = 15,
    kAskForHelp = 16,
    kThreaten = 17,
};

// How provocative a war action is (0: a cell taken without a battle; 999: a country defeated).
int AttackBaseScore(int warActionID);

// What the battle adds to it, on the land battle's outcome-rank scale: 1 to 5 are the attacker's
// wins from the most crushing (1, +50) to the narrowest (5, +10), 11 a win that cost the attacker
// less than the defender (+30); every other value (0 no battle, 6 to 10 and 12 the attacker's
// defeats, 13 both sides wiped out, 21 a mobile defender that held) adds nothing. Callers whose
// result uses another scale (a barrage's casualty level, a storm's or a strike's news rank, a
// relation level) must bring it onto this one first.
int OutcomeBonus(int battleOutcomeRank);

// The attacked computer country defenderAI_ID answers attackerID: nothing, a lower relation level,
// a threat, or the end of every treaty and a declaration of war, by the score of the attack and
// its relation level toward the attacker. Nothing when it has already taken a diplomatic step
// toward the attacker this turn, or is at war with it. It loads the defender into the Z working
// copy and the attacker into Y (the caller's copies are replaced). It does nothing for ids that
// are no pair of two countries of the game or when the "defender" is the human.
void ProcessAIReactionToAttack(Zorv_Handler& s, int attackerID, int defenderAI_ID, int warActionID,
                               int battleOutcomeRank);

// Computer country playerID carries out diplomatic action actionID toward targetID; the Z copy
// holds playerID and the Y copy targetID. It pays the action's price (from relationsBudget too,
// which the caller keeps; the money may go below 0), then lets the diplomacy rules decide, or,
// for an offer, request or threat addressed to the human, leaves it as a news row waiting for
// the human's answer. Sending aid (9) gives a tenth of the money, at most the budget, and nothing
// at all below 1,000. Afterwards the step is marked as taken toward targetID this turn.
// thirdPartyID is the third country of a demand to declare war (15), else 0.
void ExecuteAction(Zorv_Handler& s, int playerID, int targetID, int actionID, bool targetIsHuman,
                   std::int64_t& relationsBudget, int thirdPartyID);

// ---- the relations phase ----

// One diplomatic step on offer toward a rival.
struct AIAction {
    int ActionID = 0;
    std::string Name;
    float Weight = 0;  // the base weight, then the computed one
};

// The phase of computer country playerID: nothing when it no longer holds its main city, has less
// than 10,000 to spend, or the draw (29 passes in 100) lets the pass go by; otherwise each active
// rival is considered with a chance of 40 in 100. The marks of the steps taken are cleared after.
void ProcessRelationsPhase(Zorv_Handler& s, int playerID);
// A share of 95 % of the money, by difficulty and whether the country is at war. Loads it into Z.
std::int64_t CreateRelationsBudget(Zorv_Handler& s, int playerID);
// Chooses and carries out at most one step of playerID toward targetID. Once a country has taken
// one step of its own initiative in the pass, it only declares war or asks for a ceasefire.
void DecideAndExecuteWeightedAction(Zorv_Handler& s, int playerID, int targetID, bool& hasTakenProactiveAction,
                                    std::int64_t& relationsBudget);
// The steps on offer at a relation level, in order; none outside 1..10.
std::vector<AIAction> GetPossibleActions(int relationLevel);
// By the Z copy's difficulty: 0.5, 1.0, 1.2, 1.4, 1.6 for 1..5, else 1.0.
float GetDifficultyModifier(const Zorv_Handler& s);
// Rewrites every Weight; the acting country is in Z, the rival in Y (its relation row loaded).
void CalculateActionWeights(Zorv_Handler& s, std::vector<AIAction>& actions, float powerRatio, int numWars,
                            float difficultyMod);
// Whether the acting country has itself declared war on some country within 10 turns (turns
// counted from the Z copy's); the rival is not looked at. False without a memory.
bool IsTargetAnAggressor(const Zorv_Handler& s, int playerID, int targetID, const std::vector<AI_MemoryEvent>* memory);
// A country at war with the demander that the ally is not yet fighting, drawn among them; 0 when
// none. The demander's relation row is in the Z copy, the ally's in Y.
int FindEnemyForAllyToAttack(Zorv_Handler& s, int demandingAI_ID, int ally_ID);
// Every value of the country's actions-this-turn row back to 0, written back.
void ClearRelationsActions(Zorv_Handler& s, int playerID);

}  // namespace gridfront::PassTurnRelations
