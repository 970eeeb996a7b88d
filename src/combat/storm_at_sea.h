#pragma once
// Storm at sea: a full battle of two fleets in phases (carrier aircraft dogfight, interception of
// bombers, air strikes on the ships, surface and subsurface engagements), judged by fleet strength.
#include <array>

#include "combat/battle_land.h"

namespace gridfront {
struct CellCopy;
}

namespace gridfront::BattleCalculator {

struct StormAtSeaPhaseResult {
    int AttackerUnitsLost = 0;
    int DefenderUnitsLost = 0;
    bool AttackerWonPhase = false;
};

struct StormAtSeaFullResult {
    int InitialAttackerCarriers = 0, InitialAttackerBattleships = 0, InitialAttackerSubmarines = 0,
        InitialAttackerTransportShips = 0;
    int InitialAttackerInterceptors = 0, InitialAttackerBombers = 0;
    int InitialDefenderCarriers = 0, InitialDefenderBattleships = 0, InitialDefenderSubmarines = 0,
        InitialDefenderTransportShips = 0;
    int InitialDefenderInterceptors = 0, InitialDefenderBombers = 0;
    int AttackerInterceptorLosses_Dogfight = 0, DefenderInterceptorLosses_Dogfight = 0;
    int AttackerBomberLosses_Interception = 0;
    int DefenderBomberLosses_Interception = 0;  // also the defender bombers downed by the attacker ships' anti-air
    int AttackerBomberLosses_ShipAA = 0;
    int DefenderCarrierLosses_AirStrike = 0, DefenderBattleshipLosses_AirStrike = 0,
        DefenderSubmarineLosses_AirStrike = 0, DefenderTransportShipLosses_AirStrike = 0;
    int AttackerCarrierLosses_AirStrike = 0, AttackerTransportShipLosses_AirStrike = 0;
    int AttackerBattleshipLosses_Surface = 0, DefenderBattleshipLosses_Surface = 0;
    int AttackerSubmarineLosses_Subsurface = 0, DefenderSubmarineLosses_Subsurface = 0;
    UnitList AttackerRemainingUnits, DefenderRemainingUnits;
    bool OverallAttackerVictory = false;
    int BattleOutcomeRankForNews = 0;  // 1..3 victories, 4..6 defeats, best for the attacker first
};

// Reads the carrier protection skill of the Z cell copy (tileZ); changes nothing it is given.
StormAtSeaFullResult CalculateStormAtSeaOutcome(
    const CellCopy& tileZ, const UnitList* attackerFleet, int attackerCarrierTech, int attackerInterceptorTech,
    int attackerBomberTech, int attackerBattleshipTech, int attackerSubmarineTech, int attackerTransportShipTech,
    int attackerGlobalInterceptors, int attackerGlobalBombers, const UnitList* defenderFleet, int defenderCarrierTech,
    int defenderInterceptorTech, int defenderBomberTech, int defenderBattleshipTech, int defenderSubmarineTech,
    int defenderTransportShipTech, int defenderGlobalInterceptors, int defenderGlobalBombers);

int CalculateLaunchedAircraft(int numCarriers, int carrierTechLevel, int aircraftPerLevel);
StormAtSeaPhaseResult CalculateAirPhaseCombat(int attackerAircraftQty, int attackerAircraftTech,
                                              int defenderAircraftQty, int defenderAircraftTech,
                                              float powerRatioModifierForWinChance);
// AttackerUnitsLost is the number of bombers downed.
StormAtSeaPhaseResult CalculateBomberInterception(int bombersQty, int bomberTech, int interceptorsQty,
                                                  int interceptorTech);
// Lowers the four target counts by the ships sunk; returns carriers, battleships, submarines and
// transport ships sunk, then the bombers lost to anti-air.
std::array<int, 5> CalculateAirStrikeOnFleet(int bombersQty, int bomberTech, int& targetCarriers, int targetCarrierTech,
                                             int& targetBattleships, int targetBattleshipTech, int& targetSubmarines,
                                             int targetSubmarineTech, int& targetTransportShips,
                                             int targetTransportShipTech);
UnitList FinalizeRemainingFleet(const UnitList* originalFleet, int remainingCarriers, int remainingBattleships,
                                int remainingSubmarines, int remainingTransportShips);
float CalculateFleetPower(const UnitList* fleet, int carrierTech, int battleshipTech, int submarineTech,
                          int transportShipTech);

}  // namespace gridfront::BattleCalculator
