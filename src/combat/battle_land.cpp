/*
 * Resolves a battle between two unit lists. CalculateBattle sums both strengths, turns their ratio
 * into a band holding a win chance and loss shares, rolls once for the winner and scales the
 * shares by who won. ApplyLosses then splits each list into survivors and losses. A side left
 * empty can overturn the roll afterwards, so the news rank is worked out last, from the corrected
 * winner and loss fractions.
 */
#include "combat/battle_land.h"

#include <cmath>

#include "rules/constants_combat.h"
#include "state/working_copy.h"

namespace gridfront::BattleCalculator {
namespace {

constexpr float kWinnerLossFactor = 0.6f;
constexpr float kLoserLossFactor = 1.1f;

// The upper bound is exclusive, and the chance is in percent while the shares are fractions.
struct RatioBand {
    float below;
    int chance;
    float attackerShare;
    float defenderShare;
};

// The strength ratio decides the win chance and the share of each side's units at stake.
constexpr RatioBand kBands[] = {
    {0.1f, 5, 0.95f, 0.05f},  {0.2f, 10, 0.90f, 0.10f}, {0.3f, 15, 0.85f, 0.15f}, {0.4f, 20, 0.80f, 0.20f},
    {0.5f, 25, 0.75f, 0.25f}, {0.6f, 30, 0.70f, 0.30f}, {0.7f, 35, 0.65f, 0.35f}, {0.8f, 40, 0.60f, 0.40f},
    {0.9f, 45, 0.55f, 0.45f}, {1.0f, 50, 0.50f, 0.50f}, {1.1f, 55, 0.45f, 0.55f}, {1.2f, 60, 0.40f, 0.60f},
    {1.3f, 65, 0.35f, 0.65f}, {1.5f, 70, 0.30f, 0.70f}, {2.0f, 75, 0.25f, 0.75f}, {2.5f, 80, 0.20f, 0.80f},
    {3.0f, 85, 0.15f, 0.85f}, {3.5f, 90, 0.10f, 0.90f}, {4.0f, 95, 0.05f, 0.95f},
};
// Used from ratio 4.0 upwards; its below value is not read.
constexpr RatioBand kOverwhelming = {0.0f, 100, 0.0f, 1.0f};

RatioBand BandFor(float ratio) {
    for (const auto& band : kBands)
        if (ratio < band.below) return band;
    return kOverwhelming;
}

// Looks at types and not quantities, which works because ApplyLosses keeps no entry with fewer
// than one unit.
bool HasTroops(const UnitList& units) {
    for (const auto& u : units)
        if (u.UnitType == unit::Troops) return true;
    return false;
}

// The tests overlap and the first match decides, so their order matters. With a = 0.12 and d =
// 0.88 the earlier tests fail and the rank is 2; with a = 0.27 and d = 0.605 nothing specific fits
// and the rank is 11.
int WinRank(float a, float d) {
    if (d >= 0.95f) {
        if (a < 0.05f) return 1;
        if (a < 0.2f) return 2;
        if (a < 0.35f) return 3;
        if (a < 0.75f) return 4;
        return 5;
    }
    if (a >= 0.75f) return 5;
    if (a >= 0.5f && a >= d - 0.1f) return 5;
    if (d >= 0.75f && a < 0.05f) return 1;
    if (d >= 0.5f && a < 0.2f) return 2;
    if ((d >= 0.75f && a < 0.35f) || (d >= 0.35f && a < 0.2f)) return 3;
    if (d >= 0.5f && d > a && a >= 0.35f && a < 0.75f) return 4;
    if (d > a) return 11;
    return 5;
}

// Mirrors WinRank with the sides swapped: 6 to 10 for the graded cases and 12 for the remainder.
// With a = 0.935 and d = 0.09 the rank is 9.
int LossRank(float a, float d) {
    if (a >= 0.95f) {
        if (d < 0.05f) return 10;
        if (d < 0.2f) return 9;
        if (d < 0.35f) return 8;
        if (d < 0.75f) return 7;
        return 6;
    }
    if (d >= 0.75f) return 6;
    if (d >= 0.5f && d >= a - 0.1f) return 6;
    if (d < 0.05f && a >= 0.75f) return 10;
    if (d < 0.2f && a >= 0.5f) return 9;
    if ((a >= 0.75f && d < 0.35f) || (a >= 0.35f && d < 0.2f)) return 8;
    if (a > d && d >= 0.35f && d < 0.75f && a >= 0.5f) return 7;
    if (a > d) return 12;
    return 6;
}

}  // namespace

// Types in the default case, such as artillery and anti-air, add no strength, yet ApplyLosses
// still takes losses from them.
float GetBasePower(int unitType) {
    switch (unitType) {
        case unit::Troops:
            return 1.0f;
        case unit::ArmoredVehicles:
            return 8.0f;
        case unit::Tanks:
            return 13.0f;
        case unit::TransportShips:
            return 0.01f;
        case unit::Battleships:
            return 15.0f;
        case unit::AircraftCarriers:
            return 35.0f;
        case unit::Submarines:
            return 12.0f;
        default:
            return 0.0f;
    }
}

int getDefenderUnitTypeTechnology(const PlayerCopy& defender, int unitType) {
    return defender.TechnologyOfUnit(unitType);
}

float CalculateTotalPower(const PlayerCopy& defender, const UnitList& units) {
    float total = 0.0f;
    for (const auto& u : units) {
        const float base = GetBasePower(u.UnitType);
        if (base == 0.0f) continue;
        const int tech = getDefenderUnitTypeTechnology(defender, u.UnitType);
        // Each technology level above the first adds 10 %, and level 0 counts like level 1. Ten
        // tanks at level 3 give 13 x 10 x 1.2 = 156.
        const int bonus = tech > 0 ? tech - 1 : 0;
        total += base * static_cast<float>(u.UnitQuantity) * (static_cast<float>(bonus) * 0.1f + 1.0f);
    }
    return total;
}

// Appends to remainingUnits without clearing it, so callers pass a fresh list. Entries below 1
// show up in neither output.
void ApplyLosses(const UnitList& originalUnits, float lossPercent, UnitList& remainingUnits, UnitCountMap& losses) {
    for (const auto& u : originalUnits) {
        if (u.UnitQuantity < 1) continue;
        int lost = combat::FloorToInt(static_cast<float>(u.UnitQuantity) * lossPercent);
        // Small groups would otherwise escape: 3 units at 0.27 give 0.81, floored to 0 and raised
        // to 1. A lone unit is therefore lost at any percent above 0.01.
        if (lost == 0 && lossPercent > 0.01f) lost = 1;
        if (lost > u.UnitQuantity) lost = u.UnitQuantity;
        if (lost < 0) lost = 0;
        losses[u.UnitType] = lost;
        if (u.UnitQuantity - lost >= 1) {
            UnitsDataEntry left = u;
            left.UnitQuantity = u.UnitQuantity - lost;
            remainingUnits.push_back(left);
        }
    }
}

BattleResult CalculateBattle(const PlayerCopy& defender, const UnitList& attackerUnits, const UnitList& defenderUnits,
                             bool isDefenderFortified, bool isDefenderMobileUnit) {
    BattleResult result;
    const float attack = CalculateTotalPower(defender, attackerUnits);
    const float defence = CalculateTotalPower(defender, defenderUnits);

    // No battle: the attacker stakes everything and the defender nothing.
    RatioBand band = {0.0f, 0, 1.0f, 0.0f};
    float ratio = 0.0f;
    // The threshold keeps the division away from zero. A single transport ship at level 1 totals
    // just 0.01 and so counts as no defence.
    if (defence > 0.01f) {
        ratio = attack / defence;
        if (ratio > 0.0f) band = BandFor(ratio);
    } else if (attack > 0.01f) {
        // Keeps the ratio away from 1, so the parity check below does not replace the band.
        ratio = 100.0f;
        band = kOverwhelming;
    }
    // Without this, an even fight would get the 55 % band, or a neighbouring one through rounding.
    if (combat::ApproximatelyEqual(ratio, 1.0f)) band = {1.0f, 50, 0.5f, 0.5f};

    int chance = band.chance;
    if (isDefenderFortified) {
        const int penalty = Constants::GeneralSkillFortifyPrecentDefense;
        // Raising the chance to the penalty first makes the result stop at 0. The loss shares are
        // not touched by fortification.
        chance = (chance > penalty ? chance : penalty) - penalty;
    }
    result.AttackerWinChance = chance;
    result.AttackerWins = combat::Roll100() <= chance;

    const float attackerFactor = result.AttackerWins ? kWinnerLossFactor : kLoserLossFactor;
    const float defenderFactor = result.AttackerWins ? kLoserLossFactor : kWinnerLossFactor;
    // The clamp matters for the loser: 0.95 x 1.1 is 1.045.
    float a = combat::Clamp(band.attackerShare * attackerFactor, 0.0f, 1.0f);
    float d = combat::Clamp(band.defenderShare * defenderFactor, 0.0f, 1.0f);
    ApplyLosses(attackerUnits, a, result.AttackerRemainingUnits, result.AttackerLosses);
    ApplyLosses(defenderUnits, d, result.DefenderRemainingUnits, result.DefenderLosses);

    const bool attackerLeft = !result.AttackerRemainingUnits.empty();
    bool defenderLeft = !result.DefenderRemainingUnits.empty();
    // A city or site garrison without troops cannot hold: whatever is left of it is lost too.
    if (!isDefenderMobileUnit && !HasTroops(result.DefenderRemainingUnits)) {
        // Adds to the losses already taken, and must run before the list is cleared.
        for (const auto& u : result.DefenderRemainingUnits) result.DefenderLosses[u.UnitType] += u.UnitQuantity;
        result.DefenderRemainingUnits.clear();
        defenderLeft = false;
    }
    // An attacker with nobody left has lost, whatever the roll said. If the defender is gone too,
    // or lost at least 0.95, both fractions become 1 and the rank is 13.
    if (!attackerLeft) {
        result.AttackerWins = false;
        a = 1.0f;
        if (!(defenderLeft && d < 0.95f)) d = 1.0f;
    } else if (!defenderLeft) {
        // An empty defender means a win even after a failed roll; AttackerWinChance keeps the
        // rolled odds.
        result.AttackerWins = true;
        d = 1.0f;
    }

    result.BattleOutcomeRank = OutcomeRank(result.AttackerWins, a, d, isDefenderMobileUnit, attackerLeft, defenderLeft);
    return result;
}

int OutcomeRank(bool attackerWins, float a, float d, bool isDefenderMobileUnit, bool attackerLeft, bool defenderLeft) {
    // Mutual destruction comes before the winner is looked at. Rank 21 is for a won battle against
    // a stack where both sides still have units.
    if (a >= 1.0f && d >= 1.0f) return 13;
    if (!attackerWins) return LossRank(a, d);
    return isDefenderMobileUnit && attackerLeft && defenderLeft ? 21 : WinRank(a, d);
}

}  // namespace gridfront::BattleCalculator
