#pragma once
// The computer countries' strategic war phase: city shelling, then air raids and missile strikes.
#include "platform/routine.h"

namespace gridfront {
class MapManager;
}

namespace gridfront::PassTurnWar {

// The phase of computer country playerID in the pass of the turn; the driver waits until it ends.
// Nothing happens in it yet.
platform::Routine ProcessStrategicWarPhase(MapManager& map, int playerID);

}  // namespace gridfront::PassTurnWar
