#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"

using namespace platform;

namespace {

struct Recorder : Component {
    explicit Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnCreate() override { log_.push_back(name_ + ".create"); }
    void OnEnable() override { log_.push_back(name_ + ".enable"); }
    void OnDisable() override { log_.push_back(name_ + ".disable"); }
    void Update() override { log_.push_back(name_ + ".update"); }
    void OnDestroy() override { log_.push_back(name_ + ".destroy"); }
    std::vector<std::string>& log_;
    std::string name_;
};

TEST(Engine, CallsComponentsInCreationOrderAndOnlyWhileEnabled) {
    std::vector<std::string> log;
    Engine engine;
    auto& a = engine.Add<Recorder>(log, "a");
    auto& b = engine.AddDisabled<Recorder>(log, "b");
    engine.Frame(0.016);
    b.SetEnabled(true);
    a.SetEnabled(false);
    a.SetEnabled(false);  // no second call
    engine.Frame(0.016);
    engine.Destroy(b);
    engine.Frame(0.016);
    EXPECT_EQ(log, (std::vector<std::string>{"a.create", "a.enable", "b.create", "a.update", "b.enable",
                                             "a.disable", "b.update", "b.disable", "b.destroy"}));
    EXPECT_EQ(engine.ComponentCount(), 1u);
}

TEST(Engine, HooksRunBeforeComponentsEveryFrame) {
    std::vector<std::string> log;
    Engine engine;
    engine.Add<Recorder>(log, "a");
    const auto id = engine.AddFrameHook([&] { log.push_back("hook"); });
    engine.Frame(0.016);
    engine.RemoveFrameHook(id);
    engine.Frame(0.016);
    EXPECT_EQ(log, (std::vector<std::string>{"a.create", "a.enable", "hook", "a.update", "a.update"}));
    EXPECT_EQ(engine.GetClock().FrameCount(), 2u);
}

struct Spawner : Component {
    std::vector<std::string>* log = nullptr;
    void Update() override {
        if (!spawned) {
            spawned = true;
            GetEngine().Add<Recorder>(*log, "child");
            GetEngine().Destroy(*this);  // destroyed at the end of the frame, not under our feet
        }
    }
    bool spawned = false;
};

TEST(Engine, ComponentsMayAddAndDestroyDuringAFrame) {
    std::vector<std::string> log;
    Engine engine;
    auto& s = engine.Add<Spawner>();
    s.log = &log;
    engine.Frame(0.016);
    engine.Frame(0.016);
    EXPECT_EQ(log, (std::vector<std::string>{"child.create", "child.enable", "child.update"}));
    EXPECT_EQ(engine.ComponentCount(), 1u);
}

}  // namespace
