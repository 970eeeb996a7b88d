#pragma once
// The launch screen: keeps the display awake and builds the game scene in steps, one per frame,
// showing how far it got on a bar and as a percentage, until the game scene takes its place.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/scene_load.h"
#include "platform/widgets.h"

namespace gridfront {

class Loading : public platform::Component {
public:
    using Steps = std::vector<platform::SceneLoad::Step>;
    // The widgets go under the canvas root; `done` runs once the last step ran, after the launch
    // screen's widgets were taken away.
    Loading(platform::Widget& canvasRoot, Steps steps, std::function<void()> done);
    ~Loading() override;

    platform::Slider* slider;       // 0..1
    platform::Label* progresstext;  // "50%"
    int levelNumber = 1;            // the scene it loads: the game's

    // The shown progress of a load's progress (0..0.9 while it runs): over 0.9, 0..1.
    static float ShownProgress(float loadProgress);
    // The percentage text of a shown progress, rounded half to even.
    static std::string PercentText(float progress);

    void Update() override;

private:
    platform::Routine LoadAsynchronously(int sceneindex);

    platform::Widget& canvasRoot_;
    platform::Widget* root_;
    Steps steps_;
    std::function<void()> done_;
    std::shared_ptr<platform::SceneLoad> load_;
    bool started_ = false;
};

}  // namespace gridfront
