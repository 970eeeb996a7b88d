/*
 * Sets up a new game in two stages. BeginNewGame checks the player's choices, empties the old
 * player data and records the facts of the chosen map; StartNewGame then does the heavy work in a
 * routine launched each time it is enabled. That routine builds the market, the player records,
 * the relations, the map, the first production figures and the empty offer tables, storing each
 * for the steps that follow, and saves at the end. Progress is kept as a number and mirrored on a
 * slider if there is one.
 */
#include "scenarios/start_new_game.h"

#include <algorithm>
#include <array>
#include <vector>

#include "map/cell_store.h"
#include "map/map_manager.h"
#include "map/map_tallies.h"
#include "platform/log.h"
#include "platform/widgets.h"
#include "rules/constants_general.h"
#include "rules/difficulty.h"
#include "rules/flags.h"
#include "rules/maps.h"
#include "rules/maps_catalogue.h"
#include "scenarios/market.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace gridfront {

// Returns 0 when the game may be created, 1 for a bad difficulty, 3 for a bad map and 4 for a bad
// flag. All checks come before the emptying, so a refused choice leaves the current data as it
// was.
int BeginNewGame(Zorv_Handler& state) {
    if (state.selectedDifficulty < 1 || state.selectedDifficulty > 5) return 1;
    if (state.selectedMap < 1 || state.selectedMap > kMaps) return 3;
    if (state.selectedFlag < 1 || state.selectedFlag > Flags::FlagCount) return 4;
    Database::emptyPlayersDataKeepingHistory(state);
    const int map = state.selectedMap;
    // These facts are written after the emptying. The later steps depend on them: Countries reads
    // the player count, and UpdateAllRelations reads the map number.
    state.X.GameMap = map;
    state.currentMapName = Maps::selectedMapName(map);
    state.X.MapType = Maps::selectedMapType(map);
    state.X.MapNumberPlayers = Maps::selectedMapPlayers(map);
    state.X.MapResources = Maps::selectedMapResources(map);
    state.X.MapTotalTiles = Maps::selectedMapTotalTiles(map);
    state.initialMapSetupDone = false;
    state.finishLoadingPlayersData = false;
    state.enterGameData = false;
    state.newGameStarted = true;
    state.showGameStartNewLoadingReloadOnce = true;
    return 0;
}

StartNewGame::StartNewGame(Zorv_Handler& state, platform::Slider* ownSlider) : state_(state), ownSlider_(ownSlider) {}

void StartNewGame::OnCreate() { slider = ownSlider_; }

// Each enabling starts the creation again from zero, with the failure mark cleared.
void StartNewGame::OnEnable() {
    progressBar = 0;
    failed_ = false;
    if (slider) {
        slider->maxValue = static_cast<float>(Constants::startNewGameMaxProgressBar);
        slider->SetValue(0);
    }
    StartRoutine(loadFirstGameData());
}

// The routine waits just once, before any of its work, so stopping it here cancels a creation that
// has not begun rather than one half done.
void StartNewGame::OnDisable() { StopAllRoutines(); }

// Lets go of the slider only if it is the component's own; one assigned from outside stays.
void StartNewGame::OnDestroy() {
    if (slider == ownSlider_) slider = nullptr;
}

void StartNewGame::UpdateProgressBar(int value) {
    progressBar = value;
    if (slider) slider->SetValue(static_cast<float>(progressBar));
}

// The clamp keeps the loops and the row sizes built from this count within 0 to kMaxPlayers,
// whatever the map's record says.
int StartNewGame::Countries() const { return std::clamp(state_.X.MapNumberPlayers, 0, kMaxPlayers); }

platform::Routine StartNewGame::loadFirstGameData() {
    // The loading screen puts its slider to 0 when it opens; the wait puts all the work after that.
    if (slider) slider->SetValue(static_cast<float>(progressBar));
    // There is no other wait below, so everything after this runs in one go within a single frame.
    co_await platform::NextFrame{};

    state_.aiMemory.clear();
    GameMaps::LoadMapInfos();
    UpdateProgressBar(25);
    GameMaps::InitializeMaps();
    UpdateProgressBar(50);
    createMarketData();
    UpdateProgressBar(55);
    createPlayersData();
    UpdateProgressBar(65);
    UpdateAllRelations();
    UpdateProgressBar(80);
    // On failure the progress stays at 80 and nothing is saved; failed_ and the log entry are what
    // tell it apart from a slow load.
    if (!PrepareMapRecord()) {
        failed_ = true;
        platform::Log::Error("new game: map " + std::to_string(state_.selectedMap) +
                             " has no template, so the game cannot be created");
        co_return;
    }
    UpdateProgressBar(90);
    // Comes after the map record, because production is counted from the factories placed on the
    // map.
    calculateInitialProduction();
    makeReadyGame();
    // 100 before the save, in the same step: whoever sees 100 finds the file written.
    UpdateProgressBar(100);
    SaveManager::Save();
}

void StartNewGame::createMarketData() {
    DrawNewMarket(state_.market);
    state_.addMarketData();
}

void StartNewGame::createPlayersData() {
    // The one working copy is refilled for every country and stored at the end of each pass, so a
    // value that differs between countries has to be set on every pass.
    WorkingCopy& x = state_.X;
    x.GameDifficulty = state_.selectedDifficulty;
    // One slot per flag number, with one extra so that the number is the index.
    std::array<bool, Flags::FlagCount + 1> used{};
    const auto isUsed = [&used](int flag) {
        return flag >= 0 && flag <= Flags::FlagCount && used[static_cast<std::size_t>(flag)];
    };
    // At most 12 countries take flags out of 100, so the draw always finds a free one.
    for (int i = 1; i <= Countries(); ++i) {
        x.PlayerID = i;
        // Country 1 is the human and goes first, so the chosen flag is already marked as used when
        // the computer countries draw theirs. A drawn flag that is taken is simply drawn again.
        if (i == 1) {
            x.IsHuman = 1;
            x.PlayerFlag = state_.selectedFlag;
        } else {
            x.IsHuman = 0;
            do {
                x.PlayerFlag = Functions::generateNum(Flags::FlagCount, 1);
            } while (isUsed(x.PlayerFlag));
        }
        if (x.PlayerFlag >= 0 && x.PlayerFlag <= Flags::FlagCount) used[static_cast<std::size_t>(x.PlayerFlag)] = true;
        x.CountryName = Flags::flagText(x.PlayerFlag);

        const int d = x.GameDifficulty;
        x.TurnNumber = 1;
        x.Money = Difficulty::SetStartGameMoney(d);
        x.spyActionsUsed = 0;
        x.warActionsUsed = 0;
        x.Troops = Difficulty::SetStartGameReservesTroops(d);
        x.ArmoredVehicles = Difficulty::SetStartGameReservesAPCs(d);
        x.Tanks = Difficulty::SetStartGameReservesTanks(d);
        x.Artillery = Difficulty::SetStartGameReservesArtillery(d);
        x.AntiAir = Difficulty::SetStartGameReservesAntiAir(d);
        x.Interceptors = Difficulty::SetStartGameReservesInterceptors(d);

        // Every technology in this list starts at level 1, for the human and the computer
        // countries alike.
        for (int* level : {&x.TechTroops, &x.TechArmoredVehicles, &x.TechTanks, &x.TechArtillery, &x.TechAntiAir,
                           &x.TechDrones, &x.TechTransportHelicopters, &x.TechAttackHelicopters, &x.TechInterceptors,
                           &x.TechBombers, &x.TechBattleships, &x.TechTransportShips, &x.TechAircraftCarriers,
                           &x.TechSubmarines, &x.TechMilitaryIndustry, &x.TechNuclearWarHead, &x.TechEspionage,
                           &x.TechCounterEspionage, &x.TechCommandNetwork, &x.TechLogisticsNetwork, &x.TechSatellite})
            *level = 1;
        // The three protections count turns: none yet, and the bank's for the first three turns.
        x.TechBlackout = 0;
        x.TechUzbekGuards = 0;
        x.TechSafeBank = 3;
        state_.addPlayerDataX();
    }
}

void StartNewGame::UpdateAllRelations() {
    const int countries = Countries();
    for (int x = 1; x <= countries; ++x) {
        // Rows are indexed by country number, so slot 0 is unused. With three countries, the row
        // of country 2 holds 0, its relation to 1, then 100 for itself, then its relation to 3.
        std::vector<int> row(static_cast<std::size_t>(countries) + 1, 0);
        for (int y = 1; y <= countries; ++y)
            row[static_cast<std::size_t>(y)] = y == x ? 100 : Maps::setRelations(state_.X.GameMap, x, y);
        Database::addCountryRelationsData({x, std::move(row)});
    }
}

// Gives true once a record of the map exists. An existing record is loaded into the map manager;
// otherwise one is created and its presence checked again, so a creation that stored nothing gives
// false.
bool StartNewGame::PrepareMapRecord() {
    const int map = state_.selectedMap;
    if (Database::verifyMapCreated()) {
        state_.currentMapID = map;
        state_.currentMapName = Maps::selectedMapName(map);
        GetMapData(state_, state_.currentMapID, MapManager::Instance);
        return true;
    }
    MapManager::CreateAndSaveMapData(state_, map);
    state_.currentMapID = map;
    state_.currentMapName = Maps::selectedMapName(map);
    return Database::verifyMapCreated();
}

void StartNewGame::calculateInitialProduction() {
    // The working copy still holds the last country created, so the human's record must be loaded
    // before its production is filled in.
    state_.getPlayerDataX(1);
    // The production of kind r is read at index 18 + r: kind 1 at 19, kind 18 at 36.
    const auto stats = GetPlayerFactoryStats(state_, 1);
    for (int r = 1; r <= kResourceTypes; ++r)
        state_.GetFactoriesProductionX(r, stats[static_cast<std::size_t>(18 + r)]);
    // Stores the filled copy back; without it the figures would stay in the working copy and the
    // stored record would lack them.
    state_.updatePlayerDataX();
}

// Gives every country an all-zero row in each of the five tables of actions and offers, so that
// later code finds a row for each country.
void StartNewGame::makeReadyGame() {
    const int countries = Countries();
    for (int i = 1; i <= countries; ++i) {
        // Sized like the relation rows, one slot per country number plus the unused slot 0. Each
        // call below gets its own copy of it.
        const std::vector<int> zeros(static_cast<std::size_t>(countries) + 1, 0);
        Database::addRelationsActionsData({i, zeros});
        Database::addRelationsNoSpyOffersData({i, zeros});
        Database::addRelationsResearchOffersData({i, zeros});
        Database::addRelationsTradeOffersData({i, zeros});
        Database::addRelationsUnitedNationsOffersData({i, zeros});
    }
}

}  // namespace gridfront
