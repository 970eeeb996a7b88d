#include "turn/pass_turn_war.h"

namespace gridfront::PassTurnWar {

platform::Routine ProcessStrategicWarPhase(MapManager& /*map*/, int /*playerID*/) { co_return; }

}  // namespace gridfront::PassTurnWar
