#pragma once
// Three countries of one game for the computer countries' diplomacy: 1 the human, 2 and 3
// computer countries, each holding its main city; every level 5, no step taken this turn, no pact,
// a million each, turn 7.
#include <string>
#include <vector>

#include "turn/phase_fixture.h"

namespace gridfront::testing_turn {

class ThreeCountries : public PhaseTest {
protected:
    void Populate() override {
        for (int id : {1, 2, 3}) City({id, 10, 0}, id, true);
    }
    int LevelOf(int a, int b) { return Relations(a)[static_cast<std::size_t>(b)]; }
    static std::vector<int>& Marks(int id) {
        for (auto& r : SaveManager::game().tblRelationsActions)
            if (r.RAPlayerID == id) return r.RelationsActionsData;
        ADD_FAILURE() << "no actions row for " << id;
        static std::vector<int> none;
        return none;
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
