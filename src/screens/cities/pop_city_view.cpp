/*
 * Fills the shared place view for a city and adds a badge and a block about its strikes. One
 * table, kLines, ties each garrison count to its text id and to the room a level gives, and it
 * serves both the count labels and the two garrison texts. The city's figures come from
 * state.TileZ, while the flag and the guns' reach come from its owner in state.Z, which the base
 * loads just before FillPlace.
 */
#include "screens/cities/pop_city_view.h"

#include "actions/city_actions.h"
#include "localisation/text.h"
#include "rules/cities.h"
#include "rules/flags.h"
#include "rules/weapons.h"
#include "screens/cities/city_parts.h"
#include "screens/ui/layout.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

// Row i must describe the same unit type as entry i of the constructor's list, because FillPlace
// matches them by position. A new type needs an entry in both, or counts appear under the wrong
// picture.
const cities::GarrisonLine kLines[] = {
    {10202, &CellCopy::CityDefendingTroops, &Cities::GetCityTechnologyLevelDefendingTroops},
    {10203, &CellCopy::CityDefendingAPCs, &Cities::GetCityTechnologyLevelDefendingAPCs},
    {10204, &CellCopy::CityDefendingTanks, &Cities::GetCityTechnologyLevelDefendingTanks},
    {10205, &CellCopy::CityDefendingArtillery, &Cities::GetCityTechnologyLevelDefendingArtillery},
    {10206, &CellCopy::CityDefendingAntiAir, &Cities::GetCityTechnologyLevelDefendingAntiAir},
};

}  // namespace

popCityView::popCityView(Screens& owner)
    : PlaceView(owner, ScreenId::popCityView, {1, 2, 3, 4, 5}, ScreenId::menuSelectCityOptions, true) {
    using namespace theme;
    optionImageIndicator = &AddImage(*header_, "optionImageIndicator");
    // Starts right after the two large pictures, in the space the base keeps free beside the name,
    // and half the difference in size centres it vertically.
    layout::Place(*optionImageIndicator,
                  layout::Rect(2 * (kIconLarge + kGap), (kIconLarge - kIconSmall) / 2, kIconSmall, kIconSmall));
    // FillPlace writes at most six lines of its own here, so eight leave room for the reach
    // sentence to wrap.
    optionTextInfoD = &AddBlock("optionTextInfoD", 8);
    // The base constructor has already filled quantities, so these names can point at its labels.
    wTroopsQuantity = quantities[0], wAPCsQuantity = quantities[1], wTanksQuantity = quantities[2];
    wArtilleryQuantity = quantities[3], wAntiAirQuantity = quantities[4];
}

bool popCityView::Load() { return actions::LoadClickedCity(state); }

void popCityView::FillPlace(const LanguageData& data) {
    const auto T = [&data](int id) { return Raw(data, id); };
    const CellCopy& z = state.TileZ;
    const int flag = state.Z.PlayerFlag;
    using cities::Amount;
    // The pointer to member picks the count field of the row, so label 3 shows
    // CityDefendingArtillery.
    for (std::size_t i = 0; i < quantities.size(); ++i) quantities[i]->text = Amount(z.*kLines[i].count);
    optionImage->SetPicture(Cities::GetCitySprite(flag));
    optionImageIndicator->SetPicture(Cities::MainCityImage(z.CityMain));

    menuTitle->text = Txt(data, 10860);
    optionTextData->text = Prepared(z.CityName + "\r\n" + Cities::MainCityText(z.CityMain));
    optionTextInfoA->text = Prepared(T(10426) + ": " + Flags::flagText(flag) + "\r\n" + T(10869) + ": " +
                                     std::to_string(z.CityLevel) + "\r\n" + T(10870) + ": $" +
                                     Amount(Cities::GetCityTechnologyLevelGetEveryTurn(z.CityLevel)));
    const cities::GarrisonBlocks blocks = cities::GarrisonTexts(data, kLines, z, z.CityLevel);
    optionTextInfoB->text = Prepared(blocks.present);
    optionTextInfoC->text = Prepared(blocks.room);

    std::string strikes = T(10871) + ": " + std::to_string(z.CityAttacksAllow) + "\r\n" + T(10885) + ": " +
                          std::to_string(z.CityAttacksUsed) + "\r\n";
    // Without guns the text ends after the strikes used.
    if (z.CityDefendingArtillery >= 1) {
        // The reach comes from the owner's technology, not the city's level, so two armed cities
        // of one owner show the same reach.
        const std::string reach = Amount(state.Z.TechArtillery);
        strikes += T(10418) + ": " + Weapons::GetCheckStatusText(z.CityDefendingArtillery) + "\r\n" + T(10447) + ": " +
                   Amount(z.CityDefendingArtillery) + "\r\n" + T(10710) + ": " + reach + "\r\n" +
                   ReplaceAll(T(10449), "{numberOfTiles}", reach) + "\r\n" + "\r\n";
    }
    optionTextInfoD->text = Prepared(strikes);
}

}  // namespace gridfront
