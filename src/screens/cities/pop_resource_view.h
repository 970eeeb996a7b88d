#pragma once
// The view of a resource site: owner, level and output, and the garrison it holds against the room
// its level gives.
#include "screens/cities/place_view.h"

namespace gridfront {

class popResourceView : public PlaceView {
public:
    explicit popResourceView(Screens& screens);
    platform::Label *wTroopsQuantity, *wAPCsQuantity, *wTanksQuantity, *wAntiAirQuantity;

protected:
    bool Load() override;
    void FillPlace(const LanguageData& data) override;
};

}  // namespace gridfront
