#pragma once
// A game of a few countries on map 23 for the computer phases that act on the map: the saved rows
// of every country (1 the human, the others computer countries), their relation, action and pact
// rows, a current map record, and helpers that put cities, sites and stacks on the live store.
#include <string>
#include <vector>

#include "map/map_fixture.h"
#include "support/cells.h"
#include "support/saved_rows.h"

namespace gridfront::testing_turn {

class PhaseTest : public maptest::MapTest {
protected:
    static constexpr int kStartMoney = 1000000;
    using RowEdit = testsupport::RowEdit;
    using PactKind = Zorv_Handler::Pact;

    void SetUp() override {
        MapTest::SetUp();
        Countries(3);
        Populate();
    }
    // What a fixture puts on the fresh game of every case.
    virtual void Populate() {}
    // Countries 1..n at level 5 with each other, no step taken, no pact, a million each, turn 7,
    // difficulty 2, and a current map record.
    void Countries(int n) {
        auto& g = SaveManager::game();
        g.tblCountryRelations.clear();
        g.tblRelationsActions.clear();
        g.tblRelationsNoSpyOffers.clear();
        g.tblRelationsResearchOffers.clear();
        g.tblRelationsTradeOffers.clear();
        players_ = n;
        S().X.TurnNumber = 7;
        S().X.MapNumberPlayers = n;
        S().actualTurnNumber = 7;
        const std::vector<int> zeros(static_cast<std::size_t>(n + 1), 0);
        for (int id = 1; id <= n; ++id) {
            Relations(id) = std::vector<int>(static_cast<std::size_t>(n + 1), 5);
            Relations(id)[0] = 0;
            Relations(id)[static_cast<std::size_t>(id)] = 100;
            g.tblRelationsActions.push_back({id, zeros});
            g.tblRelationsNoSpyOffers.push_back({id, zeros});
            g.tblRelationsResearchOffers.push_back({id, zeros});
            g.tblRelationsTradeOffers.push_back({id, zeros});
            auto row = Row(id);
            row->MapNumberPlayers = n;
            row->GameMap = 23;
            row->IsHuman = id == 1 ? 1 : 0;
            row->PlayerFlag = id * 11;
            row->Money = kStartMoney;
            row->TurnNumber = 7;
            row->GameDifficulty = 2;
            row->CountryName = std::string("Country ") + std::to_string(id);
        }
        CurrentRecord();
    }
    void Fresh() {
        MapTest::Fresh();
        Countries(3);
        Populate();
    }

    RowEdit Row(int id) { return RowEdit(S(), id); }
    WorkingCopy Saved(int id) { return testsupport::SavedCopy(S(), id); }
    static std::vector<int>& Relations(int id) { return testsupport::SavedRelations(id); }
    void Level(int a, int b, int level) {
        Relations(a)[static_cast<std::size_t>(b)] = level;
        Relations(b)[static_cast<std::size_t>(a)] = level;
    }
    // Sets a pact between a and b on both sides.
    static void SetPact(PactKind kind, int a, int b) {
        auto& g = SaveManager::game();
        auto set = [&](auto& rows, auto data) {
            for (auto& r : rows) {
                if (r.CountryID == a) (r.*data)[static_cast<std::size_t>(b)] = 1;
                if (r.CountryID == b) (r.*data)[static_cast<std::size_t>(a)] = 1;
            }
        };
        if (kind == PactKind::NoSpy) set(g.tblRelationsNoSpyOffers, &TblRelationsNoSpyOffers::RelationsNoSpyOffersData);
        if (kind == PactKind::Research)
            set(g.tblRelationsResearchOffers, &TblRelationsResearchOffers::RelationsResearchOffersData);
        if (kind == PactKind::Trade) set(g.tblRelationsTradeOffers, &TblRelationsTradeOffers::RelationsTradeOffersData);
    }
    static void DropRelations(int id) { testsupport::DropSavedRelations(id); }
    static const std::vector<TblRelationsNews>& News() { return SaveManager::game().tblRelationsNews; }

    // A city of the owner on the store (main or not), with its garrison of troops.
    TilePtr City(const Cell& cell, int owner, bool main, int level = 1, int troops = 500) {
        TilePtr t = Place(cell, owner);
        CitiesDataEntry city;
        city.CityDesignatedID = owner;
        city.CityOwnership = owner;
        city.CityLevel = level;
        city.CityDefendingTroops = troops;
        city.CityMain = main;
        testsupport::PutCity(*t, city);
        return t;
    }
    TilePtr Site(const Cell& cell, int owner, int troops = 1000) {
        TilePtr t = Place(cell, owner);
        testsupport::PutSite(*t, {1, owner, 1, 1, troops, 0, 0, 0});
        return t;
    }
    // A stack under a commander (kind 1 general, 2 admiral) on a cell of the store, made when
    // missing; the cell keeps its owner when it has one.
    TilePtr Stack(const Cell& cell, int owner, int generalType, int generalID, std::vector<UnitsDataEntry> units,
                  int stackID = 0) {
        TilePtr t = Place(cell, 0);
        if (t->Ownership == 0) t->Ownership = owner;
        testsupport::PutStack(*t, {.owner = owner,
                                   .id = stackID ? stackID : ++lastStack_,
                                   .commanderID = generalID,
                                   .commanderType = generalType,
                                   .moves = 3,
                                   .units = NewList(std::move(units))});
        t->IsSeaTile = generalType == 2;
        return t;
    }
    // The store's cell, made (land, walkable) when missing; a given owner replaces the cell's.
    TilePtr Place(const Cell& cell, int owner) {
        TilePtr t = GetTileInfo(S(), cell);
        if (!t) t = testsupport::OnStore(S(), testsupport::NewCell(cell));
        if (owner) t->Ownership = owner;
        return t;
    }

    platform::ScriptedRandom& rnd = globals.random;
    int players_ = 3;
    int lastStack_ = 0;
};

}  // namespace gridfront::testing_turn
