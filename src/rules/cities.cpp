/*
 * Answers questions about cities by level or by kind: numbers come from the per-level tables in
 * Constants through one bounds check, picture paths are built here, and texts are looked up by id
 * through RulesText. Nothing is stored between calls.
 */
#include "rules/cities.h"

#include "rules/constants_places.h"
#include "rules/shown_text.h"

namespace gridfront::Cities {
namespace {

// The tables have 11 entries so that a level is its own index; entry 0 is never read. Level 10
// reads the last entry, while 0, 11 or a negative level gives 0 instead of reading outside the
// array. CityMaxLevel must therefore stay at 10 or below unless the tables grow too.
int AtLevel(const std::array<int, 11>& table, int level) {
    return level >= 1 && level <= Constants::CityMaxLevel ? table[level] : 0;
}

}  // namespace

std::string GetCitySprite(int countryID) {
    const int shown = countryID >= 2 && countryID <= 32 ? countryID : 1;
    return "Images/cities/city_" + std::to_string(shown);
}

std::string MainCityImage(bool cityMain) {
    return cityMain ? "Images/units/icon_main_city" : "Images/units/icon_captured_city";
}
std::string MainCityTextId(bool cityMain) { return RulesText::GameTextId(cityMain ? 10873 : 10874); }
std::string MainCityText(bool cityMain) { return RulesText::Shown(MainCityTextId(cityMain)); }

int GetCityTechnologyLevelCost(int l) { return AtLevel(Constants::CityTechnologyLevelCost, l); }
int GetCityTechnologyLevelGetEveryTurn(int l) { return AtLevel(Constants::CityTechnologyLevelGetEveryTurn, l); }
int GetCityTechnologyLevelAttacksAllow(int l) { return AtLevel(Constants::CityTechnologyLevelAttacksAllow, l); }
int GetCityTechnologyLevelDefendingTroops(int l) { return AtLevel(Constants::CityTechnologyLevelDefendingTroops, l); }
int GetCityTechnologyLevelDefendingAPCs(int l) { return AtLevel(Constants::CityTechnologyLevelDefendingAPCs, l); }
int GetCityTechnologyLevelDefendingTanks(int l) { return AtLevel(Constants::CityTechnologyLevelDefendingTanks, l); }
int GetCityTechnologyLevelDefendingArtillery(int l) {
    return AtLevel(Constants::CityTechnologyLevelDefendingArtillery, l);
}
int GetCityTechnologyLevelDefendingAntiAir(int l) { return AtLevel(Constants::CityTechnologyLevelDefendingAntiAir, l); }
int GetCityArtilleryQuantity(int l) { return GetCityTechnologyLevelDefendingArtillery(l); }

}  // namespace gridfront::Cities
