#pragma once
// Three countries of one game for the computer countries' diplomacy: 1 the human, 2 and 3
// computer countries, each holding its main city; every level 5, no step taken this turn, no pact,
// a million each, turn 7.
#include <string>
#include <vector>

#include "combat/war_fixture.h"

namespace gridfront::testing_turn {

class ThreeCountries : public testing_war::WarFixture {
protected:
    static constexpr int kStartMoney = 1000000;
    using PactKind = Zorv_Handler::Pact;

    void SetUp() override {
        WarFixture::SetUp();
        S().X.TurnNumber = 7;
        S().X.MapNumberPlayers = 3;
        S().actualTurnNumber = 7;
        auto& g = SaveManager::game();
        for (int id : {1, 2, 3}) {
            Relations(id) = {0, 5, 5, 5};
            Relations(id)[static_cast<std::size_t>(id)] = 100;
            g.tblRelationsActions.push_back({id, {0, 0, 0, 0}});
            g.tblRelationsNoSpyOffers.push_back({id, {0, 0, 0, 0}});
            g.tblRelationsResearchOffers.push_back({id, {0, 0, 0, 0}});
            g.tblRelationsTradeOffers.push_back({id, {0, 0, 0, 0}});
            auto row = Row(id);
            row->MapNumberPlayers = 3;
            row->IsHuman = id == 1 ? 1 : 0;
            row->PlayerFlag = id * 11;
            row->Money = kStartMoney;
            row->TurnNumber = 7;
            row->GameDifficulty = 2;
            row->CountryName = std::string("Country ") + std::to_string(id);
            MainCity(id);
        }
    }
    void Level(int a, int b, int level) {
        Relations(a)[static_cast<std::size_t>(b)] = level;
        Relations(b)[static_cast<std::size_t>(a)] = level;
    }
    int LevelOf(int a, int b) { return Relations(a)[static_cast<std::size_t>(b)]; }
    static std::vector<int>& Marks(int id) {
        for (auto& r : SaveManager::game().tblRelationsActions)
            if (r.RAPlayerID == id) return r.RelationsActionsData;
        ADD_FAILURE() << "no actions row for " << id;
        static std::vector<int> none;
        return none;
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
    int Pact(PactKind kind, int a, int b) {
        WorkingCopy copy;
        S().getRelationsOffersData(kind, copy, a, 3);
        const auto& id = kind == PactKind::NoSpy      ? copy.relationsNoSpyOffersID
                         : kind == PactKind::Research ? copy.relationsResearchOffersID
                                                      : copy.relationsTradeOffersID;
        return RowEntry(id, b);
    }
    int PactsInForce(int a, int b) {
        return Pact(PactKind::NoSpy, a, b) + Pact(PactKind::Research, a, b) + Pact(PactKind::Trade, a, b);
    }
    std::vector<int> NewsActions() {
        std::vector<int> actions;
        for (const auto& n : News()) actions.push_back(n.RelationsAction);
        return actions;
    }
    std::vector<AI_MemoryEvent>& Memory(int id) { return S().aiMemory[id]; }
};

}  // namespace gridfront::testing_turn
