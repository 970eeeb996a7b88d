#include "combat/battle_garrison.h"

namespace gridfront::BattleCalculator {
namespace {

void AddIfAny(UnitList& list, int owner, int type, int count) {
    if (count >= 1) list.push_back({0, owner, type, count});
}

void ApplyToCounter(int& counter, int type, const UnitCountMap& damage) {
    if (const int* d = damage.find(type)) {
        const long long after = static_cast<long long>(counter) - *d;
        counter = after > 0 ? (after > INT32_MAX ? INT32_MAX : static_cast<int>(after)) : 0;
        if (*d > 0) RecordDefenderLossGlobally(type, *d);
    } else if (counter < 0) {
        counter = 0;
    }
}

}  // namespace

UnitList GetDefendersFromTileEntity(const MapTileEntry* tileEntry, int entityOwnerIfKnown) {
    UnitList list;
    if (!tileEntry) return list;
    const int owner = entityOwnerIfKnown != 0 ? entityOwnerIfKnown : tileEntry->Ownership;
    if (tileEntry->CityID >= 1 && tileEntry->CitiesData) {
        for (const auto& c : *tileEntry->CitiesData) {
            if (c.CityDesignatedID != tileEntry->CityID) continue;
            AddIfAny(list, owner, 1, c.CityDefendingTroops);
            AddIfAny(list, owner, 2, c.CityDefendingAPCs);
            AddIfAny(list, owner, 3, c.CityDefendingTanks);
            AddIfAny(list, owner, 4, c.CityDefendingArtillery);
            AddIfAny(list, owner, 5, c.CityDefendingAntiAir);
            break;
        }
        return list;
    }
    if (tileEntry->ResourceID >= 1 && tileEntry->ResourcesData) {
        for (const auto& r : *tileEntry->ResourcesData) {
            if (r.ResourceDesignatedID != tileEntry->ResourceID) continue;
            AddIfAny(list, owner, 1, r.ResourceDefendingTroops);
            AddIfAny(list, owner, 2, r.ResourceDefendingAPCs);
            AddIfAny(list, owner, 3, r.ResourceDefendingTanks);
            AddIfAny(list, owner, 5, r.ResourceDefendingAntiAir);
            break;
        }
    }
    return list;
}

void ApplyBombingDamageToTarget(MapTileEntry* targetTileEntry, const UnitCountMap& damageDealt,
                                int originalWarActionID) {
    if (!targetTileEntry || damageDealt.empty()) return;
    MapTileEntry& tile = *targetTileEntry;
    if ((originalWarActionID == 108 || originalWarActionID == 109) && tile.UnitsID >= 1 && tile.UnitsData) {
        UnitList kept;
        for (const auto& u : *tile.UnitsData) {
            const int damage = combat::CountOf(damageDealt, u.UnitType);
            const long long left = static_cast<long long>(u.UnitQuantity) - damage;
            if (left > 0) {
                UnitsDataEntry e = u;
                e.UnitQuantity = left > INT32_MAX ? INT32_MAX : static_cast<int>(left);
                kept.push_back(e);
            }
            if (damage > 0) RecordDefenderLossGlobally(u.UnitType, damage);
        }
        tile.UnitsData = NewList(std::move(kept));
        return;
    }
    // A cell holds one city or one site: the first record is the one hit.
    if (tile.CityID >= 1 && tile.CitiesData) {
        if (!tile.CitiesData->empty()) RecordAndApplyGarrisonLosses(&tile.CitiesData->front(), damageDealt);
    } else if (tile.ResourceID >= 1 && tile.ResourcesData && !tile.ResourcesData->empty()) {
        RecordAndApplyGarrisonLosses(&tile.ResourcesData->front(), damageDealt);
    }
}

void RecordAndApplyGarrisonLosses(CitiesDataEntry* city, const UnitCountMap& damageDealt) {
    if (!city) return;
    ApplyToCounter(city->CityDefendingTroops, 1, damageDealt);
    ApplyToCounter(city->CityDefendingAPCs, 2, damageDealt);
    ApplyToCounter(city->CityDefendingTanks, 3, damageDealt);
    ApplyToCounter(city->CityDefendingArtillery, 4, damageDealt);
    ApplyToCounter(city->CityDefendingAntiAir, 5, damageDealt);
}

void RecordAndApplyGarrisonLosses(ResourcesDataEntry* resource, const UnitCountMap& damageDealt) {
    if (!resource) return;
    ApplyToCounter(resource->ResourceDefendingTroops, 1, damageDealt);
    ApplyToCounter(resource->ResourceDefendingAPCs, 2, damageDealt);
    ApplyToCounter(resource->ResourceDefendingTanks, 3, damageDealt);
    ApplyToCounter(resource->ResourceDefendingAntiAir, 5, damageDealt);
}

void RecordDefenderLossGlobally(int unitType, int quantity) {
    if ((unitType >= 1 && unitType <= 5) || (unitType >= 11 && unitType <= 13))
        battlestate::AddDefenderLost(unitType, quantity);
}

}  // namespace gridfront::BattleCalculator
