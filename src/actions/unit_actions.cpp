/*
 * Lists the portrait ids under which no commander of a kind leads a stack, and gives a human
 * commander one of them together with its name, passing the rest of the stack back unchanged.
 */
#include "actions/unit_actions.h"

#include <cstdint>

#include "localisation/language.h"
#include "map/cell_store.h"
#include "map/map_manager.h"
#include "map/map_tallies.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace gridfront::actions {

CommanderIds FreeCommanderIds(const MapStore& store, int commanderType) {
    CommanderIds free;
    free.fill(true);
    free[0] = false;
    // One walk over the map, not one per id.
    for (const Generals::CommanderOnMap& held : CommandersOnMap(store))
        if (held.type == commanderType && held.id >= 1 && held.id <= Generals::MaxCommanderID)
            free[static_cast<std::size_t>(held.id)] = false;
    return free;
}

bool ChangeCommander(MapManager& map, const Cell& cell, int newID) {
    Zorv_Handler& s = map.State();
    const TilePtr tile = GetTileInfo(s, cell);
    if (!tile || tile->UnitsID < 1 || !tile->UnitsData || tile->UnitsOwnership != kHumanPlayerID) return false;
    if (newID < 1 || newID > Generals::MaxCommanderID) return false;
    // This stack's own id is among the taken ones, so the test below lets it through separately;
    // choosing it again just writes the id and its name anew.
    const int type = tile->UnitsGeneralType;
    // The pickers offer free ids only; a stale or scripted pick must not give two stacks one face.
    if (newID != tile->UnitsGeneralID && !FreeCommanderIds(s, type)[static_cast<std::size_t>(newID)]) return false;
    const std::string name =
        Language::checkLanguageDirection(Language::GlobalLanguageVariable, Generals::GetGeneralText(type, newID));
    // UpdateUnitsData saves as part of its work, so success is read from the count of files
    // written: no rise across the call gives false.
    const std::uint64_t writes = SaveManager::FilesWritten();
    UpdateUnitsData(map, cell, tile->UnitsID, tile->UnitsOwnership, newID, type, name, tile->UnitsGeneralExperienceUsed,
                    tile->UnitsGeneralExperienceGot, tile->UnitsGeneralSkills, tile->UnitsMovementUsed,
                    tile->UnitsMovementAllow, tile->UnitsAttacksUsed, tile->UnitsAttacksAllow, tile->UnitsData);
    return SaveManager::FilesWritten() > writes;
}

}  // namespace gridfront::actions
