#pragma once
// The weapons depot: the country's money, its national stock of the 16 unit types and its nuclear
// warhead level, with the tabs to the buy list, the sell list and the list of its armies and fleets.
#include <array>

#include "screens/war/depot_frame.h"

namespace gridfront {

class showGameWeaponsDepot : public DepotScreen {
public:
    explicit showGameWeaponsDepot(Screens& screens);

    static constexpr std::size_t kRows = 17;  // the 16 unit types, then the nuclear warheads
    // wTroopsText and wTroopsQuantity ... wAntiBallisticText, wAtomText and wAtomQuantity.
    std::array<platform::Label*, kRows> rowText{}, rowQuantity{};

    void goBackToMap();

protected:
    void Fill(const LanguageData& data) override;
    void OnShown() override;
    void Back() override { goBackToMap(); }
};

}  // namespace gridfront
