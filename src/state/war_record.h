/*
 * Holds one war action in two forms: named fields and loss counters that the battle code can edit,
 * and WarData, the packed array that goes into a war news row. The two are not kept in step. After
 * editing the fields, a caller has to store the result of createWarData() in WarData before the
 * news is added, while loading a news row sets WarData and unpacks it into the fields.
 * ClearWarRecord starts the next action from zero, so losses of an earlier one are not added to.
 */
#pragma once
// The war record: what the last war action did (who, which action, the result, the losses by unit
// kind and the battle details), as the war news store and read it.
//
// The losses are two arrays by unit kind 1..16 (index 0 unused); the record's names read them:
//   w<Kind>AttackerLost -> AttackerLost[unit::<Kind>], w<Kind>DefenderLost -> DefenderLost[unit::<Kind>]
//   (APCs are armoured vehicles, Ballistic and AntiBallistic the two missile kinds).
#include <array>
#include <optional>
#include <string>

#include "state/kinds.h"
#include "state/records.h"

namespace gridfront {

// Each member has a default initialiser or an empty default state, and ClearWarRecord relies on
// that: a new member without one could be left with an indeterminate value.
struct WarRecord {
    // These identify the action and are saved in columns of their own in the news row, not among
    // the packed values, so UnpackWarData does not restore them.
    int warNewsID = 0, warPrimaryCountryID = 0, warTargetCountryID = 0, warFlagAttacker = 0, warFlagDefender = 0;
    std::string warAttackerName, warDefenderName;
    int warActionID = 0;
    bool resultsWarMission = false;
    // wBattleResults stands with the header fields but travels in the packed array, at index 39.
    // The turn number and read status are filled when a news row is loaded; addWarNews does not
    // take them from here but writes the current turn and status 0.
    int wBattleResults = 0, warTurnNumber = 0, warReadStatus = 0;
    // Empty means that no packed array has been set since the last clear; addWarNews then saves an
    // array of zeroes, whatever the counters below hold.
    std::optional<std::array<int, kWarDataValues>> WarData;

    // One more element than there are unit kinds, so a kind is its own index without subtracting
    // 1. The packed array has no place for index 0: a value written there would be lost on saving.
    std::array<int, kUnitTypes + 1> AttackerLost{};
    std::array<int, kUnitTypes + 1> DefenderLost{};
    // These accessors come in pairs: on a mutable record the name gives a reference, so it can be
    // assigned or incremented, and on a const record it gives a plain value. An increment made
    // through the reference bypasses the clamping that AddAttackerLost and AddDefenderLost apply.
    int& wTroopsAttackerLost() { return AttackerLost[unit::Troops]; }
    int wTroopsAttackerLost() const { return AttackerLost[unit::Troops]; }
    int& wTroopsDefenderLost() { return DefenderLost[unit::Troops]; }
    int wTroopsDefenderLost() const { return DefenderLost[unit::Troops]; }
    // The same counter that AddAttackerLost(unit::ArmoredVehicles, n) changes; the accessor holds
    // no separate total.
    int& wAPCsAttackerLost() { return AttackerLost[unit::ArmoredVehicles]; }
    int wAPCsAttackerLost() const { return AttackerLost[unit::ArmoredVehicles]; }
    int& wAPCsDefenderLost() { return DefenderLost[unit::ArmoredVehicles]; }
    int wAPCsDefenderLost() const { return DefenderLost[unit::ArmoredVehicles]; }
    int& wTanksAttackerLost() { return AttackerLost[unit::Tanks]; }
    int wTanksAttackerLost() const { return AttackerLost[unit::Tanks]; }
    int& wTanksDefenderLost() { return DefenderLost[unit::Tanks]; }
    int wTanksDefenderLost() const { return DefenderLost[unit::Tanks]; }
    int& wArtilleryAttackerLost() { return AttackerLost[unit::Artillery]; }
    int wArtilleryAttackerLost() const { return AttackerLost[unit::Artillery]; }
    int& wArtilleryDefenderLost() { return DefenderLost[unit::Artillery]; }
    int wArtilleryDefenderLost() const { return DefenderLost[unit::Artillery]; }
    int& wAntiAirAttackerLost() { return AttackerLost[unit::AntiAir]; }
    int wAntiAirAttackerLost() const { return AttackerLost[unit::AntiAir]; }
    int& wAntiAirDefenderLost() { return DefenderLost[unit::AntiAir]; }
    int wAntiAirDefenderLost() const { return DefenderLost[unit::AntiAir]; }
    int& wDronesAttackerLost() { return AttackerLost[unit::Drones]; }
    int wDronesAttackerLost() const { return AttackerLost[unit::Drones]; }
    int& wDronesDefenderLost() { return DefenderLost[unit::Drones]; }
    int wDronesDefenderLost() const { return DefenderLost[unit::Drones]; }
    int& wTransportHelicoptersAttackerLost() { return AttackerLost[unit::TransportHelicopters]; }
    int wTransportHelicoptersAttackerLost() const { return AttackerLost[unit::TransportHelicopters]; }
    int& wTransportHelicoptersDefenderLost() { return DefenderLost[unit::TransportHelicopters]; }
    int wTransportHelicoptersDefenderLost() const { return DefenderLost[unit::TransportHelicopters]; }
    int& wAttackHelicoptersAttackerLost() { return AttackerLost[unit::AttackHelicopters]; }
    int wAttackHelicoptersAttackerLost() const { return AttackerLost[unit::AttackHelicopters]; }
    int& wAttackHelicoptersDefenderLost() { return DefenderLost[unit::AttackHelicopters]; }
    int wAttackHelicoptersDefenderLost() const { return DefenderLost[unit::AttackHelicopters]; }
    int& wInterceptorsAttackerLost() { return AttackerLost[unit::Interceptors]; }
    int wInterceptorsAttackerLost() const { return AttackerLost[unit::Interceptors]; }
    int& wInterceptorsDefenderLost() { return DefenderLost[unit::Interceptors]; }
    int wInterceptorsDefenderLost() const { return DefenderLost[unit::Interceptors]; }
    int& wBombersAttackerLost() { return AttackerLost[unit::Bombers]; }
    int wBombersAttackerLost() const { return AttackerLost[unit::Bombers]; }
    int& wBombersDefenderLost() { return DefenderLost[unit::Bombers]; }
    int wBombersDefenderLost() const { return DefenderLost[unit::Bombers]; }
    // Unit kinds put transport ships at 11 and battleships at 12, so these losses are packed at
    // indexes 20 and 21. The stocks in PlayerCopy keep the two the other way round, so an index
    // must not be carried from one array to the other.
    int& wTransportShipsAttackerLost() { return AttackerLost[unit::TransportShips]; }
    int wTransportShipsAttackerLost() const { return AttackerLost[unit::TransportShips]; }
    int& wTransportShipsDefenderLost() { return DefenderLost[unit::TransportShips]; }
    int wTransportShipsDefenderLost() const { return DefenderLost[unit::TransportShips]; }
    int& wBattleshipsAttackerLost() { return AttackerLost[unit::Battleships]; }
    int wBattleshipsAttackerLost() const { return AttackerLost[unit::Battleships]; }
    int& wBattleshipsDefenderLost() { return DefenderLost[unit::Battleships]; }
    int wBattleshipsDefenderLost() const { return DefenderLost[unit::Battleships]; }
    int& wAircraftCarriersAttackerLost() { return AttackerLost[unit::AircraftCarriers]; }
    int wAircraftCarriersAttackerLost() const { return AttackerLost[unit::AircraftCarriers]; }
    int& wAircraftCarriersDefenderLost() { return DefenderLost[unit::AircraftCarriers]; }
    int wAircraftCarriersDefenderLost() const { return DefenderLost[unit::AircraftCarriers]; }
    // Submarines are kind 14, after aircraft carriers at 13, which packs their losses at indexes
    // 26 and 27.
    int& wSubmarinesAttackerLost() { return AttackerLost[unit::Submarines]; }
    int wSubmarinesAttackerLost() const { return AttackerLost[unit::Submarines]; }
    int& wSubmarinesDefenderLost() { return DefenderLost[unit::Submarines]; }
    int wSubmarinesDefenderLost() const { return DefenderLost[unit::Submarines]; }
    // The missile kinds 15 and 16 close the loss pairs, at indexes 28 to 31; the battle details
    // start right behind them.
    int& wBallisticAttackerLost() { return AttackerLost[unit::BallisticMissiles]; }
    int wBallisticAttackerLost() const { return AttackerLost[unit::BallisticMissiles]; }
    int& wBallisticDefenderLost() { return DefenderLost[unit::BallisticMissiles]; }
    int wBallisticDefenderLost() const { return DefenderLost[unit::BallisticMissiles]; }
    int& wAntiBallisticAttackerLost() { return AttackerLost[unit::AntiBallisticMissiles]; }
    int wAntiBallisticAttackerLost() const { return AttackerLost[unit::AntiBallisticMissiles]; }
    int& wAntiBallisticDefenderLost() { return DefenderLost[unit::AntiBallisticMissiles]; }
    int wAntiBallisticDefenderLost() const { return DefenderLost[unit::AntiBallisticMissiles]; }

    // Battle details.
    int wDetectedByEnemy = 0, wMissilesLaunchedSuccessfully = 0, wIndustryAttackTypeLost = 0,
        wIndustryAttackAttackerLost = 0, wEnemyLandMines = 0, wEnemySeaMines = 0, wEnemyFortified = 0,
        warNewsStep1ID = 0, warNewsStep2ID = 0, warNewsStep3ID = 0, warDogfightWonByAttacker = 0,
        warAntiAirPenetrated = 0, warMissionAborted = 0, wTechLostTypeID = 0, wTechLostLevels = 0,
        wOtherTechLevelsLost = 0, wDefenderAAUnitsOnTarget = 0, wMissilesIntercepted = 0, wMissilesHit = 0;
    // Storm at sea: the forces at the start.
    int InitialAttackerInterceptorsSAS = 0, InitialAttackerBombersSAS = 0, InitialDefenderInterceptorsSAS = 0,
        InitialDefenderBombersSAS = 0, InitialAttackerBattleshipsSAS = 0, InitialAttackerSubmarinesSAS = 0,
        InitialDefenderBattleshipsSAS = 0, InitialDefenderSubmarinesSAS = 0, InitialAttackerCarriersSAS = 0,
        InitialDefenderCarriersSAS = 0;
    // Counters of their own, packed at 62 to 65, apart from the general battleship and submarine
    // losses at 22, 23, 26 and 27. Adding to one does not change the other.
    int wBattleshipsAttackerLost_Surface = 0, wBattleshipsDefenderLost_Surface = 0,
        wSubmarinesAttackerLost_Subsurface = 0, wSubmarinesDefenderLost_Subsurface = 0;
    // The last two packed values, at indexes 66 and 67.
    int wLoadedUnitLostCompletely = 0, wLoadedUnitCasualty = 0;

    // The loss counter of unit kind 1..16 (nullptr for any other kind).
    int* LossCounter(int unitType, bool attacker);
    // Adds to a side's loss counter of unit kind 1..16, held within the 32-bit range; other kinds
    // change nothing.
    void AddAttackerLost(int unitType, int quantity);
    // The quantity is added to what is there, so two calls with 3 and 4 leave 7.
    void AddDefenderLost(int unitType, int quantity);
    // Goes straight to AddDefenderLost and changes the same counter; calling both for one loss
    // counts it twice.
    void RecordDefenderLossGlobally(int unitType, int quantity) { AddDefenderLost(unitType, quantity); }
    // A side's losses of unit kind 1..16; 0 for any other kind.
    int AttackerLostOf(int unitType) const;
    // A result of 0 does not tell a kind without losses from an invalid kind; LossCounter does, by
    // returning nullptr.
    int DefenderLostOf(int unitType) const;

    // Zeroes the record and every loss counter.
    void ClearWarRecord();
    // The 68 war-data values packed from the record, and back.
    std::array<int, kWarDataValues> createWarData() const;
    // Overwrites the loss counters 1..16 and the battle details rather than adding to them.
    // WarData is left alone, so a loader sets it separately, as getWarNewsID does.
    void UnpackWarData(const std::array<int, kWarDataValues>& data);
};

}  // namespace gridfront
