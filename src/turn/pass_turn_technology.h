#pragma once
// The research of the pass of the turn: each active computer country forms a research budget,
// picks up to two technology levels from a fixed priority table by a weighted draw, pays for them,
// and counts its three timed protections down.
#include <cstdint>
#include <vector>

namespace gridfront {
class Zorv_Handler;
}

namespace gridfront::PassTurnTechnology {

enum Focus : int { Balanced = 0, Technology = 1, Economy = 2, Military = 3 };

// A row of the priority table (Priority 1 the most wanted), or a candidate whose Priority holds
// its weight in the draw.
struct TechPriority {
    int ID = 0;
    int Priority = 0;
    int PrereqTechID = 0;  // 0 none
    int PrereqTechLevel = 0;
};

// The 21 technologies the computer countries research, in the table's order (the protections are
// not among them).
const std::vector<TechPriority>& techPriorities();

// The research of computer country playerID.
void ProcessTechnologyPhase(Zorv_Handler& s, int playerID);
// The research savings and the difficulty's share of 95 % of the money.
std::int64_t CreateBudgetForTechnology(Zorv_Handler& s, int playerID);
// The Z copy's level of technology 1..24; 999 for the protections and any other id.
int GetTechLevel(const Zorv_Handler& s, int techID);
// Ids without a level of their own are left alone.
void SetTechLevel(Zorv_Handler& s, int techID, int level);
int GetMaxLevel(int techID);
// The price of the level after currentLevel; 0 for a negative level or an unknown id.
std::int64_t GetTechCost(int techID, int currentLevel);
bool PrerequisitesMet(const Zorv_Handler& s, const TechPriority& tech);
// Each candidate's weight: its rank reversed, raised for military industry at war, logistics under
// an economy focus, military technologies under a military focus, and the answers to a stronger
// enemy's tanks and air forces.
void CalculateTechWeights(Zorv_Handler& s, std::vector<TechPriority>& affordableTechs, int playerID);
// One candidate, each with the chance of its weight over the sum of the weights; none for none.
const TechPriority* SelectTechByWeightedRandom(const std::vector<TechPriority>& candidates);
// MilitaryIndustry and the unit technologies Troops .. NuclearWarHead.
bool IsMilitaryTech(int techID);

}  // namespace gridfront::PassTurnTechnology
