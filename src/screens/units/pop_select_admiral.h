#pragma once
// The picker of a new identity for a fleet's admiral: the free admirals' portraits and names.
#include "screens/units/portrait_picker.h"

namespace gridfront {

class popSelectAdmiral : public PortraitPicker {
public:
    popSelectAdmiral(Screens& screens, MapManager* map);
};

}  // namespace gridfront
