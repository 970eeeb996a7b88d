/*
 * Resolves small raids as one skirmish between a squad and the troops guarding a target. Both raid
 * kinds go through Fight, which takes a rule set and returns the winner and the casualties of both
 * sides; the public functions copy these into their own result types. A won deep-sea raid also
 * draws the ships it sinks. Those numbers touch no fleet until ApplyDeepSeaShipLosses is called
 * with them.
 */
#include "combat/battle_raids.h"

#include <cmath>

#include "rules/constants_combat.h"
#include "state/war_record.h"

namespace gridfront::BattleCalculator {
namespace {

using namespace gridfront::Constants;

// One set of numbers per raid kind. The min and max pairs are inclusive draw bounds; the squad's
// pairs are scaled by squad size in Fight, while the guards' pairs are used as they are.
struct RaidRules {
    int baseChance;
    int maxGuards;
    int squadSize;
    int capAboveParity;  // most points a stronger squad adds
    int capBelowParity;  // most points a weaker squad loses
    int squadWinMin, squadWinMax, squadLoseMin, squadLoseMax;
    int guardsWinMin, guardsWinMax, guardsLoseMin, guardsLoseMax;
};

// Filled by position, so the values must follow the field order of RaidRules exactly; two swapped
// ints would still compile.
constexpr RaidRules kCommando{CommandoAttackWinChancePrecent,
                              CommandoAttackMaxDefenderTroopsEngaged,
                              CommandoAttackRequiredAttackerTroops,
                              75,
                              24,
                              CommandoAttack_AttackerSkirmishLosses_If_AttackerWins_Min,
                              CommandoAttack_AttackerSkirmishLosses_If_AttackerWins_Max,
                              CommandoAttack_AttackerSkirmishLosses_If_AttackerLoses_Min,
                              CommandoAttack_AttackerSkirmishLosses_If_AttackerLoses_Max,
                              CommandoAttack_DefenderSkirmishLosses_If_AttackerWins_Min,
                              CommandoAttack_DefenderSkirmishLosses_If_AttackerWins_Max,
                              CommandoAttack_DefenderSkirmishLosses_If_AttackerLoses_Min,
                              CommandoAttack_DefenderSkirmishLosses_If_AttackerLoses_Max};

constexpr RaidRules kDeepSea{DeepSeaWinChancePrecent,
                             DeepSeaMaxDefenderTroopsEngaged,
                             DeepSeaRequiredAttackerTroops,
                             75,
                             24,
                             DeepSea_AttackerSkirmishLosses_If_AttackerWins_Min,
                             DeepSea_AttackerSkirmishLosses_If_AttackerWins_Max,
                             DeepSea_AttackerSkirmishLosses_If_AttackerLoses_Min,
                             DeepSea_AttackerSkirmishLosses_If_AttackerLoses_Max,
                             DeepSea_DefenderSkirmishLosses_If_AttackerWins_Min,
                             DeepSea_DefenderSkirmishLosses_If_AttackerWins_Max,
                             DeepSea_DefenderSkirmishLosses_If_AttackerLoses_Min,
                             DeepSea_DefenderSkirmishLosses_If_AttackerLoses_Max};

// Casualties are already limited to the men who took part.
struct Skirmish {
    bool won = false;
    int squadLost = 0;
    int guardsKilled = 0;
};

// Callers ensure squad >= 1.
Skirmish Fight(const RaidRules& rules, int attackerTech, int defenderTech, int available, int squad) {
    // No more than maxGuards take part, however many troops are there. The value can be 0 or
    // negative, which the defence test below catches.
    const int guards = available < rules.maxGuards ? available : rules.maxGuards;
    const float attack = static_cast<float>(squad) * static_cast<float>(combat::TechAtLeastOne(attackerTech));
    const float defence = static_cast<float>(guards) * static_cast<float>(combat::TechAtLeastOne(defenderTech));

    int chance = rules.baseChance;
    // Without guards there is nothing to beat, and dividing by defence would fail.
    if (defence <= 0.0f) {
        chance = 100;
    } else if (attack > defence) {
        // Ten points for each full multiple of strength above parity: twice the defence adds 10.
        // The cap of 75 is reached at 8.5 times.
        const int bonus = combat::FloorToInt(10.0f * (attack / defence - 1.0f));
        chance = rules.baseChance + (bonus < rules.capAboveParity ? bonus : rules.capAboveParity);
    } else if (attack < defence) {
        // The same scale the other way round: a defence 1.5 times the attack costs 5 points, and
        // from about 3.4 times the loss stays at 24. The division is why the squad must be at
        // least 1.
        const int malus = combat::FloorToInt(10.0f * (defence / attack - 1.0f));
        chance = rules.baseChance - (malus < rules.capBelowParity ? malus : rules.capBelowParity);
    }
    // Leaves even a hopeless squad a chance of 1 in 100.
    chance = combat::Clamp(chance, 1, 100);

    Skirmish s;
    // The draws come in a fixed order: this roll, then the squad's losses, then the guards'. The
    // last is drawn even when there are no guards.
    s.won = combat::Roll100() <= chance;

    // The loss factors are set for a full squad; a smaller one loses proportionally fewer men.
    const float scale = static_cast<float>(squad) / static_cast<float>(rules.squadSize);
    const int lo = s.won ? rules.squadWinMin : rules.squadLoseMin;
    const int hi = s.won ? rules.squadWinMax : rules.squadLoseMax;
    // Half a squad turns a bound of 5 into 2.5, which rounds to the even 2. The floor of 1 means a
    // raid costs at least one man, even when won.
    int low = combat::RoundHalfEven(scale * static_cast<float>(lo));
    if (low < 1) low = 1;
    int high = combat::RoundHalfEven(scale * static_cast<float>(hi));
    // Keeps the range from being inverted once low has been raised.
    if (high < low) high = low;
    s.squadLost = combat::DrawInclusive(low, high);

    s.guardsKilled = s.won ? combat::DrawInclusive(rules.guardsWinMin, rules.guardsWinMax)
                           : combat::DrawInclusive(rules.guardsLoseMin, rules.guardsLoseMax);
    // The scaled range can exceed a small squad, and the guards' range takes no account of how
    // many were there, so both are cut to the men present.
    s.squadLost = combat::Clamp(s.squadLost, 0, squad);
    s.guardsKilled = combat::Clamp(s.guardsKilled, 0, guards > 0 ? guards : 0);
    return s;
}

}  // namespace

CommandoAttackResult CalculateCommandoAttack(int attackerTroopsTech, int defenderTroopsTech,
                                             int actualDefenderTroopsAvailable, int actualAttackerCommandos) {
    CommandoAttackResult result;
    // Returns the default result before any draw; this also keeps Fight's precondition.
    if (actualAttackerCommandos <= 0) return result;
    const Skirmish s = Fight(kCommando, attackerTroopsTech, defenderTroopsTech, actualDefenderTroopsAvailable,
                             actualAttackerCommandos);
    result.AttackerWins = s.won;
    result.TargetEffectApplied = s.won;
    result.AttackerSquadCasualties = s.squadLost;
    result.DefenderTroopCasualties = s.guardsKilled;
    return result;
}

DeepSeaAttackResult CalculateDeepSeaAttack(int attackerTroopsTech, int defenderTroopsTech,
                                           int actualDefenderTroopsAvailable, int actualAttackerSEALs) {
    DeepSeaAttackResult result;
    // As for commandos, an empty squad draws nothing and changes nothing.
    if (actualAttackerSEALs <= 0) return result;
    const Skirmish s =
        Fight(kDeepSea, attackerTroopsTech, defenderTroopsTech, actualDefenderTroopsAvailable, actualAttackerSEALs);
    result.AttackerSkirmishWins = s.won;
    result.AttackerSEALCasualties = s.squadLost;
    result.DefenderGuardCasualties = s.guardsKilled;
    if (s.won) {
        result.TargetEffectApplied = true;
        // Either draw may be 0, so a won raid can sink no ship although its effect counts as
        // applied.
        result.ShipsSunkOrDamaged[unit::TransportShips] = combat::DrawInclusive(0, 2);
        result.ShipsSunkOrDamaged[unit::Battleships] = combat::DrawInclusive(0, 2);
    }
    return result;
}

// Takes the map from a deep-sea result; after a lost raid it is empty and no ship is sunk.
void ApplyDeepSeaShipLosses(WarRecord& war, UnitList& targetShipUnitsOnTile,
                            const UnitCountMap& shipsToSinkFromSkirmishResult) {
    for (const auto& [type, count] : shipsToSinkFromSkirmishResult) {
        if (count <= 0) continue;
        for (auto& u : targetShipUnitsOnTile) {
            if (u.UnitType != type) continue;
            // Limited to the ships in this group, so the war record gets the ships really removed
            // and not the number drawn.
            int sunk = count < u.UnitQuantity ? count : u.UnitQuantity;
            if (sunk < 0) sunk = 0;
            u.UnitQuantity -= sunk;
            if (type == unit::TransportShips || type == unit::Battleships) war.AddDefenderLost(type, sunk);
            // One group per type is hit; a remainder is not carried over to a later group of the
            // same type.
            break;
        }
    }
    // Runs after the loops so that nothing is erased while they iterate. Groups that were already
    // empty go as well.
    std::erase_if(targetShipUnitsOnTile, [](const UnitsDataEntry& u) { return u.UnitQuantity <= 0; });
}

}  // namespace gridfront::BattleCalculator
