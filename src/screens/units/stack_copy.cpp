/*
 * Copies a stack from its map cell into the working copy that the unit screens read, in separate
 * steps for commander and counters, skill levels and strike counts. One table of member pointers
 * in skill id order serves both the lookup by id and the reset of the levels.
 */
#include "screens/units/stack_copy.h"

#include <array>

namespace gridfront::units {
namespace {

// Skills 1..12 in id order.
constexpr std::array<int CellCopy::*, kSkills> kSkillFields = {
    &CellCopy::tAllowPlaceMines,       &CellCopy::tAllowAntiMines,        &CellCopy::tAllowFortify,
    &CellCopy::tJoinForces,            &CellCopy::tExtraAntiAirDefense,   &CellCopy::tExtraRangeArtillery,
    &CellCopy::tExtraMovement,         &CellCopy::tExtraAttack,           &CellCopy::tRemoveGeneralTurnCost,
    &CellCopy::tExtraRangeBattleships, &CellCopy::tExtraRangeSubmarines,  &CellCopy::tExtraAircraftCarriersProtection,
};

}  // namespace

// Returns null for an id outside 1..kSkills, so callers with unchecked ids must test the result.
int CellCopy::*SkillField(int skill) {
    return skill >= 1 && skill <= kSkills ? kSkillFields[static_cast<std::size_t>(skill - 1)] : nullptr;
}

void CopyStack(CellCopy& z, const TilePtr& tile) {
    // A null tile leaves the copy as it was.
    if (!tile) return;
    const MapTileEntry& t = *tile;
    z.tile = tile;
    z.UnitsID = t.UnitsID;
    z.UnitsOwnership = t.UnitsOwnership;
    z.UnitsGeneralID = t.UnitsGeneralID;
    z.UnitsGeneralType = t.UnitsGeneralType;
    z.UnitsGeneralName = t.UnitsGeneralName;
    z.UnitsGeneralExperienceUsed = t.UnitsGeneralExperienceUsed;
    z.UnitsGeneralExperienceGot = t.UnitsGeneralExperienceGot;
    z.UnitsMovementUsed = t.UnitsMovementUsed;
    z.UnitsMovementAllow = t.UnitsMovementAllow;
    z.UnitsAttacksUsed = t.UnitsAttacksUsed;
    z.UnitsAttacksAllow = t.UnitsAttacksAllow;
}

int CopySkillLevels(CellCopy& z, const MapTileEntry& tile) {
    // The copy is reused between stacks, so levels of an earlier commander must be cleared first.
    for (int CellCopy::*field : kSkillFields) z.*field = 0;
    int count = 0;
    for (const SkillsDataEntry& skill : Items(tile.UnitsGeneralSkills)) {
        // Entries with an unknown type are skipped and not counted.
        if (int CellCopy::*field = SkillField(skill.SkillType)) {
            z.*field = skill.SkillLevel;
            ++count;
        }
    }
    return count;
}

// Sets counts but does not reset them: a type the stack lacks keeps its previous count.
void CopyStrikeCounts(CellCopy& z, const MapTileEntry& tile) {
    for (const UnitsDataEntry& group : Items(tile.UnitsData)) {
        if (group.UnitQuantity < 1) continue;
        if (group.UnitType == 4) z.numberArtilleryShelling = group.UnitQuantity;
        if (group.UnitType == 12) z.numberBattleshipBombardment = group.UnitQuantity;
        if (group.UnitType == 14) z.numberSubmarineStriking = group.UnitQuantity;
    }
}

// With groups of 5 and 8 of one type this returns 5, while CopyStrikeCounts keeps 8.
int FirstQuantity(const MapTileEntry& tile, int unitType) {
    for (const UnitsDataEntry& group : Items(tile.UnitsData))
        if (group.UnitType == unitType) return group.UnitQuantity;
    return 0;
}

}  // namespace gridfront::units
