#pragma once
// The candidates a computer country weighs when it strikes: a war action with its weight, and a
// target cell with its priority. Both live for one choice only.
#include "state/cells.h"

namespace gridfront::PassTurnWar {

struct AIWarAction {
    int ActionID = 0;  // a war action id
    float Weight = 0.0f;
    float SuccessChance = 1.0f;
};

struct AIOffensiveTarget {
    Cell TilePosition;
    float PriorityScore = 0.0f;
};

}  // namespace gridfront::PassTurnWar
