#pragma once
// Garrisons of cities and resource sites as unit lists, and damage maps applied back to a cell.
#include "combat/battle_land.h"

namespace gridfront {
struct WarRecord;
}

namespace gridfront::BattleCalculator {

// The garrison of the cell's city, else of its site, as new entries owned by entityOwnerIfKnown (the
// cell's owner when 0). A stack on the cell is not part of it.
UnitList GetDefendersFromTileEntity(const MapTileEntry* tileEntry, int entityOwnerIfKnown);

// War actions 108 and 109 hit the stack on the cell; anything else hits the garrison of its city or site.
// The losses go to the war record's defender counters.
void ApplyBombingDamageToTarget(WarRecord& war, MapTileEntry* targetTileEntry, const UnitCountMap& damageDealt,
                                int originalWarActionID);

void RecordAndApplyGarrisonLosses(WarRecord& war, CitiesDataEntry* city, const UnitCountMap& damageDealt);
void RecordAndApplyGarrisonLosses(WarRecord& war, ResourcesDataEntry* resource, const UnitCountMap& damageDealt);

// Adds to the defender's war-loss counters: troops, armoured vehicles, tanks, artillery, anti-air,
// transport ships, battleships and carriers; other kinds are not counted here.
void RecordDefenderLossGlobally(WarRecord& war, int unitType, int quantity);

}  // namespace gridfront::BattleCalculator
