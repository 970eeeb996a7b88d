#pragma once
// The relations phase of a pass: each computer country sets a relations budget aside and, toward
// the rivals a draw picks, chooses one diplomatic step by weighted chance (by the level it holds
// toward the rival, the power between the two, its wars, the difficulty and what it remembers of
// the rival) and carries it out with the step of map/attack_reaction.h.
#include <cstdint>
#include <string>
#include <vector>

#include "map/attack_reaction.h"

namespace gridfront {
class Zorv_Handler;
struct AI_MemoryEvent;
}

namespace gridfront::PassTurnRelations {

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
