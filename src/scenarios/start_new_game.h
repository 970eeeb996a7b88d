#pragma once
// Creating a new game behind the new-game loading screen: the map catalogue and templates, the
// market, one saved record per country, the relations, the map record, the human's production
// figures and every country's empty diplomatic rows, then one save. The cities, armies and sites
// come later, from the map's set-up script, when the main map screen first shows the new map.
#include <string>

#include "platform/engine.h"
#include "platform/routine.h"

namespace platform {
class Slider;
}

namespace gridfront {

class Zorv_Handler;

// What the new-game screen does when the player starts the chosen game: checks the choice
// (`selectedDifficulty` 1..5, `selectedMap` 1..23, `selectedFlag` 1..100), clears the old game
// and writes the chosen map's facts into the X copy, ready for the loading screen to enable
// StartNewGame. Returns 0, or the number of the message to show instead: 1 for the difficulty,
// 3 for the map, 4 for the flag (nothing is cleared then).
int BeginNewGame(Zorv_Handler& state);

// The component on the loading screen's progress slider. Enabling it starts a fresh creation
// (disabling it stops one under way); the loading screen opens the main map screen once the
// progress reads 100, by which time the file is written.
class StartNewGame : public platform::Component {
public:
    // `ownSlider` is the slider the component sits on (none headless).
    explicit StartNewGame(Zorv_Handler& state, platform::Slider* ownSlider = nullptr);

    // Shared with the loading screen, which resets both when it opens the map.
    static inline platform::Slider* slider = nullptr;
    static inline int progressBar = 0;  // the last progress shown, 0..100

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void UpdateProgressBar(int value);

    // The steps of the creation, each on the central state.
    void createMarketData();
    void createPlayersData();
    void UpdateAllRelations();
    void calculateInitialProduction();
    void makeReadyGame();

    // Set when the chosen map has no template, so no map record could be made: the creation then
    // stops short of 90, writes nothing and the loading screen never opens a map without one.
    bool Failed() const { return failed_; }

private:
    platform::Routine loadFirstGameData();
    // The map record of the chosen map, loaded or newly made; false when none could be made.
    bool PrepareMapRecord();
    // The map's number of countries as the X copy holds it, within what a map can hold.
    int Countries() const;

    Zorv_Handler& state_;
    platform::Slider* ownSlider_;
    bool failed_ = false;
};

}  // namespace gridfront
