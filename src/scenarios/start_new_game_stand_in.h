#pragma once
// STAND-IN for the new-game creation routine, until the scenarios' own StartNewGame takes its
// place: the same component on the new-game loading screen's slider, with the same statics and
// progress marks, that creates nothing. It moves the slider through the creation's marks, saves,
// and sets 100 only in its last step, so the loading screen can be built and tested against it.
#include "platform/engine.h"
#include "platform/routine.h"
#include "platform/widgets.h"
#include "state/save_manager.h"

namespace gridfront {

class Zorv_Handler;

class StartNewGame : public platform::Component {
public:
    StartNewGame(Zorv_Handler& state, platform::Slider* progressSlider) : state_(state) { slider = progressSlider; }
    ~StartNewGame() override {
        if (slider == mine_) slider = nullptr;
    }

    // The loading screen's slider and the last progress shown (0..100).
    static inline platform::Slider* slider = nullptr;
    static inline int progressBar = 0;

    void OnCreate() override { mine_ = slider; }
    // Shown with its slider: from 0 again, and the creation starts.
    void OnEnable() override {
        progressBar = 0;
        if (slider) {
            slider->maxValue = 100;
            slider->SetValue(0);
        }
        StopAllRoutines();
        StartRoutine(loadFirstGameData());
    }
    void OnDisable() override { StopAllRoutines(); }

    static void UpdateProgressBar(int value) {
        progressBar = value;
        if (slider) slider->SetValue(static_cast<float>(progressBar));
    }

private:
    platform::Routine loadFirstGameData() {
        UpdateProgressBar(progressBar);
        co_await platform::NextFrame{};
        for (int mark : {25, 50, 55, 65, 80, 90}) UpdateProgressBar(mark);
        SaveManager::Save();
        UpdateProgressBar(100);
    }

    [[maybe_unused]] Zorv_Handler& state_;
    platform::Slider* mine_ = nullptr;
};

}  // namespace gridfront
