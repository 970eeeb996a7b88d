// Stand-ins for phases of the pass built elsewhere, until they join this one.
#include "turn/pass_turn_war.h"

namespace gridfront::PassTurnWar {

// The cities' shelling belongs to the unit attacks of the movement phase.
void PerformCityShellingAttacks(MapManager& /*map*/, int /*playerID*/) {}

}  // namespace gridfront::PassTurnWar
