#pragma once
// The computer countries' army phase: commanders, garrisons, deployments and unit purchases.
namespace gridfront {
class MapManager;
}

namespace gridfront::PassTurnArmy {

// The phase of computer country playerID in the pass of the turn.
// Nothing happens in it yet.
void ProcessArmyPhase(MapManager& map, int playerID);

}  // namespace gridfront::PassTurnArmy
