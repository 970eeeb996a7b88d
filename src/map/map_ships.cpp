// Armies at sea: a fleet with enough transport ships takes an army beside it on board and later
// puts it ashore on free land beside it, losing the share of the army that the lost transport
// ships carried.
#include <cmath>

#include "map/cell_store.h"
#include "map/map_manager.h"
#include "rules/maps.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {
// The unit type by which both loading and unloading find the transport ships in a fleet's list.
constexpr int kTransportShips = 11;
// The fewest transport ships that can take an army on board: a fleet with 20 loads it, one with 19
// is refused.
constexpr int kShipsToLoad = 20;
constexpr platform::Color kLoadArrow{0, 255, 0, 255};
constexpr platform::Color kUnloadArrow{0, 255, 255, 255};

// Only the first group of the type counts, even if the list holds another. The pointer leads into
// the fleet's own list, so use it before that list is replaced; null means the fleet has no such
// group.
const UnitsDataEntry* FirstTransportShips(const MapTileEntry& fleet) {
    for (const auto& group : Items(fleet.UnitsData))
        if (group.UnitType == kTransportShips) return &group;
    return nullptr;
}
}  // namespace

void MapManager::ClearAllTemporaryIndicators() {
    for (platform::TileLayer* layer : {indicatorTilemap, colorTilemap}) {
        // Either layer may be absent, and the other is still cleared.
        if (!layer) continue;
        // The badges go with the marks; the cells are remembered so that clearing them later draws
        // the badges again.
        for (const auto& [cell, content] : layer->AllCells()) markedCells_.push_back(cell);
        // Clearing comes after the walk, because an emptied layer could no longer tell which cells
        // were marked.
        layer->ClearAllTiles();
    }
}

void MapManager::HighlightLoadableGenerals(const Cell& admiralPosition) {
    selectedUnitPosition = admiralPosition;
    currentClickState = ClickState::SelectingLandGeneralToLoad;
    const TilePtr fleet = GetTileData(admiralPosition);
    // The selected position and click state are already set at this point; without a fleet here,
    // the marks drawn earlier stay as they are.
    if (!fleet || fleet->UnitsGeneralType != 2) return;
    ClearAllTemporaryIndicators();
    // Looks at the eight cells around the fleet; the middle one is the fleet itself.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            const Cell cell{admiralPosition.x + dx, admiralPosition.y + dy, admiralPosition.z};
            const TilePtr army = GetTileData(cell);
            // An arrow needs a stack of the fleet's own country on land, led by a general (type
            // 1), on a cell that the map lets units walk on.
            if (army && !army->IsSeaTile && army->UnitsID > 0 && army->UnitsOwnership == fleet->UnitsOwnership &&
                army->UnitsGeneralType == 1 && !Maps::IsTileUnwalkable(state_.currentMapName, cell))
                PutArrow(indicatorTilemap, cell, dx, dy, joinForcesIndicatorTile, kLoadArrow);
        }
}

void MapManager::HighlightUnloadableTiles(const Cell& admiralPosition) {
    selectedUnitPosition = admiralPosition;
    currentClickState = ClickState::SelectingUnloadDestination;
    const TilePtr fleet = GetTileData(admiralPosition);
    if (!fleet || !fleet->IsCarryingUnit) return;
    ClearAllTemporaryIndicators();
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            const Cell cell{admiralPosition.x + dx, admiralPosition.y + dy, admiralPosition.z};
            // The terrain comes from the map's own data and the rest from the cell's entry, so a
            // cell must pass both tests to get an arrow.
            if (!Maps::IsTileSea(state_.currentMapName, cell) && IsFreeLand(cell, GetTileData(cell)))
                PutArrow(indicatorTilemap, cell, dx, dy, joinForcesIndicatorTile, kUnloadArrow);
        }
}

void MapManager::ExecuteLoadUnitOperation(const Cell& admiralPos, const Cell& landGeneralPos) {
    const TilePtr fleetTile = GetTileData(admiralPos), armyTile = GetTileData(landGeneralPos);
    // A fleet carries one army at a time: loading a second would overwrite the LoadedUnit fields
    // and with them the first army.
    if (!fleetTile || !armyTile || fleetTile->UnitsGeneralType != 2 || armyTile->UnitsGeneralType != 1 ||
        fleetTile->IsCarryingUnit)
        return;
    MapTileEntry& fleet = *fleetTile;
    const MapTileEntry& army = *armyTile;
    const UnitsDataEntry* ships = FirstTransportShips(fleet);
    // Refused before anything is written, so army and fleet stay as they were.
    if (!ships || ships->UnitQuantity < kShipsToLoad) return ShowMapMessage(72);

    // From here the whole army is copied into the fleet's LoadedUnit fields. The army's owner is
    // not among them; unloading gives the landed units the fleet's owner.
    fleet.LoadedUnitID = army.UnitsID;
    fleet.IsCarryingUnit = true;
    fleet.LoadedUnitOriginalGeneralID = army.UnitsGeneralID;
    fleet.LoadedUnitOriginalGeneralType = army.UnitsGeneralType;
    fleet.LoadedUnitOriginalGeneralName = army.UnitsGeneralName;
    fleet.LoadedUnitOriginalExperienceUsed = army.UnitsGeneralExperienceUsed;
    fleet.LoadedUnitOriginalExperienceGot = army.UnitsGeneralExperienceGot;
    // The skills, like the units below, go into a new list, so the fleet does not share one with
    // the cell that is about to be emptied.
    fleet.LoadedUnitOriginalSkills = NewList(Items(army.UnitsGeneralSkills));
    fleet.LoadedUnitOriginalMovementUsed = army.UnitsMovementUsed;
    fleet.LoadedUnitOriginalMovementAllow = army.UnitsMovementAllow;
    fleet.LoadedUnitOriginalAttacksUsed = army.UnitsAttacksUsed;
    fleet.LoadedUnitOriginalAttacksAllow = army.UnitsAttacksAllow;
    fleet.LoadedUnitData = NewList(Items(army.UnitsData));
    // The yardstick for unloading: ships missing from this number later decide how much of the
    // army is lost.
    fleet.InitialTransportShipsWhenLoaded = ships->UnitQuantity;
    fleet.OverlayID = 3;
    UpdateMapTile(admiralPos, fleetTile, fleet.Ownership);
    // Must follow the copying, since army still refers to the entry on this cell.
    DeleteUnitsOnTile(*this, landGeneralPos);
    SaveMapDataToDatabase();
    if (!state_.isAITurnInProgress) state_.mapLoaded = true;
    ShowMapMessage(76);
}

void MapManager::ExecuteUnloadUnitOperation(const Cell& admiralPos, const Cell& unloadLandPos) {
    const TilePtr fleetTile = GetTileData(admiralPos);
    // Both refusals come before any change, so the army stays on board and another cell can be
    // tried.
    if (!fleetTile || !fleetTile->IsCarryingUnit) return ShowMapMessage(74);
    if (!IsFreeLand(unloadLandPos, GetTileData(unloadLandPos))) return ShowMapMessage(75);
    MapTileEntry& fleet = *fleetTile;
    const UnitsDataEntry* transport = FirstTransportShips(fleet);
    // No transport group left counts as 0 ships, which loses the whole army.
    const int ships = transport ? transport->UnitQuantity : 0;
    const int initial = fleet.InitialTransportShipsWhenLoaded;

    enum class Outcome { Landed, Casualties, Lost } outcome = Outcome::Landed;
    state_.wLoadedUnitLostCompletely = 0;
    state_.wLoadedUnitCasualty = 0;
    std::vector<UnitsDataEntry> landing = Items(fleet.LoadedUnitData);
    // A fleet that has gained ships since loading counts as complete. The test for initial also
    // keeps the division below from dividing by zero.
    if (ships >= initial || initial <= 0) {
        // Every transport ship is still there: the whole army lands.
    } else if (ships <= 0) {
        landing.clear();
        state_.wLoadedUnitLostCompletely = 1;
        outcome = Outcome::Lost;
    } else {
        // Each group loses the share of the transport ships lost on the way, rounded down.
        const float share = 1.0f - static_cast<float>(ships) / static_cast<float>(initial);
        // With 20 ships at loading and 15 now, the share is 0.25: a group of 10 loses 2 and lands
        // 8, while a group of 3 loses nobody.
        std::vector<UnitsDataEntry> survivors;
        bool hit = false;
        for (const UnitsDataEntry& group : landing) {
            const float lost = std::floor(share * static_cast<float>(group.UnitQuantity));
            // Casualties are reported only if some group really lost a unit; when rounding down
            // spares them all, the army counts as landed whole.
            if (lost >= 1) hit = true;
            const long long left = static_cast<long long>(group.UnitQuantity) - static_cast<long long>(lost);
            if (left >= 1)
                survivors.push_back({group.UnitDesignatedID, fleet.UnitsOwnership, group.UnitType,
                                     static_cast<int>(left)});
        }
        if (hit) outcome = Outcome::Casualties, state_.wLoadedUnitCasualty = 1;
        // Comes after the casualty test so that a total loss overrides it.
        if (survivors.empty()) outcome = Outcome::Lost, state_.wLoadedUnitLostCompletely = 1;
        landing = std::move(survivors);
    }

    if (!landing.empty()) {
        // The stack is rebuilt from the fields filled at loading, with 0 passed in front of the
        // movement and attack allowances in place of the used counts stored then.
        AddUnitsToTile(state_, unloadLandPos, fleet.LoadedUnitID, fleet.UnitsOwnership,
                       fleet.LoadedUnitOriginalGeneralID, fleet.LoadedUnitOriginalGeneralType,
                       fleet.LoadedUnitOriginalGeneralName, fleet.LoadedUnitOriginalExperienceUsed,
                       fleet.LoadedUnitOriginalExperienceGot, fleet.LoadedUnitOriginalSkills, 0,
                       fleet.LoadedUnitOriginalMovementAllow, 0, fleet.LoadedUnitOriginalAttacksAllow,
                       NewList(std::move(landing)), false, 0, 0, 0, "", 0, 0, nullptr, 0, 0, 0, 0, nullptr, 0);
        // The entry is fetched again now that the units stand on it. Landing also takes the land
        // for the fleet's country.
        if (const TilePtr landed = GetTileData(unloadLandPos)) {
            landed->OverlayID = 3;
            landed->Ownership = fleet.UnitsOwnership;
            UpdateMapTile(unloadLandPos, landed, fleet.UnitsOwnership);
        }
    } else if (outcome == Outcome::Landed) {
        // A fleet that carried a commander without units lands nobody.
        state_.wLoadedUnitLostCompletely = 1;
        outcome = Outcome::Lost;
    }
    // Done for every outcome, lost armies included, and only after the landing has read these
    // fields; the fleet can then load again.
    ClearCarried(fleet);
    UpdateMapTile(admiralPos, fleetTile, fleet.Ownership);
    SaveMapDataToDatabase();
    if (!state_.isAITurnInProgress) state_.mapLoaded = true;
    // 78 tells of an army lost, 77 of one landed whole and 79 of one landed with casualties.
    ShowMapMessage(outcome == Outcome::Lost ? 78 : outcome == Outcome::Landed ? 77 : 79);
}

}  // namespace gridfront
