#pragma once
// The news composers read the records of the central state: a fresh saved game of three countries
// (1 Kestria, the human; 2 Norland; 3 Ostmark) with the human in the X copy, a scripted random
// source, and the test language whose entries read as their own numbers.
#include <gtest/gtest.h>

#include "state/database.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"
#include "support/game_fixture.h"
#include "texts/id_language.h"

namespace gridfront::testing_texts {

class RecordTest : public testsupport::GameTest {
protected:
    explicit RecordTest(const TextFills& fills) : language(fills) {}
    void SetUp() override {
        SaveManager::game() = GameStateData{};
        const char* names[] = {"Kestria", "Norland", "Ostmark"};
        for (int id = 1; id <= 3; ++id) {
            TblPlayerData row;
            row.PlayerID = id;
            row.IsHuman = id == 1 ? 1 : 0;
            row.CountryName = names[id - 1];
            Database::addPlayerData(row);
        }
        S().getPlayerDataX(1);
    }
    Zorv_Handler& S() { return *state; }

    IdLanguage language;

private:
    testsupport::StateRef state{globals};
};

}  // namespace gridfront::testing_texts
