/*
 * Runs queued steps through an engine frame hook, one per call, until RunNext removes the hook.
 */
#include "platform/scene_load.h"

#include "platform/engine.h"

namespace platform {

std::shared_ptr<SceneLoad> SceneLoad::Start(Engine& engine, std::vector<Step> steps) {
    std::shared_ptr<SceneLoad> load(new SceneLoad());
    load->engine_ = &engine;
    load->steps_ = std::move(steps);
    // The hook holds a weak pointer, so dropping the last outside reference ends the loading.
    std::weak_ptr<SceneLoad> weak = load;
    load->hook_ = engine.AddFrameHook([weak] {
        if (auto self = weak.lock()) self->RunNext();
    });
    return load;
}

float SceneLoad::Progress() const {
    if (IsDone()) return 1.0f;
    // Two of four steps done gives 0.45. The divisor is not zero, since an empty list already
    // counts as done.
    return 0.9f * static_cast<float>(done_) / static_cast<float>(steps_.size());
}

void SceneLoad::RunNext() {
    if (!IsDone()) {
        Step step = steps_[done_];
        if (step) step();
        ++done_;
    }
    if (IsDone()) engine_->RemoveFrameHook(hook_);
}

}  // namespace platform
