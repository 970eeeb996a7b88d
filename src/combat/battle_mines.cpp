/*
 * Takes mine losses out of the stack on a cell and books them as attacker losses on the war
 * record. Land and sea mines share ApplyMine and differ in the function that gives a percentage
 * per unit type. Each group that can be hit gets its own draw, and emptied groups are removed once
 * the loop is over.
 */
#include "combat/battle_mines.h"

#include "rules/constants_combat.h"
#include "state/war_record.h"

namespace gridfront::BattleCalculator {
namespace {

using namespace gridfront::Constants;

// A result of 0 means this mine cannot hurt the type, and ApplyMine then skips the group without a
// draw.
int LandMinePercent(int unitType) {
    switch (unitType) {
        case unit::Troops:
            return LandMineCanHitPrecentTroops;
        case unit::ArmoredVehicles:
            return LandMineCanHitPrecentAPCs;
        case unit::Tanks:
            return LandMineCanHitPrecentTanks;
        case unit::Artillery:
            return LandMineCanHitPrecentArtillery;
        case unit::AntiAir:
            return LandMineCanHitPrecentAntiAir;
        default:
            return 0;
    }
}

int SeaMinePercent(int unitType) {
    switch (unitType) {
        case unit::TransportShips:
            return SeaMineCanHitPrecentTransportShips;
        case unit::Battleships:
            return SeaMineCanHitPrecentBattleships;
        case unit::AircraftCarriers:
            return SeaMineCanHitPrecentAircraftCarriers;
        case unit::Submarines:
            return SeaMineCanHitPrecentSubmarines;
        default:
            return 0;
    }
}

void ApplyMine(WarRecord& war, MapTileEntry* tile, int (*percentFor)(int)) {
    if (!tile || !tile->UnitsData) return;
    auto& units = *tile->UnitsData;
    // Marks groups by index, so the list keeps its size and order while the loop holds references
    // into it.
    std::vector<bool> emptied(units.size(), false);
    bool anyEmptied = false;
    for (std::size_t i = 0; i < units.size(); ++i) {
        auto& u = units[i];
        const int percent = percentFor(u.UnitType);
        if (percent == 0 || u.UnitQuantity <= 0) continue;
        // The share is taken in single precision, division first: 15 % of 100 comes out a hair above 15.
        const int maxLoss =
            combat::CeilToInt(static_cast<float>(percent) / 100.0f * static_cast<float>(u.UnitQuantity));
        // The lower bound of 1 means a group that is hit loses at least one unit, so a group of
        // one is wiped out. For 15 % of 100 the ceiling is 16, and the draw runs from 1 to 16.
        int loss = combat::DrawInclusive(1, maxLoss > 1 ? maxLoss : 1);
        if (loss > u.UnitQuantity) loss = u.UnitQuantity;
        u.UnitQuantity -= loss;
        war.AddAttackerLost(u.UnitType, loss);
        if (u.UnitQuantity <= 0) emptied[i] = anyEmptied = true;
    }
    // Only the groups this mine emptied go; groups that were already empty stay where they are.
    if (anyEmptied) {
        UnitList kept;
        for (std::size_t i = 0; i < units.size(); ++i)
            if (!emptied[i]) kept.push_back(units[i]);
        // Assigns into the existing list object, so the cell's UnitsData still refers to the same
        // list.
        units = std::move(kept);
    }
}

}  // namespace

void CalculateAndApplyMinesDamage(WarRecord& war, MapTileEntry* unitTileEntry) {
    ApplyMine(war, unitTileEntry, LandMinePercent);
}
void CalculateAndApplySeaMinesDamage(WarRecord& war, MapTileEntry* unitTileEntry) {
    ApplyMine(war, unitTileEntry, SeaMinePercent);
}

}  // namespace gridfront::BattleCalculator
