#pragma once
// A small game for the pass of the turn: countries 1 (the human) to N in saved rows, their
// relation and pact rows, a map record whose cells the live store shares, and the map engine in
// an engine of its own, with a scripted random source.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map/map_fixture.h"
#include "platform/files.h"
#include "state/save_data.h"
#include "support/cells.h"
#include "support/saved_rows.h"

namespace gridfront::turntest {

class TurnTest : public maptest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        Start();
    }
    void Fresh() {
        MapTest::Fresh();
        Start();
    }

    // Countries 1..n of map 23 (1 the human) at turn `turn`, every relation level 5, no pacts, a
    // market; the X copy holds the human as during play.
    void Countries(int n, int turn = 4, int difficulty = 3) {
        players_ = n;
        auto& g = SaveManager::game();
        for (int id = 1; id <= n; ++id) {
            TblPlayerData row;
            row.PlayerID = id;
            row.GameMap = 23;
            row.MapNumberPlayers = n;
            row.IsHuman = id == 1 ? 1 : 0;
            row.Flag = 10 + id;
            row.CountryName = "Country " + std::to_string(id);
            row.GameDifficulty = difficulty;
            row.TurnNumber = turn;
            g.tblPlayerData.push_back(row);
            std::vector<int> levels(static_cast<std::size_t>(n) + 1, 5);
            levels[0] = 0;
            levels[static_cast<std::size_t>(id)] = 100;
            g.tblCountryRelations.push_back({id, levels});
            const std::vector<int> none(static_cast<std::size_t>(n) + 1, 0);
            g.tblRelationsActions.push_back({id, none});
            g.tblRelationsNoSpyOffers.push_back({id, none});
            g.tblRelationsResearchOffers.push_back({id, none});
            g.tblRelationsTradeOffers.push_back({id, none});
        }
        // Every kind at the pivot: the prices hold still and draw nothing. Kind r costs 1,000 r.
        TblMarket market;
        market.MarketID = 1;
        market.Available.fill(4999999);
        for (int r = 1; r <= kResourceTypes; ++r) market.Price[static_cast<std::size_t>(r)] = 1000 * r;
        g.tblMarket.push_back(market);
        S().getPlayerDataX(1);
        S().actualTurnNumber = turn;
    }
    int Players() const { return players_; }

    testsupport::RowEdit Row(int id) { return testsupport::RowEdit(S(), id); }
    WorkingCopy Saved(int id) { return testsupport::SavedCopy(S(), id); }
    static std::vector<int>& Relations(int id) { return testsupport::SavedRelations(id); }
    void AtWar(int a, int b) {
        Relations(a)[static_cast<std::size_t>(b)] = 1;
        Relations(b)[static_cast<std::size_t>(a)] = 1;
    }
    static void TradePartners(int id, const std::vector<int>& partners) {
        for (auto& r : SaveManager::game().tblRelationsTradeOffers)
            if (r.CountryID == id)
                for (int p : partners) r.RelationsTradeOffersData[static_cast<std::size_t>(p)] = 1;
    }
    static void ResearchPartners(int id, const std::vector<int>& partners) {
        for (auto& r : SaveManager::game().tblRelationsResearchOffers)
            if (r.CountryID == id)
                for (int p : partners) r.RelationsResearchOffersData[static_cast<std::size_t>(p)] = 1;
    }

    // A cell held by both the map record and the live store (the same object), as after a save.
    TilePtr Cell_(const Cell& at, int owner = 0) {
        return testsupport::OnStore(S(), testsupport::NewCell(at, owner), true);
    }
    TilePtr City(const Cell& at, int owner, int level, bool main) {
        auto tile = Cell_(at, owner);
        CitiesDataEntry city;
        city.CityDesignatedID = nextCity_++;
        city.CityOwnership = owner;
        city.CityLevel = level;
        city.CityMain = main;
        city.CityAttacksAllow = 1;
        testsupport::PutCity(*tile, city);
        return tile;
    }
    TilePtr Site(const Cell& at, int owner, int type, int level) {
        auto tile = Cell_(at, owner);
        testsupport::PutSite(*tile, {nextSite_++, owner, type, level, 0, 0, 0, 0});
        return tile;
    }
    // A commander's stack (a general unless `admiral`) with the given groups.
    TilePtr Stack(const Cell& at, int owner, std::vector<UnitsDataEntry> groups, bool admiral = false) {
        auto tile = Cell_(at, owner);
        tile->IsSeaTile = admiral;
        testsupport::PutStack(*tile, {.owner = owner,
                                      .id = nextStack_++,
                                      .commanderType = admiral ? 2 : 1,
                                      .commanderName = "",
                                      .moves = 3,
                                      .units = NewList(std::move(groups)),
                                      .groupsOfTheOwner = false});
        return tile;
    }

    // The game as the save file holds it now.
    std::optional<SaveData> FileSave() {
        auto text = platform::ReadWholeFile(globals.Dir() / SaveManager::kFileName, platform::FileKind::Save);
        if (!text) return std::nullopt;
        return ReadSaveJson(*text).save;
    }

    platform::ScriptedRandom& rnd = globals.random;

private:
    void Start() {
        CurrentRecord();
        S().currentMapID = 23;
        nextCity_ = nextSite_ = nextStack_ = 1;
    }

    int players_ = 0;
    int nextCity_ = 1, nextSite_ = 1, nextStack_ = 1;
};

}  // namespace gridfront::turntest
