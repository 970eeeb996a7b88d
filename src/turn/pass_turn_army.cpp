#include "turn/pass_turn_army.h"

namespace gridfront::PassTurnArmy {

void ProcessArmyPhase(MapManager& /*map*/, int /*playerID*/) {}

}  // namespace gridfront::PassTurnArmy
