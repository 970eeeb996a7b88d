/*
 * Gives the shared upgrade list a city's figures, words and pictures, taken mostly from the copy
 * in state.TileZ, so Load must succeed before the level, title or badge is asked for.
 */
#include "screens/cities/menu_select_city_upgrade.h"

#include "rules/cities.h"
#include "screens/cities/city_parts.h"
#include "state/zorv_handler.h"

namespace gridfront {

namespace {
constexpr int kCapturedCityTopLevel = 3;
}

// Both image members are second names for pictures PlaceMenu has already built. The final true
// asks for the badge; without it menuIconIndicator would be null and Pictures would dereference
// it.
menuSelectCityUpgrade::menuSelectCityUpgrade(Screens& owner, MapManager* map)
    : UpgradeList(owner, ScreenId::menuSelectCityUpgrade, map, 10, 150, ScreenId::menuSelectCityOptions, true),
      cityImage(placeImage),
      menuIconIndicator(placeBadge) {}

bool menuSelectCityUpgrade::Load() { return actions::LoadClickedCity(state); }
int menuSelectCityUpgrade::Level() const { return state.TileZ.CityLevel; }
int menuSelectCityUpgrade::Cost(int level) const { return Cities::GetCityTechnologyLevelCost(level); }
// For a captured city level 3 passes and level 4 fails, so the base hides rows 4 to 10. A main
// city is bounded only by the number of rows built.
bool menuSelectCityUpgrade::Reachable(int level) const {
    return level >= 1 && (state.TileZ.CityMain || level <= kCapturedCityTopLevel);
}

std::string menuSelectCityUpgrade::Title(const LanguageData& data) const {
    return Raw(data, 10862) + " - " + state.TileZ.CityName + "\r\n" + cities::CityKindAndLevel(data, state.TileZ);
}

void menuSelectCityUpgrade::Pictures() {
    // The sprite follows the flag in state.X, which OnShown of the base loads for player 1.
    cityImage->SetPicture(Cities::GetCitySprite(state.X.PlayerFlag));
    menuIconIndicator->SetPicture(Cities::MainCityImage(state.TileZ.CityMain));
}

std::string menuSelectCityUpgrade::Explanation(const LanguageData& data, int level) const {
    return Raw(data, 10870) + " $" + cities::Amount(Cities::GetCityTechnologyLevelGetEveryTurn(level)) + " - " +
           Raw(data, 10871) + " " + cities::Amount(Cities::GetCityTechnologyLevelAttacksAllow(level)) + "\r\n" +
           cities::CityCapacityText(data, level);
}

}  // namespace gridfront
