/*
 * Fills the shared weapons list for buying and decides which buttons work. A click records the
 * unit type and opens the quantity dialog, while showBuyMilitary clears that choice and raises the
 * flag that the base class's OnFrame turns into a redraw.
 */
#include "screens/war/show_game_weapons_depot_buy.h"

#include "actions/trade_actions.h"
#include "rules/weapons.h"
#include "screens/ui/sound.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

constexpr int kBuyMusic = 15;

}  // namespace

showGameWeaponsDepotBuy::showGameWeaponsDepotBuy(Screens& owner)
    : WeaponsDepotList(owner, ScreenId::showGameWeaponsDepotBuy, Side::Buy) {
    music = kBuyMusic;
}

void showGameWeaponsDepotBuy::Fill(const LanguageData& data) {
    const int money = state.X.Money;
    title->text = Txt(data, 10199);
    FillRows(data);
    for (int type = 1; type < static_cast<int>(kTypes); ++type) {
        const auto t = static_cast<std::size_t>(type);
        // With money 0 and a price of 0 the first test passes, and the second still keeps the
        // button off.
        const bool affordable = money >= Weapons::GetUnitPrice(type) && money >= 1 && actions::AffordableUnits(money, type) >= 1;
        rowButton[t]->interactable = affordable;
        rowButtonText[t]->text = affordable ? Txt(data, 10224) : "---";
    }
}

void showGameWeaponsDepotBuy::showBuyMilitary() {
    SoundManager::StopSound();
    state.selectedWeaponType = 0;
    state.updateWeaponsDepotBuyData = true;
}

void showGameWeaponsDepotBuy::selectWeapon(int unitType) {
    state.selectedWeaponType = unitType;
    Open(ScreenId::menuBuyWeapons);
}

}  // namespace gridfront
