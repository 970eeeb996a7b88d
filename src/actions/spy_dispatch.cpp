#include "actions/spy_dispatch.h"

#include "actions/war_action_checks.h"
#include "combat/spy.h"
#include "map/map_manager.h"
#include "map/map_tallies.h"
#include "map/war_outcomes.h"
#include "state/kinds.h"
#include "state/numbers.h"
#include "state/zorv_handler.h"
#include "texts/information_view.h"

namespace gridfront::actions {
namespace {

constexpr int kHuman = 1;
constexpr int kSatellite = 301, kDrones = 302;
constexpr int kSatelliteLevel = 10;
constexpr int kBribe = 105;

bool OnStack(int m) { return m >= 101 && m <= 105; }

// What a reconnaissance aims at, as the espionage rules count it: the cell's city, its site, or
// else the stack on it.
int ReconTarget(const CellCopy& z) {
    if (z.OverlayID == 1) return Spy::ReconCity;
    if (z.OverlayID == 2) return Spy::ReconResourceSite;
    return Spy::ReconStack;
}

MessageCode Check(const Zorv_Handler& s, int m, int price, const TilePtr& cell) {
    const PlayerCopy& a = s.Attacker;
    const PlayerCopy& d = s.Defender;
    const int owner = s.TileZ.Ownership;
    if (m < 1) return MessageCode::NoSpyMissionChosen;
    if (!cell || d.PlayerID < 1 || owner < 1 || owner != d.PlayerID || owner == a.PlayerID) return MessageCode::NoTarget;
    // Exactly the price in the treasury is enough.
    if (price < 1 || a.Money < 1 || price > a.Money) return MessageCode::MissionNotAffordable;
    if (m == kSatellite && a.TechSatellite < kSatelliteLevel) return MessageCode::SatelliteTooLow;
    if (a.spyActionsUsed >= Spy::GetMaxSpyActions(a.TechEspionage)) return MessageCode::NoSpyMissionsLeft;
    if (OnStack(m) && cell->UnitsID <= 0) return MessageCode::NoStackToSpyOn;
    if ((m == 101 || m == 201 || m == kSatellite) && d.TechBlackout > 0) return MessageCode::TargetBlackedOut;
    if ((m == 103 || m == 202) && d.TechUzbekGuards > 0) return MessageCode::LeadersGuarded;
    if (m == 208 && d.TechSafeBank >= 1) return MessageCode::MoneyInSafeBank;
    if (m == kDrones && a.Drones == 0) return MessageCode::NoDroneToFly;
    return MessageCode::None;
}

void Resolve(MapManager& map, const TilePtr& cell, int m) {
    Zorv_Handler& s = map.State();
    if (m == kSatellite || m == kDrones) {
        s.spyDataA = ReconTarget(s.TileZ);
        s.resultsSpyMission = m == kSatellite || Spy::GetSpyDronesResults(s, s.spyDataA) == 1;
        return;
    }
    s.resultsSpyMission = Spy::GetSpyMissionResult(s, m, cell.get()) == 1;
    if (!s.resultsSpyMission) return;
    // A bribe needs nothing more here: the rules counted the commander's forces into the cell copy
    // for the take-over the spy results offer.
    if (WarOutcomes::ApplySpyEffect(map, *cell, m)) return;
    if (m == 212 && s.spyDataA == 1) s.Defender.spyFactoriesHalted = s.spyDataB;
}

}  // namespace

SpyOutcome SendSpyMission(MapManager& map, int missionID) {
    Zorv_Handler& s = map.State();
    const int price = Spy::GetSpyMissionCost(missionID);
    s.getAttackerPlayerData(kHuman);
    const TilePtr cell = map.GetTileData(s.clickedPosition);
    s.getDefenderPlayerData(cell ? cell->Ownership : 0);
    s.resultsSpyMission = false;
    s.spyMissionID = missionID;
    s.spyPrimaryCountryID = s.Attacker.PlayerID;
    s.spyTargetCountryID = s.Defender.PlayerID;
    // No news row may carry the figures of the mission before.
    s.spyDataA = s.spyDataB = 0;
    s.spyDataC.clear();
    s.spyDataD.clear();
    if (cell) {
        CopyTargetCell(s, cell);
    } else {
        s.TileZ = {};
    }

    const MessageCode refusal = Check(s, missionID, price, cell);
    if (refusal != MessageCode::None) return {true, refusal, false};

    Resolve(map, cell, missionID);
    s.actualTurnNumber = s.Attacker.TurnNumber;
    s.addSpyNews();
    s.Attacker.Money = AddClamped(s.Attacker.Money, -std::int64_t{price});
    s.Attacker.spyActionsUsed = AddClamped(s.Attacker.spyActionsUsed, 1);
    s.updateAttackerPlayerData();
    s.updateDefenderPlayerData();
    // The cell as the mission left it (an assassinated commander's stack has left it already).
    if (cell) map.UpdateMapTile(cell->TileLocation, cell, cell->Ownership);
    map.SaveMapDataToDatabase();
    s.spyMissionID = missionID;
    s.spyPrimaryCountryID = s.Attacker.PlayerID;
    s.spyTargetCountryID = s.Defender.PlayerID;
    s.mapCameraZoomPosition = 1;
    return {false, MessageCode::None, true};
}

bool BribeOffered(const Zorv_Handler& s) {
    return !s.backToNews && s.spyMissionID == kBribe && s.resultsSpyMission && s.spyDataA == 1 &&
           s.spyPrimaryCountryID == kHuman;
}

Takeover TakeOverBribedArmy(MapManager& map) {
    Zorv_Handler& s = map.State();
    if (!BribeOffered(s)) return {};
    s.getAttackerPlayerData(kHuman);
    PlayerCopy& a = s.Attacker;
    const int price = s.spyDataB;
    if (a.Money <= 0 || a.Money < price) return {MessageCode::BribeNotAffordable, false};
    if (CountPlayerGenerals(s, a.PlayerID) >= InformationView::CommanderLimit(a.TechCommandNetwork))
        return {MessageCode::CommanderLimitReached, false};
    const TilePtr cell = map.GetTileData(s.clickedPosition);
    // Only the bribed commander's own stack goes over, and only while it is still his country's.
    if (!cell || cell->UnitsGeneralID <= 0 || cell->UnitsOwnership != s.spyTargetCountryID ||
        s.spyTargetCountryID == a.PlayerID)
        return {};
    a.Money = AddClamped(a.Money, -std::int64_t{price});
    WarOutcomes::HandOverBribedStack(*cell, a.PlayerID);
    map.UpdateMapTile(cell->TileLocation, cell, cell->Ownership);
    s.updateAttackerPlayerData();
    map.SaveMapDataToDatabase();
    s.mapLoaded = false;
    // The offer is taken: a second press buys nothing.
    s.spyDataA = 0;
    return {MessageCode::None, true};
}

}  // namespace gridfront::actions
