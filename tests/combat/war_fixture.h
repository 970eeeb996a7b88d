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
#include "support/game_fixture.h"

namespace gridfront::testing_war {

class WarFixture : public testsupport::GameTest {
protected:
    void SetUp() override { SaveManager::game() = GameStateData{}; }
    void Fresh() {
        GameTest::Fresh();
        SetUp();
    }
    Zorv_Handler& S() { return *state; }

    // A country as it is saved, edited through its named values and written back when the edit
    // ends (at the end of the statement, or of the scope that keeps it). A new id gets a row.
    class RowEdit {
    public:
        RowEdit(Zorv_Handler& s, int id) : s_(s) {
            if (Database::findPlayerData(id) == nullptr) {
                TblPlayerData row;
                row.PlayerID = id;
                Database::addPlayerData(row);
            }
            s_.getPlayerData(copy_, id);
        }
        ~RowEdit() { s_.updatePlayerData(copy_); }
        RowEdit(const RowEdit&) = delete;
        RowEdit& operator=(const RowEdit&) = delete;
        PlayerCopy* operator->() { return &copy_; }

    private:
        Zorv_Handler& s_;
        WorkingCopy copy_;
    };
    RowEdit Row(int id) { return RowEdit(S(), id); }
    // The saved values of a country, as a working copy loads them.
    WorkingCopy Saved(int id) {
        WorkingCopy copy;
        S().getPlayerData(copy, id);
        return copy;
    }

    // The saved relation row of a country; a new id gets an empty row.
    static std::vector<int>& Relations(int id) {
        auto& rows = SaveManager::game().tblCountryRelations;
        for (auto& r : rows)
            if (r.CRPlayerID == id) return r.CountryRelationsCountryData;
        rows.push_back({id, {}});
        return rows.back().CountryRelationsCountryData;
    }
    static bool HasRelations(int id) {
        const auto& rows = SaveManager::game().tblCountryRelations;
        return std::any_of(rows.begin(), rows.end(), [id](const auto& r) { return r.CRPlayerID == id; });
    }
    static void DropRelations(int id) {
        std::erase_if(SaveManager::game().tblCountryRelations, [id](const auto& r) { return r.CRPlayerID == id; });
    }

    // A cell on the live cell store whose city list holds the country's main city; only the list
    // counts for being active, so the country's power stays what its saved values give.
    void MainCity(int id) {
        auto tile = std::make_shared<MapTileEntry>();
        tile->TileLocation = {id, 0, 0};
        CitiesDataEntry city;
        city.CityDesignatedID = id;
        city.CityOwnership = id;
        city.CityMain = true;
        tile->CitiesData->push_back(city);
        state->mapTileData.set(tile->TileLocation, tile);
    }

    static const std::vector<TblRelationsNews>& News() { return SaveManager::game().tblRelationsNews; }

    platform::ScriptedRandom& rnd = globals.random;
    ScopedTestLanguage language;

private:
    testsupport::StateRef state{globals};
};

}  // namespace gridfront::testing_war
