#pragma once
// The commanders' skills in the pass of the turn: every general and admiral of an active computer
// country with unspent experience buys at most one skill level, the most wanted one still open to
// it, and only when its experience covers the price.
#include <vector>

#include "state/records.h"

namespace gridfront {
class Zorv_Handler;
}

namespace gridfront::PassTurnSkills {

// A skill level a commander could buy now.
struct AISkillChoice {
    int SkillID = 0;
    int Cost = 0;      // experience
    int Priority = 0;  // lower is more wanted
};

// The skills of computer country playerID's commanders; changes the cells in place.
void ProcessSkillsPhase(Zorv_Handler& s, int playerID);
// The skills the commander can still raise, in skill order; three of them only with the account's
// game options that unlock them.
std::vector<AISkillChoice> GetAvailableSkills(const Zorv_Handler& s, const MapTileEntry& leaderTile);
// 99 for an unknown skill.
int GetSkillPriority(int skillID);

}  // namespace gridfront::PassTurnSkills
