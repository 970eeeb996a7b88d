/*
 * Simulates a naval battle between two fleets and ranks its outcome. Aircraft launched from
 * carriers fight first, then bombers are intercepted, the survivors strike ships, and finally
 * battleships and submarines meet their own kind. Each phase works on the numbers left by the one
 * before, so the order of phases shapes the result. Random draws decide hits and losses, which are
 * collected in one result structure. The remaining fleets are then rebuilt as unit lists and
 * compared by weighted power, before and after the battle, to obtain the rank and the winner.
 */
#include "combat/storm_at_sea.h"

#include <algorithm>

#include "combat/combat_math.h"
#include "rules/constants_combat2.h"
#include "state/working_copy.h"

namespace gridfront::BattleCalculator {

namespace C = Constants;
using combat::Clamp;
using combat::DrawFloat;
using combat::DrawInclusive;
using combat::RoundHalfEven;

namespace {

// Returns the quantity of the first entry of the type and ignores later ones, so a fleet should
// hold at most one entry per ship type. An absent fleet or type gives 0.
int FirstOfType(const UnitList* fleet, int type) {
    if (fleet == nullptr) return 0;
    for (const auto& u : *fleet)
        if (u.UnitType == type) return u.UnitQuantity;
    return 0;
}

// Running counts of one side, lowered phase by phase. The aircraft are those launched for this
// battle, not the country's whole stock.
struct Fleet {
    int carriers, battleships, submarines, transports, interceptors, bombers;
};

// Interceptor technology with the carrier protection skill: a tenth more, cut to a whole level.
int ProtectedTech(int tech, int carriers, int skill) {
    // Without a surviving carrier the skill has no effect. Because the result is cut, a tenth more
    // leaves level 9 at 9 (9.9) and lifts level 12 to 13 (13.2).
    if (carriers <= 0 || skill < 1) return tech;
    const float factor = 1.0f + static_cast<float>(C::GeneralSkillExtraAircraftCarriersProtectionPrecent) / 100.0f;
    return static_cast<int>(static_cast<float>(tech) * factor);
}

}  // namespace

// Gives carrier capacity only: 3 carriers at level 4 with 5 aircraft per level make 60. The caller
// limits this to the aircraft the country really has.
int CalculateLaunchedAircraft(int numCarriers, int carrierTechLevel, int aircraftPerLevel) {
    if (numCarriers <= 0 || carrierTechLevel <= 0) return 0;
    return numCarriers * carrierTechLevel * aircraftPerLevel;
}

// Serves any duel between units of one kind; battleships and submarines use it as well as
// interceptors. Strength is quantity times level, and the ratio of the two strengths sets both the
// chance of winning and the share of losses.
StormAtSeaPhaseResult CalculateAirPhaseCombat(int attackerAircraftQty, int attackerAircraftTech,
                                              int defenderAircraftQty, int defenderAircraftTech,
                                              float powerRatioModifierForWinChance) {
    StormAtSeaPhaseResult r;
    // With no attackers nothing is fought and the result keeps its defaults; with attackers but no
    // defenders the phase is won without any draw.
    if (attackerAircraftQty <= 0) return r;
    if (defenderAircraftQty <= 0) {
        r.AttackerWonPhase = true;
        return r;
    }
    // Levels below 1 count as 1, which keeps both strengths above zero and the divisions below
    // valid.
    const float attack =
        static_cast<float>(attackerAircraftQty) * static_cast<float>(std::max(attackerAircraftTech, 1));
    const float defence =
        static_cast<float>(defenderAircraftQty) * static_cast<float>(std::max(defenderAircraftTech, 1));
    const float ratio = attack / defence;
    // The odds mirror each other. With a modifier of 20, a ratio of 2 gives 50 + 20 = 70, and a
    // ratio of 0.5 gives 50 - 20 = 30.
    int chance = 50;
    if (ratio > 1.0f)
        chance = 50 + RoundHalfEven((ratio - 1.0f) * powerRatioModifierForWinChance);
    else if (ratio < 1.0f)
        chance = 50 - RoundHalfEven((defence / attack - 1.0f) * powerRatioModifierForWinChance);
    // Neither side is ever certain to win or lose the phase, however uneven the strengths are.
    chance = Clamp(chance, 5, 95);
    r.AttackerWonPhase = DrawInclusive(1, 100) <= chance;

    // Base shares of each side that are lost, chosen by ratio band. The bands are tested from the
    // top down, so a ratio of exactly 1.5 belongs to the higher band and exactly 0.7 to the one
    // below the even band.
    float attackerShare = 0.15f, defenderShare = 0.15f;
    if (ratio >= 2.5f) {
        attackerShare = 0.03f;
        defenderShare = 0.30f;
    } else if (ratio >= 1.5f) {
        attackerShare = 0.8f;
        defenderShare = 0.25f;
    } else if (ratio > 0.7f) {
        attackerShare = 0.15f;
        defenderShare = 0.15f;
    } else if (ratio >= 0.4f) {
        attackerShare = 0.25f;
        defenderShare = 0.8f;
    } else {
        attackerShare = 0.30f;
        defenderShare = 0.03f;
    }
    // Winning lowers a side's own losses to 0.6 of the share and raises the other side's to 1.1.
    // At a ratio of 3 with the attacker winning, the shares become 0.018 and 0.33.
    attackerShare *= r.AttackerWonPhase ? 0.6f : 1.1f;
    defenderShare *= r.AttackerWonPhase ? 1.1f : 0.6f;
    // Varies the share by 15 percent either way. A share of 0.33 on 100 units is drawn between
    // 0.2805 and 0.3795, so 28 to 38 are lost. The clamps keep losses between 0 and the quantity.
    auto losses = [](float share, int quantity) {
        const float drawn = std::clamp(DrawFloat(0.85f * share, 1.15f * share), 0.0f, 1.0f);
        return Clamp(RoundHalfEven(drawn * static_cast<float>(quantity)), 0, quantity);
    };
    r.AttackerUnitsLost = losses(attackerShare, attackerAircraftQty);
    r.DefenderUnitsLost = losses(defenderShare, defenderAircraftQty);
    return r;
}

// The bombers are the attacking side in the result, whichever country they belong to, so their
// losses are found in `AttackerUnitsLost`. Interceptors suffer no losses here.
StormAtSeaPhaseResult CalculateBomberInterception(int bombersQty, int bomberTech, int interceptorsQty,
                                                  int interceptorTech) {
    StormAtSeaPhaseResult r;
    if (bombersQty <= 0 || interceptorsQty <= 0) return r;
    int chance = C::StormAtSeaInterceptorVsBomberHitChance;
    // Only a technology lead of the bombers lowers the chance; better interceptors gain nothing
    // beyond the base chance. The clamp below keeps it between 10 and 90.
    if (bomberTech > interceptorTech)
        chance -= C::StormAtSeaBomberEvasionPerTechLevelDiff * (bomberTech - interceptorTech);
    chance = Clamp(chance, 10, 90);
    int downed = 0;
    // Up to 75 interceptors each get a draw of their own, stopping once no bombers are left. The
    // last hit may overshoot, which the final clamp corrects.
    if (interceptorsQty <= 75) {
        for (int i = 0; i < interceptorsQty && downed < bombersQty; ++i)
            if (DrawFloat(0.0f, 100.0f) < static_cast<float>(chance))
                downed += C::StormAtSeaBombersShotDownPerInterceptorHit;
    } else {
        float sum = 0.0f;
        const float perInterceptor = static_cast<float>(chance) / 100.0f;
        // Builds the expected number of hits, about 60 for 100 interceptors at a chance of 60.
        // Repeated float addition can differ slightly from one multiplication, so replacing the
        // loop could shift the rounded result.
        for (int i = 0; i < interceptorsQty; ++i) sum += perInterceptor;
        downed = RoundHalfEven(sum);
        if (downed > 0) downed = combat::VolleyHits(downed, 0.1f, bombersQty);
    }
    r.AttackerUnitsLost = Clamp(downed, 0, bombersQty);
    return r;
}

// Lowers the ship counts passed by reference, so later phases see the damage at once. The returned
// slots hold the losses of carriers, battleships, submarines and transport ships, and slot 4 the
// bombers shot down by the ships.
std::array<int, 5> CalculateAirStrikeOnFleet(int bombersQty, int bomberTech, int& targetCarriers, int targetCarrierTech,
                                             int& targetBattleships, int targetBattleshipTech, int& targetSubmarines,
                                             int targetSubmarineTech, int& targetTransportShips,
                                             int targetTransportShipTech) {
    std::array<int, 5> out{};
    if (bombersQty <= 0) return out;
    int survivors = 0;
    // Anti-air fire comes before any bomb falls, so only survivors attack. It is drawn for each
    // bomber even when there is no ship to strike, and slot 4 is filled in that case too.
    for (int i = 0; i < bombersQty; ++i) {
        if (DrawFloat(0.0f, 100.0f) < static_cast<float>(C::StormAtSeaBombersShotDownByAAChance))
            ++out[4];
        else
            ++survivors;
    }
    struct Target {
        int* ships;
        int tech;
        int baseChance;
        int damagePerHit;
        std::size_t slot;
    };
    // Only ship types that are present become targets; otherwise bombers would be wasted on empty
    // groups.
    std::vector<Target> targets;
    if (targetCarriers > 0)
        targets.push_back({&targetCarriers, targetCarrierTech, C::StormAtSeaBomberVsShipBaseHitChance,
                           C::StormAtSeaDamageToCarrierPerBomberHit, 0});
    if (targetBattleships > 0)
        targets.push_back({&targetBattleships, targetBattleshipTech, C::StormAtSeaBomberVsShipBaseHitChance,
                           C::StormAtSeaDamageToBattleshipPerBomberHit, 1});
    if (targetSubmarines > 0)
        targets.push_back({&targetSubmarines, targetSubmarineTech, C::StormAtSeaBomberVsShipBaseHitChance,
                           C::StormAtSeaDamageToSubmarinePerBomberHit, 2});
    if (targetTransportShips > 0)
        targets.push_back({&targetTransportShips, targetTransportShipTech, C::StormAtSeaBomberVsTransportShipHitChance,
                           C::StormAtSeaDamageToTransportShipPerBomberHit, 3});
    if (survivors <= 0 || targets.empty()) return out;

    const int n = static_cast<int>(targets.size());
    for (int k = 0; k < n; ++k) {
        const Target& t = targets[static_cast<std::size_t>(k)];
        // Splits the survivors evenly, with the remainder going to the earliest targets: 11
        // bombers over 3 targets fly as 4, 4 and 3. Bombers left over after sinking a group do not
        // move on to another.
        const int bombers = survivors / n + (k < survivors % n ? 1 : 0);
        if (bombers <= 0) continue;
        // The ship's level counts twice: its anti-air lowers the chance for every level above 1,
        // and evasion lowers it further for each level above the bombers. Better bombers remove
        // the second part only. The result stays between 5 and 95.
        const int chance = Clamp(t.baseChance - C::StormAtSeaShipAADefensePerTechLevel * (t.tech - 1) -
                                     C::StormAtSeaShipEvasionPerTechLevelDiff * std::max(t.tech - bomberTech, 0),
                                 5, 95);
        int sunk = 0;
        // Small groups are drawn bomber by bomber and stop once the group is sunk; larger ones are
        // settled with one volley calculation.
        if (bombers <= 50) {
            for (int b = 0; b < bombers && sunk < *t.ships; ++b)
                if (DrawFloat(0.0f, 100.0f) < static_cast<float>(chance)) sunk += t.damagePerHit;
        } else {
            sunk = combat::VolleyHits(combat::VolleyExpected(static_cast<float>(chance), bombers), 0.1f, *t.ships);
        }
        // A hit can count for more ships than remain, so the loss is cut before it is subtracted
        // and reported; the count cannot fall below zero.
        sunk = Clamp(sunk, 0, *t.ships);
        *t.ships -= sunk;
        out[t.slot] = sunk;
    }
    return out;
}

// Builds a new list: surviving ships first, one entry per type, then the units that are not ships,
// copied unchanged. Types with nothing left are omitted, so a destroyed fleet without other units
// gives an empty list.
UnitList FinalizeRemainingFleet(const UnitList* originalFleet, int remainingCarriers, int remainingBattleships,
                                int remainingSubmarines, int remainingTransportShips) {
    UnitList fleet;
    const bool any = originalFleet != nullptr && !originalFleet->empty();
    // All rebuilt ship entries take the id and owner of the first original entry, which assumes
    // that the fleet belongs to one stack and one owner. An empty or absent fleet gives 0 for
    // both.
    const int id = any ? originalFleet->front().UnitDesignatedID : 0;
    const int owner = any ? originalFleet->front().UnitOwnership : 0;
    const std::pair<int, int> ships[] = {
        {unit::AircraftCarriers, remainingCarriers},
        {unit::Battleships, remainingBattleships},
        {unit::Submarines, remainingSubmarines},
        {unit::TransportShips, remainingTransportShips},
    };
    for (const auto& [type, count] : ships)
        if (count >= 1) fleet.push_back({id, owner, type, count});
    if (originalFleet != nullptr)
        for (const auto& u : *originalFleet)
            if ((u.UnitType < unit::TransportShips || u.UnitType > unit::Submarines) && u.UnitQuantity > 0)
                fleet.push_back(u);
    return fleet;
}

// Sums a weight per ship times its quantity. Units that are not ships add nothing.
float CalculateFleetPower(const UnitList* fleet, int carrierTech, int battleshipTech, int submarineTech,
                          int transportShipTech) {
    if (fleet == nullptr) return 0.0f;
    auto ship = [](float base, float perLevel, int tech) {
        // Level 1 gives the bare base; from level 2 the full level is multiplied, not the levels
        // above 1. A battleship at level 5 weighs 15 + 5 * 1.5 = 22.5, so four of them weigh 90.
        return tech >= 2 ? base + static_cast<float>(tech) * perLevel : base;
    };
    float total = 0.0f;
    for (const auto& u : *fleet) {
        float one = 0.0f;
        switch (u.UnitType) {
            case unit::TransportShips:
                one = ship(0.01f, 0.1f, transportShipTech);
                break;
            case unit::Battleships:
                one = ship(15.0f, 1.5f, battleshipTech);
                break;
            case unit::AircraftCarriers:
                one = ship(35.0f, 2.0f, carrierTech);
                break;
            case unit::Submarines:
                one = ship(12.0f, 1.2f, submarineTech);
                break;
            default:
                break;
        }
        total += one * static_cast<float>(u.UnitQuantity);
    }
    return total;
}

// Only local counts are changed; the fleets passed in stay untouched and serve again at the end as
// the measure of strength before the battle.
StormAtSeaFullResult CalculateStormAtSeaOutcome(
    const CellCopy& tileZ, const UnitList* attackerFleet, int attackerCarrierTech, int attackerInterceptorTech,
    int attackerBomberTech, int attackerBattleshipTech, int attackerSubmarineTech, int attackerTransportShipTech,
    int attackerGlobalInterceptors, int attackerGlobalBombers, const UnitList* defenderFleet, int defenderCarrierTech,
    int defenderInterceptorTech, int defenderBomberTech, int defenderBattleshipTech, int defenderSubmarineTech,
    int defenderTransportShipTech, int defenderGlobalInterceptors, int defenderGlobalBombers) {
    StormAtSeaFullResult r;
    // Levels below 1 are raised to 1 for both sides, so carriers without a researched level still
    // launch aircraft.
    const int aCar = std::max(attackerCarrierTech, 1), aInt = std::max(attackerInterceptorTech, 1),
              aBom = std::max(attackerBomberTech, 1), aBat = std::max(attackerBattleshipTech, 1),
              aSub = std::max(attackerSubmarineTech, 1), aTra = std::max(attackerTransportShipTech, 1);
    const int dCar = std::max(defenderCarrierTech, 1), dInt = std::max(defenderInterceptorTech, 1),
              dBom = std::max(defenderBomberTech, 1), dBat = std::max(defenderBattleshipTech, 1),
              dSub = std::max(defenderSubmarineTech, 1), dTra = std::max(defenderTransportShipTech, 1);

    auto initial = [](const UnitList* fleet, int carrierTech, int interceptors, int bombers) {
        Fleet f{FirstOfType(fleet, unit::AircraftCarriers),
                FirstOfType(fleet, unit::Battleships),
                FirstOfType(fleet, unit::Submarines),
                FirstOfType(fleet, unit::TransportShips),
                0,
                0};
        // Aircraft take part only from carriers. With 100 interceptors in the country and room for
        // 60, 60 fly; with 40 in the country, 40 fly.
        if (f.carriers > 0) {
            f.interceptors =
                std::min(interceptors,
                         CalculateLaunchedAircraft(f.carriers, carrierTech, C::StormAtSeaInterceptorsPerCarrierLevel));
            f.bombers = std::min(
                bombers, CalculateLaunchedAircraft(f.carriers, carrierTech, C::StormAtSeaBombersPerCarrierLevel));
        }
        return f;
    };
    Fleet a = initial(attackerFleet, aCar, attackerGlobalInterceptors, attackerGlobalBombers);
    Fleet d = initial(defenderFleet, dCar, defenderGlobalInterceptors, defenderGlobalBombers);
    // Recorded before the first phase, because the counts in `a` and `d` shrink from here on.
    r.InitialAttackerCarriers = a.carriers;
    r.InitialAttackerBattleships = a.battleships;
    r.InitialAttackerSubmarines = a.submarines;
    r.InitialAttackerTransportShips = a.transports;
    r.InitialAttackerInterceptors = a.interceptors;
    r.InitialAttackerBombers = a.bombers;
    r.InitialDefenderCarriers = d.carriers;
    r.InitialDefenderBattleships = d.battleships;
    r.InitialDefenderSubmarines = d.submarines;
    r.InitialDefenderTransportShips = d.transports;
    r.InitialDefenderInterceptors = d.interceptors;
    r.InitialDefenderBombers = d.bombers;

    // Runs before the interceptions, so interceptors lost in the dogfight no longer threaten
    // bombers.
    if (a.interceptors > 0 && d.interceptors > 0) {
        const auto p = CalculateAirPhaseCombat(a.interceptors, aInt, d.interceptors, dInt,
                                               C::StormAtSeaInterceptorVsInterceptorPowerRatioModifier);
        r.AttackerInterceptorLosses_Dogfight = p.AttackerUnitsLost;
        r.DefenderInterceptorLosses_Dogfight = p.DefenderUnitsLost;
        a.interceptors -= p.AttackerUnitsLost;
        d.interceptors -= p.DefenderUnitsLost;
    }
    // One skill value counts for both sides' carriers.
    const int skill = tileZ.tExtraAircraftCarriersProtection;
    // The defender's interceptors meet the attacker's bombers, and the next block does the
    // reverse. No ship has been struck yet, so both sides' protection skill depends on their
    // starting carriers.
    if (a.bombers > 0 && d.interceptors > 0) {
        const auto p =
            CalculateBomberInterception(a.bombers, aBom, d.interceptors, ProtectedTech(dInt, d.carriers, skill));
        r.AttackerBomberLosses_Interception = p.AttackerUnitsLost;
        a.bombers -= p.AttackerUnitsLost;
    }
    if (d.bombers > 0 && a.interceptors > 0) {
        const auto p =
            CalculateBomberInterception(d.bombers, dBom, a.interceptors, ProtectedTech(aInt, a.carriers, skill));
        r.DefenderBomberLosses_Interception = p.AttackerUnitsLost;
        d.bombers -= p.AttackerUnitsLost;
    }
    // The attacker strikes first, but the defender's bombers are already counted as launched:
    // sinking their carriers does not reduce the strike that follows.
    if (a.bombers > 0) {
        const auto s = CalculateAirStrikeOnFleet(a.bombers, aBom, d.carriers, dCar, d.battleships, dBat, d.submarines,
                                                 dSub, d.transports, dTra);
        r.DefenderCarrierLosses_AirStrike = s[0];
        r.DefenderBattleshipLosses_AirStrike = s[1];
        r.DefenderSubmarineLosses_AirStrike = s[2];
        r.DefenderTransportShipLosses_AirStrike = s[3];
        r.AttackerBomberLosses_ShipAA = s[4];
    }
    if (d.bombers > 0) {
        const auto s = CalculateAirStrikeOnFleet(d.bombers, dBom, a.carriers, aCar, a.battleships, aBat, a.submarines,
                                                 aSub, a.transports, aTra);
        r.AttackerCarrierLosses_AirStrike = s[0];
        r.AttackerTransportShipLosses_AirStrike = s[3];
        r.DefenderBomberLosses_Interception += s[4];
    }
    // Uses the battleships left after the air strikes. If either side has none, the duel is
    // skipped and the other side's ships pass through without loss.
    if (a.battleships > 0 && d.battleships > 0) {
        const auto p = CalculateAirPhaseCombat(a.battleships, aBat, d.battleships, dBat,
                                               C::StormAtSeaBattleshipVsBattleshipPowerRatioModifier);
        r.AttackerBattleshipLosses_Surface = p.AttackerUnitsLost;
        r.DefenderBattleshipLosses_Surface = p.DefenderUnitsLost;
        a.battleships -= p.AttackerUnitsLost;
        d.battleships -= p.DefenderUnitsLost;
    }
    // Submarines fight only submarines here, so their result does not depend on the surface duel.
    if (a.submarines > 0 && d.submarines > 0) {
        const auto p = CalculateAirPhaseCombat(a.submarines, aSub, d.submarines, dSub,
                                               C::StormAtSeaSubmarineVsSubmarinePowerRatioModifier);
        r.AttackerSubmarineLosses_Subsurface = p.AttackerUnitsLost;
        r.DefenderSubmarineLosses_Subsurface = p.DefenderUnitsLost;
        a.submarines -= p.AttackerUnitsLost;
        d.submarines -= p.DefenderUnitsLost;
    }
    r.AttackerRemainingUnits =
        FinalizeRemainingFleet(attackerFleet, a.carriers, a.battleships, a.submarines, a.transports);
    r.DefenderRemainingUnits =
        FinalizeRemainingFleet(defenderFleet, d.carriers, d.battleships, d.submarines, d.transports);

    // Both powers use the same raised levels as the battle, so the difference before and after
    // comes from lost ships alone.
    const float A = CalculateFleetPower(&r.AttackerRemainingUnits, aCar, aBat, aSub, aTra);
    const float D = CalculateFleetPower(&r.DefenderRemainingUnits, dCar, dBat, dSub, dTra);
    const float aBefore = CalculateFleetPower(attackerFleet, aCar, aBat, aSub, aTra);
    const float dBefore = CalculateFleetPower(defenderFleet, dCar, dBat, dSub, dTra);
    // Share of the original power that was lost, from 0 to 1. A fleet without ships had no power
    // and counts as having lost nothing, which also avoids a division by zero.
    const float al = aBefore > 0.0f ? (aBefore - A) / aBefore : 0.0f;
    const float dl = dBefore > 0.0f ? (dBefore - D) / dBefore : 0.0f;

    // Ranks 1 to 3 go to the attacker and 4 to 6 to the defender, with 1 and 6 the most one-sided.
    // A side must keep over 1.2 times the other's power to lead clearly. With 100 left against 50
    // and losses of 0.2 against 0.8, the rank is 1. In a close result a loss share larger by more
    // than 0.1 decides, and after that the remaining power; an exact tie goes to the attacker with
    // rank 3.
    int rank = 0;
    if (A > 1.2f * D)
        rank = (dl > 0.75f && al < 0.25f) ? 1 : (dl > 0.5f && al < 0.5f) ? 2 : 3;
    else if (D > 1.2f * A)
        rank = (al > 0.75f && dl < 0.25f) ? 6 : (al > 0.5f && dl < 0.5f) ? 5 : 4;
    else if (dl > al + 0.1f)
        rank = 2;
    else if (al > dl + 0.1f)
        rank = 5;
    else
        rank = A >= D ? 3 : 4;
    r.BattleOutcomeRankForNews = rank;
    r.OverallAttackerVictory = rank <= 3;
    return r;
}

}  // namespace gridfront::BattleCalculator
