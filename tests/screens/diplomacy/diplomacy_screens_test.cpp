// The diplomacy screens over a game of map 2 (the human, country 1, and one computer country):
// the country list, the diplomatic actions with their rows and refusals, military assistance, the
// results with the answers to offers, the relations news with the promotion of the turn, and the
// country view.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../flow/map_screen_fixture.h"
#include "screens/diplomacy/menu_diplomacy.h"
#include "screens/diplomacy/pop_country_view.h"
#include "screens/diplomacy/pop_military_assistance.h"
#include "screens/diplomacy/show_game_diplomacy.h"
#include "screens/diplomacy/show_game_diplomacy_results.h"
#include "screens/diplomacy/show_game_news_relations.h"
#include "screens/diplomacy/show_game_news_reward.h"
#include "screens/flow/menu_select_main.h"
#include "screens/flow/pop_error_show.h"
#include "state/database.h"
#include "state/save_data.h"
#include "state/settings.h"
#include "support/saved_rows.h"

namespace gridfront::testing {
namespace {

// The number serves both as the country's id and as its slot in the per-country vectors, which are
// indexed by id and leave slot 0 unused.
constexpr int kOther = 2;  // the computer country of map 2

// The helpers write saved rows directly, so a test sets levels, pacts and money first and opens
// the screen afterwards; a screen that is already open shows the old values until it is opened
// again.
class Diplomacy : public MapScreenTest {
protected:
    // The base fixture comes first, then the saved game, because the helpers below edit saved rows
    // and need a game that has them.
    void SetUp() override {
        MapScreenTest::SetUp();
        SavedGame();
    }
    // Writes both directions, so that each country's row agrees about the other. The tests use 1
    // for war, 3 hostile, 5 neutral, 7 cordial, 8 friendly, 9 peace and 10 alliance.
    static void Level(int level) {
        testsupport::SavedRelations(1)[kOther] = level;
        testsupport::SavedRelations(kOther)[1] = level;
    }
    static int LevelOf(int a, int b) { return testsupport::SavedRelations(a)[static_cast<std::size_t>(b)]; }
    // A pact in force between the two countries, on both sides.
    template <class Rows, class Row>
    static void Pact(Rows& rows, std::vector<int> Row::*data) {
        // The member pointer lets one helper serve the three pact tables, whose data columns have
        // different names. It only sets ones and clears nothing, so a test that runs several cases
        // has to zero the tables itself.
        for (auto& r : rows) {
            if (r.CountryID == 1) (r.*data)[kOther] = 1;
            if (r.CountryID == kOther) (r.*data)[1] = 1;
        }
    }
    // The whole save as one string: comparing two of these finds a change in any saved table,
    // without writing a file.
    static std::string InMemory() { return WriteSaveJson(SaveManager::Data()); }
    int Money() { return testsupport::SavedCopy(State(), 1).Money; }

    showGameDiplomacy& List() { return Get<showGameDiplomacy>(ScreenId::showGameDiplomacy); }
    menuDiplomacy& Menu() { return Get<menuDiplomacy>(ScreenId::menuDiplomacy); }
    showGameDiplomacyResults& Results() { return Get<showGameDiplomacyResults>(ScreenId::showGameDiplomacyResults); }
    popErrorShow& Message() { return Get<popErrorShow>(ScreenId::popErrorShow); }

    // Opens from whatever screen is shown, so loops can call it again without going back first.
    // The helper returns void because a fatal gtest assertion needs that; such a failure leaves
    // the helper.
    void OpenList() {
        Host().Open(Host().Shown(), ScreenId::showGameDiplomacy);
        Frame();
        ASSERT_EQ(Shown(), ScreenId::showGameDiplomacy);
    }
    // The menu toward the computer country, as its row in the list opens it.
    void OpenMenu() {
        OpenList();
        // With two countries and the human left out there is exactly one row, so row 0 is the
        // computer country.
        ASSERT_EQ(List().Container->RowCount(), 1u);
        Tap(GameDiplomacyItem(List().Container->Row(0)).relationButton);
        ASSERT_EQ(Shown(), ScreenId::menuDiplomacy);
    }
    // Rows are numbered from 1, and the number is the action it stands for: tapping row 13 leaves
    // 13 in relationsSelected. The loop therefore includes kActions itself.
    std::set<int> ShownRows() {
        std::set<int> rows;
        for (int n = 1; n <= menuDiplomacy::kActions; ++n)
            if (Menu().Row(n).IsActiveSelf()) rows.insert(n);
        return rows;
    }
    // A computer country's offer, waiting for an answer; its news row id.
    int Offer(int action, int sender = kOther, int target = 1) {
        // The 300 comes back as relationsRespond while the offer is unanswered, and a refusal
        // turns the row's value into 200. The new row goes to the end of the table, which is why
        // back() gives its id.
        State().addRelationsNews(sender, target, "Sender " + std::to_string(sender), "Target " + std::to_string(target),
                                 sender, target, action, 0, 0, 0, 0, 300, {});
        return SaveManager::game().tblRelationsNews.back().RelationsID;
    }
};

TEST_F(Diplomacy, TheListHoldsEveryOtherCountryAndItsRelationOpensTheActions) {
    OpenList();
    auto& list = List();
    EXPECT_EQ(list.Title->text, "Diplomacy");
    EXPECT_EQ(list.MoneyText->text, "$1,500,000");
    ASSERT_EQ(list.DataList.size(), 1u) << "two countries: the human's own is not listed";
    GameDiplomacyItem row(list.Container->Row(0));
    // Loads the computer country into State().Y, so that the expected name comes from the saved
    // game and not from a literal.
    State().getPlayerDataY(kOther);
    EXPECT_EQ(list.DataList[0].CountryID, kOther);
    EXPECT_EQ(row.countryName->text, " " + State().Y.CountryName);
    EXPECT_EQ(row.countryRelationsStatus->text, "Neutral");
    EXPECT_EQ(State().screenRedirect, 900);
    Tap(row.relationButton);
    EXPECT_EQ(Shown(), ScreenId::menuDiplomacy);
    // The menu acts on whatever country this names, so the tap has to set it before the actions
    // open.
    EXPECT_EQ(State().targetCountryID, kOther);
    Press(platform::Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGameDiplomacy);
    // The game's menu opened from here comes back here.
    Tap(list.menuButton);
    ASSERT_EQ(Shown(), ScreenId::menuSelectMain);
    Get<menuSelectMain>(ScreenId::menuSelectMain).goBackToLastScreen();
    EXPECT_EQ(Shown(), ScreenId::showGameDiplomacy);
}

// 0 and 11 lie just outside the levels 1 to 10. The label falls back to "Neutral", the same text
// as level 5, so only the dead buttons tell a damaged relation from a real neutral one.
TEST_F(Diplomacy, ACountryWithADamagedRelationIsListedButLeadsNowhere) {
    for (const int level : {0, 11}) {
        SCOPED_TRACE(level);
        // The level has to be in place before the list opens, since the row's text and buttons are
        // filled from it. The second pass opens the list over itself and must show the new value.
        Level(level);
        OpenList();
        GameDiplomacyItem row(List().Container->Row(0));
        EXPECT_EQ(row.countryRelationsStatus->text, "Neutral");
        EXPECT_FALSE(row.relationButton->Tap());
        EXPECT_FALSE(row.flagButton->Tap());
        EXPECT_EQ(Shown(), ScreenId::showGameDiplomacy);
    }
}

// The relation picks the basic rows and each pact in force changes them. An alliance shows 7, 8,
// 9, 11, 12, 13 and 16; with a research pact, row 11, which offers one, gives way to row 19. At
// war only row 5 remains, joined by 18 and 20 for the no-spy and trade pacts still standing.
TEST_F(Diplomacy, TheMenuShowsTheActionsOfTheRelationAndOfThePactsInForce) {
    auto& g = SaveManager::game();
    const struct {
        const char* what;
        int level;
        bool noSpy, research, trade;
        std::set<int> rows;
    } cases[] = {
        {"at war, two pacts left", 1, true, false, true, {5, 18, 20}},
        {"hostile", 3, false, false, false, {10, 17}},
        {"neutral", 5, false, false, false, {1, 2}},
        {"cordial", 7, false, false, false, {1, 2, 12}},
        {"friendly", 8, false, false, false, {3, 8, 11, 12, 16}},
        {"at peace", 9, false, false, false, {4, 6, 8, 11, 12, 16}},
        {"allied", 10, false, false, false, {7, 8, 9, 11, 12, 13, 16}},
        {"allied, a research pact", 10, false, true, false, {7, 8, 9, 12, 13, 16, 19}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Level(c.level);
        // Without this reset the two pacts of the first case would stay in force and add their
        // rows to the later cases. Three entries cover the unused slot 0 and the two countries.
        for (auto& r : g.tblRelationsNoSpyOffers) r.RelationsNoSpyOffersData.assign(3, 0);
        for (auto& r : g.tblRelationsResearchOffers) r.RelationsResearchOffersData.assign(3, 0);
        for (auto& r : g.tblRelationsTradeOffers) r.RelationsTradeOffersData.assign(3, 0);
        if (c.noSpy) Pact(g.tblRelationsNoSpyOffers, &TblRelationsNoSpyOffers::RelationsNoSpyOffersData);
        if (c.research) Pact(g.tblRelationsResearchOffers, &TblRelationsResearchOffers::RelationsResearchOffersData);
        if (c.trade) Pact(g.tblRelationsTradeOffers, &TblRelationsTradeOffers::RelationsTradeOffersData);
        OpenMenu();
        EXPECT_EQ(ShownRows(), c.rows);
    }
    // A price follows its label; what the rules carry out nothing for is shown dimmed.
    EXPECT_EQ(Menu().menuSubTitle->text, "Your money: $1,500,000");
    EXPECT_EQ(Menu().Row(11).Caption()->text, "Offer a research pact - cost: $25,000");
    EXPECT_EQ(Menu().Row(7).Caption()->text, "Break the alliance");
    EXPECT_FALSE(Menu().Row(16).interactable);
    EXPECT_FALSE(Menu().Row(19).interactable);
    EXPECT_TRUE(Menu().Row(13).interactable);
}

// The first case fails on two counts, too little money and a step already taken, and expects the
// money message: the price is checked before the turn's step. The second case has the money, so
// the step is what refuses it.
TEST_F(Diplomacy, ARefusedActionShowsItsMessageClosesToTheListAndChangesNothing) {
    const struct {
        const char* what;
        int level, money, action;
        bool acted;
        const char* message;
    } cases[] = {
        {"cannot pay, already acted", 5, 99999, 1, true, "You do not have enough money."},
        {"a second step this turn", 5, 1500000, 2, true, "You have already acted towards this country this turn."},
        {"money to send from nothing", 10, 0, 9, false, "You cannot send this amount"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Level(c.level);
        { testsupport::RowEdit(State(), 1)->Money = c.money; }
        // The comma keeps both writes under the one if. Only the human's row is changed: it is
        // zeroed first, so a step marked in one case does not carry over to the next, and the bool
        // is stored as 1 or 0.
        for (auto& r : SaveManager::game().tblRelationsActions)
            if (r.RAPlayerID == 1) r.RelationsActionsData.assign(3, 0), r.RelationsActionsData[kOther] = c.acted;
        OpenMenu();
        // Both snapshots are taken after the menu is open, so that only the effect of the tap is
        // compared.
        const std::string before = InMemory();
        const auto written = SaveManager::FilesWritten();
        Tap(&Menu().Row(c.action));
        ASSERT_EQ(Shown(), ScreenId::popErrorShow);
        // rfind with position 0 finds the text only at the very start, so this tests a prefix and
        // lets the message go on after it.
        EXPECT_EQ(Message().popupText->text.rfind(c.message, 0), 0u) << Message().popupText->text;
        EXPECT_EQ(InMemory(), before);
        EXPECT_EQ(SaveManager::FilesWritten(), written);
        Tap(Message().closeButton);
        EXPECT_EQ(Shown(), ScreenId::showGameDiplomacy);
    }
}

// The level is 3 because the hostile relation is the one whose menu shows row 10, the declaration
// of war.
TEST_F(Diplomacy, DeclaringWarShowsTheResultsAndTheListReadsAtWar) {
    Level(3);
    OpenMenu();
    const auto written = SaveManager::FilesWritten();
    Tap(&Menu().Row(10));
    Frame();
    ASSERT_EQ(Shown(), ScreenId::showGameDiplomacyResults);
    // A declaration is written to disk at once, unlike the answer to an offer, which waits for the
    // next save.
    EXPECT_GT(SaveManager::FilesWritten(), written);
    EXPECT_EQ(LevelOf(1, kOther), 1);
    auto& results = Results();
    EXPECT_EQ(results.Title->text, "Diplomatic event");
    EXPECT_EQ(results.SenderText->text, State().X.CountryName);
    EXPECT_NE(results.ResultsText->text.find("has declared war on"), std::string::npos) << results.ResultsText->text;
    // A declaration asks nothing of anyone, so neither answer button may appear.
    EXPECT_FALSE(results.agreeAction->IsActiveSelf());
    EXPECT_FALSE(results.refuseAction->IsActiveSelf());
    // These results were reached from the menu and not from the news, so going back leads to the
    // country list.
    Press(platform::Key::Escape);
    ASSERT_EQ(Shown(), ScreenId::showGameDiplomacy);
    EXPECT_EQ(GameDiplomacyItem(List().Container->Row(0)).countryRelationsStatus->text, "At war");
    // The step toward that country is taken for this turn.
    Tap(GameDiplomacyItem(List().Container->Row(0)).relationButton);
    // Row 5 is the one basic row left at war. It is tapped to show that the declaration used up
    // this turn's step, even though the relation and its menu have changed since.
    Tap(&Menu().Row(5));
    ASSERT_EQ(Shown(), ScreenId::popErrorShow);
    EXPECT_EQ(Message().popupText->text, "You have already acted towards this country this turn.");
}

// Row 13 is shown for an alliance, hence level 10. The stock of 500 tanks is tried with text that
// is no number, with one too many, and with exactly the stock.
TEST_F(Diplomacy, MilitaryAssistanceGivesWhatTheStocksHoldAndRefusesMore) {
    Level(10);
    { testsupport::RowEdit(State(), 1)->Tanks = 500; }
    OpenMenu();
    Tap(&Menu().Row(13));
    ASSERT_EQ(Shown(), ScreenId::popMilitaryAssistance);
    auto& dialog = Get<popMilitaryAssistance>(ScreenId::popMilitaryAssistance);
    // Index 1 is the tanks in displayTexts and in inputs alike, so the same index is used below to
    // type the quantity.
    EXPECT_EQ(dialog.displayTexts[1]->text, "Tanks: 500");
    for (auto* input : dialog.inputs) EXPECT_EQ(input->text, "0");
    const auto written = SaveManager::FilesWritten();
    const std::string before = InMemory();
    // Not a whole number: nothing but the dialog shown again.
    dialog.inputs[1]->SetText("5O");
    Tap(dialog.clickSend);
    Frame();
    EXPECT_EQ(Shown(), ScreenId::popMilitaryAssistance);
    // One tank more than the stock: the message, back to the dialog, nothing moved.
    dialog.inputs[1]->SetText("501");
    Tap(dialog.clickSend);
    ASSERT_EQ(Shown(), ScreenId::popErrorShow);
    EXPECT_EQ(Message().popupText->text.rfind("The quantities are not valid", 0), 0u);
    // The snapshot dates from before the first attempt, so this line covers both the bad text and
    // the quantity beyond the stock.
    EXPECT_EQ(InMemory(), before);
    EXPECT_EQ(SaveManager::FilesWritten(), written);
    Tap(Message().closeButton);
    ASSERT_EQ(Shown(), ScreenId::popMilitaryAssistance);
    // The whole stock may be given: 500 from 500 leaves 0, so the limit itself is accepted and 501
    // is the first quantity refused.
    dialog.inputs[1]->SetText("500");
    Tap(dialog.clickSend);
    Frame();
    ASSERT_EQ(Shown(), ScreenId::showGameDiplomacyResults);
    EXPECT_EQ(testsupport::SavedCopy(State(), 1).Tanks, 0);
    EXPECT_GT(SaveManager::FilesWritten(), written);
    EXPECT_EQ(State().relationsSelected, 13);
}

// Refusing a threat costs one level, but never brings war by itself: 7 falls to 6, while 2 stays
// at 2 because the next step down would be 1.
TEST_F(Diplomacy, AnOfferToTheHumanIsAnsweredFromTheNewsAndAThreatRefusedSoursByOneStepAboveWar) {
    const struct {
        int level, after;
    } cases[] = {{7, 6}, {2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Empties the news so that each pass finds exactly one row, and back() and row 0 mean the
        // offer just made.
        SaveManager::game().tblRelationsNews.clear();
        Level(c.level);
        Offer(17);
        Host().Open(Host().Shown(), ScreenId::showGameNewsRelations);
        auto& news = Get<showGameNewsRelations>(ScreenId::showGameNewsRelations);
        Frame();
        ASSERT_EQ(Shown(), ScreenId::showGameNewsRelations);
        ASSERT_EQ(news.Container->RowCount(), 1u);
        Tap(GameNewsRelationsItem(news.Container->Row(0)).sentenceButton);
        Frame();
        ASSERT_EQ(Shown(), ScreenId::showGameDiplomacyResults);
        auto& results = Results();
        ASSERT_TRUE(results.agreeAction->IsActiveSelf());
        ASSERT_TRUE(results.refuseAction->IsActiveSelf());
        EXPECT_EQ(results.agreeActionText->text, "Agree");
        // Counted after the results are open, so that a save made on the way here is not mistaken
        // for one made by the answer.
        const auto written = SaveManager::FilesWritten();
        Tap(results.refuseAction);
        Frame();
        EXPECT_EQ(LevelOf(1, kOther), c.after);
        EXPECT_EQ(SaveManager::game().tblRelationsNews.back().RelationsRespond, 200);
        EXPECT_EQ(SaveManager::FilesWritten(), written) << "the answer waits for the next save";
        // An answered offer cannot be answered again: the button goes away while the same screen
        // stays open with the outcome.
        EXPECT_FALSE(results.agreeAction->IsActiveSelf());
        EXPECT_NE(results.ResultsText->text.find("stood up to the threats"), std::string::npos);
        // Opened from the news, the results go back to the news and not to the country list, and
        // clear backToNews so that later results do not return here by mistake.
        Press(platform::Key::Escape);
        EXPECT_EQ(Shown(), ScreenId::showGameNewsRelations);
        EXPECT_FALSE(State().backToNews);
    }
}

TEST_F(Diplomacy, AnOfferBetweenTwoOtherCountriesIsNotTheHumansToAnswer) {
    // Opens the results without going through the news list, so the test prepares the state
    // itself. The reset comes first, so that nothing of an earlier event is left beside the loaded
    // row.
    State().resetRelationsParameters();
    State().getRelationsNewsID(Offer(12, kOther, 3));
    State().relationsSelected = 12;
    showGameDiplomacyResults::updateScreen = true;
    Host().Open(Host().Shown(), ScreenId::showGameDiplomacyResults);
    Frame();
    // The offer is still open, so the missing buttons come from its target being country 3 and not
    // from an answer already given.
    EXPECT_EQ(State().relationsRespond, 300);
    EXPECT_FALSE(Results().agreeAction->IsActiveSelf());
    EXPECT_FALSE(Results().refuseAction->IsActiveSelf());
}

// The empty list is checked first, because the two panels exclude each other: the notice shows
// only without rows, the table only with them.
TEST_F(Diplomacy, TheNewsListGroupsTheEventsBySenderOrShowsThatThereIsNone) {
    SaveManager::game().tblRelationsNews.clear();
    Host().Open(Host().Shown(), ScreenId::showGameNewsRelations);
    auto& news = Get<showGameNewsRelations>(ScreenId::showGameNewsRelations);
    Frame();
    EXPECT_TRUE(news.NoNewsScreen->IsActiveSelf());
    EXPECT_FALSE(news.tbl_news_content->IsActiveSelf());
    EXPECT_EQ(news.titleTextNoNews->text, "Nothing to report this turn.");
    EXPECT_EQ(news.Container->RowCount(), 0u);

    // The senders are added as 3, 2, 1, 3 and must come out as 1, 2, 3, 3. The two events of
    // sender 3 keep the order they were added in, action 12 before 8, so the actions themselves
    // are not sorted.
    Offer(12, 3, kOther);
    Offer(1, kOther, 1);
    Offer(5, 1, kOther);
    Offer(8, 3, 1);
    // The list is left and opened again so that it reads the rows added since.
    Press(platform::Key::Escape);
    Host().Open(Host().Shown(), ScreenId::showGameNewsRelations);
    Frame();
    EXPECT_TRUE(news.tbl_news_content->IsActiveSelf());
    std::vector<int> senders, actions;
    for (const auto& row : news.DataList) senders.push_back(row.SenderPlayerID), actions.push_back(row.RelationsActionID);
    EXPECT_EQ(senders, (std::vector<int>{1, kOther, 3, 3}));
    EXPECT_EQ(actions, (std::vector<int>{5, 1, 12, 8}));
    EXPECT_EQ(news.Container->RowCount(), 4u);
}

// Opening the news leads to the promotion instead, and closing the promotion goes on to the news.
// showedPopupMessage remembers that it was shown, so a second opening in the same turn goes
// straight to the news.
TEST_F(Diplomacy, ThePromotionOfTheTurnComesOnceBeforeTheNews) {
    auto& settings = SaveManager::PlayerSettings();
    settings.login = 5;
    { testsupport::RowEdit(State(), 1)->TurnNumber = 7; }
    State().packagesBought = 0;
    // Has to be false before the news opens; a flag left true would skip the promotion.
    State().showedPopupMessage = false;
    Host().Open(Host().Shown(), ScreenId::showGameNewsRelations);
    ASSERT_EQ(Shown(), ScreenId::showGameNewsReward);
    auto& reward = Get<showGameNewsReward>(ScreenId::showGameNewsReward);
    EXPECT_EQ(reward.title->text, "The token shop");
    EXPECT_EQ(reward.sendActionText->text, "Open the token shop");
    EXPECT_TRUE(State().showedPopupMessage);
    Press(platform::Key::Escape);
    ASSERT_EQ(Shown(), ScreenId::showGameNewsRelations);
    Press(platform::Key::Escape);
    Host().Open(Host().Shown(), ScreenId::showGameNewsRelations);
    EXPECT_EQ(Shown(), ScreenId::showGameNewsRelations) << "once a turn";
}

// The game shows no advertisement, but the request is made where the game makes it: on an even
// turn with no promotion.
TEST_F(Diplomacy, AnAdvertisementIsAskedForOnEvenTurnsWithoutAPromotion) {
    const struct {
        int turn;
        bool asked;
    } cases[] = {{2, true}, {3, false}, {4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turn);
        { testsupport::RowEdit(State(), 1)->TurnNumber = c.turn; }
        Host().Open(Host().Shown(), ScreenId::showGameNewsRelations);
        EXPECT_EQ(Shown(), ScreenId::showGameNewsRelations);
        // The odd turn follows an even one on purpose: the true of turn 2 must not linger in turn
        // 3.
        EXPECT_EQ(State().showingAds, c.asked);
        Press(platform::Key::Escape);
    }
}

// Turn 13 asks for a review at login 7 but not at 6, nor at 9 once the review mark is set. Turn 41
// offers to follow with option 4, until the matching mark is set. Turn 12 has no promotion even at
// login 9, and turn 11 invites although every mark is set.
TEST_F(Diplomacy, EachPromotionHasItsTurnAndItsConditions) {
    using Promotion = showGameNewsReward::Promotion;
    const struct {
        int turn, login, review, youtube, tiktok;
        Promotion promotion;
        // Set only with Follow, where it differs by turn: 5 on turn 57 and 4 on turn 41. The other
        // promotions leave it 0.
        int freeOption;
    } cases[] = {
        {11, 1, 1, 1, 1, Promotion::Invite, 0},   {13, 7, 0, 0, 0, Promotion::Review, 0},
        {13, 6, 0, 0, 0, Promotion::None, 0},     {13, 9, 1, 0, 0, Promotion::None, 0},
        {57, 4, 0, 0, 0, Promotion::Follow, 5},   {41, 4, 0, 1, 0, Promotion::None, 0},
        {41, 4, 0, 0, 0, Promotion::Follow, 4},   {63, 4, 0, 0, 0, Promotion::TokenShop, 0},
        {12, 9, 0, 0, 0, Promotion::None, 0},
    };
    auto& settings = SaveManager::PlayerSettings();
    auto& reward = Get<showGameNewsReward>(ScreenId::showGameNewsReward);
    State().packagesBought = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turn);
        // The turn goes into the working copy and not the saved row, because no screen is opened
        // here: Current() is asked directly which promotion it would choose.
        State().X.TurnNumber = c.turn;
        settings.login = c.login, settings.review = c.review, settings.youtube = c.youtube, settings.tiktok = c.tiktok;
        const auto chosen = reward.Current();
        EXPECT_EQ(chosen.promotion, c.promotion);
        EXPECT_EQ(chosen.freeOption, c.freeOption);
    }
}

TEST_F(Diplomacy, TheReviewPromotionMarksTheReviewAndOpensTheGamesPage) {
    // Sets a known page, so that the link recorded by the fixture can be compared with it.
    GameSettings::Current().gameWebPage = "https://example.org/game";
    auto& settings = SaveManager::PlayerSettings();
    settings.login = 7, settings.review = 0;
    { testsupport::RowEdit(State(), 1)->TurnNumber = 13; }
    Host().Open(Host().Shown(), ScreenId::showGameNewsReward);
    auto& reward = Get<showGameNewsReward>(ScreenId::showGameNewsReward);
    EXPECT_EQ(reward.title->text, "Enjoying Gridfront?");
    const auto written = SaveManager::FilesWritten();
    Tap(reward.sendAction);
    EXPECT_EQ(settings.review, 1);
    // The mark is saved at once, so the promotion is not offered again after a restart.
    EXPECT_GT(SaveManager::FilesWritten(), written);
    // Fatal on purpose: back() on an empty vector is undefined behaviour, so the test must stop
    // here when no link was opened.
    ASSERT_FALSE(links.opened.empty());
    EXPECT_EQ(links.opened.back(), "https://example.org/game");
    EXPECT_EQ(Shown(), ScreenId::showGameNewsReward) << "it stays until closed";
}

TEST_F(Diplomacy, TheCountryViewCountsTheWarsAndTheLand) {
    // One of the two countries at war gives one war and no ally in the counts below.
    Level(1);
    Host().Open(Host().Shown(), ScreenId::popCountryView);
    auto& view = Get<popCountryView>(ScreenId::popCountryView);
    EXPECT_EQ(view.menuTitle->text, "Country overview");
    EXPECT_EQ(view.optionTextData->text, State().X.CountryName);
    // The search text spans the line break, so it also checks that the allies follow directly
    // after the wars.
    const std::string& relations = view.optionTextInfo[1]->text;
    EXPECT_NE(relations.find("Countries at war with you: 1\r\nAllies: 0"), std::string::npos) << relations;
    const std::string& land = view.optionTextInfo[2]->text;
    EXPECT_NE(land.find("Land: " + std::to_string(State().ownLandX) + " km"), std::string::npos) << land;
    EXPECT_EQ(view.optionTextInfo[0]->text, "News\r\nRelations news: 0\r\nSpy news: 0\r\nWar news: 0");
    Press(platform::Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
}

}  // namespace
}  // namespace gridfront::testing
