// The account screens: the view the account pop-up shows for each request and answer, the
// requests against the loopback server from the menu to the answer, and deleting the account.
#include <algorithm>

#include "screens/flow/menu_connect_account.h"
#include "screens/flow/pop_connect_user.h"
#include "screens/flow/pop_delete_account.h"
#include "screens/flow/show_game_packages.h"
#include "token_fixture.h"

namespace gridfront::testing {
namespace {

using View = popConnectUser::View;

// Drives the account screens through their widgets, with a loopback server whose reply each test
// sets for itself. The table test calls the pop-up's view function directly; the other tests start
// the game, put the device online, give it an account and tokens, and then tap. An answer arrives
// some frames after the tap, so a test runs frames until a field in State() changes, then one more
// frame before it reads the widgets. Outcomes are checked in three places: the widgets, State()
// and the saved player settings.
class AccountScreens : public TokenScreenTest {
protected:
    popConnectUser& Popup() { return Get<popConnectUser>(ScreenId::popConnectUser); }
    menuConnectAccount& Menu() { return Get<menuConnectAccount>(ScreenId::menuConnectAccount); }
    // From the shop through the menu's row of that type.
    void Choose(int type) {
        Open(ScreenId::showGamePackages);
        Tap(Get<showGamePackages>(ScreenId::showGamePackages).accountButton);
        // The types count from 1 and the array from 0, so type 1 taps connectOptionLL1. Valid
        // arguments are 1 to 3; type 4 has no row and is reached through the answer to a type 3
        // request.
        platform::Button* rows[] = {Menu().connectOptionLL1, Menu().connectOptionLL2, Menu().connectOptionLL3};
        Tap(rows[type - 1]);
        Frame();
        // ASSERT_EQ needs a function returning void, so this helper can't hand back a value. When
        // it fails it leaves the helper, not the calling test.
        ASSERT_EQ(Shown(), ScreenId::popConnectUser);
    }
    // Sets all three fields whether or not the current view shows them, so an argument left empty
    // also clears what was typed before.
    void Type(const std::string& email, const std::string& password, const std::string& code = "") {
        Popup().emailInputField->SetText(email);
        Popup().passwordInputField->SetText(password);
        Popup().codeInputField->SetText(code);
    }
    bool Visible(const platform::Widget* w) { return w->IsActiveSelf(); }
};

TEST(AccountView, EachTypeAndAnswerHasItsView) {
    struct Case {
        int type, status;
        bool connected;
        // Text numbers, with 0 where a line stays empty. nextType is the request the pop-up moves
        // on to, 0 for none: type 3 answered with 1 leads to 4, and type 4 answered with 1 leads
        // to 2.
        int title, line1, line2, nextType;
        bool email, password, code, connect, load;
    };
    // The status counts only together with its type: 1 ends the matter for type 1, but asks for
    // the code under type 3 and for the new login under type 4. Type 4 with status 4 differs from
    // status 0 in its first line alone, 11630 instead of 11628.
    const Case cases[] = {
        {2, 0, true, 10106, 10105, 0, 0, false, false, false, false, false},  // connected, whatever the type
        {1, 1, false, 10106, 10105, 0, 0, false, false, false, false, false},
        {1, 6, false, 10106, 10116, 0, 0, true, true, false, true, false},
        {1, 9, false, 10106, 10101, 0, 0, true, true, false, true, false},     // any other status: status 0's
        {2, 3, false, 10103, 10115, 10113, 0, true, true, false, false, true},
        {2, 6, false, 10103, 10112, 0, 0, true, true, false, false, true},
        {3, 1, false, 10104, 10119, 11629, 4, false, false, true, true, false},
        {3, 0, false, 10104, 0, 0, 0, true, false, false, true, false},
        {4, 1, false, 10104, 11628, 11629, 2, true, true, false, false, true},
        {4, 4, false, 10104, 11630, 11629, 3, false, false, true, true, false},
        {4, 0, false, 10104, 11628, 11629, 3, false, false, true, true, false},
    };
    for (const Case& c : cases) {
        const View v = popConnectUser::ViewFor(c.type, c.status, c.connected);
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.status));
        EXPECT_EQ(v.title, c.title);
        EXPECT_EQ(v.line1, c.line1);
        EXPECT_EQ(v.line2, c.line2);
        EXPECT_EQ(v.nextType, c.nextType);
        EXPECT_EQ(v.email, c.email);
        EXPECT_EQ(v.password, c.password);
        EXPECT_EQ(v.code, c.code);
        EXPECT_EQ(v.connectButton, c.connect);
        EXPECT_EQ(v.loadButton, c.load);
    }
    EXPECT_TRUE(popConnectUser::ViewFor(0, 0, false).keep);
}

TEST_F(AccountScreens, AFailedConnectShowsItsReasonUntilTheNextRequestAndASuccessConnects) {
    fakes::GameServer server;
    // The number in "success" comes back as connectDataStatus, 3 here and 1 for the second
    // attempt.
    server.SetReply("game_account_connect.php", R"({"success":3})");
    StartGame();
    Online(server);
    Holding(77, 0);
    Choose(1);
    EXPECT_TRUE(Visible(Popup().emailOption));
    EXPECT_FALSE(Visible(Popup().codeOption));
    Type("ana@example.org", "secret1");
    Tap(Popup().connectDataButton);
    FramesUntil([&] { return State().connectDataStatus == 3; });
    Frame();
    EXPECT_EQ(Popup().messageAccount->text, "This e-mail address is already linked to another account.");
    // The start screen's account load may reach the server before or after the connect.
    const auto requests = server.Requests();
    // This has to be fatal: it guarantees that find_if below finds an entry, as the iterator is
    // dereferenced without a check against end().
    ASSERT_EQ(Count(requests, "game_account_connect.php"), 1u);
    const auto connect = std::find_if(requests.begin(), requests.end(),
                                      [](const auto& r) { return r.file == "game_account_connect.php"; });
    // Form fields are read by position, so a change in the order in which the request adds them
    // breaks this line.
    EXPECT_EQ(connect->form[2].second, "ana@example.org");
    EXPECT_EQ(SaveManager::PlayerSettings().connected, 0);

    // Reopened, it shows the outcome of that attempt, with empty fields.
    Press(platform::Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGamePackages);
    Choose(1);
    EXPECT_EQ(Popup().messageAccount->text, "This e-mail address is already linked to another account.");
    EXPECT_EQ(Popup().emailInputField->text, "");

    server.SetReply("game_account_connect.php", R"({"success":1})");
    // The fields came back empty, so both must be typed again before the second attempt.
    Type("ana@example.org", "secret1");
    Tap(Popup().connectDataButton);
    // The status still reads 3 from the first attempt, so waiting for 1 can't end before the new
    // answer is in.
    FramesUntil([&] { return State().connectDataStatus == 1; });
    Frame();
    EXPECT_EQ(Popup().messageAccount->text, "Connected account ana@example.org");
    EXPECT_FALSE(Visible(Popup().connectDataButton));
    EXPECT_EQ(SaveManager::PlayerSettings().connected, 1);
    EXPECT_EQ(State().connectedPassword, "") << "not kept once connected";

    // The menu of a connected device offers only the connection.
    Press(platform::Key::Escape);
    Tap(Get<showGamePackages>(ScreenId::showGamePackages).accountButton);
    EXPECT_TRUE(Visible(Menu().connectOptionLL1));
    EXPECT_FALSE(Visible(Menu().connectOptionLL2));
    EXPECT_FALSE(Visible(Menu().connectOptionLL3));
}

TEST_F(AccountScreens, AForgottenPasswordGoesFromTheCodeToTheLoad) {
    fakes::GameServer server;
    server.SetReply("game_account_forgot_one.php", R"({"success":1})");
    server.SetReply("game_account_forgot_two.php", R"({"success":1})");
    StartGame();
    Online(server);
    Holding(77, 0);
    Choose(3);
    Type("ana@example.org", "");
    Tap(Popup().connectDataButton);
    // The same flag marks the end of both steps. The second wait means something only if the flag
    // is down again after the Frame() that follows this one; otherwise it would end before the
    // code was answered.
    FramesUntil([&] { return State().updateConnectScreen; });
    Frame();
    EXPECT_EQ(State().connectType, 4);
    EXPECT_TRUE(Visible(Popup().codeOption));
    Type("", "", "4711");
    Tap(Popup().connectDataButton);
    FramesUntil([&] { return State().updateConnectScreen; });
    Frame();
    const auto requests = server.Requests();
    // The start of the game may add register and load requests in varying number. Leaving those
    // aside, exactly the two password steps must remain: with one load request recorded, the total
    // has to be 3.
    ASSERT_EQ(requests.size(), 2u + Count(requests, "game_register.php") + Count(requests, "game_load_data.php"));
    EXPECT_EQ(requests.back().file, "game_account_forgot_two.php");
    EXPECT_EQ(requests.back().form[3], (std::pair<std::string, std::string>{"generatedCode", "4711"}));
    // Type 2 is the load request, so the accepted code leads to a view with e-mail, password and
    // the load button.
    EXPECT_EQ(State().connectType, 2);
    EXPECT_TRUE(Visible(Popup().loadDataButton));
    EXPECT_TRUE(Visible(Popup().passwordOption));
}

TEST_F(AccountScreens, ADeletionThatFailsAsksAgainAndOneThatSucceedsLeavesOnlyTheWayOut) {
    fakes::GameServer server;
    server.SetReply("game_delete_account.php", R"({"success":0})");
    StartGame();
    Online(server);
    Holding(77, 900);
    // Starts as connected so that both outcomes show: the flag must stay 1 after the refusal and
    // drop to 0 after the deletion.
    SaveManager::PlayerSettings().connected = 1;
    // Cleared before opening, so that a value left from earlier can't satisfy the waits below. The
    // answer 0 turns it into 2, the answer 1 into 1.
    State().deleteAccountProcess = 0;
    Open(ScreenId::popDeleteAccount);
    auto& pop = Get<popDeleteAccount>(ScreenId::popDeleteAccount);
    ASSERT_TRUE(Visible(pop.answerDeleteGO));
    Tap(pop.answerDeleteGO);
    FramesUntil([&] { return State().deleteAccountProcess == 2; });
    Frame();
    EXPECT_TRUE(Visible(pop.answerDeleteGO));
    // Loads the token data again before the comparison, so the 900 is not merely what was left in
    // memory.
    State().getTokensInformation();
    EXPECT_EQ(State().tokensNum, 900) << "nothing deleted";
    EXPECT_EQ(SaveManager::PlayerSettings().connected, 1);

    server.SetReply("game_delete_account.php", R"({"success":1})");
    Tap(pop.answerDeleteGO);
    FramesUntil([&] { return State().deleteAccountProcess == 1; });
    Frame();
    EXPECT_FALSE(Visible(pop.answerDeleteGO));
    EXPECT_EQ(pop.popMessage->text,
              "Your account has been deleted.\r\nThe game closes now; it starts with a new account next time.");
    EXPECT_EQ(SaveManager::PlayerSettings().connected, 0) << "a new account can be connected";
    State().getTokensInformation();
    EXPECT_EQ(State().tokensNum, 0);
    // Once the account is gone, Escape asks the application to quit instead of returning to
    // another screen.
    Press(platform::Key::Escape);
    EXPECT_TRUE(application.quitRequested);
}

}  // namespace
}  // namespace gridfront::testing
