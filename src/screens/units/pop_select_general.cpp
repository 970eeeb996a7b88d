/*
 * Sets up the shared PortraitPicker for generals; all other behaviour is the base class's.
 */
#include "screens/units/pop_select_general.h"

namespace gridfront {

popSelectGeneral::popSelectGeneral(Screens& owner, MapManager* map)
    : PortraitPicker(owner, ScreenId::popSelectGeneral, map, Generals::GeneralType, 10444) {}

}  // namespace gridfront
