/*
 * Works out four bombing missions against a country: on units, on technology, on industry and on
 * ballistic missiles. Each Calculate function loads the defender into the shared state, sends the
 * aircraft through FlyToTarget (dogfight, then anti-air) and, if bombers may still strike, rolls
 * the damage of its own target and closes with Finish. A mission that ends on the way returns the
 * result as filled so far, with MissionAborted set. Losses and damage are reported in the result;
 * the research raid also lowers the levels in state.Defender while it runs. The order of the
 * random draws is part of the outcome, so moving a roll changes what a given seed produces.
 */
#include "combat/air_missions.h"

#include <algorithm>
#include <iterator>

#include "combat/battle_garrison.h"
#include "combat/combat_math.h"
#include "rules/constants_combat2.h"
#include "state/zorv_handler.h"

namespace gridfront::BattleCalculator {

namespace C = Constants;
using combat::Clamp;
using combat::DrawFloat;
using combat::DrawInclusive;
using combat::RoundHalfEven;

namespace {

// Picks the row of ParamsOf and the few rules FlyToTarget applies to one mission only: where the
// guns are counted, the fleet rule, and the need for a bomber after the dogfight.
enum class Mission { Military, Research, Industrial, Blackjack };

// ParamsOf fills this by position, so the order of the fields has to match every one of its lists.
// Two neighbouring fields of the same type can be swapped without a compile error.
struct Params {
    int defenderInterceptorCap;  // < 0: all
    // Like the defender's cap, a negative value here and in the bomber cap means no limit; see
    // Cap.
    int attackerInterceptorCap;
    int attackerBomberCap;
    // Percent chance of the attacker at equal strength, before RatioChance moves it and the clamp
    // to 5..95.
    int dogfightBase;
    float dogfightModifier;
    // Largest share the winner of the dogfight loses; the loser's share comes from kHighLossMin
    // and kHighLossMax.
    float lowLossMax;
    int antiAirBase;
    float antiAirModifier;
    // This many guns take one point off the chance to get through. It is an integer divisor and
    // must not be zero.
    int antiAirUnitsPerPoint;
    // Shares of the aircraft still flying, not percentages: one range for breaking through the
    // guns and one for failing to.
    float penetrateLossMin, penetrateLossMax, failLossMin, failLossMax;
    // Percent chance to fly on after a lost dogfight, or after a failed anti-air passage when the
    // dogfight was won.
    int continueChance;
};

// Returns the numbers by value, so nothing is shared between missions. The literal in the sixth
// place is lowLossMax.
Params ParamsOf(Mission m) {
    switch (m) {
        case Mission::Military:
            return {C::BombMilitaryRequiredDefenderInterceptors,
                    C::BombMilitaryRequiredAttackerInterceptors,
                    C::BombMilitaryRequiredAttackerBombers,
                    C::BombMilitaryWinChancePrecentDogfight,
                    C::BombMilitaryDogfightPowerRatioModifier,
                    0.1f,
                    C::BombMilitaryWinChancePrecentAntiAir,
                    C::BombMilitaryAAPowerRatioModifier,
                    C::BombMilitaryAAPerDefenderUnitBonus,
                    C::BombMilitaryAAPenetrateLossMin,
                    C::BombMilitaryAAPenetrateLossMax,
                    C::BombMilitaryAAFailLossMin,
                    C::BombMilitaryAAFailLossMax,
                    C::BombMilitaryMissionContinueChanceAfterOneLoss};
        case Mission::Research:
            return {C::BombResearchRequiredDefenderInterceptors,
                    C::BombResearchRequiredAttackerInterceptors,
                    C::BombResearchRequiredAttackerBombers,
                    C::BombResearchWinChancePrecentDogfight,
                    C::BombResearchDogfightPowerRatioModifier,
                    0.1f,
                    C::BombResearchWinChancePrecentAntiAir,
                    C::BombResearchAAPowerRatioModifier,
                    C::BombResearchAAPerDefenderUnitBonus,
                    C::BombResearchAAPenetrateLossMin,
                    C::BombResearchAAPenetrateLossMax,
                    C::BombResearchAAFailLossMin,
                    C::BombResearchAAFailLossMax,
                    C::BombResearchMissionContinueChanceAfterOneLoss};
        case Mission::Industrial:
            return {C::BombIndustrialRequiredDefenderInterceptors,
                    C::BombIndustrialRequiredAttackerInterceptors,
                    C::BombIndustrialRequiredAttackerBombers,
                    C::BombIndustrialWinChancePrecentDogfight,
                    C::BombIndustrialDogfightPowerRatioModifier,
                    0.1f,
                    C::BombIndustrialWinChancePrecentAntiAir,
                    C::BombIndustrialAAPowerRatioModifier,
                    C::BombIndustrialAAPerDefenderUnitBonus,
                    C::BombIndustrialAAPenetrateLossMin,
                    C::BombIndustrialAAPenetrateLossMax,
                    C::BombIndustrialAAFailLossMin,
                    C::BombIndustrialAAFailLossMax,
                    C::BombIndustrialMissionContinueChanceAfterOneLoss};
        case Mission::Blackjack:
        // Shares its case with default so that every path returns a value. The three -1 caps let
        // the whole force of both sides take part.
        default:
            return {-1,
                    -1,
                    -1,
                    C::OperationBlackjackWinChancePrecentDogfight,
                    C::OperationBlackjackDogfightPowerRatioModifier,
                    0.05f,
                    C::OperationBlackjackWinChancePrecentAntiAir,
                    C::OperationBlackjackAAPowerRatioModifier,
                    C::OperationBlackjackAAPerDefenderUnitBonus,
                    C::OperationBlackjackAAPenetrateLossMin,
                    C::OperationBlackjackAAPenetrateLossMax,
                    C::OperationBlackjackAAFailLossMin,
                    C::OperationBlackjackAAFailLossMax,
                    C::OperationBlackjackMissionContinueChanceAfterOneLoss};
    }
}

// Share of aircraft lost by the side that loses the dogfight, the same for all missions: of 10
// interceptors, 2 to 4.
constexpr float kHighLossMin = 0.2f;
constexpr float kHighLossMax = 0.4f;

int Cap(int value, int cap) { return cap < 0 ? value : std::min(value, cap); }
// Turns a share into whole aircraft, never more than there are. Small groups can get away without
// loss: 0.1 of 4 is 0.4 and rounds to 0, while 0.3 of 6 is 1.8 and rounds to 2.
int Lost(float share, int count) {
    return Clamp(RoundHalfEven(share * static_cast<float>(count)), 0, std::max(count, 0));
}
// Compare with `<` against a percent chance: a chance of 95 is met by the 95 values 0 to 94.
int Roll0to99() { return DrawInclusive(0, 99); }

// The chance from a power ratio: base, moved by the ratio's distance from 1 times the modifier.
int RatioChance(int base, float ratio, float modifier) {
    // With base 50 and modifier 20, a ratio of 1.5 gives 60 and a ratio of 0.5 gives 40. The fall
    // is at most the modifier, but the rise has no limit, so callers clamp the result.
    if (ratio > 1.0f) return base + RoundHalfEven((ratio - 1.0f) * modifier);
    if (ratio < 1.0f) return base - RoundHalfEven((1.0f - ratio) * modifier);
    return base;
}

// Returns null for no cell or an empty city list, which callers count as no guns. The pointer
// refers into the cell's own list and must not outlive it.
const CitiesDataEntry* FirstCity(const MapTileEntry* cell) {
    return (cell != nullptr && !Items(cell->CitiesData).empty()) ? &cell->CitiesData->front() : nullptr;
}

// Anti-air units that defend the cell in a military mission (not the fleet rule of action 109).
int MilitaryAntiAirCount(const MapTileEntry* cell, int warActionID) {
    if (cell == nullptr) return 0;
    // A stack marked on the cell without a unit list leaves the city's or site's guns to defend it.
    if (cell->UnitsID >= 1 && cell->UnitsData && warActionID != 109) {
        // Adds up every anti-air entry, as the list may hold more than one.
        int sum = 0;
        for (const auto& u : Items(cell->UnitsData))
            if (u.UnitType == unit::AntiAir) sum += u.UnitQuantity;
        // A stack without anti-air units returns 0 here: the guns of the city or site below do not
        // help a cell that units defend.
        return sum;
    }
    // A city takes precedence over a resource site. If the cell names a city but its list is
    // empty, the answer is 0 and the site is not asked.
    if (cell->CityID >= 1) {
        const auto* city = FirstCity(cell);
        return city != nullptr ? city->CityDefendingAntiAir : 0;
    }
    if (cell->ResourceID >= 1 && !Items(cell->ResourcesData).empty())
        return cell->ResourcesData->front().ResourceDefendingAntiAir;
    return 0;
}

// The dogfight and the anti-air passage that every mission flies against the defender (a fleet's
// carriers at the Z copy's technology). Returns false when the mission ended there; I and B are left
// holding the aircraft that reach the target.
template <typename Result>
bool FlyToTarget(const PlayerCopy& def, const PlayerCopy& z, Mission mission, Result& r, int interceptorsSent,
                 int bombersSent, int interceptorTech, int bomberTech, const MapTileEntry* cell, int warActionID,
                 int& bombersLeft) {
    const Params p = ParamsOf(mission);
    // Technology levels count as at least 1, here and for the attacker, so that level 0 does not
    // wipe out the strength of existing aircraft.
    const int di = std::max(def.TechInterceptors, 1);
    const int da = std::max(def.TechAntiAir, 1);
    // Stores the interceptors that take part, after the cap, not the country's whole stock.
    r.DefenderInterceptorsInitial = Cap(def.Interceptors, p.defenderInterceptorCap);
    // Only the capped numbers fly and can be lost. The Initial fields of the attacker, set by the
    // callers, keep the numbers as sent.
    int I = Cap(interceptorsSent, p.attackerInterceptorCap);
    int B = Cap(bombersSent, p.attackerBomberCap);
    const int ti = std::max(interceptorTech, 1);
    const int tb = std::max(bomberTech, 1);

    int antiAir = 0;
    if (mission == Mission::Military) {
        antiAir = MilitaryAntiAirCount(cell, warActionID);
    } else {
        // Outside the military mission only the guns of the first city count; anti-air units
        // standing on the cell are ignored.
        const auto* city = FirstCity(cell);
        antiAir = city != nullptr ? city->CityDefendingAntiAir : 0;
        r.DefenderAAUnitsInitial = antiAir;
    }

    // Dogfight.
    const float attack = static_cast<float>(I) * static_cast<float>(ti);
    const float defence = static_cast<float>(di) * static_cast<float>(r.DefenderInterceptorsInitial);
    // With no defending interceptors the ratio would divide by zero, so a ratio of 100 stands in:
    // base 50 and modifier 20 give 2030, which the clamp cuts to 95. With no interceptors on
    // either side the base chance stays.
    int chance = p.dogfightBase;
    if (defence > 0.01f)
        chance = RatioChance(p.dogfightBase, attack / defence, p.dogfightModifier);
    else if (attack > 0.01f)
        chance = RatioChance(p.dogfightBase, 100.0f, p.dogfightModifier);
    // Neither side is ever certain to win: at least 5 and at most 95 in 100.
    chance = Clamp(chance, 5, 95);
    r.DogfightWonByAttacker = Roll0to99() < chance;

    int attackerInterceptorsLost = 0, defenderInterceptorsLost = 0, attackerBombersLost = 0;
    // The winner loses up to lowLossMax, the loser 20 to 40 percent. Bombers are hit only when
    // their escort loses.
    if (r.DogfightWonByAttacker) {
        attackerInterceptorsLost = Lost(DrawFloat(0.0f, p.lowLossMax), I);
        defenderInterceptorsLost = Lost(DrawFloat(kHighLossMin, kHighLossMax), r.DefenderInterceptorsInitial);
        r.NewsStep1OutcomeCode = 1;
    } else {
        attackerInterceptorsLost = Lost(DrawFloat(kHighLossMin, kHighLossMax), I);
        defenderInterceptorsLost = Lost(DrawFloat(0.0f, p.lowLossMax), r.DefenderInterceptorsInitial);
        attackerBombersLost = Lost(DrawFloat(kHighLossMin, kHighLossMax), B);
        // Holds only until the checks below, which replace it with 4 (too few aircraft left), 5
        // (turned back) or 2 (flew on despite the defeat).
        r.NewsStep1OutcomeCode = 3;
    }
    r.AttackerInterceptorsLostDogfight = attackerInterceptorsLost;
    r.DefenderInterceptorsLostDogfight = defenderInterceptorsLost;
    r.AttackerBombersLostDogfight = attackerBombersLost;
    I -= attackerInterceptorsLost;
    B -= attackerBombersLost;

    // Blackjack needs a bomber at this point. The other missions fly on with interceptors alone,
    // though against guns the bomber check after the anti-air losses still stops them.
    const bool goesOn = mission == Mission::Blackjack ? B >= 1 : (I > 0 || B > 0);
    if (!goesOn) {
        r.MissionAborted = true;
        r.NewsStep1OutcomeCode = 4;
        return false;
    }
    // A lost dogfight costs a second roll; a won one draws nothing here, which matters for the
    // sequence of random numbers.
    if (!r.DogfightWonByAttacker) {
        if (Roll0to99() >= p.continueChance) {
            r.MissionAborted = true;
            r.NewsStep1OutcomeCode = 5;
            return false;
        }
        r.NewsStep1OutcomeCode = 2;
    }

    // Anti-air passage. A fleet's air cover is its carriers' interceptors.
    float strength = static_cast<float>(da) * static_cast<float>(antiAir);
    bool penetratedOutright = false;
    if (mission == Mission::Military && warActionID == 109) {
        // The fleet rule replaces the gun count with a weighted one: each carrier counts 10 times
        // its technology, so 2 carriers at level 3 give 60. With interceptor technology 2 the
        // strength is then 120.
        antiAir = 0;
        if (cell != nullptr && cell->UnitsID >= 1) {
            const int carrierTech = std::max(z.TechnologyOfUnit(unit::AircraftCarriers), 1);
            for (const auto& u : Items(cell->UnitsData))
                if (u.UnitType == unit::AircraftCarriers && u.UnitQuantity > 0)
                    antiAir += u.UnitQuantity * carrierTech * 10;
        }
        // Uses the defender's interceptor technology in place of the anti-air one, as the
        // carriers' aircraft do the defending.
        strength = static_cast<float>(di) * static_cast<float>(antiAir);
        penetratedOutright = antiAir == 0;
    }
    // Stored only now because the fleet rule may have changed the number; for a fleet it is the
    // weighted value, not a count of guns. A military mission that ended in the dogfight never
    // gets here and leaves the field at its initial value.
    if (mission == Mission::Military) r.DefenderAAUnitsInitial = antiAir;

    // Without defence the aircraft pass with no roll and no loss.
    if (strength <= 0.01f || penetratedOutright) {
        r.AntiAirPenetrated = true;
        r.NewsStep2OutcomeCode = 1;
    } else {
        const float airAttack =
            static_cast<float>(ti) * static_cast<float>(I) + static_cast<float>(tb) * static_cast<float>(B);
        // Interceptors and bombers both add to the attack, each weighted by its own technology.
        int aaChance = RatioChance(p.antiAirBase, airAttack / strength, p.antiAirModifier);
        // Guns weigh twice, in the ratio and again here. The division drops the remainder: 25 guns
        // at 10 per point take off 2.
        if (antiAir > 0) aaChance -= antiAir / p.antiAirUnitsPerPoint;
        aaChance = Clamp(aaChance, 5, 95);
        r.AntiAirPenetrated = Roll0to99() < aaChance;
        // Getting through still costs aircraft, only from another range. Interceptors and bombers
        // draw their shares separately.
        const float lo = r.AntiAirPenetrated ? p.penetrateLossMin : p.failLossMin;
        const float hi = r.AntiAirPenetrated ? p.penetrateLossMax : p.failLossMax;
        r.AttackerInterceptorsLostAA = Lost(DrawFloat(lo, hi), I);
        r.AttackerBombersLostAA = Lost(DrawFloat(lo, hi), B);
        r.NewsStep2OutcomeCode = r.AntiAirPenetrated ? 1 : 3;
        // Only the bombers are carried on to the target; the interceptor losses are needed in the
        // result alone.
        B -= r.AttackerBombersLostAA;
        // Losing the last bomber ends the mission even when the guns were beaten, so
        // AntiAirPenetrated can be true in an aborted mission. Check MissionAborted first.
        if (B < 1) {
            r.MissionAborted = true;
            r.NewsStep2OutcomeCode = 4;
            return false;
        }
        if (!r.AntiAirPenetrated) {
            // A second setback after a lost dogfight ends the mission without a roll; after a won
            // dogfight the continue chance decides. The news code tells the two apart, 4 for the
            // first and 5 for a failed roll.
            if (!r.DogfightWonByAttacker || Roll0to99() >= p.continueChance) {
                r.MissionAborted = true;
                r.NewsStep2OutcomeCode = r.DogfightWonByAttacker ? 5 : 4;
                return false;
            }
            r.NewsStep2OutcomeCode = 2;
        }
    }
    // Written only on success; on every early return the caller's variable keeps its value.
    bombersLeft = B;
    return true;
}

// Without damage the rank is 1 whatever the caller passes, so callers may work out a rank before
// knowing whether anything was hit. Aborted missions do not come here and keep the initial step 3
// code and rank.
void Finish(AirMissionResult& r, bool damage, int rank) {
    r.OverallMissionSuccess = damage;
    r.NewsStep3OutcomeCode = damage ? 1 : 2;
    r.FinalBattleOutcomeRank = damage ? rank : 1;
}

// Notes the aircraft sent before testing the cell, so that a mission aborted for lack of a city
// still reports them.
bool NeedsCity(AirMissionResult& r, int interceptors, int bombers, const MapTileEntry* cell) {
    r.AttackerInterceptorsInitial = interceptors;
    r.AttackerBombersInitial = bombers;
    if (cell == nullptr || cell->CityID == 0) {
        r.MissionAborted = true;
        return false;
    }
    return true;
}

int SumOf(const UnitList& units) {
    int sum = 0;
    for (const auto& u : units) sum += u.UnitQuantity;
    return sum;
}

// Technology ids of the research mission, in the order its list is drawn from.
constexpr int kBombableTechs[] = {
    tech::Troops,
    tech::ArmoredVehicles,
    tech::Tanks,
    tech::Artillery,
    tech::AntiAir,
    tech::Drones,
    tech::TransportHelicopters,
    tech::AttackHelicopters,
    tech::Interceptors,
    tech::Bombers,
    tech::TransportShips,
    tech::Battleships,
    tech::Submarines,
    tech::AircraftCarriers,
    tech::NuclearWarHead,
    tech::MilitaryIndustry,
    tech::Espionage,
    tech::CounterEspionage,
    tech::CommandNetwork,
    tech::LogisticsNetwork,
    tech::Satellite,
};

// Guards the lookups by technology id: ids outside the list are never asked for or changed.
bool Bombable(int techID) {
    return std::find(std::begin(kBombableTechs), std::end(kBombableTechs), techID) != std::end(kBombableTechs);
}

}  // namespace

// Base chance in percent for one bomber, from the sea list for action 109 and the land list
// otherwise. A type missing from the list in use gets 0, which keeps it out of the targets
// altogether.
float GetBomberHitChanceForUnitType(int unitType, int originalWarActionID) {
    if (originalWarActionID == 109) {
        switch (unitType) {
            case unit::TransportShips:
                return C::BombMilitaryHitChanceBombersPrecentTransportShips;
            case unit::Battleships:
                return C::BombMilitaryHitChanceBombersPrecentBattleships;
            case unit::AircraftCarriers:
                return C::BombMilitaryHitChanceBombersPrecentAircraftCarriers;
            default:
                return 0.0f;
        }
    }
    switch (unitType) {
        case unit::Troops:
            return C::BombMilitaryHitChanceBombersPrecentTroops;
        case unit::ArmoredVehicles:
            return C::BombMilitaryHitChanceBombersPrecentArmoredVehicles;
        case unit::Tanks:
            return C::BombMilitaryHitChanceBombersPrecentTanks;
        case unit::Artillery:
            return C::BombMilitaryHitChanceBombersPrecentArtillery;
        case unit::AntiAir:
            return C::BombMilitaryHitChanceBombersPrecentAntiAir;
        default:
            return 0.0f;
    }
}

// Most units one hit destroys at bomber technology 1; the caller multiplies it by the level. Each
// type with a hit chance above needs a value of at least 1 here, or the draw from 1 to this
// maximum has an empty range.
int GetBomberMaxLossForUnitType(int unitType, int originalWarActionID) {
    if (originalWarActionID == 109) {
        switch (unitType) {
            case unit::TransportShips:
                return C::BombMilitaryLossMaxCaseHitSeaUnitTransportShips;
            case unit::Battleships:
                return C::BombMilitaryLossMaxCaseHitSeaUnitBattleships;
            case unit::AircraftCarriers:
                return C::BombMilitaryLossMaxCaseHitSeaUnitAircraftCarriers;
            default:
                return 0;
        }
    }
    switch (unitType) {
        case unit::Troops:
            return C::BombMilitaryLossMaxCaseHitLandUnitTroops;
        case unit::ArmoredVehicles:
            return C::BombMilitaryLossMaxCaseHitLandUnitArmoredVehicles;
        case unit::Tanks:
            return C::BombMilitaryLossMaxCaseHitLandUnitTanks;
        case unit::Artillery:
            return C::BombMilitaryLossMaxCaseHitLandUnitArtillery;
        case unit::AntiAir:
            return C::BombMilitaryLossMaxCaseHitLandUnitAntiAir;
        default:
            return 0;
    }
}

// Level 1 is the floor a raid can reach, so only levels from 2 up can be hit. The ids keep the
// order of kBombableTechs, and the raid draws by index into this list, so reordering changes what
// a seed hits.
std::vector<int> GetEligibleTechsForBombing(const PlayerCopy& defender) {
    std::vector<int> ids;
    for (const int id : kBombableTechs)
        if (*defender.Technology(id) >= 2) ids.push_back(id);
    return ids;
}

// Gives 0 for an id that cannot be bombed, which callers see as below the eligible level.
int GetDefenderTechLevel(const PlayerCopy& defender, int techID) {
    return Bombable(techID) ? *defender.Technology(techID) : 0;
}

// Changes the given copy and stops at level 1: level 3 reduced by 5 becomes 1. Returns false and
// changes nothing when the id is not bombable or its level is already below 2.
bool ReduceDefenderTechLevel(PlayerCopy& defender, int techID, int levelsToReduce) {
    int* level = Bombable(techID) ? defender.Technology(techID) : nullptr;
    if (level == nullptr || *level < 2) return false;
    *level = std::max(*level - levelsToReduce, 1);
    return true;
}

BombMilitaryTargetsResult CalculateBombMilitaryTargets(Zorv_Handler& state, int /*attackerPlayerID*/,
                                                       int defenderPlayerID, int totalAttackerInterceptorsSent,
                                                       int totalAttackerBombersSent, int attackerInterceptorTech,
                                                       int attackerBomberTech, const UnitList* targetUnits,
                                                       const MapTileEntry* targetTileEntry, int originalWarActionID) {
    BombMilitaryTargetsResult r;
    r.AttackerInterceptorsInitial = totalAttackerInterceptorsSent;
    r.AttackerBombersInitial = totalAttackerBombersSent;
    // Has to come before FlyToTarget, which reads state.Defender and state.Z.
    state.getDefenderPlayerData(defenderPlayerID);
    int B = 0;
    if (!FlyToTarget(state.Defender, state.Z, Mission::Military, r, totalAttackerInterceptorsSent,
                     totalAttackerBombersSent, attackerInterceptorTech, attackerBomberTech, targetTileEntry,
                     originalWarActionID, B))
        return r;

    const int tb = std::max(attackerBomberTech, 1);
    const bool haveStackCopies = targetUnits != nullptr && !targetUnits->empty();
    // A working copy that the strikes count down; the caller's list and the tile keep their
    // numbers, and the losses go out through TargetDamage.
    UnitList targets;
    if (haveStackCopies)
        targets = *targetUnits;
    else if (targetTileEntry != nullptr)
        targets = GetDefendersFromTileEntity(targetTileEntry, targetTileEntry->Ownership);

    std::vector<int> eligibleTypes;
    for (const auto& u : targets)
        if (u.UnitQuantity >= 1 && GetBomberHitChanceForUnitType(u.UnitType, originalWarActionID) > 0.0f)
            eligibleTypes.push_back(u.UnitType);

    bool damage = false;
    // With no eligible type n is 0 and the loop does not run, so the divisions by n are never
    // reached.
    const int n = static_cast<int>(eligibleTypes.size());
    for (int k = 0; k < n; ++k) {
        const int type = eligibleTypes[static_cast<std::size_t>(k)];
        // Splits the bombers evenly, the first types taking the remainder: 7 bombers on 3 types go
        // 3, 2, 2. Bombers left over when a type is wiped out do not move to another.
        int bombers = B / n + (k < B % n ? 1 : 0);
        auto entry = std::find_if(targets.begin(), targets.end(), [&](const auto& u) { return u.UnitType == type; });
        // Each level the bombers are ahead of the target type's technology adds the bonus, and
        // each level behind takes it off.
        const float chance =
            std::clamp(GetBomberHitChanceForUnitType(type, originalWarActionID) +
                           static_cast<float>(C::BombMilitaryBomberTechHitChanceBonusPerLevel *
                                              (tb - std::max(getDefenderUnitTypeTechnology(state.Defender, type), 1))),
                       0.0f, 100.0f);
        const int factor = GetBomberMaxLossForUnitType(type, originalWarActionID);
        // Each bomber gets one attempt, hit or miss, until the type is gone or its bombers are
        // used up.
        while (entry->UnitQuantity > 0 && bombers > 0) {
            --bombers;
            if (DrawFloat(0.0f, 100.0f) >= chance) continue;
            // With a factor of 2 and bomber technology 3 a hit destroys 1 to 6 units, but no more
            // than are left.
            const int destroyed = std::min(DrawInclusive(1, factor * tb), entry->UnitQuantity);
            entry->UnitQuantity -= destroyed;
            r.TargetDamage[type] += destroyed;
            if (destroyed > 0) damage = true;
        }
    }

    int rank = 1;
    if (damage) {
        // Counts the units again from the untouched source, since `targets` has already been
        // reduced. The tile cannot be null in the second branch: damage without a caller's list
        // means the targets came from the tile.
        const int total = haveStackCopies
                              ? SumOf(*targetUnits)
                              : SumOf(GetDefendersFromTileEntity(targetTileEntry, targetTileEntry->Ownership));
        int destroyed = 0;
        for (const auto& [type, count] : r.TargetDamage) destroyed += count;
        const float share = total > 0 ? static_cast<float>(destroyed) / static_cast<float>(total) : 0.0f;
        // Ranks by the share of all defending units destroyed, including types the bombers cannot
        // hit: 30 of 100 is 0.3 and gives rank 5.
        rank = total <= 0       ? 2
               : share >= 0.95f ? 8
               : share >= 0.75f ? 7
               : share >= 0.5f  ? 6
               : share >= 0.25f ? 5
               : share >= 0.1f  ? 4
                                : 3;
    }
    Finish(r, damage, rank);
    return r;
}

// Lowers the levels in state.Defender hit by hit, so each bomber meets what the ones before it
// left.
BombResearchTargetsResult CalculateBombResearchTargets(Zorv_Handler& state, int /*attackerPlayerID*/,
                                                       int defenderPlayerID, int totalAttackerInterceptorsSent,
                                                       int totalAttackerBombersSent, int attackerInterceptorTech,
                                                       int attackerBomberTech,
                                                       const MapTileEntry* targetCityTileEntry) {
    BombResearchTargetsResult r;
    if (!NeedsCity(r, totalAttackerInterceptorsSent, totalAttackerBombersSent, targetCityTileEntry)) return r;
    state.getDefenderPlayerData(defenderPlayerID);
    int B = 0;
    // The action id has no effect here, as FlyToTarget looks at it for the military mission only.
    // The same holds for the industrial and Blackjack calls.
    if (!FlyToTarget(state.Defender, state.Z, Mission::Research, r, totalAttackerInterceptorsSent,
                     totalAttackerBombersSent, attackerInterceptorTech, attackerBomberTech, targetCityTileEntry, 208,
                     B))
        return r;

    const int tb = std::max(attackerBomberTech, 1);
    std::vector<int> eligible = GetEligibleTechsForBombing(state.Defender);
    // One chance for all bombers: each level above 1 adds the bonus, kept within 5..95.
    const float chance = static_cast<float>(Clamp(
        C::BombResearchHitChanceBombersPrecentTechnology + C::BombResearchBomberTechHitChanceBonusPerLevel * (tb - 1),
        5, 95));
    int hits = 0;
    for (int bomber = 0; bomber < B && !eligible.empty(); ++bomber) {
        if (DrawFloat(0.0f, 100.0f) >= chance) continue;
        const bool warheadEligible =
            std::find(eligible.begin(), eligible.end(), tech::NuclearWarHead) != eligible.end();
        // While the warhead can be hit, a first draw sends half of the hits straight to it; the
        // others draw from the whole list, warhead included. With 5 eligible technologies it takes
        // about 60 percent of the hits.
        int target = 0;
        if (warheadEligible && DrawInclusive(0, 1) == 0)
            target = tech::NuclearWarHead;
        else
            target = eligible[static_cast<std::size_t>(DrawInclusive(0, static_cast<int>(eligible.size()) - 1))];
        ReduceDefenderTechLevel(state.Defender, target, C::BombResearchLossMaxCaseHitLandUnitTechnology);
        r.TechLevelsLost[target] += C::BombResearchLossMaxCaseHitLandUnitTechnology;
        hits += C::BombResearchLossMaxCaseHitLandUnitTechnology;
        // Drops a technology once it falls to level 1, so whatever is drawn next can still lose a
        // level. The search always finds it, as the target was taken from this list.
        if (GetDefenderTechLevel(state.Defender, target) < 2)
            eligible.erase(std::find(eligible.begin(), eligible.end(), target));
    }
    // `hits` adds up levels, not bombers: 3 or 4 give rank 6 and 5 or more rank 7. Any hit on the
    // warhead gives 8 regardless of the sum.
    const int rank = r.TechLevelsLost.Contains(tech::NuclearWarHead) ? 8 : hits > 4 ? 7 : hits >= 3 ? 6 : 5;
    Finish(r, hits > 0, rank);
    return r;
}

// One roll decides for the whole wing; the number of bombers affects the length of the halt, not
// the chance.
BombIndustrialTargetsResult CalculateBombIndustrialTargets(Zorv_Handler& state, int /*attackerPlayerID*/,
                                                           int defenderPlayerID, int totalAttackerInterceptorsSent,
                                                           int totalAttackerBombersSent, int attackerInterceptorTech,
                                                           int attackerBomberTech,
                                                           const MapTileEntry* targetCityTileEntry) {
    BombIndustrialTargetsResult r;
    if (!NeedsCity(r, totalAttackerInterceptorsSent, totalAttackerBombersSent, targetCityTileEntry)) return r;
    state.getDefenderPlayerData(defenderPlayerID);
    int B = 0;
    if (!FlyToTarget(state.Defender, state.Z, Mission::Industrial, r, totalAttackerInterceptorsSent,
                     totalAttackerBombersSent, attackerInterceptorTech, attackerBomberTech, targetCityTileEntry, 207,
                     B))
        return r;

    const int tb = std::max(attackerBomberTech, 1);
    // More bombers stretch the halt, up to half as long again with a full wing.
    const float g = std::clamp(1.0f + 0.5f * static_cast<float>(B) / 32.0f, 1.0f, 1.5f);
    // 16 bombers give g = 1.25, so a bound of 4 becomes 5. The lower bound is at least 1 turn and
    // the upper never falls below it, which keeps the draw's range valid.
    const int lo = std::max(RoundHalfEven(static_cast<float>(C::BombIndustrialLossMinFactoriesHalted) * g), 1);
    const int hi = std::max(RoundHalfEven(static_cast<float>(C::BombIndustrialLossMaxFactoriesHalted) * g), lo);
    // 75 percent at technology 1 and 2 more per level: level 5 gives 83, and from level 11 on it
    // stays at 95.
    const float chance = static_cast<float>(Clamp(75 + 2 * (tb - 1), 25, 95));
    const bool hit = DrawFloat(0.0f, 100.0f) < chance;
    int rank = 1;
    if (hit) {
        r.FactoriesHaltedTurns = DrawInclusive(lo, hi);
        // A halt of 1 or 2 turns ranks 2, 3 turns rank 3, 4 or 5 turns rank 4, and longer ones
        // rank 5.
        rank = r.FactoriesHaltedTurns >= 6 ? 5 : r.FactoriesHaltedTurns >= 4 ? 4 : r.FactoriesHaltedTurns == 3 ? 3 : 2;
    }
    Finish(r, hit, rank);
    return r;
}

OperationBlackjackResult CalculateOperationBlackjack(Zorv_Handler& state, int /*attackerPlayerID*/,
                                                     int defenderPlayerID, int totalAttackerInterceptorsSent,
                                                     int totalAttackerBombersSent, int attackerInterceptorTech,
                                                     int attackerBomberTech, const MapTileEntry* targetCityTileEntry) {
    OperationBlackjackResult r;
    if (!NeedsCity(r, totalAttackerInterceptorsSent, totalAttackerBombersSent, targetCityTileEntry)) return r;
    state.getDefenderPlayerData(defenderPlayerID);
    int B = 0;
    if (!FlyToTarget(state.Defender, state.Z, Mission::Blackjack, r, totalAttackerInterceptorsSent,
                     totalAttackerBombersSent, attackerInterceptorTech, attackerBomberTech, targetCityTileEntry, 212,
                     B))
        return r;

    const int tb = std::max(attackerBomberTech, 1);
    // Read once and not reduced in state.Defender; the missiles lost are reported only in the
    // result.
    const int stock = state.Defender.BallisticMissiles;
    int destroyed = 0;
    // Without missiles there is nothing to roll for: the aircraft arrive, but Finish records a
    // mission without damage.
    if (stock >= 1) {
        const float chance =
            static_cast<float>(Clamp(C::OperationBlackjackHitChanceBombersPrecentBallistic +
                                         C::OperationBlackjackBomberBallisticHitChanceBonusPerLevel * (tb - 1),
                                     5, 95));
        // Stops at the last missile, so later bombers make no draws.
        for (int bomber = 0; bomber < B && destroyed < stock; ++bomber) {
            if (DrawFloat(0.0f, 100.0f) >= chance) continue;
            // Limits a hit to what remains: with 5 in stock and 3 destroyed, a draw of 4 takes
            // only 2.
            destroyed += std::min(DrawInclusive(1, C::OperationBlackjackLossMaxCaseHitBallisticMissiles * tb),
                                  stock - destroyed);
        }
    }
    r.BallisticMissilesDestroyed = destroyed;
    const float share = stock > 0 ? static_cast<float>(destroyed) / static_cast<float>(stock) : 0.0f;
    // 3 of 10 missiles is a share of 0.3 and gives rank 3.
    const int rank = share >= 0.75f ? 5 : share >= 0.4f ? 4 : share >= 0.15f ? 3 : 2;
    Finish(r, destroyed >= 1, rank);
    return r;
}

}  // namespace gridfront::BattleCalculator
