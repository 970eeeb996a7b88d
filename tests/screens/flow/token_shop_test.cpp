// The token shop: what it lists and offers, its refusals, a spend against the loopback server
// from the tap to the account's reload, and its roads back.
#include "screens/flow/menu_select_difficulty.h"
#include "screens/flow/pop_error_show.h"
#include "screens/flow/show_game_packages.h"
#include "token_fixture.h"

namespace gridfront::testing {
namespace {

// Drives the token shop through its own buttons and checks the result in three places: the screen,
// the shared game state and the token record. A test starts the game, puts an account and balance
// in the record with Holding, and opens the shop. Where a request has to run its course, Offline
// or Online first adds the request host, which moves on only as frames are run. The waits
// therefore count frames, and each ends on a condition read from the state, the shop or the
// loopback server.
class TokenShop : public TokenScreenTest {
protected:
    showGamePackages& Shop() { return Get<showGamePackages>(ScreenId::showGamePackages); }
    void OpenShop() { Open(ScreenId::showGamePackages); }
    platform::Button* Buy(int option) { return Shop().options.at(option).optionBuy; }
};

TEST_F(TokenShop, OfflineItShowsTheRecordsBalanceAndOptionsAndKeepsTheRecord) {
    StartGame();
    platform::Device::SetMemoryMegabytesForTests(3500);
    Holding(77, 12345);
    // Set after Holding, which recreates the token record and reads the state back from it. The
    // second update then writes these two values to the record as well.
    State().gameOption[3] = 1;
    State().uMaxMapUnlocked = 4;  // map 4: option 15
    State().updateTokensInformation();
    OpenShop();
    ASSERT_EQ(Shown(), ScreenId::showGamePackages);
    EXPECT_EQ(Shop().subTitle->text, "Your tokens 12,345 - ID: 77\r\n(what you unlock stays with your account)");
    EXPECT_EQ(Database::checkTokensTable(), 1) << "the account's row is kept while no server answers";
    struct Row {
        int option;
        bool shown, buyable;
        const char* label;
    };
    // An option can be held in two ways: 3 by its own flag, 15 through the highest unlocked map,
    // while 16 is still for sale. Shown and buyable are separate: a hidden row keeps its working
    // Buy button.
    const Row rows[] = {
        {1, true, true, "Buy"},        {3, true, false, "Available"}, {15, true, false, "Available"},
        {16, true, true, "Buy"},       {35, false, true, "Buy"},      {36, false, true, "Buy"},
        {37, false, true, "Buy"},      {42, false, true, "Buy"},      {43, true, true, "Buy"},
        {51, true, true, "Buy"},
    };
    for (const Row& r : rows) {
        const auto& row = Shop().options.at(r.option);
        EXPECT_EQ(row.row->IsActiveSelf(), r.shown) << r.option;
        EXPECT_EQ(row.optionBuy->interactable, r.buyable) << r.option;
        EXPECT_EQ(row.optionBuyTxt->text, r.label) << r.option;
    }
    // A price is written without the thousands separator that the balance has.
    EXPECT_EQ(Shop().options.at(27).TokenCostText->text, "1500");

    // One megabyte decides it: rows 35 and 36 are hidden at 3500 and shown at 3501. The shop is
    // closed and opened again to take up the new size.
    platform::Device::SetMemoryMegabytesForTests(3501);
    Press(platform::Key::Escape);
    OpenShop();
    EXPECT_TRUE(Shop().options.at(35).row->IsActiveSelf());
    EXPECT_TRUE(Shop().options.at(36).row->IsActiveSelf());
}

TEST_F(TokenShop, ARefusalShowsItsMessageAndReturnsToTheShopWithNothingSent) {
    fakes::GameServer server;
    StartGame();
    Online(server);
    struct Case {
        int userID, tokens, option;
        const char* message;
    };
    const Case cases[] = {
        {1, 9000, 5, "Connect an account before you spend tokens."},
        {77, 999, 5, "You do not have enough tokens."},
        {77, 9000, 51, "The option without advertisements can be bought once you have bought tokens."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Holding(c.userID, c.tokens);
        OpenShop();
        FramesUntil([&] { return server.Requests().size() >= 1; });  // the opening's own request
        // Counted anew for each case, because the three cases share one server.
        const std::size_t sent = server.Requests().size();
        // The whole save file is compared, so a refusal may change neither the balance nor
        // anything else stored there.
        const auto before = InFile();
        Tap(Buy(c.option));
        EXPECT_EQ(Shown(), ScreenId::popErrorShow);
        EXPECT_EQ(Get<popErrorShow>(ScreenId::popErrorShow).popupText->text, c.message);
        EXPECT_EQ(InFile(), before);
        // The client is polled once a frame, so these frames give an update sent by mistake time
        // to reach the server before the count.
        for (int i = 0; i < 20; ++i) Frame();
        EXPECT_EQ(Count(server.Requests(), "game_tokens_update.php"), 0u);
        EXPECT_LE(server.Requests().size(), sent + 1) << "no more than the account's reload";
        Tap(Get<popErrorShow>(ScreenId::popErrorShow).closeButton);
        EXPECT_EQ(Shown(), ScreenId::showGamePackages);
        EXPECT_FALSE(Shop().isTransactionInProgress);
        EXPECT_TRUE(Buy(1)->interactable) << "the open options are offered again";
        Press(platform::Key::Escape);
    }
}

// The server refuses the update: the account is reloaded all the same, and its reply decides the
// balance and the options. While the update waits, no buy button works.
TEST_F(TokenShop, ASpendSendsTheUpdateOnceThenReloadsTheAccountWhateverTheReply) {
    fakes::GameServer server;
    server.SetReply("game_tokens_update.php", R"({"success":0})", 500);
    // The opening's load answers what the device holds; only the reload brings the server's account.
    server.SetReply("game_load_data.php", LoadReply({{"uID", "77"}, {"tokensNum", "2000"}, {"uMaxMapUnlocked", "3"}}));
    StartGame();
    Holding(77, 2000);
    Online(server);
    OpenShop();
    // Taken in by the request and read by the shop.
    const auto openingLoadRead = [&] { return State().LoadPlayerDataStatus == 1 && !State().gotTokensData; };
    FramesUntil(openingLoadRead);
    // FramesUntil gives up silently after 3000 frames, so the condition is asserted again here.
    ASSERT_TRUE(openingLoadRead());
    // Changed only once the opening load has been read: this reply already holds option 7, which
    // could then not be bought.
    server.SetReply("game_load_data.php", LoadReply({{"uID", "77"}, {"tokensNum", "4000"}, {"gameOption7", "1"}, {"uMaxMapUnlocked", "3"}}));

    Tap(Buy(7));  // 500 tokens
    EXPECT_TRUE(Shop().isTransactionInProgress);
    // 2000 less 500: the price comes off at the tap, before the server has answered.
    EXPECT_EQ(State().tokensNum, 1500);
    for (int n : {1, 8, 51}) EXPECT_FALSE(Buy(n)->interactable) << n;
    // Called directly, since the button is disabled: the method itself has to turn the second
    // spend away.
    Shop().selectedOption(8);  // a second spend while the first waits
    EXPECT_EQ(State().tokensNum, 1500);
    EXPECT_EQ(State().gameOption[8], 0);

    // The server sees the second load before the device has read its reply, so the balance is
    // awaited too. Handing back the 500 would give only 2000, so 4000 can come only from the
    // reload.
    FramesUntil([&] { return Count(server.Requests(), "game_load_data.php") >= 2 && State().tokensNum == 4000; });
    const auto requests = server.Requests();
    EXPECT_EQ(Count(requests, "game_tokens_update.php"), 1u);
    EXPECT_EQ(Count(requests, "game_load_data.php"), 2u) << "the reload after the refused update";
    EXPECT_FALSE(Shop().isTransactionInProgress);
    // The state can change before the shop rewrites its text, so the text has its own wait.
    FramesUntil([&] { return Shop().subTitle->text.find("4,000") != std::string::npos; });
    EXPECT_EQ(Shop().subTitle->text.substr(0, 17), "Your tokens 4,000");
    EXPECT_FALSE(Buy(7)->interactable) << "the server's account holds option 7";
    EXPECT_TRUE(Buy(8)->interactable);
}

// The difficulty picker's locked levels lead to the shop, and what the shop sold opens them.
TEST_F(TokenShop, TheDifficultyLevelsBoughtHereOpenInThePicker) {
    StartGame();
    Offline();
    Holding(77, 1000);
    Open(ScreenId::showGameStartNewSinglePlayer);
    Open(ScreenId::menuSelectDifficulty);
    auto& picker = Get<menuSelectDifficulty>(ScreenId::menuSelectDifficulty);
    picker.showPackagesScreen();
    ASSERT_EQ(Shown(), ScreenId::showGamePackages);
    Tap(Buy(1));
    // With no server the update ends as a connection failure, yet the level bought must still open
    // in the picker.
    FramesUntil([&] { return !Shop().isTransactionInProgress; });
    Press(platform::Key::Escape);
    ASSERT_EQ(Shown(), ScreenId::menuSelectDifficulty);
    picker.markOption(5);
    Frame();
    picker.selectedOption();
    EXPECT_EQ(Shown(), ScreenId::showGameStartNewSinglePlayer);
    EXPECT_EQ(State().selectedDifficulty, 5);
}

TEST_F(TokenShop, BackLeadsWhereTheShopWasOpenedFrom) {
    StartGame();
    const std::pair<int, ScreenId> roads[] = {
        {1, ScreenId::menuSelectDifficulty},
        {3, ScreenId::menuSelectNews},
        {0, ScreenId::showGameStartScreen},
    };
    for (const auto& [from, to] : roads) {
        // The number tells the shop which screen Escape leads to. Leaving sets it back to 0, the
        // start screen, so one visit's road does not carry over to the next.
        State().redirectFromPackages = from;
        OpenShop();
        Press(platform::Key::Escape);
        EXPECT_EQ(Shown(), to) << from;
        EXPECT_EQ(State().redirectFromPackages, 0);
        Host().Open(Host().Shown(), ScreenId::showGameStartScreen);
    }
}

}  // namespace
}  // namespace gridfront::testing
