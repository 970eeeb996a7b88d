#pragma once
// The computer countries' espionage phase: spy missions against rivals.
#include "platform/routine.h"

namespace gridfront {
class MapManager;
}

namespace gridfront::PassTurnSpy {

// The phase of computer country playerID in the pass of the turn; the driver waits until it ends.
// Nothing happens in it yet.
platform::Routine ProcessSpyPhase(MapManager& map, int playerID);

}  // namespace gridfront::PassTurnSpy
