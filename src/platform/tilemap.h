#pragma once
// The map's tile layers: one grid carrying seven layers, drawn bottom to top. Each cell of a
// layer holds a tile (a sprite with a tint), a colour and its own offset, scale and rotation.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/texture.h"

namespace platform {

enum class MapLayer { Tilemap, Ownership, Overlay, Flags, Text, Indicator, Color };
inline constexpr std::size_t kMapLayerCount = 7;

// Sorting layer names in draw order, and the layers' object names.
inline constexpr std::array<std::string_view, kMapLayerCount> kSortingLayerNames = {
    "TilemapLayer", "OwnershipLayer", "OverlayLayer", "FlagsLayer", "TextLayer", "IndicatorLayer", "ColorLayer"};
inline constexpr std::array<std::string_view, kMapLayerCount> kLayerObjectNames = {
    "Tilemap", "OwnershipTilemap", "OverlayTilemap", "FlagsTilemap", "TextTilemap", "IndicatorTilemap", "ColorTilemap"};

// Placement of a tile in its cell, in world units and degrees (counter-clockwise).
struct CellTransform {
    Vec2 offset;
    Vec2 scale{1, 1};
    float rotation = 0;
    bool operator==(const CellTransform&) const = default;
};

struct Tile {
    std::string name;
    std::shared_ptr<const Sprite> sprite;  // none: the tile takes its cell but draws nothing
    Color color = Color::White();           // tint of the sprite
    CellTransform transform;                // placement the cell takes when the tile is set
};

struct CellContent {
    std::shared_ptr<const Tile> tile;
    Color color = Color::White();  // the tint the cell is drawn with
    CellTransform transform;
};

class Grid {
public:
    Vec3 cellSize{1, 1, 0};
    Vec3 position;

    // The lower left corner of a cell, and its centre.
    Vec3 CellToWorld(CellPos cell) const;
    Vec3 GetCellCenterWorld(CellPos cell) const;
    // The cell that holds a world point (z is 0).
    CellPos WorldToCell(Vec3 world) const;
};

class TileLayer {
public:
    // Top rows first and left to right within a row, so that what hangs below a cell (name
    // labels) lies over the row beneath.
    struct DrawOrder {
        bool operator()(const CellPos& a, const CellPos& b) const {
            if (a.z != b.z) return a.z < b.z;
            if (a.y != b.y) return a.y > b.y;
            return a.x < b.x;
        }
    };
    using Cells = std::map<CellPos, CellContent, DrawOrder>;

    TileLayer(const Grid* grid, std::string name, std::string sortingLayerName, int sortingOrder);
    TileLayer(const TileLayer&) = delete;
    TileLayer& operator=(const TileLayer&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSorting(std::string sortingLayerName, int order) {
        sortingLayerName_ = std::move(sortingLayerName);
        sortingOrder_ = order;
    }

    Vec3 position;              // the layer's own offset from the grid (z orders the layers)
    Vec2 tileAnchor{0.5f, 0.5f};  // where in its cell a tile's pivot sits
    bool visible = true;

    // Setting a tile gives the cell the tile's own colour and placement; none clears the cell.
    void SetTile(CellPos cell, std::shared_ptr<const Tile> tile);
    std::shared_ptr<const Tile> GetTile(CellPos cell) const;
    bool HasTile(CellPos cell) const { return Find(cell) != nullptr; }
    // What a cell holds; nullptr when it holds no tile.
    const CellContent* Find(CellPos cell) const;
    // Colour and placement of a cell that holds a tile (a cell without one ignores them).
    void SetColor(CellPos cell, Color color);
    Color GetColor(CellPos cell) const;
    void SetTransform(CellPos cell, const CellTransform& transform);
    CellTransform GetTransform(CellPos cell) const;
    void ClearAllTiles();
    std::size_t TileCount() const { return cells_.size(); }

    // The smallest box holding every cell with a tile; size 0 at the origin when there is none.
    CellBounds GetCellBounds() const;
    Vec3 CellToWorld(CellPos cell) const;
    const Grid& GetGrid() const { return *grid_; }
    const Cells& AllCells() const { return cells_; }
    // Counts the changes of what the layer holds (tiles, colours, placements).
    std::uint64_t Version() const { return version_; }

private:
    const Grid* grid_;
    std::string name_;
    std::string sortingLayerName_;
    int sortingOrder_ = 0;
    CellContent* FindCell(CellPos cell) const;
    void Index(CellPos cell, CellContent* content);
    void Regrow(CellPos cell);

    Cells cells_;
    // Lookups by coordinates in a flat grid over the box the layer's cells on plane 0 have
    // reached, row by row, each slot pointing at its content in cells_ (whose nodes never move),
    // since the map asks for cells far more often than it draws them in order. Cells elsewhere are
    // looked up in cells_.
    CellPos indexLo_;
    int indexWidth_ = 0, indexHeight_ = 0;
    std::vector<CellContent*> index_;
    mutable std::optional<CellBounds> bounds_;
    std::uint64_t version_ = 0;
};

// One grid with the seven layers of the game's map.
class TileMap {
public:
    TileMap();
    TileMap(const TileMap&) = delete;
    TileMap& operator=(const TileMap&) = delete;

    Grid grid;
    TileLayer& Layer(MapLayer layer) { return *layers_[static_cast<std::size_t>(layer)]; }
    const TileLayer& Layer(MapLayer layer) const { return *layers_[static_cast<std::size_t>(layer)]; }
    // By object name ("OverlayTilemap") or sorting layer name ("OverlayLayer").
    TileLayer* FindLayer(std::string_view name);

    void ClearAll();
    // The union of every layer's cell bounds.
    CellBounds Bounds() const;

private:
    std::array<std::unique_ptr<TileLayer>, kMapLayerCount> layers_;
};

}  // namespace platform
