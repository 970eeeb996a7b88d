#pragma once
// The pass of the turn: after the human ends a turn, every country's counters age, every stack
// and city is readied, the eight phases run over all countries (the computer countries decide and
// act; the human's income, upkeep and production are settled in the economy phase), every turn
// number advances, the live cell store is reloaded from the map record and the game is saved.
//
// The driver is the component of the pass-turn loading screen's progress slider: each enabling
// runs one pass, spread over frames, and the slider shows its progress in percent until it reads
// 100. The loading screen may be left in the middle of a pass (it disables the component); the
// rest of the pass then runs at once, without its waits, and ends as every pass does: the computer
// turn is over, the game is saved and the map screen is told to rebuild its map. A failure inside
// a phase ends the pass the same way.
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/engine.h"
#include "platform/routine.h"
#include "state/save_manager.h"

namespace platform {
class Slider;
}

namespace gridfront {

class Zorv_Handler;
class MapManager;

class PassTurnMain : public platform::Component {
public:
    // The eight phase entries, each for one country (called only for computer countries, right
    // after the driver loaded the Z copy with it). Movement, war and espionage are step routines
    // the driver waits for; the other five are plain calls.
    struct Phases {
        std::function<void(int playerID)> economy, technology, relations, army, skills;
        std::function<platform::Routine(int playerID)> movement, war, spy;
    };
    // The game's own phases.
    static Phases GamePhases(MapManager& map);

    // The state is the map engine's.
    PassTurnMain(MapManager& map, platform::Slider* passSlider);
    PassTurnMain(MapManager& map, platform::Slider* passSlider, Phases phases);

    // The slider that carries the driver, and the last progress written to it (0..100).
    static platform::Slider* slider;
    static int progressBar;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // One pass, as a step routine.
    platform::Routine runPassGameData();
    void UpdateProgressBar(int value);
    // currentStep / totalSteps x (phaseEnd - phaseStart) + phaseStart, in single precision.
    static float CalculatePhaseProgress(int currentStep, int totalSteps, int phaseStart, int phaseEnd);

    platform::Routine activateEconomy(int phaseStart, int phaseEnd);
    platform::Routine activateTechnology(int phaseStart, int phaseEnd);
    platform::Routine activateRelations(int phaseStart, int phaseEnd);
    platform::Routine activateMovement(int phaseStart, int phaseEnd);
    platform::Routine activateWar(int phaseStart, int phaseEnd);
    platform::Routine activateArmyDepot(int phaseStart, int phaseEnd);
    platform::Routine activateSpy(int phaseStart, int phaseEnd);
    platform::Routine activateSkills(int phaseStart, int phaseEnd);

    // The new turn's counters, memory window and empty news and action rows for every country.
    void ProcessTurnStartUpkeep();
    // Every stack's moves and attacks, every city's strikes ready again; saves the map.
    void ResetAllUnitActions();

    // Whether a pass started by the last enabling is still under way.
    bool PassRunning() const { return running_; }

private:
    // What differs between the eight phase routines.
    struct PhaseSteps {
        std::function<void()> opening;
        bool activeOnly = false;  // countries without their main city are not loaded
        // The entry changes no cell: a country's loads and its entry count the map once.
        bool readsMapOnly = false;
        std::function<void(int)> entry;
        std::function<platform::Routine(int)> routine;
        std::function<void(int)> closing;
        std::function<void()> final;
    };
    static PhaseSteps PlainEntry(const std::function<void(int)>& entry);
    platform::Routine RunPhase(int phaseStart, int phaseEnd, PhaseSteps steps);
    // The end of every pass, whole or cut short: the computer turn over, the game saved, the map
    // screen told to rebuild, the slider full.
    void FinishPass();

    MapManager& map_;
    Zorv_Handler& state_;
    platform::Slider* ownSlider_;
    Phases phases_;
    bool running_ = false;
    bool phaseFailed_ = false;  // a waited-for phase routine ended by a failure
    // The saves of the whole pass reach the file once, in the final block: the file never holds a
    // turn played half way (a turn whose number has not advanced), and a pass makes one text.
    std::optional<SaveManager::WriteHold> passHold_;
};

}  // namespace gridfront
