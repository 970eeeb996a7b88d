#pragma once
// The operations on the live cell store (`Zorv_Handler.mapTileData`): loading it from the map
// record, looking cells up, putting cities, sites, stacks and owners on cells, taking stacks off
// and returning them to the national stocks.
//
// They work on the central state they are given. Those that write the cell into the map record,
// redraw it or save go through the map engine, so they take it (it holds the state) instead.
#include <string>

#include "state/map_store.h"
#include "state/records.h"

namespace gridfront {

class Zorv_Handler;
class MapManager;

// Rebuilds the store from the save's map record: new cell, city, site and unit objects, the
// commander's skill list shared with the record, the carried lists new lists of the record's
// entries. `map` is the map engine whose revealed-mines table follows the record's, if there is
// one.
void GetMapData(Zorv_Handler& state, int mapID, MapManager* map);

// The store's entry of the cell, or none. The reference is only good until the store changes.
inline const TilePtr& GetTileInfo(const MapStore& store, const Cell& position) {
    static const TilePtr none;
    const TilePtr* found = store.mapTileData.find(position);
    return found ? *found : none;
}

// The level of the stack commander's first skill of the type; 0 without one.
int CommanderSkillLevel(const MapTileEntry& tile, int skillType);

// A cell as the store creates it where it has none: nothing on it, the sea and walkable flags of
// the current map's tables.
TilePtr NewEmptyTile(const Zorv_Handler& state, const Cell& position);
// The same as walkable land, without asking the tables.
TilePtr NewLandTile(const Cell& position);

// Stores the entry in the map record (not the store) and saves; nothing without a record.
void UpdateMapTileData(Zorv_Handler& state, const Cell& tileLocation, const TilePtr& tileEntry);

void AddCityToTile(Zorv_Handler& state, const Cell& tileLocation, int cityID, int cityOwnership,
                   const std::string& cityName, int cityLevel, int cityDefendingTroops, int cityDefendingAPCs,
                   int cityDefendingTanks, int cityDefendingArtillery, int cityDefendingAntiAir, bool cityMain,
                   int cityAttacksUsed, int cityAttacksAllow, int cityReinforcementCooldown);

// `resourceName` is not stored.
void AddResourceToTile(Zorv_Handler& state, const Cell& tileLocation, int resourceID, int resourceOwnership,
                       int resourceType, int resourceLevel, int resourceDefendingTroops, int resourceDefendingAPCs,
                       int resourceDefendingTanks, int resourceDefendingAntiAir, const std::string& resourceName);

// Puts a stack on the cell with copies of the given lists (none counts as empty). An admiral
// makes the cell sea, a general land; only an admiral keeps the carried stack. An unowned cell
// takes the owner of the first unit group. The overlay kind is the caller's to set.
void AddUnitsToTile(Zorv_Handler& state, const Cell& tileLocation, int unitsID, int unitOwnership, int unitsGeneralID,
                    int unitsGeneralType, const std::string& unitsGeneralName, int unitsGeneralExperienceUsed,
                    int unitsGeneralExperienceGot, const SharedList<SkillsDataEntry>& unitsGeneralSkills,
                    int unitMovementUsed, int unitMovementAllow, int unitAttacksUsed, int unitAttacksAllow,
                    const SharedList<UnitsDataEntry>& unitsList, bool isCarryingUnit, int loadedUnitID,
                    int loadedUnitOriginalGeneralID, int loadedUnitOriginalGeneralType,
                    const std::string& loadedUnitOriginalGeneralName, int loadedUnitOriginalExperienceUsed,
                    int loadedUnitOriginalExperienceGot, const SharedList<SkillsDataEntry>& loadedUnitOriginalSkills,
                    int loadedUnitOriginalMovementUsed, int loadedUnitOriginalMovementAllow,
                    int loadedUnitOriginalAttacksUsed, int loadedUnitOriginalAttacksAllow,
                    const SharedList<UnitsDataEntry>& loadedUnitData, int initialTransportShipsWhenLoaded);

// A missing cell is created as land, walkable, without asking the map's tables.
void SetOwnershipOfTile(Zorv_Handler& state, const Cell& tilePosition, int playerNumber);

// Replaces the stack's commander, counters and lists (the given objects themselves) on a cell that
// holds a stack, writes and redraws the cell, saves and asks for the map to be reloaded.
void UpdateUnitsData(MapManager& map, const Cell& tileLocation, int unitsID, int unitOwnership, int unitsGeneralID,
                     int unitsGeneralType, const std::string& unitsGeneralName, int unitsGeneralExperienceUsed,
                     int unitsGeneralExperienceGot, const SharedList<SkillsDataEntry>& unitsGeneralSkills,
                     int unitMovementUsed, int unitMovementAllow, int unitAttacksUsed, int unitAttacksAllow,
                     const SharedList<UnitsDataEntry>& unitsList);

// The quantity of the cell's first group with that designated id; the level is not used.
void UpdateDesignatedUnitsData(Zorv_Handler& state, const Cell& tileLocation, int unitDesignatedID, int unitQuantity,
                               int unitTechnologyLevel);

// Takes the stack off the cell, leaving the mine, city or site it stood on, and writes and redraws
// the cell (no save).
void DeleteUnitsOnTile(MapManager& map, const Cell& tileLocation);

// Returns the groups to the Z copy's national stocks (loading `playerNumber` first when asked),
// writes the copy, saves the map and asks for it to be reloaded.
void AddDisbandedUnitsZ(MapManager& map, int playerNumber, const SharedList<UnitsDataEntry>& units,
                        bool loadPlayerData);
// The same for the Defender copy, which the caller has loaded; no save.
void AddDisbandedUnitsDefender(Zorv_Handler& state, int playerNumber, const SharedList<UnitsDataEntry>& units,
                               bool loadPlayerData);

// Empties the stack a fleet carries: no army, zeros, no name, new empty lists.
void ClearCarried(MapTileEntry& entry);

// Every stack field of the source onto the target, lists shared.
void TransferUnitData(const MapTileEntry& source, MapTileEntry& target);

void ResetUIFlags(Zorv_Handler& state);

}  // namespace gridfront

