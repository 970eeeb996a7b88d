#pragma once
// Technologies 1 to 24: MilitaryIndustry, CommandNetwork, LogisticsNetwork, Espionage,
// CounterEspionage, Blackout, UzbekGuards, SafeBank, Troops, ArmoredVehicles, Tanks, Artillery,
// AntiAir, Drones, TransportHelicopters, AttackHelicopters, Interceptors, Bombers, TransportShips,
// Battleships, Submarines, AircraftCarriers, NuclearWarHead, Satellite.
#include <string>

namespace gridfront::Technology {

// The technology's name in the current language; "Unknown Technology" outside 1..24. The *Id form
// gives the language id ("" outside the range).
std::string GetTechnologyName(int techID);
std::string GetTechnologyNameId(int techID);

// The research partners' discount in percent: 2 a partner, at most 50; 0 without partners.
int GetTechnologyDiscountPercent(int numberOfPartners);
// A research price after the research partners' discount: unchanged without partners, else
// lowered by 2 percent a partner, at most 50, in single precision, truncated, at least 1.
int GetTechnologyDiscountedCost(int originalCost, int numberOfPartners);

}  // namespace gridfront::Technology
