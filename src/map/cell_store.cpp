/*
 * Keeps the live cells in state.mapTileData in step with the map record: GetMapData empties and
 * refills the store, and the other functions edit one cell, a player copy or the interface flags.
 * Cells and their lists are shared pointers, so it matters in each function whether a list is
 * copied, shared or replaced by a new one. Functions given only the state mostly change memory,
 * while those given a MapManager also redraw the cell, save the map, or both. GetMapData must run
 * first, since it throws away whatever the store held.
 */
#include "map/cell_store.h"

#include "map/map_manager.h"
#include "rules/maps.h"
#include "state/database.h"
#include "state/numbers.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace gridfront {

namespace {

// Makes a separate list object, so adding or changing entries in one leaves the other alone. A
// null list gives a new empty one, which lets callers dereference the result unchecked.
template <class T>
SharedList<T> CopyOf(const SharedList<T>& list) {
    return NewList<T>(list ? *list : std::vector<T>{});
}

// The cell's entry, created and stored when the store has none.
TilePtr& CellOrEmpty(Zorv_Handler& state, const Cell& position) {
    // A key stored with a null pointer counts as missing and is filled like an absent one.
    if (TilePtr* found = state.mapTileData.find(position); found && *found) return *found;
    // The entry is looked up again after the insert because callers need a reference into the
    // store itself. That reference must not be kept across another change to the store.
    state.mapTileData.set(position, NewEmptyTile(state, position));
    return *state.mapTileData.find(position);
}

// Removes the stack but leaves the cell's owner, city, site, overlay and carried stack alone.
void ClearStack(MapTileEntry& t) {
    t.UnitsID = 0;
    t.UnitsOwnership = 0;
    t.UnitsGeneralID = 0;
    t.UnitsGeneralType = 0;
    t.UnitsGeneralName.clear();
    t.UnitsGeneralExperienceUsed = 0;
    t.UnitsGeneralExperienceGot = 0;
    // New lists are assigned instead of clearing the old ones in place. After TransferUnitData two
    // cells hold the same list objects, so clearing in place would also empty the stack on the
    // target cell.
    t.UnitsGeneralSkills = NewList<SkillsDataEntry>();
    t.UnitsData = NewList<UnitsDataEntry>();
    t.UnitsMovementUsed = t.UnitsMovementAllow = t.UnitsAttacksUsed = t.UnitsAttacksAllow = 0;
}

}  // namespace

// The two lists are replaced, not cleared, for the same reason as in ClearStack: another cell may
// still hold them.
void ClearCarried(MapTileEntry& t) {
    t.IsCarryingUnit = false;
    t.LoadedUnitID = 0;
    t.LoadedUnitOriginalGeneralID = 0;
    t.LoadedUnitOriginalGeneralType = 0;
    t.LoadedUnitOriginalGeneralName.clear();
    t.LoadedUnitOriginalExperienceUsed = 0;
    t.LoadedUnitOriginalExperienceGot = 0;
    t.LoadedUnitOriginalSkills = NewList<SkillsDataEntry>();
    t.LoadedUnitData = NewList<UnitsDataEntry>();
    t.LoadedUnitOriginalMovementUsed = t.LoadedUnitOriginalMovementAllow = 0;
    t.LoadedUnitOriginalAttacksUsed = t.LoadedUnitOriginalAttacksAllow = 0;
    t.InitialTransportShipsWhenLoaded = 0;
}

namespace {

// Each group's quantity onto the copy's stock of its unit type; other types add nothing.
void AddToStocks(PlayerCopy& copy, const SharedList<UnitsDataEntry>& units) {
    // Groups of the same type add up: quantities 5 and 7 of one type raise its stock by 12.
    for (const UnitsDataEntry& u : Items(units)) {
        if (int* stock = copy.UnitStock(u.UnitType)) *stock = AddClamped(*stock, u.UnitQuantity);
    }
}

}  // namespace

// The flags are looked up under state.currentMapName, so that name must already be the right
// map's. The cell is only returned; putting it in the store is up to the caller.
TilePtr NewEmptyTile(const Zorv_Handler& state, const Cell& position) {
    auto tile = std::make_shared<MapTileEntry>();
    tile->TileLocation = position;
    tile->IsSeaTile = Maps::IsTileSea(state.currentMapName, position);
    tile->IsWalkable = !Maps::IsTileUnwalkable(state.currentMapName, position);
    return tile;
}

TilePtr NewLandTile(const Cell& position) {
    auto tile = std::make_shared<MapTileEntry>();
    tile->TileLocation = position;
    tile->IsSeaTile = false;
    tile->IsWalkable = true;
    return tile;
}

void GetMapData(Zorv_Handler& state, int mapID, MapManager* map) {
    // The mines table is copied before the reset below, which may drop the last reference to the
    // old record. A null copy means there was no table to carry over.
    std::shared_ptr<RevealedMinesTable> minesCopy;
    if (state.currentMapData && state.currentMapData->RevealedMinesData()) {
        minesCopy = std::make_shared<RevealedMinesTable>(*state.currentMapData->RevealedMinesData());
    }
    // Everything is cleared before the lookup, so an id without a record leaves map id 0, no
    // record and an empty store instead of the previous map's cells.
    state.currentMapID = 0;
    state.currentMapData.reset();
    state.ownLandX = state.ownLandY = 0;
    state.mapTileData = TileStore{};

    auto record = Database::GetMapData(mapID);
    if (!record) return;
    state.currentMapID = mapID;
    state.currentMapData = record;

    const auto cells = record->TileData();
    state.mapTileData.reserve(cells.size());
    bool minesInstalled = false;
    for (const auto& [cell, from] : cells) {
        // Null entries are skipped before the mines step, so a record with nothing but null
        // entries does not hand the table on.
        if (!from) continue;
        // This copies the plain fields but only the pointers to the lists, so each list that must
        // be independent of the record is replaced below.
        auto tile = std::make_shared<MapTileEntry>(*from);
        // The id decides, not the list: with CityID 0, entries left in the record's city list are
        // not brought into the store. Sites and unit groups follow the same rule.
        tile->CitiesData = from->CityID > 0 ? CopyOf(from->CitiesData) : NewList<CitiesDataEntry>();
        tile->ResourcesData = from->ResourceID > 0 ? CopyOf(from->ResourcesData) : NewList<ResourcesDataEntry>();
        tile->UnitsData = from->UnitsID > 0 ? CopyOf(from->UnitsData) : NewList<UnitsDataEntry>();
        // The commander's skills stay the record's: a skill raised in the store is raised there.
        if (!tile->UnitsGeneralSkills) tile->UnitsGeneralSkills = from->UnitsGeneralSkills = NewList<SkillsDataEntry>();
        tile->LoadedUnitOriginalSkills = CopyOf(from->LoadedUnitOriginalSkills);
        tile->LoadedUnitData = CopyOf(from->LoadedUnitData);
        if (!minesInstalled) {
            // Only a record with cells hands its table on.
            minesInstalled = true;
            // A table carried over from the previous record replaces the new record's own; without
            // one the record keeps what it has. The map engine is then pointed at the result, so
            // this must come before the next line.
            if (minesCopy) record->SetRevealedMinesData(minesCopy);
            if (map) map->revealedMinesData = record->RevealedMinesData();
        }
        state.mapTileData.set(cell, std::move(tile));
    }
}

void UpdateMapTileData(Zorv_Handler& state, const Cell& tileLocation, const TilePtr& tileEntry) {
    if (!state.currentMapData) return;
    // The order matters: the entry goes into the record, the record into the database, and only
    // then is the save made, so the save includes this cell.
    state.currentMapData->SetTileEntry(tileLocation, tileEntry);
    Database::UpdateMapData(state.currentMapData);
    SaveManager::Save();
}

void AddCityToTile(Zorv_Handler& state, const Cell& tileLocation, int cityID, int cityOwnership,
                   const std::string& cityName, int cityLevel, int cityDefendingTroops, int cityDefendingAPCs,
                   int cityDefendingTanks, int cityDefendingArtillery, int cityDefendingAntiAir, bool cityMain,
                   int cityAttacksUsed, int cityAttacksAllow, int cityReinforcementCooldown) {
    MapTileEntry& t = *CellOrEmpty(state, tileLocation);
    // CitiesData is dereferenced below without a null check, so Normalize has to run first.
    t.Normalize();
    t.CityID = cityID;
    // The values are matched to the fields of CitiesDataEntry by position, so reordering that
    // struct's fields would silently mix up the numbers. The entry is appended, not put in place
    // of an earlier one.
    t.CitiesData->push_back({cityID, cityOwnership, cityName, cityLevel, cityDefendingTroops, cityDefendingAPCs,
                             cityDefendingTanks, cityDefendingArtillery, cityDefendingAntiAir, cityMain,
                             cityAttacksUsed, cityAttacksAllow, cityReinforcementCooldown});
    // A city makes its cell walkable land whatever the map's tables said when the cell was
    // created.
    t.IsSeaTile = false;
    t.IsWalkable = true;
    // The owner is overwritten even if the cell had one, unlike in AddUnitsToTile.
    t.Ownership = cityOwnership;
}

void AddResourceToTile(Zorv_Handler& state, const Cell& tileLocation, int resourceID, int resourceOwnership,
                       int resourceType, int resourceLevel, int resourceDefendingTroops, int resourceDefendingAPCs,
                       int resourceDefendingTanks, int resourceDefendingAntiAir, const std::string&) {
    MapTileEntry& t = *CellOrEmpty(state, tileLocation);
    // As for cities, Normalize comes before the unchecked use of ResourcesData, and the fields
    // below are matched by position.
    t.Normalize();
    t.ResourceID = resourceID;
    t.ResourcesData->push_back({resourceID, resourceOwnership, resourceType, resourceLevel, resourceDefendingTroops,
                                resourceDefendingAPCs, resourceDefendingTanks, resourceDefendingAntiAir});
    t.IsSeaTile = false;
    t.IsWalkable = true;
    t.Ownership = resourceOwnership;
}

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
                    const SharedList<UnitsDataEntry>& loadedUnitData, int initialTransportShipsWhenLoaded) {
    // No Normalize is needed here, because both stack lists are replaced outright and the carried
    // lists are either copied or renewed.
    MapTileEntry& t = *CellOrEmpty(state, tileLocation);
    t.UnitsID = unitsID;
    t.UnitsOwnership = unitOwnership;
    t.UnitsGeneralID = unitsGeneralID;
    t.UnitsGeneralType = unitsGeneralType;
    t.UnitsGeneralName = unitsGeneralName;
    t.UnitsGeneralExperienceUsed = unitsGeneralExperienceUsed;
    t.UnitsGeneralExperienceGot = unitsGeneralExperienceGot;
    t.UnitsMovementUsed = unitMovementUsed;
    t.UnitsMovementAllow = unitMovementAllow;
    t.UnitsAttacksUsed = unitAttacksUsed;
    t.UnitsAttacksAllow = unitAttacksAllow;
    // General type 2 is the admiral. The flag is rewritten on each call, so a land commander put
    // on a sea cell turns it into land.
    t.IsSeaTile = unitsGeneralType == 2;
    t.IsWalkable = true;
    // Copies, so one list may be passed for several stacks.
    t.UnitsGeneralSkills = CopyOf(unitsGeneralSkills);
    // This must precede the owner test at the end, which reads the first group. With Ownership 0
    // and a first group owned by 3 the cell becomes 3's; a cell owned by 2 stays 2's, and an empty
    // list leaves 0.
    t.UnitsData = CopyOf(unitsList);
    if (unitsGeneralType == 2) {
        t.IsCarryingUnit = isCarryingUnit;
        t.LoadedUnitID = loadedUnitID;
        t.LoadedUnitOriginalGeneralID = loadedUnitOriginalGeneralID;
        t.LoadedUnitOriginalGeneralType = loadedUnitOriginalGeneralType;
        t.LoadedUnitOriginalGeneralName = loadedUnitOriginalGeneralName;
        t.LoadedUnitOriginalExperienceUsed = loadedUnitOriginalExperienceUsed;
        t.LoadedUnitOriginalExperienceGot = loadedUnitOriginalExperienceGot;
        t.LoadedUnitOriginalMovementUsed = loadedUnitOriginalMovementUsed;
        t.LoadedUnitOriginalMovementAllow = loadedUnitOriginalMovementAllow;
        t.LoadedUnitOriginalAttacksUsed = loadedUnitOriginalAttacksUsed;
        t.LoadedUnitOriginalAttacksAllow = loadedUnitOriginalAttacksAllow;
        t.InitialTransportShipsWhenLoaded = initialTransportShipsWhenLoaded;
        t.LoadedUnitOriginalSkills = CopyOf(loadedUnitOriginalSkills);
        t.LoadedUnitData = CopyOf(loadedUnitData);
    } else {
        // For other commanders the carried arguments are ignored and anything left from an earlier
        // fleet on this cell is wiped.
        ClearCarried(t);
    }
    // An owned cell keeps its owner whoever stands on it.
    if (t.Ownership == 0 && !t.UnitsData->empty()) t.Ownership = t.UnitsData->front().UnitOwnership;
}

// An existing entry is changed in place and keeps its stack, city and flags. Neither the record
// nor the screen is updated here.
void SetOwnershipOfTile(Zorv_Handler& state, const Cell& tilePosition, int playerNumber) {
    TilePtr* found = state.mapTileData.find(tilePosition);
    if (!found || !*found) {
        state.mapTileData.set(tilePosition, NewLandTile(tilePosition));
        // The earlier result was null or pointed to a null entry, so the new cell has to be
        // fetched before its owner is set.
        found = state.mapTileData.find(tilePosition);
    }
    (*found)->Ownership = playerNumber;
}

void UpdateUnitsData(MapManager& map, const Cell& tileLocation, int unitsID, int unitOwnership, int unitsGeneralID,
                     int unitsGeneralType, const std::string& unitsGeneralName, int unitsGeneralExperienceUsed,
                     int unitsGeneralExperienceGot, const SharedList<SkillsDataEntry>& unitsGeneralSkills,
                     int unitMovementUsed, int unitMovementAllow, int unitAttacksUsed, int unitAttacksAllow,
                     const SharedList<UnitsDataEntry>& unitsList) {
    Zorv_Handler& state = map.State();
    // The pointer is held by value because GetTileInfo's reference lasts only until the store
    // changes, and the cell is still needed for the redraw and save below.
    const TilePtr tile = GetTileInfo(state, tileLocation);
    // Without a stack already on the cell the call does nothing at all: no redraw, no save, no
    // reload.
    if (!tile || !tile->UnitsData || tile->UnitsID <= 0) return;
    MapTileEntry& t = *tile;
    t.UnitsID = unitsID;
    t.UnitsGeneralID = unitsGeneralID;
    t.UnitsGeneralType = unitsGeneralType;
    t.UnitsGeneralName = unitsGeneralName;
    t.UnitsGeneralExperienceUsed = unitsGeneralExperienceUsed;
    t.UnitsGeneralExperienceGot = unitsGeneralExperienceGot;
    // The caller's list itself is kept, so later edits through either side show in both.
    // AddUnitsToTile copies instead.
    t.UnitsGeneralSkills = unitsGeneralSkills ? unitsGeneralSkills : NewList<SkillsDataEntry>();
    t.UnitsMovementUsed = unitMovementUsed;
    t.UnitsMovementAllow = unitMovementAllow;
    t.UnitsAttacksUsed = unitAttacksUsed;
    t.UnitsAttacksAllow = unitAttacksAllow;
    t.UnitsData = unitsList ? unitsList : NewList<UnitsDataEntry>();
    // The cell is written before the save so that the save holds the new stack. The carried
    // stack's fields are left as they were.
    map.UpdateMapTile(tileLocation, tile, unitOwnership);
    map.SaveMapDataToDatabase();
    state.loadingMapProcess = state.mapLoaded = state.showMap = true;
}

void UpdateDesignatedUnitsData(Zorv_Handler& state, const Cell& tileLocation, int unitDesignatedID, int unitQuantity,
                               int) {
    // A reference is enough here, since nothing below changes the store.
    const TilePtr& tile = GetTileInfo(state, tileLocation);
    if (!tile || !tile->UnitsData) return;
    // The group is edited inside the shared list, so any other holder of that list sees the new
    // quantity. An id that is not found changes nothing.
    for (UnitsDataEntry& u : *tile->UnitsData) {
        if (u.UnitDesignatedID == unitDesignatedID) {
            u.UnitQuantity = unitQuantity;
            return;
        }
    }
}

int CommanderSkillLevel(const MapTileEntry& tile, int skillType) {
    // The first match wins: with two entries of one type at levels 2 and 5 in that order, the
    // result is 2.
    for (const SkillsDataEntry& k : Items(tile.UnitsGeneralSkills))
        if (k.SkillType == skillType) return k.SkillLevel;
    return 0;
}

void DeleteUnitsOnTile(MapManager& map, const Cell& tileLocation) {
    const TilePtr tile = GetTileInfo(map.State(), tileLocation);
    if (!tile) return;
    MapTileEntry& t = *tile;
    // The stack leaves what it stood on: a finished mine, else the city or site, else nothing.
    if (t.OverlayID == 10) {
        // Overlay 10 falls back to 9, and 7 to 4, only when no engineering is pending. For
        // example, 7 with an indicator of 0 becomes 4, but with an indicator of 2 it becomes 0.
        t.OverlayID = t.EngineeringIndicator <= 0 ? 9 : 0;
    } else if (t.OverlayID == 7) {
        t.OverlayID = t.EngineeringIndicator <= 0 ? 4 : 0;
    } else {
        // The city is tested first, so a cell with both a city and a site shows 1.
        t.OverlayID = t.CityID > 0 ? 1 : (t.ResourceID > 0 ? 2 : 0);
    }
    // Reset only now, because the overlay choice above reads it.
    t.EngineeringIndicator = 0;
    ClearStack(t);
    ClearCarried(t);
    // ClearStack leaves Ownership alone, so the cell is redrawn for the owner it had before the
    // stack went.
    map.UpdateMapTile(tileLocation, tile, t.Ownership);
}

void AddDisbandedUnitsZ(MapManager& map, int playerNumber, const SharedList<UnitsDataEntry>& units,
                        bool loadPlayerData) {
    Zorv_Handler& state = map.State();
    // Loading has to come before the stocks are raised, or the additions would go to whichever
    // player the Z copy held. With false, the caller must have loaded the right player already.
    if (loadPlayerData) state.getPlayerDataZ(playerNumber);
    AddToStocks(state.Z, units);
    state.updatePlayerDataZ();
    map.SaveMapDataToDatabase();
    state.loadingMapProcess = true;
    state.mapLoaded = false;
    state.showMap = false;
}

// The player number and the load flag are ignored; the groups go to whatever the Defender copy
// currently holds.
void AddDisbandedUnitsDefender(Zorv_Handler& state, int, const SharedList<UnitsDataEntry>& units, bool) {
    AddToStocks(state.Defender, units);
    state.updateDefenderPlayerData();
}

// The source is not emptied, so a move must also clear it. Owner, overlay, city, site and terrain
// flags are not transferred.
void TransferUnitData(const MapTileEntry& s, MapTileEntry& t) {
    t.UnitsID = s.UnitsID;
    t.UnitsOwnership = s.UnitsOwnership;
    t.UnitsGeneralID = s.UnitsGeneralID;
    t.UnitsGeneralType = s.UnitsGeneralType;
    t.UnitsGeneralName = s.UnitsGeneralName;
    t.UnitsGeneralExperienceUsed = s.UnitsGeneralExperienceUsed;
    t.UnitsGeneralExperienceGot = s.UnitsGeneralExperienceGot;
    // The pointer is shared, so until one cell gets a new list, a change to an entry shows on
    // both.
    t.UnitsGeneralSkills = s.UnitsGeneralSkills;
    t.UnitsMovementUsed = s.UnitsMovementUsed;
    t.UnitsMovementAllow = s.UnitsMovementAllow;
    t.UnitsAttacksUsed = s.UnitsAttacksUsed;
    t.UnitsAttacksAllow = s.UnitsAttacksAllow;
    t.UnitsData = s.UnitsData;
    t.IsCarryingUnit = s.IsCarryingUnit;
    t.LoadedUnitID = s.LoadedUnitID;
    t.LoadedUnitOriginalGeneralID = s.LoadedUnitOriginalGeneralID;
    t.LoadedUnitOriginalGeneralType = s.LoadedUnitOriginalGeneralType;
    t.LoadedUnitOriginalGeneralName = s.LoadedUnitOriginalGeneralName;
    t.LoadedUnitOriginalExperienceUsed = s.LoadedUnitOriginalExperienceUsed;
    t.LoadedUnitOriginalExperienceGot = s.LoadedUnitOriginalExperienceGot;
    t.LoadedUnitOriginalSkills = s.LoadedUnitOriginalSkills;
    t.LoadedUnitOriginalMovementUsed = s.LoadedUnitOriginalMovementUsed;
    t.LoadedUnitOriginalMovementAllow = s.LoadedUnitOriginalMovementAllow;
    t.LoadedUnitOriginalAttacksUsed = s.LoadedUnitOriginalAttacksUsed;
    t.LoadedUnitOriginalAttacksAllow = s.LoadedUnitOriginalAttacksAllow;
    t.LoadedUnitData = s.LoadedUnitData;
    t.InitialTransportShipsWhenLoaded = s.InitialTransportShipsWhenLoaded;
}

// Closes menus, popups and range displays. The load and show flags of the map are not touched, so
// a pending reload survives. A new flag of this kind must be added to the list below to be reset.
void ResetUIFlags(Zorv_Handler& state) {
    state.showEndGameScreen = false;
    state.showWarActionResults = false;
    state.errorMapShow = 0;
    MapRequests& r = state;
    for (bool* flag : {&r.showUnitsOptionsMenu, &r.showUnitInformation, &r.showMovement,
                       &r.showArtilleryShellingRange, &r.showJoinForcesOption, &r.showJoinForcesPopup,
                       &r.showUnitsAIOptionsMenu, &r.showBattleshipBombardmentRange, &r.showSubmarineStrikingRange,
                       &r.showCityOptionsMenu, &r.showResourceOptionsMenu, &r.unitMoveToCity,
                       &r.showStormAtSeaRange, &r.markedStormAtSeaRange, &r.showLoadUnit, &r.showUnloadUnit})
        *flag = false;
}

}  // namespace gridfront
