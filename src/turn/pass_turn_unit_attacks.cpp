/*
 * Resolves strikes in which the shooter stays where it stands: a stack's strike on a chosen cell,
 * and the shelling by a country's cities. For a stack, the possible strikes are listed with
 * weights and the heaviest is carried out; each city instead searches the cells around it for its
 * own target. Both paths load owner and defender into the shared Attacker and Defender copies,
 * reset the war fields, fill the news header, resolve the combat, write the copies back with the
 * news row, and then write the cells and save. The order matters, because header and news are
 * built from what the copies hold at that moment.
 */
#include "turn/pass_turn_unit_attacks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "combat/battle_garrison.h"
#include "combat/battle_shelling.h"
#include "combat/battle_stealth.h"
#include "combat/diplomacy.h"
#include "combat/storm_at_sea.h"
#include "map/cell_store.h"
#include "map/map_manager.h"
#include "map/war_outcomes.h"
#include "rules/maps.h"
#include "state/kinds.h"
#include "state/numbers.h"
#include "state/power.h"
#include "state/zorv_handler.h"
#include "turn/pass_turn_movement_targets.h"
#include "map/attack_reaction.h"

namespace gridfront::PassTurnWar {

namespace {

// The heaviest listed strike is taken outright, so these weights act as a ranking: submarines fire
// only when no battleship strike is listed, and the storm at sea only when neither of the others
// is.
constexpr float kPrimaryWeight = 70.0f;
constexpr float kSubmarineWeight = 25.0f;
constexpr float kStormWeight = 15.0f;
constexpr int kStormOption = 34;
constexpr int kSkillCarrierProtection = 12;
constexpr int kCommander = 1, kAdmiral = 2;

using UnitList = BattleCalculator::UnitList;

// Returns a pointer into the list, good only while the list is left unchanged. When a type has
// several rows the first one counts, so QuantityOf does not add them up.
const UnitsDataEntry* FirstOf(const UnitList& units, int type) {
    for (const auto& u : units)
        if (u.UnitType == type) return &u;
    return nullptr;
}
// A row of the type is enough, whatever its quantity. The submarine strike asks QuantityOf
// instead, since losses can leave its row at zero.
bool Holds(const UnitList& units, int type) { return FirstOf(units, type) != nullptr; }
int QuantityOf(const UnitList& units, int type) {
    const UnitsDataEntry* u = FirstOf(units, type);
    return u ? u->UnitQuantity : 0;
}
bool IsFleet(const MapTileEntry& tile) { return tile.UnitsID >= 1 && tile.UnitsGeneralType == kAdmiral; }

// The country a strike falls on: the stack's when a stack stands there, else the cell's.
int DefendingCountry(const MapTileEntry& target) {
    // The stack comes first because it is what the strike hits: country 3's army on country 5's
    // cell makes 3 the defender.
    if (target.UnitsID >= 1 && target.UnitsOwnership > 0) return target.UnitsOwnership;
    return target.Ownership > 0 ? target.Ownership : target.UnitsOwnership;
}

// The common end of a barrage: the result and the losses, on the stack or on the garrison.
void ApplyBarrage(Zorv_Handler& s, MapTileEntry& target, const BattleCalculator::ArtilleryStrikeResult& r,
                  int actionID) {
    // A barrage counts as won from casualty level 2 upward. The raw level stays in wBattleResults,
    // which the city shelling reads afterwards to rank the outcome for the defender's reaction.
    s.resultsWarMission = r.CasualtyLevel > 1;
    s.wBattleResults = r.CasualtyLevel;
    if (target.UnitsID >= 1) {
        // A stack's losses are booked here and its list is replaced by the survivors. Without a
        // stack there is no list to replace, so the losses go through the garrison routine
        // instead.
        for (const auto& [type, count] : r.DefenderUnitLosses) s.RecordDefenderLossGlobally(type, count);
        target.UnitsData = NewList(r.DefenderRemainingUnits);
    } else {
        BattleCalculator::ApplyBombingDamageToTarget(s, &target, r.DefenderUnitLosses, actionID);
    }
}

void StormAtSea(Zorv_Handler& s, MapTileEntry& attacker, MapTileEntry& target) {
    PlayerCopy& a = s.Attacker;
    PlayerCopy& d = s.Defender;
    // The fleet's own carrier protection skill shields the carriers' aircraft.
    CellCopy commander;
    commander.tExtraAircraftCarriersProtection = CommanderSkillLevel(attacker, kSkillCarrierProtection);
    // The outcome is worked out from both fleets, both countries' technology levels and their
    // aircraft, and ApplyStormAtSea then carries it over to the two cells.
    const auto r = BattleCalculator::CalculateStormAtSeaOutcome(
        commander, attacker.UnitsData.get(), a.TechAircraftCarriers, a.TechInterceptors, a.TechBombers,
        a.TechBattleships, a.TechSubmarines, a.TechTransportShips, a.Interceptors, a.Bombers, target.UnitsData.get(),
        d.TechAircraftCarriers, d.TechInterceptors, d.TechBombers, d.TechBattleships, d.TechSubmarines,
        d.TechTransportShips, d.Interceptors, d.Bombers);
    WarOutcomes::ApplyStormAtSea(s, attacker, target, r);
}

// Works on the attacker's live list: the iterator found here is used again below to take the lost
// submarines off the stack. Without units or a submarine row it returns before any result is set,
// and the caller still files the news.
void SubmarineStrike(Zorv_Handler& s, MapTileEntry& attacker, MapTileEntry& target) {
    if (!attacker.UnitsData) return;
    auto subs = std::find_if(attacker.UnitsData->begin(), attacker.UnitsData->end(),
                             [](const UnitsDataEntry& u) { return u.UnitType == unit::Submarines; });
    if (subs == attacker.UnitsData->end()) return;
    UnitList fleet = Items(target.UnitsData);
    const auto r = BattleCalculator::CalculateStealthAttackSeaUnit(s.Defender, subs->UnitQuantity,
                                                                   s.Attacker.TechSubmarines, fleet,
                                                                   s.Defender.TechSubmarines, s.Defender.TechBattleships);
    s.resultsWarMission = r.OverallSuccess;
    s.wBattleResults = r.BattleOutcomeRankForNews;
    s.wDetectedByEnemy = r.Detected ? 1 : 0;
    s.wSubmarinesAttackerLost() = r.AttackerSubmarinesLost;
    for (const auto& [type, count] : r.DefenderShipLosses) s.RecordDefenderLossGlobally(type, count);
    // Held at zero, so 6 submarines with 8 reported lost leave 0. The row itself stays in the list
    // here.
    subs->UnitQuantity = std::max(0, subs->UnitQuantity - r.AttackerSubmarinesLost);
    target.UnitsData = NewList(r.DefenderRemainingUnits);
}

// The war news header of a strike between the Attacker and Defender copies.
void Header(Zorv_Handler& s, int actionID) {
    // Everything here is read from the two copies, so both must hold the right countries before
    // the call.
    s.warPrimaryCountryID = s.Attacker.PlayerID;
    s.warTargetCountryID = s.Defender.PlayerID;
    s.warFlagAttacker = s.Attacker.PlayerFlag;
    s.warFlagDefender = s.Defender.PlayerFlag;
    s.warAttackerName = s.Attacker.CountryName;
    s.warDefenderName = s.Defender.CountryName;
    s.warActionID = actionID;
    s.actualTurnNumber = s.Attacker.TurnNumber;
}

// Has to run after the losses are applied: it stores both copies as they stand and builds the news
// row from the war fields set by Header and by the strike.
void FileNews(Zorv_Handler& s) {
    s.updateAttackerPlayerData();
    s.updateDefenderPlayerData();
    s.WarData = s.createWarData();
    s.addWarNews();
}

void WriteTarget(MapManager& map, const TilePtr& target) { WarOutcomes::WriteStruckCell(map, target); }

}  // namespace

// Returns a list of its own, so working out a strike does not touch the cell. The losses reach the
// cell only when they are applied afterwards.
UnitList TargetUnits(const MapTileEntry& target) {
    if (target.UnitsID >= 1) return Items(target.UnitsData);
    return BattleCalculator::GetDefendersFromTileEntity(&target, target.Ownership);
}

std::vector<AIWarAction> GetPossibleUnitAttacks(Zorv_Handler& s, const MapTileEntry& attacker,
                                                const MapTileEntry& target) {
    return GetPossibleUnitAttacks(s, attacker, target, PassTurnMovement::GetUnitTotalAttackRange(s, &attacker));
}

std::vector<AIWarAction> GetPossibleUnitAttacks(const Zorv_Handler& s, const MapTileEntry& attacker,
                                                const MapTileEntry& target, int range) {
    std::vector<AIWarAction> actions;
    // Cutting the distance favours the attacker on diagonals: a target 2 cells away on both axes
    // is 2.83 away, counts as 2, and is within a reach of 2.
    const int distance = static_cast<int>(PassTurnMovement::Distance(attacker.TileLocation, target.TileLocation));
    const bool inRange = range >= distance;
    if (!attacker.UnitsData) return actions;
    const UnitList& units = *attacker.UnitsData;
    const bool fleet = IsFleet(target);
    if (attacker.UnitsGeneralType == kCommander) {
        if (Holds(units, unit::Artillery) && inRange) {
            // A stack on a city is reported as a stack. Resource sites have no artillery action of
            // their own and fall under ArtilleryAtOther.
            const int id = target.UnitsID > 0  ? strike::ArtilleryAtStack
                           : target.CityID > 0 ? strike::ArtilleryAtCity
                                               : strike::ArtilleryAtOther;
            actions.push_back({id, kPrimaryWeight});
        }
    } else if (attacker.UnitsGeneralType == kAdmiral) {
        if (Holds(units, unit::Battleships) && inRange) {
            // Only a fleet counts as a stack here, so an army standing on a city yields
            // NavalAtCity. The id does not decide who takes the losses: TargetUnits and
            // ApplyBarrage look at UnitsID and still hit that army.
            const int id = fleet                    ? strike::NavalAtFleet
                           : target.CityID > 0      ? strike::NavalAtCity
                           : target.ResourceID > 0  ? strike::NavalAtSite
                                                    : strike::NavalAtOther;
            actions.push_back({id, kPrimaryWeight});
        }
        // Both this strike and the storm at sea need an enemy fleet on the cell, while battleships
        // may fire at anything in reach.
        if (QuantityOf(units, unit::Submarines) > 0 && fleet && inRange)
            actions.push_back({strike::SubmarineAtFleet, kSubmarineWeight});
        if (s.gameOption[kStormOption] == 1 && fleet && Holds(units, unit::AircraftCarriers) && inRange)
            actions.push_back({strike::StormAtSea, kStormWeight});
    }
    return actions;
}

void ChooseAndExecuteAttack(MapManager& map, const TilePtr& attacker, const TilePtr& target) {
    if (!attacker || !target) return;
    const auto actions = GetPossibleUnitAttacks(map.State(), *attacker, *target);
    // Points into the actions vector, which must outlive it. There is no draw here: a fleet with
    // all three strikes, weighing 70, 25 and 15, fires its battleships.
    const AIWarAction* best = nullptr;
    for (const AIWarAction& a : actions)
        if (!best || a.Weight > best->Weight) best = &a;
    if (best) ExecuteAttackInternal(map, attacker, target, best->ActionID);
}

// Carries out the given action without checking reach, relations or whether the stack holds the
// units for it; GetPossibleUnitAttacks does the checks on reach and units.
void ExecuteAttackInternal(MapManager& map, const TilePtr& attackerTile, const TilePtr& defenderTile, int actionID) {
    if (!attackerTile || !defenderTile) return;
    Zorv_Handler& s = map.State();
    MapTileEntry& attacker = *attackerTile;
    MapTileEntry& target = *defenderTile;
    // The map is told by the copy the movement holds, before the copies are loaded for the strike.
    const bool seaMap = Maps::mapHaveSea(s.Attacker.GameMap);
    s.getAttackerPlayerData(attacker.UnitsOwnership);
    s.getDefenderPlayerData(DefendingCountry(target));
    s.resetWarParameters();

    // Counted before the strike is resolved, so a naval action on a map without sea also uses up
    // an attack. It then causes no losses, but its news is still filed.
    attacker.UnitsAttacksUsed = AddClamped(attacker.UnitsAttacksUsed, 1);
    // The same cell goes into both the store and the current map data, so that the two agree on
    // the attacks used.
    s.mapTileData.set(attacker.TileLocation, attackerTile);
    if (s.currentMapData) s.currentMapData->SetTileEntry(attacker.TileLocation, attackerTile);
    Header(s, actionID);

    switch (actionID) {
        case strike::ArtilleryAtStack:
        case strike::ArtilleryAtCity:
        case strike::ArtilleryAtOther:
            ApplyBarrage(s, target,
                         BattleCalculator::CalculateArtilleryStrikeOutcome(s.Attacker, s.Defender,
                                                                           Items(attacker.UnitsData),
                                                                           TargetUnits(target)),
                         actionID);
            break;
        case strike::NavalAtOther:
        case strike::NavalAtFleet:
        case strike::NavalAtCity:
        case strike::NavalAtSite:
            if (seaMap)
                ApplyBarrage(s, target,
                             BattleCalculator::CalculateNavyAttackOutcome(s.Attacker, s.Defender,
                                                                          Items(attacker.UnitsData), TargetUnits(target),
                                                                          target.UnitsGeneralType == kAdmiral),
                             actionID);
            break;
        case strike::StormAtSea:
            if (seaMap) StormAtSea(s, attacker, target);
            break;
        case strike::SubmarineAtFleet:
            if (seaMap) SubmarineStrike(s, attacker, target);
            break;
        default:
            break;  // the attack stays counted and the news is still written
    }
    FileNews(s);

    WriteTarget(map, defenderTile);
    // The attacker's cell is written too, because submarines or a storm at sea can cost the
    // striking stack units or even empty it.
    WarOutcomes::WriteStruckCell(map, attackerTile);
    map.SaveMapDataToDatabase();
}

void PerformCityShellingAttacks(MapManager& map, int playerID) {
    Zorv_Handler& s = map.State();
    // The guns fire at the countries this one is at war with as its relations stand now.
    s.getAttackerPlayerData(playerID);
    s.getCountryRelationsDataAttacker(playerID, s.Attacker.MapNumberPlayers);
    // The cities are gathered first because each shelling writes cells back, which should not
    // happen while the store is being walked.
    std::vector<TilePtr> cities;
    for (const auto& [key, tile] : s.mapTileData)
        if (tile && tile->Ownership == playerID && tile->CityID > 0) cities.push_back(tile);

    for (const TilePtr& city : cities) {
        const auto& list = Items(city->CitiesData);
        if (list.empty()) continue;
        // The guns and the attack count are taken from the first city record of the cell.
        const CitiesDataEntry& guns = list.front();
        if (guns.CityAttacksUsed >= guns.CityAttacksAllow || guns.CityDefendingArtillery < 1) continue;
        // The previous city's shelling loaded the copies and wrote them back, so the country is
        // read afresh before its artillery level is used.
        s.getAttackerPlayerData(playerID);
        const int reach = s.Attacker.TechArtillery;
        if (reach < 0) continue;

        // The most valuable hostile cell in the square of reach + 1; the first of equal scores.
        const Cell at = city->TileLocation;
        TilePtr chosen;
        // Starting from zero with a strict comparison means a stack whose power comes out as 0 is
        // not chosen.
        float best = 0.0f;
        // Level 0 searches the 3 by 3 square around the city, level 2 the 7 by 7 square. Corners
        // count as in reach, unlike the straight-line distance used for stacks.
        for (int dx = -(reach + 1); dx <= reach + 1; ++dx) {
            for (int dy = -(reach + 1); dy <= reach + 1; ++dy) {
                if (dx == 0 && dy == 0) continue;
                const TilePtr& cell = GetTileInfo(s, {at.x + dx, at.y + dy, at.z});
                if (!cell) continue;
                const int owner = cell->Ownership > 0 ? cell->Ownership : cell->UnitsOwnership;
                if (owner <= 0 || !Diplomacy::IsAtWarWith(owner, &s.Attacker.countryRelationsID)) continue;
                float score = 10.0f;
                if (cell->UnitsID > 0) {
                    // A stack's power replaces the value of the city or site beneath it. With
                    // power 150 it loses to a plain city's 200 on land, but at sea it scores 225
                    // and wins.
                    score = static_cast<float>(Power::GetUnitStackMilitaryPower(cell->UnitsData));
                    if (cell->IsSeaTile) score *= 1.5f;
                } else if (cell->CityID > 0) {
                    score = 200.0f;
                } else if (cell->ResourceID > 0) {
                    score = 100.0f;
                }
                if (score > best) {
                    best = score;
                    chosen = cell;
                }
            }
        }
        if (chosen) ExecuteCityShellingInternal(map, city, chosen);
    }
}

void ExecuteCityShellingInternal(MapManager& map, const TilePtr& cityTile, const TilePtr& targetTile) {
    if (!cityTile || !targetTile || !cityTile->CitiesData || cityTile->CitiesData->empty()) return;
    Zorv_Handler& s = map.State();
    MapTileEntry& target = *targetTile;
    CitiesDataEntry& city = cityTile->CitiesData->front();
    // Settled before the barrage, because the reaction at the end needs the same country even if
    // its stack has been wiped out by then.
    const int defender = DefendingCountry(target);
    const int attacker = cityTile->Ownership;
    s.getAttackerPlayerData(attacker);
    s.getDefenderPlayerData(defender);
    s.resetWarParameters();

    const int id = target.UnitsID > 0 ? strike::ArtilleryAtStack
                   : target.CityID <= 0 ? strike::ArtilleryAtOther
                                        : strike::ArtilleryAtCity;
    Header(s, id);
    s.warPrimaryCountryID = attacker;
    s.warTargetCountryID = defender;

    // The guns are presented as a stack with a single artillery row, so a city uses the same
    // combat rule as an army.
    const UnitList guns = {{0, attacker, unit::Artillery, city.CityDefendingArtillery}};
    ApplyBarrage(s, target,
                 BattleCalculator::CalculateArtilleryStrikeOutcome(s.Attacker, s.Defender, guns, TargetUnits(target)),
                 id);
    city.CityAttacksUsed = AddClamped(city.CityAttacksUsed, 1);  // the city keeps its guns
    FileNews(s);

    WriteTarget(map, targetTile);
    map.UpdateMapTile(cityTile->TileLocation, cityTile, cityTile->Ownership);
    // The shelled computer country answers by the outcome as a land battle would rank it.
    if (defender >= 2)
        PassTurnRelations::ProcessAIReactionToAttack(s, attacker, defender, id,
                                                     BattleCalculator::OutcomeRankOfCasualtyLevel(s.wBattleResults));
    map.SaveMapDataToDatabase();
}

}  // namespace gridfront::PassTurnWar
