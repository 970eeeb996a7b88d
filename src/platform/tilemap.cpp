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

CellPos Grid::WorldToCell(Vec3 world) const {
    auto axis = [](float w, float origin, float size) {
        return size == 0 ? 0 : static_cast<int>(std::floor((w - origin) / size));
    };
    return {axis(world.x, position.x, cellSize.x), axis(world.y, position.y, cellSize.y), 0};
}

TileLayer::TileLayer(const Grid* grid, std::string name, std::string sortingLayerName, int sortingOrder)
    : grid_(grid), name_(std::move(name)), sortingLayerName_(std::move(sortingLayerName)), sortingOrder_(sortingOrder) {}

void TileLayer::SetTile(CellPos cell, std::shared_ptr<const Tile> tile) {
    bounds_.reset();
    ++version_;
    if (!tile) {
        cells_.erase(cell);
        return;
    }
    CellContent content;
    content.color = tile->color;
    content.transform = tile->transform;
    content.tile = std::move(tile);
    cells_[cell] = std::move(content);
}

std::shared_ptr<const Tile> TileLayer::GetTile(CellPos cell) const {
    auto it = cells_.find(cell);
    return it == cells_.end() ? nullptr : it->second.tile;
}

void TileLayer::SetColor(CellPos cell, Color color) {
    if (auto it = cells_.find(cell); it != cells_.end() && !(it->second.color == color)) {
        it->second.color = color;
        ++version_;
    }
}

Color TileLayer::GetColor(CellPos cell) const {
    auto it = cells_.find(cell);
    return it == cells_.end() ? Color::White() : it->second.color;
}

void TileLayer::SetTransform(CellPos cell, const CellTransform& transform) {
    if (auto it = cells_.find(cell); it != cells_.end() && !(it->second.transform == transform)) {
        it->second.transform = transform;
        ++version_;
    }
}

CellTransform TileLayer::GetTransform(CellPos cell) const {
    auto it = cells_.find(cell);
    return it == cells_.end() ? CellTransform{} : it->second.transform;
}

void TileLayer::ClearAllTiles() {
    cells_.clear();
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
    bounds_ = CellBounds{lo, {hi.x - lo.x + 1, hi.y - lo.y + 1, hi.z - lo.z + 1}};
    return *bounds_;
}

Vec3 TileLayer::CellToWorld(CellPos cell) const { return grid_->CellToWorld(cell) + position; }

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
    return {lo, {hi.x - lo.x, hi.y - lo.y, hi.z - lo.z}};
}

}  // namespace platform
