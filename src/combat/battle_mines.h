#pragma once
// Damage of a land or sea mine to the stack that has just entered its cell.
#include "combat/battle_land.h"

namespace gridfront::BattleCalculator {

// Change the stack's unit list in place and add the losses to the attacker war-loss counters.
void CalculateAndApplyMinesDamage(MapTileEntry* unitTileEntry);
void CalculateAndApplySeaMinesDamage(MapTileEntry* unitTileEntry);

}  // namespace gridfront::BattleCalculator
