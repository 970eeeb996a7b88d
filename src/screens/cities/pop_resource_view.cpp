/*
 * Fills the shared place view for a resource site, using the site copied into state.TileZ and the
 * owner's flag from state.Z. The kLines table drives both the count labels and the garrison texts,
 * so its order has to agree with the unit types handed to the base.
 */
#include "screens/cities/pop_resource_view.h"

#include "actions/city_actions.h"
#include "rules/flags.h"
#include "rules/resources_manager.h"
#include "screens/cities/city_parts.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

// Four rows matched by position with types 1, 2, 3 and 5. Anti-air is therefore row 3 here, though
// it is row 4 in the city's table.
const cities::GarrisonLine kLines[] = {
    {10202, &CellCopy::ResourceDefendingTroops, &ResourcesManager::GetResourceTechnologyLevelDefendingTroops},
    {10203, &CellCopy::ResourceDefendingAPCs, &ResourcesManager::GetResourceTechnologyLevelDefendingAPCs},
    {10204, &CellCopy::ResourceDefendingTanks, &ResourcesManager::GetResourceTechnologyLevelDefendingTanks},
    {10206, &CellCopy::ResourceDefendingAntiAir, &ResourcesManager::GetResourceTechnologyLevelDefendingAntiAir},
};

}  // namespace

popResourceView::popResourceView(Screens& owner)
    : PlaceView(owner, ScreenId::popResourceView, {1, 2, 3, 5}, ScreenId::menuSelectResourceOptions, false) {
    wTroopsQuantity = quantities[0], wAPCsQuantity = quantities[1], wTanksQuantity = quantities[2];
    // Index 3 is the fourth label built, which belongs to type 5; an index of 4 would run past the
    // end.
    wAntiAirQuantity = quantities[3];
}

bool popResourceView::Load() { return actions::LoadClickedSite(state); }

void popResourceView::FillPlace(const LanguageData& data) {
    const auto T = [&data](int id) { return Raw(data, id); };
    const CellCopy& z = state.TileZ;
    using cities::Amount;
    // The loop is bounded by the labels, so kLines must have at least as many rows as the
    // constructor has types.
    for (std::size_t i = 0; i < quantities.size(); ++i) quantities[i]->text = Amount(z.*kLines[i].count);
    optionImage->SetPicture(ResourcesManager::GetFactoryResourceSprite(z.ResourceType));

    menuTitle->text = Txt(data, 10866);
    optionTextData->text = Prepared(ResourcesManager::GetFactoryResourceText(z.ResourceType));
    optionTextInfoA->text = Prepared(T(10426) + ": " + Flags::flagText(state.Z.PlayerFlag) + "\r\n" + T(10876) + ": " +
                                     std::to_string(z.ResourceLevel) + "\r\n" +
                                     cities::SiteOutputText(data, z.ResourceLevel, z.ResourceType));
    // The level passed here sets the room, while the counts held come from the copy, so both texts
    // describe the same loaded site.
    const cities::GarrisonBlocks blocks = cities::GarrisonTexts(data, kLines, z, z.ResourceLevel);
    optionTextInfoB->text = Prepared(blocks.present);
    optionTextInfoC->text = Prepared(blocks.room);
}

}  // namespace gridfront
