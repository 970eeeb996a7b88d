#pragma once
// A clean game state for the war, spy and diplomacy rules, a scripted random source, and a
// language whose texts are their own ids (unless a test gives one its own wording).
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "combat/battle_state.h"
#include "combat/war_state.h"
#include "platform/random.h"

namespace gridfront::testing_war {

class WarFixture : public ::testing::Test {
protected:
    void SetUp() override {
        scope.reset();
        rnd = platform::ScriptedRandom{};
        warstate::State() = warstate::WarState{};
        battlestate::Current() = battlestate::Copies{};
        warstate::State().Text = [this](std::string_view id) {
            const auto it = texts.find(std::string(id));
            return it != texts.end() ? it->second : std::string(id);
        };
        scope.emplace(rnd);
    }
    void TearDown() override {
        scope.reset();
        warstate::State() = warstate::WarState{};
        EXPECT_TRUE(rnd.Problems().empty()) << (rnd.Problems().empty() ? "" : rnd.Problems().front());
        EXPECT_EQ(rnd.Remaining(), 0u) << "queued draws left unused";
    }
    static warstate::WarState& S() { return warstate::State(); }

    // A country as it would be saved: the copies load it from here.
    static warstate::PlayerCopy& Row(int id) {
        auto& row = S().playerRows[id];
        row.PlayerID = id;
        return row;
    }

    std::map<std::string, std::string> texts;
    platform::ScriptedRandom rnd;
    std::optional<platform::ScopedRandom> scope;
};

}  // namespace gridfront::testing_war
