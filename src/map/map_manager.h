#pragma once
// The map engine: one component for the whole run that sets the current game's map up, keeps the
// live cell store and the map record in step, draws the cells on the tile layers and moves the
// camera. It reaches the central state through the reference it is given.
#include <memory>
#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/tilemap.h"
#include "state/records.h"

namespace gridfront {

class Zorv_Handler;

class MapManager : public platform::Component {
public:
    explicit MapManager(Zorv_Handler& state);
    ~MapManager() override;
    MapManager(const MapManager&) = delete;
    MapManager& operator=(const MapManager&) = delete;

    // The one map engine object while it exists.
    static MapManager* Instance;

    Zorv_Handler& State() { return state_; }

    // ---- record persistence and placement ----

    // Stores the entry in the map record and in the live cell store (the same object), redraws
    // the cell for the owner and makes the record the save's; no file write. Nothing without a
    // current record.
    void UpdateMapTile(const Cell& tileLocation, const TilePtr& tileEntry, int ownership);
    // Every store cell whose key is three integers into the record (cells only the record holds
    // stay), the record made the save's, and the save file written. Nothing without a record.
    void SaveMapDataToDatabase();
    // A new current record from the map header holding the store's cells; not registered with the
    // save, nothing written.
    void UpdateCurrentMapDataFromMap();
    // Redraws every cell of the current record, in its order, for the cell's own owner.
    void UpdateMapFromCurrentMapData();
    // Points the live store at the save's record: the store then holds the record's own cells.
    void LoadMapDataFromDatabase(int mapID);
    // The live store's entry of the cell, or none.
    TilePtr GetTileData(const Cell& position) const;
    // The record of a new game for `currentMapName`: header from the map's template, no cells,
    // made current and the save's record. Nothing for a map without a template. No file write.
    static void CreateAndSaveMapData(Zorv_Handler& state, int mapID);

    // The set-up scripts' placements: each writes exactly the given cell of the live store
    // (creating it when missing) and redraws it; none writes the record or the file. Each does
    // nothing when a layer it draws on is missing, and the site and stack placements also when
    // the base layer has no terrain at the cell.
    void PlaceAdaptableCityOnTile(const Cell& position, int cityID, const std::string& cityName, int cityLevel,
                                  int cityDefendingTroops, int cityDefendingAPCs, int cityDefendingTanks,
                                  int cityDefendingArtillery, int cityDefendingAntiAir, bool cityMain, int playerNumber,
                                  int cityAttacksUsed, int cityAttacksAllow, int cityReinforcementCooldown);
    void PlaceAdaptableResourceOnTile(const Cell& position, int resourceID, int resourceOwnership, int resourceType,
                                      int resourceLevel, int resourceDefendingTroops, int resourceDefendingAPCs,
                                      int resourceDefendingTanks, int resourceDefendingAntiAir,
                                      const std::string& resourceName);
    void PlaceAdaptableUnitOnTile(const Cell& position, int unitsID, int unitOwnership, int unitsGeneralID,
                                  int unitsGeneralType, const std::string& unitsGeneralName,
                                  int unitsGeneralExperienceUsed, int unitsGeneralExperienceGot,
                                  const SharedList<SkillsDataEntry>& unitsGeneralSkills, int unitMovementUsed,
                                  int unitMovementAllow, int unitAttacksUsed, int unitAttacksAllow,
                                  const SharedList<UnitsDataEntry>& unitsList, bool isCarryingUnit, int loadedUnitID,
                                  int loadedUnitOriginalGeneralID, int loadedUnitOriginalGeneralType,
                                  const std::string& loadedUnitOriginalGeneralName,
                                  int loadedUnitOriginalExperienceUsed, int loadedUnitOriginalExperienceGot,
                                  const SharedList<SkillsDataEntry>& loadedUnitOriginalSkills,
                                  int loadedUnitOriginalMovementUsed, int loadedUnitOriginalMovementAllow,
                                  int loadedUnitOriginalAttacksUsed, int loadedUnitOriginalAttacksAllow,
                                  const SharedList<UnitsDataEntry>& loadedUnitData,
                                  int initialTransportShipsWhenLoaded);
    void PlaceAdaptableEmptyTile(const Cell& position, int playerNumber);
    // `mineType` 2 lays a sea mine, any other value a land mine.
    void PlaceAdaptableMineOnTile(const Cell& position, int playerNumber, int mineType);
    // The first cell in store order owned by the player that holds a city marked main.
    std::optional<Cell> GetMainCityTilePosition(int playerID) const;

    // ---- set-up, tile layers, drawing and camera ----

    // Redraws one cell on the six upper layers from its entry (the drawing side's).
    void DrawTile(const Cell& position, const MapTileEntry& tileEntry, int ownership);
    // Whether the layer exists, and whether the base layer has terrain at the cell (the drawing
    // side's; the placements ask them).
    bool HasMapLayer(platform::MapLayer layer) const;
    bool HasBaseTile(const Cell& position) const;

    // ---- authoring ----

private:
    Zorv_Handler& state_;

    // ---- record persistence and placement: fields ----
public:
    // Revealer -> mine owner -> cells: after every load of the store the record's own table.
    std::shared_ptr<RevealedMinesTable> revealedMinesData;

private:

    // ---- set-up, tile layers, drawing and camera: fields ----

    // ---- authoring: fields ----
};

}  // namespace gridfront
