// The map view of a game: the component itself, its marker tiles, the template copied into the
// seven layers, the camera fit, the live cells filled and the ownership frames.
#include <climits>

#include "map/camera_manager.h"
#include "map/cell_store.h"
#include "map/map_manager.h"
#include "platform/pictures.h"
#include "rules/maps.h"
#include "state/database.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {
using platform::Color;
using platform::MapLayer;
using platform::TileLayer;

// The base layer is not counted. Loops over kCreationOrder touch the six upper layers only, and
// the base is handled separately wherever it matters.
constexpr std::size_t kUpperLayers = 6;
// The upper layers in creation order: ownership, overlay, flags, text, indicator, colour.
constexpr MapLayer kCreationOrder[kUpperLayers] = {MapLayer::Ownership, MapLayer::Overlay, MapLayer::Flags,
                                                   MapLayer::Text,      MapLayer::Indicator, MapLayer::Color};

// The enum value is used as the index, so the name table must keep the order of MapLayer.
std::string_view ObjectName(MapLayer layer) { return platform::kLayerObjectNames[static_cast<std::size_t>(layer)]; }
// One number serves as both the sorting order and the z position of an upper layer, which keeps
// the two in step.
int Order(MapLayer layer) { return static_cast<int>(layer) + 1; }
}  // namespace

// Returns the member pointer by reference, so callers can fill it, as CreateTilemaps does, or null
// it, as LoadTilemap does on failure. A value that is not one of the six upper layers ends at the
// base layer.
TileLayer*& MapManager::LayerRef(MapLayer layer) {
    switch (layer) {
        case MapLayer::Ownership: return ownershipTilemap;
        case MapLayer::Overlay: return overlayTilemap;
        case MapLayer::Flags: return flagsTilemap;
        case MapLayer::Text: return textTilemap;
        case MapLayer::Indicator: return indicatorTilemap;
        case MapLayer::Color: return colorTilemap;
        case MapLayer::Tilemap: break;
    }
    return baseTilemap;
}

// The cast only lets the const lookup share the switch in LayerRef; the pointer is read and not
// changed.
TileLayer* MapManager::LayerOf(MapLayer layer) const { return const_cast<MapManager*>(this)->LayerRef(layer); }

bool MapManager::HasMapLayer(MapLayer layer) const { return LayerOf(layer) != nullptr; }

bool MapManager::HasBaseTile(const Cell& position) const { return baseTilemap && baseTilemap->HasTile(position); }

void MapManager::OnCreate() {
    // One manager is kept. A second one asks to be destroyed and returns before it loads the
    // catalogue or builds marker tiles, leaving Instance on the first.
    if (Instance && Instance != this) {
        GetEngine().Destroy(*this);
        return;
    }
    Instance = this;
    GameMaps::InitializeMaps();
    movementRangeIndicatorTile = MarkerTile("Images/movement/movement_arrow", {223, 255, 243, 255});
    unitRangeIndicatorTile = MarkerTile("Images/units/icon_target", {255, 209, 211, 255});
    joinForcesIndicatorTile = MarkerTile("Images/movement/join_forces_arrow", Color::White());
    unwalkableIndicatorTile = MarkerTile("Images/icons/icon_reddot", {255, 209, 211, 255});
    attackIndicatorTile = MarkerTile("Images/movement/war_action", Color::White());
    seaIndicatorTile = MarkerTile("Images/icons/icon_enter", Color::White());
    seaTileVisualFeedbackTile = MarkerTile("Images/icons/icon_enter", Color::White());
}

MapManager::TilePtrConst MapManager::MarkerTile(const std::string& picture, Color tint) {
    auto tile = std::make_shared<platform::Tile>();
    tile->name = picture;
    // The scale is the picture's width in pixels over the cell's width: 256 pixels on a cell 2
    // wide gives 128. If the picture is not found the tile still comes back with its name and
    // tint, but without a sprite, so the result is never null.
    if (auto texture = platform::Pictures::Get(picture))
        tile->sprite = platform::Sprite::Whole(texture, static_cast<float>(texture->Width()) / grid->cellSize.x);
    tile->color = tint;
    return tile;
}

// The order of the steps matters. The layers must exist before the template is copied into them,
// and the camera fit and the live cells both work from the layers as the copy leaves them. An
// unknown map name returns before anything on the screen is touched.
void MapManager::SetupMap(const std::string& mapName, CameraManager* mainCamera, const platform::Widget* topPanel,
                          const platform::Widget* bottomPanel, const platform::Widget* leftPanel,
                          const platform::Widget* rightPanel, bool isNewGame) {
    const MapData* mapData = GetMapData(mapName);
    if (!mapData) return;
    // The grid is the scene's own and already sits at z 0; there is no parent object to hang it on.
    grid->position.z = 0;
    ClearTilemaps();
    CreateTilemaps();
    LoadTilemap(mapData);
    AdjustCamera(mainCamera, topPanel, bottomPanel, leftPanel, rightPanel);
    // Presses on the map are read through the same camera.
    if (mainCamera && mainCamera->mainCamera) this->mainCamera = mainCamera->mainCamera;
    InitializeTileData(*mapData);
    const int mapNumber = Maps::getMapNumberByMapName(mapName);
    CreateOwnershipFrameTiles(mapNumber);
    // A map without a positive number still gets its tiles, camera, live cells and frames, but no
    // record work, no mapLoaded flag and no indicators.
    if (mapNumber <= 0) return;
    // For a new game the loadMapData callback, if one is set, runs before the save, so whatever it
    // leaves in the live cells is included. Otherwise the cells are only redrawn from the current
    // record.
    if (isNewGame) {
        if (loadMapData) loadMapData(mapNumber);
        SaveMapDataToDatabase();
        UpdateCurrentMapDataFromMap();
    } else {
        UpdateMapFromCurrentMapData();
    }
    if (!state_.isAITurnInProgress) state_.mapLoaded = true;
    ShowUnwalkableIndicators(mapName);
    ShowSeaTileIndicators(mapName);
}

// The cached entry is preferred and LoadMapData is the fallback. The result points into the cache
// in the first case, so it must not be kept past a change to that map; null means neither source
// knows the name.
const MapManager::MapData* MapManager::GetMapData(const std::string& mapName) {
    const auto& cached = GameMaps::MapsData();
    if (auto it = cached.find(mapName); it != cached.end()) return &it->second;
    return GameMaps::LoadMapData(mapName);
}

// Empties the layers but keeps the pointers, so CreateTilemaps can go on using them.
void MapManager::ClearTilemaps() {
    if (baseTilemap) baseTilemap->ClearAllTiles();
    for (MapLayer layer : kCreationOrder)
        if (TileLayer* existing = LayerRef(layer)) existing->ClearAllTiles();
}

void MapManager::CreateTilemaps() {
    for (MapLayer layer : kCreationOrder) {
        // A reference to the member, so the assignment below fills the field itself. A field that
        // is already set is left alone, which makes repeated setups harmless to it.
        TileLayer*& field = LayerRef(layer);
        if (field) continue;
        field = tileMap.FindLayer(ObjectName(layer));
        if (!field) field = CreateTilemapLayer(std::string(ObjectName(layer)), Order(layer), static_cast<float>(Order(layer)));
    }
}

// Looks the layer up and prepares it, but does not add one to the scene: a name the scene lacks
// gives null, and callers have to allow for that.
TileLayer* MapManager::CreateTilemapLayer(const std::string& layerName, int sortingOrder, float zPosition) {
    // The scene's map carries all seven layers by name; an upper layer is the one of that name.
    TileLayer* layer = tileMap.FindLayer(layerName);
    if (!layer) return nullptr;
    layer->SetSorting(layer->SortingLayerName(), sortingOrder);
    layer->position = {0, 0, zPosition};
    layer->tileAnchor = {0.5f, 0.5f};
    return layer;
}

void MapManager::LoadTilemap(const MapData* mapData) {
    // Each failure path ends here. The upper layer fields become null, so HasMapLayer answers
    // false for them, while the base layer pointer is kept.
    auto drop = [this] {
        for (MapLayer layer : kCreationOrder) LayerRef(layer) = nullptr;
    };
    if (!mapData || !baseTilemap) return drop();
    // Cleared before the template is looked up, so a failure further down leaves an empty base
    // layer and not the terrain of the previous map.
    baseTilemap->ClearAllTiles();
    const auto& templates = GameMaps::MapTemplates();
    auto found = templates.find(mapData->Name);
    if (found == templates.end() || !found->second) return drop();
    const MapTemplate& source = *found->second;
    // The template as a map of its own: its terrain layer, and no upper layers (the templates
    // carry terrain only).
    platform::TileMap copy;
    copy.grid.cellSize = grid->cellSize;
    TileLayer& terrain = copy.Layer(MapLayer::Tilemap);
    for (const auto& cell : source.cells)
        if (cell.hasTile) terrain.SetTile(cell.cell, PictureTile(cell.picture, cell.picture, 1));
    // A template without a single tile is treated like a missing one.
    if (terrain.TileCount() == 0) return drop();
    for (MapLayer layer : kCreationOrder)
        if (TileLayer* own = LayerRef(layer)) own->ClearAllTiles();
    CopyTiles(&terrain, baseTilemap);
    for (MapLayer layer : kCreationOrder) CopyTiles(&copy.Layer(layer), LayerRef(layer));
    baseTilemap->position.z = 1;
    // The base gets order 1 here, and each upper layer gets its own from Order below.
    baseTilemap->SetSorting(std::string(platform::kSortingLayerNames[0]), 1);
    for (MapLayer layer : kCreationOrder)
        if (TileLayer* own = LayerRef(layer)) {
            own->position.z = static_cast<float>(Order(layer));
            own->SetSorting(std::string(platform::kSortingLayerNames[static_cast<std::size_t>(layer)]), Order(layer));
        }
}

// Copies only cells that hold a tile, so a tile already in the destination survives where the
// source is empty. The end of the bounds is exclusive: a position of -2 with a size of 4 visits
// -2, -1, 0 and 1.
void MapManager::CopyTiles(const TileLayer* source, TileLayer* destination) {
    if (!source || !destination || source->TileCount() == 0) return;
    const platform::CellBounds b = source->GetCellBounds();
    for (int z = b.position.z; z < b.position.z + b.size.z; ++z)
        for (int y = b.position.y; y < b.position.y + b.size.y; ++y)
            for (int x = b.position.x; x < b.position.x + b.size.x; ++x)
                if (auto tile = source->GetTile({x, y, z})) destination->SetTile({x, y, z}, std::move(tile));
}

void MapManager::AdjustCamera(CameraManager* camera, const platform::Widget* topPanel,
                              const platform::Widget* bottomPanel, const platform::Widget* leftPanel,
                              const platform::Widget* rightPanel) {
    if (!camera) return;
    camera->AdjustCamera(baseTilemap, overlayTilemap, ownershipTilemap, flagsTilemap, textTilemap, indicatorTilemap,
                         colorTilemap, topPanel, bottomPanel, leftPanel, rightPanel, false, false, std::nullopt,
                         std::nullopt);
}

// Fills the live store in one of two ways: from the saved record when one fits this map, else with
// a new empty entry for each cell of the box around all layers. The second way needs the tiles to
// be in place already.
void MapManager::InitializeTileData(const MapData& mapData) {
    state_.mapTileData = TileStore{};
    const int mapNumber = Maps::getMapNumberByMapName(mapData.Name);
    const auto record = Database::GetMapData(mapNumber);
    // The stored record is used only when the map number is positive, the record carries that same
    // number and the database reports the map as created.
    if (mapNumber > 0 && record && record->MapID == mapNumber && Database::verifyMapCreated()) {
        LoadMapDataFromDatabase(mapNumber);
        return;
    }
    bool any = false;
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN, z0 = 0, z1 = 1;
    for (TileLayer* layer : {baseTilemap, ownershipTilemap, overlayTilemap, flagsTilemap, textTilemap,
                             indicatorTilemap, colorTilemap}) {
        if (!layer || layer->TileCount() == 0) continue;
        const platform::CellBounds b = layer->GetCellBounds();
        // The z range is taken from the first layer that has tiles; only x and y grow to cover the
        // others.
        if (!any) z0 = b.position.z, z1 = b.position.z + b.size.z;
        any = true;
        minX = std::min(minX, b.position.x), minY = std::min(minY, b.position.y);
        // The maxima are exclusive ends. A layer at x -3 with size 6 and another at x 0 with size
        // 8 give minX -3 and maxX 8, so 11 columns.
        maxX = std::max(maxX, b.position.x + b.size.x), maxY = std::max(maxY, b.position.y + b.size.y);
    }
    // Without this the limits would still be INT_MAX and INT_MIN, and the subtractions below would
    // overflow.
    if (!any) return;
    // Each side is widened before the product, so a large box is not multiplied in int.
    state_.mapTileData.reserve(static_cast<std::size_t>(maxX - minX) * static_cast<std::size_t>(maxY - minY) *
                               static_cast<std::size_t>(z1 - z0));
    // The whole box is filled, including cells where no layer has a tile.
    for (int z = z0; z < z1; ++z)
        for (int y = minY; y < maxY; ++y)
            for (int x = minX; x < maxX; ++x) state_.mapTileData.set(Cell{x, y, z}, NewEmptyTile(state_, {x, y, z}));
}

// Tiles and labels kept from the previous map are dropped first, then one frame is built per
// player number from 1 up to MapNumberPlayers.
void MapManager::CreateOwnershipFrameTiles(int mapNumber) {
    ownershipFrameTiles.clear();
    flagIndicatorTiles.clear();
    pictureTiles_.clear();
    labelTextures_.clear();
    labelTiles_.clear();
    labelFits_.clear();
    labelPlaces_.clear();
    for (int number = 1; number <= state_.X.MapNumberPlayers; ++number) {
        const auto colour = platform::ParseHtmlColor(Maps::getOwnershipColorByString(mapNumber, number));
        // A number whose colour does not parse, or whose scaled tile is null, gets no entry, so a
        // lookup in ownershipFrameTiles must allow for a missing key.
        if (!colour) continue;
        if (auto frame = CreateScaledTile(CreateFrameTile(*colour, 5), ownershipTilemap))
            ownershipFrameTiles[number] = std::move(frame);
    }
}

void MapManager::RefreshAllTilesFromData() {
    if (state_.currentMapData) UpdateMapFromCurrentMapData();
}

}  // namespace gridfront
