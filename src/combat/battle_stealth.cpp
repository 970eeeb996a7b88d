/*
 * Resolves submarine attacks in two forms. Against a city, detection is rolled first, and a
 * detected attacker must win a skirmish before its missiles can thin out the anti-ballistic stock.
 * Against a fleet, the torpedoes strike first and reduce the caller's list in place; only then is
 * detection rolled, so a skirmish is fought against the submarines still afloat. Both share the
 * penalty for massed defending submarines and the routine that turns a skirmish result into lost
 * attackers.
 */
#include "combat/battle_stealth.h"

#include <array>

#include "rules/constants_combat.h"
#include "state/working_copy.h"

namespace gridfront::BattleCalculator {
namespace {

using namespace gridfront::Constants;

constexpr int kSeaDrawLimit = 100;  // up to this many torpedoes per kind are drawn one by one
constexpr float kSeaVolleySpread = 0.1f;

// Every full threshold of defending submarines takes bonus x 100 points off the attacker's chance.
int ExtraSubmarinesPenalty(int defenderSubmarines, int threshold, float bonus) {
    if (defenderSubmarines < threshold) return 0;
    // The bonus is rounded to whole points before it is multiplied: 0.024 counts as 2, so three
    // full thresholds cost 6 points, not 7. The threshold divides here and has to be above 0.
    return combat::RoundHalfEven(bonus * 100.0f) * (defenderSubmarines / threshold);
}

// One draw either way. A share of 0.3 of 8 submarines is 2.4, so 2 are lost; a small group can
// round down to no loss.
int SubmarinesLost(bool won, float winMin, float winMax, float loseMin, float loseMax, int submarines) {
    const float share = won ? combat::DrawFloat(winMin, winMax) : combat::DrawFloat(loseMin, loseMax);
    return combat::Clamp(combat::RoundHalfEven(share * static_cast<float>(submarines)), 0, submarines);
}

}  // namespace

float GetStealthAttackSeaHitChance(int unitType) {
    switch (unitType) {
        case unit::TransportShips:
            return StealthAttackSeaHitChancePrecentSeaUnitTransportShips;
        case unit::Battleships:
            return StealthAttackSeaHitChancePrecentSeaUnitBattleships;
        case unit::AircraftCarriers:
            return StealthAttackSeaHitChancePrecentSeaUnitAircraftCarriers;
        case unit::Submarines:
            return StealthAttackSeaHitChancePrecentSeaUnitSubmarines;
        default:
            return 0.0f;
    }
}

// Every ship kind given a hit chance needs at least 1 here, or the damage draw would have its
// upper end below its lower.
int GetStealthAttackSeaMaxLoss(int unitType) {
    switch (unitType) {
        case unit::TransportShips:
            return StealthAttackSeaLossMaxCaseHitSeaUnitTransportShips;
        case unit::Battleships:
            return StealthAttackSeaLossMaxCaseHitSeaUnitBattleships;
        case unit::AircraftCarriers:
            return StealthAttackSeaLossMaxCaseHitSeaUnitAircraftCarriers;
        case unit::Submarines:
            return StealthAttackSeaLossMaxCaseHitSeaUnitSubmarines;
        default:
            return 0;
    }
}

StealthAttackCityResult CalculateStealthAttackCityOutcome(int attackerSubmarinesQty, int attackerSubmarineTech,
                                                          int defenderSubmarinesQty, int defenderSubmarineTech,
                                                          int defenderAntiBallisticMissilesQty) {
    StealthAttackCityResult result;
    // Recorded ahead of the early return, so the stock is reported even when nobody attacks.
    result.DefenderABMsInitially = defenderAntiBallisticMissilesQty;
    if (attackerSubmarinesQty < 1) return result;

    result.DetectedByEnemy = combat::Roll100() <= StealthAttackCityDetectionChance;
    if (result.DetectedByEnemy) {
        if (defenderSubmarinesQty >= 1) {
            result.DefenderSubmarinesInvolvedInSkirmish = defenderSubmarinesQty;
            const float attack = static_cast<float>(attackerSubmarinesQty) *
                                 static_cast<float>(combat::TechAtLeastOne(attackerSubmarineTech));
            const float defence = static_cast<float>(defenderSubmarinesQty) *
                                  static_cast<float>(combat::TechAtLeastOne(defenderSubmarineTech));
            const float modifier = StealthAttackCitySkirmishPowerRatioModifier;
            int chance = StealthAttackCitySkirmishWinChanceBase;
            // The strength difference counts here, not the ratio used at sea: 10 submarines at
            // technology 3 against 10 at 2 is 30 to 20, and a modifier of 0.5 adds 5 points.
            if (attack > defence) chance += combat::RoundHalfEven((attack - defence) * modifier);
            if (defence > attack) chance -= combat::RoundHalfEven((defence - attack) * modifier);
            chance -= ExtraSubmarinesPenalty(defenderSubmarinesQty, StealthAttackCityExtraSubmarinesThreshold,
                                             StealthAttackCityExtraSubmarinesDefenseBonus);
            // Leaves each side at least 5 in 100, however lopsided the forces.
            chance = combat::Clamp(chance, 5, 95);
            result.AttackerWinsSkirmish = combat::Roll100() <= chance;
        } else {
            // No defenders means no roll, but the attacker still pays the winner's share of losses
            // below.
            result.AttackerWinsSkirmish = true;
        }
        result.AttackerSubmarinesLost =
            SubmarinesLost(result.AttackerWinsSkirmish, StealthAttackCityAttackerLossDetectedWinMin,
                           StealthAttackCityAttackerLossDetectedWinMax, StealthAttackCityAttackerLossDetectedLoseMin,
                           StealthAttackCityAttackerLossDetectedLoseMax, attackerSubmarinesQty);
        if (!result.AttackerWinsSkirmish) return result;
    }

    // Reached unseen or after a won skirmish. An unseen attack leaves AttackerWinsSkirmish false,
    // so this flag, not that one, tells whether missiles flew; it is set even if none hits.
    result.MissilesLaunchedSuccessfully = true;
    // Every submarine of the attack fires a salvo, those lost on the way in included.
    int left = defenderAntiBallisticMissilesQty;
    for (int salvo = 0; salvo < attackerSubmarinesQty && left > 0; ++salvo) {
        if (combat::Roll100() > StealthAttackCityMissileHitChance) continue;
        int destroyed = combat::DrawInclusive(1, StealthAttackCityLossMaxCaseHitAntiBallistic);
        if (destroyed > left) destroyed = left;
        left -= destroyed;
        result.DefenderABMsDestroyed += destroyed;
    }
    return result;
}

StealthAttackSeaUnitResult CalculateStealthAttackSeaUnit(const PlayerCopy& defender, int attackerSubmarinesQty,
                                                         int attackerSubmarineTech, UnitList& defenderFleetOnTile,
                                                         int defenderSubmarineTechForSkirmish,
                                                         int /*defenderBattleshipTechForSkirmish*/) {
    StealthAttackSeaUnitResult result;
    if (attackerSubmarinesQty <= 0) {
        result.BattleOutcomeRankForNews = 5;
        return result;
    }
    const int t = combat::TechAtLeastOne(attackerSubmarineTech);
    const int skirmishTech = combat::TechAtLeastOne(defenderSubmarineTechForSkirmish);

    std::vector<int> targets;
    for (std::size_t i = 0; i < defenderFleetOnTile.size(); ++i) {
        const auto& u = defenderFleetOnTile[i];
        if (u.UnitQuantity > 0 && GetStealthAttackSeaHitChance(u.UnitType) > 0.0f)
            targets.push_back(static_cast<int>(i));
    }

    if (!targets.empty()) {
        // Submarines dealt round after round over the targets; kinds pool their counts and fire in the
        // order in which they first got a submarine.
        const int k = static_cast<int>(targets.size());
        std::array<int, kUnitTypes + 1> count{};
        std::vector<int> kinds;
        for (int j = 0; j < k; ++j) {
            // Gives the result of dealing in rounds directly: 7 submarines over 3 targets are 3, 2
            // and 2; with 2 over 3 the last target gets none.
            const int dealt = attackerSubmarinesQty / k + (j < attackerSubmarinesQty % k ? 1 : 0);
            if (dealt < 1) continue;
            const int type = defenderFleetOnTile[targets[j]].UnitType;
            if (count[type] == 0) kinds.push_back(type);
            count[type] += dealt;
        }
        for (int type : kinds) {
            UnitsDataEntry* entry = nullptr;
            for (auto& u : defenderFleetOnTile)
                if (u.UnitType == type) {
                    entry = &u;
                    break;
                }
            if (!entry || entry->UnitQuantity <= 0) continue;
            const int n = count[type];
            const int d = combat::TechAtLeastOne(getDefenderUnitTypeTechnology(defender, type));
            // Each level of difference moves the chance by one point: base 40 with technology 5
            // against 2 gives 43. Behind in technology, the same term subtracts.
            const float chance = combat::Clamp(
                GetStealthAttackSeaHitChance(type) + static_cast<float>(t - d) * 0.01f * 100.0f, 5.0f, 95.0f);
            int hits = 0;
            if (n <= kSeaDrawLimit) {
                for (int s = 0; s < n; ++s)
                    if (combat::DrawFloat(0.0f, 100.0f) < chance) ++hits;
            } else {
                // 200 torpedoes at chance 50 expect 100 hits, with a spread of 10, so one draw
                // gives 90 to 110.
                hits = combat::VolleyHits(combat::VolleyExpected(chance, n), kSeaVolleySpread, n);
            }
            long long sunk = 0;
            // Technology raises the minimum as well as the maximum: at 3 with a limit of 2, each
            // hit sinks 3 to 6. The sum is 64-bit and capped at the entry's quantity before it is
            // narrowed.
            for (int h = 0; h < hits; ++h) sunk += combat::DrawInclusive(t, t * GetStealthAttackSeaMaxLoss(type));
            if (sunk > entry->UnitQuantity) sunk = entry->UnitQuantity;
            if (sunk >= 1) {
                entry->UnitQuantity -= static_cast<int>(sunk);
                result.DefenderShipLosses[type] += static_cast<int>(sunk);
                result.OverallSuccess = true;
            }
        }
    }

    result.Detected = combat::Roll100() <= StealthAttackSeaDetectionChance;
    if (result.Detected) {
        // Counts the list after the torpedoes, so defending submarines just sunk no longer fight.
        int defenderSubmarines = 0;
        for (const auto& u : defenderFleetOnTile)
            if (u.UnitType == unit::Submarines && u.UnitQuantity > 0) {
                defenderSubmarines = u.UnitQuantity;
                break;
            }
        const float attack = static_cast<float>(attackerSubmarinesQty) * static_cast<float>(t);
        const float defence = static_cast<float>(skirmishTech) * static_cast<float>(defenderSubmarines);
        int chance = StealthAttackSeaSkirmishWinChanceBase;
        // Strength works as a ratio: 30 against 20 adds 50 points, and 20 against 30 takes 50 off.
        // With no defence the guard avoids a division by zero and the base chance stands, still to
        // be rolled.
        if (attack > defence && defence > 0.0f) chance += combat::RoundHalfEven((attack / defence - 1.0f) * 100.0f);
        if (attack > 0.0f && attack < defence) chance -= combat::RoundHalfEven((defence / attack - 1.0f) * 100.0f);
        chance -= ExtraSubmarinesPenalty(defenderSubmarines, StealthAttackSeaExtraSubmarinesThreshold,
                                         StealthAttackSeaExtraSubmarinesDefenseBonus);
        chance = combat::Clamp(chance, 5, 95);
        result.AttackerWonSkirmish = combat::Roll100() <= chance;
        result.AttackerSubmarinesLost =
            SubmarinesLost(result.AttackerWonSkirmish, StealthAttackSeaAttackerLossDetectedWinMin,
                           StealthAttackSeaAttackerLossDetectedWinMax, StealthAttackSeaAttackerLossDetectedLoseMin,
                           StealthAttackSeaAttackerLossDetectedLoseMax, attackerSubmarinesQty);
    }

    // Ranks go from 1, unseen with ships sunk, to 5, a lost skirmish. A lost skirmish outweighs
    // the torpedoes: the rank is 5 even when OverallSuccess is true.
    if (!result.Detected) {
        result.BattleOutcomeRankForNews = result.OverallSuccess ? 1 : 2;
    } else if (result.AttackerWonSkirmish) {
        result.BattleOutcomeRankForNews = result.OverallSuccess ? 3 : 4;
    } else {
        result.BattleOutcomeRankForNews = 5;
    }
    // Entries sunk to 0 stay in the caller's list and are left out only of the result.
    for (const auto& u : defenderFleetOnTile)
        if (u.UnitQuantity > 0) result.DefenderRemainingUnits.push_back(u);
    return result;
}

}  // namespace gridfront::BattleCalculator
