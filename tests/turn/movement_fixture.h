#pragma once
// Small hand-built maps for the computer movement: cells put on the live store of a map 23 game
// (its sea and impassable tables hold), countries with saved rows, and the acting country's
// relation snapshot in the Attacker copy.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "map/map_fixture.h"
#include "platform/random.h"
#include "rules/maps.h"
#include "state/database.h"
#include "state/kinds.h"
#include "state/zorv_handler.h"
#include "support/cells.h"

namespace gridfront::testing_turn {

using Draw = platform::ScriptedRandom::Draw;
inline Draw FloatDraw(float lo, float hi, float value) { return {true, lo, hi, value}; }
inline Draw IntDraw(int lo, int hi, int value) { return {false, double(lo), double(hi) + 1, double(value)}; }

// A unit list from (type, quantity) pairs, owned by `owner`.
inline SharedList<UnitsDataEntry> Groups(int owner, std::initializer_list<std::pair<int, int>> groups) {
    return NewList(testsupport::Groups(owner, groups));
}

class MovementTest : public maptest::MapTest {
protected:
    static constexpr int kPlayers = 4;

    void SetUp() override {
        MapTest::SetUp();
        Countries();
    }
    // Everything afresh, for each case of a table.
    void Again() {
        Fresh();
        Countries();
    }
    void Countries() {
        for (int id = 1; id <= kPlayers; ++id) {
            Country(id, 1000000);
            std::vector<int> row(kPlayers + 1, 5);
            row[0] = 0;
            row[static_cast<std::size_t>(id)] = 100;
            SaveManager::game().tblCountryRelations.push_back({id, row});
        }
        Acting(2);
    }

    // A saved row for the country (1 the human), with its money and the map's player count.
    void Country(int id, int money, int difficulty = 1) {
        TblPlayerData* row = Database::findPlayerData(id);
        if (!row) {
            TblPlayerData fresh;
            fresh.PlayerID = id;
            Database::addPlayerData(fresh);
            row = Database::findPlayerData(id);
        }
        row->IsHuman = id == 1 ? 1 : 0;
        row->MapNumberPlayers = kPlayers;
        row->GameDifficulty = difficulty;
        row->GameMap = 23;
        row->CountryName = "Country " + std::to_string(id);
        row->PlayerData[0] = money;
    }
    // The acting country in the Attacker copy with its relation snapshot, as the phase loads them.
    void Acting(int id) {
        acting_ = id;
        S().getAttackerPlayerData(id);
        S().getCountryRelationsDataAttacker(id, kPlayers);
    }
    // Both saved rows at the level; the acting country's snapshot is read again unless `stale`.
    void Level(int a, int b, int level, bool stale = false) {
        for (auto& r : SaveManager::game().tblCountryRelations) {
            if (r.CRPlayerID == a) r.CountryRelationsCountryData[static_cast<std::size_t>(b)] = level;
            if (r.CRPlayerID == b) r.CountryRelationsCountryData[static_cast<std::size_t>(a)] = level;
        }
        if (!stale) S().getCountryRelationsDataAttacker(acting_, kPlayers);
    }
    void War(int enemy) { Level(acting_, enemy, 1); }
    void Difficulty(int level) {
        Database::findPlayerData(acting_)->GameDifficulty = level;
        Acting(acting_);
    }

    // A cell on the live store: land, walkable, with the owner given.
    TilePtr Land(const Cell& cell, int owner = 0) {
        return testsupport::OnStore(S(), testsupport::NewCell(cell, owner));
    }
    TilePtr Sea(const Cell& cell, int owner = 0) {
        return testsupport::OnStore(S(), testsupport::NewCell(cell, owner, true));
    }
    // A city of the owner on the cell (its main city unless told otherwise).
    TilePtr City(const Cell& cell, int owner, bool main = true, int level = 1) {
        TilePtr t = GetTileInfo(S(), cell) ? GetTileInfo(S(), cell) : Land(cell, owner);
        t->Ownership = owner;
        CitiesDataEntry c;
        c.CityDesignatedID = owner > 0 ? owner : 50;
        c.CityOwnership = owner;
        c.CityLevel = level;
        c.CityMain = main;
        c.CityDefendingTroops = 500;
        c.CityDefendingAPCs = 25;
        c.CityDefendingTanks = 5;
        testsupport::PutCity(*t, c);
        return t;
    }
    TilePtr Site(const Cell& cell, int owner, int kind, int troops = 1000) {
        TilePtr t = GetTileInfo(S(), cell) ? GetTileInfo(S(), cell) : Land(cell, owner);
        t->Ownership = owner;
        ResourcesDataEntry r;
        r.ResourceDesignatedID = 100 + kind;
        r.ResourceOwnership = owner;
        r.ResourceType = kind;
        r.ResourceLevel = 1;
        r.ResourceDefendingTroops = troops;
        testsupport::PutSite(*t, r);
        return t;
    }
    // A stack on the cell (creating the cell as land owned by the stack's country).
    TilePtr Stack(const Cell& cell, int owner, int commanderType, SharedList<UnitsDataEntry> units, int id = 0) {
        TilePtr t = GetTileInfo(S(), cell) ? GetTileInfo(S(), cell) : Land(cell, owner);
        static int nextID = 1000;
        const int stackID = id > 0 ? id : ++nextID;
        // A stack on a city or a site leaves the cell showing it.
        const int overlay = t->OverlayID;
        testsupport::PutStack(*t, {.owner = owner,
                                   .id = stackID,
                                   .commanderID = stackID % 100 + 1,
                                   .commanderType = commanderType,
                                   .commanderName = t->UnitsGeneralName,
                                   .moves = 3,
                                   .units = std::move(units),
                                   .groupsOfTheOwner = false});
        if (overlay != 0) t->OverlayID = overlay;
        return t;
    }
    TilePtr Army(const Cell& cell, int owner, int troops = 5000) {
        return Stack(cell, owner, 1, Groups(owner, {{unit::Troops, troops}, {unit::Tanks, 100}}));
    }
    // A cell of map 23 in neither table with no sea cell around it.
    static Cell PlainCellAwayFromSea() {
        const std::string map = Maps::selectedMapName(23);
        for (int y = 20; y <= 40; ++y)
            for (int x = 0; x <= 34; ++x) {
                bool clear = !Maps::IsTileUnwalkable(map, {x, y, 0});
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy) clear = clear && !Maps::IsTileSea(map, {x + dx, y + dy, 0});
                if (clear) return {x, y, 0};
            }
        return {};
    }
    // The centre of a square of map 23, 2 x radius + 1 wide, with no sea or impassable cell.
    static Cell PlainArea(int radius) {
        const std::string map = Maps::selectedMapName(23);
        for (int y = 1 + radius; y <= 40 - radius; ++y)
            for (int x = -29 + radius; x <= 34 - radius; ++x) {
                bool clear = true;
                for (int dx = -radius; dx <= radius && clear; ++dx)
                    for (int dy = -radius; dy <= radius && clear; ++dy)
                        clear = !Maps::IsTileSea(map, {x + dx, y + dy, 0}) &&
                                !Maps::IsTileUnwalkable(map, {x + dx, y + dy, 0});
                if (clear) return {x, y, 0};
            }
        return {};
    }
    static void Skill(const TilePtr& t, int type, int level) { t->UnitsGeneralSkills->push_back({type, level}); }

    platform::ScriptedRandom& rnd = globals.random;
    int acting_ = 2;
};

}  // namespace gridfront::testing_turn
