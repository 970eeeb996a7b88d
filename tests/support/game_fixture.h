#pragma once
// Every global the game keeps, set up fresh for one test and put back when it ends: a data folder
// of its own, the tests' cipher settings, no server address, an empty save in memory, English, a
// scripted random source, a log sink that keeps the lines, and the central state object.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "online/online_settings.h"
#include "platform/log.h"
#include "platform/random.h"
#include "state/settings.h"
#include "support/temp_dir.h"

namespace gridfront {
class Zorv_Handler;
}

namespace testsupport {

class GameGlobals {
public:
    GameGlobals();
    ~GameGlobals();
    GameGlobals(const GameGlobals&) = delete;
    GameGlobals& operator=(const GameGlobals&) = delete;

    // Everything as a new test would find it: the data folder emptied, a new central state
    // object, nothing queued for the random source.
    void Reset();

    gridfront::Zorv_Handler& State() { return *state_; }
    // No central state object of the fixture's own: the test makes the one the game makes.
    void DropState();
    TempDir& Dir() { return dir_; }
    // Draws from the engine's own generator instead of the script, for tests that draw without
    // caring what.
    void UseEngineRandom();

    platform::ScriptedRandom random;
    std::vector<std::string> logLines;

private:
    void Enter();
    void Leave();

    TempDir dir_;
    bool engineRandom_ = false;
    gridfront::GameSettings settings_;
    gridfront::OnlineSettings online_;
    int language_ = 0;
    std::string font_;
    bool fontLTR_ = true;
    platform::Log::Sink sink_;
    std::unique_ptr<platform::ScopedRandom> randomScope_;
    std::unique_ptr<gridfront::Zorv_Handler> state_;
};

// The central state object of a fixture, which a fresh start replaces.
class StateRef {
public:
    explicit StateRef(GameGlobals& g) : g_(&g) {}
    gridfront::Zorv_Handler* operator->() const { return &g_->State(); }
    gridfront::Zorv_Handler& operator*() const { return g_->State(); }

private:
    GameGlobals* g_;
};

// A test over the whole game's globals. It fails when queued random draws are left unused, so a
// test cannot pass on a path that drew less than it scripted.
class GameTest : public ::testing::Test {
protected:
    void TearDown() override { CheckDraws(); }
    // Checks the draws so far and starts again from nothing, for each case of a table.
    void Fresh() {
        CheckDraws();
        globals.Reset();
    }
    void CheckDraws() const;

    GameGlobals globals;
};

}  // namespace testsupport
