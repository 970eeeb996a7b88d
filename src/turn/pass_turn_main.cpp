/*
 * Runs one pass of the turn as a routine that yields to the next frame between steps. After the
 * turn-start upkeep and the readying of stacks and cities it walks a table of eight phases, and
 * RunPhase plays each of them country by country. The phases share the working copies in the
 * Zorv_Handler: Z is loaded anew for each country a phase treats, X stays with the human, and the
 * market copy is loaded before the economy phase. A failure leaves the phase loop early, yet both
 * the normal and the failed path end in FinishPass, which saves and releases the map screen.
 */
#include "turn/pass_turn_main.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "map/cell_store.h"
#include "map/map_manager.h"
#include "map/map_tallies.h"
#include "platform/log.h"
#include "platform/widgets.h"
#include "rules/constants_general.h"
#include "rules/maps.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/tally_pass.h"
#include "state/zorv_handler.h"
#include "turn/pass_turn_army.h"
#include "turn/pass_turn_economy.h"
#include "turn/pass_turn_movement.h"
#include "turn/pass_turn_relations.h"
#include "turn/pass_turn_skills.h"
#include "turn/pass_turn_spy.h"
#include "turn/pass_turn_technology.h"
#include "turn/pass_turn_war.h"

namespace gridfront {

platform::Slider* PassTurnMain::slider = nullptr;
int PassTurnMain::progressBar = 0;

// The entries hold the map manager and its state by reference, so both must outlive the driver
// that stores them.
PassTurnMain::Phases PassTurnMain::GamePhases(MapManager& map) {
    Zorv_Handler& s = map.State();
    Phases p;
    p.economy = [&map](int id) { PassTurnEconomy::ProcessEconomyPhase(map, id); };
    p.technology = [&s](int id) { PassTurnTechnology::ProcessTechnologyPhase(s, id); };
    p.relations = [&s](int id) { PassTurnRelations::ProcessRelationsPhase(s, id); };
    p.movement = [&map](int id) { return PassTurnMovement::ProcessMovementPhase(map, id); };
    p.war = [&map](int id) { return PassTurnWar::ProcessStrategicWarPhase(map, id); };
    p.army = [&map](int id) { PassTurnArmy::ProcessArmyPhase(map, id); };
    p.spy = [&map](int id) { return PassTurnSpy::ProcessSpyPhase(map, id); };
    p.skills = [&s](int id) { PassTurnSkills::ProcessSkillsPhase(s, id); };
    return p;
}

PassTurnMain::PassTurnMain(MapManager& map, platform::Slider* passSlider)
    : PassTurnMain(map, passSlider, GamePhases(map)) {}

PassTurnMain::PassTurnMain(MapManager& map, platform::Slider* passSlider, Phases phases)
    : map_(map), state_(map.State()), ownSlider_(passSlider), phases_(std::move(phases)) {}

void PassTurnMain::OnCreate() { slider = ownSlider_; }

void PassTurnMain::OnEnable() {
    progressBar = 0;
    if (slider) {
        slider->maxValue = 100;
        slider->SetValue(0);
    }
    // Raised before the routine starts, because FinishPass lowers it and OnDisable reads it to
    // tell whether a pass is left to complete.
    running_ = true;
    StartRoutine(runPassGameData());
}

void PassTurnMain::OnDisable() {
    // A pass that reached its end has already saved; without this check, closing the screen after
    // it would run the final block a second time.
    if (!running_) return;
    // Left in the middle (the loading screen was closed): the rest of the pass runs at once, and
    // ends as every pass does. Stopping it here would save a half-played turn under the old turn
    // number, and the next pass would play its first half again.
    GetEngine().GetScheduler().RunToEnd(this);
    // FinishPass lowers the flag, so this call is made only when the routine came to rest without
    // reaching its own final block.
    if (running_) FinishPass();
}

void PassTurnMain::UpdateProgressBar(int value) {
    progressBar = value;
    if (slider) slider->SetValue(static_cast<float>(value));
}

// Step 1 of 3 in the range 5 to 15 gives 1/3 x 10 + 5 = 8.33, which RunPhase cuts to 8. totalSteps
// must not be 0; RunPhase calls this only inside its loop, where there is at least one country.
float PassTurnMain::CalculatePhaseProgress(int currentStep, int totalSteps, int phaseStart, int phaseEnd) {
    return static_cast<float>(currentStep) / static_cast<float>(totalSteps) *
               static_cast<float>(phaseEnd - phaseStart) +
           static_cast<float>(phaseStart);
}

platform::Routine PassTurnMain::runPassGameData() {
    if (!SaveManager::GetSaveData()) SaveManager::Load();
    // Taken before the first step that stores anything, since the upkeep and ResetAllUnitActions
    // already write rows and the map.
    passHold_.emplace();
    state_.showPopup = 0;
    state_.isAITurnInProgress = true;
    state_.showedPopupMessage = false;
    // Cleared for each pass: the component can be enabled again, and a flag left over from a
    // failed pass would stop the new one after its first phase.
    phaseFailed_ = false;
    try {
        // Reads the number of countries and the turn number from X as it stood before the pass; X
        // is loaded again only afterwards, once the upkeep has written the rows.
        ProcessTurnStartUpkeep();
        co_await platform::NextFrame{};

        state_.getTokensInformation();
        state_.getPlayerDataX(1);
        ResetAllUnitActions();
        UpdateProgressBar(5);
        co_await platform::NextFrame{};

        using Activate = platform::Routine (PassTurnMain::*)(int, int);
        struct Step {
            Activate activate;
            int start, end;
        };
        // The order is the order of play. Each range starts where the one before it ends, so the
        // slider never steps back; 0 to 5 belongs to the upkeep and 95 to 100 to the reload and
        // the save.
        static constexpr Step kPhases[] = {
            {&PassTurnMain::activateEconomy, 5, 15},    {&PassTurnMain::activateTechnology, 15, 25},
            {&PassTurnMain::activateRelations, 25, 35}, {&PassTurnMain::activateMovement, 35, 50},
            {&PassTurnMain::activateWar, 50, 70},       {&PassTurnMain::activateArmyDepot, 70, 85},
            {&PassTurnMain::activateSpy, 85, 90},       {&PassTurnMain::activateSkills, 90, 95},
        };
        bool failed = false;
        for (const Step& step : kPhases) {
            platform::Routine phase = (this->*step.activate)(step.start, step.end);
            co_await phase;
            // Failures come from two levels. Failed() tells of the phase routine itself, for
            // instance an exception in a plain entry; phaseFailed_ tells of one country's
            // movement, war or spy routine, after which RunPhase returns normally.
            failed = phase.Failed() || phaseFailed_;
            if (failed) break;
        }

        // A phase that failed ends the pass here: no reload, the final block below.
        if (!failed && Database::verifyMapCreated()) {
            state_.currentMapID = state_.X.GameMap;
            state_.currentMapName = Maps::selectedMapName(state_.currentMapID);
            GetMapData(state_, state_.currentMapID, &map_);
            UpdateProgressBar(95);
            co_await platform::NextFrame{};
        }
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("the computer turn ended early: ") + e.what());
    } catch (...) {
        platform::Log::Error("the computer turn ended early");
    }
    // Stands after the handlers, so a completed pass, a failed phase and a caught exception all
    // come through here.
    FinishPass();
}

// The order matters: the computer turn is marked as over before the save, the hold is released
// after it, and the slider reaches 100 last, so whoever waits for a full slider finds the file
// written and mapLoaded set.
void PassTurnMain::FinishPass() {
    running_ = false;
    state_.isAITurnInProgress = false;
    SaveManager::Save();
    passHold_.reset();  // the file is written here, once, as the pass leaves the game
    state_.mapLoaded = true;
    UpdateProgressBar(100);
}

// The steps are taken by value because the routine lives on over many frames, long after the
// locals of the activate method that built them are gone.
platform::Routine PassTurnMain::RunPhase(int phaseStart, int phaseEnd, PhaseSteps steps) {
    if (steps.opening) steps.opening();
    const int n = state_.X.MapNumberPlayers;
    for (int i = 1; i <= n; ++i) {
        if (!steps.activeOnly || IsPlayerActive(state_, i)) {
            bool computer = false;
            {
                // A phase that moves no cell counts the map once for every copy a country loads.
                std::optional<TallyPass> tallies;
                // The counts last only for this block. They are gone before the wait below, so
                // they never span a frame, and a phase that changes cells does without them
                // because they would go stale.
                if (steps.readsMapOnly) tallies.emplace(state_);
                state_.getPlayerDataZ(i);
                computer = state_.Z.IsHuman == 0;
                if (computer && steps.entry) steps.entry(i);
            }
            if (computer) {
                if (steps.routine) {
                    platform::Routine phase = steps.routine(i);
                    co_await phase;
                    if (phase.Failed()) {
                        // Leaves the remaining countries and the final step undone; the flag is
                        // how runPassGameData learns of it.
                        phaseFailed_ = true;
                        co_return;
                    }
                }
            }
        }
        // Runs for the human and defeated countries too and relies on Z holding country i. That is
        // true only while activeOnly is off, because a skipped country is not loaded and Z would
        // still hold an earlier one.
        if (steps.closing) steps.closing(i);
        UpdateProgressBar(static_cast<int>(CalculatePhaseProgress(i, n, phaseStart, phaseEnd)));
        co_await platform::NextFrame{};
    }
    if (steps.final) steps.final();
}

PassTurnMain::PhaseSteps PassTurnMain::PlainEntry(const std::function<void(int)>& entry) {
    PhaseSteps steps;
    steps.entry = entry;
    return steps;
}

platform::Routine PassTurnMain::activateEconomy(int phaseStart, int phaseEnd) {
    PhaseSteps steps;
    steps.opening = [this] { state_.getMarketData(); };
    steps.entry = phases_.economy;
    // The human comes after the last computer country, and the price drift is part of that call,
    // which is why prices move once per pass and not once per country.
    steps.final = [this] { PassTurnEconomy::ProcessHumanPlayerEconomy(map_, state_.X.PlayerID); };
    return RunPhase(phaseStart, phaseEnd, std::move(steps));
}

// Research and diplomacy read the map and change none of it.
platform::Routine PassTurnMain::activateTechnology(int phaseStart, int phaseEnd) {
    PhaseSteps steps = PlainEntry(phases_.technology);
    steps.readsMapOnly = true;
    return RunPhase(phaseStart, phaseEnd, std::move(steps));
}

platform::Routine PassTurnMain::activateRelations(int phaseStart, int phaseEnd) {
    PhaseSteps steps = PlainEntry(phases_.relations);
    steps.readsMapOnly = true;
    return RunPhase(phaseStart, phaseEnd, std::move(steps));
}

platform::Routine PassTurnMain::activateMovement(int phaseStart, int phaseEnd) {
    PhaseSteps steps;
    steps.activeOnly = true;
    steps.routine = phases_.movement;
    return RunPhase(phaseStart, phaseEnd, std::move(steps));
}

platform::Routine PassTurnMain::activateWar(int phaseStart, int phaseEnd) {
    PhaseSteps steps;
    steps.opening = [this] { state_.getTokensInformation(); };
    steps.activeOnly = true;
    steps.routine = phases_.war;
    return RunPhase(phaseStart, phaseEnd, std::move(steps));
}

platform::Routine PassTurnMain::activateArmyDepot(int phaseStart, int phaseEnd) {
    return RunPhase(phaseStart, phaseEnd, PlainEntry(phases_.army));
}

platform::Routine PassTurnMain::activateSpy(int phaseStart, int phaseEnd) {
    PhaseSteps steps;
    steps.opening = [this] { state_.getTokensInformation(); };
    steps.routine = phases_.spy;
    return RunPhase(phaseStart, phaseEnd, std::move(steps));
}

platform::Routine PassTurnMain::activateSkills(int phaseStart, int phaseEnd) {
    PhaseSteps steps;
    steps.opening = [this] { state_.getTokensInformation(); };
    steps.entry = phases_.skills;
    // Every country's turn advances here, the human's and a defeated one's too.
    steps.closing = [this](int) {
        // Works on the copy RunPhase has just loaded, after the skills entry has run. As this is
        // the last phase, the other seven still see the old turn number.
        ++state_.Z.TurnNumber;
        state_.updatePlayerDataZ();
    };
    return RunPhase(phaseStart, phaseEnd, std::move(steps));
}

void PassTurnMain::ProcessTurnStartUpkeep() {
    const int n = std::max(0, state_.X.MapNumberPlayers);
    // One slot more than there are countries, so a country's number can serve as index: 3
    // countries give 4 zeros.
    const std::vector<int> noActions(static_cast<std::size_t>(n) + 1, 0);
    GameStateData& game = SaveManager::game();
    game.tblRelationsNews.clear();
    game.tblSpyNews.clear();
    game.tblWarNews.clear();
    game.tblRelationsActions.clear();
    // The number the turn is about to get, since the rows advance only in the skills phase. With X
    // at 9 this is 10, and an event of turn 4 has age 6; it goes when 6 is more than AiMemoryTurns
    // and stays when equal.
    const int currentTurn = state_.X.TurnNumber + 1;
    for (int k = 1; k <= n; ++k) {
        if (auto* memory = state_.aiMemory.find(k)) {
            std::erase_if(*memory, [currentTurn](const AI_MemoryEvent& e) {
                return currentTurn - e.Turn > Constants::AiMemoryTurns;
            });
        }
        state_.getPlayerDataZ(k);
        WorkingCopy& z = state_.Z;
        z.spyActionsUsed = 0;
        z.warActionsUsed = 0;
        for (int* countdown : {&z.spyAssassination, &z.spyFactoriesHalted, &z.warCommando, &z.warFactoriesHalted}) {
            // Stops at 0, so a countdown at 1 has run out before this pass's phases look at it.
            if (*countdown > 0) --*countdown;
        }
        // Must come before the next round, which loads another country over Z.
        state_.updatePlayerDataZ();
        Database::addRelationsActionsData({k, noActions});
    }
}

void PassTurnMain::ResetAllUnitActions() {
    // With no cells loaded it leaves before the save below, so the map record is not written from
    // an empty store.
    if (state_.mapTileData.empty()) return;
    // The cells are gathered first, so the changes below do not happen while the store is being
    // walked.
    std::vector<TilePtr> cells;
    cells.reserve(state_.mapTileData.size());
    for (const auto& [key, tile] : state_.mapTileData) cells.push_back(tile);
    for (const TilePtr& tile : cells) {
        if (!tile) continue;
        MapTileEntry& t = *tile;
        if (t.UnitsID > 0) {
            t.UnitsMovementUsed = 0;
            t.UnitsAttacksUsed = 0;
            if (t.Indicator1 > 0) --t.Indicator1;
            if (t.EngineeringIndicator > 0) --t.EngineeringIndicator;
        }
        if (t.CityID > 0 && t.CitiesData) {
            for (CitiesDataEntry& city : *t.CitiesData) {
                city.CityAttacksUsed = 0;
                if (city.CityReinforcementCooldown > 0) --city.CityReinforcementCooldown;
            }
        }
    }
    map_.SaveMapDataToDatabase();
}

}  // namespace gridfront
