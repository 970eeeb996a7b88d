/*
 * Carries out a war action once its checks pass and tells the screen how it ended. SendWarAction
 * picks the routine by action id; the fighting routines ask BattleCalculator for a result, then
 * put it into the Attacker and Defender copies, the cells and the fields of the war news. They end
 * in a fixed order: player copies stored, changed cells written, news recorded, map saved by
 * Finish, so the numbers must be final before that. Loading and unloading only arm a choice on the
 * map and save nothing. The routines rely on the copies PrepareAndCheckWarAction has just loaded.
 */
#include "actions/war_actions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "actions/war_action_checks.h"
#include "combat/air_missions.h"
#include "combat/battle_drones.h"
#include "combat/battle_garrison.h"
#include "combat/battle_raids.h"
#include "combat/battle_stealth.h"
#include "combat/missile_strikes.h"
#include "combat/storm_at_sea.h"
#include "map/attack_reaction.h"
#include "map/cell_store.h"
#include "map/map_manager.h"
#include "map/war_outcomes.h"
#include "state/kinds.h"
#include "state/numbers.h"
#include "state/zorv_handler.h"

namespace gridfront::actions {
namespace {

namespace BC = BattleCalculator;
using WarOutcomes::LessButNotBelowZero;

constexpr int kLoad = 117, kUnload = 118, kStorm = 107;
constexpr int kAdmiral = 2;
constexpr int kNuclearWarhead = 23;  // the technology a research raid names first
// A raiding party: 50 troops on transport helicopters; each helicopter shot down takes 13 of
// them, and a party that lost 26 or more turns back.
constexpr int kParty = 50, kTroopsPerHelicopter = 13, kTurnsBack = 26;
// Storm at sea: the least fleet that may attack, and the aircraft a carrier launches a level.
constexpr int kStormCarriers = 1, kStormBattleships = 4, kStormSubmarines = 2;
constexpr int kInterceptorsPerLevel = 7, kBombersPerLevel = 3;

// The last field is false because a refusal comes before anything is stored; Finish is where it
// becomes true.
WarOutcome Refused(MessageCode code, ReturnScreen to = ReturnScreen::WarMissionApproval) {
    return {WarStep::Refused, code, to, false};
}

// ---- the steps every war action shares ----

void Count(Zorv_Handler& s) {
    // Raises the count that CheckChain compares with the logistics level, then stores the whole
    // Attacker copy. Callers must have taken their losses from that copy first, as StandardEnding,
    // Raid and StealthAttack do.
    s.Attacker.warActionsUsed = AddClamped(s.Attacker.warActionsUsed, 1);
    s.updateAttackerPlayerData();
}

// createWarData takes no arguments, so what the news is to show has to stand in the state before
// the call: the flags and names here, the losses and outcome in the calling routine.
void Record(Zorv_Handler& s) {
    s.warFlagAttacker = s.Attacker.PlayerFlag;
    s.warFlagDefender = s.Defender.PlayerFlag;
    s.warAttackerName = s.Attacker.CountryName;
    s.warDefenderName = s.Defender.CountryName;
    s.WarData = s.createWarData();
    s.actualTurnNumber = s.Attacker.TurnNumber;
    s.addWarNews();
}

// The last step of a fought action. It saves the map, so a change made to a cell after this call
// is not in that save.
WarOutcome Finish(MapManager& map) {
    Zorv_Handler& s = map.State();
    s.mapLoaded = true;
    map.SaveMapDataToDatabase();
    s.backToNews = false;
    s.mapCameraZoomPosition = 1;
    return {WarStep::CarriedOut, MessageCode::None, ReturnScreen::WarMissionApproval, true};
}

// The ending shared by the helicopter, drone, air and missile actions. Both player copies and the
// cell must already hold their final numbers. Raids, the stealth attack and the storm end on their
// own because they store a different set of players or cells.
WarOutcome StandardEnding(MapManager& map, const TilePtr& cell) {
    Zorv_Handler& s = map.State();
    Count(s);
    s.updateDefenderPlayerData();
    WarOutcomes::WriteStruckCell(map, cell);
    Record(s);
    return Finish(map);
}

// ---- what the target holds ----

UnitsDataEntry* FirstOf(MapTileEntry& cell, int type) {
    // The pointer returned leads into the cell's own list, so it must not be used once an entry is
    // erased or the list is replaced.
    if (!cell.UnitsData) return nullptr;
    for (UnitsDataEntry& u : *cell.UnitsData)
        if (u.UnitType == type) return &u;
    return nullptr;
}
// Reads the first entry of the type; a missing entry and an entry of 0 both give 0.
int QuantityOf(const BC::UnitList& units, int type) {
    for (const UnitsDataEntry& u : units)
        if (u.UnitType == type) return u.UnitQuantity;
    return 0;
}
// The city record the cell names; none when it names none.
CitiesDataEntry* NamedCity(MapTileEntry& cell) {
    // Matches the record by the cell's city id, unlike FirstCity, which takes the first record
    // whatever its id. Raids use this one, missile strikes the other.
    if (!cell.CitiesData) return nullptr;
    for (CitiesDataEntry& c : *cell.CitiesData)
        if (c.CityDesignatedID == cell.CityID) return &c;
    return nullptr;
}
CitiesDataEntry* FirstCity(MapTileEntry& cell) {
    return cell.CitiesData && !cell.CitiesData->empty() ? &cell.CitiesData->front() : nullptr;
}
ResourcesDataEntry* FirstSite(MapTileEntry& cell) {
    return cell.ResourcesData && !cell.ResourcesData->empty() ? &cell.ResourcesData->front() : nullptr;
}
// The stack's own list as new entries, for the rules that must not touch the cell.
BC::UnitList StackCopy(const MapTileEntry& cell) { return cell.UnitsID >= 1 ? Items(cell.UnitsData) : BC::UnitList{}; }
// An entry lowered by a loss; it leaves the list when nothing of it remains.
void TakeFromEntry(MapTileEntry& cell, int type, int loss) {
    // A loss below 1 is ignored, so a negative number can never add units. Otherwise 30 units
    // losing 12 stay as 18, and 30 losing 40 stop at 0 and the entry goes.
    if (!cell.UnitsData || loss < 1) return;
    auto& units = *cell.UnitsData;
    const auto u = std::find_if(units.begin(), units.end(), [type](const UnitsDataEntry& e) { return e.UnitType == type; });
    if (u == units.end()) return;
    u->UnitQuantity = LessButNotBelowZero(u->UnitQuantity, loss);
    if (u->UnitQuantity == 0) units.erase(u);
}

// ---- raids ----

bool OnCity(int a) { return a == 202 || a == 204; }
// With OnCity this sorts the four raids: 102 is a commando raid on a stack, 202 one on a city, 106
// a deep-sea raid on a stack and 204 one on a city.
bool Commando(int a) { return a == 102 || a == 202; }

// The helicopters flying in past the target's anti-air; returns the party that lands, 0 when
// the raid turns back.
int FlyIn(Zorv_Handler& s, MapTileEntry& cell, int a) {
    PlayerCopy& att = s.Attacker;
    // At least 1, because the level is a divisor in the factor below.
    const int helicopterLevel = std::max(att.TechTransportHelicopters, 1);
    int antiAir = 0;
    if (OnCity(a)) {
        if (const CitiesDataEntry* city = NamedCity(cell)) antiAir = city->CityDefendingAntiAir;
    } else if (cell.UnitsID >= 1) {
        if (const UnitsDataEntry* u = FirstOf(cell, unit::AntiAir)) antiAir = u->UnitQuantity;
    }
    // Without anti-air nothing can be shot down, so the full party of 50 lands and no draw is
    // made.
    if (antiAir < 1) return kParty;
    const int antiAirLevel = std::max(s.Defender.TechAntiAir, 1);
    // Each level the anti-air is ahead adds 2 percent to the base of 20: level 5 against
    // helicopters of level 2 gives 26. The limits keep the chance from 5 to 75 however far apart
    // the levels are.
    const int chance = std::clamp(20 + 2 * (antiAirLevel - helicopterLevel), 5, 75);
    if (DrawInclusive(1, 100) > chance) return kParty;

    // The factor is the upper end of the draw for helicopters lost. With 40 anti-air of level 4
    // against helicopters of level 2 it is 1 + 1 + 1 = 3, so 1 to 3 are lost; more anti-air raises
    // the draw's range, but the clamp still stops at 3.
    const float factor =
        std::max(1.0f, 1.0f + (static_cast<float>(antiAir) / 20.0f) * 0.5f +
                           (static_cast<float>(antiAirLevel) / static_cast<float>(helicopterLevel)) * 0.5f);
    const int helicopters = std::clamp(DrawInclusive(1, static_cast<int>(std::ceil(factor))), 1, 3);
    const int troops = std::min(helicopters * kTroopsPerHelicopter, kParty);
    s.wTransportHelicoptersAttackerLost() = helicopters;
    s.wTroopsAttackerLost() = troops;
    // Taken from the Attacker copy at once, so a raid that turns back still pays for what was shot
    // down.
    att.TransportHelicopters = LessButNotBelowZero(att.TransportHelicopters, helicopters);
    att.Troops = LessButNotBelowZero(att.Troops, troops);
    // One helicopter lost costs 13 troops and 37 land; two cost 26, which already turns the raid
    // back.
    return troops >= kTurnsBack ? 0 : kParty - troops;
}

WarOutcome Raid(MapManager& map, const TilePtr& target, int a) {
    Zorv_Handler& s = map.State();
    MapTileEntry& cell = *target;
    PlayerCopy& att = s.Attacker;
    PlayerCopy& def = s.Defender;
    // Has to run before the fight: its return value is the squad that fights, and its losses are
    // already off the Attacker copy.
    const int party = FlyIn(s, cell, a);
    CitiesDataEntry* city = OnCity(a) ? NamedCity(cell) : nullptr;
    if (party == 0) {
        s.resultsWarMission = false;
        if (!Commando(a)) s.wTransportShipsDefenderLost() = s.wBattleshipsDefenderLost() = 0;
    } else {
        // A side whose technology is below level 1 fights as level 1.
        const int attackerTech = std::max(att.TechTroops, 1), defenderTech = std::max(def.TechTroops, 1);
        int attackerLost = 0;
        if (Commando(a)) {
            const UnitsDataEntry* troops = OnCity(a) ? nullptr : FirstOf(cell, unit::Troops);
            // The defenders are the garrison of the named city or the troops of the stack; where
            // there is no such record the squad meets 0.
            const int defenders = OnCity(a) ? (city ? city->CityDefendingTroops : 0) : (troops ? troops->UnitQuantity : 0);
            const auto r = BC::CalculateCommandoAttack(attackerTech, defenderTech, defenders, party);
            s.resultsWarMission = r.AttackerWins;
            attackerLost = r.AttackerSquadCasualties;
            s.wTroopsDefenderLost() = r.DefenderTroopCasualties;
            if (r.AttackerWins) {
                // A won commando raid leaves a mark besides the dead: on the cell for action 102,
                // on the defending country for 202. The second is why Raid later stores the
                // Defender copy for a won 202.
                if (a == 102 && cell.UnitsID >= 1) cell.Indicator1 = 1;
                if (a == 202) def.spyAssassination = 1;
            }
            // This may erase the entry `troops` points to, so that pointer must not be read from
            // here on.
            if (a == 102) TakeFromEntry(cell, unit::Troops, r.DefenderTroopCasualties);
            if (a == 202 && city && r.DefenderTroopCasualties >= 1)
                city->CityDefendingTroops = LessButNotBelowZero(city->CityDefendingTroops, r.DefenderTroopCasualties);
        } else {
            // Action 204 meets the city's garrison, while 106 is opposed by troops from the
            // defending country's national stock and not from the stack on the cell. The
            // casualties below are taken from the same source.
            const int guards = OnCity(a) ? (city ? city->CityDefendingTroops : 0) : def.Troops;
            const auto r = BC::CalculateDeepSeaAttack(attackerTech, defenderTech, guards, party);
            s.resultsWarMission = r.AttackerSkirmishWins;
            attackerLost = r.AttackerSEALCasualties;
            s.wTroopsDefenderLost() = r.DefenderGuardCasualties;
            if (r.DefenderGuardCasualties >= 1) {
                if (OnCity(a)) {
                    if (city) city->CityDefendingTroops = LessButNotBelowZero(city->CityDefendingTroops, r.DefenderGuardCasualties);
                } else {
                    def.Troops = LessButNotBelowZero(def.Troops, r.DefenderGuardCasualties);
                }
            }
            if (!r.TargetEffectApplied) {
                s.wTransportShipsDefenderLost() = s.wBattleshipsDefenderLost() = 0;
            } else if (a == 106) {
                // For action 106 the ships are lost by the stack on the cell, in its own list; for
                // 204 they come out of the country's national stock.
                if (cell.UnitsData) BC::ApplyDeepSeaShipLosses(s, *cell.UnitsData, r.ShipsSunkOrDamaged);
            } else {
                // Limited to what the country holds, so that the news does not report more than
                // was there: with 2 battleships in stock and 3 in the result, 2 are taken and 2
                // are reported.
                const int transports = std::min(r.ShipsSunkOrDamaged.Get(unit::TransportShips), def.TransportShips);
                const int battleships = std::min(r.ShipsSunkOrDamaged.Get(unit::Battleships), def.Battleships);
                def.TransportShips = LessButNotBelowZero(def.TransportShips, transports);
                def.Battleships = LessButNotBelowZero(def.Battleships, battleships);
                s.AddDefenderLost(unit::TransportShips, transports);
                s.AddDefenderLost(unit::Battleships, battleships);
            }
        }
        // The war news reports the squad's dead: they leave the country's troops too.
        s.AddAttackerLost(unit::Troops, attackerLost);
        // No one is counted twice: FlyIn took the troops shot down on the way, and the fight was
        // given only the party that landed.
        att.Troops = LessButNotBelowZero(att.Troops, attackerLost);
    }
    // A raid that turned back comes through here as well, so it uses up a war action and makes the
    // news like any other.
    Count(s);
    // Garrison and stack losses live in the cell and are saved with it, so the Defender copy is
    // stored only on certain outcomes. A commando raid changes that copy only by a won 202; a
    // deep-sea raid counts as a change when troops fell or, for 204, when ships were sunk.
    const bool defenderChanged =
        Commando(a) ? a == 202 && s.resultsWarMission
                    : s.wTroopsDefenderLost() > 0 ||
                          (a == 204 && (s.wTransportShipsDefenderLost() > 0 || s.wBattleshipsDefenderLost() >= 1));
    if (defenderChanged) s.updateDefenderPlayerData();
    WarOutcomes::WriteStruckCell(map, target);
    Record(s);
    return Finish(map);
}

// ---- helicopters and drones ----

WarOutcome SeekAndDestroy(MapManager& map, const TilePtr& target) {
    Zorv_Handler& s = map.State();
    MapTileEntry& cell = *target;
    PlayerCopy& att = s.Attacker;
    // The hunted kinds defend with their owner's technologies.
    const auto r = BC::CalculateSeekAndDestroy(att.PlayerID, s.Defender, s.Defender, &cell, att.AttackHelicopters,
                                               att.TechAttackHelicopters);
    bool losses = false;
    // The map may hold kinds with a loss of 0, so a filled map alone does not prove a hit. Success
    // needs the won skirmish and at least one loss above 0.
    for (const auto& [type, lost] : r.DefenderUnitLosses) losses = losses || lost > 0;
    s.resultsWarMission = r.AttackerWinsInitialSkirmish && losses;
    s.wBattleResults = r.BattleOutcomeRankForNews;
    s.wAttackHelicoptersAttackerLost() = r.AttackerHelicoptersLost;
    att.AttackHelicopters = LessButNotBelowZero(att.AttackHelicopters, r.AttackerHelicoptersLost);
    if (!r.DefenderUnitLosses.Empty()) {
        // The list is rebuilt and then replaced, so nothing is erased while it is being walked.
        // Kinds without a loss are kept as they are; 12 tanks losing 5 stay as 7, and 5 anti-air
        // losing 5 are left out.
        BC::UnitList kept;
        for (const UnitsDataEntry& u : Items(cell.UnitsData)) {
            const int* lost = r.DefenderUnitLosses.Find(u.UnitType);
            if (!lost) {
                kept.push_back(u);
                continue;
            }
            // Only the five land kinds are added to the news here; a loss of another kind still
            // lowers its entry below.
            if (u.UnitType >= unit::Troops && u.UnitType <= unit::AntiAir) s.AddDefenderLost(u.UnitType, *lost);
            const int left = LessButNotBelowZero(u.UnitQuantity, *lost);
            if (left >= 1) kept.push_back({u.UnitDesignatedID, u.UnitOwnership, u.UnitType, left});
        }
        cell.UnitsData = NewList(std::move(kept));
    }
    return StandardEnding(map, target);
}

WarOutcome DroneSwarm(MapManager& map, const TilePtr& target) {
    Zorv_Handler& s = map.State();
    MapTileEntry& cell = *target;
    PlayerCopy& att = s.Attacker;
    const auto r = BC::CalculateSwarmDronesAttack(att.PlayerID, s.Defender, &cell, att.Drones, att.TechDrones);
    // Winning the skirmish is not enough: the mission counts as a success only if anti-air was
    // destroyed, as that is the one kind this attack takes from the stack.
    s.resultsWarMission = r.AttackerWinsInitialSkirmish && r.DefenderAALosses > 0;
    s.wBattleResults = r.BattleOutcomeRankForNews;
    att.Drones = LessButNotBelowZero(att.Drones, r.TotalAttackerDronesLost());
    s.wDronesAttackerLost() = r.TotalAttackerDronesLost();
    s.wAntiAirDefenderLost() = r.DefenderAALosses;
    TakeFromEntry(cell, unit::AntiAir, r.DefenderAALosses);
    return StandardEnding(map, target);
}

// ---- air raids ----

WarOutcome AirRaid(MapManager& map, const TilePtr& target, int a) {
    Zorv_Handler& s = map.State();
    MapTileEntry& cell = *target;
    const PlayerCopy& att = s.Attacker;
    const int defender = s.Defender.PlayerID;
    switch (a) {
        case 207: {
            const auto r = BC::CalculateBombIndustrialTargets(s, att.PlayerID, defender, att.Interceptors, att.Bombers,
                                                              att.TechInterceptors, att.TechBombers, &cell);
            WarOutcomes::RecordAirMission(s, r);
            s.wDefenderAAUnitsOnTarget = r.DefenderAAUnitsInitial;
            const bool halted = r.FactoriesHaltedTurns >= 1;
            // Turns add up with those still standing from earlier raids: 2 left and 3 new make 5.
            if (halted) s.Defender.warFactoriesHalted = AddClamped(s.Defender.warFactoriesHalted, r.FactoriesHaltedTurns);
            s.wIndustryAttackTypeLost = halted ? 1 : 0;
            // This news field carries the number of turns halted, not a loss of the attacker; it
            // is 0 when no factory stopped.
            s.wIndustryAttackAttackerLost = halted ? r.FactoriesHaltedTurns : 0;
            break;
        }
        case 208: {
            const auto r = BC::CalculateBombResearchTargets(s, att.PlayerID, defender, att.Interceptors, att.Bombers,
                                                            att.TechInterceptors, att.TechBombers, &cell);
            WarOutcomes::RecordAirMission(s, r);
            s.wDefenderAAUnitsOnTarget = r.DefenderAAUnitsInitial;
            // The result can hold several technologies but the news names one, so they are
            // condensed here.
            NameLostTechnology(s, r.TechLevelsLost);
            break;
        }
        case 212: {
            const auto r = BC::CalculateOperationBlackjack(s, att.PlayerID, defender, att.Interceptors, att.Bombers,
                                                           att.TechInterceptors, att.TechBombers, &cell);
            WarOutcomes::RecordAirMission(s, r);
            s.wDefenderAAUnitsOnTarget = r.DefenderAAUnitsInitial;
            // Held at 0 or above, so that a negative result can neither add missiles to the
            // defender nor show in the news.
            const int destroyed = std::max(r.BallisticMissilesDestroyed, 0);
            s.Defender.BallisticMissiles = LessButNotBelowZero(s.Defender.BallisticMissiles, destroyed);
            s.wBallisticDefenderLost() = destroyed;
            break;
        }
        default: {  // military targets: 108, 109, 215, 216
            // The rule gets a copy of the stack, so the cell changes only where the damage is
            // applied below; without a stack it gets null.
            const BC::UnitList units = StackCopy(cell);
            const auto r = BC::CalculateBombMilitaryTargets(s, att.PlayerID, defender, att.Interceptors, att.Bombers,
                                                            att.TechInterceptors, att.TechBombers,
                                                            cell.UnitsID >= 1 ? &units : nullptr, &cell, a);
            WarOutcomes::RecordAirMission(s, r);
            // Damage reaches the cell only when the whole mission succeeded; a failed raid leaves
            // the target as it was even if the result lists damage.
            if (r.OverallMissionSuccess && !r.TargetDamage.Empty())
                BC::ApplyBombingDamageToTarget(s, &cell, r.TargetDamage, a);
            break;
        }
    }
    return StandardEnding(map, target);
}

// ---- missiles ----

bool Nuclear(int a) { return a == 111 || a == 112 || a == 210 || a == 218; }

WarOutcome MissileAttack(MapManager& map, const TilePtr& target, int a) {
    Zorv_Handler& s = map.State();
    MapTileEntry& cell = *target;
    PlayerCopy& att = s.Attacker;
    // Splits the missile actions by target: these three strike a stack, 209 and 210 a city, and
    // 217 and 218 a site.
    const bool onStack = a == 110 || a == 111 || a == 112;
    const BC::UnitList units = StackCopy(cell);
    const BC::UnitList* aimed = onStack && cell.UnitsID >= 1 && cell.UnitsData ? &units : nullptr;
    const int stock = att.BallisticMissiles;
    // Both arms are converted to one result type, so that the conditional compiles and the steps
    // after it serve both kinds of strike.
    const BC::MissileStrikeResult r =
        Nuclear(a) ? BC::MissileStrikeResult(BC::CalculateNuclearStrikeOutcome(s, att.PlayerID, s.Defender.PlayerID,
                                                                               stock, aimed, &cell, a))
                   : BC::MissileStrikeResult(BC::CalculateBallisticStrikeOutcome(s, att.PlayerID, s.Defender.PlayerID,
                                                                                 stock, aimed, &cell, a));
    WarOutcomes::RecordMissileStrike(s, r);
    // Every missile in stock is fired; the nuclear rule says how many flew.
    s.wBallisticAttackerLost() = Nuclear(a) ? r.AttackerMissilesLaunched : stock;
    // Emptied only after the rules have run, since they are handed the state as well as the number
    // in `stock`. A strike cannot be sent with part of the stock: with 8 missiles a ballistic
    // strike reports 8 lost and leaves 0.
    att.BallisticMissiles = 0;
    if (onStack) {
        if (!r.DefenderUnitLosses.Empty())
            WarOutcomes::StrikeStack(s, cell, r,
                                     Nuclear(a) ? WarOutcomes::CountedLosses::LandAndShips
                                                : WarOutcomes::CountedLosses::TroopsOnly);
    } else if (!r.DefenderGarrisonLosses.Empty()) {
        // A ballistic strike kills only troops; the first city or site record of the cell is hit.
        BC::UnitCountMap losses;
        // Of a garrison result with 30 troops and 4 tanks, a nuclear strike applies both losses
        // and a ballistic one the 30 troops alone.
        if (Nuclear(a)) {
            losses = r.DefenderGarrisonLosses;
        } else {
            losses.set(unit::Troops, r.DefenderGarrisonLosses.Get(unit::Troops));
        }
        if (a == 209 || a == 210) {
            BC::RecordAndApplyGarrisonLosses(s, FirstCity(cell), losses);
        } else {
            BC::RecordAndApplyGarrisonLosses(s, FirstSite(cell), losses);
        }
    }
    return StandardEnding(map, target);
}

// This attack is aimed at the defending country's anti-ballistic missiles and touches no cell, so
// it takes no target and ends without writing one. The submarines of both sides come from the
// national stocks.
WarOutcome StealthAttack(MapManager& map) {
    Zorv_Handler& s = map.State();
    PlayerCopy& att = s.Attacker;
    PlayerCopy& def = s.Defender;
    const auto r = BC::CalculateStealthAttackCityOutcome(att.Submarines, att.TechSubmarines, def.Submarines,
                                                         def.TechSubmarines, def.AntiBallisticMissiles);
    s.resultsWarMission = r.MissilesLaunchedSuccessfully && r.DefenderABMsDestroyed > 0;
    // Three outcomes in one number: 2 for undetected, 1 for detected with the skirmish won, 0 for
    // detected and lost.
    s.wDetectedByEnemy = r.DetectedByEnemy ? (r.AttackerWinsSkirmish ? 1 : 0) : 2;
    s.wMissilesLaunchedSuccessfully = r.MissilesLaunchedSuccessfully ? 1 : 0;
    s.wSubmarinesAttackerLost() = r.AttackerSubmarinesLost;
    att.Submarines = LessButNotBelowZero(att.Submarines, r.AttackerSubmarinesLost);
    s.wAntiBallisticDefenderLost() = r.DefenderABMsDestroyed;
    def.AntiBallisticMissiles = LessButNotBelowZero(def.AntiBallisticMissiles, r.DefenderABMsDestroyed);
    Count(s);
    s.updateDefenderPlayerData();
    Record(s);
    return Finish(map);
}

// ---- storm at sea ----

BC::UnitList Ships(const MapTileEntry& cell) {
    // The ships are copied, so the storm rule works on its own lists; the cells change in
    // ApplyStormAtSea. Entries of other kinds stay out of the fight.
    BC::UnitList ships;
    for (const UnitsDataEntry& u : Items(cell.UnitsData))
        if (u.UnitType >= unit::TransportShips && u.UnitType <= unit::Submarines) ships.push_back(u);
    return ships;
}
// Accepts a null cell, and treats a stack with a missing or empty list as no stack.
bool HasStack(const TilePtr& cell) { return cell && cell->UnitsID >= 1 && cell->UnitsData && !cell->UnitsData->empty(); }

// The news ranks of a storm (1 to 3 the attacker's victories, best first) on the land battle's scale
// that the attacked country's answer reads.
int StormRankAsBattle(int rank) {
    // Rank 2, for instance, becomes 3 on the land scale; a rank outside 1 to 3 is no attacker's
    // victory and becomes 0.
    switch (rank) {
        case 1: return 1;
        case 2: return 3;
        case 3: return 5;
        default: return 0;
    }
}

WarOutcome StormAtSea(MapManager& map, const TilePtr& target) {
    Zorv_Handler& s = map.State();
    // The attacking fleet stands on GeneralSource while the target is the clicked cell. The shared
    // checks looked only at the target, so the fleet is tested here, still before anything is
    // changed.
    const TilePtr source = map.GetTileData(s.GeneralSource);
    if (!HasStack(source)) return Refused(MessageCode::NoFleetForStorm);
    const BC::UnitList attackers = Ships(*source);
    const int carriers = QuantityOf(attackers, unit::AircraftCarriers);
    const int battleships = QuantityOf(attackers, unit::Battleships);
    const int submarines = QuantityOf(attackers, unit::Submarines);
    const bool hasSubmarines = std::any_of(attackers.begin(), attackers.end(),
                                           [](const UnitsDataEntry& u) { return u.UnitType == unit::Submarines; });
    // All three minimums must hold: 1 carrier, 6 battleships and 1 submarine are refused, because
    // 2 submarines are needed.
    if (!hasSubmarines || carriers < kStormCarriers || battleships < kStormBattleships || submarines < kStormSubmarines)
        return Refused(MessageCode::FleetTooWeakForStorm);
    // The shared checks accept any stack for this action, so a land commander's stack on the
    // target is turned away here.
    if (!HasStack(target) || target->UnitsGeneralType != kAdmiral) return Refused(MessageCode::NoFleetForStorm);
    const BC::UnitList defenders = Ships(*target);
    if (defenders.empty()) return Refused(MessageCode::NoShipsToStorm);

    PlayerCopy& att = s.Attacker;
    PlayerCopy& def = s.Defender;
    const int defenderCarriers = QuantityOf(defenders, unit::AircraftCarriers);
    // The strengths before the battle are noted now, since ApplyStormAtSea is given both cells and
    // the state to change.
    s.InitialAttackerCarriersSAS = carriers;
    s.InitialAttackerInterceptorsSAS = BC::CalculateLaunchedAircraft(carriers, att.TechAircraftCarriers, kInterceptorsPerLevel);
    s.InitialAttackerBombersSAS = BC::CalculateLaunchedAircraft(carriers, att.TechAircraftCarriers, kBombersPerLevel);
    s.InitialAttackerBattleshipsSAS = battleships;
    s.InitialAttackerSubmarinesSAS = submarines;
    s.InitialDefenderCarriersSAS = defenderCarriers;
    s.InitialDefenderInterceptorsSAS =
        BC::CalculateLaunchedAircraft(defenderCarriers, def.TechAircraftCarriers, kInterceptorsPerLevel);
    s.InitialDefenderBombersSAS = BC::CalculateLaunchedAircraft(defenderCarriers, def.TechAircraftCarriers, kBombersPerLevel);
    s.InitialDefenderBattleshipsSAS = QuantityOf(defenders, unit::Battleships);
    s.InitialDefenderSubmarinesSAS = QuantityOf(defenders, unit::Submarines);

    const auto r = BC::CalculateStormAtSeaOutcome(
        s.TileZ, &attackers, att.TechAircraftCarriers, att.TechInterceptors, att.TechBombers, att.TechBattleships,
        att.TechSubmarines, att.TechTransportShips, att.Interceptors, att.Bombers, &defenders, def.TechAircraftCarriers,
        def.TechInterceptors, def.TechBombers, def.TechBattleships, def.TechSubmarines, def.TechTransportShips,
        def.Interceptors, def.Bombers);
    // Both cells are passed as the map's own entries, not as the ship copies made above, so this
    // is where the losses become real.
    WarOutcomes::ApplyStormAtSea(s, *source, *target, r);
    // The fleet used its attack; a fleet with nothing left, on either side, leaves the map.
    if (!WarOutcomes::StackEmptied(*source)) source->UnitsAttacksUsed = AddClamped(source->UnitsAttacksUsed, 1);
    s.updateAttackerPlayerData();
    s.updateDefenderPlayerData();
    // Both fleets fought, so both cells are written, unlike the other actions, which write the
    // target at most.
    WarOutcomes::WriteStruckCell(map, source);
    WarOutcomes::WriteStruckCell(map, target);
    Record(s);
    const WarOutcome done = Finish(map);
    // The country's answer comes after the battle has been saved and its outcome kept in `done`.
    // Country 1 is the human, who gives no automatic answer, hence the test for 2 and above.
    if (s.warTargetCountryID >= 2 && s.warTargetCountryID != s.warPrimaryCountryID)
        PassTurnRelations::ProcessAIReactionToAttack(s, s.warPrimaryCountryID, s.warTargetCountryID, kStorm,
                                                     StormRankAsBattle(s.wBattleResults));
    return done;
}

// ---- loading and unloading ----

WarOutcome ArmShipping(MapManager& map, int a) {
    // Nothing is loaded or unloaded yet, and no war action is counted or saved. The highlighted
    // cells, the click state and the selected position belong together: they make the player's
    // next click on the map the choice of army or landing cell.
    Zorv_Handler& s = map.State();
    s.warSelectedMission = 0;
    const Cell fleet = s.AdmiralUnitSourcePosition;
    if (a == kLoad)
        map.HighlightLoadableGenerals(fleet);
    else
        map.HighlightUnloadableTiles(fleet);
    map.currentClickState = a == kLoad ? MapManager::ClickState::SelectingLandGeneralToLoad
                                       : MapManager::ClickState::SelectingUnloadDestination;
    map.selectedUnitPosition = fleet;
    s.mapCameraZoomPosition = 1;
    return {WarStep::ArmedOnMap, MessageCode::None, ReturnScreen::WarMissionApproval, false};
}

}  // namespace

// Cleared first, because the loop takes a type of 0 to mean that none is named yet. The nuclear
// warhead is looked up beforehand so it is named wherever it stands in the map. Losses of 2 levels
// in technology 7, 1 in 23 and 1 in 30 give type 23 with 1 level and 3 other levels; without 23,
// technology 7 is named with 2 and 1 is left for the others, if 7 comes first.
void NameLostTechnology(WarRecord& s, const combat::UnitCountMap& lost) {
    s.wTechLostTypeID = s.wTechLostLevels = s.wOtherTechLevelsLost = 0;
    const int* nuclear = lost.Find(kNuclearWarhead);
    if (nuclear) {
        s.wTechLostTypeID = kNuclearWarhead;
        s.wTechLostLevels = *nuclear;
    }
    for (const auto& [tech, levels] : lost) {
        if (nuclear && tech == kNuclearWarhead) continue;
        if (nuclear || s.wTechLostTypeID != 0) {
            s.wOtherTechLevelsLost = AddClamped(s.wOtherTechLevelsLost, levels);
        } else {
            s.wTechLostTypeID = tech;
            s.wTechLostLevels = levels;
        }
    }
}

WarOutcome SendWarAction(MapManager& map, int actionID) {
    const WarCheck check = PrepareAndCheckWarAction(map, actionID);
    // The check has loaded the copies but saved nothing, so returning here leaves the saved game
    // as it was.
    if (!check.Passed()) return Refused(check.message, check.returnTo);
    Zorv_Handler& s = map.State();
    // Not null here: the check has already refused an absent or unowned cell at this same
    // position.
    const TilePtr target = map.GetTileData(s.clickedPosition);
    switch (actionID) {
        case 102:
        case 106:
        case 202:
        case 204:
            return Raid(map, target, actionID);
        case 103:
            return SeekAndDestroy(map, target);
        case 107:
            return StormAtSea(map, target);
        case 108:
        case 109:
        case 207:
        case 208:
        case 212:
        case 215:
        case 216:
            return AirRaid(map, target, actionID);
        case 110:
        case 111:
        case 112:
        case 209:
        case 210:
        case 217:
        case 218:
            return MissileAttack(map, target, actionID);
        case 113:
            return DroneSwarm(map, target);
        case 205:
            return StealthAttack(map);
        case kLoad:
        case kUnload:
            return ArmShipping(map, actionID);
        // Reached by an id that passed the checks but has no routine. Nothing is counted, recorded
        // or saved by this function in that case.
        default:
            // No war action answers to the id: only the target country hears of the attempt.
            if (s.targetCountryID >= 2 && s.warPrimaryCountryID != s.targetCountryID)
                PassTurnRelations::ProcessAIReactionToAttack(s, s.warPrimaryCountryID, s.targetCountryID,
                                                             s.warSelectedMission, s.wBattleResults);
            return {};
    }
}

}  // namespace gridfront::actions
