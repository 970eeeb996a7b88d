// The human's diplomatic actions and its answers to the computer countries' offers: what each
// carries out, what it saves, and that every refusal changes and saves nothing.
#include "actions/diplomacy_actions.h"

#include <functional>
#include <optional>
#include <string>

#include "state/save_data.h"
#include "turn/diplomacy_fixture.h"

namespace gridfront::testing_turn {
namespace {

using actions::DiplomaticStep;
using actions::OfferAnswer;
using actions::TakeDiplomaticAction;

class PlayerDiplomacy : public ThreeCountries {
protected:
    // The whole game as it is in memory, and as the save file holds it.
    static std::string InMemory() { return WriteSaveJson(SaveManager::Data()); }
    // A missing file gives an empty result, which equals no text. Comparing this with InMemory()
    // therefore shows both that a save was written and that nothing in the game changed after it.
    std::optional<std::string> InFile() {
        return platform::ReadWholeFile(globals.Dir() / SaveManager::kFileName, platform::FileKind::Save);
    }
    // The human's step toward `id` this turn.
    static void Acted(int id) { Marks(1)[static_cast<std::size_t>(id)] = 1; }
    // Adds a row for each of the two countries and marks the other one in it, so the support holds
    // both ways. The slots are indexed by country id, and four of them cover ids 0 to 3. Row a is
    // the last but one and row b the last, which is why they are reached from the end.
    static void UnitedNationsSupport(int a, int b) {
        auto& rows = SaveManager::game().tblRelationsUnitedNationsOffers;
        for (int id : {a, b}) rows.push_back({id, std::vector<int>(4, 0)});
        rows[rows.size() - 2].RelationsUnitedNationsOffersData[static_cast<std::size_t>(b)] = 1;
        rows.back().RelationsUnitedNationsOffersData[static_cast<std::size_t>(a)] = 1;
    }
};

TEST_F(PlayerDiplomacy, DeclaringWarIsCarriedOutMarkedForTheTurnSavedAndHandedToTheResults) {
    Level(1, 2, 3);
    S().relationsRespond = 200;  // left over from an earlier step
    rnd.Int(700);
    const auto outcome = TakeDiplomaticAction(S(), 2, 10);
    EXPECT_EQ(outcome.step, DiplomaticStep::CarriedOut);
    EXPECT_EQ(outcome.message, MessageCode::None);
    EXPECT_TRUE(outcome.saved);
    // A relation is kept once for each side, and both must fall from 3 to 1, the level of war.
    EXPECT_EQ(LevelOf(1, 2), 1);
    EXPECT_EQ(LevelOf(2, 1), 1);
    // The marks are indexed by country id, so the step uses up the turn toward country 2 and
    // leaves country 3 open.
    EXPECT_EQ(Marks(1), (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(Saved(1).Money, kStartMoney) << "a declaration is free";
    ASSERT_EQ(News().size(), 1u);
    EXPECT_EQ(News()[0].RelationsAction, 10);
    // A respond of 0 is a one-sided step: there is nothing for the other country to accept or
    // refuse.
    EXPECT_EQ(News()[0].RelationsRespond, 0);
    EXPECT_EQ(InFile(), InMemory());
    // The results screen's event: the human's own one-sided step.
    EXPECT_EQ(S().relationsRespond, 0);
    EXPECT_EQ(S().relationsActionID, 10);
    EXPECT_EQ(S().relationsSenderCountryID, 1);
    EXPECT_EQ(S().relationsTargetCountryID, 2);
    EXPECT_EQ(S().relationsSenderName, "Country 1");
    EXPECT_EQ(S().relationsTargetName, "Country 2");
    EXPECT_EQ(S().relationsSenderFlag, 11);
    EXPECT_EQ(S().relationsTargetFlag, 22);
    EXPECT_FALSE(S().backToNews);
}

// An offer the other country turns down was still made: it is paid for and uses up the turn.
TEST_F(PlayerDiplomacy, AnOfferIsPaidForAndMarkedWhetherItIsAcceptedOrRefused) {
    // The two draws lie on either side of the limit: 255 is accepted, which is respond 100, and
    // 256 is refused, which is 200. The level ends one higher when the offer is accepted.
    const struct { int draw, respond, level; } cases[] = {{255, 100, 6}, {256, 200, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        Fresh();
        rnd.Int(c.draw);
        const auto outcome = TakeDiplomaticAction(S(), 3, 1);  // improve relations, 100,000
        EXPECT_EQ(outcome.step, DiplomaticStep::CarriedOut);
        EXPECT_EQ(S().relationsRespond, c.respond);
        EXPECT_EQ(LevelOf(1, 3), c.level);
        EXPECT_EQ(Saved(1).Money, kStartMoney - 100000);
        EXPECT_EQ(Marks(1), (std::vector<int>{0, 0, 0, 1}));
        EXPECT_EQ(InFile(), InMemory());
    }
}

TEST_F(PlayerDiplomacy, ARefusedActionAnswersItsMessageAndChangesAndSavesNothing) {
    struct Case {
        const char* what;
        int action, level, money;
        bool acted;
        std::function<void()> pact;
        MessageCode message;
    };
    const auto noSpy = [] { SetPact(PactKind::NoSpy, 1, 2); };
    // The cases pin the order of the tests: first the price, then what is already in force or
    // lacking, then the step already taken this turn. So 99999 against a price of 100000 answers
    // with the money even after a step, and a pact in force is named even when the turn is used
    // up.
    const Case cases[] = {
        // The price is tested before every other verdict; a price equal to the money is paid.
        {"cannot pay, acted", 1, 5, 99999, true, {}, MessageCode::NotEnoughMoney},
        {"can pay, acted", 1, 5, 100000, true, {}, MessageCode::AlreadyActedThisTurn},
        {"alliance beyond the money", 6, 9, 400000, false, {}, MessageCode::NotEnoughMoney},
        {"pact in force, cannot pay", 8, 9, 10000, false, noSpy, MessageCode::NotEnoughMoney},
        // An offer of what is in force, or money to send from nothing, says so even after a step.
        {"no-spying pact in force", 8, 9, kStartMoney, true, noSpy, MessageCode::NoSpyPactInForce},
        {"research pact in force", 11, 9, kStartMoney, true, [] { SetPact(PactKind::Research, 1, 2); },
         MessageCode::ResearchPactInForce},
        {"trade agreement in force", 12, 9, kStartMoney, true, [] { SetPact(PactKind::Trade, 1, 2); },
         MessageCode::TradeAgreementInForce},
        {"support in force", 21, 9, kStartMoney, true, [] { UnitedNationsSupport(1, 2); },
         MessageCode::UnitedNationsSupportInForce},
        {"no money to send", 9, 10, 0, true, {}, MessageCode::NoMoneyToSend},
        {"declared this turn", 10, 3, kStartMoney, true, {}, MessageCode::AlreadyActedThisTurn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Level(1, 2, c.level);
        Row(1)->Money = c.money;
        if (c.acted) Acted(2);
        if (c.pact) c.pact();
        // Taken after the whole setup, so any difference found later comes from the action.
        const std::string before = InMemory();
        // The count of files shows a save that wrote the same content again, which comparing the
        // contents would miss.
        const auto written = SaveManager::FilesWritten();
        const auto outcome = TakeDiplomaticAction(S(), 2, c.action);
        EXPECT_EQ(outcome.step, DiplomaticStep::Refused);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(InMemory(), before);
        EXPECT_EQ(SaveManager::FilesWritten(), written);
        EXPECT_TRUE(rnd.Draws().empty()) << "the rules were not asked";
    }
}

// Nothing that the rules do not carry out costs, marks or saves anything; the gifts between allies
// hand over to their dialogs with nothing taken yet.
TEST_F(PlayerDiplomacy, WhatIsNotCarriedOutCostsNothingAndTheGiftsOpenTheirDialogs) {
    struct Case {
        const char* what;
        int target, action, level;
        bool asksTheRules;
        DiplomaticStep step;
    };
    // Level 10 is an ally and 9 still a friend, so the two gifts open their dialogs at 10 and do
    // nothing at 9. There are three countries, so 4 is the id of none.
    const Case cases[] = {
        {"no action", 2, 0, 5, false, DiplomaticStep::Nothing},
        {"toward itself", 1, 2, 5, false, DiplomaticStep::Nothing},
        {"toward no country of the game", 4, 2, 5, false, DiplomaticStep::Nothing},
        {"money to a friend", 2, 9, 9, false, DiplomaticStep::Nothing},
        {"money to an ally", 2, 9, 10, false, DiplomaticStep::SendMoney},
        {"assistance to a friend", 2, 13, 9, false, DiplomaticStep::Nothing},
        {"assistance to an ally", 2, 13, 10, false, DiplomaticStep::MilitaryAssistance},
        {"ask for help, which the rules do not carry out", 2, 16, 9, true, DiplomaticStep::Nothing},
        {"a demand of war without a third country", 2, 15, 10, true, DiplomaticStep::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Level(1, 2, c.level);
        S().relationsRespond = 100;  // an earlier answer must not pass for this one's
        // A draw is queued just for the cases that reach the rules; the count of draws at the end
        // tells whether they were asked.
        if (c.asksTheRules) rnd.Int(1);
        const std::string before = InMemory();
        const auto written = SaveManager::FilesWritten();
        const auto outcome = TakeDiplomaticAction(S(), c.target, c.action);
        EXPECT_EQ(outcome.step, c.step);
        EXPECT_EQ(outcome.message, MessageCode::None);
        EXPECT_EQ(InMemory(), before);
        EXPECT_EQ(SaveManager::FilesWritten(), written);
        EXPECT_EQ(rnd.Draws().size(), c.asksTheRules ? 1u : 0u);
    }
}

class MilitaryAssistance : public PlayerDiplomacy {
protected:
    // Fixes the stocks that the expected results are counted from. The human has no submarines, so
    // a gift of even one goes beyond the stock, and the ally's 40 tanks show that a gift is added
    // to what it has.
    void Allies(int tanks) {
        Level(1, 2, 10);
        Row(1)->Tanks = tanks;
        Row(1)->Submarines = 0;
        Row(2)->Tanks = 40;
    }
    // Quantities in the order the gift takes them: armoured vehicles, tanks, ..., submarines.
    static actions::AssistanceQuantities Tanks(int tanks, int submarines = 0) { return {0, tanks, 0, 0, 0, 0, 0, submarines}; }
};

TEST_F(MilitaryAssistance, TheUnitsGoToTheAllyTheStepIsMarkedToldAndSaved) {
    // Giving all 500 tanks is allowed and leaves 0, and the ally then has 40 + 500 = 540. In the
    // second case 200 go over, which makes 300 and 240, while the -5 neither takes vehicles from
    // the human nor gives it any.
    const struct {
        const char* what;
        actions::AssistanceQuantities given;
        int tanksLeft, tanksReceived;
    } cases[] = {
        {"the whole stock", Tanks(500), 0, 540},
        // A negative quantity moves nothing, and the news keeps it as it was given.
        {"a negative beside a gift", {-5, 200, 0, 0, 0, 0, 0, 0}, 300, 240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Allies(500);
        const auto outcome = actions::GiveMilitaryAssistance(S(), 2, c.given);
        EXPECT_EQ(outcome.step, DiplomaticStep::CarriedOut);
        EXPECT_TRUE(outcome.saved);
        EXPECT_EQ(Saved(1).Tanks, c.tanksLeft);
        EXPECT_EQ(Saved(2).Tanks, c.tanksReceived);
        EXPECT_EQ(Marks(1), (std::vector<int>{0, 0, 1, 0}));
        ASSERT_EQ(News().size(), 1u);
        EXPECT_EQ(News()[0].RelationsAction, 13);
        EXPECT_EQ(News()[0].RelationsRespond, 0);
        // The news keeps all eight quantities in the order of the gift, with a zero for each type
        // not given.
        EXPECT_EQ(News()[0].RelationsDataArray, std::vector<int>(c.given.begin(), c.given.end()));
        EXPECT_EQ(InFile(), InMemory());
        EXPECT_EQ(S().relationsActionID, 13);
        EXPECT_EQ(S().relationsSelected, 13);
        EXPECT_EQ(S().relationsTargetCountryID, 2);
        EXPECT_FALSE(S().backToNews);
    }
}

TEST_F(MilitaryAssistance, AGiftBeyondTheStockOrToNoAllyMovesAndSavesNothing) {
    // A gift is refused as a whole: with one tank and one submarine the tank is in stock, but it
    // does not go either. A quantity of -3 counts as nothing given, so that case ends in Nothing
    // without a message, unlike the ones beyond the stock.
    const struct {
        const char* what;
        int target, level;
        bool acted;
        actions::AssistanceQuantities given;
        DiplomaticStep step;
        MessageCode message;
    } cases[] = {
        {"one tank more than the stock", 2, 10, false, Tanks(501), DiplomaticStep::Refused, MessageCode::InvalidQuantities},
        {"a type of which there is none", 2, 10, false, Tanks(1, 1), DiplomaticStep::Refused,
         MessageCode::InvalidQuantities},
        {"nothing given", 2, 10, false, Tanks(0, -3), DiplomaticStep::Nothing, MessageCode::None},
        {"to a friend, not an ally", 2, 9, false, Tanks(5), DiplomaticStep::Nothing, MessageCode::None},
        {"after a step this turn", 2, 10, true, Tanks(5), DiplomaticStep::Nothing, MessageCode::None},
        {"to itself", 1, 10, false, Tanks(5), DiplomaticStep::Nothing, MessageCode::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Allies(500);
        // Allies() has just set the level to 10, so the level of the case has to be set after it.
        Level(1, 2, c.level);
        if (c.acted) Acted(2);
        const std::string before = InMemory();
        const auto written = SaveManager::FilesWritten();
        const auto outcome = actions::GiveMilitaryAssistance(S(), c.target, c.given);
        EXPECT_EQ(outcome.step, c.step);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(InMemory(), before);
        EXPECT_EQ(SaveManager::FilesWritten(), written);
    }
}

class OfferAnswers : public PlayerDiplomacy {
protected:
    // Country 2's offer to `target`, waiting for an answer; its news row id.
    int Offer(int action, int target = 1, int third = 0) {
        // The 300 marks an offer that still waits for its answer. The pair {4, 5} is there to be
        // found unchanged in the row once it has been answered.
        S().addRelationsNews(2, target, "Country 2", "Country " + std::to_string(target), 22, target * 11, action, 0,
                             third, 0, 0, 300, {4, 5});
        return News().back().RelationsID;
    }
};

TEST_F(OfferAnswers, AnAnswerAppliesTheOfferOrItsRefusalAndMarksTheRowInMemoryOnly) {
    // Agreeing to a threat raises the level by one, from 7 to 8, and refusing lowers it to 6. At
    // level 2 a refusal changes nothing, because one lower would be war. A trade answer leaves the
    // level as it is and decides the agreement alone.
    const struct {
        const char* what;
        int action, level;
        OfferAnswer answer;
        int levelAfter, trade, respond;
    } cases[] = {
        {"trade agreed", 12, 5, OfferAnswer::Agree, 5, 1, 100},
        {"trade refused", 12, 5, OfferAnswer::Refuse, 5, 0, 200},
        {"threat agreed", 17, 7, OfferAnswer::Agree, 8, 0, 100},
        {"threat refused", 17, 7, OfferAnswer::Refuse, 6, 0, 200},
        {"threat refused at the last level before war", 17, 2, OfferAnswer::Refuse, 2, 0, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Level(1, 2, c.level);
        const int row = Offer(c.action);
        // Set after the offer is made, so the turn 8 expected in the row is the turn of the
        // answer.
        S().actualTurnNumber = 8;
        const auto written = SaveManager::FilesWritten();
        EXPECT_TRUE(actions::AnswerOffer(S(), row, c.answer));
        EXPECT_EQ(LevelOf(1, 2), c.levelAfter);
        EXPECT_EQ(LevelOf(2, 1), c.levelAfter);
        EXPECT_EQ(Pact(PactKind::Trade, 1, 2), c.trade);
        EXPECT_EQ(Pact(PactKind::Trade, 2, 1), c.trade);
        // The answer is written into the offer's own row, which is still the last one; its action,
        // names and data must stay as they were.
        const TblRelationsNews& news = News().back();
        EXPECT_EQ(news.RelationsRespond, c.respond);
        EXPECT_EQ(news.RelationsAction, c.action);
        EXPECT_EQ(news.SenderName, "Country 2");
        EXPECT_EQ(news.RelationsDataArray, (std::vector<int>{4, 5}));
        EXPECT_EQ(news.RelationsTurnNumber, 8);
        EXPECT_EQ(S().relationsRespond, c.respond);
        EXPECT_EQ(S().relationsSelected, c.action);
        EXPECT_EQ(S().relationsNewsID, row);
        EXPECT_EQ(SaveManager::FilesWritten(), written) << "the answer waits for the next save";
    }
}

// An answer is taken when the row exists, is addressed to the human and still waits. Each of the
// four rows tried below fails one of these.
TEST_F(OfferAnswers, OnlyAWaitingOfferToTheHumanIsAnsweredAndOnlyOnce) {
    const int answered = Offer(12);
    ASSERT_TRUE(actions::AnswerOffer(S(), answered, OfferAnswer::Agree));
    const int toAnother = Offer(12, 3);
    const int oneSided = Offer(10);
    // Offer() makes every row a waiting one, so this turns the last into a one-sided step, which
    // has no answer to give.
    SaveManager::game().tblRelationsNews.back().RelationsRespond = 0;
    const std::string before = InMemory();
    // The id 99 belongs to no row. The loop tries to refuse, so a second answer wrongly taken for
    // the first row would turn its 100 into 200.
    for (const int row : {answered, toAnother, oneSided, 99}) {
        SCOPED_TRACE(row);
        EXPECT_FALSE(actions::AnswerOffer(S(), row, OfferAnswer::Refuse));
        EXPECT_EQ(InMemory(), before);
    }
    EXPECT_EQ(News()[0].RelationsRespond, 100) << "the first answer stands";
}

}  // namespace
}  // namespace gridfront::testing_turn
