// What the set-up scripts, the recruiting menu and the computer players' army phase put on the
// map. Each placement writes the one cell it is given into the live store and draws it; the
// record and the file are left to the caller's save.
#include <initializer_list>

#include "map/cell_store.h"
#include "map/map_manager.h"
#include "state/zorv_handler.h"

namespace gridfront {

namespace {

using platform::MapLayer;

// Stops at the first layer the map lacks. The placements call it before they touch the store, so a
// map without a needed layer is left as it was instead of half written.
bool HasLayers(const MapManager& map, std::initializer_list<MapLayer> layers) {
    for (MapLayer layer : layers) {
        if (!map.HasMapLayer(layer)) return false;
    }
    return true;
}

// Every placement ends alike: the overlay kind, the entry stored under its key again, the redraw.
void FinishPlacement(MapManager& map, const Cell& position, int overlay, int drawingOwner) {
    Zorv_Handler& state = map.State();
    // Looked up afresh, since the steps before may have created or changed the entry. If the cell
    // still has none, the placement ends quietly, with nothing drawn.
    TilePtr tile = GetTileInfo(state, position);
    if (!tile) return;
    // The kind goes in before the redraw, because UpdateTileVisuals is handed this entry and would
    // otherwise receive the previous overlay.
    tile->OverlayID = overlay;
    state.mapTileData.set(position, tile);
    map.UpdateTileVisuals(position, *tile, drawingOwner);
}

}  // namespace

// A city is overlay 1 and is the one placement that also needs the flag layer. playerNumber goes
// both to AddCityToTile and to the redraw.
void MapManager::PlaceAdaptableCityOnTile(const Cell& position, int cityID, const std::string& cityName, int cityLevel,
                                          int cityDefendingTroops, int cityDefendingAPCs, int cityDefendingTanks,
                                          int cityDefendingArtillery, int cityDefendingAntiAir, bool cityMain,
                                          int playerNumber, int cityAttacksUsed, int cityAttacksAllow,
                                          int cityReinforcementCooldown) {
    if (!HasLayers(*this, {MapLayer::Overlay, MapLayer::Ownership, MapLayer::Flags, MapLayer::Text})) return;
    // AddCityToTile takes playerNumber straight after cityID, not near the end as here. Nearly all
    // the values are ints, so a swapped pair would still compile.
    AddCityToTile(state_, position, cityID, playerNumber, cityName, cityLevel, cityDefendingTroops,
                  cityDefendingAPCs, cityDefendingTanks, cityDefendingArtillery, cityDefendingAntiAir, cityMain,
                  cityAttacksUsed, cityAttacksAllow, cityReinforcementCooldown);
    FinishPlacement(*this, position, 1, playerNumber);
}

void MapManager::PlaceAdaptableResourceOnTile(const Cell& position, int resourceID, int resourceOwnership,
                                              int resourceType, int resourceLevel, int resourceDefendingTroops,
                                              int resourceDefendingAPCs, int resourceDefendingTanks,
                                              int resourceDefendingAntiAir, const std::string& resourceName) {
    // Both tests come before AddResourceToTile, so a cell with no base tile gets neither a stored
    // resource nor a drawing.
    if (!HasLayers(*this, {MapLayer::Overlay, MapLayer::Ownership, MapLayer::Text}) || !HasBaseTile(position)) return;
    AddResourceToTile(state_, position, resourceID, resourceOwnership, resourceType, resourceLevel,
                      resourceDefendingTroops, resourceDefendingAPCs, resourceDefendingTanks,
                      resourceDefendingAntiAir, resourceName);
    FinishPlacement(*this, position, 2, resourceOwnership);
}

void MapManager::PlaceAdaptableUnitOnTile(
    const Cell& position, int unitsID, int unitOwnership, int unitsGeneralID, int unitsGeneralType,
    const std::string& unitsGeneralName, int unitsGeneralExperienceUsed, int unitsGeneralExperienceGot,
    const SharedList<SkillsDataEntry>& unitsGeneralSkills, int unitMovementUsed, int unitMovementAllow,
    int unitAttacksUsed, int unitAttacksAllow, const SharedList<UnitsDataEntry>& unitsList, bool isCarryingUnit,
    int loadedUnitID, int loadedUnitOriginalGeneralID, int loadedUnitOriginalGeneralType,
    const std::string& loadedUnitOriginalGeneralName, int loadedUnitOriginalExperienceUsed,
    int loadedUnitOriginalExperienceGot, const SharedList<SkillsDataEntry>& loadedUnitOriginalSkills,
    int loadedUnitOriginalMovementUsed, int loadedUnitOriginalMovementAllow, int loadedUnitOriginalAttacksUsed,
    int loadedUnitOriginalAttacksAllow, const SharedList<UnitsDataEntry>& loadedUnitData,
    int initialTransportShipsWhenLoaded) {
    if (!HasLayers(*this, {MapLayer::Overlay, MapLayer::Ownership, MapLayer::Text}) || !HasBaseTile(position)) return;
    AddUnitsToTile(state_, position, unitsID, unitOwnership, unitsGeneralID, unitsGeneralType, unitsGeneralName,
                   unitsGeneralExperienceUsed, unitsGeneralExperienceGot, unitsGeneralSkills, unitMovementUsed,
                   unitMovementAllow, unitAttacksUsed, unitAttacksAllow, unitsList, isCarryingUnit, loadedUnitID,
                   loadedUnitOriginalGeneralID, loadedUnitOriginalGeneralType, loadedUnitOriginalGeneralName,
                   loadedUnitOriginalExperienceUsed, loadedUnitOriginalExperienceGot, loadedUnitOriginalSkills,
                   loadedUnitOriginalMovementUsed, loadedUnitOriginalMovementAllow, loadedUnitOriginalAttacksUsed,
                   loadedUnitOriginalAttacksAllow, loadedUnitData, initialTransportShipsWhenLoaded);
    // The redraw gets the stack's owner, which can differ from the owner of the ground it stands
    // on.
    FinishPlacement(*this, position, 3, unitOwnership);
}

void MapManager::PlaceAdaptableEmptyTile(const Cell& position, int playerNumber) {
    if (!HasMapLayer(MapLayer::Ownership)) return;
    // The next line dereferences the entry without a test, so a cell that has none gets one first.
    // An existing entry keeps its city, resource and unit fields: here just Ownership and, at the
    // end, OverlayID change.
    if (!GetTileInfo(state_, position)) state_.mapTileData.set(position, NewEmptyTile(state_, position));
    GetTileInfo(state_, position)->Ownership = playerNumber;
    FinishPlacement(*this, position, 0, playerNumber);
}

// A mine takes the cell over: city, resource and stack are emptied and the ground passes to
// playerNumber. These changes must come before FinishPlacement, which stores and draws the entry.
void MapManager::PlaceAdaptableMineOnTile(const Cell& position, int playerNumber, int mineType) {
    if (!HasLayers(*this, {MapLayer::Overlay, MapLayer::Ownership})) return;
    if (!GetTileInfo(state_, position)) state_.mapTileData.set(position, NewEmptyTile(state_, position));
    MapTileEntry& t = *GetTileInfo(state_, position);
    t.Ownership = playerNumber;
    t.EngineeringIndicator = 0;
    t.CityID = 0;
    // The ID and its list are reset together, so no reader finds an ID of 0 beside leftover city
    // records.
    t.CitiesData = NewList<CitiesDataEntry>();
    t.ResourceID = 0;
    t.ResourcesData = NewList<ResourcesDataEntry>();
    // The commander's values and the carried stack stay as they were.
    t.UnitsID = 0;
    t.UnitsData = NewList<UnitsDataEntry>();
    t.UnitsOwnership = 0;
    // Type 2 gives overlay 9; every other value, 0 and 1 included, gives overlay 4.
    FinishPlacement(*this, position, mineType == 2 ? 9 : 4, playerNumber);
}

// Walks the whole store and returns the first match in its iteration order, so with two main
// cities for one player that order decides. The caller must handle a player who has none.
std::optional<Cell> MapManager::GetMainCityTilePosition(int playerID) const {
    for (const auto& [key, tile] : state_.mapTileData) {
        // The cell's owner is what counts, so a captured main city is found for its new holder.
        // The list is tested here because the loop below dereferences it.
        if (!tile || tile->Ownership != playerID || tile->CityID <= 0 || !tile->CitiesData) continue;
        for (const CitiesDataEntry& c : *tile->CitiesData) {
            if (c.CityMain) return tile->TileLocation;
        }
    }
    return std::nullopt;
}

}  // namespace gridfront
