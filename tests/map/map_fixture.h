#pragma once
// A fresh save, central state and map engine for each test, playing map 23 (it has sea and
// impassable cells), with helpers that put cells on the live store and the map record.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "map/cell_store.h"
#include "map/map_manager.h"
#include "rules/maps.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"
#include "support/game_fixture.h"

namespace gridfront::maptest {

class MapTest : public testsupport::GameTest {
protected:
    void SetUp() override { Start(); }
    void Fresh() {
        map.reset();
        GameTest::Fresh();
        Start();
    }
    Zorv_Handler& S() { return globals.State(); }
    MapManager& Map() { return *map; }

    // A record current and registered with the save, as a game in progress has it.
    std::shared_ptr<TblMapData> CurrentRecord() {
        auto record = std::make_shared<TblMapData>(23, 1, 64, 40, 0, 0, 0, nullptr);
        S().currentMapData = record;
        Database::UpdateMapData(record);
        return record;
    }
    // A cell on the live store only.
    TilePtr StoreCell(const Cell& cell) {
        auto tile = std::make_shared<MapTileEntry>();
        tile->TileLocation = cell;
        S().mapTileData.set(cell, tile);
        return tile;
    }
    bool SaveWritten() { return std::filesystem::exists(globals.Dir() / SaveManager::kFileName); }
    void ForgetSaveFile() { std::filesystem::remove(globals.Dir() / SaveManager::kFileName); }

    static Cell SeaCell() { return Maps::seaTilesMap(23).front(); }
    static Cell UnwalkableCell() { return Maps::unwalkableTilesMap(23).front(); }
    // A cell in neither table of map 23.
    static Cell PlainCell() {
        for (int x = 0;; ++x) {
            const Cell c{x, 0, 0};
            if (!Maps::IsTileSea(Maps::selectedMapName(23), c) && !Maps::IsTileUnwalkable(Maps::selectedMapName(23), c))
                return c;
        }
    }

    std::unique_ptr<MapManager> map;

private:
    void Start() {
        SaveManager::game() = GameStateData{};
        ForgetSaveFile();
        S().currentMapName = Maps::selectedMapName(23);
        map = std::make_unique<MapManager>(S());
    }
};

inline SharedList<UnitsDataEntry> Units(std::vector<UnitsDataEntry> groups) { return NewList(std::move(groups)); }

}  // namespace gridfront::maptest
