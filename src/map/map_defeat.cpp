// A country leaves the map when it holds no city cell any more, and the game ends when one
// country or none still owns a cell.
#include <algorithm>
#include <vector>

#include "map/cell_store.h"
#include "map/map_manager.h"
#include "map/map_tallies.h"
#include "state/database.h"
#include "state/zorv_handler.h"
#include "map/attack_reaction.h"

namespace gridfront {

namespace {

constexpr int kCountryDefeated = 999;

int PlayersOnMap(const Zorv_Handler& s) { return std::clamp(s.X.MapNumberPlayers, 0, kMaxPlayers); }

}  // namespace

void MapManager::CheckForGameWin() {
    Zorv_Handler& s = state_;
    // One walk counts the land of every country.
    const auto land = CountLandOwnOfAll(s);
    int survivors = 0, survivor = 0;
    for (int id = 1; id <= PlayersOnMap(s); ++id) {
        if (land[static_cast<std::size_t>(id)] > 0) ++survivors, survivor = id;
    }
    s.getPlayerDataX(kHumanPlayerID);
    s.GameEndStatus = 0;
    if (survivors == 0) s.GameEndStatus = 2;
    if (survivors == 1) s.GameEndStatus = survivor == kHumanPlayerID ? 1 : 2;
}

void MapManager::CheckAndHandlePlayerDefeat(int defeatedPlayerID, int conqueringPlayerID) {
    Zorv_Handler& s = state_;
    const int defeated = defeatedPlayerID, conqueror = conqueringPlayerID;
    if (CountPlayerCities(s, defeated)[0] > 0) return;
    const int players = PlayersOnMap(s);

    // The other computer countries still in the game answer the conquest by how they stand with
    // the conqueror. Answering changes no cell, so the map is counted once for all of them.
    {
        TallyPass pass(s);
        for (int p = 1; p <= players; ++p) {
            if (p == defeated || p == conqueror || !pass.IsPlayerActive(p)) continue;
            const TblPlayerData* row = Database::findPlayerData(p);
            if (!row || row->IsHuman != 0) continue;
            s.getCountryRelationsDataZ(p, players);
            const int level = RowEntry(s.Z.countryRelationsID, conqueror);
            PassTurnRelations::ProcessAIReactionToAttack(s, conqueror, p, kCountryDefeated, level);
        }
    }

    // Nobody keeps relations with a country that has left, and it keeps none.
    for (int a = 1; a <= players; ++a) {
        if (a == defeated) continue;
        s.getCountryRelationsDataZ(a, players);
        const auto& stored = s.Z.countryRelationsData;
        if (!stored || defeated < 0 || static_cast<std::size_t>(defeated) >= stored->size()) continue;
        if (static_cast<std::size_t>(defeated) >= s.Z.countryRelationsID.size()) continue;
        s.Z.countryRelationsID[static_cast<std::size_t>(defeated)] = 0;
        s.updateCountryRelationsZ(1, a);
    }
    s.getCountryRelationsDataZ(defeated, players);
    std::fill(s.Z.countryRelationsID.begin(), s.Z.countryRelationsID.end(), 0);
    s.updateCountryRelationsZ(1, defeated);

    // Its land passes to the conqueror; its stacks there go home to its stocks. The walk is over
    // a snapshot, since handing a cell over writes the store.
    std::vector<std::pair<Cell, TilePtr>> snapshot;
    snapshot.reserve(s.mapTileData.size());
    for (auto it = s.mapTileData.begin(); it != s.mapTileData.end(); ++it)
        if (const auto cell = it.cell(); cell && it->second) snapshot.emplace_back(*cell, it->second);
    for (const auto& [cell, tile] : snapshot) {
        if (tile->Ownership != defeated) continue;
        tile->Ownership = conqueror;
        if (tile->UnitsID >= 1 && tile->UnitsOwnership == defeated) RemoveUnitFromTile(cell);
        if (tile->ResourceID >= 1 && tile->ResourcesData) {
            for (ResourcesDataEntry& site : *tile->ResourcesData) {
                if (site.ResourceDesignatedID != tile->ResourceID) continue;
                if (site.ResourceOwnership == defeated) site.ResourceOwnership = conqueror;
                break;
            }
        }
        // Writes the record and draws the cell for its new owner, which stays its owner for the
        // rest of the walk, so the cell needs no second drawing.
        UpdateMapTile(cell, tile, conqueror);
    }
    SaveMapDataToDatabase();
    CheckForGameWin();
}

void MapManager::RemoveUnitFromTile(const Cell& tilePosition) {
    const TilePtr entry = GetTileData(tilePosition);
    if (!entry || entry->UnitsID < 1 || !entry->UnitsData) return;
    AddDisbandedUnitsZ(*this, entry->UnitsOwnership, entry->UnitsData, true);
    currentClickState = ClickState::None;
    selectedUnitID = 0;
    PutTile(overlayTilemap, tilePosition, nullptr);
    PutTile(textTilemap, tilePosition, nullptr);
    DeleteUnitsOnTile(*this, tilePosition);
    ClearSelectedUnit();
}

}  // namespace gridfront
