#pragma once
// The map's requests to the screens: which option menu, range or pop-up a press on the map asks
// for, and the cells and counts it hands over with them.
#include "state/records.h"

namespace gridfront {

struct MapRequests {
    bool showUnitsOptionsMenu = false, showUnitInformation = false, showMovement = false,
         showArtilleryShellingRange = false, showJoinForcesOption = false, showJoinForcesPopup = false,
         showUnitsAIOptionsMenu = false, showBattleshipBombardmentRange = false, showSubmarineStrikingRange = false,
         showCityOptionsMenu = false, showResourceOptionsMenu = false, unitMoveToCity = false,
         showStormAtSeaRange = false, markedStormAtSeaRange = false, showLoadUnit = false, showUnloadUnit = false;
    bool artillerySourceIsCity = false;
    Cell clickedPosition, GeneralSource, GeneralTarget, sourceCityPosition, AdmiralUnitSourcePosition;
    // The source cell's counts of a strike (`dataInterceptorsSource` and its siblings) are those
    // of the Source cell copy, `TileSource.dataInterceptors`.
};

}  // namespace gridfront
