/*
 * Gives the shared upgrade list a site's level, prices, words and picture, all based on the copy
 * in state.TileZ that Load fills. It keeps the base's Reachable, so no listed level is barred to a
 * site.
 */
#include "screens/cities/menu_select_resource_upgrade.h"

#include "rules/resources_manager.h"
#include "screens/cities/city_parts.h"
#include "state/zorv_handler.h"

namespace gridfront {

// No badge is asked for, so placeBadge stays null here and Pictures sets the one image.
menuSelectResourceUpgrade::menuSelectResourceUpgrade(Screens& owner, MapManager* map)
    : UpgradeList(owner, ScreenId::menuSelectResourceUpgrade, map, 5, 130, ScreenId::menuSelectResourceOptions, false),
      resourceImage(placeImage) {}

bool menuSelectResourceUpgrade::Load() { return actions::LoadClickedSite(state); }
int menuSelectResourceUpgrade::Level() const { return state.TileZ.ResourceLevel; }
// The resource type is read from the loaded copy, so a price asked for before Load would belong to
// whatever place was copied last.
int menuSelectResourceUpgrade::Cost(int level) const {
    return ResourcesManager::GetResourceTechnologyLevelCost(level, state.TileZ.ResourceType);
}

std::string menuSelectResourceUpgrade::Title(const LanguageData& data) const {
    return Raw(data, 10867) + " - " + ResourcesManager::GetFactoryResourceText(state.TileZ.ResourceType) + "\r\n" +
           cities::SiteLevel(data, state.TileZ);
}

void menuSelectResourceUpgrade::Pictures() {
    resourceImage->SetPicture(ResourcesManager::GetFactoryResourceSprite(state.TileZ.ResourceType));
}

std::string menuSelectResourceUpgrade::Explanation(const LanguageData& data, int level) const {
    return cities::SiteOutputText(data, level, state.TileZ.ResourceType) + "\r\n" + cities::SiteCapacityText(data, level);
}

}  // namespace gridfront
