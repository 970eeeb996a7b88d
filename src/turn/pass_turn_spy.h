#pragma once
// The espionage phase of a pass: each computer country sets a spy budget aside and, one mission a
// frame, picks a rival and a mission against it by weighted chance, pays for it, lets the spy
// rules resolve it, applies what it achieved, records the spy news and saves; until its missions
// for the turn are used up, its budget is spent, or no rival or mission is left.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/routine.h"
#include "state/ordered_map.h"
#include "state/records.h"

namespace gridfront {
class MapManager;
class Zorv_Handler;
}  // namespace gridfront

namespace gridfront::PassTurnSpy {

// One mission on offer, aimed at a cell of the rival.
struct AISpyAction {
    int MissionID = 0;
    TilePtr TargetTile;
    float Weight = 0;  // the base weight, then the computed one
};

// The phase of computer country playerID; the driver waits until it ends. It goes on in 66 passes
// of 100 and waits one frame after every mission. The Attacker copy holds the country throughout.
platform::Routine ProcessSpyPhase(MapManager& map, int playerID);
// A share of 95 % of the Attacker copy's money, by difficulty and whether it is at war.
std::int64_t CreateSpyBudget(Zorv_Handler& s, int playerID);
// The rivals worth spying on, by id, with their weights: by the relation level (war most,
// allies and countries with a no-spy pact never), more against one that took a cell or a unit of
// the country or declared war on it.
OrderedMap<int, float> GetPotentialSpyTargets(Zorv_Handler& s, int playerID);
// A rival drawn by weight; 0 when none is drawn.
int SelectTargetByWeightedRandom(const OrderedMap<int, float>& potentialTargets);
// Chooses a mission against targetID that the budget affords and carries it out; false when there
// is none.
bool DecideAndExecuteSpyAction(MapManager& map, int playerID, int targetID, std::int64_t& spyBudget);
// The missions against the rival's main city (or first city) and against the strongest of its
// stacks standing on its own land, with their base weights. The Attacker copy is the spy.
std::vector<AISpyAction> GetPossibleMissions(Zorv_Handler& s, int targetID);
// Rewrites every Weight (one draw each): by memory, war or peace, and power and money. Loads the
// rival into Y.
void CalculateMissionWeights(Zorv_Handler& s, std::vector<AISpyAction>& actions, int playerID, int targetID);
// A mission drawn by weight (any one alike when no weight is above 0); none for an empty list.
std::optional<AISpyAction> SelectActionByWeightedRandom(const std::vector<AISpyAction>& actions);
// Pays for one mission, resolves it, applies its effect, records the news, writes both copies,
// stores the cell and saves.
void ExecuteMissionInternal(MapManager& map, int playerID, int targetID, const TilePtr& targetTile, int missionID,
                            std::int64_t& spyBudget);
// Experience for one of the country's commanders, drawn among them.
void AwardXPToRandomLeader(Zorv_Handler& s, int playerID, int xpAmount);

}  // namespace gridfront::PassTurnSpy
