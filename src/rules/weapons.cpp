/*
 * Answers questions about unit types from one table indexed by type: pictures, prices and what a
 * sum of money buys, with names taken from a run of consecutive text ids. Lookups check their
 * range first and fall back to a placeholder, the troops picture or a price of 0. The two purchase
 * calculations read the table directly: one walks the slots of the saved stocks, the other sets
 * the five garrison types against the room left in a city or site.
 */
#include "rules/weapons.h"

#include <algorithm>
#include <string_view>

#include "rules/cities.h"
#include "rules/constants_units.h"
#include "rules/resources_manager.h"
#include "rules/shown_text.h"

namespace gridfront::Weapons {
namespace {

struct UnitType {
    int price;
    std::string_view picture;  // after "Images/units/unit_"; our own names
};

// Row 0 is a filler so that a type number is its own index. Rows follow type order, with transport
// ships at 11 and battleships at 12, unlike the saved stocks.
constexpr std::array<UnitType, 17> kTypes = {{
    {0, ""},
    {Constants::TroopsCost, "troops"},
    {Constants::ArmoredVehiclesCost, "armored_vehicles"},
    {Constants::TanksCost, "tanks"},
    {Constants::ArtilleryCost, "artillery"},
    {Constants::AntiAirCost, "anti_air"},
    {Constants::DronesCost, "drones"},
    {Constants::TransportHelicoptersCost, "transport_helicopters"},
    {Constants::AttackHelicoptersCost, "attack_helicopters"},
    {Constants::InterceptorsCost, "interceptors"},
    {Constants::BombersCost, "bombers"},
    {Constants::TransportShipsCost, "transport_ships"},
    {Constants::BattleshipsCost, "battleships"},
    {Constants::AircraftCarriersCost, "aircraft_carriers"},
    {Constants::SubmarinesCost, "submarines"},
    {Constants::BallisticCost, "ballistic_missiles"},
    {Constants::AntiBallisticCost, "anti_ballistic_missiles"},
}};

// Unit type at each slot of the saved national stocks.
constexpr std::array<int, 16> kStockOrder = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 11, 13, 14, 15, 16};

constexpr int kFirstWeaponText = 10202;
constexpr int kMinimumMoney = 1000;

bool Known(int type) { return type >= 1 && type <= 16; }

}  // namespace

std::string GetWeaponTextId(int id) {
    // Name ids run without gaps in type order: type 1 gives 10202 and type 16 gives 10217.
    return Known(id) ? RulesText::GameTextId(kFirstWeaponText + id - 1) : std::string();
}
std::string GetWeaponText(int id) { return RulesText::ShownOrUnknown(GetWeaponTextId(id)); }

std::string GetWeaponImage(int id) {
    const int shown = id >= 2 && id <= 16 ? id : 1;
    return "Images/units/unit_" + std::string(kTypes[shown].picture);
}

std::string GetCheckStatusTextId(int status) { return RulesText::GameTextId(status >= 1 ? 10260 : 10261); }
std::string GetCheckStatusText(int status) { return RulesText::Shown(GetCheckStatusTextId(status)); }

int GetUnitPrice(int type) { return Known(type) ? kTypes[type].price : 0; }

// Each count is worked out from the whole sum on its own, so the counts are alternatives, not a
// basket that the money covers together.
std::array<int, 16> GetUnitsCosts(int money) {
    std::array<int, 16> counts{};
    if (money < kMinimumMoney) return counts;
    for (std::size_t slot = 0; slot < kStockOrder.size(); ++slot) {
        // The slot is translated to a type before the price is read: slot 10 is priced as type 12,
        // slot 11 as type 11.
        const int price = kTypes[kStockOrder[slot]].price;
        if (money >= price) counts[slot] = money / price;
    }
    return counts;
}

Garrison GetMaxDefensesCanBuy(std::int64_t money, int entityType, int level, const Garrison& current) {
    Garrison capacity{};
    if (entityType == 1) {
        capacity = {Cities::GetCityTechnologyLevelDefendingTroops(level),
                    Cities::GetCityTechnologyLevelDefendingAPCs(level),
                    Cities::GetCityTechnologyLevelDefendingTanks(level),
                    Cities::GetCityTechnologyLevelDefendingArtillery(level),
                    Cities::GetCityTechnologyLevelDefendingAntiAir(level)};
    } else if (entityType == 2) {
        // The 0 fills the artillery place and keeps anti-air at index 4, where the loop below
        // prices it as type 5.
        capacity = {ResourcesManager::GetResourceTechnologyLevelDefendingTroops(level),
                    ResourcesManager::GetResourceTechnologyLevelDefendingAPCs(level),
                    ResourcesManager::GetResourceTechnologyLevelDefendingTanks(level), 0,
                    ResourcesManager::GetResourceTechnologyLevelDefendingAntiAir(level)};
    } else {
        return {};
    }
    Garrison canBuy{};
    for (int i = 0; i < 5; ++i) {
        // A garrison already at or above its capacity gives no positive room, and its entry stays
        // 0.
        const std::int64_t room = static_cast<std::int64_t>(capacity[i]) - current[i];
        if (money <= 0 || room <= 0) continue;
        // Garrison index i is unit type i + 1. The full money is used for each type, so with room
        // for 30 and money for 12 the entry is 12, whatever the other types cost.
        const std::int64_t affordable = money / kTypes[i + 1].price;
        canBuy[i] = static_cast<int>(std::min(room, affordable));
    }
    return canBuy;
}

}  // namespace gridfront::Weapons
