/*
 * Covers the canvas with a progress screen while a list of scene-building steps runs. The first
 * Update starts one coroutine, which hands the steps to the scene load, copies its progress to the
 * bar and the label frame by frame, then takes the widgets away and calls the completion callback.
 */
#include "screens/flow/loading.h"

#include <algorithm>
#include <cmath>

#include "platform/application.h"
#include "screens/ui/layout.h"
#include "screens/ui/theme.h"

namespace gridfront {

Loading::Loading(platform::Widget& canvasRoot, Steps steps, std::function<void()> done)
    : canvasRoot_(canvasRoot), root_(&canvasRoot.Add<platform::Widget>("Loading")), steps_(std::move(steps)),
      done_(std::move(done)) {
    using namespace theme;
    layout::Place(*root_, layout::Whole());
    root_->background = kBackground;
    root_->blocksPointer = true;
    slider = &root_->Add<platform::Slider>("slider");
    StyleProgress(*slider);
    layout::Place(*slider, layout::RectAt({0.5f, 0.5f}, -260, 0, 520, 16));
    progresstext = &root_->Add<platform::Label>("progresstext");
    Style(*progresstext, TextRole::Body);
    progresstext->style.alignment = platform::TextAnchor::MiddleCenter;
    layout::Place(*progresstext, layout::RectAt({0.5f, 0.5f}, -100, 28, 200, 32));
}

// After a finished load root_ is null and the widgets are gone; a screen destroyed earlier still
// has to take them off the canvas.
Loading::~Loading() {
    if (root_) canvasRoot_.RemoveChild(*root_);
}

// A load progress of 0.45 shows as half a bar; 0.9 and above show as a full one.
float Loading::ShownProgress(float loadProgress) { return std::clamp(loadProgress / 0.9f, 0.0f, 1.0f); }

std::string Loading::PercentText(float progress) {
    // In the default rounding mode 0.125 becomes 12.5 and then "12%", while 0.375 becomes 37.5 and
    // then "38%".
    return std::to_string(static_cast<long>(std::nearbyint(progress * 100.0f))) + "%";
}

void Loading::Update() {
    if (started_) return;
    started_ = true;
    platform::Application::Get().SetSleepTimeout(platform::kNeverSleep);
    StartRoutine(LoadAsynchronously(levelNumber));
}

platform::Routine Loading::LoadAsynchronously(int /*sceneindex: the game has one scene to load*/) {
    co_await platform::WaitSeconds{0};
    // The steps are moved out, so the load can start only once; started_ sees to that.
    load_ = platform::SceneLoad::Start(GetEngine(), std::move(steps_));
    while (!load_->IsDone()) {
        const float progress = ShownProgress(load_->Progress());
        slider->SetValue(progress);
        progresstext->text = PercentText(progress);
        co_await platform::NextFrame{};
    }
    // The game scene replaces the launch scene.
    canvasRoot_.RemoveChild(*root_);
    root_ = nullptr;
    slider = nullptr;
    progresstext = nullptr;
    if (done_) done_();
}

}  // namespace gridfront
