/*
 * Resolves one-sided bombardments by artillery or battleships against a list of target entries.
 * The two Calculate functions only describe their weapon in a StrikeKind and hand over to Strike,
 * which shares out the shells, draws hits and damage, takes losses from its own copy of the
 * targets and grades the power lost as a casualty level. Per-type chances and damage limits come
 * from the lookup functions, where 0 marks a kind that cannot be hit. Draws run target by target
 * in list order, so reordering targets changes the outcome for the same random sequence.
 */
#include "combat/battle_shelling.h"

#include <array>
#include <cstdint>

#include "rules/constants_combat.h"
#include "state/working_copy.h"

namespace gridfront::BattleCalculator {
namespace {

using namespace gridfront::Constants;

// Lets one routine serve both weapons. The two Calculate functions fill it by position, so a field
// added or moved here must be moved in both initialisers too.
struct StrikeKind {
    int firingType;
    float techStep;       // chance per level the attacker is ahead, as a fraction of 100
    float defenceStep;    // chance per level the target is ahead
    int drawLimit;        // up to this many shells per entry are drawn one by one
    float volleySpread;   // share of the expected hits beyond that
    bool skipTinyVolley;  // artillery gives up on a volley expected to hit nothing
    bool drawPerHit;      // the navy draws the damage of every hit on its own
    bool naval;
    bool artillery;
};

float HitChance(const StrikeKind& k, int type) {
    return k.artillery ? GetArtilleryHitChanceForUnitType(type) : GetNavyAttackHitChanceForUnitType(type, k.naval);
}
int DamageFactor(const StrikeKind& k, int type) {
    return k.artillery ? GetArtilleryLossMaxCaseHitUnitType(type) : GetNavyAttackLossMaxCaseHitUnitType(type, k.naval);
}

// Thresholds are tested upwards and each upper bound belongs to the lower level, so a share of
// exactly 0.25 is level 3. Any loss lifts the result to at least 2, even when the power share is
// below 0.01.
int ArtilleryLevel(float share, bool lossCaused) {
    if (share < 0.01f && !lossCaused) return 1;
    if (share <= 0.1f) return 2;
    if (share <= 0.25f) return 3;
    if (share <= 0.5f) return 4;
    if (share <= 0.75f) return 5;
    if (share <= 0.9f) return 6;
    if (share < 0.999f) return 7;
    return 8;
}

// Here a bound belongs to the higher level: a share of exactly 0.25 is level 4, not 3 as for
// artillery. Level 8 needs an empty target list, so 0.95 of the power lost with one unit surviving
// is 7.
int NavyLevel(float share, bool lossCaused, bool wipedOut) {
    if (wipedOut) return 8;
    if (!lossCaused) return 1;
    if (share >= 0.9f) return 7;
    if (share >= 0.75f) return 6;
    if (share >= 0.5f) return 5;
    if (share >= 0.25f) return 4;
    if (share >= 0.1f) return 3;
    return 2;
}

ArtilleryStrikeResult Strike(const StrikeKind& k, const PlayerCopy& attacker, const PlayerCopy& defender,
                             const UnitList& firing, const UnitList& targets) {
    ArtilleryStrikeResult result;
    const UnitsDataEntry* shooters = nullptr;
    bool anyFiring = false;
    for (const auto& u : firing) {
        if (u.UnitType != k.firingType) continue;
        if (!shooters) shooters = &u;
        if (u.UnitQuantity > 0) anyFiring = true;
    }
    result.DefenderRemainingUnits = targets;
    // Enters each target kind before anything is drawn, so the losses follow the target order and
    // also list kinds that lose nothing.
    for (const auto& u : targets) result.DefenderUnitLosses[u.UnitType];
    if (!anyFiring || targets.empty()) return result;

    UnitList& work = result.DefenderRemainingUnits;
    const int shells = shooters->UnitQuantity;
    const int t = combat::TechAtLeastOne(attacker.TechnologyOfUnit(k.firingType));

    // Chance per entry; kinds this strike cannot hit are never targets.
    std::vector<float> chance(work.size(), 0.0f);
    std::vector<int> targetOrder;
    for (std::size_t i = 0; i < work.size(); ++i) {
        const auto& u = work[i];
        const float base = HitChance(k, u.UnitType);
        if (u.UnitQuantity < 1 || base <= 0.0f) continue;
        const int d = combat::TechAtLeastOne(getDefenderUnitTypeTechnology(defender, u.UnitType));
        float c = base;
        // A step of 0.05 with the attacker three levels ahead adds 3 x 0.05 x 100 = 15 points,
        // turning a base of 40 into 55.
        if (t > d) c = base + static_cast<float>(t - d) * k.techStep * 100.0f;
        if (d > t) c = base - static_cast<float>(d - t) * k.defenceStep * 100.0f;
        chance[i] = combat::Clamp(c, 0.0f, 100.0f);
        // A kind whose chance the technology gap has pushed to nothing gets no shells, which
        // leaves more for the others.
        if (chance[i] > 0.001f) targetOrder.push_back(static_cast<int>(i));
    }

    // Shells per target kind: an even share, the rest one each to the first targets.
    std::array<int, kUnitTypes + 1> allotted{};
    const int n = static_cast<int>(targetOrder.size());
    if (n > 0) {
        // Ten shells over three kinds give 3 each and one extra to the first: 4, 3, 3. Indexing by
        // type holds because a type missing from the chance table has chance 0 and never gets into
        // targetOrder.
        for (int i : targetOrder) allotted[work[i].UnitType] = shells / n;
        for (int j = 0; j < shells % n; ++j) allotted[work[targetOrder[j]].UnitType] += 1;
    }

    bool lossCaused = false;
    for (int i : targetOrder) {
        auto& u = work[i];
        const int s = allotted[u.UnitType];
        if (u.UnitQuantity < 1 || s < 1) continue;
        int hits = 0;
        if (s <= k.drawLimit) {
            for (int shell = 0; shell < s; ++shell)
                if (combat::DrawFloat(0.0f, 100.0f) < chance[i]) ++hits;
        } else {
            const int expected = combat::VolleyExpected(chance[i], s);
            // The navy goes on with an expected count of 0: the volley spread of at least 1 can
            // still turn it into one hit.
            if (k.skipTinyVolley && expected < 1) continue;
            hits = combat::VolleyHits(expected, k.volleySpread, s);
        }
        if (hits < 1) continue;
        const int f = DamageFactor(k, u.UnitType);
        // A damage limit of 0 means no loss, and would leave the draws below with an upper end
        // under their lower one.
        if (f == 0) continue;
        long long destroyed = 0;
        if (k.drawPerHit) {
            for (int h = 0; h < hits; ++h) destroyed += combat::DrawInclusive(1, f * t);
        } else {
            // One draw covers all hits. With 10 hits at technology 3, a limit of 2 gives 30 to 60;
            // a limit of 1 starts from 10 instead of 30, since 30 to 30 would leave nothing to
            // chance. The products are taken in 64 bits and clamped before the draw.
            const std::int64_t hi = std::int64_t{hits} * t * f;
            const std::int64_t lo = f == 1 ? hits : std::int64_t{hits} * t;
            destroyed = combat::DrawInclusive(ClampToInt(lo), ClampToInt(hi));
        }
        // Capping first keeps the quantity from going negative and makes the narrowing to int
        // below lossless.
        if (destroyed > u.UnitQuantity) destroyed = u.UnitQuantity;
        if (destroyed >= 1) {
            u.UnitQuantity -= static_cast<int>(destroyed);
            result.DefenderUnitLosses[u.UnitType] += static_cast<int>(destroyed);
            lossCaused = true;
        }
    }

    // Must wait until the loop is done, because targetOrder and chance hold positions in this
    // list.
    std::erase_if(work, [](const UnitsDataEntry& u) { return u.UnitQuantity <= 0; });
    result.TargetWipedOut = work.empty();

    const float before = CalculateTotalPower(defender, targets);
    const float after = CalculateTotalPower(defender, work);
    float share = 0.0f;
    if (before > 0.001f) {
        share = (before - after) / before;
    } else if (lossCaused) {
        // Without measurable power the division is avoided; 0.01 is enough for level 2, and 1 for
        // level 8.
        share = result.TargetWipedOut ? 1.0f : 0.01f;
    }
    share = combat::Clamp(share, 0.0f, 1.0f);
    result.CasualtyLevel =
        k.artillery ? ArtilleryLevel(share, lossCaused) : NavyLevel(share, lossCaused, result.TargetWipedOut);
    return result;
}

}  // namespace

float GetArtilleryHitChanceForUnitType(int unitType) {
    switch (unitType) {
        case unit::Troops:
            return ArtilleryHitChancePrecentTroops;
        case unit::ArmoredVehicles:
            return ArtilleryHitChancePrecentArmoredVehicles;
        case unit::Tanks:
            return ArtilleryHitChancePrecentTanks;
        case unit::Artillery:
            return ArtilleryHitChancePrecentArtillery;
        case unit::AntiAir:
            return ArtilleryHitChancePrecentAntiAir;
        case unit::Battleships:
            return ArtilleryHitChancePrecentBattleships;
        case unit::AircraftCarriers:
            return ArtilleryHitChancePrecentAircraftCarriers;
        default:
            return 0.0f;
    }
}

int GetArtilleryLossMaxCaseHitUnitType(int unitType) {
    switch (unitType) {
        case unit::Troops:
            return ArtilleryLossMaxCaseHitTroops;
        case unit::ArmoredVehicles:
            return ArtilleryLossMaxCaseHitArmoredVehicles;
        case unit::Tanks:
            return ArtilleryLossMaxCaseHitTanks;
        case unit::Artillery:
            return ArtilleryLossMaxCaseHitArtillery;
        case unit::AntiAir:
            return ArtilleryLossMaxCaseHitAntiAir;
        case unit::Battleships:
            return ArtilleryLossMaxCaseHitBattleships;
        case unit::AircraftCarriers:
            return ArtilleryLossMaxCaseHitAircraftCarriers;
        default:
            return 0;
    }
}

// Each table returns 0 for the other's kinds, so in a mixed list the flag decides which entries
// can be hit at all.
float GetNavyAttackHitChanceForUnitType(int unitType, bool targetIsNaval) {
    if (targetIsNaval) {
        switch (unitType) {
            case unit::TransportShips:
                return NavyAttackHitChanceSeaTransportShips;
            case unit::Battleships:
                return NavyAttackHitChanceSeaBattleships;
            case unit::AircraftCarriers:
                return NavyAttackHitChanceSeaAircraftCarriers;
            case unit::Submarines:
                return NavyAttackHitChanceSeaSubmarines;
            default:
                return 0.0f;
        }
    }
    switch (unitType) {
        case unit::Troops:
            return NavyAttackHitChanceLandTroops;
        case unit::ArmoredVehicles:
            return NavyAttackHitChanceLandArmoredVehicles;
        case unit::Tanks:
            return NavyAttackHitChanceLandTanks;
        case unit::Artillery:
            return NavyAttackHitChanceLandArtillery;
        case unit::AntiAir:
            return NavyAttackHitChanceLandAntiAir;
        default:
            return 0.0f;
    }
}

// Should cover the same types as the matching chance function: a kind with a chance but a limit of
// 0 would use up shells and lose nothing.
int GetNavyAttackLossMaxCaseHitUnitType(int unitType, bool targetIsNaval) {
    if (targetIsNaval) {
        switch (unitType) {
            case unit::TransportShips:
                return NavyAttackLossMaxCaseHitSeaTransportShips;
            case unit::Battleships:
                return NavyAttackLossMaxCaseHitSeaBattleships;
            case unit::AircraftCarriers:
                return NavyAttackLossMaxCaseHitSeaAircraftCarriers;
            case unit::Submarines:
                return NavyAttackLossMaxCaseHitSeaSubmarines;
            default:
                return 0;
        }
    }
    switch (unitType) {
        case unit::Troops:
            return NavyAttackLossMaxCaseHitLandTroops;
        case unit::ArmoredVehicles:
            return NavyAttackLossMaxCaseHitLandArmoredVehicles;
        case unit::Tanks:
            return NavyAttackLossMaxCaseHitLandTanks;
        case unit::Artillery:
            return NavyAttackLossMaxCaseHitLandArtillery;
        case unit::AntiAir:
            return NavyAttackLossMaxCaseHitLandAntiAir;
        default:
            return 0;
    }
}

ArtilleryStrikeResult CalculateArtilleryStrikeOutcome(const PlayerCopy& attacker, const PlayerCopy& defender,
                                                      const UnitList& attackingArtilleryUnits,
                                                      const UnitList& targetUnits) {
    const StrikeKind kind{unit::Artillery,
                          ArtilleryTechHitChanceBonusMultiplier,
                          ArtilleryTargetTechDefenseBonusPerLevel,
                          1000,
                          0.05f,
                          true,
                          false,
                          false,
                          true};
    return Strike(kind, attacker, defender, attackingArtilleryUnits, targetUnits);
}

NavyAttackResult CalculateNavyAttackOutcome(const PlayerCopy& attacker, const PlayerCopy& defender,
                                            const UnitList& attackingBattleshipUnits,
                                            const UnitList& originalTargetUnits, bool targetIsNaval) {
    // Up to 50 shells per kind are drawn singly. At 51 with chance 50 the expected 25.5 rounds to
    // 26, the spread 2.6 to 3, and one draw gives 23 to 29 hits.
    const StrikeKind kind{unit::Battleships,
                          NavyAttackTechHitChanceBonusMultiplier,
                          NavyAttackTargetTechDefenseBonusPerLevel,
                          50,
                          0.1f,
                          false,
                          true,
                          targetIsNaval,
                          false};
    return Strike(kind, attacker, defender, attackingBattleshipUnits, originalTargetUnits);
}

int OutcomeRankOfCasualtyLevel(int casualtyLevel) {
    if (casualtyLevel <= 1) return 0;
    if (casualtyLevel <= 4) return 5;
    // Levels 5, 6 and 7 give 4, 3 and 2; anything from 8 up is held at 1, so the subtraction
    // cannot reach 0, the rank for no win.
    return casualtyLevel >= 8 ? 1 : 9 - casualtyLevel;
}

}  // namespace gridfront::BattleCalculator
