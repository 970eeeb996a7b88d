#include "platform/engine.h"

#include <algorithm>

namespace platform {

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_ || destroyed_) return;
    enabled_ = enabled;
    if (enabled)
        OnEnable();
    else
        OnDisable();
}

std::uint64_t Component::StartRoutine(Routine routine) {
    if (!Alive()) return 0;
    return engine_->GetScheduler().Start(this, std::move(routine));
}

void Component::StopRoutine(std::uint64_t id) {
    if (engine_) engine_->GetScheduler().Stop(id);
}

void Component::StopAllRoutines() {
    if (engine_) engine_->GetScheduler().StopAll(this);
}

Engine::Engine() : scheduler_(clock_) {}

template <class F>
void Engine::ForEachEnabled(F f) {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.enabled_ && !c.destroyed_) f(c);
    }
}

Engine::~Engine() {
    scheduler_.StopEverything();
    for (auto& c : components_) {
        if (!c->destroyed_) {
            c->destroyed_ = true;
            c->OnDestroy();
        }
    }
    components_.clear();
}

void Engine::Adopt(std::unique_ptr<Component> component, bool enabled) {
    Component& c = *component;
    c.engine_ = this;
    components_.push_back(std::move(component));
    // A component may destroy itself while it is being created (a second copy of a one-per-run
    // component gives way); it is removed with the other destroyed ones at the end of the next
    // frame, so the caller's reference stays valid until then.
    ++creating_;
    c.OnCreate();
    --creating_;
    if (enabled && !c.destroyed_) c.SetEnabled(true);
}

void Engine::Destroy(Component& component) {
    if (component.destroyed_) return;
    component.StopAllRoutines();
    if (component.enabled_) {
        component.enabled_ = false;
        component.OnDisable();
    }
    component.destroyed_ = true;
    component.OnDestroy();
    if (!inFrame_ && creating_ == 0) DestroyPending();
}

void Engine::Frame(double realSeconds) {
    inFrame_ = true;
    clock_.Advance(realSeconds);
    // A hook may add or remove hooks, itself included: hooks added now run from the next frame,
    // hooks removed now do not run.
    const auto hooks = hooks_;
    for (const auto& entry : hooks) {
        const std::uint64_t id = entry.first;
        const bool registered = std::any_of(hooks_.begin(), hooks_.end(), [id](const auto& h) { return h.first == id; });
        if (registered && entry.second) entry.second();
    }
    // Components added during the frame get their first Update next frame.
    ForEachEnabled([](Component& c) { c.Update(); });
    scheduler_.Tick();
    inFrame_ = false;
    DestroyPending();
}

void Engine::NotifyPause(bool paused) {
    ForEachEnabled([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::NotifyFocus(bool focused) {
    ForEachEnabled([focused](Component& c) { c.OnApplicationFocus(focused); });
}

std::uint64_t Engine::AddFrameHook(Hook hook) {
    const std::uint64_t id = nextHook_++;
    hooks_.emplace_back(id, std::move(hook));
    return id;
}

void Engine::RemoveFrameHook(std::uint64_t id) {
    std::erase_if(hooks_, [id](const auto& h) { return h.first == id; });
}

void Engine::DestroyPending() {
    std::erase_if(components_, [](const auto& c) { return c->destroyed_; });
}

}  // namespace platform
