/*
 * Drives an Engine by hand, one Frame call at a time, while small components and hooks write to a
 * log. Comparing the whole log checks the order of calls and the absence of extra ones together.
 * Destroy takes a component out of use at once, but the object itself lasts until a frame ends,
 * and several tests depend on that gap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/scene_load.h"

using namespace platform;

namespace {

// Holds a reference to the log, so tests declare the log before the engine: locals are destroyed
// in reverse order, and the log is then still there if the engine's teardown calls back.
struct Recorder : Component {
    explicit Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnCreate() override { log_.push_back(name_ + ".create"); }
    void OnEnable() override { log_.push_back(name_ + ".enable"); }
    void OnDisable() override { log_.push_back(name_ + ".disable"); }
    void Update() override { log_.push_back(name_ + ".update"); }
    void OnDestroy() override { log_.push_back(name_ + ".destroy"); }
    void OnApplicationPause(bool paused) override { log_.push_back(name_ + (paused ? ".pause" : ".resume")); }
    void OnApplicationFocus(bool focused) override { log_.push_back(name_ + (focused ? ".focus" : ".blur")); }
    std::vector<std::string>& log_;
    std::string name_;
};

TEST(Engine, CallsComponentsInCreationOrderAndOnlyWhileEnabled) {
    std::vector<std::string> log;
    Engine engine;
    auto& a = engine.Add<Recorder>(log, "a");
    // AddDisabled runs OnCreate but not OnEnable, so the first frame updates just "a"; "b.enable"
    // appears when SetEnabled is called.
    auto& b = engine.AddDisabled<Recorder>(log, "b");
    engine.Frame(0.016);
    b.SetEnabled(true);
    a.SetEnabled(false);
    a.SetEnabled(false);  // no second call
    engine.Frame(0.016);
    engine.Destroy(b);
    // Logs no update, as "a" is disabled and "b" destroyed. Being disabled does not remove "a",
    // hence the count of 1.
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
    // The hook comes before "a.update" although "a" was added first.
    engine.Frame(0.016);
    engine.RemoveFrameHook(id);
    engine.Frame(0.016);
    EXPECT_EQ(log, (std::vector<std::string>{"a.create", "a.enable", "hook", "a.update", "a.update"}));
    EXPECT_EQ(engine.GetClock().FrameCount(), 2u);
}

struct Spawner : Component {
    // Set by the test after Add and before the first Frame, because Update dereferences it.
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
    // The child added during this frame waits for the next one to be updated, so two frames give a
    // single "child.update".
    engine.Frame(0.016);
    engine.Frame(0.016);
    EXPECT_EQ(log, (std::vector<std::string>{"child.create", "child.enable", "child.update"}));
    EXPECT_EQ(engine.ComponentCount(), 1u);
}

struct GivesWay : Component {
    // Runs while Add is still at work, before Add has returned its reference to the caller.
    void OnCreate() override { GetEngine().Destroy(*this); }
    void Update() override { ++updates; }
    int updates = 0;
};

// Regression: a component that destroyed itself while being created was freed before the engine
// had finished creating it.
TEST(Engine, AComponentThatGivesWayWhileCreatedStaysReadableUntilTheFrameEnds) {
    Engine engine;
    auto& second = engine.Add<GivesWay>();
    // The reference may be read up to the Frame call below, which frees the component.
    EXPECT_EQ(second.updates, 0);
    EXPECT_FALSE(second.IsEnabled());
    engine.Frame(0.016);
    EXPECT_EQ(engine.ComponentCount(), 0u);
}

TEST(Engine, PauseAndFocusReachTheEnabledComponents) {
    std::vector<std::string> log;
    Engine engine;
    engine.Add<Recorder>(log, "a");
    engine.AddDisabled<Recorder>(log, "b");
    auto& c = engine.Add<Recorder>(log, "c");
    log.clear();
    engine.NotifyFocus(false);
    engine.NotifyPause(true);
    engine.Destroy(c);
    // Drops the earlier entries, including those from destroying "c", so the expectation covers
    // just the two calls that follow. Neither the disabled "b" nor "c" may appear, even though no
    // frame has run since Destroy.
    log.clear();
    engine.NotifyPause(false);
    engine.NotifyFocus(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a.resume", "a.focus"}));
}

TEST(SceneLoad, OneStepPerFrameWithProgressUpToNinetyPercentThenDone) {
    Engine engine;
    std::vector<int> ran;
    auto load = SceneLoad::Start(engine, {[&] { ran.push_back(1); }, [&] { ran.push_back(2); },
                                          [&] { ran.push_back(3); }});
    EXPECT_FALSE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 0.0f);
    std::vector<float> progress;
    // The fourth frame comes after the last step and must not run anything again.
    for (int frame = 0; frame < 4; ++frame) {
        engine.Frame(0.016);
        progress.push_back(load->Progress());
    }
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    // Three steps share 0.9, so one done gives 0.3 and two give 0.6. After the third, the finished
    // load reports 1.0 rather than 0.9.
    EXPECT_FLOAT_EQ(progress[0], 0.3f);
    EXPECT_FLOAT_EQ(progress[1], 0.6f);
    EXPECT_FLOAT_EQ(progress[2], 1.0f);
    EXPECT_TRUE(load->IsDone());

    // With no steps the load is done straight from Start, without waiting for a frame.
    auto empty = SceneLoad::Start(engine, {});
    EXPECT_TRUE(empty->IsDone());
}

TEST(Engine, AHookMayRemoveItselfWithoutSkippingTheNext) {
    Engine engine;
    std::vector<std::string> log;
    // Declared ahead of the hook, which captures it by reference: the id is assigned when
    // AddFrameHook returns, before Frame first runs the lambda.
    std::uint64_t first = 0;
    first = engine.AddFrameHook([&] {
        log.push_back("first");
        engine.RemoveFrameHook(first);
    });
    engine.AddFrameHook([&] { log.push_back("second"); });
    // The first hook removes itself mid-pass, and "second" must still run in this same frame; a
    // loop that advanced its index past the erased entry would miss it.
    engine.Frame(0.016);
    engine.Frame(0.016);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "second"}));
}

}  // namespace
