#pragma once
// The one place that builds the game-flow family's screens: the start road, the new-game road,
// the map screen with its in-game menu, passing the turn and the end of a game, together with the
// engine parts they drive (the new game's creation, the turn driver, the map's camera and the
// developer's picture key).
#include "screens/ui/screen.h"

namespace gridfront {

class MapManager;

// The engine the flow screens' parts live in, and the run's map engine (none: the map screen
// shows no map and no turn can be passed).
struct FlowEngine {
    platform::Engine& engine;
    Zorv_Handler& state;
    MapManager* map = nullptr;
};

// Appends the steps that build the family's screens, in the order the game shows them first.
void AddFlowScreens(ScreenSteps& steps, FlowEngine parts);

}  // namespace gridfront
