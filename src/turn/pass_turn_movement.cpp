#include "turn/pass_turn_movement.h"

namespace gridfront::PassTurnMovement {

platform::Routine ProcessMovementPhase(MapManager& /*map*/, int /*playerID*/) { co_return; }

}  // namespace gridfront::PassTurnMovement
