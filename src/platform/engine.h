#pragma once
// Components and the frame loop. A component is created, enabled and disabled, and called
// once per frame while enabled; its step routines run on the engine's scheduler.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/routine.h"

namespace platform {

class Engine;

class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Called once, right after the engine took the component.
    virtual void OnCreate() {}
    // Called when the component becomes enabled (also right after OnCreate) or disabled.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Called once per frame while enabled, before the step routines run.
    virtual void Update() {}
    // Called once, just before the component is destroyed.
    virtual void OnDestroy() {}
    // The application was sent to the background (true) or came back (false), and lost or
    // regained the input focus; enabled components hear both.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    std::uint64_t StartRoutine(Routine routine);
    void StopRoutine(std::uint64_t id);
    void StopAllRoutines();

    Engine& GetEngine() const { return *engine_; }
    bool Alive() const { return engine_ != nullptr && !destroyed_; }

private:
    friend class Engine;
    Engine* engine_ = nullptr;
    bool enabled_ = false;
    bool destroyed_ = false;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Creates a component, calls OnCreate and, when it starts enabled, OnEnable.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Adopt(std::move(component), true);
        return ref;
    }
    template <class T, class... Args>
    T& AddDisabled(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Adopt(std::move(component), false);
        return ref;
    }

    // Stops the component's routines and destroys it at the end of the frame.
    void Destroy(Component& component);

    // One frame: the clock moves by realSeconds, the per-frame hooks run (input, web requests),
    // enabled components get Update in creation order, then the step routines run.
    void Frame(double realSeconds);

    // Hands the application's pause and focus changes to the enabled components, in creation order.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);

    // Per-frame hooks of platform services, run at the start of every frame in the order added.
    using Hook = std::function<void()>;
    std::uint64_t AddFrameHook(Hook hook);
    void RemoveFrameHook(std::uint64_t id);

    Clock& GetClock() { return clock_; }
    const Clock& GetClock() const { return clock_; }
    Scheduler& GetScheduler() { return scheduler_; }
    std::size_t ComponentCount() const { return components_.size(); }

private:
    void Adopt(std::unique_ptr<Component> component, bool enabled);
    template <class F>
    void ForEachEnabled(F f);
    void DestroyPending();

    Clock clock_;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::pair<std::uint64_t, Hook>> hooks_;
    std::uint64_t nextHook_ = 1;
    bool inFrame_ = false;
    int creating_ = 0;
};

}  // namespace platform
