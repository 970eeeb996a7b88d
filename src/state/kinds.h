#pragma once
// The kind ids the game counts by: resource kinds, unit kinds and technologies. Each set is an
// unscoped enumeration in a namespace of its own, so `unit::Tanks` compares with a stored int.
namespace gridfront {

// Resource kind ids, the order of the 18 resource stocks and factory counts.
enum ResourceKind : int {
    Wood = 1, Coal, Iron, Copper, Aluminium, Silver, Gold, Platinum, Titanium,
    Gas, Petroleum, Gems, Diamonds, Uranium, RareMinerals, Crystals, Lithium, Silicon,
};

namespace unit {
// Unit kinds 1..16 as stacks, garrisons and national stocks count them.
enum Kind : int {
    Troops = 1,
    ArmoredVehicles,
    Tanks,
    Artillery,
    AntiAir,
    Drones,
    TransportHelicopters,
    AttackHelicopters,
    Interceptors,
    Bombers,
    TransportShips,
    Battleships,
    AircraftCarriers,
    Submarines,
    BallisticMissiles,
    AntiBallisticMissiles,
};
}  // namespace unit

namespace tech {
// Technology ids 1..24. The unit technologies follow the unit kinds up to transport ships; from
// there battleships come before submarines and carriers last.
enum Id : int {
    MilitaryIndustry = 1,
    CommandNetwork,
    LogisticsNetwork,
    Espionage,
    CounterEspionage,
    Blackout,
    UzbekGuards,
    SafeBank,
    Troops,
    ArmoredVehicles,
    Tanks,
    Artillery,
    AntiAir,
    Drones,
    TransportHelicopters,
    AttackHelicopters,
    Interceptors,
    Bombers,
    TransportShips,
    Battleships,
    Submarines,
    AircraftCarriers,
    NuclearWarHead,
    Satellite,
};
}  // namespace tech

// The language ids the game offers (1 .. 37, 41, 42); the saved language is one of them.
constexpr bool IsSelectableLanguage(int id) { return (id >= 1 && id <= 37) || id == 41 || id == 42; }

}  // namespace gridfront
