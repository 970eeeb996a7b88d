#pragma once
// The depot's sell list: every unit type but troops that the country may hold, with its stock and
// the full price of one (a sale pays that less the tax the title names), and a sell button
// wherever the stock holds one unit.
#include "screens/war/weapons_depot_list.h"

namespace gridfront {

class showGameWeaponsDepotSell : public WeaponsDepotList {
public:
    explicit showGameWeaponsDepotSell(Screens& screens);

    void selectWeaponToSell(int selectedOption) { selectWeapon(selectedOption); }
    void showSellMilitary() override;

protected:
    void Fill(const LanguageData& data) override;
    void selectWeapon(int unitType) override;
};

}  // namespace gridfront
