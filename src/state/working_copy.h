#pragma once
// A working copy: one player's saved row unpacked into named values, held by the central state
// object under a slot (X the human, Y, Z, ZZ, Attacker, Defender).
//
// Slot fields are written `<Field><slot>` in the game's design notes; here each slot is one struct
// and the field is a member of it:
//   MoneyX -> X.Money, TroopsAttacker -> Attacker.Troops, TechEspionageZ -> Z.TechEspionage,
//   Resources<R>Z -> Z.Resources[id of R], Factories<R>X -> X.Factories[id of R] (ids 1..18),
//   countryRelationsIDZ -> Z.countryRelationsID, totalTradePartnersX -> X.totalTradePartners.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/kinds.h"
#include "state/records.h"

namespace gridfront {

// The values a player's saved row unpacks into, and its header.
struct PlayerCopy {
    int PlayerID = 0;
    int IsHuman = 0;
    int PlayerFlag = 0;
    int GameDifficulty = 0;
    int TurnNumber = 0;
    int GameMap = 0;
    int MapType = 0;
    int MapNumberPlayers = 0;
    int MapResources = 0;
    int MapTotalTiles = 0;
    std::string CountryName;
    int AiFocus = 0;
    int AiFocusTurnsRemaining = 0;
    std::int64_t AiSavingsForTech = 0;
    std::int64_t AiSavingsForEconomy = 0;
    std::int64_t AiSavingsForMilitary = 0;
    // The row's own 83 values as loaded (none for a cleared copy).
    std::optional<std::array<int, kPlayerDataValues>> PlayerData;

    // Index 0 of the 83 values.
    int Money = 0;
    // Indexes 1..6.
    int spyActionsUsed = 0;
    int spyAssassination = 0;  // assassination count-down, 0 when none
    int spyFactoriesHalted = 0;
    int warActionsUsed = 0;
    int warCommando = 0;
    int warFactoriesHalted = 0;
    // Indexes 7..22: national stocks of unit types 1..16, in this order (battleships at 17 before
    // transport ships at 18).
    int Troops = 0;
    int ArmoredVehicles = 0;
    int Tanks = 0;
    int Artillery = 0;
    int AntiAir = 0;
    int Drones = 0;
    int TransportHelicopters = 0;
    int AttackHelicopters = 0;
    int Interceptors = 0;
    int Bombers = 0;
    int Battleships = 0;
    int TransportShips = 0;
    int AircraftCarriers = 0;
    int Submarines = 0;
    int BallisticMissiles = 0;
    int AntiBallisticMissiles = 0;
    // Indexes 23..46: technologies 1..24. Blackout, UzbekGuards and SafeBank hold turns remaining.
    int TechMilitaryIndustry = 0;
    int TechCommandNetwork = 0;
    int TechLogisticsNetwork = 0;
    int TechEspionage = 0;
    int TechCounterEspionage = 0;
    int TechBlackout = 0;
    int TechUzbekGuards = 0;
    int TechSafeBank = 0;
    int TechTroops = 0;
    int TechArmoredVehicles = 0;
    int TechTanks = 0;
    int TechArtillery = 0;
    int TechAntiAir = 0;
    int TechDrones = 0;
    int TechTransportHelicopters = 0;
    int TechAttackHelicopters = 0;
    int TechInterceptors = 0;
    int TechBombers = 0;
    int TechTransportShips = 0;
    int TechBattleships = 0;
    int TechSubmarines = 0;
    int TechAircraftCarriers = 0;
    int TechNuclearWarHead = 0;
    int TechSatellite = 0;
    // Indexes 47..64 and 65..82, by resource id (index 0 unused).
    std::array<int, kResourceTypes + 1> Resources{};
    std::array<int, kResourceTypes + 1> Factories{};

    // Computed when the copy is loaded.
    int totalMilitaryPower = 0;
    int totalEconomyPower = 0;
    int totalPower = 0;

    // The stock of unit type 1..16 (nullptr for any other type).
    int* UnitStock(int unitType);
    const int* UnitStock(int unitType) const;
    // The level of technology 1..24 (nullptr for any other id).
    int* Technology(int technologyID);
    const int* Technology(int technologyID) const;
    // The technology of unit types 1..14 (troops .. submarines by kind); 0 for any other type.
    int TechnologyOfUnit(int unitType) const;

    // The 83 values packed from the named fields.
    std::array<int, kPlayerDataValues> Pack() const;
    // Named fields from the 83 values.
    void Unpack(const std::array<int, kPlayerDataValues>& values);
};

// Relation, action and pact copies of one slot. `...Data` is the stored array as loaded (none
// without a row); `...ID` is a copy of entries 0..number of players, the one callers edit.
struct RelationCopies {
    std::optional<std::vector<int>> countryRelationsData;
    std::vector<int> countryRelationsID;
    std::vector<int> countryRelationsDataDiplomacy;

    std::optional<std::vector<int>> relationsActionsData;
    std::vector<int> relationsActionsID;

    std::optional<std::vector<int>> relationsNoSpyOffersData;
    std::vector<int> relationsNoSpyOffersID;
    int totalNoSpyPartners = 0;
    std::optional<std::vector<int>> relationsResearchOffersData;
    std::vector<int> relationsResearchOffersID;
    int totalResearchPartners = 0;
    std::optional<std::vector<int>> relationsTradeOffersData;
    std::vector<int> relationsTradeOffersID;
    int totalTradePartners = 0;
    std::optional<std::vector<int>> relationsUnitedNationsOffersData;
    std::vector<int> relationsUnitedNationsOffersID;
    int totalUnitedNationsPartners = 0;
};

struct WorkingCopy : PlayerCopy, RelationCopies {};

// The map cell last shown or picked, held under a suffix (Z the clicked cell, Source and Target
// the two commanders of a join): `OwnershipZ` -> TileZ.Ownership, `dataTroopsSource` ->
// TileSource.dataTroops. The cell's own lists (`UnitsDataZ`, `UnitsDataLoadedZ`,
// `UnitsGeneralSkillsZ`, `CitiesDataZ`, `ResourcesDataZ`) are reached through `tile`, the
// cell itself.
struct CellCopy {
    TilePtr tile;
    int Ownership = 0;
    int OverlayID = 0;
    int Indicator1 = 0;
    int UnitsEngineeringIndicator = 0;
    int CityID = 0;
    int CityDesignatedID = 0;
    int CityOwnership = 0;
    std::string CityName;
    int CityLevel = 0;
    int CityDefendingTroops = 0;
    int CityDefendingAPCs = 0;
    int CityDefendingTanks = 0;
    int CityDefendingArtillery = 0;
    int CityDefendingAntiAir = 0;
    bool CityMain = false;
    int CityAttacksUsed = 0;
    int CityAttacksAllow = 0;
    int ResourceID = 0;
    int ResourceDesignatedID = 0;
    int ResourceOwnership = 0;
    int ResourceType = 0;
    int ResourceLevel = 0;
    int ResourceDefendingTroops = 0;
    int ResourceDefendingAPCs = 0;
    int ResourceDefendingTanks = 0;
    int ResourceDefendingAntiAir = 0;
    int UnitDesignatedID = 0;
    int UnitOwnership = 0;
    int UnitType = 0;
    int UnitQuantity = 0;
    int UnitTechnologyLevel = 0;
    int UnitsID = 0;
    int UnitsOwnership = 0;
    int UnitsGeneralID = 0;
    int UnitsGeneralType = 0;
    std::string UnitsGeneralName;
    int UnitsGeneralExperienceUsed = 0;
    int UnitsGeneralExperienceGot = 0;
    int UnitsGeneralExperienceCanUsed = 0;
    int UnitsMovementUsed = 0;
    int UnitsMovementAllow = 0;
    int UnitsAttacksUsed = 0;
    int UnitsAttacksAllow = 0;
    bool IsCarryingUnit = false;
    std::string LoadedUnitOriginalGeneralName;
    int dataTroops = 0;
    int dataAPC = 0;
    int dataTanks = 0;
    int dataArtillery = 0;
    int dataAntiAir = 0;
    int dataDrones = 0;
    int dataTransportHelicopters = 0;
    int dataAttackHelicopters = 0;
    int dataInterceptors = 0;
    int dataBombers = 0;
    int dataTransportShips = 0;
    int dataBattleships = 0;
    int dataAircraftCarriers = 0;
    int dataSubmarines = 0;
    int numberArtilleryShelling = 0;
    int numberBattleshipBombardment = 0;
    int numberSubmarineStriking = 0;
    // Commander skill levels of skills 1, 2, 3, 4, 5, 6, 10, 11, 12, 7, 8 and 9, in this order.
    int tAllowPlaceMines = 0;
    int tAllowAntiMines = 0;
    int tAllowFortify = 0;
    int tJoinForces = 0;
    int tExtraAntiAirDefense = 0;
    int tExtraRangeArtillery = 0;
    int tExtraRangeBattleships = 0;
    int tExtraRangeSubmarines = 0;
    int tExtraAircraftCarriersProtection = 0;
    int tExtraMovement = 0;
    int tExtraAttack = 0;
    int tRemoveGeneralTurnCost = 0;
};

// The market working copy (id 1), by resource id (index 0 unused).
struct MarketCopy {
    int MarketID = 0;
    std::array<int, kResourceTypes + 1> Available{};
    std::array<int, kResourceTypes + 1> Price{};
    std::array<int, kResourceTypes + 1> Change{};
};

}  // namespace gridfront
