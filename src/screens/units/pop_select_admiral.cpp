/*
 * Sets up the shared PortraitPicker for admirals; all other behaviour is the base class's.
 */
#include "screens/units/pop_select_admiral.h"

namespace gridfront {

popSelectAdmiral::popSelectAdmiral(Screens& owner, MapManager* map)
    : PortraitPicker(owner, ScreenId::popSelectAdmiral, map, Generals::AdmiralType, 11332) {}

}  // namespace gridfront
