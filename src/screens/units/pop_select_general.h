#pragma once
// The picker of a new identity for an army's general: the free generals' portraits and names.
#include "screens/units/portrait_picker.h"

namespace gridfront {

class popSelectGeneral : public PortraitPicker {
public:
    popSelectGeneral(Screens& screens, MapManager* map);
};

}  // namespace gridfront
