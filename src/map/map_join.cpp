// Joining forces on the map: whether a commander has a friendly one beside it and the markers on
// the neighbours it can join; and one country's mines shown to another after a spy found them.
#include <cmath>

#include "map/cell_store.h"
#include "map/map_manager.h"
#include "state/zorv_handler.h"

namespace gridfront {

// Compares the owners of the cells and accepts a commander of either kind, so true does not
// promise that ShowJoinForcesIndicators, which also wants the same type, marks that neighbour.
// Neighbours without an entry are passed over.
bool MapManager::HasAdjacentFriendlyGeneral(const Cell& position) const {
    const TilePtr centre = GetTileData(position);
    if (!centre) return false;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            const TilePtr n = GetTileData({position.x + dx, position.y + dy, position.z});
            if (n && n->Ownership == centre->Ownership && n->UnitsGeneralID > 0) return true;
        }
    return false;
}

void MapManager::ShowJoinForcesIndicators(const Cell& source) {
    const TilePtr commander = GetTileData(source);
    if (!commander || commander->UnitsGeneralID <= 0) {
        currentClickState = ClickState::None;
        return;
    }
    // The owner is taken from the stack, while neighbours are matched by their cell's Ownership.
    const int owner = commander->UnitsOwnership, type = commander->UnitsGeneralType;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            const Cell cell{source.x + dx, source.y + dy, source.z};
            if (indicatorTilemap) {
                // Takes the old flag off to make room for the arrow; a neighbour that cannot join
                // gets its flag or badge below. The cell is noted even if nothing is then drawn on
                // it, because its layer has already changed.
                PutTile(flagsTilemap ? flagsTilemap : indicatorTilemap, cell, nullptr);
                markedCells_.push_back(cell);
            }
            const TilePtr n = GetTileData(cell);
            if (!HasBaseTile(cell) || !n) continue;
            // A commander of the same kind, or a city: any for an army, one on land for a fleet.
            const bool joins = n->Ownership == owner &&
                               ((n->UnitsGeneralID > 0 && n->UnitsGeneralType == type) ||
                                (n->CityID > 0 && (type == 1 || (type == 2 && !n->IsSeaTile))));
            if (joins) {
                PutArrow(flagsTilemap, cell, dx, dy, joinForcesIndicatorTile,
                         joinForcesIndicatorTile ? joinForcesIndicatorTile->color : platform::Color::White());
                continue;
            }
            const bool stackAlone = n->UnitsID > 0 && n->CityID <= 0 && n->ResourceID <= 0;
            // Beside a city or site the flag is shown; only a stack standing alone can show its
            // engineering badge instead.
            if (!stackAlone) {
                if (n->Ownership >= 1) PutTile(flagsTilemap, cell, GetOrCreateFlagTile(n->Ownership));
            } else if (const int badge = EngineeringMarkIndicator(*n)) {
                PutTile(indicatorTilemap, cell, GetOrCreateIndicatorTile(badge, n->Ownership));
            } else {
                PutTile(flagsTilemap, cell, GetOrCreateFlagTile(n->Ownership));
            }
        }
    // The presses of the join state read the commander from the selection.
    selectedUnitPosition = source;
    currentClickState = ClickState::ShowingJoinForces;
}

// Adds the target's mined cells to the revealer's row of the record's table. The insert succeeds
// only for cells not yet in it, so a repeated reveal redraws nothing and writes no save.
void MapManager::RevealMines(int revealingPlayerID, int targetPlayerID) {
    const auto record = state_.currentMapData;
    if (!record) return;
    auto table = record->RevealedMinesData();
    if (!table) table = std::make_shared<RevealedMinesTable>();
    CellSet& seen = (*table)[revealingPlayerID][targetPlayerID];
    std::vector<Cell> fresh;
    for (auto it = state_.mapTileData.begin(); it != state_.mapTileData.end(); ++it) {
        const TilePtr& entry = it->second;
        const auto cell = it.cell();
        if (!entry || !cell || entry->Ownership != targetPlayerID) continue;
        const int kind = entry->OverlayID;
        // Kinds 4 and 9 are the ones whose picture depends on being revealed; 7 and 10 are drawn
        // as commander portraits and are recorded all the same.
        if ((kind == 4 || kind == 7 || kind == 9 || kind == 10) && seen.insert(*cell)) fresh.push_back(*cell);
    }
    record->SetRevealedMinesData(table);
    // The table must be in place before the redraw, because UpdateTileVisuals reads
    // revealedMinesData to decide whether a mine shows.
    revealedMinesData = record->RevealedMinesData();
    for (const Cell& cell : fresh)
        if (const TilePtr entry = GetTileData(cell)) UpdateTileVisuals(cell, *entry, entry->Ownership);
    if (!fresh.empty()) SaveMapDataToDatabase();
}

}  // namespace gridfront
