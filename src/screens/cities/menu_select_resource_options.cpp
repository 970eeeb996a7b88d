/*
 * Builds a site's menu from a small option table and fills its heading from the site that was
 * pressed. A press on a row goes through selectedResourceAction, which checks the number and sets
 * the map zoom before the table's screen is opened. Each fill loads the site again and leaves for
 * the map if that fails.
 */
#include "screens/cities/menu_select_resource_options.h"

#include "actions/city_actions.h"
#include "localisation/text.h"
#include "rules/resources_manager.h"
#include "screens/cities/city_parts.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using Self = menuSelectResourceOptions;

// The position here fixes the action number: entry 0 is action 1 and entry 2 is action 3.
// Reordering the entries changes what each number opens.
constexpr MenuOption<Self> kOptions[] = {
    {.name = "View", .text = 10866, .opens = ScreenId::popResourceView},
    {.name = "Upgrade", .text = 10867, .opens = ScreenId::menuSelectResourceUpgrade},
    {.name = "Garrison", .text = 10868, .opens = ScreenId::menuSelectResourceDefenses},
};

}  // namespace

menuSelectResourceOptions::menuSelectResourceOptions(Screens& owner)
    : PlaceMenu(owner, ScreenId::menuSelectResourceOptions, false), resourceImage(placeImage) {
    music = 32;
    rows_.Build(*this, List(), kOptions,
                [this](std::size_t i) { selectedResourceAction(static_cast<int>(i) + 1); });
    // Slot 0 stays null, so an index into these arrays equals the action number.
    for (std::size_t k = 1; k <= 3; ++k) {
        OptionShow[k] = &rows_.Row(k - 1);
        OptionText[k] = OptionShow[k]->Caption();
    }
}

void menuSelectResourceOptions::OnShown() {
    cities::LoadForPlaceMenu(state);
}

void menuSelectResourceOptions::Fill(const LanguageData& data) {
    if (!actions::LoadClickedSite(state)) {
        // The rest of the method draws from state.TileZ, so it must not run when no site was
        // loaded.
        goBackToScreen();
        return;
    }
    const CellCopy& z = state.TileZ;
    menuTitle->text =
        Prepared(ReplaceAll(Raw(data, 10865), "{name}", ResourcesManager::GetFactoryResourceText(z.ResourceType)) +
                 "\r\n" + cities::SiteLevel(data, z));
    resourceImage->SetPicture(ResourcesManager::GetFactoryResourceSprite(z.ResourceType));
    rows_.Refresh();
}

void menuSelectResourceOptions::selectedResourceAction(int actionSelected) {
    if (actionSelected < 1 || actionSelected > 3) return;
    // Set after the range check, so a number that is ignored leaves the map's zoom alone.
    state.mapCameraZoomPosition = 1;
    rows_.Choose(static_cast<std::size_t>(actionSelected - 1));
}

void menuSelectResourceOptions::goBackToScreen() { ReturnToMap(); }

}  // namespace gridfront
