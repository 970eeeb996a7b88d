/*
 * Works out what a ballistic or nuclear missile strike destroys. Both strikes first pass through
 * Launch, which loads the defender, spends interceptors and counts hits; each then turns hits into
 * losses in its own way, and Conclude rates the result from strength before and after. The units
 * and the map cell passed in are not changed: losses come back in the result for the caller to
 * apply. The lowered interceptor stock stays in the state's Defender copy, which nothing here
 * saves.
 */
#include "combat/missile_strikes.h"

#include <algorithm>
#include <cstdint>

#include "combat/combat_math.h"
#include "rules/constants_combat2.h"
#include "state/zorv_handler.h"

namespace gridfront::BattleCalculator {

namespace C = Constants;
using combat::DrawFloat;
using combat::DrawInclusive;
using combat::RoundHalfEven;

namespace {

// Null becomes an empty list, so callers need no null check of their own.
UnitList CopyOf(const UnitList* units) { return units != nullptr ? *units : UnitList{}; }

// Interception and hits, shared by both strikes. False when nothing reaches the target; the
// result then stands at casualty level 1 with the stack handed back unchanged.
bool Launch(Zorv_Handler& state, MissileStrikeResult& r, int defenderPlayerID, int launched,
            const UnitList* targetUnits, int volleyLimit, int hitChance) {
    r.AttackerMissilesLaunched = launched;
    // With nothing launched the defender is not even loaded, so the Defender copy keeps its
    // earlier contents.
    if (launched < 1) {
        r.DefenderRemainingUnits = CopyOf(targetUnits);
        return false;
    }
    state.getDefenderPlayerData(defenderPlayerID);
    // A reference, so lowering it below changes the Defender copy itself.
    int& stock = state.Defender.AntiBallisticMissiles;
    // One interceptor stops one missile. With 10 launched and a stock of 4, 4 are spent and 6 get
    // through. The max keeps a negative stock from adding missiles.
    const int spent = std::max(std::min(stock, launched), 0);
    r.DefenderAntiBallisticMissilesUsed = spent;
    r.MissilesIntercepted = spent;
    stock = std::max(0, stock - spent);
    const int penetrating = launched - spent;
    int hits = 0;
    // A small volley draws for each missile: a value from 0 to 99 below the chance is a hit, so
    // the chance is a percentage. Above the limit one calculation covers the whole volley, which
    // bounds the number of draws.
    if (penetrating > 0 && penetrating <= volleyLimit) {
        for (int i = 0; i < penetrating; ++i)
            if (DrawInclusive(0, 99) < hitChance) ++hits;
    } else if (penetrating > volleyLimit) {
        hits =
            combat::VolleyHits(combat::VolleyExpected(static_cast<float>(hitChance), penetrating), 0.05f, penetrating);
    }
    r.MissilesThatHitTarget = hits;
    // Reached both when all missiles were stopped and when those that got through missed.
    if (hits == 0) {
        r.DefenderRemainingUnits = CopyOf(targetUnits);
        return false;
    }
    return true;
}

// Turns the lost share into a level from 2 to 8; level 1 is left for strikes that never hit. A
// share of 0.2 still gives 3, and 0.5 gives 5. The last step starts at 0.999 so that float
// rounding cannot hide a total loss.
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
    // The first test keeps a target that had no strength to begin with from counting as wiped out.
    r.TargetWipedOut = before > 0.01f && after <= 0.01f;
    float share = 0.0f;
    // Strength falling from 100 to 70 is a share of 0.3, level 4. With next to no strength before,
    // dividing would be meaningless, so any damage counts as a total loss.
    if (before > 0.001f)
        share = (before - after) / before;
    else if (damage)
        share = 1.0f;
    r.CasualtyLevel = CasualtyLevelOf(damage, std::clamp(share, 0.0f, 1.0f));
}

// Null when the cell is missing, has no city or carries no city data. The tests run in that order
// so the first entry is read just when it exists.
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

// A 0 also acts as a filter: the nuclear strike leaves such units out when it shares out its hits.
int GetNuclearDamageMax(int unitType) {
    switch (unitType) {
        case unit::Troops:
            return C::NuclearAttackLossMaxCaseHitTroops;
        case unit::ArmoredVehicles:
            return C::NuclearAttackLossMaxCaseHitArmoredVehicles;
        case unit::Tanks:
            return C::NuclearAttackLossMaxCaseHitTanks;
        case unit::Artillery:
            return C::NuclearAttackLossMaxCaseHitArtillery;
        case unit::AntiAir:
            return C::NuclearAttackLossMaxCaseHitAntiAir;
        case unit::TransportShips:
            return C::NuclearAttackLossMaxCaseHitTransportShips;
        case unit::Battleships:
            return C::NuclearAttackLossMaxCaseHitBattleships;
        case unit::AircraftCarriers:
            return C::NuclearAttackLossMaxCaseHitAircraftCarriers;
        case unit::Submarines:
            return C::NuclearAttackLossMaxCaseHitSubmarines;
        default:
            return 0;
    }
}

BallisticStrikeResult CalculateBallisticStrikeOutcome(Zorv_Handler& state, int /*attackerPlayerID*/,
                                                      int defenderPlayerID, int attackerBallisticMissilesLaunched,
                                                      const UnitList* targetUnits, const MapTileEntry* targetTileEntry,
                                                      int warActionID) {
    BallisticStrikeResult r;
    if (!Launch(state, r, defenderPlayerID, attackerBallisticMissilesLaunched, targetUnits, 200,
                C::BallisticAttackPrecentHitChance))
        return r;
    // Upper limit on troops killed; each branch caps it at the troops present.
    const int kills = r.MissilesThatHitTarget * C::BallisticAttackLossMaxCaseHitTroops;
    float before = 0.0f, after = 0.0f;
    bool damage = false;
    if (warActionID == 110 && targetUnits != nullptr) {
        UnitList remaining = *targetUnits;
        before = CalculateTotalPower(state.Defender, remaining);
        if (!remaining.empty()) {
            // Ballistic missiles kill troops and no other unit type. Kills beyond this entry's
            // quantity are lost.
            auto troops = std::find_if(remaining.begin(), remaining.end(),
                                       [](const UnitsDataEntry& u) { return u.UnitType == unit::Troops; });
            if (troops != remaining.end()) {
                const int killed = std::min(troops->UnitQuantity, kills);
                if (killed >= 1) {
                    troops->UnitQuantity -= killed;
                    r.DefenderUnitLosses[unit::Troops] += killed;
                    damage = true;
                }
            }
        }
        // Emptied entries go before the strength is measured again, so the returned stack holds no
        // units of quantity 0.
        std::erase_if(remaining, [](const UnitsDataEntry& u) { return u.UnitQuantity <= 0; });
        after = CalculateTotalPower(state.Defender, remaining);
        // Moved out last, because the strength above still needed the list.
        r.DefenderRemainingUnits = std::move(remaining);
    } else if ((warActionID == 209 || warActionID == 217) && targetTileEntry != nullptr) {
        // A garrison is measured in troops rather than power, so losing the last of them rates as
        // wiped out even if other garrison units remain.
        int troops = 0;
        if (warActionID == 209) {
            if (const auto* city = TargetCity(targetTileEntry)) troops = city->CityDefendingTroops;
        } else if (const auto* site = TargetSite(targetTileEntry)) {
            troops = site->ResourceDefendingTroops;
        }
        const int killed = std::min(troops, kills);
        if (killed > 0) {
            r.DefenderGarrisonLosses[unit::Troops] = killed;
            damage = true;
        }
        before = static_cast<float>(troops);
        after = static_cast<float>(troops - killed);
    }
    Conclude(r, before, after, damage);
    return r;
}

NuclearStrikeResult CalculateNuclearStrikeOutcome(Zorv_Handler& state, int /*attackerPlayerID*/, int defenderPlayerID,
                                                  int attackerBallisticMissilesLaunched, const UnitList* targetUnits,
                                                  const MapTileEntry* targetTileEntry, int warActionID) {
    NuclearStrikeResult r;
    if (!Launch(state, r, defenderPlayerID, attackerBallisticMissilesLaunched, targetUnits, 50,
                C::NuclearAttackPrecentHitChance))
        return r;

    // Stack and garrison strikes share the loss loop below; they differ in where the units come
    // from and where the losses are recorded.
    const bool stackStrike = warActionID == 111 || warActionID == 112;
    const bool garrisonStrike = warActionID == 210 || warActionID == 218;
    UnitList work;
    if (stackStrike) {
        work = CopyOf(targetUnits);
    } else if (garrisonStrike && targetTileEntry != nullptr) {
        // The garrison's counts are turned into a temporary unit list under the cell's owner, so
        // it can be handled like a stack.
        const int owner = targetTileEntry->Ownership;
        auto add = [&](int type, int count) {
            // Types with no units are left out and so draw no hits.
            if (count >= 1) work.push_back({0, owner, type, count});
        };
        if (warActionID == 210) {
            if (const auto* city = TargetCity(targetTileEntry)) {
                add(unit::Troops, city->CityDefendingTroops);
                add(unit::ArmoredVehicles, city->CityDefendingAPCs);
                add(unit::Tanks, city->CityDefendingTanks);
                add(unit::Artillery, city->CityDefendingArtillery);
                add(unit::AntiAir, city->CityDefendingAntiAir);
            }
        } else if (const auto* site = TargetSite(targetTileEntry)) {
            add(unit::Troops, site->ResourceDefendingTroops);
            add(unit::ArmoredVehicles, site->ResourceDefendingAPCs);
            add(unit::Tanks, site->ResourceDefendingTanks);
            add(unit::AntiAir, site->ResourceDefendingAntiAir);
        }
    }

    // Taken before the losses, as the loop below changes this same list.
    const float before = CalculateTotalPower(state.Defender, work);
    std::vector<std::size_t> targets;
    // Stores positions in the list, so no entry may be removed until the loop is done.
    for (std::size_t i = 0; i < work.size(); ++i)
        if (work[i].UnitQuantity > 0 && GetNuclearDamageMax(work[i].UnitType) > 0) targets.push_back(i);
    bool damage = false;
    const int hits = r.MissilesThatHitTarget;
    const int n = static_cast<int>(targets.size());
    auto& losses = stackStrike ? r.DefenderUnitLosses : r.DefenderGarrisonLosses;
    for (int k = 0; k < n; ++k) {
        // Hits are shared evenly and the first targets take the remainder: 7 hits on 3 targets
        // give 3, 2 and 2. With no targets the loop does not run, so there is no division by zero.
        const int targetHits = hits / n + (k < hits % n ? 1 : 0);
        if (targetHits < 1) continue;
        UnitsDataEntry& entry = work[targets[static_cast<std::size_t>(k)]];
        // Multiplied in 64 bits and then brought back into int range, so many hits cannot
        // overflow.
        const int wanted = ClampToInt(std::int64_t{targetHits} * GetNuclearDamageMax(entry.UnitType));
        // Hits beyond what an entry can lose are not passed on to the next target.
        const int lost = std::min(entry.UnitQuantity, wanted);
        if (lost >= 1) {
            entry.UnitQuantity -= lost;
            // Added up, because several entries may share a unit type.
            losses[entry.UnitType] += lost;
            damage = true;
        }
    }

    float after = 0.0f;
    if (stackStrike) {
        // A stack goes back without its emptied entries; a garrison strike reports losses alone
        // and leaves the remaining units empty.
        std::erase_if(work, [](const UnitsDataEntry& u) { return u.UnitQuantity <= 0; });
        after = CalculateTotalPower(state.Defender, work);
        r.DefenderRemainingUnits = std::move(work);
    } else if (garrisonStrike) {
        after = CalculateTotalPower(state.Defender, work);
    }
    Conclude(r, before, after, damage);
    return r;
}

}  // namespace gridfront::BattleCalculator
