/*
 * Converts between cells and world points and stores the tiles of a layered map. A layer keeps its
 * cells in an ordered map, which owns the contents, and mirrors those on plane 0 in a flat array
 * of pointers for quick lookups. Setting or clearing a tile must therefore change both together,
 * while colour and transform edits go through the pointer alone. Changes bump a version counter,
 * and those that can alter the bounds also drop the cached box, which the next bounds query
 * rebuilds.
 */
#include "platform/tilemap.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {

Vec3 Grid::CellToWorld(CellPos cell) const {
    return {position.x + cell.x * cellSize.x, position.y + cell.y * cellSize.y, position.z + cell.z * cellSize.z};
}

Vec3 Grid::GetCellCenterWorld(CellPos cell) const {
    const Vec3 corner = CellToWorld(cell);
    return {corner.x + cellSize.x / 2, corner.y + cellSize.y / 2, corner.z};
}

// Rounds down rather than towards zero, so points left of or below the origin land in the right
// cell: with size 1 and origin 0, -0.5 gives cell -1, not 0. An axis of size 0 gives cell 0
// instead of a division by zero.
CellPos Grid::WorldToCell(Vec3 world) const {
    auto axis = [](float w, float origin, float size) {
        return size == 0 ? 0 : static_cast<int>(std::floor((w - origin) / size));
    };
    return {axis(world.x, position.x, cellSize.x), axis(world.y, position.y, cellSize.y), 0};
}

TileLayer::TileLayer(const Grid* grid, std::string name, std::string sortingLayerName, int sortingOrder)
    : grid_(grid), name_(std::move(name)), sortingLayerName_(std::move(sortingLayerName)), sortingOrder_(sortingOrder) {}

namespace {
// No index grows past this many slots: cells scattered that far apart are looked up in the map.
constexpr long long kMostIndexSlots = 1LL << 22;
}  // namespace

// Inside the index box an empty slot is a final answer, so the ordered map is not asked again.
// Cells off plane 0 or outside the box fall through to it.
CellContent* TileLayer::FindCell(CellPos cell) const {
    if (cell.z == 0) {
        const long long x = static_cast<long long>(cell.x) - indexLo_.x, y = static_cast<long long>(cell.y) - indexLo_.y;
        if (x >= 0 && y >= 0 && x < indexWidth_ && y < indexHeight_)
            return index_[static_cast<std::size_t>(y * indexWidth_ + x)];
    }
    auto it = cells_.find(cell);
    return it == cells_.end() ? nullptr : const_cast<CellContent*>(&it->second);
}

const CellContent* TileLayer::Find(CellPos cell) const { return FindCell(cell); }

void TileLayer::Index(CellPos cell, CellContent* content) {
    if (cell.z != 0) return;
    long long x = static_cast<long long>(cell.x) - indexLo_.x, y = static_cast<long long>(cell.y) - indexLo_.y;
    if (x < 0 || y < 0 || x >= indexWidth_ || y >= indexHeight_) {
        if (!content) return;
        Regrow(cell);
        x = static_cast<long long>(cell.x) - indexLo_.x, y = static_cast<long long>(cell.y) - indexLo_.y;
        if (x < 0 || y < 0 || x >= indexWidth_ || y >= indexHeight_) return;  // left to the map
    }
    index_[static_cast<std::size_t>(y * indexWidth_ + x)] = content;
}

// Widens the index box to take in the cell and refills it from cells_. For a first cell at 0,0 the
// spare is 8 on either side, so the box runs from -8 to 8, 17 by 17 slots; a later cell at x = 9
// adds 9 spare columns on the right and nothing on the left.
void TileLayer::Regrow(CellPos cell) {
    const bool empty = indexWidth_ == 0;
    long long x0 = empty ? cell.x : std::min<long long>(indexLo_.x, cell.x);
    long long y0 = empty ? cell.y : std::min<long long>(indexLo_.y, cell.y);
    long long x1 = empty ? cell.x : std::max<long long>(indexLo_.x + indexWidth_ - 1LL, cell.x);
    long long y1 = empty ? cell.y : std::max<long long>(indexLo_.y + indexHeight_ - 1LL, cell.y);
    // Room to spare on the sides that grew, so that a map filled row by row regrows a few times only.
    const long long spareX = std::max(8LL, (x1 - x0 + 1) / 2), spareY = std::max(8LL, (y1 - y0 + 1) / 2);
    if (empty || cell.x < indexLo_.x) x0 -= spareX;
    if (empty || cell.x >= indexLo_.x + indexWidth_) x1 += spareX;
    if (empty || cell.y < indexLo_.y) y0 -= spareY;
    if (empty || cell.y >= indexLo_.y + indexHeight_) y1 += spareY;
    x0 = std::max<long long>(x0, INT_MIN), y0 = std::max<long long>(y0, INT_MIN);
    x1 = std::min<long long>(x1, INT_MAX), y1 = std::min<long long>(y1, INT_MAX);
    const long long width = x1 - x0 + 1, height = y1 - y0 + 1;
    // Width and height are tested before their product so that the product cannot overflow. On
    // refusal the old box and its pointers stay as they were.
    if (width > kMostIndexSlots || height > kMostIndexSlots || width * height > kMostIndexSlots) return;
    indexLo_ = {static_cast<int>(x0), static_cast<int>(y0), 0};
    indexWidth_ = static_cast<int>(width);
    indexHeight_ = static_cast<int>(height);
    index_.assign(static_cast<std::size_t>(width * height), nullptr);
    // The refill also brings in cells that were held in the map alone, because a null slot inside
    // the box would read as no tile.
    for (auto& [at, content] : cells_)
        if (at.z == 0 && at.x >= x0 && at.x <= x1 && at.y >= y0 && at.y <= y1)
            index_[static_cast<std::size_t>((at.y - y0) * width + (at.x - x0))] = &content;
}

void TileLayer::SetTile(CellPos cell, std::shared_ptr<const Tile> tile) {
    bounds_.reset();
    ++version_;
    if (!tile) {
        // The slot has to be cleared along with the node it points at.
        if (cells_.erase(cell) != 0) Index(cell, nullptr);
        return;
    }
    CellContent content;
    content.color = tile->color;
    content.transform = tile->transform;
    content.tile = std::move(tile);
    // Replacing in place keeps the node, and with it the pointer in the index.
    if (CellContent* held = FindCell(cell)) {
        *held = std::move(content);
        return;
    }
    CellContent& placed = cells_.emplace(cell, std::move(content)).first->second;
    Index(cell, &placed);
}

std::shared_ptr<const Tile> TileLayer::GetTile(CellPos cell) const {
    const CellContent* content = FindCell(cell);
    return content ? content->tile : nullptr;
}

void TileLayer::SetColor(CellPos cell, Color color) {
    if (CellContent* content = FindCell(cell); content && !(content->color == color)) {
        content->color = color;
        ++version_;
    }
}

Color TileLayer::GetColor(CellPos cell) const {
    const CellContent* content = FindCell(cell);
    return content ? content->color : Color::White();
}

void TileLayer::SetTransform(CellPos cell, const CellTransform& transform) {
    if (CellContent* content = FindCell(cell); content && !(content->transform == transform)) {
        content->transform = transform;
        ++version_;
    }
}

CellTransform TileLayer::GetTransform(CellPos cell) const {
    const CellContent* content = FindCell(cell);
    return content ? content->transform : CellTransform{};
}

void TileLayer::ClearAllTiles() {
    cells_.clear();
    // The index box keeps its size, so refilling the same area does not regrow it.
    std::fill(index_.begin(), index_.end(), nullptr);
    bounds_.reset();
    ++version_;
}

CellBounds TileLayer::GetCellBounds() const {
    if (bounds_) return *bounds_;
    if (cells_.empty()) return *(bounds_ = CellBounds{});
    CellPos lo{INT_MAX, INT_MAX, INT_MAX}, hi{INT_MIN, INT_MIN, INT_MIN};
    for (const auto& [cell, content] : cells_) {
        lo = {std::min(lo.x, cell.x), std::min(lo.y, cell.y), std::min(lo.z, cell.z)};
        hi = {std::max(hi.x, cell.x), std::max(hi.y, cell.y), std::max(hi.z, cell.z)};
    }
    // Both ends are cells that hold a tile, hence the + 1: x from 2 to 5 gives a size of 4.
    bounds_ = CellBounds{lo, {hi.x - lo.x + 1, hi.y - lo.y + 1, hi.z - lo.z + 1}};
    return *bounds_;
}

Vec3 TileLayer::CellToWorld(CellPos cell) const { return grid_->CellToWorld(cell) + position; }

// The layers keep a pointer to this object's grid, so a change to the grid's position or cell size
// shifts their cells at once.
TileMap::TileMap() {
    for (std::size_t i = 0; i < kMapLayerCount; ++i) {
        layers_[i] = std::make_unique<TileLayer>(&grid, std::string(kLayerObjectNames[i]),
                                                 std::string(kSortingLayerNames[i]), static_cast<int>(i) + 1);
        layers_[i]->position.z = static_cast<float>(i + 1);
    }
}

TileLayer* TileMap::FindLayer(std::string_view name) {
    for (auto& layer : layers_)
        if (layer->Name() == name || layer->SortingLayerName() == name) return layer.get();
    return nullptr;
}

void TileMap::ClearAll() {
    for (auto& layer : layers_) layer->ClearAllTiles();
}

CellBounds TileMap::Bounds() const {
    bool any = false;
    CellPos lo{}, hi{};
    for (const auto& layer : layers_) {
        // Empty layers are left out because their zero box at the origin would stretch the union.
        if (layer->TileCount() == 0) continue;
        const CellBounds b = layer->GetCellBounds();
        const CellPos m = b.Max();
        if (!any) {
            lo = b.position, hi = m, any = true;
            continue;
        }
        lo = {std::min(lo.x, b.position.x), std::min(lo.y, b.position.y), std::min(lo.z, b.position.z)};
        hi = {std::max(hi.x, m.x), std::max(hi.y, m.y), std::max(hi.z, m.z)};
    }
    if (!any) return {};
    // Max is treated as the end past the last cell, so the size is a plain difference.
    return {lo, {hi.x - lo.x, hi.y - lo.y, hi.z - lo.z}};
}

}  // namespace platform
