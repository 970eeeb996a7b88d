#pragma once
// A game of three countries on map 23's tables (1 the human, 2 and 3 computer countries, every
// level 5, no pacts, no step taken this turn) with a current map record, and helpers that put
// stacks, cities, sites and mines on the live cell store and move a stack as a press would.
#include <string>
#include <vector>

#include "map/map_fixture.h"
#include "state/working_copy.h"

namespace gridfront::maptest {

class MovesTest : public MapTest {
protected:
    static constexpr int kPlayers = 3;
    static constexpr int kTurn = 12;
    // Land on map 23 from x -26 to -10 and y 26 to 28; sea along y 16 from x -9.
    static constexpr Cell kFrom{-20, 27, 0};
    static constexpr Cell kLand{-19, 27, 0};
    static constexpr Cell kElsewhere{-12, 27, 0};
    static constexpr Cell kSeaFrom{2, 16, 0};
    static constexpr Cell kSea{3, 16, 0};

    void SetUp() override {
        MapTest::SetUp();
        Game();
    }
    void Fresh() {
        MapTest::Fresh();
        Game();
    }

    void Game() {
        auto& g = SaveManager::game();
        for (int id = 1; id <= kPlayers; ++id) {
            TblPlayerData row;
            row.PlayerID = id;
            row.IsHuman = id == 1 ? 1 : 0;
            row.MapNumberPlayers = kPlayers;
            row.Flag = 10 + id;
            row.CountryName = "Country " + std::to_string(id);
            row.TurnNumber = kTurn;
            row.PlayerData[0] = 1000000;  // money
            Database::addPlayerData(row);
            std::vector<int> levels(kPlayers + 1, 5);
            levels[0] = 0;
            levels[static_cast<std::size_t>(id)] = 100;
            g.tblCountryRelations.push_back({id, levels});
            g.tblRelationsActions.push_back({id, std::vector<int>(kPlayers + 1, 0)});
            g.tblRelationsNoSpyOffers.push_back({id, std::vector<int>(kPlayers + 1, 0)});
            g.tblRelationsResearchOffers.push_back({id, std::vector<int>(kPlayers + 1, 0)});
            g.tblRelationsTradeOffers.push_back({id, std::vector<int>(kPlayers + 1, 0)});
        }
        S().X.MapNumberPlayers = kPlayers;
        S().getPlayerDataX(1);
        CurrentRecord();
    }

    // The level a country holds towards another, as saved.
    static int Level(int of, int towards) {
        for (const auto& r : SaveManager::game().tblCountryRelations)
            if (r.CRPlayerID == of) return RowEntry(r.CountryRelationsCountryData, towards);
        return -1;
    }
    static void SetLevel(int a, int b, int level) {
        for (auto& r : SaveManager::game().tblCountryRelations)
            if (r.CRPlayerID == a || r.CRPlayerID == b)
                r.CountryRelationsCountryData[static_cast<std::size_t>(r.CRPlayerID == a ? b : a)] = level;
    }
    // A country's saved values.
    WorkingCopy Saved(int id) {
        WorkingCopy c;
        S().getPlayerData(c, id);
        return c;
    }
    // Sets one of a country's saved values through its working copy.
    template <class Edit>
    void EditCountry(int id, Edit edit) {
        WorkingCopy c;
        S().getPlayerData(c, id);
        edit(c);
        S().updatePlayerData(c);
    }
    // What a country remembers of battles (its other memories are of diplomacy).
    std::vector<AI_MemoryEvent> BattleMemories(int id) {
        std::vector<AI_MemoryEvent> events;
        for (const auto& e : S().aiMemory[id])
            if (e.EventType == AI_EventType::UnitDefeated || e.EventType == AI_EventType::UnitLost) events.push_back(e);
        return events;
    }
    static std::vector<TblWarNews>& WarNews() { return SaveManager::game().tblWarNews; }
    static std::vector<TblRelationsNews>& RelationsNews() { return SaveManager::game().tblRelationsNews; }

    // A cell of the store, created empty (land unless `sea`) when it has none.
    TilePtr At(const Cell& cell, bool sea = false) {
        if (const TilePtr* found = S().mapTileData.find(cell); found && *found) return *found;
        return testsupport::OnStore(S(), testsupport::NewCell(cell, 0, sea));
    }
    // A stack on the cell: a general's army, or an admiral's fleet when `type` is 2. The cell is
    // owned by `cellOwner` (the stack's owner unless given).
    TilePtr Stack(const Cell& cell, int owner, std::vector<UnitsDataEntry> units, int type = 1, int cellOwner = -1) {
        auto t = At(cell, type == 2);
        t->Ownership = cellOwner < 0 ? owner : cellOwner;
        testsupport::PutStack(
            *t, {.owner = owner, .id = ++stacks_, .commanderType = type, .units = NewList(std::move(units))});
        return t;
    }
    static UnitsDataEntry Troops(int n) { return {1, 0, unit::Troops, n}; }
    static UnitsDataEntry Tanks(int n) { return {2, 0, unit::Tanks, n}; }
    static UnitsDataEntry Of(int type, int n) { return {type, 0, type, n}; }

    TilePtr City(const Cell& cell, int owner, int troops, int level = 2, bool main = false, int cityID = 0) {
        auto t = At(cell);
        t->Ownership = owner;
        testsupport::PutCity(*t,
                             {cityID ? cityID : ++places_, owner, "City", level, troops, 0, 0, 0, 0, main, 1, 1, 0});
        return t;
    }
    TilePtr Site(const Cell& cell, int owner, int troops) {
        auto t = At(cell);
        t->Ownership = owner;
        testsupport::PutSite(*t, {++places_, owner, 3, 2, troops, 0, 0, 0});
        return t;
    }
    TilePtr Mine(const Cell& cell, int owner, bool sea = false) {
        auto t = At(cell, sea);
        t->Ownership = owner;
        t->OverlayID = sea ? 9 : 4;
        return t;
    }

    // The stack on `from` steps onto `to`, selected as a double press selects it.
    void Move(const Cell& from, const Cell& to) {
        const TilePtr t = Map().GetTileData(from);
        Map().selectedUnitPosition = from;
        Map().selectedUnitID = t ? t->UnitsID : 0;
        Map().MoveSelectedUnit(to);
    }
    TilePtr Get(const Cell& cell) { return Map().GetTileData(cell); }

    platform::ScriptedRandom& rnd = globals.random;

private:
    int stacks_ = 0;
    int places_ = 0;
};

}  // namespace gridfront::maptest
