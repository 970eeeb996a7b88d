#pragma once
// A fresh saved game and central state object for the war, spy and diplomacy rules, a scripted
// random source, and a language whose texts are their own ids (a test that needs a wording of
// its own opens a ScopedTestLanguage of its own).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "localisation/language.h"
#include "localisation/test_language.h"
#include "platform/files.h"
#include "platform/random.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"
#include "support/cells.h"
#include "support/game_fixture.h"
#include "support/saved_rows.h"

namespace gridfront::testing_war {

class WarFixture : public testsupport::GameTest {
protected:
    void SetUp() override { SaveManager::game() = GameStateData{}; }
    void Fresh() {
        GameTest::Fresh();
        SetUp();
    }
    Zorv_Handler& S() { return *state; }

    using RowEdit = testsupport::RowEdit;
    RowEdit Row(int id) { return RowEdit(S(), id); }
    WorkingCopy Saved(int id) { return testsupport::SavedCopy(S(), id); }
    static std::vector<int>& Relations(int id) { return testsupport::SavedRelations(id); }
    static bool HasRelations(int id) { return testsupport::HasSavedRelations(id); }
    static void DropRelations(int id) { testsupport::DropSavedRelations(id); }

    // A cell on the live cell store whose city list holds the country's main city; only the list
    // counts for being active, so the country's power stays what its saved values give.
    void MainCity(int id) {
        auto tile = testsupport::OnStore(*state, testsupport::NewCell({id, 0, 0}));
        CitiesDataEntry city;
        city.CityDesignatedID = id;
        city.CityOwnership = id;
        city.CityMain = true;
        tile->CitiesData->push_back(city);
    }

    static const std::vector<TblRelationsNews>& News() { return SaveManager::game().tblRelationsNews; }

    platform::ScriptedRandom& rnd = globals.random;
    ScopedTestLanguage language;

private:
    testsupport::StateRef state{globals};
};

}  // namespace gridfront::testing_war
