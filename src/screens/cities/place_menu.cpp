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
    Place(*placeImage, Rect(0, 0, kIconLarge, kIconLarge));
    if (!withBadge) return;
    placeBadge = &AddImage(pictures, "menuIconIndicator");
    Place(*placeBadge, Rect(kIconLarge + kGap, (kIconLarge - kIconSmall) / 2, kIconSmall, kIconSmall));
}

}  // namespace gridfront
