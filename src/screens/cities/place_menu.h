#pragma once
// What every menu of a city or site docked beside the map starts with: its title and back control
// over a list that opens with the place's picture (and, for a city, the badge of its kind).
#include "screens/ui/screen.h"

namespace gridfront {

class PlaceMenu : public Screen {
public:
    platform::Label* menuTitle;
    platform::Button* backButton;
    platform::Image* placeImage;
    platform::Image* placeBadge = nullptr;  // a city's main or captured badge

protected:
    PlaceMenu(Screens& screens, ScreenId id, bool withBadge);
    platform::ScrollList& List() const { return *scrollViewCheck; }
};

}  // namespace gridfront
