#include <string>
#include <vector>

#include "combat/diplomacy.h"
#include "turn/diplomacy_fixture.h"
#include "turn/pass_turn_relations.h"

namespace gridfront::testing_turn {
namespace {

using E = AI_EventType;
namespace PTR = PassTurnRelations;

class RelationsPhase : public ThreeCountries {
protected:
    // Country 2 toward country t, as the phase loads them before weighing.
    void Load(int t) {
        S().getPlayerDataZ(2);
        S().getPlayerDataY(t);
        S().getCountryRelationsDataZ(2, 3);
        S().getCountryRelationsDataY(t, 3);
    }
    static std::vector<int> Ids(const std::vector<PTR::AIAction>& actions) {
        std::vector<int> ids;
        for (const auto& a : actions) ids.push_back(a.ActionID);
        return ids;
    }
};

TEST_F(RelationsPhase, StepsOnOfferByLevelWithTheirWeightsAndPrices) {
    struct Offer {
        int id;
        const char* name;
        float weight;
        std::int64_t cost;
    };
    const std::vector<Offer> war = {{5, "Request Ceasefire", 500, 250000}};
    const std::vector<Offer> hostile = {
        {10, "Declare War", 100, 0}, {17, "Threaten", 250, 50000}, {1, "Improve Relations", 150, 100000}};
    const std::vector<Offer> neutral = {
        {1, "Improve Relations", 400, 100000}, {17, "Threaten", 150, 50000}, {12, "Offer Trade Agreement", 200, 10000}};
    const std::vector<Offer> friendly = {{6, "Offer Alliance", 200, 500000},
                                         {8, "Offer No-Spy Pact", 150, 35000},
                                         {11, "Offer Research Pact", 150, 25000},
                                         {9, "Send Aid", 100, 0},
                                         {4, "Break Peace", 20, 0}};
    const std::vector<Offer> allied = {
        {16, "Ask For Help", 200, 15000}, {15, "Demand Declare War", 150, 200000}, {7, "Break Alliance", 10, 0}};
    const std::vector<Offer>* byLevel[] = {nullptr,  &war,     &hostile,  &hostile, &hostile,  &neutral,
                                           &neutral, &neutral, &friendly, &friendly, &allied, nullptr};
    for (int level = -1; level <= 11; ++level) {
        SCOPED_TRACE(level);
        const auto actions = PTR::GetPossibleActions(level);
        const std::vector<Offer>* expected = level >= 0 && level <= 11 ? byLevel[level] : nullptr;
        ASSERT_EQ(actions.size(), expected ? expected->size() : 0u);
        for (std::size_t i = 0; i < actions.size(); ++i) {
            EXPECT_EQ(actions[i].ActionID, (*expected)[i].id);
            EXPECT_EQ(actions[i].Name, (*expected)[i].name);
            EXPECT_FLOAT_EQ(actions[i].Weight, (*expected)[i].weight);
            EXPECT_EQ(Diplomacy::GetDiplomaticActionCost(actions[i].ActionID), (*expected)[i].cost);
        }
    }
}

TEST_F(RelationsPhase, DifficultyModifier) {
    const float expected[] = {1.0f, 0.5f, 1.0f, 1.2f, 1.4f, 1.6f, 1.0f};
    for (int d = 0; d <= 6; ++d) {
        S().Z.GameDifficulty = d;
        EXPECT_FLOAT_EQ(PTR::GetDifficultyModifier(S()), expected[d]) << d;
    }
}

struct WeightCase {
    const char* what;
    int level;
    float q;
    int wars;
    float difficultyMod;
    std::vector<AI_MemoryEvent> memory;  // country 2's, at turn 7; rival 3
    bool rivalAtWar;
    std::vector<float> weights;
};

TEST_F(RelationsPhase, WeightsByPowerWarsDifficultyAndMemory) {
    const WeightCase cases[] = {
        // A ceasefire: sought hard by the much weaker, hardly by the stronger, more with more wars.
        {"ceasefire, much weaker", 1, 0.39f, 0, 1, {}, false, {2000}},
        {"ceasefire, much weaker in two wars", 1, 0.3f, 2, 1, {}, false, {2050}},
        {"ceasefire at 0.4", 1, 0.4f, 1, 1, {}, false, {500}},
        {"ceasefire at 1.1", 1, 1.1f, 0, 1, {}, false, {500}},
        {"ceasefire, stronger", 1, 1.3f, 0, 1, {}, false, {100}},
        {"ceasefire at 1.5", 1, 1.5f, 0, 1, {}, false, {100}},
        {"ceasefire, much stronger in three wars", 1, 2.0f, 3, 1, {}, false, {100}},
        // War is declared by the stronger, and hardly while already fighting.
        {"hostile, much stronger", 3, 2.0f, 0, 1, {}, false, {300, 250, 150}},
        {"hostile, stronger", 3, 1.2f, 0, 1, {}, false, {150, 250, 150}},
        {"hostile, equal", 3, 1.0f, 0, 1, {}, false, {100, 125, 150}},
        {"hostile, weaker", 3, 0.5f, 0, 1, {}, false, {10, 125, 150}},
        {"hostile, much stronger at war", 3, 2.0f, 1, 1, {}, false, {30, 250, 150}},
        {"hostile, overwhelming", 3, 3.0f, 0, 1, {}, false, {300, 250, 45}},
        {"hostile, hard difficulty", 3, 1.0f, 0, 1.6f, {}, false, {160, 200, 240}},
        // Friends: an alliance is sought by the weaker; aid goes to a friend at war while at peace.
        {"friendly, weaker", 8, 0.5f, 0, 1, {}, false, {400, 150, 150, 100, 20}},
        {"friendly, overwhelming", 8, 3.0f, 0, 1, {}, false, {40, 150, 150, 100, 20}},
        {"friendly, rival at war", 8, 1.0f, 0, 1, {}, true, {200, 150, 150, 300, 20}},
        {"friendly, both at war", 8, 1.0f, 1, 1, {}, true, {200, 150, 150, 100, 20}},
        {"allied, overwhelming", 10, 3.0f, 0, 1, {}, false, {200, 150, 50}},
        // Memory of the rival.
        {"betrayed 9 turns ago", 8, 1, 0, 1, {{-2, E::Betrayed, 3}}, false, {0, 0, 0, 0, 20}},
        {"betrayed 10 turns ago", 8, 1, 0, 1, {{-3, E::Betrayed, 3}}, false, {200, 150, 150, 100, 20}},
        {"war declared on it lately", 8, 1, 0, 1, {{0, E::WarDeclaredOn, 3}}, false, {0, 0, 0, 0, 20}},
        {"threatened 4 turns ago", 8, 1, 0, 1, {{3, E::ThreatenedBy, 3}}, false, {0, 0, 0, 0, 20}},
        {"threatened 5 turns ago", 8, 1, 0, 1, {{2, E::ThreatenedBy, 3}}, false, {200, 150, 150, 100, 20}},
        {"betrayed by another country", 8, 1, 0, 1, {{7, E::Betrayed, 1}}, false, {200, 150, 150, 100, 20}},
        {"allied lately", 8, 1, 0, 1, {{7, E::AllianceFormed, 3}}, false, {300, 225, 225, 150, 0}},
        {"aid received lately", 3, 2, 0, 1, {{7, E::ReceivedAid, 3}}, false, {0, 0, 225}},
        {"a request rejected lately", 8, 1, 0, 1, {{3, E::RequestRejected, 3}}, false, {20, 15, 15, 10, 2}},
        {"a request rejected, hostile", 3, 1, 0, 1, {{3, E::RequestRejected, 3}}, false, {100, 12.5f, 150}},
        {"a request rejected 5 turns ago", 3, 1, 0, 1, {{2, E::RequestRejected, 3}}, false, {100, 125, 150}},
        // Having declared war on anyone lately makes every rival an aggressor.
        {"an aggressor", 8, 1, 0, 1, {{7, E::DeclaredWar, 1}}, false, {600, 15, 15, 100, 20}},
        {"an aggressor, neutral", 6, 1, 0, 1, {{5, E::DeclaredWar, 3}}, false, {40, 75, 20}},
        {"an old war", 8, 1, 0, 1, {{-3, E::DeclaredWar, 1}}, false, {200, 150, 150, 100, 20}},
        {"betrayed and an aggressor", 8, 1, 0, 1, {{7, E::Betrayed, 3}, {7, E::DeclaredWar, 1}}, false,
         {0, 0, 0, 0, 20}},
    };
    for (const WeightCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        if (c.rivalAtWar) Level(3, 1, 1);
        for (const auto& e : c.memory) S().AddMemoryEvent(2, e);
        Load(3);
        auto actions = PTR::GetPossibleActions(c.level);
        PTR::CalculateActionWeights(S(), actions, c.q, c.wars, c.difficultyMod);
        ASSERT_EQ(actions.size(), c.weights.size());
        for (std::size_t i = 0; i < actions.size(); ++i)
            EXPECT_FLOAT_EQ(actions[i].Weight, c.weights[i]) << "action " << actions[i].ActionID;
    }
}

TEST_F(RelationsPhase, AnAggressorIsOneThatDeclaredWarWithinTenTurns) {
    S().getPlayerDataZ(2);
    EXPECT_FALSE(PTR::IsTargetAnAggressor(S(), 2, 3, nullptr));
    const std::vector<AI_MemoryEvent> lately = {{-2, E::DeclaredWar, 1}};
    const std::vector<AI_MemoryEvent> old = {{-3, E::DeclaredWar, 1}, {7, E::WarDeclaredOn, 3}};
    const std::vector<AI_MemoryEvent> onItself = {{7, E::DeclaredWar, 2}};
    EXPECT_TRUE(PTR::IsTargetAnAggressor(S(), 2, 3, &lately));
    EXPECT_FALSE(PTR::IsTargetAnAggressor(S(), 2, 3, &old));
    EXPECT_FALSE(PTR::IsTargetAnAggressor(S(), 2, 3, &onItself));
}

TEST_F(RelationsPhase, TheThirdCountryOfADemandIsAnEnemyTheAllyIsNotFighting) {
    // None: the demander fights nobody.
    Load(3);
    EXPECT_EQ(PTR::FindEnemyForAllyToAttack(S(), 2, 3), 0);
    // The demander fights 1, which the ally does not: 1 is drawn among one.
    Level(2, 1, 1);
    Load(3);
    rnd.Int(0);
    EXPECT_EQ(PTR::FindEnemyForAllyToAttack(S(), 2, 3), 1);
    EXPECT_EQ(rnd.Draws().back().max, 1);
    // The ally fights it already.
    Level(3, 1, 1);
    Load(3);
    EXPECT_EQ(PTR::FindEnemyForAllyToAttack(S(), 2, 3), 0);
    // An ally without a row speaks of nobody.
    Level(3, 1, 5);
    DropRelations(3);
    Load(3);
    EXPECT_EQ(PTR::FindEnemyForAllyToAttack(S(), 2, 3), 0);
}

// Country 2 weighs its steps toward 3 at level 5 and equal power: improve 400, threaten 75, trade
// 200 (675 in all).
TEST_F(RelationsPhase, TheDrawPicksTheFirstStepWhoseRunningSumPassesIt) {
    const struct {
        float draw;
        int action;  // carried out; 0 none
    } cases[] = {{0, 1}, {399.9f, 1}, {400, 17}, {474.9f, 17}, {475, 12}, {674.9f, 12}, {675, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        Fresh();
        rnd.Float(c.draw);
        if (c.action != 0) rnd.Int(1000);  // the rules decide between computer countries: refused
        bool proactive = false;
        std::int64_t budget = 1000000;
        PTR::DecideAndExecuteWeightedAction(S(), 2, 3, proactive, budget);
        EXPECT_FLOAT_EQ(static_cast<float>(rnd.Draws().front().max), 675);
        EXPECT_EQ(NewsActions(), c.action ? std::vector<int>{c.action} : std::vector<int>{});
        EXPECT_EQ(proactive, c.action != 0);
        EXPECT_EQ(budget, 1000000 - (c.action ? Diplomacy::GetDiplomaticActionCost(c.action) : 0));
    }
}

TEST_F(RelationsPhase, OnlyStepsThatFitTheBudgetAndNoPactAlreadyHeld) {
    // At war, a ceasefire needs 250,000.
    Level(2, 3, 1);
    bool proactive = false;
    std::int64_t budget = 249999;
    PTR::DecideAndExecuteWeightedAction(S(), 2, 3, proactive, budget);
    EXPECT_TRUE(rnd.Draws().empty());

    // Allied with 12,000 left: breaking the alliance is all that remains (weight 10).
    Fresh();
    Level(2, 3, 10);
    budget = 12000;
    rnd.Float(0).Int(1);
    PTR::DecideAndExecuteWeightedAction(S(), 2, 3, proactive, budget);
    EXPECT_FLOAT_EQ(static_cast<float>(rnd.Draws().front().max), 10);
    EXPECT_EQ(NewsActions(), std::vector<int>{7});
    EXPECT_EQ(LevelOf(2, 3), 9);
    EXPECT_EQ(budget, 12000);

    // A trade agreement already held is not offered again: improve 400 and threaten 75 remain.
    Fresh();
    SetPact(PactKind::Trade, 2, 3);
    proactive = false;
    budget = 1000000;
    rnd.Float(475);
    PTR::DecideAndExecuteWeightedAction(S(), 2, 3, proactive, budget);
    EXPECT_FLOAT_EQ(static_cast<float>(rnd.Draws().front().max), 475);
    EXPECT_TRUE(News().empty());

    // At level 8 every pact held takes its offer away: alliance 200, aid 100 and break peace 20.
    Fresh();
    Level(2, 3, 8);
    for (PactKind kind : {PactKind::NoSpy, PactKind::Research, PactKind::Trade}) SetPact(kind, 2, 3);
    rnd.Float(320);
    PTR::DecideAndExecuteWeightedAction(S(), 2, 3, proactive, budget);
    EXPECT_FLOAT_EQ(static_cast<float>(rnd.Draws().front().max), 320);
}

TEST_F(RelationsPhase, ARivalAlreadyActedTowardIsLeftAlone) {
    Marks(2)[3] = 1;
    bool proactive = false;
    std::int64_t budget = 1000000;
    PTR::DecideAndExecuteWeightedAction(S(), 2, 3, proactive, budget);
    EXPECT_TRUE(rnd.Draws().empty());
    EXPECT_FALSE(proactive);
}

TEST_F(RelationsPhase, AfterOneStepOfItsOwnOnlyWarOrCeasefire) {
    bool proactive = true;
    std::int64_t budget = 1000000;
    // An improvement drawn is let go.
    rnd.Float(0);
    PTR::DecideAndExecuteWeightedAction(S(), 2, 3, proactive, budget);
    EXPECT_TRUE(News().empty());
    EXPECT_EQ(budget, 1000000);
    // War drawn is declared (level 3: war 100 first).
    Level(2, 3, 3);
    rnd.Float(0).Int(1);
    PTR::DecideAndExecuteWeightedAction(S(), 2, 3, proactive, budget);
    EXPECT_EQ(NewsActions(), std::vector<int>{10});
    EXPECT_EQ(LevelOf(2, 3), 1);
    // A ceasefire drawn is asked for, and paid; it does not count as a step of its own initiative.
    Fresh();
    Level(2, 3, 1);
    proactive = false;
    rnd.Float(0).Int(286);
    PTR::DecideAndExecuteWeightedAction(S(), 2, 3, proactive, budget);
    EXPECT_EQ(NewsActions(), std::vector<int>{5});
    EXPECT_FALSE(proactive);
    EXPECT_EQ(budget, 1000000 - 250000);
}

TEST_F(RelationsPhase, AStepThatCameToNothingStillUsesTheTurn) {
    // Aid drawn with a tenth of the money below 1,000: nothing is sent.
    Row(2)->Money = 9000;
    Row(3)->Money = 9000;
    Level(2, 3, 8);
    bool proactive = false;
    std::int64_t budget = 1000000;
    rnd.Float(550);  // alliance 200, no-spy 150, research 150, then aid 100
    PTR::DecideAndExecuteWeightedAction(S(), 2, 3, proactive, budget);
    EXPECT_TRUE(News().empty());
    EXPECT_TRUE(proactive);

    // A demand to declare war with nobody to name.
    Fresh();
    Level(2, 3, 10);
    proactive = false;
    rnd.Float(250);  // ask for help 200, demand 150
    PTR::DecideAndExecuteWeightedAction(S(), 2, 3, proactive, budget);
    EXPECT_TRUE(News().empty());
    EXPECT_TRUE(proactive);
    EXPECT_EQ(budget, 1000000);

    // With an enemy to name the ally is asked, and agrees: it goes to war on 1.
    Fresh();
    Level(2, 3, 10);
    Level(2, 1, 1);
    proactive = false;
    rnd.Float(250).Int(0).Int(200);
    PTR::DecideAndExecuteWeightedAction(S(), 2, 3, proactive, budget);
    EXPECT_EQ(NewsActions(), std::vector<int>{15});
    EXPECT_EQ(News().front().RelationsDataB, 1);
    EXPECT_EQ(LevelOf(3, 1), 1);
}

TEST_F(RelationsPhase, OffersToTheHumanWaitForTheAnswerAndArePaidAtOnce) {
    bool proactive = false;
    std::int64_t budget = 1000000;
    rnd.Float(0);
    PTR::DecideAndExecuteWeightedAction(S(), 2, 1, proactive, budget);
    ASSERT_EQ(NewsActions(), std::vector<int>{1});
    EXPECT_EQ(News().front().RelationsRespond, 300);
    EXPECT_EQ(Saved(2).Money, kStartMoney - 100000);
    EXPECT_EQ(budget, 900000);
    EXPECT_EQ(LevelOf(2, 1), 5);
    EXPECT_EQ(Marks(2)[1], 1);
}

TEST_F(RelationsPhase, ThePhaseOfOneCountry) {
    // Goes on (70), considers the human (39) and offers it an improvement, then considers 3 (0)
    // but has already taken its step; the marks are cleared at the end.
    Row(2)->Money = 10000000;
    rnd.Int(70).Int(39).Float(0).Int(0).Float(0);
    PTR::ProcessRelationsPhase(S(), 2);
    EXPECT_EQ(NewsActions(), std::vector<int>{1});
    EXPECT_EQ(Marks(2), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Saved(2).Money, 10000000 - 100000);
    const auto& d = rnd.Draws();
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[0].max, 100);
    EXPECT_EQ(d[1].max, 100);

    // A draw above 70 lets the pass go by; a rival drawn at 40 or more is passed over; an
    // inactive rival draws nothing.
    Fresh();
    rnd.Int(71);
    PTR::ProcessRelationsPhase(S(), 2);
    EXPECT_EQ(rnd.Draws().size(), 1u);
    Fresh();
    S().mapTileData.erase(Cell{3, 10, 0});
    rnd.Int(0).Int(40);
    PTR::ProcessRelationsPhase(S(), 2);
    EXPECT_EQ(rnd.Draws().size(), 2u);
    EXPECT_TRUE(News().empty());

    // Nothing at all without the main city or with less than 10,000 to spend.
    Fresh();
    S().mapTileData.erase(Cell{2, 10, 0});
    PTR::ProcessRelationsPhase(S(), 2);
    Fresh();
    Row(2)->Money = 210000;  // 9,975
    PTR::ProcessRelationsPhase(S(), 2);
    EXPECT_TRUE(rnd.Draws().empty());
}

}  // namespace
}  // namespace gridfront::testing_turn
