/*
 * Builds the games that the benchmarks run on. A new game comes from playtest::CreateNewGame; for
 * the late stage the cell store and the country records are then overwritten by fixed formulas,
 * while PlayedSave reaches a later turn by running real passes and hands back the save file's
 * contents for ContinuedGame to open. The save store, the random seed, the text renderer and the
 * pass's progress bar are shared by the whole process, so games are made one after another, and
 * each builder unloads and reloads the save store before it starts its services.
 */
#include "bench_game.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <random>
#include <string>
#include <vector>

#include "map/cell_store.h"
#include "map/map_manager.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/sdl/sdl_text.h"
#include "playtest.h"
#include "rules/maps.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/settings.h"
#include "state/zorv_handler.h"
#include "turn/pass_turn_main.h"

namespace bench {
namespace {

using namespace gridfront;

// The two belong together: the arrays below have kCountries + 1 entries, so that country numbers 1
// to 12 index them directly and entry 0 stays unused.
constexpr int kMap = 23;
constexpr int kCountries = 12;

// Labels are drawn with the real fonts, once for every benchmark.
platform::sdl::FontLibrary& Fonts() {
    // The statics are made on the first call only, the library before the renderer that uses it.
    // The renderer is installed again on every call, because another benchmark may have set it to
    // null in between.
    static platform::sdl::FontLibrary fonts;
    static platform::sdl::SdlTextRenderer text(fonts);
    platform::TextRenderer::Set(&text);
    return fonts;
}

// Every cell of the template in the store, as cells are created when play first meets them.
void FillEveryCell(MapManager& map) {
    // Only cells missing from the store are added, so the cities, sites and armies placed by the
    // new game keep their entries.
    Zorv_Handler& state = map.State();
    const platform::CellBounds b = map.baseTilemap->GetCellBounds();
    for (int y = b.position.y; y < b.position.y + b.size.y; ++y)
        for (int x = b.position.x; x < b.position.x + b.size.x; ++x) {
            const Cell cell{x, y, 0};
            if (map.baseTilemap->HasTile(cell) && !state.mapTileData.contains(cell))
                state.mapTileData.set(cell, NewEmptyTile(state, cell));
        }
}

// Skills are derived from the seed, so every run gets the same ones. Steps of 5 modulo 12 keep the
// first number distinct for up to 12 entries: seed 4 and count 4 give {5, 2}, {10, 3}, {3, 1}, {8,
// 2}.
SharedList<SkillsDataEntry> Skills(int seed, int count) {
    auto skills = NewList<SkillsDataEntry>();
    for (int k = 0; k < count; ++k) skills->push_back({1 + (seed + 5 * k) % 12, 1 + (seed + k) % 3});
    return skills;
}

// The group counter is passed by reference and raised before each use, so no two groups made here
// share a number. The division is in whole numbers: strength 10 gives type 3 a quantity of 1000 /
// 3 + 21 = 354.
SharedList<UnitsDataEntry> Army(int& group, int owner, int strength) {
    auto units = NewList<UnitsDataEntry>();
    for (int type = 1; type <= 5; ++type) units->push_back({++group, owner, type, strength * 100 / type + 7 * type});
    return units;
}

// A long game: the land shared out between the countries, armies grown and recruited, fleets
// carrying armies, sites taken and upgraded, mines laid and seen by rivals.
void PlayOn(MapManager& map) {
    Zorv_Handler& state = map.State();
    std::vector<Cell> capitals(kCountries + 1);
    // The result is dereferenced unchecked, so every country from 1 to 12 must have a main city on
    // the map.
    for (int c = 1; c <= kCountries; ++c) capitals[static_cast<std::size_t>(c)] = *map.GetMainCityTilePosition(c);
    auto nearest = [&](const Cell& cell) {
        int best = 1;
        long bestDistance = -1;
        for (int c = 1; c <= kCountries; ++c) {
            const long dx = cell.x - capitals[static_cast<std::size_t>(c)].x;
            const long dy = cell.y - capitals[static_cast<std::size_t>(c)].y;
            // Squared distances are enough for comparing. The strict comparison leaves a tie with
            // the lower country number, and -1 marks that nothing has been measured yet.
            if (bestDistance < 0 || dx * dx + dy * dy < bestDistance) best = c, bestDistance = dx * dx + dy * dy;
        }
        return best;
    };
    int group = 1000, stack = 100;
    std::vector<int> recruited(kCountries + 1, 0), mines(kCountries + 1, 0);
    auto revealed = map.revealedMinesData;
    for (const auto& [key, tile] : state.mapTileData) {
        MapTileEntry& t = *tile;
        // Land goes to the nearest capital even if it had an owner; sea cells keep theirs. The
        // owner is read only afterwards, so sites, recruits and mines follow the new borders.
        if (!t.IsSeaTile) t.Ownership = nearest(t.TileLocation);
        const int owner = t.Ownership;
        if (t.ResourceID > 0) {
            auto& site = t.ResourcesData->front();
            site.ResourceOwnership = owner;
            // The level falls between 1 and 5: site 7 gets 1 + 7 % 5 = 3.
            site.ResourceLevel = 1 + t.ResourceID % 5;
        }
        if (t.UnitsID > 0) {
            t.UnitsGeneralExperienceGot = 40'000 + 1000 * t.UnitsID;
            t.UnitsGeneralExperienceUsed = 25'000;
            t.UnitsGeneralSkills = Skills(t.UnitsID, 4);
            for (auto& g : *t.UnitsData) g.UnitQuantity *= 3;
            if (t.UnitsGeneralType == 2) {
                // The fleet carries an army.
                t.IsCarryingUnit = true;
                // The carried army takes a stack number of its own and belongs to the fleet's
                // owner, not to the owner of the cell.
                t.LoadedUnitID = ++stack;
                t.LoadedUnitOriginalGeneralID = 50 + t.UnitsOwnership;
                t.LoadedUnitOriginalGeneralType = 1;
                t.LoadedUnitOriginalGeneralName = "General " + std::to_string(50 + t.UnitsOwnership);
                t.LoadedUnitOriginalExperienceGot = 12'000;
                t.LoadedUnitOriginalSkills = Skills(t.UnitsOwnership, 3);
                t.LoadedUnitOriginalMovementAllow = 3;
                t.LoadedUnitOriginalAttacksAllow = 1;
                t.LoadedUnitData = Army(group, t.UnitsOwnership, 30);
                // Read after the quantities were tripled above, so the recorded number of ships
                // matches the fleet as it now stands.
                t.InitialTransportShipsWhenLoaded = t.UnitsData->front().UnitQuantity;
            }
            // A cell that already holds a stack gets neither a recruit nor a mine, which would
            // overwrite its fields.
            continue;
        }
        if (owner == 0 || t.CityID > 0 || t.ResourceID > 0 || !t.IsWalkable) continue;
        auto& count = recruited[static_cast<std::size_t>(owner)];
        // The first three fitting cells in the store's order are taken for each country. A cell
        // that fits both tests, such as (4, 5), becomes a mine only once its owner has three
        // recruits.
        if (count < 3 && (t.TileLocation.x + t.TileLocation.y) % 3 == 0) {
            // Three generals recruited over the game, with experience and skills.
            ++count;
            t.OverlayID = 3;
            t.UnitsID = ++stack;
            t.UnitsOwnership = owner;
            // Three consecutive numbers per owner, without overlap: 64 to 66 for country 1, 67 to
            // 69 for country 2, up to 97 to 99 for country 12.
            t.UnitsGeneralID = 60 + 3 * owner + count;
            t.UnitsGeneralType = 1;
            t.UnitsGeneralName = "General " + std::to_string(t.UnitsGeneralID);
            t.UnitsGeneralExperienceGot = 8000 * count;
            t.UnitsGeneralSkills = Skills(t.UnitsID, 2 + count);
            t.UnitsMovementUsed = count % 3;
            t.UnitsMovementAllow = 3;
            t.UnitsAttacksAllow = 1;
            t.UnitsData = Army(group, owner, 10 * count);
        } else if (mines[static_cast<std::size_t>(owner)] < 4 && (t.TileLocation.x * 7 + t.TileLocation.y) % 11 == 0) {
            // Land mines, each seen by two rivals.
            ++mines[static_cast<std::size_t>(owner)];
            t.OverlayID = 4;
            // The offsets 5 and 10 never lead back to the owner: country 1's mines are seen by 7
            // and 12, country 12's by 6 and 11.
            for (int k = 1; k <= 2; ++k) (*revealed)[1 + (owner + k * 5) % kCountries][owner].insert(t.TileLocation);
        }
    }
}

// Every country's record filled as a long game leaves it, the relation and offer rows of a new
// game with their levels moved, the market, and the news rows of one pass.
void FillRecords(Zorv_Handler& state) {
    // The long game's rows replace those the new game made.
    GameStateData& game = SaveManager::game();
    game.tblCountryRelations.clear();
    game.tblRelationsActions.clear();
    game.tblRelationsAgreements.clear();
    game.tblRelationsNoSpyOffers.clear();
    game.tblRelationsResearchOffers.clear();
    game.tblRelationsTradeOffers.clear();
    game.tblRelationsUnitedNationsOffers.clear();
    game.tblMarket.clear();
    for (int id = 1; id <= kCountries; ++id) {
        // X is a single working copy: it is loaded for this country, changed through p, and must
        // be written back before the next round loads another country over it.
        state.getPlayerDataX(id);
        PlayerCopy& p = state.X;
        p.TurnNumber = 180;
        p.Money = 40'000'000 + 1'234'567 * id;
        p.Troops = 25'000 + id, p.ArmoredVehicles = 4000, p.Tanks = 2500, p.Artillery = 900, p.AntiAir = 700;
        p.Drones = 120, p.Interceptors = 90, p.Bombers = 40, p.Battleships = 60, p.TransportShips = 300;
        p.BallisticMissiles = 12, p.AntiBallisticMissiles = 9;
        p.TechMilitaryIndustry = 14, p.TechCommandNetwork = 12, p.TechEspionage = 9, p.TechTroops = 18;
        p.TechTanks = 15, p.TechArtillery = 13, p.TechBattleships = 11, p.TechSafeBank = 0;
        for (int r = 1; r <= kResourceTypes; ++r) {
            p.Resources[static_cast<std::size_t>(r)] = 37 * r + id;
            p.Factories[static_cast<std::size_t>(r)] = r % 4;
        }
        state.updatePlayerDataX();
        // Levels between rivals run from 1 to 10 and are the same both ways, as id * other is
        // symmetric: 3 and 4 give 1 + 12 % 10 = 3.
        std::vector<int> levels(kCountries + 1);
        for (int other = 1; other <= kCountries; ++other)
            levels[static_cast<std::size_t>(other)] = other == id ? 100 : 1 + (id * other) % 10;
        Database::addCountryRelationsData({id, levels});
        std::vector<int> row(kCountries + 1);
        for (int other = 1; other <= kCountries; ++other) row[static_cast<std::size_t>(other)] = (id + other) % 3;
        Database::addRelationsActionsData({id, row});
        Database::addRelationsAgreementsData({id, row});
        Database::addRelationsNoSpyOffersData({id, row});
        Database::addRelationsResearchOffersData({id, row});
        Database::addRelationsTradeOffersData({id, row});
        Database::addRelationsUnitedNationsOffersData({id, row});
    }
    // The loop leaves country 12 in the working copy; this puts country 1, the human, back.
    state.getPlayerDataX(1);
    TblMarket market;
    market.MarketID = 1;
    for (int r = 1; r <= kResourceTypes; ++r) {
        market.Available[static_cast<std::size_t>(r)] = 500 + r;
        market.Price[static_cast<std::size_t>(r)] = 1000 * r;
        market.Change[static_cast<std::size_t>(r)] = r % 2 ? 3 : -2;
    }
    Database::addMarketData(market);
    // One pass of eleven computer countries: four diplomatic actions, eight spy missions and
    // fifteen war actions and battles each.
    int relations = 0, spy = 0, war = 0;
    for (int c = 2; c <= kCountries; ++c) {
        // Each country acts on the next one and 12 wraps round to 1, so none targets itself.
        const int target = 1 + c % kCountries;
        for (int k = 0; k < 4; ++k)
            Database::addRelationsNewsData({++relations,
                                            c,
                                            target,
                                            "Country " + std::to_string(c),
                                            "Country " + std::to_string(target),
                                            c,
                                            target,
                                            100 + k,
                                            5000 * k,
                                            k,
                                            0,
                                            0,
                                            k % 2 ? 100 : 200,
                                            {k, c, target},
                                            180});
        for (int k = 0; k < 8; ++k)
            Database::addSpyNewsData({++spy, c, target, 201 + k, 250'000 * k, k, "", "", k % 3 != 0, 0, 180});
        for (int k = 0; k < 15; ++k) {
            TblWarNews row{++war,
                           c,
                           target,
                           c,
                           target,
                           "Country " + std::to_string(c),
                           "Country " + std::to_string(target),
                           100 + k,
                           k % 2 == 0,
                           1,
                           {},
                           180};
            for (std::size_t i = 0; i < row.WarBattleData.size(); ++i)
                row.WarBattleData[i] = static_cast<int>(i * 37 + k);
            Database::addWarNewsData(row);
        }
    }
}

}  // namespace

// The folder member is built before this body runs, so the data folder and cipher settings are in
// place when the store loads. Seeding comes before the services and the new game, so their random
// draws start from the same point every time.
Map23Game::Map23Game(Stage stage) {
    Fonts();
    SaveManager::Unload();
    SaveManager::Load();
    platform::Random::Seed(23);
    services_ = std::make_unique<GameServices>(StartGameServices(engine_, platform::sdl::FontInstalled));
    engine_.Frame(1.0 / 60);  // the language manager starts in the saved language
    MapManager& map = services_->map;
    const auto outcome = playtest::CreateNewGame(engine_, *services_, {kMap, 3, 1});
    if (!outcome.error.empty()) std::fprintf(stderr, "%s\n", outcome.error.c_str());
    FillEveryCell(map);
    if (stage == Stage::Late) {
        PlayOn(map);
        FillRecords(services_->state);
    }
    services_->state.addTokensRow();
    // The changes above are in the cell store only. A benchmark that rebuilds the store from the
    // map record would lose them without this save.
    map.SaveMapDataToDatabase();
}

// The services go before the store they work on is unloaded; the folder, as the first member, is
// removed last.
Map23Game::~Map23Game() {
    services_.reset();
    SaveManager::Unload();
}

const std::string& PlayedSave(int map, int turn) {
    static std::map<std::pair<int, int>, std::string> made;
    // A repeated request returns here without touching the loaded store. The returned reference
    // stays valid, since std::map does not move its entries when others are added.
    if (auto found = made.find({map, turn}); found != made.end()) return found->second;
    SaveManager::Unload();
    SaveManager::Load();
    platform::Random::Seed(11);
    platform::Engine engine;
    // Every font is reported as installed, so no real font library is needed here.
    const GameServices services = StartGameServices(engine, [](std::string_view) { return true; });
    engine.Frame(1.0 / 60);
    playtest::CreateNewGame(engine, services, {map, 3, 1});
    auto& pass = engine.AddDisabled<PassTurnMain>(services.map, nullptr);
    // Turn 1 runs no pass, turn 3 runs two.
    for (int t = 1; t < turn; ++t) {
        pass.SetEnabled(true);
        while (PassTurnMain::progressBar < 100) engine.Frame(1.0);
        // The bar must go back to 0, or the next round's loop would find it at 100 and end without
        // running a frame.
        PassTurnMain::progressBar = 0;
        pass.SetEnabled(false);
    }
    SaveManager::Save();
    // The file is read only after the save, and in binary, so that the bytes can be written back
    // unchanged.
    std::ifstream in(platform::DataFolder::File(SaveManager::kFileName), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return made[{map, turn}] = text.str();
}

namespace {
// The bar's value where each phase of the pass begins; before the first, the upkeep of the turn.
constexpr std::array<int, 9> kPhaseStarts = {5, 15, 25, 35, 50, 70, 85, 90, 95};
// One name more than there are starts: index i is the phase with i starts behind it. The order
// must follow kPhaseStarts, and the count must equal kPhases.
constexpr std::array<const char*, 10> kPhaseNames = {"ms upkeep",    "ms economy", "ms technology", "ms relations",
                                                     "ms movement",  "ms war",     "ms army",       "ms spy",
                                                     "ms skills",    "ms reload"};

double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
}  // namespace

void PassPhaseClock::Frame(platform::Engine& engine, double seconds) {
    // The phase is fixed before the frame, which may itself move the bar. At 30 the starts 5, 15
    // and 25 are passed, so the time goes to index 3, relations.
    std::size_t phase = 0;
    while (phase < kPhaseStarts.size() && PassTurnMain::progressBar >= kPhaseStarts[phase]) ++phase;
    const double started = ThreadMilliseconds();
    engine.Frame(seconds);
    ms_[phase] += ThreadMilliseconds() - started;
}

void PassPhaseClock::Report(benchmark::State& state) const {
    // kAvgIterations divides the sum by the iterations, so one clock has to serve the whole run:
    // 50 ms over 10 iterations is reported as 5.
    for (std::size_t i = 0; i < kPhases; ++i)
        state.counters[kPhaseNames[i]] = benchmark::Counter(ms_[i], benchmark::Counter::kAvgIterations);
}

// Unlike Map23Game this has no folder of its own, so a BenchFolder must be in place. The file has
// to be written before Load, which would otherwise not see this save.
ContinuedGame::ContinuedGame(const std::string& saved) {
    platform::WriteFileAtomic(platform::DataFolder::File(SaveManager::kFileName), saved);
    SaveManager::Unload();
    SaveManager::Load();
    services_ = std::make_unique<GameServices>(StartGameServices(engine_, [](std::string_view) { return true; }));
    engine_.Frame(1.0 / 60);
    Zorv_Handler& zh = services_->state;
    zh.getPlayerDataX(1);
    // Country 1's record names the map, so it is loaded first; the map's name and the set-up
    // depend on it.
    zh.currentMapID = zh.X.GameMap;
    zh.currentMapName = Maps::selectedMapName(zh.currentMapID);
    services_->map.SetupMap(zh.currentMapName, nullptr, nullptr, nullptr, nullptr, nullptr, false);
}

ContinuedGame::~ContinuedGame() {
    services_.reset();
    SaveManager::Unload();
}

}  // namespace bench
