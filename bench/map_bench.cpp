// The map engine on map 23 (2,560 cells, twelve countries) with every cell of the map in the
// store: right after the new game's set-up (Arg 0) and as a long game leaves it (Arg 1).
// Targets: redrawing every cell at most 5 ms; reloading the store from the record and saving it
// at most 15 ms; the land of all 12 owners at most 0.2 ms; one cell lookup at most 5 ns.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_game.h"
#include "map/cell_store.h"
#include "map/map_manager.h"
#include "map/map_tallies.h"
#include "state/zorv_handler.h"

namespace {

using namespace gridfront;

bench::Stage StageOf(const benchmark::State& state) {
    return state.range(0) == 0 ? bench::Stage::AfterSetUp : bench::Stage::Late;
}

// The whole map drawn again from the store, as after every reload of the map.
void BM_RedrawAllCells(benchmark::State& state) {
    bench::Map23Game game(StageOf(state));
    MapManager& map = game.Services().map;
    const TileStore& store = game.Services().state.mapTileData;
    for (auto _ : state) {
        for (auto it = store.begin(); it != store.end(); ++it)
            map.UpdateTileVisuals(it->second->TileLocation, *it->second, it->second->Ownership);
    }
    state.counters["cells"] = static_cast<double>(store.size());
}
BENCHMARK(BM_RedrawAllCells)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The turn's end: the store rebuilt from the map record, then written back and the file saved.
void BM_GetMapDataThenSave(benchmark::State& state) {
    bench::Map23Game game(StageOf(state));
    Zorv_Handler& zh = game.Services().state;
    MapManager& map = game.Services().map;
    for (auto _ : state) {
        GetMapData(zh, 23, &map);
        map.SaveMapDataToDatabase();
    }
    state.counters["cells"] = static_cast<double>(zh.mapTileData.size());
}
BENCHMARK(BM_GetMapDataThenSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CountPlayerLandOwnAllOwners(benchmark::State& state) {
    bench::Map23Game game(StageOf(state));
    const Zorv_Handler& zh = game.Services().state;
    for (auto _ : state) {
        int total = 0;
        for (int owner = 1; owner <= 12; ++owner) total += CountPlayerLandOwn(zh, owner);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_CountPlayerLandOwnAllOwners)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Every cell of the store looked up by its coordinates; the time per lookup is the item rate.
void BM_GetTileInfo(benchmark::State& state) {
    bench::Map23Game game(StageOf(state));
    const Zorv_Handler& zh = game.Services().state;
    std::vector<Cell> cells;
    for (const auto& [key, tile] : zh.mapTileData) cells.push_back(tile->TileLocation);
    for (auto _ : state) {
        for (const Cell& cell : cells) benchmark::DoNotOptimize(GetTileInfo(zh, cell).get());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * cells.size()));
    state.counters["seconds_per_lookup"] = benchmark::Counter(static_cast<double>(state.iterations() * cells.size()),
                                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                              benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_GetTileInfo)->Arg(0)->Arg(1);

}  // namespace
