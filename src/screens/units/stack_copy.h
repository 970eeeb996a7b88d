#pragma once
// The stack on a map cell as the unit screens read it: copied into the clicked cell's copy
// (`TileZ`) with its commander, this turn's counters, the commander's skill levels and the counts
// of the units that strike from afar.
#include "state/working_copy.h"

namespace gridfront::units {

inline constexpr int kSkills = 12;

// The copy's field of skill 1..12 (lay mines .. aircraft carrier protection); none outside.
int CellCopy::*SkillField(int skill);

// The stack's commander and counters, and the cell itself, whose lists the copy reads through it.
void CopyStack(CellCopy& z, const TilePtr& tile);
// The twelve skill levels from the commander's list, a later entry of a type over an earlier one;
// returns how many entries name a skill 1..12, whatever their level.
int CopySkillLevels(CellCopy& z, const MapTileEntry& tile);
// The artillery, battleships and submarines of the stack: each group of one of those types with
// at least 1 sets its count, so a later group of the type wins.
void CopyStrikeCounts(CellCopy& z, const MapTileEntry& tile);
// The first group of the type's quantity, 0 without one.
int FirstQuantity(const MapTileEntry& tile, int unitType);

}  // namespace gridfront::units
