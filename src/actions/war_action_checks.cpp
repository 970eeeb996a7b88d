/*
 * Decides whether a war action the human chose may go ahead, and leaves the state loaded for the
 * code that then carries it out. PrepareAndCheckWarAction fills the Attacker and Defender copies,
 * the relation level and the Z cell copy; CheckChain tests them and gives a number, which
 * WarCheckOf turns into a message and a return screen through one table. The order matters twice:
 * the copies must be loaded before the chain reads them, and the chain reports a single failure,
 * so an earlier test can hide a later one.
 */
#include "actions/war_action_checks.h"

#include <algorithm>
#include <initializer_list>

#include "map/cell_store.h"
#include "map/map_manager.h"
#include "rules/constants_technology.h"
#include "state/kinds.h"
#include "state/zorv_handler.h"

namespace gridfront::actions {
namespace {

constexpr int kHuman = 1;
// The relation level at which CheckChain refuses an attack on the target country.
constexpr int kAllies = 10;
constexpr int kLoad = 117, kUnload = 118;
constexpr int kGeneral = 1, kAdmiral = 2;
// A raiding party and what carries it; loading an army needs this many transport ships.
constexpr int kRaidTroops = 50, kRaidHelicopters = 4, kShipsToLoad = 20;
// Commander skills the cell copy shows: extra anti-air and carrier protection.
constexpr int kSkillAntiAir = 5, kSkillCarrierProtection = 12;

using M = MessageCode;
using R = ReturnScreen;
struct CheckRow {
    int result;
    MessageCode message;
    ReturnScreen returnTo;
};
// A number CheckChain can return needs its row here: WarCheckOf answers an unlisted number with a
// default WarCheck, whose result 0 counts as passed.
constexpr CheckRow kChecks[] = {
    {1, M::NoWarActionChosen, R::WarMissionApproval},
    {2, M::NoTarget, R::WarMissionApproval},
    {3, M::NoWarActionsLeft, R::WarMissionApproval},
    {4, M::NoCityOnTarget, R::WarMissionApproval},
    {5, M::NoStackOnTarget, R::WarMissionApproval},
    {6, M::TooFewRaiders, R::WarMissionApproval},
    {7, M::TargetIsAnAlly, R::WarMissionApproval},
    {8, M::TooFewAircraftForMilitaryTargets, R::WarMissionApproval},
    {9, M::TooFewAttackHelicopters, R::WarMissionApproval},
    {10, M::TooFewDrones, R::WarMissionApproval},
    {11, M::TooFewAircraftForResearchTargets, R::WarMissionApproval},
    {12, M::TooFewAircraftForIndustrialTargets, R::WarMissionApproval},
    {13, M::TooFewAircraftForBlackjack, R::WarMissionApproval},
    {14, M::NoBallisticMissile, R::WarMissionApproval},
    {15, M::NuclearWarheadTooLow, R::WarMissionApproval},
    {16, M::NoSubmarine, R::WarMissionApproval},
    {17, M::CommanderIsNoAdmiral, R::UnitOptions},
    {18, M::FleetCarriesAnArmy, R::UnitOptions},
    {19, M::TooFewShipsToLoad, R::UnitOptions},
    {20, M::NoArmyToLoad, R::UnitOptions},
    {21, M::FleetCarriesNoArmy, R::UnitOptions},
    {22, M::NoFreeCellToLand, R::UnitOptions},
};

bool OneOf(int id, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The air forces an air raid needs, by action.
struct AirNeed {
    // The list borrows its numbers from an array that lives as long as the table, because the rows
    // are initialised as plain aggregates; a constructor taking the list would leave it pointing
    // at a dead array.
    std::initializer_list<int> actions;
    int interceptors, bombers, result;
};
// Both minimums must be met: action 208 with 80 interceptors and 47 bombers gives result 11,
// because it needs 48 bombers.
const AirNeed kAirNeeds[] = {
    {{108, 109, 215, 216}, 48, 24, 8},
    {{208}, 72, 48, 11},
    {{207}, 60, 32, 12},
    {{212}, 48, 24, 13},
};

}  // namespace

// The cell must not be null, which the caller tests first. The city and resource ids are copied
// whatever the cell holds, so the city test in CheckChain reads this cell and not an earlier one.
void CopyTargetCell(Zorv_Handler& s, const TilePtr& cell) {
    CellCopy& z = s.TileZ;
    const MapTileEntry& t = *cell;
    z.tile = cell;
    z.Ownership = t.Ownership;
    z.OverlayID = t.OverlayID;
    z.Indicator1 = t.Indicator1;
    z.CityID = t.CityID;
    z.ResourceID = t.ResourceID;
    if (t.CityID >= 1) {
        // Should the list hold several records, the last one's fields remain, since each pass
        // overwrites the one before.
        for (const CitiesDataEntry& c : Items(t.CitiesData)) {
            z.CityDesignatedID = c.CityDesignatedID;
            z.CityOwnership = c.CityOwnership;
            z.CityLevel = c.CityLevel;
            z.CityDefendingTroops = c.CityDefendingTroops;
            z.CityDefendingAPCs = c.CityDefendingAPCs;
            z.CityDefendingTanks = c.CityDefendingTanks;
            z.CityDefendingArtillery = c.CityDefendingArtillery;
            z.CityDefendingAntiAir = c.CityDefendingAntiAir;
            z.CityAttacksUsed = c.CityAttacksUsed;
            z.CityAttacksAllow = c.CityAttacksAllow;
            z.CityMain = c.CityMain;
            z.CityName = c.CityName;
            if (c.CityDefendingAntiAir >= 1) z.dataAntiAir = c.CityDefendingAntiAir;
        }
    } else if (t.ResourceID >= 1) {
        z.dataAntiAir = 0;
        for (const ResourcesDataEntry& r : Items(t.ResourcesData)) {
            z.ResourceDesignatedID = r.ResourceDesignatedID;
            z.ResourceOwnership = r.ResourceOwnership;
            z.ResourceType = r.ResourceType;
            z.ResourceLevel = r.ResourceLevel;
            z.ResourceDefendingTroops = r.ResourceDefendingTroops;
            z.ResourceDefendingAPCs = r.ResourceDefendingAPCs;
            z.ResourceDefendingTanks = r.ResourceDefendingTanks;
            z.ResourceDefendingAntiAir = r.ResourceDefendingAntiAir;
            if (r.ResourceDefendingAntiAir >= 1) z.dataAntiAir = r.ResourceDefendingAntiAir;
        }
    } else if (t.UnitsID >= 1) {
        z.UnitsID = t.UnitsID;
        z.UnitsOwnership = t.UnitsOwnership;
        z.UnitsGeneralID = t.UnitsGeneralID;
        z.UnitsGeneralType = t.UnitsGeneralType;
        z.UnitsGeneralExperienceUsed = t.UnitsGeneralExperienceUsed;
        z.UnitsGeneralExperienceGot = t.UnitsGeneralExperienceGot;
        z.UnitsGeneralName = t.UnitsGeneralName;
        z.UnitsMovementUsed = t.UnitsMovementUsed;
        z.UnitsMovementAllow = t.UnitsMovementAllow;
        z.UnitsAttacksUsed = t.UnitsAttacksUsed;
        z.UnitsAttacksAllow = t.UnitsAttacksAllow;
        z.IsCarryingUnit = t.IsCarryingUnit;
        z.LoadedUnitOriginalGeneralName = t.LoadedUnitOriginalGeneralName;
        z.tExtraAntiAirDefense = CommanderSkillLevel(t, kSkillAntiAir);
        z.tExtraAircraftCarriersProtection = CommanderSkillLevel(t, kSkillCarrierProtection);
        // Cleared first because the loop writes only counts of at least 1; a stack without
        // transport ships must read as 0 for the loading test.
        z.dataAntiAir = z.dataTransportShips = 0;
        for (const UnitsDataEntry& u : Items(t.UnitsData)) {
            if (u.UnitType == unit::AntiAir && u.UnitQuantity >= 1) z.dataAntiAir = u.UnitQuantity;
            if (u.UnitType == unit::TransportShips && u.UnitQuantity >= 1) z.dataTransportShips = u.UnitQuantity;
        }
    }
}

namespace {

// An army of the fleet's owner beside it that could go aboard: on land, led by a general,
// carrying nothing.
bool ArmyBeside(const MapManager& map, const Cell& at, int owner) {
    // Tries the eight surrounding cells on the same z and passes over a position that gives no
    // cell.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            const TilePtr t = map.GetTileData({at.x + dx, at.y + dy, at.z});
            if (t && !t->IsSeaTile && t->UnitsID >= 1 && t->UnitsOwnership == owner &&
                t->UnitsGeneralType == kGeneral && !t->IsCarryingUnit)
                return true;
        }
    return false;
}

// One free cell among the eight neighbours is enough for unloading.
bool FreeLandBeside(const MapManager& map, const Cell& at) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            const Cell c{at.x + dx, at.y + dy, at.z};
            if (map.IsFreeLand(c, map.GetTileData(c))) return true;
        }
    return false;
}

// Returns the number of the failed check, or 0. The first tests keep their finding in `result`
// instead of returning it, so that a deep-sea raid's missing party can still override it; after
// that a failed test returns at once.
int CheckChain(const MapManager& map, const Zorv_Handler& s, int a, const TilePtr& target) {
    const PlayerCopy& att = s.Attacker;
    const CellCopy& z = s.TileZ;
    const bool shipping = a == kLoad || a == kUnload;
    int result = 0;
    if (a < 1) result = 1;
    // Loading and unloading act on the human's own fleet, so the demand for a foreign owner is
    // lifted for them. The others need a cell held by the very country chosen as target.
    if (result == 0 && !shipping &&
        (s.Defender.PlayerID < 1 || att.PlayerID < 1 || z.Ownership < 1 || z.Ownership != s.Defender.PlayerID ||
         z.Ownership == att.PlayerID))
        result = 2;
    // The technology level is the number of war actions allowed: at level 3 with 3 used another is
    // refused, and level 0 allows none. Loading and unloading are bound by it too.
    if (result == 0 && att.warActionsUsed >= att.TechLogisticsNetwork) result = 3;
    if (result == 0) {
        if (OneOf(a, {202, 204, 205, 207, 208, 209, 210, 212, 215}))
            result = z.CityID == 0 ? 4 : 0;
        else if (a >= 102 && a <= 113 && z.UnitsID == 0)
            result = 5;
    }
    const bool fewRaiders = att.Troops < kRaidTroops || att.TransportHelicopters < kRaidHelicopters;
    // A deep-sea raid without its party is told so before anything else that is wrong.
    if ((a == 106 || a == 204) && fewRaiders) return 6;
    // A commando raid reports its missing party only when nothing earlier failed: with 40 troops
    // and no city on the cell, action 202 gives 4 while action 204 gives 6.
    if ((a == 102 || a == 202) && result == 0 && fewRaiders) return 6;
    if (result != 0) return result;
    if (!shipping && s.relationsStatus == kAllies) return 7;
    for (const AirNeed& need : kAirNeeds)
        if (OneOf(a, need.actions) && (att.Interceptors < need.interceptors || att.Bombers < need.bombers))
            return need.result;
    if (a == 103 && att.AttackHelicopters < 48) return 9;
    if (a == 113 && att.Drones < 96) return 10;
    if (OneOf(a, {110, 111, 112, 209, 210, 217, 218}) && att.BallisticMissiles < 1) return 14;
    // Tested after the missiles, so a nuclear strike lacking both the missile and the warhead
    // level reports the missile, 14.
    if (OneOf(a, {111, 112, 210, 218}) && att.TechNuclearWarHead < Constants::NuclearWarHeadMaxLevel) return 15;
    if (a == 205 && att.Submarines < 1) return 16;
    if (shipping) {
        if (z.UnitsGeneralType != kAdmiral) return 17;
        // Loading needs an empty fleet and unloading a carrying one, so the same fleet can never
        // pass both.
        if (a == kLoad) {
            if (z.IsCarryingUnit) return 18;
            if (z.dataTransportShips < kShipsToLoad) return 19;
            if (!ArmyBeside(map, s.clickedPosition, target->UnitsOwnership)) return 20;
        } else {
            if (!z.IsCarryingUnit) return 21;
            if (!FreeLandBeside(map, s.clickedPosition)) return 22;
        }
    }
    return 0;
}

}  // namespace

WarCheck WarCheckOf(int result) {
    for (const CheckRow& row : kChecks)
        if (row.result == result) return {row.result, row.message, row.returnTo};
    return {};
}

WarCheck PrepareAndCheckWarAction(MapManager& map, int actionID) {
    Zorv_Handler& s = map.State();
    // The relation row is looked up with the Attacker's id and read at the Defender's, so these
    // loads must keep their order. For loading and unloading, Defender and relationsStatus keep
    // earlier values, which the chain does not test for those two ids.
    s.getAttackerPlayerData(kHuman);
    if (actionID != kLoad && actionID != kUnload) {
        s.getCountryRelationsDataAttacker(s.Attacker.PlayerID, s.Attacker.MapNumberPlayers);
        s.getDefenderPlayerData(s.targetCountryID);
        // A country the relation row does not know counts as level 0.
        s.relationsStatus = RowEntry(s.Attacker.countryRelationsID, s.Defender.PlayerID);
    }
    // Must come before the action and the sides are named, because it clears the record they are
    // written into.
    s.resetWarParameters();
    s.resultsWarMission = false;
    s.warActionID = actionID;
    s.warPrimaryCountryID = s.Attacker.PlayerID;
    s.warTargetCountryID = s.Defender.PlayerID;

    const TilePtr target = map.GetTileData(s.clickedPosition);
    // Answered ahead of the chain because CopyTargetCell dereferences the cell. An absent or
    // unowned cell therefore outranks the other findings, a deep-sea raid's missing party
    // included, and this holds for loading and unloading too.
    if (!target || target->Ownership < 1) return WarCheckOf(2);
    CopyTargetCell(s, target);
    return WarCheckOf(CheckChain(map, s, actionID, target));
}

}  // namespace gridfront::actions
