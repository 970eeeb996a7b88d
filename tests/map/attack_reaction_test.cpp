#include <string>
#include <vector>

#include "map/attack_reaction.h"
#include "turn/diplomacy_fixture.h"

namespace gridfront::testing_turn {
namespace {

using E = AI_EventType;
namespace PTR = PassTurnRelations;

// The three countries, with every pact in force between 1 and 2.
class Reaction : public ThreeCountries {
protected:
    void Populate() override {
        ThreeCountries::Populate();
        for (PactKind kind : {PactKind::NoSpy, PactKind::Research, PactKind::Trade}) SetPact(kind, 1, 2);
    }
};

TEST_F(Reaction, BaseScoreOfEveryKindOfAttack) {
    const struct {
        int id, score;
    } cases[] = {
        {0, 25},   {-1, 55},  {1, 55},    {100, 55},  {104, 55}, {105, 75},  {106, 55}, {107, 75},
        {108, 55}, {110, 55}, {111, 100}, {112, 100}, {113, 55}, {119, 55},  {199, 55}, {200, 75},
        {205, 75}, {206, 55}, {207, 40},  {208, 40},  {209, 75}, {210, 100}, {211, 65}, {212, 40},
        {213, 65}, {214, 65}, {215, 75},  {216, 65},  {217, 65}, {218, 100}, {219, 55}, {999, 55},
    };
    for (const auto& c : cases) EXPECT_EQ(PTR::AttackBaseScore(c.id), c.score) << c.id;
}

TEST_F(Reaction, OutcomeBonusOnTheBattleRankScale) {
    const struct {
        int rank, bonus;
    } cases[] = {{-1, 0}, {0, 0},  {1, 50},  {2, 40}, {3, 30}, {4, 20}, {5, 10},
                 {6, 0},  {10, 0}, {11, 30}, {12, 0}, {13, 0}, {21, 0}};
    for (const auto& c : cases) EXPECT_EQ(PTR::OutcomeBonus(c.rank), c.bonus) << c.rank;
}

enum class Answer { Nothing, Lower, Threat, War };

struct BandCase {
    int warAction, rank, level;
    Answer answer;
    int levelAfter;
    std::vector<int> news;  // the actions of the news rows written
};

// The human (1) attacks computer country 2. A threat toward the human waits for its answer and
// draws nothing; a breach and the declaration of war draw once each.
TEST_F(Reaction, EveryBandAndLevelGivesItsAnswer) {
    const BandCase cases[] = {
        // A cell taken without battle: score 25.
        {0, 0, 6, Answer::Lower, 5, {}},
        {0, 0, 7, Answer::Lower, 6, {}},
        {0, 0, 8, Answer::Lower, 5, {}},
        {0, 0, 9, Answer::Lower, 6, {}},
        {0, 0, 10, Answer::Lower, 7, {}},
        {0, 0, 5, Answer::Threat, 5, {17}},
        {0, 0, 2, Answer::Threat, 2, {17}},
        {0, 0, 0, Answer::Threat, 0, {17}},  // a missing entry counts as level 0
        // 35, the top of the lowest band that answers.
        {0, 5, 6, Answer::Lower, 5, {}},
        // Exactly 40 opens the middle band; 65 is its top.
        {207, 0, 7, Answer::War, 1, {10}},
        {207, 0, 8, Answer::Threat, 8, {17}},
        {211, 0, 10, Answer::Threat, 10, {17}},
        {211, 0, 6, Answer::War, 1, {10}},
        // Exactly 70 is war from any level.
        {207, 11, 8, Answer::War, 1, {10}},
        // A land battle won outright (105) is war; a lost one (55) is war below level 8.
        {100, 1, 8, Answer::War, 1, {10}},
        {100, 6, 8, Answer::Threat, 8, {17}},
        {100, 6, 7, Answer::War, 1, {10}},
        // Peace and alliance are broken before war is declared.
        {200, 0, 9, Answer::War, 1, {4, 10}},
        {200, 0, 10, Answer::War, 1, {7, 10}},
        // At war already: nothing, however hard the blow.
        {0, 0, 1, Answer::Nothing, 1, {}},
        {218, 1, 1, Answer::Nothing, 1, {}},
        // A defeated country: the others answer with their level as the rank, so they go to war
        // below level 8 (level 5 scores 65) and threaten from it.
        {999, 2, 2, Answer::War, 1, {10}},
        {999, 5, 5, Answer::War, 1, {10}},
        {999, 7, 7, Answer::War, 1, {10}},
        {999, 8, 8, Answer::Threat, 8, {17}},
        {999, 10, 10, Answer::Threat, 10, {17}},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.warAction << " rank " << c.rank << " level " << c.level);
        Fresh();
        Level(1, 2, c.level);
        if (c.answer == Answer::War)
            for (std::size_t i = 0; i < c.news.size(); ++i) rnd.Int(1);
        PTR::ProcessAIReactionToAttack(S(), 1, 2, c.warAction, c.rank);

        EXPECT_EQ(LevelOf(2, 1), c.levelAfter);
        EXPECT_EQ(LevelOf(1, 2), c.levelAfter);
        EXPECT_EQ(NewsActions(), c.news);
        EXPECT_EQ(Saved(2).Money, kStartMoney - (c.answer == Answer::Threat ? 50000 : 0));
        EXPECT_EQ(Marks(2), (std::vector<int>{0, c.answer == Answer::Threat ? 1 : 0, 0, 0}));
        EXPECT_EQ(PactsInForce(1, 2), c.answer == Answer::War ? 0 : 3);
        EXPECT_EQ(PactsInForce(2, 1), c.answer == Answer::War ? 0 : 3);
        if (c.answer == Answer::Threat) {
            const auto& n = News().front();
            EXPECT_EQ(n.SenderCountryID, 2);
            EXPECT_EQ(n.TargetCountryID, 1);
            EXPECT_EQ(n.RelationsRespond, 300);
            EXPECT_TRUE(n.RelationsDataArray.empty());
        }
        if (c.answer == Answer::War) {
            for (const auto& n : News()) EXPECT_EQ(n.RelationsRespond, 0);
        }
        // The other computer country keeps its own dealings.
        EXPECT_EQ(LevelOf(2, 3), 5);
    }
}

TEST_F(Reaction, AThreatTowardAComputerCountryIsDecidedAtOnce) {
    // Accepted: the attacker gives way and the level rises.
    rnd.Int(150);
    PTR::ProcessAIReactionToAttack(S(), 3, 2, 0, 0);
    EXPECT_EQ(LevelOf(2, 3), 6);
    ASSERT_EQ(News().size(), 1u);
    EXPECT_EQ(News().front().RelationsRespond, 100);
    EXPECT_EQ(rnd.Draws().front().max, 1002);
    EXPECT_EQ(Saved(2).Money, kStartMoney - 50000);
    EXPECT_EQ(Marks(2), (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(Memory(2), (std::vector<AI_MemoryEvent>{{7, E::RelationsImproved, 3}, {7, E::Threatened, 3}}));

    // Refused: the level drops and the threatened country remembers it.
    Fresh();
    rnd.Int(151);
    PTR::ProcessAIReactionToAttack(S(), 3, 2, 0, 0);
    EXPECT_EQ(LevelOf(2, 3), 4);
    EXPECT_EQ(News().front().RelationsRespond, 200);
    EXPECT_EQ(Memory(3), (std::vector<AI_MemoryEvent>{
                             {7, E::RelationsWorsened, 2}, {7, E::RequestRejected, 2}, {7, E::ThreatenedBy, 2}}));
}

TEST_F(Reaction, AThreatIsPaidEvenFromEmptyCoffers) {
    Row(2)->Money = 20000;
    PTR::ProcessAIReactionToAttack(S(), 1, 2, 0, 0);
    EXPECT_EQ(Saved(2).Money, -30000);
    EXPECT_EQ(NewsActions(), std::vector<int>{17});
}

// What a reaction remembers, and how long a reaction keeps the defender from answering again.
TEST_F(Reaction, MemoryAndTheMarkOfAStepTaken) {
    // Events from earlier turns stay; the reaction adds its own with the human's turn number.
    S().AddMemoryEvent(2, {3, E::TileLost, 1});
    Level(1, 2, 8);
    PTR::ProcessAIReactionToAttack(S(), 1, 2, 0, 0);
    EXPECT_EQ(LevelOf(2, 1), 5);
    EXPECT_EQ(Memory(2), (std::vector<AI_MemoryEvent>{{3, E::TileLost, 1}, {7, E::RelationsWorsened, 1}}));
    EXPECT_EQ(Memory(1), (std::vector<AI_MemoryEvent>{{7, E::RelationsWorsened, 2}}));

    // A lowered level sets no mark: the next attack of the turn is answered, now with a threat.
    PTR::ProcessAIReactionToAttack(S(), 1, 2, 0, 0);
    EXPECT_EQ(NewsActions(), std::vector<int>{17});
    EXPECT_EQ(Marks(2)[1], 1);

    // After the threat the defender says nothing more toward the attacker this turn, in either turn,
    // and neither the relations nor the working copies of the caller are touched.
    for (bool computerTurn : {false, true}) {
        S().isAITurnInProgress = computerTurn;
        S().getPlayerDataZ(3);
        PTR::ProcessAIReactionToAttack(S(), 1, 2, 218, 1);
        EXPECT_EQ(LevelOf(2, 1), 5);
        EXPECT_EQ(News().size(), 1u);
        EXPECT_EQ(S().Z.PlayerID, 3);
    }
    // ... but still answers another attacker.
    rnd.Int(1);
    PTR::ProcessAIReactionToAttack(S(), 3, 2, 218, 1);
    EXPECT_EQ(LevelOf(2, 3), 1);
    EXPECT_EQ(Memory(2).back(), (AI_MemoryEvent{7, E::DeclaredWar, 3}));
    EXPECT_EQ(Memory(3).back(), (AI_MemoryEvent{7, E::WarDeclaredOn, 2}));
    // The reaction shows nothing of its own.
    EXPECT_EQ(S().errorMapShow, 0);
    EXPECT_EQ(S().showPopup, 0);
}

TEST_F(Reaction, NoAnswerWithoutTwoCountriesOfTheGame) {
    const struct {
        int attacker, defender;
    } cases[] = {{1, 1}, {2, 1}, {2, 2}, {0, 2}, {-1, 2}, {4, 2}, {1, 4}, {1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.attacker << " on " << c.defender);
        Fresh();
        PTR::ProcessAIReactionToAttack(S(), c.attacker, c.defender, 218, 1);
        EXPECT_TRUE(News().empty());
        EXPECT_TRUE(S().aiMemory.empty());
        EXPECT_EQ(LevelOf(1, 2), 5);
    }
    // A human row under another id never answers for the human either.
    Row(3)->IsHuman = 1;
    PTR::ProcessAIReactionToAttack(S(), 2, 3, 218, 1);
    EXPECT_TRUE(News().empty());
}

struct ActionCase {
    const char* what;
    int actionID;
    bool targetIsHuman;
    int money;
    std::int64_t budget;
    int third;
    std::vector<int> draws;
    // afterwards
    int moneyAfter;
    std::int64_t budgetAfter;
    int respond;  // of the one news row; -1 for none
    int dataA, dataC;
    bool marked;
};

// Computer country 2 acts toward country 1 (the human) or 3 (a computer country).
TEST_F(Reaction, CarryingOutAnAction) {
    const int m = kStartMoney;
    const ActionCase cases[] = {
        {"an offer to the human waits, paid", 6, true, m, 600000, 0, {}, m - 500000, 100000, 300, 0, 0, true},
        {"a demand to the human names the third country", 15, true, m, 0, 3, {}, m - 200000, -200000, 300, 0, 33, true},
        {"a request to a computer is drawn", 1, false, m, 100000, 0, {255}, m - 100000, 0, 100, 0, 0, true},
        {"a free action costs nothing", 2, false, m, 0, 0, {1}, m, 0, 0, 0, 0, true},
        {"war on the human is declared at once", 10, true, m, 0, 0, {1}, m, 0, 0, 0, 0, true},
        {"aid is a tenth of the money", 9, true, 50000, 100000, 0, {1}, 45000, 100000, 0, 5000, 0, true},
        {"aid is at most the budget", 9, false, 50000, 2000, 0, {1}, 48000, 2000, 0, 2000, 0, true},
        {"aid of exactly 1,000 is sent", 9, true, 10000, 100000, 0, {1}, 9000, 100000, 0, 1000, 0, true},
        {"aid below 1,000 is not sent", 9, true, 9999, 100000, 0, {}, 9999, 100000, -1, 0, 0, false},
        {"aid from a budget spent is not sent", 9, true, 50000, -1, 0, {}, 50000, -1, -1, 0, 0, false},
        {"asking a computer for help is paid and marked, and does nothing",
         16,
         false,
         m,
         60000,
         0,
         {1},
         m - 15000,
         45000,
         -1,
         0,
         0,
         true},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        const int target = c.targetIsHuman ? 1 : 3;
        Row(2)->Money = c.money;
        S().getPlayerDataZ(2);
        S().getPlayerDataY(target);
        for (int d : c.draws) rnd.Int(d);
        std::int64_t budget = c.budget;
        PTR::ExecuteAction(S(), 2, target, c.actionID, c.targetIsHuman, budget, c.third);

        EXPECT_EQ(budget, c.budgetAfter);
        EXPECT_EQ(Saved(2).Money, c.moneyAfter);
        ASSERT_EQ(News().size(), c.respond < 0 ? 0u : 1u);
        if (c.respond >= 0) {
            const auto& n = News().front();
            EXPECT_EQ(n.SenderCountryID, 2);
            EXPECT_EQ(n.TargetCountryID, target);
            EXPECT_EQ(n.SenderName, "Country 2");
            EXPECT_EQ(n.TargetName, "Country " + std::to_string(target));
            EXPECT_EQ(n.SenderFlag, 22);
            EXPECT_EQ(n.TargetFlag, target * 11);
            EXPECT_EQ(n.RelationsAction, c.actionID);
            EXPECT_EQ(n.RelationsRespond, c.respond);
            EXPECT_EQ(n.RelationsDataA, c.dataA);
            EXPECT_EQ(n.RelationsDataB, c.third);
            EXPECT_EQ(n.RelationsDataC, c.dataC);
            EXPECT_EQ(n.RelationsTurnNumber, 7);
        }
        std::vector<int> marks = {0, 0, 0, 0};
        if (c.marked) marks[static_cast<std::size_t>(target)] = 1;
        EXPECT_EQ(Marks(2), marks);
    }
    // The aid reached the human.
    Fresh();
    S().getPlayerDataZ(2);
    S().getPlayerDataY(1);
    rnd.Int(1);
    std::int64_t budget = 1000000;
    PTR::ExecuteAction(S(), 2, 1, 9, true, budget, 0);
    EXPECT_EQ(Saved(1).Money, kStartMoney + 100000);
    EXPECT_EQ(Memory(2), (std::vector<AI_MemoryEvent>{{7, E::GaveAid, 1}}));
}

TEST_F(Reaction, AMarkNeedsAnEntryForTheTarget) {
    // A target beyond the game's countries leaves the row as it was; a country without a row has
    // nothing to mark.
    S().getPlayerDataZ(2);
    S().getPlayerDataY(3);
    std::int64_t budget = 0;
    rnd.Int(1);
    PTR::ExecuteAction(S(), 2, 9, 2, false, budget, 0);
    EXPECT_EQ(Marks(2), (std::vector<int>{0, 0, 0, 0}));

    std::erase_if(SaveManager::game().tblRelationsActions, [](const auto& r) { return r.RAPlayerID == 2; });
    rnd.Int(1);
    PTR::ExecuteAction(S(), 2, 3, 2, false, budget, 0);
    EXPECT_EQ(SaveManager::game().tblRelationsActions.size(), 2u);
}

}  // namespace
}  // namespace gridfront::testing_turn
