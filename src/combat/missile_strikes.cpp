#include "combat/missile_strikes.h"

#include <algorithm>

#include "combat/combat_math.h"
#include "combat/war_state.h"
#include "rules/constants_combat2.h"

namespace gridfront::BattleCalculator {

namespace C = Constants;
using combat::DrawFloat;
using combat::DrawInclusive;
using combat::RoundHalfEven;

namespace {

UnitList CopyOf(const UnitList* units) { return units != nullptr ? *units : UnitList{}; }

// Interception and hits, shared by both strikes. False when nothing reaches the target; the
// result then stands at casualty level 1 with the stack handed back unchanged.
bool Launch(MissileStrikeResult& r, int defenderPlayerID, int launched, const UnitList* targetUnits, int volleyLimit,
            int hitChance) {
    r.AttackerMissilesLaunched = launched;
    if (launched < 1) {
        r.DefenderRemainingUnits = CopyOf(targetUnits);
        return false;
    }
    Zorv_Handler* s = warstate::State();
    if (s == nullptr) {
        r.DefenderRemainingUnits = CopyOf(targetUnits);
        return false;
    }
    s->getDefenderPlayerData(defenderPlayerID);
    int& stock = s->Defender.AntiBallisticMissiles;
    const int spent = std::max(std::min(stock, launched), 0);
    r.DefenderAntiBallisticMissilesUsed = spent;
    r.MissilesIntercepted = spent;
    stock = std::max(0, stock - spent);
    const int penetrating = launched - spent;
    int hits = 0;
    if (penetrating > 0 && penetrating <= volleyLimit) {
        for (int i = 0; i < penetrating; ++i)
            if (DrawInclusive(0, 99) < hitChance) ++hits;
    } else if (penetrating > volleyLimit) {
        hits =
            combat::VolleyHits(combat::VolleyExpected(static_cast<float>(hitChance), penetrating), 0.05f, penetrating);
    }
    r.MissilesThatHitTarget = hits;
    if (hits == 0) {
        r.DefenderRemainingUnits = CopyOf(targetUnits);
        return false;
    }
    return true;
}

int CasualtyLevelOf(bool damage, float share) {
    if (!damage) return 2;
    if (share <= 0.05f) return 2;
    if (share <= 0.2f) return 3;
    if (share <= 0.4f) return 4;
    if (share <= 0.6f) return 5;
    if (share <= 0.8f) return 6;
    if (share < 0.999f) return 7;
    return 8;
}

void Conclude(MissileStrikeResult& r, float before, float after, bool damage) {
    r.TargetWipedOut = before > 0.01f && after <= 0.01f;
    float share = 0.0f;
    if (before > 0.001f)
        share = (before - after) / before;
    else if (damage)
        share = 1.0f;
    r.CasualtyLevel = CasualtyLevelOf(damage, std::clamp(share, 0.0f, 1.0f));
}

const CitiesDataEntry* TargetCity(const MapTileEntry* cell) {
    return (cell != nullptr && cell->CityID >= 1 && !Items(cell->CitiesData).empty()) ? &cell->CitiesData->front()
                                                                                      : nullptr;
}
const ResourcesDataEntry* TargetSite(const MapTileEntry* cell) {
    return (cell != nullptr && cell->ResourceID >= 1 && !Items(cell->ResourcesData).empty())
               ? &cell->ResourcesData->front()
               : nullptr;
}

}  // namespace

int GetNuclearDamageMax(int unitType) {
    switch (unitType) {
        case 1:
            return C::NuclearAttackLossMaxCaseHitTroops;
        case 2:
            return C::NuclearAttackLossMaxCaseHitArmoredVehicles;
        case 3:
            return C::NuclearAttackLossMaxCaseHitTanks;
        case 4:
            return C::NuclearAttackLossMaxCaseHitArtillery;
        case 5:
            return C::NuclearAttackLossMaxCaseHitAntiAir;
        case 11:
            return C::NuclearAttackLossMaxCaseHitTransportShips;
        case 12:
            return C::NuclearAttackLossMaxCaseHitBattleships;
        case 13:
            return C::NuclearAttackLossMaxCaseHitAircraftCarriers;
        case 14:
            return C::NuclearAttackLossMaxCaseHitSubmarines;
        default:
            return 0;
    }
}

BallisticStrikeResult CalculateBallisticStrikeOutcome(int /*attackerPlayerID*/, int defenderPlayerID,
                                                      int attackerBallisticMissilesLaunched,
                                                      const UnitList* targetUnits, const MapTileEntry* targetTileEntry,
                                                      int warActionID) {
    BallisticStrikeResult r;
    if (!Launch(r, defenderPlayerID, attackerBallisticMissilesLaunched, targetUnits, 200,
                C::BallisticAttackPrecentHitChance))
        return r;
    const int kills = r.MissilesThatHitTarget * C::BallisticAttackLossMaxCaseHitTroops;
    float before = 0.0f, after = 0.0f;
    bool damage = false;
    if (warActionID == 110 && targetUnits != nullptr) {
        UnitList remaining = *targetUnits;
        before = CalculateTotalPower(remaining);
        if (!remaining.empty()) {
            auto troops = std::find_if(remaining.begin(), remaining.end(),
                                       [](const UnitsDataEntry& u) { return u.UnitType == 1; });
            if (troops != remaining.end()) {
                const int killed = std::min(troops->UnitQuantity, kills);
                if (killed >= 1) {
                    troops->UnitQuantity -= killed;
                    r.DefenderUnitLosses[1] += killed;
                    damage = true;
                }
            }
        }
        std::erase_if(remaining, [](const UnitsDataEntry& u) { return u.UnitQuantity <= 0; });
        after = CalculateTotalPower(remaining);
        r.DefenderRemainingUnits = std::move(remaining);
    } else if ((warActionID == 209 || warActionID == 217) && targetTileEntry != nullptr) {
        int troops = 0;
        if (warActionID == 209) {
            if (const auto* city = TargetCity(targetTileEntry)) troops = city->CityDefendingTroops;
        } else if (const auto* site = TargetSite(targetTileEntry)) {
            troops = site->ResourceDefendingTroops;
        }
        const int killed = std::min(troops, kills);
        if (killed > 0) {
            r.DefenderGarrisonLosses[1] = killed;
            damage = true;
        }
        before = static_cast<float>(troops);
        after = static_cast<float>(troops - killed);
    }
    Conclude(r, before, after, damage);
    return r;
}

NuclearStrikeResult CalculateNuclearStrikeOutcome(int /*attackerPlayerID*/, int defenderPlayerID,
                                                  int attackerBallisticMissilesLaunched, const UnitList* targetUnits,
                                                  const MapTileEntry* targetTileEntry, int warActionID) {
    NuclearStrikeResult r;
    if (!Launch(r, defenderPlayerID, attackerBallisticMissilesLaunched, targetUnits, 50,
                C::NuclearAttackPrecentHitChance))
        return r;

    const bool stackStrike = warActionID == 111 || warActionID == 112;
    const bool garrisonStrike = warActionID == 210 || warActionID == 218;
    UnitList work;
    if (stackStrike) {
        work = CopyOf(targetUnits);
    } else if (garrisonStrike && targetTileEntry != nullptr) {
        const int owner = targetTileEntry->Ownership;
        auto add = [&](int type, int count) {
            if (count >= 1) work.push_back({0, owner, type, count});
        };
        if (warActionID == 210) {
            if (const auto* city = TargetCity(targetTileEntry)) {
                add(1, city->CityDefendingTroops);
                add(2, city->CityDefendingAPCs);
                add(3, city->CityDefendingTanks);
                add(4, city->CityDefendingArtillery);
                add(5, city->CityDefendingAntiAir);
            }
        } else if (const auto* site = TargetSite(targetTileEntry)) {
            add(1, site->ResourceDefendingTroops);
            add(2, site->ResourceDefendingAPCs);
            add(3, site->ResourceDefendingTanks);
            add(5, site->ResourceDefendingAntiAir);
        }
    }

    const float before = CalculateTotalPower(work);
    std::vector<std::size_t> targets;
    for (std::size_t i = 0; i < work.size(); ++i)
        if (work[i].UnitQuantity > 0 && GetNuclearDamageMax(work[i].UnitType) > 0) targets.push_back(i);
    bool damage = false;
    const int hits = r.MissilesThatHitTarget;
    const int n = static_cast<int>(targets.size());
    auto& losses = stackStrike ? r.DefenderUnitLosses : r.DefenderGarrisonLosses;
    for (int k = 0; k < n; ++k) {
        const int targetHits = hits / n + (k < hits % n ? 1 : 0);
        if (targetHits < 1) continue;
        UnitsDataEntry& entry = work[targets[static_cast<std::size_t>(k)]];
        const long long wanted = static_cast<long long>(targetHits) * GetNuclearDamageMax(entry.UnitType);
        const int lost = static_cast<int>(std::min<long long>(entry.UnitQuantity, wanted));
        if (lost >= 1) {
            entry.UnitQuantity -= lost;
            losses[entry.UnitType] += lost;
            damage = true;
        }
    }

    float after = 0.0f;
    if (stackStrike) {
        std::erase_if(work, [](const UnitsDataEntry& u) { return u.UnitQuantity <= 0; });
        after = CalculateTotalPower(work);
        r.DefenderRemainingUnits = std::move(work);
    } else if (garrisonStrike) {
        after = CalculateTotalPower(work);
    }
    Conclude(r, before, after, damage);
    return r;
}

}  // namespace gridfront::BattleCalculator
