/*
 * Reads the garrison counters of a city or resource site into a unit list for the combat rules,
 * and subtracts damage maps from those counters or from a stack on the cell.
 * ApplyBombingDamageToTarget picks the target from the war action and the cell's ids, then either
 * rebuilds the stack's list itself or hands the first city or site record to
 * RecordAndApplyGarrisonLosses. Positive damage on both routes goes to RecordDefenderLossGlobally,
 * which decides by unit type whether the war record counts it.
 */
#include "combat/battle_garrison.h"

#include <cstdint>

#include "state/war_record.h"

namespace gridfront::BattleCalculator {
namespace {

// Zero and negative counters give no entry, so a garrison list holds just the kinds that are
// present.
void AddIfAny(UnitList& list, int owner, int type, int count) {
    if (count >= 1) list.push_back({0, owner, type, count});
}

// A count less the damage, never below 0.
int LeftAfter(int count, int damage) {
    // The subtraction is done in 64 bits so that extreme operands cannot overflow int before the
    // clamp. A count of 30 with damage 50 gives -20, which is returned as 0.
    const int left = ClampToInt(std::int64_t{count} - damage);
    return left > 0 ? left : 0;
}

// The counter is changed in place through the reference. A type absent from the damage map keeps
// its counter, except that a negative one is raised to 0.
void ApplyToCounter(WarRecord& war, int& counter, int type, const UnitCountMap& damage) {
    if (const int* d = damage.find(type)) {
        counter = LeftAfter(counter, *d);
        if (*d > 0) RecordDefenderLossGlobally(war, type, *d);
    } else if (counter < 0) {
        counter = 0;
    }
}

}  // namespace

// A null cell gives an empty list. The site is looked at just when the cell has no city id or no
// city list.
UnitList GetDefendersFromTileEntity(const MapTileEntry* tileEntry, int entityOwnerIfKnown) {
    UnitList list;
    if (!tileEntry) return list;
    const int owner = entityOwnerIfKnown != 0 ? entityOwnerIfKnown : tileEntry->Ownership;
    if (tileEntry->CityID >= 1 && tileEntry->CitiesData) {
        for (const auto& c : *tileEntry->CitiesData) {
            if (c.CityDesignatedID != tileEntry->CityID) continue;
            AddIfAny(list, owner, unit::Troops, c.CityDefendingTroops);
            AddIfAny(list, owner, unit::ArmoredVehicles, c.CityDefendingAPCs);
            AddIfAny(list, owner, unit::Tanks, c.CityDefendingTanks);
            AddIfAny(list, owner, unit::Artillery, c.CityDefendingArtillery);
            AddIfAny(list, owner, unit::AntiAir, c.CityDefendingAntiAir);
            break;
        }
        // Returns even if no record matched the id, so a cell with a city id never falls back to
        // its site.
        return list;
    }
    if (tileEntry->ResourceID >= 1 && tileEntry->ResourcesData) {
        for (const auto& r : *tileEntry->ResourcesData) {
            if (r.ResourceDesignatedID != tileEntry->ResourceID) continue;
            AddIfAny(list, owner, unit::Troops, r.ResourceDefendingTroops);
            AddIfAny(list, owner, unit::ArmoredVehicles, r.ResourceDefendingAPCs);
            AddIfAny(list, owner, unit::Tanks, r.ResourceDefendingTanks);
            AddIfAny(list, owner, unit::AntiAir, r.ResourceDefendingAntiAir);
            break;
        }
    }
    return list;
}

void ApplyBombingDamageToTarget(WarRecord& war, MapTileEntry* targetTileEntry, const UnitCountMap& damageDealt,
                                int originalWarActionID) {
    if (!targetTileEntry || damageDealt.empty()) return;
    MapTileEntry& tile = *targetTileEntry;
    // With 108 or 109 but no stack on the cell, control goes on to the garrison code below.
    if ((originalWarActionID == 108 || originalWarActionID == 109) && tile.UnitsID >= 1 && tile.UnitsData) {
        UnitList kept;
        for (const auto& u : *tile.UnitsData) {
            const int damage = combat::CountOf(damageDealt, u.UnitType);
            const int left = LeftAfter(u.UnitQuantity, damage);
            if (left > 0) {
                // The entry is copied so that its other fields survive; groups left with 0 are not
                // kept.
                UnitsDataEntry e = u;
                e.UnitQuantity = left;
                kept.push_back(e);
            }
            if (damage > 0) RecordDefenderLossGlobally(war, u.UnitType, damage);
        }
        // The survivors go into a new list, and the old one is not edited.
        tile.UnitsData = NewList(std::move(kept));
        return;
    }
    // A cell holds one city or one site: the first record is the one hit.
    if (tile.CityID >= 1 && tile.CitiesData) {
        // An empty city list ends the matter here: the site branch is not tried.
        if (!tile.CitiesData->empty()) RecordAndApplyGarrisonLosses(war, &tile.CitiesData->front(), damageDealt);
    } else if (tile.ResourceID >= 1 && tile.ResourcesData && !tile.ResourcesData->empty()) {
        RecordAndApplyGarrisonLosses(war, &tile.ResourcesData->front(), damageDealt);
    }
}

void RecordAndApplyGarrisonLosses(WarRecord& war, CitiesDataEntry* city, const UnitCountMap& damageDealt) {
    if (!city) return;
    ApplyToCounter(war, city->CityDefendingTroops, unit::Troops, damageDealt);
    ApplyToCounter(war, city->CityDefendingAPCs, unit::ArmoredVehicles, damageDealt);
    ApplyToCounter(war, city->CityDefendingTanks, unit::Tanks, damageDealt);
    ApplyToCounter(war, city->CityDefendingArtillery, unit::Artillery, damageDealt);
    ApplyToCounter(war, city->CityDefendingAntiAir, unit::AntiAir, damageDealt);
}

// A site has no artillery counter here, so artillery in the damage map changes nothing and records
// no loss.
void RecordAndApplyGarrisonLosses(WarRecord& war, ResourcesDataEntry* resource, const UnitCountMap& damageDealt) {
    if (!resource) return;
    ApplyToCounter(war, resource->ResourceDefendingTroops, unit::Troops, damageDealt);
    ApplyToCounter(war, resource->ResourceDefendingAPCs, unit::ArmoredVehicles, damageDealt);
    ApplyToCounter(war, resource->ResourceDefendingTanks, unit::Tanks, damageDealt);
    ApplyToCounter(war, resource->ResourceDefendingAntiAir, unit::AntiAir, damageDealt);
}

// Both tests are ranges over the unit type numbers, so renumbering or inserting kinds changes what
// is counted.
void RecordDefenderLossGlobally(WarRecord& war, int unitType, int quantity) {
    const bool land = unitType >= unit::Troops && unitType <= unit::AntiAir;
    const bool ship = unitType >= unit::TransportShips && unitType <= unit::AircraftCarriers;
    if (land || ship) war.AddDefenderLost(unitType, quantity);
}

}  // namespace gridfront::BattleCalculator
