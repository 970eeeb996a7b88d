/*
 * Steps an Engine by hand, frame by frame, to check when routines run, wait and end. A test starts
 * a routine on a component, which runs it at once up to its first wait, then calls Frame and reads
 * the flags, counters or log that the routine writes through references. Those locals belong to
 * the test and must outlive the routine's last resumption.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine.h"

using namespace platform;

namespace {

struct Owner : Component {};

Routine WaitThenMark(double seconds, bool& done) {
    co_await WaitSeconds{seconds};
    done = true;
}

TEST(StepRoutines, WaitResumesOnTheFirstFrameAtOrPastTheWait) {
    // framesBefore counts the frames that must leave the routine waiting; the next one must resume
    // it. At 0.1 s, four frames reach 0.4 and the fifth 0.5.
    struct Case { double frame; int framesBefore; };
    // 0.5 s at 0.1 s frames must not resume at 0.4 s; at 0.25 s frames exactly at 0.5 s;
    // at 0.3 s frames at 0.6 s.
    for (Case c : {Case{0.1, 4}, Case{0.25, 1}, Case{0.3, 1}}) {
        Engine engine;
        auto& owner = engine.Add<Owner>();
        bool done = false;
        owner.StartRoutine(WaitThenMark(0.5, done));
        for (int i = 0; i < c.framesBefore; ++i) {
            engine.Frame(c.frame);
            EXPECT_FALSE(done) << "resumed early at " << engine.GetClock().Time();
        }
        engine.Frame(c.frame);
        EXPECT_TRUE(done) << "frame " << c.frame;
        EXPECT_GE(engine.GetClock().Time(), 0.5);
    }
}

Routine Steps(std::vector<std::string>& log) {
    log.push_back("start");
    co_await NextFrame{};
    log.push_back("frame");
    co_await WaitSeconds{1.0};
    log.push_back("waited");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer");
    co_await Steps(log);
    log.push_back("outer done");
}

TEST(StepRoutines, RunAtOnceUpToTheFirstWaitAndNestInOrder) {
    Engine engine;
    auto& owner = engine.Add<Owner>();
    std::vector<std::string> log;
    owner.StartRoutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "start"}));
    // The one-second wait begins in this frame, at time 0.5, so it is due at 1.5: the frame at 1.0
    // leaves it waiting and the one at 1.5 ends it.
    engine.Frame(0.5);
    EXPECT_EQ(log.back(), "frame");
    engine.Frame(0.5);
    EXPECT_EQ(log.back(), "frame");  // waited 0.5 of 1.0
    engine.Frame(0.5);
    // The nested routine ends and its caller goes on in the same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "start", "frame", "waited", "outer done"}));
    EXPECT_EQ(engine.GetScheduler().Running(), 0u);
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

TEST(StepRoutines, StoppingAComponentsRoutinesStopsAllOfThemAndNoOthers) {
    Engine engine;
    auto& a = engine.Add<Owner>();
    auto& b = engine.Add<Owner>();
    int ta1 = 0, ta2 = 0, tb = 0;
    a.StartRoutine(Forever(ta1));
    std::vector<std::string> log;
    a.StartRoutine(Outer(log));  // a nested routine mid-wait
    // Started after the nested routine, as ta1 was before it, so the stop has to reach routines on
    // both sides of it.
    a.StartRoutine(Forever(ta2));
    b.StartRoutine(Forever(tb));
    engine.Frame(0.1);
    a.StopAllRoutines();
    EXPECT_EQ(engine.GetScheduler().Running(&a), 0u);
    const int before1 = ta1, before2 = ta2, beforeB = tb;
    engine.Frame(0.1);
    engine.Frame(0.1);
    EXPECT_EQ(ta1, before1);
    EXPECT_EQ(ta2, before2);
    EXPECT_EQ(tb, beforeB + 2);
}

struct SelfStopper : Component {
    int ticks = 0;
    Routine Run() {
        for (;;) {
            // The start gives tick 1 and the first two frames ticks 2 and 3. The body still runs
            // on to its co_await after the stop, but is not resumed from there, so the last three
            // frames add nothing.
            if (++ticks == 3) StopAllRoutines();  // stops itself from the inside
            co_await NextFrame{};
        }
    }
};

TEST(StepRoutines, ARoutineCanStopItsOwnComponentsRoutines) {
    Engine engine;
    auto& c = engine.Add<SelfStopper>();
    c.StartRoutine(c.Run());
    for (int i = 0; i < 5; ++i) engine.Frame(0.1);
    EXPECT_EQ(c.ticks, 3);
}

Routine RealWait(double seconds, bool& done) {
    co_await WaitRealSeconds{seconds};
    done = true;
}

TEST(StepRoutines, RealTimeWaitsIgnoreTheTimeScaleAndGameWaitsFollowIt) {
    Engine engine;
    auto& owner = engine.Add<Owner>();
    // At scale 0 game time stands still: a 0.25 s frame ends the 0.2 s real wait and adds nothing
    // to the game wait.
    engine.GetClock().SetTimeScale(0.0);
    bool real = false, game = false;
    owner.StartRoutine(RealWait(0.2, real));
    owner.StartRoutine(WaitThenMark(0.2, game));
    engine.Frame(0.25);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
}

TEST(StepRoutines, WaitUntilChecksOncePerFrame) {
    Engine engine;
    auto& owner = engine.Add<Owner>();
    bool flag = false, done = false;
    int checks = 0;
    // The lambda takes references as parameters and captures nothing. The closure is a temporary
    // that is gone after this statement, while parameters live in the coroutine's own frame; a
    // capture would dangle at the first resumption.
    owner.StartRoutine([](bool& f, bool& d, int& n) -> Routine {
        co_await WaitUntil{[&] { ++n; return f; }};
        d = true;
    }(flag, done, checks));
    engine.Frame(0.1);
    engine.Frame(0.1);
    EXPECT_FALSE(done);
    flag = true;
    engine.Frame(0.1);
    EXPECT_TRUE(done);
    EXPECT_EQ(checks, 4);  // once when started, then once per frame
}

TEST(StepRoutines, DestroyingAComponentStopsItsRoutines) {
    Engine engine;
    auto& owner = engine.Add<Owner>();
    int ticks = 0;
    owner.StartRoutine(Forever(ticks));
    engine.Destroy(owner);
    engine.Frame(0.1);
    // The one tick comes from the start; the frame after Destroy adds none.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(engine.GetScheduler().Running(), 0u);
}

Routine FrameThenThrow() {
    co_await NextFrame{};
    throw std::runtime_error("library failure");
}

Routine AwaitAndReport(std::vector<std::string>& log) {
    // Kept in a named variable so that Failed() can still be asked after the await.
    Routine child = FrameThenThrow();
    co_await child;
    log.push_back(child.Failed() ? "child failed" : "child ended");
    Routine fine = Steps(log);
    co_await fine;
    log.push_back(fine.Failed() ? "second failed" : "second ended");
}

TEST(StepRoutines, ANestedRoutineEndedByAnExceptionSaysSoAndItsCallerGoesOn) {
    Engine engine;
    auto& owner = engine.Add<Owner>();
    std::vector<std::string> log;
    owner.StartRoutine(AwaitAndReport(log));
    engine.Frame(0.1);
    // The child throws when the first frame resumes it. The exception stays with the child, and
    // the caller logs the failure and starts the next routine within that same frame.
    ASSERT_EQ(log, (std::vector<std::string>{"child failed", "start"}));
    engine.Frame(0.1);
    engine.Frame(1.0);
    EXPECT_EQ(log.back(), "second ended");
    EXPECT_EQ(engine.GetScheduler().Running(), 0u);
}

}  // namespace
