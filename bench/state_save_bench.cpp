// Saving and loading a full 64 x 40 game of twelve countries: as it stands at the start, and map
// 23 late in a game (every cell in the store, every land cell owned, fleets carrying armies,
// skills, revealed mines and one pass's news rows).
// Targets: save at most 10 ms, load at most 15 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_game.h"
#include "platform/files.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace {

using namespace gridfront;

using bench::BenchFolder;

// Twelve countries, each with a main city, a ring of owned land, an army and a fleet, and sixty
// resource sites; every other cell empty land or sea.
void BuildStartOfGame(Zorv_Handler& zh) {
    // Lets go of data an earlier benchmark left loaded, so the rows below are not added to it.
    SaveManager::Unload();
    const int players = 12;
    for (int id = 1; id <= players; ++id) {
        // Clears the X copy for each country, so that a field not set below does not carry over
        // from the country before.
        Zorv_Handler::resetPlayerData(zh.X);
        zh.X.PlayerID = id;
        zh.X.IsHuman = id == 1;
        zh.X.CountryName = "Country " + std::to_string(id);
        zh.X.PlayerFlag = id;
        zh.X.GameMap = 23;
        zh.X.MapNumberPlayers = players;
        zh.X.Money = 1'500'000;
        zh.X.Troops = 250;
        zh.addPlayerDataX();
        // One entry more than there are countries, so a country's id is its index and entry 0
        // stands unused. For country 3, entry 0 is 0, entry 3 is 100 and the other eleven are 5.
        std::vector<int> levels(players + 1, 5);
        levels[0] = 0;
        levels[static_cast<std::size_t>(id)] = 100;
        Database::addCountryRelationsData({id, levels});
        Database::addRelationsActionsData({id, std::vector<int>(players + 1, 0)});
        Database::addRelationsNoSpyOffersData({id, std::vector<int>(players + 1, 0)});
        Database::addRelationsResearchOffersData({id, std::vector<int>(players + 1, 0)});
        Database::addRelationsTradeOffersData({id, std::vector<int>(players + 1, 0)});
        Database::addRelationsUnitedNationsOffersData({id, std::vector<int>(players + 1, 0)});
    }
    for (int r = 1; r <= kResourceTypes; ++r) zh.market.Price[r] = 100 * r;
    zh.addMarketData();
    auto map = std::make_shared<TblMapData>(23, 1, 64, 40, 2560, players, 60, nullptr);
    int site = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 64; ++x) {
            auto t = std::make_shared<MapTileEntry>();
            t->TileLocation = {x, y, 0};
            // Sea is a border four columns wide at the left and right and three rows deep at the
            // top and bottom, which leaves land at x 4 to 59 and y 3 to 36.
            t->IsSeaTile = (x < 4 || x > 59 || y < 3 || y > 36);
            t->IsWalkable = true;
            // y / 13 reaches 3 on row 39, so the owner's formula caps it at 2 to stay within
            // twelve countries. Cell (40, 19) has cx 2 and cy 1, which gives owner 1 + 2 + 4 = 7.
            const int cx = x / 16, cy = y / 13;  // a 4 x 3 grid of home regions
            const int owner = 1 + cx + 4 * std::min(cy, 2);
            // A 3 x 3 block around the middle of each region: for owner 7, x 39 to 41 and y 18 to
            // 20. The blocks all lie inside the sea border.
            const bool home = !t->IsSeaTile && std::abs(x % 16 - 8) <= 1 && std::abs(y % 13 - 6) <= 1;
            if (home) t->Ownership = owner;
            if (home && x % 16 == 8 && y % 13 == 6) {
                t->OverlayID = 1;
                t->CityID = owner;
                t->CitiesData->push_back({owner, owner, "Capital " + std::to_string(owner), 1, 1000, 100, 50, 25, 10,
                                          true, 0, 1, 0});
            } else if (home && x % 16 == 9 && y % 13 == 6) {
                // The army stands one cell to the right of the city, in the same home block.
                t->OverlayID = 3;
                t->UnitsID = owner;
                t->UnitsOwnership = owner;
                t->UnitsGeneralID = owner;
                t->UnitsGeneralType = 1;
                t->UnitsGeneralName = "General " + std::to_string(owner);
                t->UnitsMovementAllow = 3;
                t->UnitsAttacksAllow = 1;
                // Five kinds of unit in falling numbers: 1000, 500, 333, 250 and 200.
                for (int type = 1; type <= 5; ++type) t->UnitsData->push_back({owner, owner, type, 1000 / type});
            } else if (!home && !t->IsSeaTile && (x * 7 + y * 3) % 37 == 0 && site < 60) {
                // The remainder test scatters the sites in a fixed pattern, so each run builds the
                // same map. The first is cell (4, 3), where 4 * 7 + 3 * 3 = 37.
                ++site;
                t->OverlayID = 2;
                t->ResourceID = site;
                t->ResourcesData->push_back({site, 0, 1 + site % 18, 1, 1000, 100, 50, 25});
            }
            // Empty land and sea cells are stored too, so the saved map carries all 2560 entries.
            map->SetTileEntry(t->TileLocation, t);
        }
    }
    Database::AddMapData(map);
    zh.addTokensRow();
}

void BM_SaveFullGame(benchmark::State& state) {
    BenchFolder folder;
    Zorv_Handler zh;
    BuildStartOfGame(zh);
    for (auto _ : state) benchmark::DoNotOptimize(SaveManager::Save());
    // Read after the loop, so it is the size of the file the last timed save left.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(platform::DataFolder::File("Save.json")));
    SaveManager::Unload();
}
BENCHMARK(BM_SaveFullGame)->Unit(benchmark::kMillisecond);

void BM_LoadFullGame(benchmark::State& state) {
    BenchFolder folder;
    Zorv_Handler zh;
    BuildStartOfGame(zh);
    // Writes the file that every timed load reads.
    SaveManager::Save();
    for (auto _ : state) {
        // Without the unload the data would still be in memory when Load is called. Its cost is
        // part of the measured time.
        SaveManager::Unload();
        SaveManager::Load();
        benchmark::DoNotOptimize(SaveManager::GetSaveData());
        if (SaveManager::LastLoadProblem().badFileMovedAside) {
            state.SkipWithError("the full game's save was not read");  // timing a fresh start would mislead
            break;
        }
    }
    SaveManager::Unload();
}
BENCHMARK(BM_LoadFullGame)->Unit(benchmark::kMillisecond);

void BM_SaveLateGame(benchmark::State& state) {
    bench::Map23Game game(bench::Stage::Late);
    for (auto _ : state) benchmark::DoNotOptimize(SaveManager::Save());
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(platform::DataFolder::File("Save.json")));
}
BENCHMARK(BM_SaveLateGame)->Unit(benchmark::kMillisecond);

void BM_LoadLateGame(benchmark::State& state) {
    bench::Map23Game game(bench::Stage::Late);
    // The same cycle as for the full game above, on the file of the late game.
    for (auto _ : state) {
        SaveManager::Unload();
        SaveManager::Load();
        benchmark::DoNotOptimize(SaveManager::GetSaveData());
        if (SaveManager::LastLoadProblem().badFileMovedAside) {
            state.SkipWithError("the late game's save was not read");
            break;
        }
    }
}
BENCHMARK(BM_LoadLateGame)->Unit(benchmark::kMillisecond);

}  // namespace
