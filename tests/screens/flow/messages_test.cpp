// The message dialog and the three confirmations.
#include <gtest/gtest.h>

#include "rules/flags.h"
#include "rules/maps.h"
#include "rules/weapons.h"
#include "screens/flow/confirmation_dialogs.h"
#include "screens/flow/menu_select_difficulty.h"
#include "screens/flow/menu_select_map.h"
#include "screens/flow/pop_error_show.h"
#include "screens/flow/show_game_start_screen.h"
#include "screens/screen_fixture.h"
#include "state/database.h"

namespace gridfront::testing {
namespace {

using platform::Key;

// Drives the message dialog and the yes/no dialogs through the screen host, then compares the text
// shown, the screen that follows and the shared state. Raise opens the start screen, raises a
// numbered message from it and returns the dialog's text, so a test can walk a list of codes. The
// texts draw their amounts and names from State(), which therefore has to be filled before a code
// is raised. The dialog object lives on between raises, so one message's text can still be there
// when the next one is raised.
class Messages : public ScreenTest {
protected:
    popErrorShow& Dialog() { return Get<popErrorShow>(ScreenId::popErrorShow); }
    // Opening the start screen first gives each message the same known sender, even while the
    // dialog of the last call still stands. The numbers are cast to the enums as they are, so a
    // test can also raise a code that has no text. A refused raise is reported but does not stop
    // the test; the text then returned is whatever the dialog held.
    std::string Raise(int code, int returnScreen = 1) {
        Screen& from = *Host().Find(ScreenId::showGameStartScreen);
        Host().Open(nullptr, ScreenId::showGameStartScreen, Screens::SoundOnOpen::Keep, false);
        EXPECT_TRUE(from.RaiseMessage(static_cast<MessageCode>(code), static_cast<ReturnScreen>(returnScreen)));
        return Dialog().popupText->text;
    }
};

// Every family of the table: plain texts, joined texts, formatted and plain numbers, texts by
// the commander's kind, the unit type, shared texts with other numbers, map names.
TEST_F(Messages, EachFamilyOfCodesFillsItsText) {
    StartGame();
    // These amounts show which texts group their digits: 1234567 appears as 1,234,567 in code 5
    // and 1500 as 1,500 in code 54, while 12345 stays ungrouped in code 33.
    State().unitsMaxCanBuy = 1234567;
    State().TileZ.Indicator1 = 12345;
    State().Attacker.Interceptors = 1500;
    State().Attacker.Bombers = 7;
    State().Attacker.Troops = 3000;
    // Two routes to the title of map 4: the locked map 5 names the map before it in code 88, and a
    // game on map 3 names the map after it in code 89.
    State().markedMap = 5;
    State().X.GameMap = 3;
    // Codes 16, 19 and 95 are tested below the loop instead, because their texts depend on fields
    // that change from one raise to the next.
    const struct {
        int code;
        // An owning string, because the rows for codes 88 and 89 are joined at run time from the
        // map title table.
        std::string expected;
    } cases[] = {
        {3, "Choose a map before you start the game."},
        {2, "This choice is locked.\r\nDifficulty levels 4 and 5 are opened by a game option.\r\nGame options are bought "
            "with tokens in the token shop.\r\nChoose another level for now."},
        {5, "You do not have enough money.\r\nWith your money you can buy at most 1,234,567 units"},
        // Diplomacy's refusals name the reason: an amount out of bounds, a support already given.
        {12, "You cannot send this amount: it must be above 0 and no more than the money you have, so nothing can be "
             "sent while your treasury is empty."},
        {14, "This country already supports you at the United Nations."},
        {33, "Enemy agents have cut this commander off from your orders: the stack cannot move or attack for 12345 more "
             "turns."},
        // The map's refusals name what stopped the move or the strike.
        {37, "No attack is left this turn: this stack or city has used all its attacks. Firing, or moving into a foreign "
             "city, site or a cell a stack holds, needs one."},
        {38, "You cannot fire at your own land or your own fleet. Artillery does not fire on your land even at a foreign "
             "stack standing there."},
        {39, "This country is your ally: you cannot attack it or enter its cities and sites. A storm at sea strikes only "
             "the fleet of a country whose relations with you are below Cordial."},
        {40, "This strike cannot be made. Only artillery, battleships or submarines with a range can fire, and of your "
             "cities only the main city, with artillery and artillery technology. Artillery needs an enemy stack, city "
             "or site to aim at; submarines and storms at sea need a foreign fleet, and submarines one of a country "
             "whose relations with you are below Cordial."},
        {54, "This air mission needs 48 interceptors and 24 bombers; you have 1,500 interceptors and 7 bombers."},
        {57, "This air mission needs 72 interceptors and 48 bombers; you have 1,500 interceptors and 7 bombers."},
        {52, "A raid needs 50 troops and 4 transport helicopters; you have 3,000 troops and 0 transport helicopters."},
        // The spy missions' and war actions' refusals, each by the check that fails.
        {25, "There is nothing of the country you chose on this cell to act against."},
        {26, "You do not have enough money to pay for this mission."},
        {27, "The spy satellite needs your Satellite technology at level 10."},
        {28, "Your spies have carried out every mission your espionage level allows this turn."},
        {29, "There is no army or fleet on this cell for this mission."},
        {30, "This country's Blackout hides it from your spies and reconnaissance for now."},
        {31, "This country's guards protect its leaders from assassination for now."},
        {32, "This country keeps its money in a safe bank for now: there is nothing to steal."},
        {41, "You have no drones to send."},
        {48, "Choose a war action first."},
        {50, "There is no city on this cell to strike."},
        {51, "There is no army or fleet on this cell to strike."},
        {53, "This country is your ally: you cannot attack it."},
        {60, "You have no ballistic missiles to launch."},
        {62, "A stealth attack needs at least one submarine."},
        {64, "A storm at sea needs one of your fleets to attack with and an enemy fleet to attack."},
        {66, "Every admiral's portrait is already in use."},
        {67, "There is no free sea cell beside the city for a new admiral."},
        {71, "This fleet already carries an army."},
        {80, "Only a fleet under an admiral can load or unload an army."},
        {72, "Loading an army needs at least 20 transport ships in the fleet."},
        {88, "This map is still locked. Win a game on " + Maps::MapTitleText(4) + " at the Normal level to unlock it."},
        {89, "Well done! You have unlocked the map " + Maps::MapTitleText(4) + "."},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the code printed with the failure
    // tells which row it was.
    for (const auto& c : cases) EXPECT_EQ(Raise(c.code), c.expected) << c.code;

    // The path goes into the text unchanged, so it must be set before code 95 is raised.
    State().message.path = "/home/player/Pictures/gridfront_1.png";
    EXPECT_EQ(Raise(95), "A picture of the map was saved as /home/player/Pictures/gridfront_1.png.");

    // The unit type picks the weapon's name. The expected text takes that name from the same
    // table, so renaming a weapon does not break this check.
    State().message.unitType = 3;
    EXPECT_EQ(Raise(16), "The giving commander has no " + Weapons::GetWeaponText(3) + " to hand over.");
    // One code, two texts: type 2 speaks of an admiral and sea mines, type 1 of a general and land
    // mines. The general comes last, and the check of code 43 below relies on that text still
    // standing.
    State().TileZ.UnitsGeneralType = 2;
    EXPECT_EQ(Raise(19), "This admiral has not learnt to lay sea mines.");
    State().TileZ.UnitsGeneralType = 1;
    EXPECT_EQ(Raise(19), "This general has not learnt to lay land mines.");
    // A code without a text keeps the last message; the title and button are always set.
    EXPECT_EQ(Raise(43), "This general has not learnt to lay land mines.");
    EXPECT_EQ(Dialog().popTitle->text, "Notice");
    EXPECT_EQ(Dialog().close_txt->text, "Close");
    // Showing the message uses up the pending code: it reads 0 although no button has been
    // pressed.
    EXPECT_EQ(State().message.generalErrorShow, 0);
}

// Icon 8 is the fallback, also for 0 and for a number outside the table such as 999. Codes 75 and
// 80 sit directly beside the special range 76 to 79 and so pin both of its ends. The lookup needs
// no open screen, hence no StartGame.
TEST_F(Messages, TheIconFollowsTheCode) {
    for (int code : {76, 77, 95}) EXPECT_EQ(popErrorShow::IconIndicator(code), 6);
    for (int code : {78, 79}) EXPECT_EQ(popErrorShow::IconIndicator(code), 7);
    for (int code : {0, 1, 75, 80, 999}) EXPECT_EQ(popErrorShow::IconIndicator(code), 8);
}

TEST_F(Messages, ClosingOpensTheReturnScreenWithWhatItClears) {
    StartGame();
    // Both fields start at 4, so the zeros read after the tap must come from raising and closing
    // the message.
    State().markedDifficulty = State().selectedDifficulty = 4;
    // The second argument is the return screen: 2 leads back to the difficulty picker, and 3,
    // further down, to the map picker. Each return clears the marked and the selected value of its
    // own picker.
    Raise(2, 2);
    Tap(Dialog().closeButton);
    EXPECT_EQ(Shown(), ScreenId::menuSelectDifficulty);
    EXPECT_EQ(State().markedDifficulty, 0);
    EXPECT_EQ(State().selectedDifficulty, 0);

    State().markedMap = State().selectedMap = 9;
    Raise(88, 3);
    Tap(Dialog().closeButton);
    EXPECT_EQ(Shown(), ScreenId::menuSelectMap);
    EXPECT_EQ(State().markedMap + State().selectedMap, 0);

    // The map engine's return screen opens the map (set up already) with the camera kept.
    State().mapCameraZoomPosition = 0;
    // The zoom position was put to 0 just before, so the 1 read after closing shows that the
    // return to the map wrote it.
    State().initialMapSetupDone = true;
    // The number-to-screen lookup can be asked directly, without raising a message: 100 is the map
    // screen and 23 the packages screen.
    EXPECT_EQ(popErrorShow::ReturnScreenId(100), ScreenId::showGameMainScreen);
    EXPECT_EQ(popErrorShow::ReturnScreenId(23), ScreenId::showGamePackages);
    Raise(37, 100);
    Tap(Dialog().closeButton);
    EXPECT_EQ(State().mapCameraZoomPosition, 1);
}

TEST_F(Messages, EscapeAlwaysLeadsToTheStartScreenAndClearsTheHandOver) {
    StartGame();
    State().message.unitType = 4;
    // Return screen 10 is requested here, yet Escape goes to the start screen; the stored return
    // number decides nothing on this way out.
    Raise(16, 10);
    Press(Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGameStartScreen);
    // One sum covers three fields: the message code, the return number 10 and the unit type 4 must
    // all be back at 0, or the hand-over's data would outlive its message.
    EXPECT_EQ(State().message.generalErrorShow + State().message.redirectToScreen + State().message.unitType, 0);
}

TEST_F(Messages, ARaisedMessageStopsTheSoundUnlessAskedToKeepIt) {
    // The clip has to be known before the game starts, since the start screen picks its music
    // during start-up.
    UseSoundFiles({"Music/game_start"});
    SaveManager::PlayerSettings().login = 5;  // a returning player: the start screen's music
    StartGame();
    Frame();
    auto& start = Get<showGameStartScreen>(ScreenId::showGameStartScreen);
    // An assertion that ends the test: with no music playing, the later checks that it continues
    // or stops would mean nothing.
    ASSERT_TRUE(audio.playing);
    EXPECT_TRUE(start.RaiseMessage(MessageCode::UpdateAvailable, ReturnScreen::StartScreen, {.keepSound = true}));
    EXPECT_EQ(Shown(), ScreenId::popErrorShow);
    EXPECT_EQ(audio.clip, "Music/game_start");
    EXPECT_TRUE(audio.playing);
    // ReturnScreen::StartScreen is stored as its number, 22.
    EXPECT_EQ(State().message.redirectToScreen, 22);
    Tap(Dialog().closeButton);  // closing keeps the sound too
    EXPECT_EQ(Shown(), ScreenId::showGameStartScreen);
    EXPECT_TRUE(audio.playing);
    // The same message without the option. The sound stops as soon as the message is raised,
    // before anything is tapped.
    EXPECT_TRUE(start.RaiseMessage(MessageCode::UpdateAvailable, ReturnScreen::StartScreen));
    EXPECT_FALSE(audio.playing);
    EXPECT_EQ(Dialog().popupText->text, "A new version of the game is available. Please update the game.");
}

TEST_F(Messages, RightToLeftMessagesTakeTheTightLineSpacing) {
    // The language is saved before StartGame because a run takes its language from the settings
    // when it starts.
    SaveManager::PlayerSettings().langID = languages::kArabic;
    StartGame();
    Raise(3);
    EXPECT_EQ(Dialog().popupText->style.lineSpacing, -1);
}

// ---- confirmations ----

TEST_F(Messages, TheExitQuestionQuitsOnYesAndNeverOnEscape) {
    StartGame();
    // The dialog object exists before it is first shown and stays the same one when reopened, so
    // this reference serves both rounds below.
    auto& exit = Get<popExitGame>(ScreenId::popExitGame);
    Get<showGameStartScreen>(ScreenId::showGameStartScreen).exitGame();
    EXPECT_EQ(exit.popTitle->text, "Leave the game");
    EXPECT_EQ(exit.answerYes->text, "Yes");
    // Escape counts as a no. This round has to come first: after a Yes, quitRequested is already
    // true and could no longer show that Escape leaves it alone.
    Press(Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGameStartScreen);
    EXPECT_FALSE(application.quitRequested);
    Get<showGameStartScreen>(ScreenId::showGameStartScreen).exitGame();
    Tap(exit.yesButton);
    EXPECT_TRUE(application.quitRequested);
}

TEST_F(Messages, ClearingTheCacheEmptiesTheGameTheHistoryAndTheTokenRecordButKeepsTheSettings) {
    StartGame();
    SaveManager::PlayerSettings().langID = languages::kEnglish;
    // Sound is on by default, so finding it off after the clearing proves that the settings were
    // kept and not made anew.
    SaveManager::PlayerSettings().sound = false;
    // This is the exception among the settings: the clearing sets connected back to 0, together
    // with the password held in the state.
    SaveManager::PlayerSettings().connected = 1;
    TblPlayerData player;
    player.PlayerID = 1;
    Database::addPlayerData(player);
    Database::addPlayerStatusData(TblPlayerStatus{});
    SaveManager::game().tblPlayerStatus.back().StatusID = 1;
    State().connectedPassword = "secret";
    auto& clear = Get<popClearGameCache>(ScreenId::popClearGameCache);
    Host().Open(nullptr, ScreenId::popClearGameCache);
    Tap(clear.yesButton);
    EXPECT_EQ(Shown(), ScreenId::showGameStartScreen);
    EXPECT_EQ(Database::verifyPlayingGame(), 0);
    EXPECT_TRUE(Database::getPlayerStatus().empty());
    // The token record is replaced, not just removed: one record exists again.
    EXPECT_EQ(Database::checkTokensTable(), 1);
    // The state is reloaded from that record before the comparison. A fresh record gives account
    // number 1 and map 3 as the highest unlocked, which matches maps 1 to 3 being open to
    // everyone.
    State().getTokensInformation();
    EXPECT_EQ(State().uID, 1);
    EXPECT_EQ(State().uMaxMapUnlocked, 3);
    EXPECT_EQ(State().connectedPassword, "");
    EXPECT_EQ(SaveManager::PlayerSettings().connected, 0);
    EXPECT_FALSE(SaveManager::PlayerSettings().sound);
    // The start screen asks for the account on its next frame.
    EXPECT_TRUE(State().startScreen.runConnectionToServer);
    Frame();
    EXPECT_FALSE(State().startScreen.runConnectionToServer);
}

TEST_F(Messages, DisbandingRemovesTheStackOnTheNextFrameThenReturnsToTheMap) {
    StartGame();
    std::vector<Cell> removed;
    auto& dialog = Get<popDecideYesOrNo>(ScreenId::popDecideYesOrNo);
    // A recorder stands in for the real removal, so the test sees which cell was passed and how
    // often, without needing a stack on the map.
    dialog.SetRemoveUnit([&](const Cell& c) { removed.push_back(c); });
    // View 1 makes this shared yes/no dialog ask about disbanding, as its title confirms. The view
    // and the clicked cell must be set before the dialog is opened.
    State().optionViewScreen = 1;
    State().clickedPosition = {4, 7, 0};
    State().mapCameraZoomPosition = 0;
    State().initialMapSetupDone = true;  // back to a map already set up
    Host().Open(nullptr, ScreenId::popDecideYesOrNo);
    EXPECT_EQ(dialog.popTitle->text, "Disband");
    Tap(dialog.yesButton);
    // Yes only notes the decision. The removal itself runs in the next frame, so code that reads
    // the map right after the tap still finds the stack.
    EXPECT_TRUE(removed.empty());
    Frame();
    // Exactly one call, for the clicked cell. The assertion also guards the access to the first
    // element on the next line.
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0], (Cell{4, 7, 0}));
    EXPECT_EQ(State().mapCameraZoomPosition, 1);
}

}  // namespace
}  // namespace gridfront::testing
