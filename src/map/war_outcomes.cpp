/*
 * Carries the results of battles, missile strikes and spy missions over into the game. A result
 * can touch three places: the war fields of the handler that describe the action, the stocks in
 * the Attacker and Defender copies, and the unit lists of the cells. Those copies must therefore
 * hold the right countries before a function that changes stocks is called. Functions that take
 * only a cell entry change it in place; WriteStruckCell then passes a struck cell on to the map or
 * removes its stack.
 */
#include "map/war_outcomes.h"

#include <algorithm>
#include <array>

#include "combat/diplomacy.h"
#include "combat/spy.h"
#include "map/cell_store.h"
#include "map/map_manager.h"
#include "state/kinds.h"
#include "state/numbers.h"
#include "state/zorv_handler.h"

namespace gridfront::WarOutcomes {

namespace BC = BattleCalculator;

// The 64-bit amount can be negated without overflow even for the lowest int. Taking 8 from 5 gives
// 0, not -3.
int LessButNotBelowZero(int value, std::int64_t by) { return std::max(AddClamped(value, -by), 0); }

void RecordAirMission(Zorv_Handler& s, const BC::AirMissionResult& r) {
    s.resultsWarMission = r.OverallMissionSuccess;
    s.wBattleResults = r.FinalBattleOutcomeRank;
    s.warDogfightWonByAttacker = r.DogfightWonByAttacker ? 1 : 0;
    s.warAntiAirPenetrated = r.AntiAirPenetrated ? 1 : 0;
    s.warMissionAborted = r.MissionAborted ? 1 : 0;
    s.warNewsStep1ID = r.NewsStep1OutcomeCode;
    s.warNewsStep2ID = r.NewsStep2OutcomeCode;
    s.warNewsStep3ID = r.NewsStep3OutcomeCode;
    // Attackers fall in two stages, the dogfight and the anti-air fire. With 3 and 2 lost the
    // counter shows 5, and a stock of 4 ends at 0.
    s.wInterceptorsAttackerLost() = AddClamped(r.AttackerInterceptorsLostDogfight, r.AttackerInterceptorsLostAA);
    s.wBombersAttackerLost() = AddClamped(r.AttackerBombersLostDogfight, r.AttackerBombersLostAA);
    s.wInterceptorsDefenderLost() = r.DefenderInterceptorsLostDogfight;
    // The stocks are reduced by the counters just written, so these lines must stay below them.
    s.Attacker.Interceptors = LessButNotBelowZero(s.Attacker.Interceptors, s.wInterceptorsAttackerLost());
    s.Attacker.Bombers = LessButNotBelowZero(s.Attacker.Bombers, s.wBombersAttackerLost());
    s.Defender.Interceptors = LessButNotBelowZero(s.Defender.Interceptors, s.wInterceptorsDefenderLost());
}

void RecordMissileStrike(Zorv_Handler& s, const BC::MissileStrikeResult& r) {
    s.wBattleResults = r.CasualtyLevel;
    // One missile that gets through makes the strike a success, whatever the casualty level.
    // Unlike an air mission, this only fills the record and leaves both countries' stocks alone.
    s.resultsWarMission = r.MissilesThatHitTarget > 0;
    s.wAntiBallisticDefenderLost() = r.DefenderAntiBallisticMissilesUsed;
    s.wMissilesIntercepted = r.MissilesIntercepted;
    s.wMissilesHit = r.MissilesThatHitTarget;
}

void StrikeStack(Zorv_Handler& s, MapTileEntry& cell, const BC::MissileStrikeResult& r, CountedLosses counted) {
    // The cell may now hold a stack with no units; it stays on the map until WriteStruckCell
    // removes it.
    cell.UnitsData = NewList(r.DefenderRemainingUnits);
    for (const auto& [type, lost] : r.DefenderUnitLosses) {
        // Both range tests rely on the land types and the ship types each being numbered without a
        // gap or a stranger in between.
        const bool land = type >= unit::Troops && type <= unit::AntiAir;
        const bool ship = type >= unit::TransportShips && type <= unit::Submarines;
        // TroopsOnly limits what is counted as lost, not what is lost: the other groups have
        // already shrunk in the cell's list.
        if (counted == CountedLosses::TroopsOnly ? type == unit::Troops : land || ship) s.AddDefenderLost(type, lost);
    }
}

bool StackEmptied(const MapTileEntry& cell) {
    // A cell without a stack is not an emptied one, so WriteStruckCell updates it instead of
    // deleting units there.
    if (cell.UnitsID < 1) return false;
    const auto& units = Items(cell.UnitsData);
    // Groups with quantity 0 do not keep a stack alive, and an empty list counts as emptied too.
    return std::none_of(units.begin(), units.end(), [](const UnitsDataEntry& u) { return u.UnitQuantity > 0; });
}

void WriteStruckCell(MapManager& map, const TilePtr& cell) {
    if (!cell) return;
    if (StackEmptied(*cell))
        DeleteUnitsOnTile(map, cell->TileLocation);
    else
        map.UpdateMapTile(cell->TileLocation, cell, cell->Ownership);
}

namespace {

// Gives the quantity of the first group of the type, or 0 if none is listed, so a ship type sunk
// to the last counts as lost in full.
int QuantityOf(const BC::UnitList& units, int type) {
    for (const UnitsDataEntry& u : units)
        if (u.UnitType == type) return u.UnitQuantity;
    return 0;
}

void SettleSide(Zorv_Handler& s, bool attacker, const BC::UnitList& left, const std::array<int, 4>& initialShips,
                int interceptorsLost, int bombersLost, PlayerCopy& side) {
    // The order must match the one in which ApplyStormAtSea lists the initial ships; swapping two
    // here would book losses under the wrong type.
    constexpr std::array kShips = {unit::AircraftCarriers, unit::Battleships, unit::Submarines, unit::TransportShips};
    // Ship losses are worked out from before and after: 10 battleships at the start and 7 left
    // makes 3 lost.
    for (std::size_t i = 0; i < kShips.size(); ++i)
        *s.LossCounter(kShips[i], attacker) = initialShips[i] - QuantityOf(left, kShips[i]);
    *s.LossCounter(unit::Interceptors, attacker) = interceptorsLost;
    *s.LossCounter(unit::Bombers, attacker) = bombersLost;
    // Aircraft are taken from the country's stock, whereas ships are gone with the fleet's new
    // unit list.
    side.Interceptors = LessButNotBelowZero(side.Interceptors, interceptorsLost);
    side.Bombers = LessButNotBelowZero(side.Bombers, bombersLost);
}

}  // namespace

void ApplyStormAtSea(Zorv_Handler& s, MapTileEntry& attackerFleet, MapTileEntry& targetFleet,
                     const BC::StormAtSeaFullResult& r) {
    s.resultsWarMission = r.OverallAttackerVictory;
    s.wBattleResults = r.BattleOutcomeRankForNews;
    attackerFleet.UnitsData = NewList(r.AttackerRemainingUnits);
    targetFleet.UnitsData = NewList(r.DefenderRemainingUnits);
    // The attacker's bombers can fall to interceptors and to the ships' anti-air fire, so both
    // losses are added; the defender's have one figure.
    SettleSide(s, true, r.AttackerRemainingUnits,
               {r.InitialAttackerCarriers, r.InitialAttackerBattleships, r.InitialAttackerSubmarines,
                r.InitialAttackerTransportShips},
               r.AttackerInterceptorLosses_Dogfight,
               AddClamped(r.AttackerBomberLosses_Interception, r.AttackerBomberLosses_ShipAA), s.Attacker);
    SettleSide(s, false, r.DefenderRemainingUnits,
               {r.InitialDefenderCarriers, r.InitialDefenderBattleships, r.InitialDefenderSubmarines,
                r.InitialDefenderTransportShips},
               r.DefenderInterceptorLosses_Dogfight, r.DefenderBomberLosses_Interception, s.Defender);
    // These keep the surface and undersea parts of the battle apart from the totals that
    // SettleSide has written.
    s.wBattleshipsAttackerLost_Surface = r.AttackerBattleshipLosses_Surface;
    s.wSubmarinesAttackerLost_Subsurface = r.AttackerSubmarineLosses_Subsurface;
    s.wBattleshipsDefenderLost_Surface = r.DefenderBattleshipLosses_Surface;
    s.wSubmarinesDefenderLost_Subsurface = r.DefenderSubmarineLosses_Subsurface;
}

void HandOverBribedStack(MapTileEntry& cell, int newOwner) {
    // Ends any disruption set by spy mission 104, so the new owner does not inherit it.
    cell.Indicator1 = 0;
    // A cell with a city or a resource stays with its country; only the stack on it changes sides.
    if (cell.CityID < 1 && cell.ResourceID < 1) cell.Ownership = newOwner;
    cell.UnitsOwnership = newOwner;
    if (cell.UnitsData)
        for (UnitsDataEntry& u : *cell.UnitsData) u.UnitOwnership = newOwner;
}

bool ApplySpyEffect(MapManager& map, MapTileEntry& cell, int missionID) {
    Zorv_Handler& s = map.State();
    // What A means depends on the mission: in 102 it is the number of troops killed, in 206 it
    // selects the technology, and elsewhere 1 means the effect takes place. B is the amount where
    // one is needed.
    const int A = s.spyDataA;
    const int B = s.spyDataB;
    switch (missionID) {
        case 102:
            // The troops entry stays, even when nobody is left in it.
            if (A >= 1 && cell.UnitsData) {
                for (UnitsDataEntry& u : *cell.UnitsData)
                    if (u.UnitType == unit::Troops) {
                        u.UnitQuantity = LessButNotBelowZero(u.UnitQuantity, A);
                        break;
                    }
            }
            return true;
        case 103:
            if (A == 1) {
                // The commander is dead: his forces go back to the country's stocks in the Defender
                // copy that the mission writes back, an army aboard his fleet too, and the stack
                // leaves the map.
                if (cell.UnitsData) AddDisbandedUnitsDefender(s, s.Defender.PlayerID, cell.UnitsData, false);
                // The carried army sits in a list of its own, so it has to be handed back
                // separately from the fleet's units.
                if (cell.IsCarryingUnit && cell.LoadedUnitData)
                    AddDisbandedUnitsDefender(s, s.Defender.PlayerID, cell.LoadedUnitData, false);
                // Has to come last, because the calls above still read the unit lists of this
                // stack.
                DeleteUnitsOnTile(map, cell.TileLocation);
            }
            return true;
        case 104:
            // Sets the full term instead of adding to it, so a second disruption renews the first
            // and does not lengthen it.
            if (A == 1) cell.Indicator1 = Spy::DisruptionTurns;
            return true;
        case 205:
            if (A == 1) s.Defender.Interceptors = LessButNotBelowZero(s.Defender.Interceptors, B);
            return true;
        // A technology at level 4 that loses 2 ends at 2; if it loses 6 it stops at 1. When A
        // selects no technology the pointer is null and nothing changes.
        case 206:
            // Never below level 1.
            if (A >= 1 && B >= 1)
                if (int* level = s.Defender.Technology(Spy::SabotageTechnology(A)))
                    *level = std::max(AddClamped(*level, -std::int64_t{B}), 1);
            return true;
        case 207:
            // Takes the whole treasury, so B plays no part.
            if (A == 1) s.Defender.Money = 0;
            return true;
        case 208:
            if (A == 1) {
                s.Attacker.Money = AddClamped(s.Attacker.Money, B);
                s.Defender.Money = LessButNotBelowZero(s.Defender.Money, B);
            }
            return true;
        case 210:
            if (A == 1) s.Defender.BallisticMissiles = LessButNotBelowZero(s.Defender.BallisticMissiles, B);
            return true;
        case 211:
            if (A == 1)
                Diplomacy::quickUpdateRelations(s, s.Attacker.PlayerID, s.Defender.PlayerID, 10,
                                                s.Attacker.MapNumberPlayers);
            return true;
        // False means only that the mission id has no effect here. A known mission returns true
        // even when A left everything unchanged.
        default:
            return false;
    }
}

}  // namespace gridfront::WarOutcomes
