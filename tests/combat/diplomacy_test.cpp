/*
 * Runs the diplomacy rules on a small world of three countries and checks the traces an action
 * leaves: relation levels in both countries' rows, pact entries, money, remembered events and the
 * news. Levels run from 1 (war) to 10 (alliance), and a country's entry for itself is 100. Tests
 * put rows and scripted draws in place first, call a rule, then compare state. Those with several
 * cases call Fresh() between them, so that one case's events, news and draws do not reach the
 * next.
 */
#include "combat/diplomacy.h"

#include "combat/offers.h"
#include "war_fixture.h"

namespace gridfront::testing_war {
namespace {

using E = AI_EventType;
using PactKind = Zorv_Handler::Pact;

// Sets up three countries on turn 7 with neutral relations, no pacts and 5000 money each. Tests
// that need other values overwrite them after SetUp or after Fresh().
class DiplomacyRules : public WarFixture {
protected:
    void SetUp() override {
        WarFixture::SetUp();
        S().X.TurnNumber = 7;
        S().X.MapNumberPlayers = 3;
        // A row is indexed by country id, so slot 0 is unused and three countries need four
        // entries.
        Relations(1) = {0, 100, 5, 5};
        Relations(2) = {0, 5, 100, 5};
        Relations(3) = {0, 5, 5, 100};
        // A new game gives every country a row of each pact, none in force.
        auto& g = SaveManager::game();
        for (int id : {1, 2, 3}) {
            // Rows are added in ascending id, which puts country 2 at index 1; the pact test below
            // reads it there by position.
            g.tblRelationsNoSpyOffers.push_back({id, {0, 0, 0, 0}});
            g.tblRelationsResearchOffers.push_back({id, {0, 0, 0, 0}});
            g.tblRelationsTradeOffers.push_back({id, {0, 0, 0, 0}});
            g.tblRelationsUnitedNationsOffers.push_back({id, {0, 0, 0, 0}});
        }
        for (int id : {1, 2, 3}) {
            Row(id)->MapNumberPlayers = 3;
            // The flags become 11, 22 and 33, so a news item that mixes up sender, target and
            // third country shows at once.
            Row(id)->PlayerFlag = id * 11;
            Row(id)->Money = 5000;
        }
        Row(1)->CountryName = "Avalon";
        Row(2)->CountryName = "Borduria";
        S().getPlayerDataZ(1);
        S().getPlayerDataY(2);
    }
    // Writes both directions straight into the rows, bypassing the rules, so no event is
    // remembered. The index is unchecked: both rows must already reach the other country's id.
    void Level(int a, int b, int level) {
        Relations(a)[static_cast<std::size_t>(b)] = level;
        Relations(b)[static_cast<std::size_t>(a)] = level;
    }
    // Looks at a's row only; a symmetry check has to ask for both directions. The row must reach
    // b.
    int LevelOf(int a, int b) { return Relations(a)[static_cast<std::size_t>(b)]; }
    std::vector<AI_MemoryEvent>& Memory(int id) { return S().aiMemory[id]; }
    // A pact entry as the saved row holds it; 0 without a row or an entry.
    int Pact(PactKind kind, int a, int b) {
        // A fresh working copy is filled by the loader, so the answer does not depend on what the
        // copies in S() hold.
        WorkingCopy copy;
        S().getRelationsOffersData(kind, copy, a, 12);
        const auto& id = kind == PactKind::NoSpy      ? copy.relationsNoSpyOffersID
                         : kind == PactKind::Research ? copy.relationsResearchOffersID
                         : kind == PactKind::Trade    ? copy.relationsTradeOffersID
                                                      : copy.relationsUnitedNationsOffersID;
        // Rows may be shorter than the id asked for, so the length is checked before indexing.
        return static_cast<std::size_t>(b) < id.size() ? id[static_cast<std::size_t>(b)] : 0;
    }
};

// One call and its traces. A respond of 100 means the target agreed, 200 that it refused, 0 that
// the action needs no consent, and -1 that the field was left alone. The result is 1 for a refusal
// too; it is 0 only where the action does nothing here.
struct ActionCase {
    int action, draw, startLevel;
    int result, respond, level;  // level 1 <-> 2 afterwards
    std::vector<AI_MemoryEvent> memory1, memory2;
};

// Pairs of neighbouring draws fix the acceptance limits: action 1 is agreed to at 255 and refused
// at 256, action 6 at 75 and 76. A changed limit therefore breaks exactly one row of its pair.
// Actions 2, 4, 7, 9 and 10 take effect without an answer.
TEST_F(DiplomacyRules, EveryActionByItsDraw) {
    const std::vector<AI_MemoryEvent> none;
    // Action 17 leaves two layers of events. Agreed at level 5, it improves the relation to 6 and
    // then records the threat. Refused at level 2, it drops the level to 1, which counts as a
    // declaration of war, so the target remembers the war, the rejection and the threat, in that
    // order. The vectors are compared in order.
    const ActionCase cases[] = {
        {1, 255, 5, 1, 100, 6, {{7, E::RelationsImproved, 2}}, {{7, E::RelationsImproved, 1}}},
        {1, 256, 5, 1, 200, 5, none, none},
        {2, 1001, 5, 1, 0, 4, {{7, E::RelationsWorsened, 2}}, {{7, E::RelationsWorsened, 1}}},
        {3, 150, 5, 1, 100, 6, {{7, E::RelationsImproved, 2}}, {{7, E::RelationsImproved, 1}}},
        {3, 151, 5, 1, 200, 5, none, none},
        {4, 1, 2, 1, 0, 1, {{7, E::DeclaredWar, 2}}, {{7, E::WarDeclaredOn, 1}}},
        {5, 285, 1, 1, 100, 2, {{7, E::MadePeace, 2}}, {{7, E::MadePeace, 1}}},
        {5, 286, 1, 1, 200, 1, none, none},
        {6, 75, 5, 1, 100, 10, {{7, E::AllianceFormed, 2}}, {{7, E::AllianceFormed, 1}}},
        {6, 76, 5, 1, 200, 5, none, none},
        {7, 500, 10, 1, 0, 9, {{7, E::AllianceBroken, 2}}, {{7, E::AllianceBroken, 1}}},
        {8, 170, 5, 1, 100, 5, none, none},
        {8, 171, 5, 1, 200, 5, none, none},
        {9, 999, 5, 1, 0, 5, {{7, E::GaveAid, 2}}, {{7, E::ReceivedAid, 1}}},
        {10, 3, 6, 1, 0, 1, {{7, E::DeclaredWar, 2}}, {{7, E::WarDeclaredOn, 1}}},
        {11, 220, 5, 1, 100, 5, none, none},
        {12, 275, 5, 1, 100, 5, none, none},
        {12, 276, 5, 1, 200, 5, none, none},
        {13, 1, 5, 0, -1, 5, none, none},
        {14, 1, 5, 0, -1, 5, none, none},
        {16, 1, 5, 0, -1, 5, none, none},
        {17,
         150,
         5,
         1,
         100,
         6,
         {{7, E::RelationsImproved, 2}, {7, E::Threatened, 2}},
         {{7, E::RelationsImproved, 1}, {7, E::ThreatenedBy, 1}}},
        {17,
         151,
         2,
         1,
         200,
         1,
         {{7, E::DeclaredWar, 2}, {7, E::Threatened, 2}},
         {{7, E::WarDeclaredOn, 1}, {7, E::RequestRejected, 1}, {7, E::ThreatenedBy, 1}}},
        {18, 1, 5, 0, -1, 5, none, none},
        {19, 1, 5, 0, -1, 5, none, none},
        {20, 1, 5, 0, -1, 5, none, none},
        {21, 1, 5, 0, -1, 5, none, none},
        {22, 1, 5, 0, -1, 5, none, none},
        {23, 1, 5, 0, -1, 5, none, none},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action << " draw " << c.draw);
        Fresh();
        Level(1, 2, c.startLevel);
        // The preset -1 is a value the handled actions do not write, so finding it afterwards
        // proves the field was not touched.
        S().relationsRespond = -1;
        rnd.Int(c.draw);
        EXPECT_EQ(Diplomacy::ExecuteDiplomaticAction(S(), 1, 2, c.action, c.action == 9 ? 1000 : 0, 0), c.result);
        // The upper bound is excluded, so 1001 is the highest possible draw; the row for action 2
        // uses it.
        EXPECT_EQ(rnd.Draws().front().max, 1002);
        EXPECT_EQ(S().relationsSelected, c.action);
        EXPECT_EQ(S().relationsRespond, c.respond);
        EXPECT_EQ(LevelOf(1, 2), c.level);
        EXPECT_EQ(LevelOf(2, 1), c.level);
        EXPECT_EQ(Memory(1), c.memory1);
        EXPECT_EQ(Memory(2), c.memory2);
        // Agreement alone is not enough: actions 1, 3, 5, 6 and 17 also answer 100 but must leave
        // the pacts at 0.
        const bool pactMade = c.respond == 100 && (c.action == 8 || c.action == 11 || c.action == 12);
        // Actions without a pact fall through to Trade, where the expected entry is 0.
        const auto kind = c.action == 8 ? PactKind::NoSpy : c.action == 11 ? PactKind::Research : PactKind::Trade;
        EXPECT_EQ(Pact(kind, 1, 2), pactMade ? 1 : 0);
        EXPECT_EQ(Pact(kind, 2, 1), pactMade ? 1 : 0);
        // ASSERT ends the test on a wrong count, because front() on an empty list below would be
        // undefined.
        ASSERT_EQ(News().size(), c.result == 1 ? 1u : 0u);
        if (c.result == 1) {
            const auto& n = News().front();
            EXPECT_EQ(n.SenderCountryID, 1);
            EXPECT_EQ(n.TargetCountryID, 2);
            EXPECT_EQ(n.SenderName, "Avalon");
            EXPECT_EQ(n.TargetName, "Borduria");
            EXPECT_EQ(n.SenderFlag, 11);
            EXPECT_EQ(n.TargetFlag, 22);
            EXPECT_EQ(n.RelationsAction, c.action);
            EXPECT_EQ(n.RelationsRespond, c.respond);
            EXPECT_EQ(n.RelationsTurnNumber, 7);
            EXPECT_EQ(n.RelationsDataArray, std::vector<int>{0});
        }
    }
}

// An amount of 1000 turns 5000 and 5000 into 4000 and 6000. With an amount of 0 the action still
// counts as done and leaves its news item and one event on each side.
TEST_F(DiplomacyRules, SendAidMovesMoneyEvenWhenItIsNothing) {
    rnd.Int(5);
    EXPECT_EQ(Diplomacy::ExecuteDiplomaticAction(S(), 1, 2, 9, 1000, 0), 1);
    EXPECT_EQ(Saved(1).Money, 4000);
    EXPECT_EQ(Saved(2).Money, 6000);
    EXPECT_EQ(News().front().RelationsDataA, 1000);

    Fresh();
    rnd.Int(5);
    EXPECT_EQ(Diplomacy::ExecuteDiplomaticAction(S(), 1, 2, 9, 0, 0), 1);
    EXPECT_EQ(News().size(), 1u);
    EXPECT_EQ(Memory(1).size(), 1u);
    EXPECT_EQ(Memory(2).size(), 1u);
}

// Country 1 demands that country 2 go to war with country 3. Agreement at a draw of 200 sets the
// pair 2 and 3 to level 1 and leaves 1 and 2 at 5. The events belong to the two countries now at
// war, with country 2 as the one declaring. A draw of 201 is refused and still makes news.
TEST_F(DiplomacyRules, DemandToDeclareWarOnAThirdCountry) {
    rnd.Int(200);
    EXPECT_EQ(Diplomacy::ExecuteDiplomaticAction(S(), 1, 2, 15, 0, 3), 1);
    EXPECT_EQ(LevelOf(2, 3), 1);
    EXPECT_EQ(LevelOf(3, 2), 1);
    EXPECT_EQ(LevelOf(1, 2), 5);
    EXPECT_EQ(Memory(2), (std::vector<AI_MemoryEvent>{{7, E::DeclaredWar, 3}}));
    EXPECT_EQ(Memory(3), (std::vector<AI_MemoryEvent>{{7, E::WarDeclaredOn, 2}}));
    const auto& n = News().front();
    EXPECT_EQ(n.RelationsDataB, 3);
    // DataC carries the third country's flag: 3 * 11 = 33.
    EXPECT_EQ(n.RelationsDataC, 33);
    EXPECT_EQ(n.RelationsRespond, 100);

    Fresh();
    rnd.Int(201);
    EXPECT_EQ(Diplomacy::ExecuteDiplomaticAction(S(), 1, 2, 15, 0, 3), 1);
    EXPECT_EQ(LevelOf(2, 3), 5);
    EXPECT_EQ(News().front().RelationsRespond, 200);

    // Without a third country nothing happens, but the draw is made.
    Fresh();
    rnd.Int(1);
    EXPECT_EQ(Diplomacy::ExecuteDiplomaticAction(S(), 1, 2, 15, 0, 0), 0);
    EXPECT_TRUE(News().empty());
}

// Several rules can fit one change, and the order decides which event is kept. From 1 to 10 is a
// peace, an alliance and an improvement, yet only MadePeace is remembered. From 10 to 9 is a
// broken alliance rather than a worsening, and an unchanged level leaves nothing.
TEST_F(DiplomacyRules, LevelUpdateRemembersTheFirstRuleThatHolds) {
    struct Case {
        int from, to;
        std::vector<E> events;  // the country's, then the target's
    } cases[] = {
        {1, 1, {}},
        {5, 1, {E::DeclaredWar, E::WarDeclaredOn}},
        {1, 10, {E::MadePeace, E::MadePeace}},
        {5, 10, {E::AllianceFormed, E::AllianceFormed}},
        {10, 9, {E::AllianceBroken, E::AllianceBroken}},
        {5, 7, {E::RelationsImproved, E::RelationsImproved}},
        {7, 5, {E::RelationsWorsened, E::RelationsWorsened}},
        {6, 6, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        Fresh();
        Level(1, 3, c.from);
        Diplomacy::quickUpdateRelations(S(), 1, 3, c.to, 3);
        EXPECT_EQ(LevelOf(1, 3), c.to);
        EXPECT_EQ(LevelOf(3, 1), c.to);
        // Country 1's events are collected first and country 3's after them, matching the order in
        // the table.
        std::vector<E> seen;
        for (const auto& m : Memory(1)) seen.push_back(m.EventType);
        for (const auto& m : Memory(3)) seen.push_back(m.EventType);
        EXPECT_EQ(seen, c.events);
    }
    // Equal ids do nothing; the own entry never changes.
    Fresh();
    Diplomacy::quickUpdateRelations(S(), 2, 2, 1, 3);
    EXPECT_EQ(LevelOf(2, 2), 100);
    // The whole store is checked, so an event filed under an unrelated country would be noticed as
    // well.
    EXPECT_TRUE(S().aiMemory.empty());
}

TEST_F(DiplomacyRules, MissingRowsAndShortRowsCountAsLevelZero) {
    // Country 3's row is short: its missing entries read as 0 and the written row is whole.
    Relations(3) = {0, 5};
    // Country 1's own entry supplies the old level 5, hence an improvement to 6. Country 3's row
    // is padded to the passed count plus one, 4 + 1 = 5 entries, and the gaps become 0, including
    // its own slot.
    Diplomacy::quickUpdateRelations(S(), 1, 3, 6, 4);
    EXPECT_EQ(Memory(1), (std::vector<AI_MemoryEvent>{{7, E::RelationsImproved, 3}}));
    EXPECT_EQ(Relations(3), (std::vector<int>{0, 6, 0, 0, 0}));
    // Country 2 has no row: its level counts as 0 and no row is made up for it.
    DropRelations(2);
    Diplomacy::quickUpdateRelations(S(), 2, 1, 4, 4);
    EXPECT_EQ(HasRelations(2), false);
    // The side that has a row is still updated, so the level is then known from country 1's view
    // only.
    EXPECT_EQ(LevelOf(1, 2), 4);

    // An action against a country the row does not reach starts from level 0 and changes no entry.
    rnd.Int(1);
    // Country 9 lies past the end of row 1. The 4 and the 6 in the expected row come from the two
    // updates above.
    EXPECT_EQ(Diplomacy::ExecuteDiplomaticAction(S(), 1, 9, 2, 0, 0), 1);
    EXPECT_EQ(Relations(1), (std::vector<int>{0, 100, 4, 6}));
}

// Country 2 is the one offering and country 1 the human who accepts. Actions 1, 3, 5 and 17 raise
// the level by one, 5 to 6, and action 6 goes straight to 10. Action 15 puts the human at war with
// the third country, or changes nothing when none is given. Action 8 sets the pact in both rows.
TEST_F(DiplomacyRules, AcceptingAnOffer) {
    struct Case {
        int action, third;
        int level12, level13;
    } cases[] = {{1, 0, 6, 5},  {3, 0, 6, 5},  {5, 0, 6, 5},  {17, 0, 6, 5}, {6, 0, 10, 5},
                 {15, 3, 5, 1}, {15, 0, 5, 5}, {13, 0, 5, 5}, {8, 0, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Fresh();
        Diplomacy::ResolveOfferAcceptance(S(), 2, 1, c.action, c.third);
        EXPECT_EQ(LevelOf(2, 1), c.level12);
        EXPECT_EQ(LevelOf(1, 2), c.level12);
        EXPECT_EQ(LevelOf(1, 3), c.level13);
        EXPECT_EQ(Pact(PactKind::NoSpy, 1, 2), c.action == 8 ? 1 : 0);
        EXPECT_EQ(Pact(PactKind::NoSpy, 2, 1), c.action == 8 ? 1 : 0);
    }
    // Asking for help: five per hundred of the human's money.
    struct Money {
        // Five per hundred of 1000 is 50. A negative balance moves nothing, so help never flows
        // backwards, and 19 yields 0.95, which drops to 0.
        int human, moved;
    } money[] = {{1000, 50}, {-1000, 0}, {19, 0}};
    for (const Money& m : money) {
        SCOPED_TRACE(m.human);
        Fresh();
        Row(1)->Money = m.human;
        Diplomacy::ResolveOfferAcceptance(S(), 2, 1, 16, 0);
        EXPECT_EQ(Saved(1).Money, m.human - m.moved);
        EXPECT_EQ(Saved(2).Money, 5000 + m.moved);
    }
}

// At level 7 a refused threat leads to 6 and at 3 to 2, but 2 stays 2, because one step further
// would be war. Refusing other actions costs nothing, and the relation with country 3 is
// untouched.
TEST_F(DiplomacyRules, RefusingAnOffer) {
    // Only a threat sours the relation, one step and not below 2.
    struct Case {
        int action, level, after;
    } cases[] = {{17, 7, 6}, {17, 3, 2}, {17, 2, 2}, {1, 7, 7}, {12, 5, 5}, {6, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.action << " at " << c.level);
        Fresh();
        // The start level is written through the rule itself, which may leave an event behind;
        // memory is not compared here.
        Diplomacy::quickUpdateRelations(S(), 2, 1, c.level, S().X.MapNumberPlayers);
        Diplomacy::ResolveOfferRefusal(S(), 2, 1, c.action);
        EXPECT_EQ(LevelOf(2, 1), c.after);
        EXPECT_EQ(LevelOf(1, 2), c.after);
        EXPECT_EQ(LevelOf(1, 3), 5);
    }
}

// Both functions shift country 1's level with the other countries and write the mirrored entries
// as well. The rows are deliberately uneven so that clamping and the use of each side's own value
// can be told apart.
TEST_F(DiplomacyRules, LoweringAndRaisingEveryonesLevel) {
    S().X.MapNumberPlayers = 5;
    Relations(1) = {0, 100, 9, 5, 4, 3};
    Relations(2) = {0, 9, 100, 5, 5, 5};
    Relations(3) = {0, 6, 5, 100, 5, 5};
    Relations(4) = {0, 4, 5, 5, 100, 5};
    Relations(5) = {0, 3, 5, 5, 5, 100};
    Diplomacy::quickLowerRelations(S(), 1, 2, 5);
    // With a step of 2, 9 becomes 7 and 5 becomes 3, while 4 stops at 3 instead of 2 and 3 stays.
    EXPECT_EQ(Relations(1), (std::vector<int>{0, 100, 7, 3, 3, 3}));
    EXPECT_EQ(LevelOf(2, 1), 7);
    // Country 3 held 6 where country 1 held 5. Each side steps down from its own entry, so the
    // pair stays uneven, 4 against 3.
    EXPECT_EQ(LevelOf(3, 1), 4);  // 6 - 2
    EXPECT_EQ(LevelOf(4, 1), 3);
    EXPECT_EQ(LevelOf(5, 1), 3);

    // A step larger than the level never goes below war.
    Diplomacy::quickLowerRelations(S(), 1, 9, 5);
    EXPECT_EQ(LevelOf(2, 1), 1);

    Relations(1) = {0, 100, 1, 2, 9, 10};
    Relations(2) = {0, 1, 100};
    Relations(3) = {0, 2, 5, 100};
    Relations(4) = {0, 9, 5, 5, 100};
    Relations(5) = {0, 10, 5, 5, 5, 100};
    Diplomacy::quickImproveRelations(S(), 1, 1, 5);
    // With a step of 1, 2 becomes 3, 9 becomes 10 and 10 is already the top.
    EXPECT_EQ(Relations(1), (std::vector<int>{0, 100, 1, 3, 10, 10}));  // war stays war
    Diplomacy::quickImproveRelations(S(), 1, 3, 5);
    // War is not fixed for larger steps: the entry that a step of 1 left at 1 goes to 4 with a
    // step of 3.
    EXPECT_EQ(Relations(1), (std::vector<int>{0, 100, 4, 6, 10, 10}));
    EXPECT_EQ(LevelOf(2, 1), 4);
    Diplomacy::quickImproveRelations(S(), 1, 10, 5);
    // 4 + 10 and 6 + 10 are both cut to 10.
    EXPECT_EQ(Relations(1), (std::vector<int>{0, 100, 10, 10, 10, 10}));

    // Returns the step that can really be taken, cut so that the level does not fall below 3: 5
    // with a step of 3 gives 2, 4 with a step of 5 gives 1. Level 10 gives 0, so an alliance is
    // not lowered by this route.
    EXPECT_EQ(Diplomacy::checkIfCanDecreaseRelations(3, 5), 0);
    EXPECT_EQ(Diplomacy::checkIfCanDecreaseRelations(4, 5), 1);
    EXPECT_EQ(Diplomacy::checkIfCanDecreaseRelations(5, 1), 1);
    EXPECT_EQ(Diplomacy::checkIfCanDecreaseRelations(5, 3), 2);
    EXPECT_EQ(Diplomacy::checkIfCanDecreaseRelations(8, 3), 3);
    EXPECT_EQ(Diplomacy::checkIfCanDecreaseRelations(10, 3), 0);
    // Only the top level blocks an increase; a step of 0 does not.
    EXPECT_TRUE(Diplomacy::checkIfCanIncreaseRelations(9, 0));
    EXPECT_FALSE(Diplomacy::checkIfCanIncreaseRelations(10, 5));
}

TEST_F(DiplomacyRules, WarCountsAndTheStrongestEnemy) {
    S().X.countryRelationsID = {0, 100, 1, 10, 1};
    S().X.MapNumberPlayers = 3;
    EXPECT_EQ(Diplomacy::CountriesAtWarX(S()), 1);  // id 4 lies beyond the game's countries
    EXPECT_EQ(Diplomacy::CountriesAtAllianceX(S()), 1);
    S().Attacker.countryRelationsID = {0, 1};
    S().Attacker.MapNumberPlayers = 5;
    // The count says 5 but the row ends after country 1, so the scan has to stop at the shorter of
    // the two.
    EXPECT_EQ(Diplomacy::CountriesAtWarAttacker(S()), 1);
    S().Z.MapNumberPlayers = 0;
    S().Z.countryRelationsID = {0, 1, 1};
    // A count of 0 wins over the two war entries in the row.
    EXPECT_EQ(Diplomacy::CountriesAtWarZ(S()), 0);

    Relations(1) = {0, 100, 1, 1, 1};
    for (int id : {1, 2, 3}) MainCity(id);
    // Money alone rates a thousandth of itself.
    Row(2)->Money = 500000;
    Row(3)->Money = 500000;
    Row(4)->Money = 9000000;  // not active
    // Countries 2 and 3 rate the same, 500000 / 1000 = 500, and the lower id wins the tie. Country
    // 4 would rate 9000 but has no main city, so it is passed over.
    EXPECT_EQ(Diplomacy::FindStrongestEnemyPlayerID(S(), 1, 4), 2);
    Row(2)->Money = 0;
    Row(3)->Money = 0;
    // Enemies that rate 0 do not count as strongest, and -1 reports that none was found.
    EXPECT_EQ(Diplomacy::FindStrongestEnemyPlayerID(S(), 1, 4), -1);

    const std::vector<int> row = {0, 1, 5};
    EXPECT_TRUE(Diplomacy::IsAtWarWith(1, &row));
    EXPECT_FALSE(Diplomacy::IsAtWarWith(2, &row));
    // Ids beyond the row, negative ids and a null row all answer false, so callers need no check
    // of their own.
    EXPECT_FALSE(Diplomacy::IsAtWarWith(3, &row));
    EXPECT_FALSE(Diplomacy::IsAtWarWith(-1, &row));
    EXPECT_FALSE(Diplomacy::IsAtWarWith(1, nullptr));
}

// A pact is written in both countries' rows, and a second update can clear it again. Setting a
// pact of a country with itself changes nothing.
TEST_F(DiplomacyRules, PactsAreSetInBothRows) {
    Offers::quickUpdateTradeOffers(S(), 1, 3, 1, 3);
    EXPECT_EQ(Pact(PactKind::Trade, 1, 3), 1);
    EXPECT_EQ(Pact(PactKind::Trade, 3, 1), 1);
    // The partner total in the working copy has to follow the update without a separate reload.
    EXPECT_EQ(S().X.totalTradePartners, 1);
    Offers::quickUpdateUnitedNationsOffers(S(), 2, 3, 1, 3);
    Offers::quickUpdateUnitedNationsOffers(S(), 2, 3, 0, 3);
    EXPECT_EQ(Pact(PactKind::UnitedNations, 3, 2), 0);
    Offers::quickUpdateResearchOffers(S(), 2, 2, 1, 3);
    EXPECT_EQ(SaveManager::game().tblRelationsResearchOffers[1].RelationsResearchOffersData,
              (std::vector<int>{0, 0, 0, 0}));
}

// Levels outside the known range fall back to a default text or icon instead of failing. Ids
// without a wording in the active language come back unchanged, which is why most lines can
// compare the ids.
TEST_F(DiplomacyRules, TextsIconsAndPrices) {
    EXPECT_EQ(Diplomacy::relationsText(1), "_GAMETEXT10170");
    EXPECT_EQ(Diplomacy::relationsText(10), "_GAMETEXT10179");
    EXPECT_EQ(Diplomacy::relationsText(0), "_GAMETEXT10174");
    EXPECT_EQ(Diplomacy::countriesRelationsLevelText(0), "_GAMETEXT11795");
    EXPECT_EQ(Diplomacy::countriesRelationsLevelText(3), "_GAMETEXT10162");
    EXPECT_EQ(Diplomacy::countriesRelationsLevelText(11), "_GAMETEXT10164");
    // The wording holds a backslash and an n as two characters; the lookup turns them into a real
    // line break.
    const ScopedTestLanguage wording{{"_GAMETEXT10171", "Hostile\\nrelations"}};
    EXPECT_EQ(Diplomacy::relationsText(2), "Hostile\nrelations");

    // Levels 0 and 1 share the war icon; levels below 0 or above 10 show the neutral one.
    const char* icons[] = {"state_of_war", "state_of_war", "hostile",  "tense",   "strained", "neutral",
                           "cordial",      "cooperative",  "friendly", "partner", "allies"};
    for (int level = 0; level <= 10; ++level)
        EXPECT_EQ(Diplomacy::countriesRelationsLevelImage(level),
                  std::string("Images/diplomacy/relations_level_") + icons[level]);
    EXPECT_EQ(Diplomacy::countriesRelationsLevelImage(11), "Images/diplomacy/relations_level_neutral");
    EXPECT_EQ(Diplomacy::countriesRelationsLevelImage(-1), "Images/diplomacy/relations_level_neutral");

    // The index is the action id. The actions that need no consent, 2, 4, 7, 9 and 10, cost
    // nothing, and the alliance, action 6, costs the most.
    const std::int64_t prices[] = {0,     100000, 0, 150000, 0,     250000, 500000, 0, 35000, 0,     0, 25000,
                                   10000, 0,      0, 200000, 15000, 50000,  0,      0, 0,     50000, 0, 0};
    for (int id = 0; id <= 23; ++id) EXPECT_EQ(Diplomacy::GetDiplomaticActionCost(id), prices[id]) << id;
}

}  // namespace
}  // namespace gridfront::testing_war
