#pragma once
// Unit types 1 to 16: Troops, ArmoredVehicles, Tanks, Artillery, AntiAir, Drones,
// TransportHelicopters, AttackHelicopters, Interceptors, Bombers, TransportShips, Battleships,
// AircraftCarriers, Submarines, BallisticMissiles, AntiBallisticMissiles.
#include <array>
#include <cstdint>
#include <string>

namespace gridfront::Weapons {

// The unit type's name in the current language; "???" outside 1..16. The *Id form gives the
// language id ("" outside the range).
std::string GetWeaponText(int weaponID);
std::string GetWeaponTextId(int weaponID);
// The unit type's picture; the troops picture outside 2..16.
std::string GetWeaponImage(int weaponID);
// "Yes" for a status of 1 or more, else "No".
std::string GetCheckStatusText(int status);
std::string GetCheckStatusTextId(int status);

// Price of one unit of the type; 0 outside 1..16.
int GetUnitPrice(int unitType);

// How many units of each type the money buys, in the order of the saved national stocks (which
// keep battleships before transport ships): Troops, ArmoredVehicles, Tanks, Artillery, AntiAir,
// Drones, TransportHelicopters, AttackHelicopters, Interceptors, Bombers, Battleships,
// TransportShips, AircraftCarriers, Submarines, BallisticMissiles, AntiBallisticMissiles.
// All 0 below 1,000.
std::array<int, 16> GetUnitsCosts(int money);

// Garrison units held by a city or a site, types 1 to 5 (troops, APCs, tanks, artillery, anti-air).
using Garrison = std::array<int, 5>;

// How many garrison units of types 1 to 5 the money buys for a city (entityType 1) or a site (2)
// of the given level that already holds `current`: at most the room left. A site holds no
// artillery; any other entityType gives zeros.
Garrison GetMaxDefensesCanBuy(std::int64_t money, int entityType, int level, const Garrison& current);

}  // namespace gridfront::Weapons
