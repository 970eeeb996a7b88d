#pragma once
#include <cstdint>

namespace platform {

// The engine clock. The frame loop advances it once per frame; tests drive it by hand.
// Game time runs at timeScale; real time always runs at 1.
class Clock {
public:
    double Time() const { return time_; }
    double RealTime() const { return realTime_; }
    double DeltaTime() const { return deltaTime_; }
    std::uint64_t FrameCount() const { return frames_; }
    double TimeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // Moves the clock forward by one frame that lasted realSeconds.
    void Advance(double realSeconds) {
        if (realSeconds < 0) realSeconds = 0;
        deltaTime_ = realSeconds * timeScale_;
        time_ += deltaTime_;
        realTime_ += realSeconds;
        ++frames_;
    }

private:
    double time_ = 0;
    double realTime_ = 0;
    double deltaTime_ = 0;
    double timeScale_ = 1;
    std::uint64_t frames_ = 0;
};

}  // namespace platform
