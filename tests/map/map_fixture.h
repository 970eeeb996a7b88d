#pragma once
// A fresh save, central state and map engine (in an engine of its own) for each test, playing
// map 23 (it has sea and impassable cells) unless a test sets another map up, with helpers that
// put cells on the live store and the map record.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "map/cell_store.h"
#include "map/map_manager.h"
#include "platform/engine.h"
#include "rules/maps.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"
#include "support/cells.h"
#include "support/game_fixture.h"

namespace gridfront::maptest {

class MapTest : public testsupport::GameTest {
protected:
    void SetUp() override { Start(); }
    void TearDown() override {
        engine_.reset();
        GameTest::TearDown();
    }
    // Everything afresh, for each case of a table.
    void Fresh() {
        engine_.reset();
        map_ = nullptr;
        GameTest::Fresh();
        Start();
    }
    Zorv_Handler& S() { return globals.State(); }
    Zorv_Handler& State() { return S(); }
    // The map engine, made on first use (its creation loads the map templates).
    MapManager& Map() {
        if (!map_) map_ = &GetEngine().Add<MapManager>(S());
        return *map_;
    }
    platform::Engine& GetEngine() {
        if (!engine_) engine_ = std::make_unique<platform::Engine>();
        return *engine_;
    }
    // Map n set up as the main map screen does it (its layers, the live cells and the frames),
    // for a continued game unless `newGame`.
    MapManager& SetUpMap(int mapNumber, bool newGame = false) {
        S().currentMapName = Maps::selectedMapName(mapNumber);
        S().currentMapID = mapNumber;
        S().X.MapNumberPlayers = Maps::selectedMapPlayers(mapNumber);
        Map().SetupMap(S().currentMapName, nullptr, nullptr, nullptr, nullptr, nullptr, newGame);
        return Map();
    }
    // Map 23's layers, with the live store emptied again: placements then meet missing cells.
    MapManager& LayersOnly() {
        SetUpMap(23);
        S().mapTileData.clear();
        return Map();
    }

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
        return testsupport::OnStore(S(), tile);
    }
    bool SaveWritten() { return std::filesystem::exists(globals.Dir() / SaveManager::kFileName); }
    void ForgetSaveFile() { std::filesystem::remove(globals.Dir() / SaveManager::kFileName); }

    static Cell SeaCell() { return Maps::seaTilesMap(23).front(); }
    static Cell UnwalkableCell() { return Maps::unwalkableTilesMap(23).front(); }
    // A cell of map 23 (x -29..34, y 1..40) in neither of its tables.
    static Cell PlainCell() {
        for (int y = 20;; --y)
            for (int x = 0; x <= 34; ++x) {
                const Cell c{x, y, 0};
                const std::string map = Maps::selectedMapName(23);
                if (!Maps::IsTileSea(map, c) && !Maps::IsTileUnwalkable(map, c)) return c;
            }
    }

private:
    void Start() {
        SaveManager::game() = GameStateData{};
        ForgetSaveFile();
        S().currentMapName = Maps::selectedMapName(23);
    }

    std::unique_ptr<platform::Engine> engine_;
    MapManager* map_ = nullptr;
};

inline SharedList<UnitsDataEntry> Units(std::vector<UnitsDataEntry> groups) { return NewList(std::move(groups)); }

}  // namespace gridfront::maptest
