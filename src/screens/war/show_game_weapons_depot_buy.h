#pragma once
// The depot's buy list: the unit types the country can buy, with its stock and the price of one,
// and a buy button wherever its money pays for one unit.
#include "screens/war/weapons_depot_list.h"

namespace gridfront {

class showGameWeaponsDepotBuy : public WeaponsDepotList {
public:
    explicit showGameWeaponsDepotBuy(Screens& screens);

    void selectWeaponToBuy(int selectedOption) { selectWeapon(selectedOption); }
    void showBuyMilitary() override;

protected:
    void Fill(const LanguageData& data) override;
    void selectWeapon(int unitType) override;
};

}  // namespace gridfront
