#include "combat/battle_garrison.h"

namespace gridfront::BattleCalculator {
namespace {

void AddIfAny(UnitList& list, int owner, int type, int count) {
    if (count >= 1) list.push_back({0, owner, type, count});
}

void ApplyToCounter(int& counter, int type, const UnitCountMap& damage) {
    if (const int* d = damage.Find(type)) {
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
    const int owner = entityOwnerIfKnown != 0 ? entityOwnerIfKnown : tileEntry->_Ownership;
    if (tileEntry->_CityID >= 1) {
        for (const auto& c : tileEntry->_CitiesData) {
            if (c._CityDesignatedID != tileEntry->_CityID) continue;
            AddIfAny(list, owner, 1, c._CityDefendingTroops);
            AddIfAny(list, owner, 2, c._CityDefendingAPCs);
            AddIfAny(list, owner, 3, c._CityDefendingTanks);
            AddIfAny(list, owner, 4, c._CityDefendingArtillery);
            AddIfAny(list, owner, 5, c._CityDefendingAntiAir);
            break;
        }
        return list;
    }
    if (tileEntry->_ResourceID >= 1) {
        for (const auto& r : tileEntry->_ResourcesData) {
            if (r._ResourceDesignatedID != tileEntry->_ResourceID) continue;
            AddIfAny(list, owner, 1, r._ResourceDefendingTroops);
            AddIfAny(list, owner, 2, r._ResourceDefendingAPCs);
            AddIfAny(list, owner, 3, r._ResourceDefendingTanks);
            AddIfAny(list, owner, 5, r._ResourceDefendingAntiAir);
            break;
        }
    }
    return list;
}

void ApplyBombingDamageToTarget(MapTileEntry* targetTileEntry, const UnitCountMap& damageDealt,
                                int originalWarActionID) {
    if (!targetTileEntry || damageDealt.Empty()) return;
    MapTileEntry& tile = *targetTileEntry;
    if ((originalWarActionID == 108 || originalWarActionID == 109) && tile._UnitsID >= 1) {
        UnitList kept;
        for (const auto& u : tile._UnitsData) {
            const int damage = damageDealt.Get(u._UnitType);
            const long long left = static_cast<long long>(u._UnitQuantity) - damage;
            if (left > 0) {
                UnitsDataEntry e = u;
                e._UnitQuantity = left > INT32_MAX ? INT32_MAX : static_cast<int>(left);
                kept.push_back(e);
            }
            if (damage > 0) RecordDefenderLossGlobally(u._UnitType, damage);
        }
        tile._UnitsData = std::move(kept);
        return;
    }
    // A cell holds one city or one site: the first record is the one hit.
    if (tile._CityID >= 1) {
        if (!tile._CitiesData.empty()) RecordAndApplyGarrisonLosses(&tile._CitiesData.front(), damageDealt);
    } else if (tile._ResourceID >= 1 && !tile._ResourcesData.empty()) {
        RecordAndApplyGarrisonLosses(&tile._ResourcesData.front(), damageDealt);
    }
}

void RecordAndApplyGarrisonLosses(CitiesDataEntry* city, const UnitCountMap& damageDealt) {
    if (!city) return;
    ApplyToCounter(city->_CityDefendingTroops, 1, damageDealt);
    ApplyToCounter(city->_CityDefendingAPCs, 2, damageDealt);
    ApplyToCounter(city->_CityDefendingTanks, 3, damageDealt);
    ApplyToCounter(city->_CityDefendingArtillery, 4, damageDealt);
    ApplyToCounter(city->_CityDefendingAntiAir, 5, damageDealt);
}

void RecordAndApplyGarrisonLosses(ResourcesDataEntry* resource, const UnitCountMap& damageDealt) {
    if (!resource) return;
    ApplyToCounter(resource->_ResourceDefendingTroops, 1, damageDealt);
    ApplyToCounter(resource->_ResourceDefendingAPCs, 2, damageDealt);
    ApplyToCounter(resource->_ResourceDefendingTanks, 3, damageDealt);
    ApplyToCounter(resource->_ResourceDefendingAntiAir, 5, damageDealt);
}

void RecordDefenderLossGlobally(int unitType, int quantity) {
    if ((unitType >= 1 && unitType <= 5) || (unitType >= 11 && unitType <= 13))
        battlestate::AddDefenderLost(unitType, quantity);
}

}  // namespace gridfront::BattleCalculator
