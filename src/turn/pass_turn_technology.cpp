#include "turn/pass_turn_technology.h"

namespace gridfront::PassTurnTechnology {

void ProcessTechnologyPhase(Zorv_Handler& /*s*/, int /*playerID*/) {}

}  // namespace gridfront::PassTurnTechnology
