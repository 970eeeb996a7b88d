#pragma once
// The computer countries' movement phase: each stack of a computer country steps, attacks, joins,
// loads, unloads or digs in, a few actions per turn.
#include "platform/routine.h"

namespace gridfront {
class MapManager;
}

namespace gridfront::PassTurnMovement {

// The phase of computer country playerID in the pass of the turn; the driver waits until it ends.
// Nothing happens in it yet.
platform::Routine ProcessMovementPhase(MapManager& map, int playerID);

}  // namespace gridfront::PassTurnMovement
