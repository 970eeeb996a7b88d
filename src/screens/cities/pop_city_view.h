#pragma once
// The view of a city: owner, level and income, the garrison it holds against the room its level
// gives, its strikes per turn and, when it has guns, their reach.
#include "screens/cities/place_view.h"

namespace gridfront {

class popCityView : public PlaceView {
public:
    explicit popCityView(Screens& screens);
    platform::Label *optionTextInfoD, *wTroopsQuantity, *wAPCsQuantity, *wTanksQuantity, *wArtilleryQuantity,
        *wAntiAirQuantity;
    platform::Image* optionImageIndicator;

protected:
    bool Load() override;
    void FillPlace(const LanguageData& data) override;
};

}  // namespace gridfront
