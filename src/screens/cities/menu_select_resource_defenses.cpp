/*
 * Gives the shared garrison screen a site's unit types, counts, title and picture. The title and
 * picture come from the copy in state.TileZ, while the counts are read through its tile pointer
 * from the site's own record.
 */
#include "screens/cities/menu_select_resource_defenses.h"

#include "rules/resources_manager.h"
#include "screens/cities/city_parts.h"
#include "state/zorv_handler.h"

namespace gridfront {

// The type numbers jump from 3 to 5 because anti-air keeps its number although the site has no
// type 4; the site view passes the same four numbers.
menuSelectResourceDefenses::menuSelectResourceDefenses(Screens& owner, MapManager* map)
    : GarrisonScreen(owner, ScreenId::menuSelectResourceDefenses, map,
                     {{1, "troops", 10202}, {2, "apcs", 10203}, {3, "tanks", 10204}, {5, "antiair", 10206}},
                     ScreenId::menuSelectResourceOptions, ScreenId::menuSelectResourceDefensesBuy),
      resourceImage(placeImage) {}

bool menuSelectResourceDefenses::Load() { return actions::LoadClickedSite(state); }

// Each pair is the count held now and the most the site's current level has room for, in the order
// of SiteGarrisonRows.
std::vector<std::pair<int, int>> menuSelectResourceDefenses::Figures() const {
    std::vector<std::pair<int, int>> figures;
    // Neither the tile pointer nor the record is tested here, so the copy must point at a tile
    // that carries a site.
    const ResourcesDataEntry& site = *actions::SiteRecordOf(*state.TileZ.tile);
    for (const auto& row : actions::SiteGarrisonRows())
        figures.emplace_back(row.GetCurrent(site), row.GetMaxCapacity(site.ResourceLevel));
    return figures;
}

std::string menuSelectResourceDefenses::Title(const LanguageData& data) const {
    const CellCopy& z = state.TileZ;
    return Raw(data, 10868) + " - " + ResourcesManager::GetFactoryResourceText(z.ResourceType) + " / " +
           Raw(data, 10881) + ": $" + cities::Amount(state.X.Money) + "\r\n" + cities::SiteLevel(data, z);
}

void menuSelectResourceDefenses::Pictures() {
    resourceImage->SetPicture(ResourcesManager::GetFactoryResourceSprite(state.TileZ.ResourceType));
}

}  // namespace gridfront
