// Where a stack may step: the marks around a selected stack, the rule a step must pass, the reach
// of the ranged units, and taking the marks off the map again.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

#include "map/cell_store.h"
#include "map/map_manager.h"
#include "rules/maps.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {
using platform::MapLayer;

constexpr int kJoinForcesSkill = 4;
// Every map fits in this many cells around any of its cells.
constexpr int kClearRadius = 150;

enum class Mark { None, Move, Attack, Join };

int Clamped(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}
}  // namespace

int MapManager::EngineeringMarkIndicator(const MapTileEntry& entry) {
    const int turns = entry.EngineeringIndicator;
    if (turns < 0) return 0;
    switch (entry.OverlayID) {
        case 6: return turns > 0 ? 14 : 13;
        case 7: return turns > 0 ? 2 : 3;
        case 8: return 5;
        case 10: return turns > 0 ? 20 : 19;
        case 11: return 18;
        default: return 0;
    }
}

void MapManager::PutArrow(platform::TileLayer* layer, const Cell& cell, int dx, int dy, const TilePtrConst& model,
                          platform::Color colour) {
    if (!layer || !model) return;
    auto arrow = std::make_shared<platform::Tile>();
    arrow->name = model->name;
    arrow->sprite = model->sprite;
    arrow->color = colour;
    // The pictures point right (to +x); turned anticlockwise to point from the centre cell to this one.
    arrow->transform.rotation =
        static_cast<float>(std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * 180.0 / std::numbers::pi);
    layer->SetTile(cell, std::move(arrow));
    markedCells_.push_back(cell);
}

void MapManager::ClearCellLayers(const Cell& cell) {
    for (platform::TileLayer* layer :
         {overlayTilemap, ownershipTilemap, flagsTilemap, textTilemap, indicatorTilemap, colorTilemap})
        PutTile(layer, cell, nullptr);
}

void MapManager::ShowMovementRange(const Cell& unitPosition) {
    const TilePtr source = GetTileData(unitPosition);
    if (!source || source->UnitsID <= 0) {
        currentClickState = ClickState::None;
        return;
    }
    const int owner = source->UnitsOwnership, type = source->UnitsGeneralType;
    bool joins = false;
    for (const auto& skill : Items(source->UnitsGeneralSkills))
        joins = joins || (skill.SkillType == kJoinForcesSkill && skill.SkillLevel > 0);
    const std::string& map = state_.currentMapName;

    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            const Cell cell{unitPosition.x + dx, unitPosition.y + dy, unitPosition.z};
            PutTile(indicatorTilemap, cell, nullptr);
            markedCells_.push_back(cell);
            if (Maps::IsTileUnwalkable(map, cell)) continue;
            const TilePtr n = GetTileData(cell);
            Mark mark = Mark::None;
            if (!n) {
                const bool sea = Maps::IsTileSea(map, cell);
                if ((type == 1 && !sea) || (type == 2 && sea)) mark = Mark::Move;
            } else {
                const bool stack = n->UnitsID >= 1, ownStack = stack && n->UnitsOwnership == owner;
                const bool foreignStack = stack && n->UnitsOwnership != owner && n->UnitsOwnership != 0;
                const bool city = n->CityID >= 1, site = n->ResourceID >= 1, ownCell = n->Ownership == owner;
                if (joins && ownStack && n->UnitsGeneralType == type) mark = Mark::Join;
                else if (type == 2 && city && ownCell) mark = Mark::Join;
                else if (ownStack || (site && ownCell && !stack)) mark = Mark::None;
                else if (type == 1) {
                    if (n->IsSeaTile) mark = Mark::None;
                    else if (city) mark = ownCell ? Mark::Join : Mark::Attack;
                    else if (foreignStack && n->UnitsGeneralType == 1) mark = Mark::Attack;
                    else if (site) mark = Mark::Attack;
                    else if (!stack) mark = Mark::Move;
                } else if (type == 2) {
                    if (!n->IsSeaTile) mark = Mark::None;
                    else if (foreignStack && n->UnitsGeneralType == 2) mark = Mark::Attack;
                    else if (!stack) mark = Mark::Move;
                }
            }
            if (mark != Mark::None) {
                const TilePtrConst& model = mark == Mark::Move     ? movementRangeIndicatorTile
                                            : mark == Mark::Attack ? attackIndicatorTile
                                                                   : joinForcesIndicatorTile;
                PutArrow(indicatorTilemap, cell, dx, dy, model, platform::Color::White());
            } else if (n) {
                // What the mark would have covered: the owner's flag, or a stack's work in progress.
                if (n->Ownership >= 1) {
                    PutTile(flagsTilemap, cell, GetOrCreateFlagTile(n->Ownership));
                } else if (n->UnitsID >= 1 && n->CityID <= 0 && n->ResourceID <= 0) {
                    if (const int badge = EngineeringMarkIndicator(*n))
                        PutTile(indicatorTilemap, cell, GetOrCreateIndicatorTile(badge, n->Ownership));
                }
            }
        }
    selectedUnitPosition = unitPosition;
    currentClickState = ClickState::ShowingMovementRange;
    selectedUnitID = source->UnitsID;
}

bool MapManager::IsTileWithinMovementRange(const Cell& position) {
    const int dx = position.x - selectedUnitPosition.x, dy = position.y - selectedUnitPosition.y;
    if (std::abs(dx) > 1 || std::abs(dy) > 1) return false;
    const std::string& map = state_.currentMapName;
    if (Maps::IsTileUnwalkable(map, position)) return false;
    const TilePtr source = GetTileData(selectedUnitPosition);
    if (!source || source->UnitsID < 1) return false;
    const int mover = source->UnitsOwnership, type = source->UnitsGeneralType;

    bool sea = false;
    if (const TilePtr target = GetTileData(position)) {
        const int owner = target->Ownership;
        if (target->UnitsID >= 1 && owner == mover) return false;
        if (target->CityID >= 1 && owner == mover) return true;
        if (target->ResourceID >= 1 && owner == mover) return false;
        state_.relationsStatus = 0;
        if (mover >= 1 && owner >= 1) {
            state_.getPlayerDataZ(owner);
            state_.getCountryRelationsDataZ(state_.Z.PlayerID, state_.Z.MapNumberPlayers);
            state_.getPlayerDataY(mover);
            state_.getCountryRelationsDataY(state_.Y.PlayerID, state_.Y.MapNumberPlayers);
            // The level the cell's owner holds towards the mover; a country missing from the
            // relations reads as level 0.
            state_.relationsStatus = RowEntry(state_.Z.countryRelationsID, state_.Y.PlayerID);
        }
        const int overlay = target->OverlayID;
        if (owner == mover && overlay != 0 && overlay != 4 && overlay != 5 && overlay != 9) return false;
        if (owner >= 1 && state_.relationsStatus == 10) return false;
        sea = target->IsSeaTile;
    } else {
        sea = Maps::IsTileSea(map, position);
    }
    if (type == 1) return !sea;
    if (type == 2) return sea;
    return true;
}

int MapManager::GetUnitRange(int unitType, int technologyLevel) const {
    const CellCopy& z = state_.TileZ;
    const long long level = technologyLevel;
    switch (unitType) {
        case 4: return Clamped(level + (z.tExtraRangeArtillery >= 1 ? 3 : 1));
        case 12: return Clamped(3 * level + (z.tExtraRangeBattleships > 0 ? 6 : 3));
        case 13: return Clamped(2 * level + 3);
        case 14: return Clamped(2 * level + (z.tExtraRangeSubmarines > 0 ? 1 : 0));
        default: return 0;
    }
}

void MapManager::ClearRangeIndicator(const Cell& unitPosition) {
    // A centre without an entry (a selection whose cell has gone) still has its marks taken off.
    const TilePtr centre = GetTileData(unitPosition);
    int radius = kClearRadius;
    if (centre) {
        state_.getAttackerPlayerData(centre->Ownership);
        if (centre->UnitsID > 0)
            for (const auto& group : Items(centre->UnitsData))
                radius = std::max(radius, GetUnitRange(group.UnitType, state_.Attacker.TechArtillery));
    }
    auto within = [&](const Cell& cell) {
        return cell.z == unitPosition.z && std::abs(static_cast<long long>(cell.x) - unitPosition.x) <= radius &&
               std::abs(static_cast<long long>(cell.y) - unitPosition.y) <= radius && cell != unitPosition;
    };

    // Every routine that changes a cell draws it again itself, and every routine that marks a cell
    // remembers it: what is left to undo is the marks, on the cells remembered, on the colour
    // layer (which carries nothing else) and the mark pictures on the indicator layer (whose
    // badges stay as they are drawn). Each is drawn again from its entry, or emptied when it has
    // none. Walking every cell of the map instead cost more than the rest of a computer move.
    std::vector<Cell> redraw;
    std::vector<Cell> kept;
    for (const Cell& cell : markedCells_) (within(cell) ? redraw : kept).push_back(cell);
    markedCells_ = std::move(kept);
    const auto isMark = [&](const platform::Tile* tile) {
        if (!tile || !tile->sprite) return false;
        for (const TilePtrConst& mark :
             {movementRangeIndicatorTile, attackIndicatorTile, joinForcesIndicatorTile, unitRangeIndicatorTile})
            if (mark && mark->sprite == tile->sprite) return true;
        return false;
    };
    if (colorTilemap)
        for (const auto& [cell, content] : colorTilemap->AllCells())
            if (within(cell)) redraw.push_back(cell);
    if (indicatorTilemap)
        for (const auto& [cell, content] : indicatorTilemap->AllCells())
            if (within(cell) && isMark(content.tile.get())) redraw.push_back(cell);
    std::sort(redraw.begin(), redraw.end());
    redraw.erase(std::unique(redraw.begin(), redraw.end()), redraw.end());
    for (const Cell& cell : redraw) {
        if (!HasBaseTile(cell)) continue;
        // The redraw also sets the indicator and colour layers from the entry.
        if (const TilePtr entry = GetTileData(cell)) UpdateTileVisuals(cell, *entry, entry->Ownership);
        else if (!state_.mapTileData.contains(cell)) ClearCellLayers(cell);
    }

    if (centre) UpdateTileVisuals(unitPosition, *centre, centre->Ownership);
    else ClearCellLayers(unitPosition);
}

}  // namespace gridfront
