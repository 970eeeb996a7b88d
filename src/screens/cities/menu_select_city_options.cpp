/*
 * Shows the clicked city's menu and routes each choice by a number from 1 to 5. The rows report a
 * zero-based index, which becomes that number; the first four open another screen and the fifth
 * starts shelling. Filling the menu loads the city again, and returns to the map if that fails.
 * Shelling leaves its source and a range request in the state, then goes back to the map.
 */
#include "screens/cities/menu_select_city_options.h"

#include "actions/city_actions.h"
#include "localisation/text.h"
#include "rules/cities.h"
#include "screens/cities/city_parts.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

using Self = menuSelectCityOptions;

// clang-format off
constexpr MenuOption<Self> kOptions[] = {
    {.name = "View", .text = 10860, .opens = ScreenId::popCityView},
    {.name = "Recruit", .text = 10861, .opens = ScreenId::menuSelectCityCreateGeneral, .shown = &Self::RecruitShown},
    {.name = "Upgrade", .text = 10862, .opens = ScreenId::menuSelectCityUpgrade},
    {.name = "Garrison", .text = 10863, .opens = ScreenId::menuSelectCityDefenses},
    {.name = "Shelling", .text = 10418, .action = &Self::Shelling, .shown = &Self::ShellingShown},
};
// clang-format on

}  // namespace

menuSelectCityOptions::menuSelectCityOptions(Screens& owner)
    : PlaceMenu(owner, ScreenId::menuSelectCityOptions, true), cityImage(placeImage), menuIconIndicator(placeBadge) {
    music = 32;
    // Clicks go through selectedCityAction instead of straight to the row, so the camera flag is
    // set before a screen opens.
    rows_.Build(*this, List(), kOptions, [this](std::size_t i) { selectedCityAction(static_cast<int>(i) + 1); });
    // The arrays are indexed by action number, so row 0 (View) is OptionShow[1] and row 4
    // (Shelling) is OptionShow[5].
    for (std::size_t k = 1; k <= 5; ++k) {
        OptionShow[k] = &rows_.Row(k - 1);
        OptionText[k] = OptionShow[k]->Caption();
    }
}

void menuSelectCityOptions::OnShown() {
    cities::LoadForPlaceMenu(state);
}

void menuSelectCityOptions::Fill(const LanguageData& data) {
    if (!actions::LoadClickedCity(state)) {
        goBackToScreen();
        return;
    }
    const CellCopy& z = state.TileZ;
    menuTitle->text = Prepared(ReplaceAll(Raw(data, 10864), "{name}", z.CityName) + "\r\n" +
                               cities::CityKindAndLevel(data, z));
    cityImage->SetPicture(Cities::GetCitySprite(state.X.PlayerFlag));
    menuIconIndicator->SetPicture(Cities::MainCityImage(z.CityMain));
    // The second option joins two language entries, which a table row with its single text number
    // cannot express.
    OptionText[2]->text = Prepared(Raw(data, 10861) + " / " + Raw(data, 10404));
    rows_.Refresh();
}

bool menuSelectCityOptions::RecruitShown() const { return actions::RecruitmentOffered(state); }
bool menuSelectCityOptions::ShellingShown() const { return actions::ShellingOffered(state); }

void menuSelectCityOptions::selectedCityAction(int actionSelected) {
    // Other numbers are dropped here; 0 would otherwise wrap to a huge index in the unsigned cast
    // below.
    if (actionSelected < 1 || actionSelected > 5) return;
    // Back on the map the camera returns to where the player left it.
    if (actionSelected <= 4) state.mapCameraZoomPosition = 1;
    // Back to the zero-based row: action 3 chooses row 2, the upgrade.
    rows_.Choose(static_cast<std::size_t>(actionSelected - 1));
}

void menuSelectCityOptions::Shelling() {
    // The city is recorded as the source before the turn check, so these two fields change even
    // when the menu stays open.
    state.sourceCityPosition = state.clickedPosition;
    state.artillerySourceIsCity = true;
    // While the computer countries move, the map shows no range: the menu stays.
    if (state.isAITurnInProgress) return;
    // Requested before leaving, so the flag is already set when the map returns.
    state.showArtilleryShellingRange = true;
    goBackToScreen();
}

void menuSelectCityOptions::goBackToScreen() { ReturnToMap(); }

}  // namespace gridfront
