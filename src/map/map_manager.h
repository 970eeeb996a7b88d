#pragma once
// The map engine: one component for the whole run that sets the current game's map up, keeps the
// live cell store and the map record in step, draws the cells on the tile layers and moves the
// camera. It reaches the central state through the reference it is given.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "combat/battle_land.h"
#include "combat/battle_shelling.h"
#include "platform/engine.h"
#include "platform/routine.h"
#include "platform/tilemap.h"
#include "rules/maps_catalogue.h"
#include "state/records.h"

namespace platform {
class Camera;
class Canvas;
class Widget;
}

namespace gridfront {

class Zorv_Handler;
class CameraManager;

class MapManager : public platform::Component {
public:
    explicit MapManager(Zorv_Handler& state);
    ~MapManager() override;
    MapManager(const MapManager&) = delete;
    MapManager& operator=(const MapManager&) = delete;

    // The one map engine object while it exists.
    static MapManager* Instance;

    Zorv_Handler& State() { return state_; }
    const Zorv_Handler& State() const { return state_; }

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
    // The record of a new game for `currentMapName`: header from the map's loaded template, no
    // cells, made current and the save's record. Nothing for a map without a template. No file
    // write.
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
    using TilePtrConst = std::shared_ptr<const platform::Tile>;
    using MapData = GameMaps::MapData;

    // A second map engine destroys itself; the first becomes Instance, loads the map templates and
    // makes the marker tiles.
    void OnCreate() override;

    // Builds the map view of a map: its template into the layers, the camera fitted between the
    // panels, the live cells filled and the ownership frames made; a new game then runs the map's
    // set-up script and saves, a continued one draws the saved cells. The camera is the main
    // camera's controller; any panel may be absent.
    void SetupMap(const std::string& mapName, CameraManager* mainCamera, const platform::Widget* topPanel,
                  const platform::Widget* bottomPanel, const platform::Widget* leftPanel,
                  const platform::Widget* rightPanel, bool isNewGame);
    // The map's facts, read from its template the first time.
    const MapData* GetMapData(const std::string& mapName);
    void ClearTilemaps();
    void CreateTilemaps();
    platform::TileLayer* CreateTilemapLayer(const std::string& layerName, int sortingOrder, float zPosition);
    void LoadTilemap(const MapData* mapData);
    static void CopyTiles(const platform::TileLayer* source, platform::TileLayer* destination);
    void AdjustCamera(CameraManager* camera, const platform::Widget* topPanel, const platform::Widget* bottomPanel,
                      const platform::Widget* leftPanel, const platform::Widget* rightPanel);
    void InitializeTileData(const MapData& mapData);
    void CreateOwnershipFrameTiles(int mapNumber);
    void RefreshAllTilesFromData();
    // Whether the layer exists, and whether the base layer has terrain at the cell.
    bool HasMapLayer(platform::MapLayer layer) const;
    bool HasBaseTile(const Cell& position) const;

    // Redraws one cell on the six upper layers from its entry, for the given drawing owner.
    void UpdateTileVisuals(const Cell& position, const MapTileEntry& tileEntry, int ownership);
    void SetOwnershipFrame(const Cell& cell, int ownership);
    TilePtrConst GetOrCreateFlagTile(int ownershipID);
    TilePtrConst GetOrCreateIndicatorTile(int indicatorID, int ownershipID);
    TilePtrConst GetCityTile(int cityOwnership);
    TilePtrConst GetResourceTile(int resourceType);
    TilePtrConst GetUnitTile(int generalID, int generalType);
    TilePtrConst GetMineTile();
    TilePtrConst GetSeaMineTile();
    TilePtrConst GetFortifiedTile();
    static TilePtrConst CreateFrameTile(platform::Color colour, int frameThickness);
    static TilePtrConst CreateScaledTile(const TilePtrConst& tile, const platform::TileLayer* layer);
    void SetTileText(const Cell& position, const std::string& text, int type);
    // A name label texture; the same text, type, font, size and colour give the same texture.
    // The text fits the box: it shrinks from the language's size to a smallest one, wrapping at
    // word ends, and then keeps as many words from its start as fit, with "…" after them.
    std::shared_ptr<const platform::Texture> CreateTextTexture(const std::string& text, int width, int height,
                                                               int type);
    // Hides the name labels too small to read at the camera's zoom, and those that would print
    // over a label already shown (city names first, then commanders, then sites).
    void ShowLegibleLabels(const platform::Camera& camera);
    // Texture pixels of the smallest label size, and the screen pixels a label's size must reach.
    static constexpr float kLabelMinSize = 20;
    static constexpr float kLegibleLabelPixels = 10;

    // The new game's set-up script of a map number (the scenarios provide it); none runs nothing.
    std::function<void(int mapNumber)> loadMapData;

    // ---- authoring ----
    void ToggleWalkableStatus(const Cell& cell);
    void UpdateWalkableVisualFeedback(const Cell& cell, bool isWalkable);
    void ToggleSeaTileStatus(const Cell& cell);
    void UpdateSeaTileVisualFeedback(const Cell& cell, bool isSea);
    void ShowUnwalkableIndicators(const std::string& mapName);
    void ShowSeaTileIndicators(const std::string& mapName);
    static void SetUnwalkableTilesForMap(const std::string& mapName);
    static void SetSeaTilesForMap(const std::string& mapName);
    // The store's unwalkable or sea cells as the source of a cell table, also written to
    // "<table name>.txt" in the data folder; the text, or empty when nothing could be written.
    std::string OutputUnwalkableTilesArray(const std::string& mapName);
    std::string OutputSeaTilesArray(const std::string& mapName);
    // A press on the map while authoring: toggles the cell as the switches say. True when a switch
    // is on, so the press does nothing else.
    bool HandleAuthoringPress(const Cell& cell);

private:
    Zorv_Handler& state_;

    // ---- record persistence and placement: fields ----
public:
    // Revealer -> mine owner -> cells: after every load of the store the record's own table.
    std::shared_ptr<RevealedMinesTable> revealedMinesData = std::make_shared<RevealedMinesTable>();

    // ---- set-up, tile layers, drawing and camera: fields ----
    platform::TileMap tileMap;  // the scene's grid with its seven layers
    platform::Grid* grid = &tileMap.grid;
    platform::TileLayer* baseTilemap = &tileMap.Layer(platform::MapLayer::Tilemap);
    platform::TileLayer* overlayTilemap = nullptr;
    platform::TileLayer* ownershipTilemap = nullptr;
    platform::TileLayer* flagsTilemap = nullptr;
    platform::TileLayer* textTilemap = nullptr;
    platform::TileLayer* indicatorTilemap = nullptr;
    platform::TileLayer* colorTilemap = nullptr;
    std::map<int, TilePtrConst> ownershipFrameTiles;
    std::map<int, TilePtrConst> flagIndicatorTiles;
    TilePtrConst movementRangeIndicatorTile, unitRangeIndicatorTile, joinForcesIndicatorTile,
        unwalkableIndicatorTile, attackIndicatorTile, seaIndicatorTile, seaTileVisualFeedbackTile;

private:
    // Terrain, overlay and label tiles are the same for the same picture or text, so a redraw
    // reuses them and leaves a cell that shows the same thing untouched.
    std::map<std::string, TilePtrConst, std::less<>> pictureTiles_;
    using LabelKey = std::tuple<std::string, std::string, float, std::uint32_t>;  // text, font, size, colour
    std::map<LabelKey, std::shared_ptr<const platform::Texture>> labelTextures_;
    std::map<std::pair<const platform::Texture*, int>, TilePtrConst> labelTiles_;  // by texture and type
    // What a label's texture holds: where its glyphs ink and the size they were drawn at.
    struct LabelFit {
        platform::RectF ink;
        float size = 0;
    };
    std::map<const platform::Texture*, LabelFit> labelFits_;
    struct LabelPlace {
        LabelFit fit;
        int type = 0;
    };
    std::map<const platform::Tile*, LabelPlace> labelPlaces_;
    TilePtrConst LabelTile(const std::string& text, int type);
    // The field of an upper layer (the base layer for Tilemap).
    platform::TileLayer*& LayerRef(platform::MapLayer layer);
    platform::TileLayer* LayerOf(platform::MapLayer layer) const;
    void PutTile(platform::TileLayer* layer, const Cell& cell, const TilePtrConst& tile);
    TilePtrConst PictureTile(const std::string& name, const std::string& picture, float scale);
    TilePtrConst MarkerTile(const std::string& picture, platform::Color tint);

    // ---- authoring: fields ----
public:
    // Set before play by the scene configuration; no code path of the game changes them.
    bool isWalkableModificationMode = false;
    bool isSeaTileModificationMode = false;
    // ---- clicks on the map, movement range, ships, join markers and revealed mines ----
public:
    // What the next press on the map means.
    enum class ClickState {
        None = 0,
        UnitSelected = 1,
        ShowingMovementRange = 2,
        ShowingUnitRange = 3,
        ShowingJoinForces = 4,
        ActivateArtilleryShelling = 5,
        ActivateBattleshipBombardment = 6,
        ActivateSubmarineStriking = 7,
        ActivateStormAtSea = 8,
        SelectingLandGeneralToLoad = 9,
        SelectingUnloadDestination = 10,
    };
    ClickState currentClickState = ClickState::None;
    Cell selectedUnitPosition;  // the selected stack, city or strike source
    int selectedUnitID = 0;     // the selected stack's id; 0: no stack selected for a move
    double lastClickTime = 0;   // engine time of the last single press on an own stack; 0 after a double press
    float doubleClickTimeThreshold = 0.5f;
    Cell lastClickedTilePosition;
    // The camera that turns the pointer into a map cell (SetupMap takes it from the camera
    // manager), and the screens' widgets: a press over one of them is the widget's, not the map's.
    platform::Camera* mainCamera = nullptr;
    const platform::Canvas* interfaceCanvas = nullptr;

    // Per frame: the press on the map, then F5 redraws every cell from the saved map.
    void Update() override;
    void GetTileCoordinatesAtClick();
    // The wait that tells a single press from a double one, then the menu of its kind (1 own
    // stack, 2 foreign cell, 3 own city, 4 own resource site).
    platform::Routine HandleSingleClick(int optionsType);
    // Back to nothing selected at (0, 0, 0); the selected id and the drawn marks stay.
    void ClearSelectedUnit();

    // Marks where the stack at the cell may step, attack or join, and selects it.
    void ShowMovementRange(const Cell& unitPosition);
    // Whether the selected stack may step onto the cell. Reloads the Z and Y copies with their
    // relations and leaves the level the cell's owner holds towards the mover in relationsStatus.
    bool IsTileWithinMovementRange(const Cell& position);
    // The reach in cells of a ranged unit kind (0 for the others), with the Z cell copy's skills.
    int GetUnitRange(int unitType, int technologyLevel) const;
    // Takes every mark off the map around the cell and draws the cells it covered from their
    // entries again. Loads the Attacker copy for the cell's owner.
    void ClearRangeIndicator(const Cell& unitPosition);

    // Loading an army onto a fleet with enough transport ships and putting it ashore again.
    void HighlightLoadableGenerals(const Cell& admiralPosition);
    void HighlightUnloadableTiles(const Cell& admiralPosition);
    void ExecuteLoadUnitOperation(const Cell& admiralPos, const Cell& landGeneralPos);
    void ExecuteUnloadUnitOperation(const Cell& admiralPos, const Cell& unloadLandPos);
    // Free land to put an army ashore on: land, walkable, not impassable and empty (a cell the
    // store lacks: neither sea nor impassable in the map's tables).
    bool IsFreeLand(const Cell& cell, const TilePtr& entry) const;
    void ClearAllTemporaryIndicators();

    // Join markers around a commander, and one country's mines shown to another.
    bool HasAdjacentFriendlyGeneral(const Cell& position) const;
    void ShowJoinForcesIndicators(const Cell& sourceGeneralPosition);
    void RevealMines(int revealingPlayerID, int targetPlayerID);

protected:
    // A press the selection or the armed strike accepted goes to the move or to that strike.
    virtual void HandOverPress(const Cell& cell);

private:
    // A refused or reported action's message for the main map screen; none in a computer turn.
    void ShowMapMessage(int code);
    double EngineTime() const;
    void CancelSelection();
    void StartSingleClickWait(int optionsType);
    void PressInSelection(const Cell& cell, const TilePtr& entry);
    void PressInJoinForces(const Cell& cell, const TilePtr& entry);
    void PressInStrike(const Cell& cell);
    void PressInShips(const Cell& cell, const TilePtr& entry);
    // An arrow from the centre cell towards the neighbour at (dx, dy), on the layer.
    void PutArrow(platform::TileLayer* layer, const Cell& cell, int dx, int dy, const TilePtrConst& model,
                  platform::Color colour);
    // The badge of a stack at engineering work shown beside the marks, 0 for none.
    static int EngineeringMarkIndicator(const MapTileEntry& entry);
    void ClearCellLayers(const Cell& cell);
    // Cells whose layers the marks changed, so that clearing them knows what to draw again.
    std::vector<Cell> markedCells_;

    // ---- moving a stack, battles on entry, defeat and victory ----
public:
    // One step of the stack at `selectedUnitPosition` (id `selectedUnitID`) onto the cell: a
    // move, a capture, a mine, or a battle against a stack or a garrison, with its experience,
    // war news, the attacked computer country's answer, the redraw and the save. The human's
    // press and the computer players' moves both come here; only outside a computer turn does
    // it raise messages and requests. It always leaves the click state at None.
    void MoveSelectedUnit(const Cell& newPosition);
    // Whether a step of the stack onto the cell is refused because it needs an attack (a foreign
    // city, site or stack) and the stack has none left.
    static bool StepNeedsAttackLeft(const MapTileEntry& mover, const MapTileEntry& target);
    // The verdict from the map: GameEndStatus 0 while two or more countries own a cell, else
    // 1 when the human is the one left and 2 otherwise. Reloads the X copy for the human.
    void CheckForGameWin();
    // After a city changed hands: a former owner left without a city cell is out of the game.
    // The other computer countries answer the conquest, its relations are cleared, and its
    // cells, sites and stacks' units pass on (the cells to the conqueror, the units to its own
    // stocks).
    void CheckAndHandlePlayerDefeat(int defeatedPlayerID, int conqueringPlayerID);
    // Takes the stack off the cell and returns its units (not a carried army) to the owner's
    // stocks; a cell without a stack is left as it is.
    void RemoveUnitFromTile(const Cell& tilePosition);

private:
    struct Step;
    void FightBattle(Step& step, int warActionID, BattleCalculator::UnitList defenders, bool againstStack);
    void CaptureCity(Step& step);
    void CaptureSite(Step& step);
    void EnterMinedCell(Step& step, bool sea);
    void RecordWarNews(const Step& step, int battleOutcomeRank);
    void ReactToCapture(const Step& step);
    void MoveIn(Step& step);
    void FinishStep(Step& step);
    void SpendStep(MapTileEntry& mover, const Cell& from);
    void EndSelection(const Cell& from);
    void RedrawCell(const Cell& cell);

    // ---- Ranged strikes: range display, target clicks, shelling and the submarine strike ----
public:
    // What a shelling hits, chosen by the target click.
    enum class ArtilleryTargetType : int { MobileUnits = 0, CityGarrison = 1, ResourceGarrison = 2, EmptyTile = 3 };
    enum class BattleshipTargetType : int {
        LandUnit = 0,
        SeaUnit = 1,
        CityGarrison = 2,
        ResourceGarrison = 3,
        EmptyTile = 4,
    };
    using UnitList = std::vector<UnitsDataEntry>;

    // Marks the cells a strike of the unit type from the source can reach on the colour layer and
    // arms that strike's click state (a range only shown for types without a strike).
    void ShowUnitRange(const Cell& sourcePos, int unitType);
    // A press on a cell within reach while a strike is armed: the source and target are checked,
    // the target classified and the strike carried out, or refused with a message code. Each
    // leaves the click state at None.
    void HandleArtilleryTargetClick(const Cell& targetPosition);
    void HandleBattleshipTargetClick(const Cell& targetPosition);
    void HandleSubmarineTargetClick(const Cell& targetPosition);
    // Only records the target fleet and asks for the mission approval of the storm.
    void HandleStormAtSeaTargetClick(const Cell& targetPosition);

    // The garrison of the cell's city, else of its site, as new entries owned by entityOwner.
    static UnitList GetDefendersFromTileEntity(const MapTileEntry* tileEntry, int entityOwner);
    // Shelling: one attack of the source used, the outcome applied to the target cell,
    // experience, a war news row, the attacked computer country's answer, and the save.
    void PerformArtilleryAttack(const Cell& sourcePosition, const UnitList& attackingArtilleryUnits,
                                const Cell& targetPosition, const TilePtr& targetTileEntryOrNull,
                                const UnitList& actualUnitsTargetedByArtillery, ArtilleryTargetType targetType);
    void PerformBattleshipAttack(const Cell& sourcePosition, const UnitList& attackingBattleshipUnits,
                                 const Cell& targetPosition, const TilePtr& targetTileEntryOrNull,
                                 const UnitList& actualUnitsTargetedByBombardment, BattleshipTargetType targetType,
                                 bool targetIsNaval);
    void ApplyArtilleryLossesToTarget(const TilePtr& targetTileEntry,
                                      const BattleCalculator::ArtilleryStrikeResult& strikeResult,
                                      ArtilleryTargetType targetType, const Cell& targetPosition);
    void ApplyBattleshipLossesToTarget(const TilePtr& targetTileEntry,
                                       const BattleCalculator::NavyAttackResult& strikeResult,
                                       BattleshipTargetType targetType, const Cell& targetPosition);
    // A commander's experience for one destroyed unit of the type.
    static int GetExperienceForUnitDestroyed(int unitType);
    // Adds the experience to the stack's commander and puts the cell into the live store (not
    // the record); nothing without a commander or for an amount of 0 or less.
    void AwardExperienceToGeneral(const TilePtr& generalTileEntry, int experienceAmount);
    // Adds a battle's losses of both sides (unit types 1 to 14) to the war loss counters.
    void UpdateWarLossesFromBattleResult(const BattleCalculator::BattleResult& battleResult);
    // The submarines of the source fleet torpedo the target fleet; both fleets lose what the
    // stealth rules say, and the attacked country answers only when it saw the submarines.
    void PerformSubmarineStrike(const Cell& sourceSubmarinePosition, const Cell& targetFleetPosition);

private:
    struct Shelling;
    void PerformShelling(const Shelling& strike);
    void ApplyShellingLosses(const TilePtr& entry, const BattleCalculator::ArtilleryStrikeResult& result,
                             bool stackTarget, bool cityGarrison, bool resourceGarrison, const Cell& cell);
    // The war news row of a strike from the war record and the Attacker and Defender copies, the
    // results shown to the human, and the save.
    void FileStrikeNews(int turnNumber);
    // Into the live store and, with a current record, into the record; no redraw, no save.
    void StoreCellEntry(const Cell& cell, const TilePtr& entry);
    // A refusal shown by the main map screen; nothing during a computer turn.
    void RefuseStrike(int messageCode);
    // Marks off, click state None.
    void EndStrike(const Cell& source);
};

}  // namespace gridfront
