#include "turn/pass_turn_skills.h"

namespace gridfront::PassTurnSkills {

void ProcessSkillsPhase(Zorv_Handler& /*s*/, int /*playerID*/) {}

}  // namespace gridfront::PassTurnSkills
