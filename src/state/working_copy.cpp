/*
 * Translates between a player's named fields and the flat array of 83 integers kept in the saved
 * row. One table of member pointers, kNamed, drives packing, unpacking and the lookups by unit
 * type or technology id, so they agree on where a value lives. Resources and factories follow the
 * table as two runs by resource id. Unpack fills a copy from a row, callers change the fields, and
 * Pack builds the array for saving.
 */
#include "state/working_copy.h"

namespace gridfront {
namespace {

using Field = int PlayerCopy::*;

// Indexes 0..46 of the player array: money, the six counters, the 16 unit stocks and the 24
// technologies (ids 1..24). The stocks keep battleships before transport ships, so they are not in
// unit-type order; kUnitIndex maps a unit type to its place.
constexpr int kFirstTech = 23;
// Resource r sits at 47 + r - 1, so ids 1..18 take 47..64 and the factories follow from 65.
constexpr int kFirstResource = 47;
constexpr int kFirstFactory = 65;

// The position in this list is the index in the saved row. Inserting or reordering an entry shifts
// the meaning of existing saves, and kUnitIndex and kFirstTech have to match it.
constexpr Field kNamed[kFirstResource] = {
    &PlayerCopy::Money,
    &PlayerCopy::spyActionsUsed, &PlayerCopy::spyAssassination, &PlayerCopy::spyFactoriesHalted,
    &PlayerCopy::warActionsUsed, &PlayerCopy::warCommando, &PlayerCopy::warFactoriesHalted,
    &PlayerCopy::Troops, &PlayerCopy::ArmoredVehicles, &PlayerCopy::Tanks, &PlayerCopy::Artillery,
    &PlayerCopy::AntiAir, &PlayerCopy::Drones, &PlayerCopy::TransportHelicopters, &PlayerCopy::AttackHelicopters,
    &PlayerCopy::Interceptors, &PlayerCopy::Bombers, &PlayerCopy::Battleships, &PlayerCopy::TransportShips,
    &PlayerCopy::AircraftCarriers, &PlayerCopy::Submarines, &PlayerCopy::BallisticMissiles,
    &PlayerCopy::AntiBallisticMissiles,
    &PlayerCopy::TechMilitaryIndustry, &PlayerCopy::TechCommandNetwork, &PlayerCopy::TechLogisticsNetwork,
    &PlayerCopy::TechEspionage, &PlayerCopy::TechCounterEspionage, &PlayerCopy::TechBlackout,
    &PlayerCopy::TechUzbekGuards, &PlayerCopy::TechSafeBank, &PlayerCopy::TechTroops,
    &PlayerCopy::TechArmoredVehicles, &PlayerCopy::TechTanks, &PlayerCopy::TechArtillery, &PlayerCopy::TechAntiAir,
    &PlayerCopy::TechDrones, &PlayerCopy::TechTransportHelicopters, &PlayerCopy::TechAttackHelicopters,
    &PlayerCopy::TechInterceptors, &PlayerCopy::TechBombers, &PlayerCopy::TechTransportShips,
    &PlayerCopy::TechBattleships, &PlayerCopy::TechSubmarines, &PlayerCopy::TechAircraftCarriers,
    &PlayerCopy::TechNuclearWarHead, &PlayerCopy::TechSatellite,
};

// Place of unit types 1..16 among the stocks: 11 transport ships and 12 battleships swap.
constexpr int kUnitIndex[kUnitTypes + 1] = {0, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 17, 19, 20, 21, 22};

// The technology of each unit kind 1..14 (technology ids differ from unit types from 11 on).
constexpr Field kUnitTech[15] = {
    nullptr,
    &PlayerCopy::TechTroops, &PlayerCopy::TechArmoredVehicles, &PlayerCopy::TechTanks, &PlayerCopy::TechArtillery,
    &PlayerCopy::TechAntiAir, &PlayerCopy::TechDrones, &PlayerCopy::TechTransportHelicopters,
    &PlayerCopy::TechAttackHelicopters, &PlayerCopy::TechInterceptors, &PlayerCopy::TechBombers,
    &PlayerCopy::TechTransportShips, &PlayerCopy::TechBattleships, &PlayerCopy::TechAircraftCarriers,
    &PlayerCopy::TechSubmarines,
};

}  // namespace

// The pointer leads into this copy, so writing through it changes the named field.
int* PlayerCopy::UnitStock(int unitType) {
    if (unitType < 1 || unitType > kUnitTypes) return nullptr;
    // Type 11 goes through index 18 to TransportShips and type 12 through 17 to Battleships; using
    // type + 6 directly would swap the two.
    return &(this->*kNamed[kUnitIndex[unitType]]);
}
// Casting away const is only a way to reuse the lookup, which changes nothing.
const int* PlayerCopy::UnitStock(int unitType) const { return const_cast<PlayerCopy*>(this)->UnitStock(unitType); }

int* PlayerCopy::Technology(int technologyID) {
    if (technologyID < 1 || technologyID > kTechnologies) return nullptr;
    // Id 4 gives index 26, TechEspionage.
    return &(this->*kNamed[kFirstTech + technologyID - 1]);
}
const int* PlayerCopy::Technology(int technologyID) const {
    return const_cast<PlayerCopy*>(this)->Technology(technologyID);
}

// Missiles, types 15 and 16, have no entry in kUnitTech, so the check stops at submarines and
// keeps the index inside the table.
int PlayerCopy::TechnologyOfUnit(int unitType) const {
    if (unitType < unit::Troops || unitType > unit::Submarines) return 0;
    // Carriers are type 13 but technology 22, and submarines type 14 but technology 21, so no
    // fixed offset would serve.
    return this->*kUnitTech[unitType];
}

// Reads the named fields, not PlayerData, which still holds the values as loaded.
std::array<int, kPlayerDataValues> PlayerCopy::Pack() const {
    std::array<int, kPlayerDataValues> values{};
    for (int i = 0; i < kFirstResource; ++i) values[i] = this->*kNamed[i];
    // Starts at 1 because index 0 of both arrays is unused and has no place in the row.
    for (int r = 1; r <= kResourceTypes; ++r) {
        values[kFirstResource + r - 1] = Resources[r];
        values[kFirstFactory + r - 1] = Factories[r];
    }
    return values;
}

// Leaves the header fields, PlayerData and the power totals as they are; the totals need computing
// again afterwards.
void PlayerCopy::Unpack(const std::array<int, kPlayerDataValues>& values) {
    for (int i = 0; i < kFirstResource; ++i) this->*kNamed[i] = values[i];
    for (int r = 1; r <= kResourceTypes; ++r) {
        Resources[r] = values[kFirstResource + r - 1];
        Factories[r] = values[kFirstFactory + r - 1];
    }
}

}  // namespace gridfront
