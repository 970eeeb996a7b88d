/*
 * Supplies the city's side of the shared garrison screen: five unit types, their counts and room,
 * the title and the picture. The base class calls Load before the other overrides, and they depend
 * on the cell copy it fills.
 */
#include "screens/cities/menu_select_city_defenses.h"

#include "rules/cities.h"
#include "screens/cities/city_parts.h"
#include "state/zorv_handler.h"

namespace gridfront {

menuSelectCityDefenses::menuSelectCityDefenses(Screens& owner, MapManager* map)
    : GarrisonScreen(owner, ScreenId::menuSelectCityDefenses, map,
                     {{1, "troops", 10202}, {2, "apcs", 10203}, {3, "tanks", 10204}, {4, "artillery", 10205},
                      {5, "antiair", 10206}},
                     ScreenId::menuSelectCityOptions, ScreenId::menuSelectCityDefensesBuy),
      cityImage(placeImage) {}

bool menuSelectCityDefenses::Load() { return actions::LoadClickedCity(state); }

std::vector<std::pair<int, int>> menuSelectCityDefenses::Figures() const {
    std::vector<std::pair<int, int>> figures;
    // Dereferenced without a test, so this may run only after Load has returned true.
    const CitiesDataEntry& city = *actions::CityRecordOf(*state.TileZ.tile);
    // These rows have to keep the order of the constructor's table, troops first and anti-air
    // last, because the base class pairs them by position.
    for (const auto& row : actions::CityGarrisonRows())
        figures.emplace_back(row.GetCurrent(city), row.GetMaxCapacity(city.CityLevel));
    return figures;
}

std::string menuSelectCityDefenses::Title(const LanguageData& data) const {
    const CellCopy& z = state.TileZ;
    return Raw(data, 10863) + " - " + z.CityName + " / " + Raw(data, 10881) + ": $" + cities::Amount(state.X.Money) +
           "\r\n" + cities::CityKindAndLevel(data, z);
}

void menuSelectCityDefenses::Pictures() { cityImage->SetPicture(Cities::GetCitySprite(state.X.PlayerFlag)); }

}  // namespace gridfront
