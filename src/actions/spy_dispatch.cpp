#include "actions/spy_dispatch.h"

#include <array>

#include "actions/war_action_checks.h"
#include "combat/spy.h"
#include "map/map_manager.h"
#include "map/war_outcomes.h"
#include "state/kinds.h"
#include "state/numbers.h"
#include "state/zorv_handler.h"

namespace gridfront::actions {
namespace {

constexpr int kHuman = 1;
constexpr int kSatellite = 301, kDrones = 302;
constexpr int kSatelliteLevel = 10;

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

// What a bribed commander leads, for the take-over the spy results offer: the kinds by the cell
// copy's counts (transport ships are not offered).
void CountBribedStack(Zorv_Handler& s, const MapTileEntry& cell) {
    CellCopy& z = s.TileZ;
    const std::array<int*, kUnitTypes + 1> counts = {
        nullptr,         &z.dataTroops,       &z.dataAPC,         &z.dataTanks,
        &z.dataArtillery, &z.dataAntiAir,     &z.dataDrones,      &z.dataTransportHelicopters,
        &z.dataAttackHelicopters, &z.dataInterceptors, &z.dataBombers, nullptr,
        &z.dataBattleships, &z.dataAircraftCarriers, &z.dataSubmarines, nullptr, nullptr};
    for (int* c : counts)
        if (c) *c = 0;
    for (const UnitsDataEntry& u : Items(cell.UnitsData))
        if (u.UnitType >= 1 && u.UnitType <= kUnitTypes && u.UnitQuantity >= 1)
            if (int* c = counts[static_cast<std::size_t>(u.UnitType)]) *c = u.UnitQuantity;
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
    if (WarOutcomes::ApplySpyEffect(map, *cell, m)) return;
    if (m == 105 && s.spyDataA == 1 && cell->UnitsID >= 1 && cell->UnitsData) CountBribedStack(s, *cell);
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

}  // namespace gridfront::actions
