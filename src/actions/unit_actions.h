#pragma once
// What the human does with a commander outside a fight: give it another identity, a portrait id
// no commander of its kind holds on the map.
//
// As every player's action (actions/diplomacy_actions.h): one function over the central state for
// the screens, the tools and the tests alike; what it does not do changes nothing and writes
// nothing; what it does it saves as the game saves it, and says whether the file was written.
#include <array>

#include "rules/generals.h"
#include "state/cells.h"

namespace gridfront {
class MapManager;
struct MapStore;
}  // namespace gridfront

namespace gridfront::actions {

// By id 1..100 (index 0 unused): true when no stack on the map is led by commander id of the
// type. Commanders carried aboard ships lead no stack, and the other kind's numbers are its own.
using CommanderIds = std::array<bool, Generals::MaxCommanderID + 1>;
CommanderIds FreeCommanderIds(const MapStore& store, int commanderType);

// The human's commander of the stack on `cell` takes id `newID` of its own kind, and the name of
// that id in the current language, prepared for display (names are stored as shown); experience,
// skills, moves, attacks and units stay. Nothing changes for a cell without a stack of the
// human's, an id outside 1..100 or an id that another commander of the kind holds. True when the
// commander was changed and the save file written.
bool ChangeCommander(MapManager& map, const Cell& cell, int newID);

}  // namespace gridfront::actions
