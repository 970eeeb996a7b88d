#include "screens/cities/place_menu.h"

#include "screens/ui/layout.h"

namespace gridfront {

PlaceMenu::PlaceMenu(Screens& owner, ScreenId id, bool withBadge) : Screen(owner, id) {
    using namespace theme;
    using namespace layout;
    const MenuFrame frame = BuildMenu("menuTitle");
    menuTitle = frame.title;
    backButton = frame.back;
    scrollViewCheck = frame.list;
    auto& pictures = AddListBlock(*frame.list, "Pictures", kIconLarge);
    placeImage = &AddImage(pictures, "placeImage");
    // Clear of the list's scroll bar when a mirror puts the pictures on its side.
    Place(*placeImage, Rect(kGap, 0, kIconLarge, kIconLarge));
    if (!withBadge) return;
    placeBadge = &AddImage(pictures, "menuIconIndicator");
    Place(*placeBadge, Rect(kGap + kIconLarge + kGap, (kIconLarge - kIconSmall) / 2, kIconSmall, kIconSmall));
}

}  // namespace gridfront
