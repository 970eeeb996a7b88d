/*
 * Fills the shared weapons list for selling, with the sales tax in the title and a working button
 * where there is stock. A click stores the type and opens the quantity dialog; showSellMilitary
 * resets the type and requests a redraw through the flag.
 */
#include "screens/war/show_game_weapons_depot_sell.h"

#include <string>

#include "rules/constants_general.h"
#include "screens/ui/sound.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

constexpr int kSellMusic = 16;

}  // namespace

showGameWeaponsDepotSell::showGameWeaponsDepotSell(Screens& owner)
    : WeaponsDepotList(owner, ScreenId::showGameWeaponsDepotSell, Side::Sell) {
    music = kSellMusic;
}

void showGameWeaponsDepotSell::Fill(const LanguageData& data) {
    title->text = Prepared(Raw(data, 10200) + " - " + Raw(data, 10230) + ": " + std::to_string(Constants::TaxesOnEverySell) + "%");
    FillRows(data);
    // A sell list has no row for type 1, so its pointers stay null and the loop must start above
    // it.
    for (int type = unit::ArmoredVehicles; type < static_cast<int>(kTypes); ++type) {
        const auto t = static_cast<std::size_t>(type);
        const bool inStock = *state.X.UnitStock(type) >= 1;
        rowButton[t]->interactable = inStock;
        rowButtonText[t]->text = inStock ? Txt(data, 10231) : "---";
    }
}

void showGameWeaponsDepotSell::showSellMilitary() {
    SoundManager::StopSound();
    state.selectedWeaponType = 0;
    state.updateWeaponsDepotSellData = true;
}

void showGameWeaponsDepotSell::selectWeapon(int unitType) {
    state.selectedWeaponType = unitType;
    Open(ScreenId::menuSellWeapons);
}

}  // namespace gridfront
