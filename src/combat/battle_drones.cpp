/*
 * Resolves two raids on the units of one map cell: helicopters striking a land stack, and drones
 * striking its anti-air. Both run the same two stages: a skirmish against the cell's anti-air,
 * whose win chance comes from technology times quantity on each side, then, if it is won, a strike
 * flown by the survivors. Losses and a news rank are gathered in the returned result, while the
 * player copies and the tile are read through const references and stay unchanged. The rank scales
 * differ between the raids, so a rank means nothing without knowing which raid gave it.
 */
#include "combat/battle_drones.h"

#include <array>

#include "rules/constants_combat.h"
#include "state/working_copy.h"

namespace gridfront::BattleCalculator {
namespace {

using namespace gridfront::Constants;

struct AntiAir {
    // With no anti-air found, quantity 0 makes the defence power zero whatever the technology.
    int quantity = 0;
    int tech = 1;
};

// Reads the first anti-air entry on the cell and stops there, so later entries of that kind add
// nothing. A null tile or a tile without units gives the defaults.
AntiAir AntiAirOf(const PlayerCopy& defender, const MapTileEntry* tile) {
    AntiAir aa;
    if (!tile || !tile->UnitsData) return aa;
    for (const auto& u : *tile->UnitsData) {
        if (u.UnitType != unit::AntiAir) continue;
        aa.quantity = u.UnitQuantity;
        aa.tech = combat::TechAtLeastOne(getDefenderUnitTypeTechnology(defender, unit::AntiAir));
        break;
    }
    return aa;
}

// Base chance moved by half the power difference, rounded halves to even.
int SkirmishChance(int base, float modifier, float attack, float defence) {
    // The scaled difference is rounded before it joins the base: with base 50, modifier 0.5 and
    // powers 13 against 10, 1.5 rounds to 2 and the chance is 52. Equal powers leave the base as
    // it is.
    if (attack > defence) return base + combat::RoundHalfEven((attack - defence) * modifier);
    if (defence > attack) return base - combat::RoundHalfEven((defence - attack) * modifier);
    return base;
}

// Draws the lost fraction from the winner's or the loser's range and turns it into whole units.
// Halves round to even, so 0.25 of 10 is 2.5 and costs 2; the clamp keeps the loss between 0 and
// the number committed.
int LostShare(bool won, float winMin, float winMax, float loseMin, float loseMax, int committed) {
    const float share = won ? combat::DrawFloat(winMin, winMax) : combat::DrawFloat(loseMin, loseMax);
    return combat::Clamp(combat::RoundHalfEven(share * static_cast<float>(committed)), 0, committed);
}

}  // namespace

// Besides giving the odds, this decides what can be attacked: a kind that gets 0 here is left out
// of the strike's target list.
float GetSeekAndDestroyHitChanceForUnitType(int unitType) {
    switch (unitType) {
        case unit::Troops:
            return SeekAndDestroyHitChancePrecentTroops;
        case unit::ArmoredVehicles:
            return SeekAndDestroyHitChancePrecentArmoredVehicles;
        case unit::Tanks:
            return SeekAndDestroyHitChancePrecentTanks;
        case unit::Artillery:
            return SeekAndDestroyHitChancePrecentArtillery;
        case unit::AntiAir:
            return SeekAndDestroyHitChancePrecentAntiAir;
        default:
            return 0.0f;
    }
}

// The cap is for technology level 1; the strike multiplies it by the attacker's level.
int GetSeekAndDestroyMaxLossForUnitType(int unitType) {
    switch (unitType) {
        case unit::Troops:
            return SeekAndDestroyLossMaxCaseHitLandUnitTroops;
        case unit::ArmoredVehicles:
            return SeekAndDestroyLossMaxCaseHitLandUnitArmoredVehicles;
        case unit::Tanks:
            return SeekAndDestroyLossMaxCaseHitLandUnitTanks;
        case unit::Artillery:
            return SeekAndDestroyLossMaxCaseHitLandUnitArtillery;
        case unit::AntiAir:
            return SeekAndDestroyLossMaxCaseHitLandUnitAntiAir;
        default:
            return 0;
    }
}

SeekAndDestroyResult CalculateSeekAndDestroy(int /*attackerPlayerID*/, const PlayerCopy& defender, const PlayerCopy& z,
                                             const MapTileEntry* targetTileEntry, int attackerAttackHelicoptersQty,
                                             int attackerAttackHelicoptersTech) {
    SeekAndDestroyResult result;
    constexpr int kCommitted = SeekAndDestroyRequiredMinimumAttackHelicopters;
    // Too few helicopters returns the untouched default result. Above the minimum, the extra ones
    // change nothing, as power, losses and strikes all use kCommitted.
    if (attackerAttackHelicoptersQty < kCommitted) return result;

    const int t = combat::TechAtLeastOne(attackerAttackHelicoptersTech);
    const AntiAir aa = AntiAirOf(defender, targetTileEntry);
    const float attack = static_cast<float>(t) * static_cast<float>(kCommitted);
    const float defence = static_cast<float>(aa.tech) * static_cast<float>(aa.quantity);
    int chance = SkirmishChance(SeekAndDestroyWinChancePrecent, SeekAndDestroyPowerRatioModifier, attack, defence);
    // Integer division takes one point off per full 50 anti-air units: 49 cost nothing, 120 cost
    // 2.
    if (aa.quantity > 0) chance -= aa.quantity / 50;
    // Clamping comes after the quantity penalty, so a large anti-air force cannot push the chance
    // below 5.
    chance = combat::Clamp(chance, 5, 95);
    result.AttackerWinsInitialSkirmish = combat::Roll100() <= chance;
    const int lost = LostShare(result.AttackerWinsInitialSkirmish, SeekAndDestroyAttackerWinLossMin,
                               SeekAndDestroyAttackerWinLossMax, SeekAndDestroyAttackerLoseLossMin,
                               SeekAndDestroyAttackerLoseLossMax, kCommitted);
    result.AttackerHelicoptersLost = lost;
    if (!result.AttackerWinsInitialSkirmish) {
        result.BattleOutcomeRankForNews = 4;
        return result;
    }

    // A named empty list lets the reference below stay valid when the cell has no units, so the
    // later loops need no null checks.
    const UnitList empty;
    const UnitList& stack = targetTileEntry && targetTileEntry->UnitsData ? *targetTileEntry->UnitsData : empty;
    std::vector<const UnitsDataEntry*> targets;
    for (const auto& u : stack)
        if (u.UnitQuantity > 0 && GetSeekAndDestroyHitChanceForUnitType(u.UnitType) > 0.0f) targets.push_back(&u);

    if (!targets.empty()) {
        // Helicopters per target kind; entries of one kind are each attacked with the whole count.
        const int survivors = kCommitted - lost;
        const int n = static_cast<int>(targets.size());
        // Indexed by unit type, which is in bounds because the target filter admits just the kinds
        // with a hit chance. A new kind numbered above AntiAir would need a larger array.
        std::array<int, unit::AntiAir + 1> count{};  // by the land kinds seek and destroy hits
        const int share = survivors / n > 1 ? survivors / n : 1;
        for (const auto* u : targets) count[u->UnitType] = share;
        // The remainder goes to the first targets in stack order: 10 survivors over 3 different
        // kinds become 4, 3 and 3.
        for (int i = 0; i < survivors % n; ++i) count[targets[i]->UnitType] += 1;

        for (const auto* u : targets) {
            const int helicopters = count[u->UnitType];
            if (helicopters < 1) continue;
            // The defending technology here comes from z, whereas the skirmish took the anti-air
            // technology from defender.
            const int d = combat::TechAtLeastOne(z.TechnologyOfUnit(u->UnitType));
            const float hitChance =
                combat::Clamp(GetSeekAndDestroyHitChanceForUnitType(u->UnitType) +
                                  SeekAndDestroyTechHitChanceBonusPerLevel * static_cast<float>(t - d),
                              0.0f, 100.0f);
            // Technology raises both ends of the kill draw: at level 2 with a cap of 3, one hit
            // destroys 2 to 6 units.
            const int maxKill = t * GetSeekAndDestroyMaxLossForUnitType(u->UnitType);
            // Summed in a wide type because the draws are not capped until the loop ends.
            long long kills = 0;
            for (int h = 0; h < helicopters; ++h)
                if (combat::DrawFloat(0.0f, 100.0f) < hitChance) kills += combat::DrawInclusive(t, maxKill);
            if (kills > 0) {
                // Kills are cut to the entry's quantity before narrowing to int, so 40 kills on 25
                // units count as 25. Adding rather than assigning keeps the losses of several
                // entries of one kind.
                result.DefenderUnitLosses[u->UnitType] +=
                    static_cast<int>(kills < u->UnitQuantity ? kills : u->UnitQuantity);
            }
        }
    }

    // The total covers the whole stack, including kinds that cannot be hit, so their presence
    // lowers the destroyed ratio.
    long long total = 0;
    for (const auto& u : stack) total += u.UnitQuantity;
    const long long destroyed = combat::TotalOf(result.DefenderUnitLosses);
    // Catches an empty stack as well as a strike without kills, which also keeps the division
    // below from having a zero divisor.
    if (total <= 0 || destroyed <= 0) {
        result.BattleOutcomeRankForNews = 5;
    } else {
        const float ratio = static_cast<float>(destroyed) / static_cast<float>(total);
        // Here a higher rank means more damage: 30 of 40 destroyed is 0.75 and gives 3, 14 of 40
        // gives 2, and less gives 1.
        result.BattleOutcomeRankForNews = ratio >= 0.75f ? 3 : (ratio >= 0.35f ? 2 : 1);
    }
    return result;
}

SwarmDronesResult CalculateSwarmDronesAttack(int /*attackerPlayerID*/, const PlayerCopy& defender,
                                             const MapTileEntry* targetTileEntry, int attackerDronesQty,
                                             int attackerDronesTech) {
    SwarmDronesResult result;
    constexpr int kCommitted = SwarmDronesRequiredMinimumDrones;
    if (attackerDronesQty < kCommitted) return result;

    const int t = combat::TechAtLeastOne(attackerDronesTech);
    const AntiAir aa = AntiAirOf(defender, targetTileEntry);
    const float attack = static_cast<float>(t) * static_cast<float>(kCommitted);
    const float defence = static_cast<float>(aa.tech) * static_cast<float>(aa.quantity);
    int chance = SkirmishChance(SwarmDronesWinChancePrecent, SwarmDronesPowerRatioModifier, attack, defence);
    // One point is lost per full 100 anti-air units, so 250 cost 2.
    if (aa.quantity > 0) chance -= combat::FloorToInt(static_cast<float>(aa.quantity) / 100.0f);
    chance = combat::Clamp(chance, 5, 95);
    result.AttackerWinsInitialSkirmish = combat::Roll100() <= chance;
    const int lost =
        LostShare(result.AttackerWinsInitialSkirmish, SwarmDronesAttackerWinLossMin, SwarmDronesAttackerWinLossMax,
                  SwarmDronesAttackerLoseLossMin, SwarmDronesAttackerLoseLossMax, kCommitted);
    result.AttackerDronesLostInSkirmish = lost;
    if (!result.AttackerWinsInitialSkirmish) {
        result.BattleOutcomeRankForNews = 4;
        return result;
    }

    // Unlike AntiAirOf, this search passes over entries with no units left.
    const UnitsDataEntry* target = nullptr;
    if (targetTileEntry && targetTileEntry->UnitsData) {
        for (const auto& u : *targetTileEntry->UnitsData)
            if (u.UnitType == unit::AntiAir && u.UnitQuantity > 0) {
                target = &u;
                break;
            }
    }
    // With nothing to strike, the skirmish outcome and its losses are kept and the news rank stays
    // at its default.
    if (!target) return result;

    // The technology gap works both ways: t - aa.tech is negative when the defender is ahead, and
    // the clamp holds the result within 0 to 100.
    const float hitChance = combat::Clamp(static_cast<float>(SwarmDronesHitChancePrecentAntiAir) +
                                              SwarmDronesTechHitChanceBonusPerLevel * static_cast<float>(t - aa.tech),
                                          0.0f, 100.0f);
    // Counts down a local copy, so target->UnitQuantity still holds the starting strength when the
    // ratio is taken.
    int left = target->UnitQuantity;
    // A drone that hits is spent with its target; one that misses flies home.
    for (int drone = 0; drone < kCommitted - lost && left > 0; ++drone) {
        if (combat::DrawFloat(0.0f, 100.0f) >= hitChance) continue;
        // The last hit takes no more than what remains, so the total destroyed cannot exceed the
        // target's quantity.
        const int destroyed =
            SwarmDronesLossMaxCaseHitLandUnitAntiAir < left ? SwarmDronesLossMaxCaseHitLandUnitAntiAir : left;
        result.AttackerDronesLostOnImpact += 1;
        result.DefenderAALosses += destroyed;
        left -= destroyed;
    }

    const int destroyed = result.DefenderAALosses;
    if (destroyed <= 0) {
        result.BattleOutcomeRankForNews = 5;
    } else if (destroyed >= target->UnitQuantity) {
        result.BattleOutcomeRankForNews = 1;
    } else {
        const float ratio = static_cast<float>(destroyed) / static_cast<float>(target->UnitQuantity);
        // The scale runs opposite to the helicopters' one: 1 is the heaviest damage. Of 40 units,
        // 20 destroyed gives 1, 10 gives 2 and 9 gives 3.
        result.BattleOutcomeRankForNews = ratio >= 0.5f ? 1 : (ratio >= 0.25f ? 2 : 3);
    }
    return result;
}

}  // namespace gridfront::BattleCalculator
