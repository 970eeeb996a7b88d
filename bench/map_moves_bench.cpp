// One step of the human's general into a battle on map 23 with every starting position placed
// (twelve countries), in a new game made as the new-game screens make it: the battle, the war
// news, the answer of the attacked country, the marks cleared and the map redrawn around the
// step, and the whole game saved. Target: at most 15 ms.
// state.range(0): 0 the opening as placed; 1 every cell of the map in the saved map and owned,
// as late in a game.
#include <benchmark/benchmark.h>

#include "bench_folder.h"
#include "game/game_start.h"
#include "map/cell_store.h"
#include "map/map_manager.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "playtest.h"
#include "rules/maps.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace {

using namespace gridfront;

constexpr int kMap = 23;
constexpr int kDifficulty = 3;

// A free land cell beside the cell: no stack, city or site, not sea and not impassable.
std::optional<Cell> FreeLandBeside(MapManager& map, const Cell& cell) {
    const std::string& name = map.State().currentMapName;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const Cell c{cell.x + dx, cell.y + dy, 0};
            if ((dx == 0 && dy == 0) || !map.HasBaseTile(c)) continue;
            if (Maps::IsTileSea(name, c) || Maps::IsTileUnwalkable(name, c)) continue;
            const TilePtr t = map.GetTileData(c);
            if (t && (t->UnitsID > 0 || t->CityID > 0 || t->ResourceID > 0 || t->IsSeaTile)) continue;
            return c;
        }
    return std::nullopt;
}

void BM_MoveSelectedUnitIntoBattle(benchmark::State& state) {
    bench::BenchFolder folder;
    SaveManager::Unload();
    SaveManager::Load();
    platform::Random::Seed(7);
    {
        platform::Engine engine;
        const GameServices services = StartGameServices(engine, [](std::string_view) { return true; });
        engine.Frame(1.0 / 60);
        const playtest::NewGameOutcome made = playtest::CreateNewGame(engine, services, {kMap, kDifficulty, 1});
        if (!made.error.empty()) {
            state.SkipWithError(made.error.c_str());
            return;
        }
        Zorv_Handler& zh = services.state;
        MapManager& map = services.map;
        if (state.range(0) == 1) {
            int owner = 0;
            for (const auto& [cell, content] : map.baseTilemap->AllCells()) {
                const Cell c{cell.x, cell.y, 0};
                if (map.GetTileData(c) || Maps::IsTileUnwalkable(zh.currentMapName, c)) continue;
                TilePtr t = NewEmptyTile(zh, c);
                t->Ownership = 1 + owner++ % 12;
                zh.mapTileData.set(c, t);
            }
            map.SaveMapDataToDatabase();
        }

        // The human's general, and a free cell beside it for country 2's army.
        std::optional<Cell> from, to;
        for (auto it = zh.mapTileData.begin(); it != zh.mapTileData.end() && !to; ++it) {
            const TilePtr& t = it->second;
            if (!t || t->UnitsID < 1 || t->UnitsOwnership != 1 || t->UnitsGeneralType != 1) continue;
            from = it.cell();
            to = FreeLandBeside(map, *from);
        }
        if (!to) {
            state.SkipWithError("no free land beside the human's general on map 23");
            return;
        }
        const MapTileEntry general = *map.GetTileData(*from);
        const TilePtr beforeTarget = map.GetTileData(*to);
        const MapTileEntry target = beforeTarget ? *beforeTarget : MapTileEntry{};

        for (auto _ : state) {
            state.PauseTiming();
            // The same battle each time: the general back on its cell with its army, country 2's
            // army beside it, at level 5 and not yet answered this turn, no news yet.
            auto mover = std::make_shared<MapTileEntry>(general);
            mover->UnitsData = NewList(Items(general.UnitsData));
            mover->UnitsGeneralSkills = NewList(Items(general.UnitsGeneralSkills));
            for (auto& u : *mover->UnitsData) u.UnitQuantity *= 10;
            zh.mapTileData.set(*from, mover);
            auto enemy = std::make_shared<MapTileEntry>(target);
            enemy->TileLocation = *to;
            enemy->Ownership = 2;
            enemy->OverlayID = 3;
            enemy->UnitsID = 999;
            enemy->UnitsOwnership = 2;
            enemy->UnitsGeneralID = 99;
            enemy->UnitsGeneralType = 1;
            enemy->UnitsData = NewList<UnitsDataEntry>({{1, 2, 1, 500}, {2, 2, 3, 20}});
            zh.mapTileData.set(*to, enemy);
            for (auto& row : SaveManager::game().tblCountryRelations)
                if (row.CRPlayerID == 1 || row.CRPlayerID == 2)
                    row.CountryRelationsCountryData[row.CRPlayerID == 1 ? 2 : 1] = 5;
            for (auto& row : SaveManager::game().tblRelationsActions)
                std::fill(row.RelationsActionsData.begin(), row.RelationsActionsData.end(), 0);
            SaveManager::game().tblWarNews.clear();
            SaveManager::game().tblRelationsNews.clear();
            map.selectedUnitPosition = *from;
            map.selectedUnitID = mover->UnitsID;
            state.ResumeTiming();

            map.MoveSelectedUnit(*to);
        }
        if (SaveManager::game().tblWarNews.size() != 1) state.SkipWithError("the step fought no battle");
        state.counters["cells"] = static_cast<double>(zh.mapTileData.size());
    }
    SaveManager::Unload();
}
BENCHMARK(BM_MoveSelectedUnitIntoBattle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
