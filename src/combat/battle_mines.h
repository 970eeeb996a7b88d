#pragma once
// Damage of a land or sea mine to the stack that has just entered its cell.
#include "combat/battle_land.h"

namespace gridfront {
struct WarRecord;
}

namespace gridfront::BattleCalculator {

// Change the stack's unit list in place and add the losses to the war record's attacker counters.
void CalculateAndApplyMinesDamage(WarRecord& war, MapTileEntry* unitTileEntry);
void CalculateAndApplySeaMinesDamage(WarRecord& war, MapTileEntry* unitTileEntry);

}  // namespace gridfront::BattleCalculator
