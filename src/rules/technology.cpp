#include "rules/technology.h"

#include <algorithm>
#include <array>

#include "rules/constants_technology.h"
#include "rules/shown_text.h"

namespace gridfront::Technology {
namespace {

// Name text of each technology, by id.
constexpr std::array<int, 25> kNameText = {
    0,
    10236,  // MilitaryIndustry
    10245,  // CommandNetwork
    10248,  // LogisticsNetwork
    10251,  // Espionage
    10254,  // CounterEspionage
    10256,  // Blackout
    10258,  // UzbekGuards
    10263,  // SafeBank
    10652,  // Troops
    10267,  // ArmoredVehicles
    10269,  // Tanks
    10271,  // Artillery
    10273,  // AntiAir
    10275,  // Drones
    10277,  // TransportHelicopters
    10279,  // AttackHelicopters
    10281,  // Interceptors
    10283,  // Bombers
    10285,  // TransportShips
    10287,  // Battleships
    10289,  // Submarines
    10291,  // AircraftCarriers
    10218,  // NuclearWarHead
    10591,  // Satellite
};

}  // namespace

std::string GetTechnologyNameId(int id) {
    return id >= 1 && id <= 24 ? RulesText::GameTextId(kNameText[id]) : std::string();
}

std::string GetTechnologyName(int id) {
    const std::string textId = GetTechnologyNameId(id);
    return textId.empty() ? std::string("Unknown Technology") : RulesText::Shown(textId);
}

int GetTechnologyDiscountPercent(int numberOfPartners) {
    if (numberOfPartners <= 0) return 0;
    // Partners beyond 25 add nothing; capping first keeps 2 * partners from overflowing.
    const int discount = std::min(numberOfPartners, Constants::MaxResearchDiscountPercent / 2 + 1) * 2;
    return std::min(discount, Constants::MaxResearchDiscountPercent);
}

int GetTechnologyDiscountedCost(int originalCost, int numberOfPartners) {
    if (numberOfPartners <= 0) return originalCost;
    const int percent = GetTechnologyDiscountPercent(numberOfPartners);
    const float factor = 1.0f + static_cast<float>(percent) / -100.0f;
    const float price = factor * static_cast<float>(originalCost);
    const int truncated = static_cast<int>(price);
    return std::max(truncated, 1);
}

}  // namespace gridfront::Technology
