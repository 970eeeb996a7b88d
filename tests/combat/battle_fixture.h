#pragma once
// Shared set-up of the combat rule tests: the game fixture's scripted random source and the central
// state it owns, whose working copies and war record the rules are handed.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "combat/combat_math.h"
#include "platform/random.h"
#include "state/zorv_handler.h"
#include "support/cells.h"
#include "support/game_fixture.h"

namespace gridfront::testing {

using Draw = platform::ScriptedRandom::Draw;

// An integer draw from lo to hi inclusive, as the engine is asked for it.
inline Draw IntDraw(int lo, int hi, int value) { return {false, double(lo), double(hi) + 1, double(value)}; }
inline Draw FloatDraw(float lo, float hi, float value) { return {true, lo, hi, value}; }

class CombatTest : public testsupport::GameTest {
protected:
    // Sets `Tech<Kind>` of a working copy for a unit type 1..14.
    static void SetTech(PlayerCopy& copy, int unitType, int level) {
        int* const fields[] = {&copy.TechTroops,
                               &copy.TechArmoredVehicles,
                               &copy.TechTanks,
                               &copy.TechArtillery,
                               &copy.TechAntiAir,
                               &copy.TechDrones,
                               &copy.TechTransportHelicopters,
                               &copy.TechAttackHelicopters,
                               &copy.TechInterceptors,
                               &copy.TechBombers,
                               &copy.TechTransportShips,
                               &copy.TechBattleships,
                               &copy.TechAircraftCarriers,
                               &copy.TechSubmarines};
        *fields[unitType - 1] = level;
    }
    void DefenderTech(int unitType, int level) { SetTech(state_->Defender, unitType, level); }
    void AttackerTech(int unitType, int level) { SetTech(state_->Attacker, unitType, level); }
    void ZTech(int unitType, int level) { SetTech(state_->Z, unitType, level); }
    // Clears the war-loss counters between cases, as the callers do before a war action.
    void ResetLosses() {
        state_->AttackerLost.fill(0);
        state_->DefenderLost.fill(0);
    }
    int AttackerLost(int unitType) const { return state_->AttackerLostOf(unitType); }
    int DefenderLost(int unitType) const { return state_->DefenderLostOf(unitType); }

    platform::ScriptedRandom& random = globals.random;
    testsupport::StateRef state_{globals};
};

// A unit list from (type, quantity) pairs; entry i gets designated id i + 1 and owner 2.
inline std::vector<UnitsDataEntry> Units(std::initializer_list<std::pair<int, int>> groups) {
    return testsupport::Groups(2, groups);
}

// (type, quantity) pairs of a list, for comparisons.
inline std::vector<std::pair<int, int>> Groups(const std::vector<UnitsDataEntry>& list) {
    std::vector<std::pair<int, int>> groups;
    for (const auto& u : list) groups.emplace_back(u.UnitType, u.UnitQuantity);
    return groups;
}

inline std::vector<std::pair<int, int>> Counts(const combat::UnitCountMap& map) { return {map.begin(), map.end()}; }

using G = std::vector<std::pair<int, int>>;

}  // namespace gridfront::testing
