#pragma once
// Loading the game's scene in the background while the launch screen shows the progress: the
// scene's build steps run one per frame, at the start of the frame. While steps remain the
// progress climbs from 0 to 0.9; after the last step the load is done and the progress is 1.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Engine;

class SceneLoad {
public:
    using Step = std::function<void()>;
    // Starts running the steps from the next frame on.
    static std::shared_ptr<SceneLoad> Start(Engine& engine, std::vector<Step> steps);

    float Progress() const;
    bool IsDone() const { return done_ >= steps_.size(); }

private:
    SceneLoad() = default;
    void RunNext();

    Engine* engine_ = nullptr;
    std::uint64_t hook_ = 0;
    std::vector<Step> steps_;
    std::size_t done_ = 0;
};

}  // namespace platform
