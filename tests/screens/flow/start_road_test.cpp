// From start-up to a new game: the start screen's start-up against a server and without one,
// the new-game checks, the pickers, continuing a saved game and the new-game loading screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "../../online/game_server.h"
#include "online/online_settings.h"
#include "platform/files.h"
#include "platform/http.h"
#include "rules/flags.h"
#include "rules/maps.h"
#include "rules/weapons.h"
#include "scenarios/start_new_game.h"
#include "screens/flow/menu_select_difficulty.h"
#include "screens/flow/menu_select_map.h"
#include "screens/flow/pop_error_show.h"
#include "screens/flow/pop_select_flags.h"
#include "screens/flow/pop_single_player_continue.h"
#include "screens/flow/show_game_credit_screen.h"
#include "screens/flow/show_game_start_new_loading.h"
#include "screens/flow/show_game_start_new_single_player.h"
#include "screens/flow/show_game_start_screen.h"
#include "screens/screen_fixture.h"
#include "state/database.h"
#include "state/settings.h"
#include "support/save_fixture.h"
#include "support/temp_dir.h"

namespace gridfront::testing {
namespace {

using platform::Key;

// Walks from start-up to a running game by tapping buttons and stepping frames, and checks the
// screen shown, the shared state and the save data on the way. Frames matter: opening a screen
// shows it, but start-up work, server replies, waiting notices and loading progress are handled
// only when a frame runs. The choices of map, difficulty and flag travel through State() from the
// pickers to the set-up screen and on to the creation of the game. Save data for a returning
// player has to be in place before StartGame, because the first showing already reads and changes
// it.
class StartRoad : public ScreenTest {
protected:
    showGameStartScreen& Start() { return Get<showGameStartScreen>(ScreenId::showGameStartScreen); }
    showGameStartNewSinglePlayer& NewGame() {
        return Get<showGameStartNewSinglePlayer>(ScreenId::showGameStartNewSinglePlayer);
    }
    menuSelectMap& MapPicker() { return Get<menuSelectMap>(ScreenId::menuSelectMap); }
    // A human country with number 1 is enough for the game to count as one in progress, so that
    // play asks whether to continue it. Tests that compare the file's bytes call SaveManager::Save
    // themselves.
    void SaveAGame(int map) {
        TblPlayerData human;
        human.PlayerID = 1;
        human.GameMap = map;
        human.IsHuman = 1;
        Database::addPlayerData(human);
    }
    // A returning player: several starts behind him and a registered account.
    void Returning(int login, int userID) {
        // A login count past the first starts keeps the language menu from opening over the start
        // screen.
        SaveManager::PlayerSettings().login = login;
        // 2 is the value a completed first start leaves behind, as AFirstStartOffline checks.
        SaveManager::PlayerSettings().gameParametersAdded = 2;
        // The record must be created before the next line writes into its first entry. The account
        // number set there marks it as registered, and so the start-up keeps it instead of
        // dropping it.
        Database::createEmptyTokensData();
        SaveManager::Data().tblTokens[0].UserID = userID;
    }
};

TEST_F(StartRoad, AFirstStartOffline) {
    StartGame();
    // The count goes up with each showing of the start screen, not once per run: it is 2 here and
    // 3 after the return from the language menu.
    EXPECT_EQ(SaveManager::PlayerSettings().login, 2);
    EXPECT_EQ(Database::checkTokensTable(), 1) << "the showing made the empty record";
    Frame();  // the start-up
    // Over this test the number of token records goes 1, 0, 1: made by the first showing, dropped
    // by the start-up frame, and rebuilt by the first frame after the language menu.
    EXPECT_EQ(Database::checkTokensTable(), 0) << "the empty record was dropped to register the device";
    // A first start asks for the language; its back control leads to the start screen, and the
    // game plays offline.
    EXPECT_EQ(Shown(), ScreenId::menuSelectLanguage);
    // The device gets its identifier even though no server answers.
    EXPECT_FALSE(State().deviceUniqueID.empty());
    Press(Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGameStartScreen);
    EXPECT_EQ(SaveManager::PlayerSettings().login, 3);
    // Shown again, the start screen rebuilds the record on its next frame.
    Frame();
    EXPECT_EQ(Database::checkTokensTable(), 1);
    EXPECT_EQ(SaveManager::PlayerSettings().gameParametersAdded, 2);
    // Play works without a registered account; being offline does not block a new game.
    Tap(Start().playButton);
    EXPECT_EQ(Shown(), ScreenId::showGameStartNewSinglePlayer);
}

// The registration and the account load both go out at the first frame; the registration's reply
// asks for the account once more.
TEST_F(StartRoad, AFirstStartRegistersAndLoadsTheAccount) {
    // A local server with fixed replies, so real requests travel through the real client. The
    // replies and the address are set before StartGame because the first frame already sends
    // requests.
    fakes::GameServer server;
    server.SetReply("game_register.php", R"({"success":1,"user":"41"})");
    server.SetReply("game_load_data.php", R"({"success":0})");
    CurrentOnlineSettings() = {server.Base()};
    platform::HttpOptions options;
    options.timeoutSeconds = 5;
    auto client = platform::MakeCurlHttpClient(options);
    // Http keeps only a plain pointer while the local variable owns the client. That is why the
    // pointer is set back to null at the end, before the client is destroyed.
    platform::Http::Set(client.get());
    StartGame();
    // Replies are delivered only when the client is polled, so polling is tied to the frames this
    // test steps.
    engine->AddFrameHook([] { platform::Http::Get().Poll(); });
    engine->Add<ServerRequestHost>();
    // The start screen reads the replies once the player is back from the language menu.
    Frame();
    ASSERT_EQ(Shown(), ScreenId::menuSelectLanguage);
    Press(Key::Escape);
    // Three requests are awaited: one registration and two account loads. The replies come over a
    // real connection, so each round sleeps a millisecond to give them time. The limit of 3000
    // rounds, at least three seconds, turns a missing request into a failed count instead of an
    // endless wait.
    for (int i = 0; i < 3000 && server.Requests().size() < 3; ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One copy of the list is taken so that both counts look at the same set of requests. They
    // count by file name and do not depend on the order of arrival.
    const auto requests = server.Requests();
    const auto count = [&](const char* file) {
        return std::count_if(requests.begin(), requests.end(), [&](const auto& r) { return r.file == file; });
    };
    EXPECT_EQ(count("game_register.php"), 1);
    EXPECT_EQ(count("game_load_data.php"), 2);
    EXPECT_EQ(Shown(), ScreenId::showGameStartScreen);
    platform::Http::Set(nullptr);
}

TEST_F(StartRoad, AReturningPlayerLoadsHisAccountAndAsksForTheVersion) {
    Returning(12, 77);
    StartGame();
    Frame();
    EXPECT_EQ(SaveManager::PlayerSettings().login, 13);
    EXPECT_TRUE(Start().BottomPanelGO->IsActiveSelf());
    // The account number in the state comes from the token record that Returning prepared.
    EXPECT_EQ(State().uID, 77);
    EXPECT_FALSE(State().startScreen.runConnectionToServer) << "the account load was posted";
    EXPECT_EQ(Database::checkTokensTable(), 1) << "a registered record is kept";

    // The version reply asking for an update shows message 86 once; the gated buttons again.
    State().checkVersionStatus = 0;
    // The two fields are set by hand in place of a server's reply that asks for an update.
    State().checkGameVersionInServer = true;
    Frame();
    Frame();
    EXPECT_EQ(Shown(), ScreenId::popErrorShow);
    EXPECT_EQ(Get<popErrorShow>(ScreenId::popErrorShow).popupText->text,
              "A new version of the game is available. Please update the game.");
    Press(Key::Escape);
    // Closing the message does not lift the gate: with the status still at 0, play shows the
    // message again instead of the set-up screen.
    Tap(Start().playButton);
    EXPECT_EQ(Shown(), ScreenId::popErrorShow);
}

// A saved game and a settings file that could not be read are told once each, with where their
// copies are kept; a save that could not be written is told once, and again only after a save in
// between went through.
TEST_F(StartRoad, TroubleWithTheSaveFileIsToldToThePlayerOnce) {
    const auto file = platform::DataFolder::File(SaveManager::kFileName);
    // Two kinds of damage: the save is readable text with an impossible player number, -1, while
    // the settings file breaks off in the middle of a value.
    testsupport::WriteFile(file, testsupport::CompleteSave(R"({"game":{"tblPlayerData":[{"_PlayerID":-1,"_IsHuman":1}]}})"));
    testsupport::WriteFile(platform::DataFolder::File(GameSettings::kFileName), "{\"cipherKey\":");
    GameSettings::Load();
    // Unloading first makes the load start from the file just written.
    SaveManager::Unload();
    SaveManager::Load();
    const auto keptAs = SaveManager::LastLoadProblem().movedTo;
    const auto settingsKeptAs = GameSettings::LastLoadProblem().movedTo;
    // These must not be empty: a search for an empty path succeeds in any text, so the checks on
    // the notices below would pass without proving anything.
    ASSERT_FALSE(keptAs.empty());
    ASSERT_FALSE(settingsKeptAs.empty());
    // This has to follow the load, since it writes into the loaded data. Without it the language
    // menu of a first start would stand where the notices are expected.
    Returning(12, 77);
    StartGame();
    const struct {
        const char* says;
        std::filesystem::path keptAs;
    } notices[] = {{"saved game could not be read", keptAs}, {"settings file could not be read", settingsKeptAs}};
    // The notices come one at a time, the saved game before the settings. Each round steps a frame
    // to show its notice, closes it, and steps another frame before the next is awaited.
    for (const auto& notice : notices) {
        Frame();
        ASSERT_EQ(Shown(), ScreenId::popErrorShow) << notice.says;
        const std::string told = Get<popErrorShow>(ScreenId::popErrorShow).popupText->text;
        EXPECT_NE(told.find(notice.says), std::string::npos) << told;
        EXPECT_NE(told.find(notice.keptAs.string()), std::string::npos) << told;
        Press(Key::Escape);
        Frame();
    }
    Frame();
    EXPECT_EQ(Shown(), ScreenId::showGameStartScreen) << "told once";

    auto failedSaveIsTold = [&] {
        // The count of 2 covers exactly the two saves that follow. After them writing works again,
        // which the successful save between the two calls of this lambda needs.
        platform::InjectWriteFaultForTests(platform::WriteFault::BeforeRename, 2);
        EXPECT_FALSE(SaveManager::Save());
        EXPECT_FALSE(SaveManager::Save());
        Frame();
        EXPECT_EQ(Shown(), ScreenId::popErrorShow);
        const std::string text = Get<popErrorShow>(ScreenId::popErrorShow).popupText->text;
        EXPECT_NE(text.find("could not be saved in " + platform::DataFolder::Path().string()), std::string::npos) << text;
        Press(Key::Escape);
        // Two frames are stepped after closing, enough for a second notice to appear if the second
        // failure had queued one.
        Frame();
        Frame();
        EXPECT_EQ(Shown(), ScreenId::showGameStartScreen) << "two failures in a row are told once";
    };
    failedSaveIsTold();
    ASSERT_TRUE(SaveManager::Save());
    failedSaveIsTold();
}

TEST_F(StartRoad, PlayAsksToContinueASavedGameAndElseClearsTheChoices) {
    StartGame();
    // All four choices get a value other than 0, so the sum of 0 after the tap shows that play
    // cleared each of them.
    State().selectedMap = State().markedMap = State().selectedDifficulty = State().selectedFlag = 4;
    Tap(Start().playButton);
    EXPECT_EQ(Shown(), ScreenId::showGameStartNewSinglePlayer);
    EXPECT_EQ(State().selectedMap + State().markedMap + State().selectedDifficulty + State().selectedFlag, 0);

    Press(Key::Escape);
    SaveAGame(6);
    // Map 2 differs from the saved game's map 6. The 2 must survive the question, and the 6 read
    // after Yes then proves that the saved game decided the map, not the picker.
    State().selectedMap = 2;
    Tap(Start().playButton);
    ASSERT_EQ(Shown(), ScreenId::popSinglePlayerContinue);
    EXPECT_EQ(State().selectedMap, 2);
    auto& question = Get<popSinglePlayerContinue>(ScreenId::popSinglePlayerContinue);

    // Yes: the saved game's own map, whatever the pickers last showed, on the map screen.
    Tap(question.yesButton);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    EXPECT_EQ(State().currentMapID, 6);
    EXPECT_EQ(State().currentMapName, Maps::selectedMapName(6));
    EXPECT_TRUE(State().loadingMapProcess);

    // Yes to a game whose map cannot be loaded: a message, and the save stays as it was.
    Host().Open(nullptr, ScreenId::showGameStartScreen);
    // Map 0 does not exist. The change is saved before the bytes are read, so the later comparison
    // would reveal even a rewrite that happened after the failed continue.
    Database::findPlayerData(1)->GameMap = 0;
    ASSERT_TRUE(SaveManager::Save());
    const auto before = platform::ReadWholeFile(platform::DataFolder::File(SaveManager::kFileName), platform::FileKind::Save);
    Host().Open(nullptr, ScreenId::popSinglePlayerContinue);
    Tap(question.yesButton);
    ASSERT_EQ(Shown(), ScreenId::popErrorShow);
    EXPECT_NE(Get<popErrorShow>(ScreenId::popErrorShow).popupText->text.find("cannot be loaded"), std::string::npos);
    EXPECT_EQ(platform::ReadWholeFile(platform::DataFolder::File(SaveManager::kFileName), platform::FileKind::Save), before);
    // The map is made valid again so that the answer No is tested on an ordinary saved game.
    Database::findPlayerData(1)->GameMap = 6;

    // No: the saved game goes, finished games stay, and the new-game screen opens.
    Database::addPlayerStatusData(TblPlayerStatus{1, 5});
    Host().Open(nullptr, ScreenId::popSinglePlayerContinue);
    Tap(question.noButton);
    EXPECT_EQ(Shown(), ScreenId::showGameStartNewSinglePlayer);
    // Two stores, two results: no game in progress is left, but the one finished game still
    // counts.
    EXPECT_EQ(Database::verifyPlayingGame(), 0);
    EXPECT_EQ(Database::getPlayerStatus().size(), 1u);
    // Leaving now leaves no saved game: play goes straight to the set-up.
    Press(Key::Escape);
    Tap(Start().playButton);
    EXPECT_EQ(Shown(), ScreenId::showGameStartNewSinglePlayer);
}

// Yes to a game with a country its map does not have: the file is kept aside byte for byte and
// told as an unreadable one is, and a new game begins; finished games stay.
TEST_F(StartRoad, AGameWhoseCountriesDoNotFitItsMapIsKeptAsideWhenContinued) {
    StartGame();
    SaveAGame(2);
    TblPlayerData stranger;
    // Country 5 is not one of map 2's, while the human country 1 is. A single misfit is enough for
    // the whole game to be refused.
    stranger.PlayerID = 5, stranger.GameMap = 2;
    Database::addPlayerData(stranger);
    Database::addPlayerStatusData(TblPlayerStatus{1, 5});
    // The save is written before its bytes are read, so the copy kept aside can be compared with a
    // file that really holds the stranger.
    ASSERT_TRUE(SaveManager::Save());
    const auto file = platform::DataFolder::File(SaveManager::kFileName);
    const auto before = platform::ReadWholeFile(file, platform::FileKind::Save);
    Tap(Start().playButton);
    ASSERT_EQ(Shown(), ScreenId::popSinglePlayerContinue);
    Tap(Get<popSinglePlayerContinue>(ScreenId::popSinglePlayerContinue).yesButton);
    ASSERT_EQ(Shown(), ScreenId::popErrorShow);
    // The first file kept aside gets the number 1; the fixed name relies on a data folder with no
    // earlier copy in it.
    const auto keptAs = platform::DataFolder::File("Save.unreadable-1.json");
    const std::string told = Get<popErrorShow>(ScreenId::popErrorShow).popupText->text;
    EXPECT_NE(told.find("could not be read"), std::string::npos) << told;
    EXPECT_NE(told.find(keptAs.string()), std::string::npos) << told;
    EXPECT_EQ(platform::ReadWholeFile(keptAs, platform::FileKind::Save), before);
    EXPECT_EQ(Database::verifyPlayingGame(), 0);
    EXPECT_EQ(Database::getPlayerStatus().size(), 1u);
    // Closing this message leads to the set-up of a new game, not to the start screen, because
    // there is no longer a game to continue.
    Tap(Get<popErrorShow>(ScreenId::popErrorShow).closeButton);
    EXPECT_EQ(Shown(), ScreenId::showGameStartNewSinglePlayer);
}

// Start checks the difficulty, then the map, then the flag.
TEST_F(StartRoad, StartingNeedsADifficultyAMapAndAFlag) {
    StartGame();
    Tap(Start().playButton);
    // The rows fix the order of the checks and their upper bounds. Difficulty 6 is refused
    // although map and flag are valid, as 5 is the highest level. With both map and flag missing
    // the map is named first, and map 24 is refused because the last one is 23.
    const struct {
        int difficulty, map, flag, code;
    } cases[] = {{0, 0, 0, 1}, {6, 3, 3, 1}, {2, 0, 0, 3}, {2, 24, 1, 3}, {2, 3, 0, 4}};
    for (const auto& c : cases) {
        Host().Open(nullptr, ScreenId::showGameStartNewSinglePlayer);
        // The choices are set after the screen is open; the start button reads them from the state
        // at the moment of the tap.
        State().selectedDifficulty = c.difficulty, State().selectedMap = c.map, State().selectedFlag = c.flag;
        Tap(NewGame().startButton);
        EXPECT_EQ(Shown(), ScreenId::popErrorShow);
        // All these refusals share return number 1.
        EXPECT_EQ(State().message.redirectToScreen, 1);
        const std::string expected = c.code == 1 ? "Choose a difficulty level before you start the game."
                                     : c.code == 3 ? "Choose a map before you start the game."
                                                   : "Choose a flag before you start the game.";
        EXPECT_EQ(Get<popErrorShow>(ScreenId::popErrorShow).popupText->text, expected) << c.code;
    }

    // An old game and a finished one are added so that the successful start can show which of the
    // two it erases.
    SaveAGame(2);
    Database::addPlayerStatusData(TblPlayerStatus{1, 5});
    Host().Open(nullptr, ScreenId::showGameStartNewSinglePlayer);
    State().selectedDifficulty = 3, State().selectedMap = 5, State().selectedFlag = 42;
    Tap(NewGame().startButton);
    EXPECT_EQ(Shown(), ScreenId::showGameStartNewLoading);
    EXPECT_EQ(Database::verifyPlayingGame(), 0) << "the old game is erased at once";
    EXPECT_EQ(Database::getPlayerStatus().size(), 1u) << "the history of finished games stays";
    // The new game's map is entered at once, before the loading screen has created anything.
    EXPECT_EQ(State().X.GameMap, 5);
    EXPECT_EQ(State().currentMapName, Maps::selectedMapName(5));
    EXPECT_TRUE(State().newGameStarted);
    EXPECT_EQ(State().selectedFlag, 42);
}

TEST_F(StartRoad, TheNewGameScreenShowsTheChoices) {
    StartGame();
    Tap(Start().playButton);
    State().selectedMap = 3;
    State().selectedDifficulty = 2;
    // The screen is opened again because its text is filled on opening; setting the state alone
    // would leave the old text standing.
    Host().Open(nullptr, ScreenId::showGameStartNewSinglePlayer);
    const std::string info = NewGame().InformationText->text;
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the text begins with the map's title.
    EXPECT_EQ(info.rfind(Maps::MapTitleText(3) + "\r\nTerrain: ", 0), 0u) << info;
    EXPECT_NE(info.find("Difficulty: Easy\r\n"), std::string::npos);
    EXPECT_EQ(NewGame().flagTextLTR->text, "???");
    // Leaving a picker by Escape comes back with nothing chosen: its button cleared the choice.
    Tap(NewGame().mapButton);
    Press(Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGameStartNewSinglePlayer);
    EXPECT_EQ(State().selectedMap, 0);
    EXPECT_EQ(NewGame().InformationText->text,
              "No map chosen yet. Choose a map, a difficulty and a flag, then start the game.")
        << "the information shows no map any more";
}

// Maps 1..3 are open; map N above by its option or the highest map unlocked.
TEST_F(StartRoad, TheMapLockTable) {
    // Enough memory for maps 22 and 23 to be listed; the last row of the table opens map 23.
    platform::Device::SetMemoryMegabytesForTests(8000);
    StartGame();
    Host().Open(nullptr, ScreenId::menuSelectMap);
    auto& picker = MapPicker();
    struct Case {
        // An option number of 0 means that the row sets no option. The list names every map
        // expected to be open, and all others up to 23 must be locked.
        int maxUnlocked, option, optionValue;
        std::vector<int> open;
    };
    // The two ways to unlock differ: a highest map of 7 opens everything up to 7, while an option
    // opens a single map. Option 43 opens map 21 and leaves 4 to 20 closed.
    const Case cases[] = {
        {3, 0, 0, {1, 2, 3}},
        {7, 0, 0, {1, 2, 3, 4, 5, 6, 7}},
        {3, 43, 1, {1, 2, 3, 21}},
        {3, 15, 1, {1, 2, 3, 4}},
        {3, 36, 1, {1, 2, 3, 23}},
    };
    for (const Case& c : cases) {
        // Clearing the options keeps a row from inheriting what the row before it unlocked.
        State().gameOption = {};
        State().uMaxMapUnlocked = c.maxUnlocked;
        if (c.option) State().gameOption[static_cast<std::size_t>(c.option)] = c.optionValue;
        // The changed state is put into the token record first. The reload flag then makes the
        // picker, which is already open, rebuild its locks in the refresh pass.
        State().updateTokensInformation();
        State().menuSelectMapReloadOnce = true;
        Host().RefreshPass();
        for (int map = 1; map <= 23; ++map) {
            const bool open = std::find(c.open.begin(), c.open.end(), map) != c.open.end();
            EXPECT_EQ(picker.IsOpen(map), open) << map;
            // Only maps from 4 up are checked for a lock button, since 1 to 3 are open in every
            // row. The lock can be pressed exactly when its map is closed.
            if (map >= 4) {
                auto* lock = picker.Root().Find<platform::Button>("optionLocked" + std::to_string(map));
                EXPECT_EQ(lock->interactable, !open) << map;
            }
        }
    }
    // A locked map gives message 88 and the picker again with nothing marked.
    picker.markOption(9);
    // The last row still applies: 1, 2, 3 and 23 are open, so map 9 is locked. The mark is shown
    // by the next frame, hence the frame before the select button is tapped.
    Frame();
    EXPECT_TRUE(picker.optionSelectShow->IsActiveSelf());
    Tap(picker.selectButton);
    EXPECT_EQ(Shown(), ScreenId::popErrorShow);
    Tap(Get<popErrorShow>(ScreenId::popErrorShow).closeButton);
    EXPECT_EQ(Shown(), ScreenId::menuSelectMap);
    EXPECT_FALSE(picker.optionSelectShow->IsActiveSelf());
    // An open one is taken.
    picker.markOption(2);
    Frame();
    Tap(picker.selectButton);
    EXPECT_EQ(Shown(), ScreenId::showGameStartNewSinglePlayer);
    EXPECT_EQ(State().selectedMap, 2);
}

TEST_F(StartRoad, MapsTwentyTwoAndTwentyThreeNeedMoreThan3500Megabytes) {
    // The limit is strict: exactly 3500 is not enough, 3501 is.
    for (const auto& [memory, listed] : {std::pair{3500, false}, std::pair{3501, true}}) {
        platform::Device::SetMemoryMegabytesForTests(memory);
        StartGame();
        Host().Open(nullptr, ScreenId::menuSelectMap);
        EXPECT_EQ(MapPicker().option22->IsActiveSelf(), listed) << memory;
        EXPECT_EQ(MapPicker().option23->IsActiveSelf(), listed) << memory;
        // Scene and engine are torn down so that the next round's StartGame builds the picker anew
        // under the other memory size.
        scene.reset();
        engine.reset();
    }
}

TEST_F(StartRoad, DifficultiesFourAndFiveNeedTheirOption) {
    StartGame();
    auto& picker = Get<menuSelectDifficulty>(ScreenId::menuSelectDifficulty);
    for (int level = 1; level <= 5; ++level) {
        Host().Open(nullptr, ScreenId::menuSelectDifficulty);
        picker.markOption(level);
        Frame();
        Tap(picker.selectButton);
        EXPECT_EQ(Shown(), level <= 3 ? ScreenId::showGameStartNewSinglePlayer : ScreenId::popErrorShow) << level;
        // Levels 4 and 5 are refused with return number 2, which leads back to the difficulty
        // picker.
        if (level > 3) {
            EXPECT_EQ(State().message.redirectToScreen, 2);
        }
    }
    // Option 1 lifts the lock on the upper levels. It is stored in the token record before the
    // picker is opened again.
    State().gameOption[1] = 1;
    State().updateTokensInformation();
    Host().Open(nullptr, ScreenId::menuSelectDifficulty);
    picker.markOption(5);
    Frame();
    EXPECT_EQ(picker.textInfo->text.rfind("Starting money: $500,000\r\n", 0), 0u) << picker.textInfo->text;
    Tap(picker.selectButton);
    EXPECT_EQ(State().selectedDifficulty, 5);
}

TEST_F(StartRoad, TheFlagPickerTakesAFlagAtTheFirstTapAndEscapeLeavesTheSetUp) {
    StartGame();
    Tap(Start().playButton);
    // The map is set after the tap on play, because play clears the choices when no saved game
    // exists.
    State().selectedMap = 3;
    Tap(NewGame().flagButton);
    auto& flags = Get<popSelectFlags>(ScreenId::popSelectFlags);
    EXPECT_EQ(flags.flagText[4]->text, Flags::flagText(4));
    // There is no marking and no select button here: one tap on a flag both chooses it and closes
    // the picker.
    Tap(flags.Root().Find<platform::Button>("flag4"));
    EXPECT_EQ(Shown(), ScreenId::showGameStartNewSinglePlayer);
    EXPECT_EQ(State().selectedFlag, 4);
    EXPECT_EQ(NewGame().flagTextLTR->text, Flags::flagText(4));
    Tap(NewGame().flagButton);
    Press(Key::Escape);
    // Escape skips the set-up screen. This differs from the map picker, where Escape returns to
    // the set-up.
    EXPECT_EQ(Shown(), ScreenId::showGameStartScreen);
    EXPECT_EQ(State().selectedFlag, 0);
    EXPECT_EQ(State().selectedMap, 3) << "the map stays chosen";
}

TEST_F(StartRoad, TheLoadingScreenWaitsForOneHundredAndOpensTheMapOnce) {
    StartGame();
    auto& loading = Get<showGameStartNewLoading>(ScreenId::showGameStartNewLoading);
    // The creation routine reports its progress through this very slider, so the loading screen
    // watches the value that the routine writes.
    EXPECT_EQ(StartNewGame::slider, loading.progress);
    // The worker has to be removed before the screen opens, or the creation would run and move the
    // slider as well.
    loading.SetWorker(nullptr);  // the slider is moved by hand here
    Host().Open(nullptr, ScreenId::showGameStartNewLoading);
    EXPECT_EQ(loading.pleaseWaitTxt->text, "Please wait...");
    // A creation that stops short keeps the screen waiting.
    loading.progress->SetValue(90);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(Shown(), ScreenId::showGameStartNewLoading);
    // The log is emptied so that the check below covers only the frames that finish the loading.
    globals.logLines.clear();
    // A single frame that sees 100 does everything: it marks the players' data as finished, resets
    // the slider and the progress value, asks for the map to be loaded and opens the map screen.
    // With the slider back at 0, the following frame finds nothing to finish a second time.
    loading.progress->SetValue(100);
    Frame();
    EXPECT_TRUE(State().finishLoadingPlayersData);
    EXPECT_EQ(loading.progress->Value(), 0) << "reset in the frame that saw 100";
    EXPECT_EQ(StartNewGame::progressBar, 0);
    EXPECT_TRUE(State().loadingMapProcess);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    Frame();
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen) << "opened once";
    EXPECT_TRUE(globals.logLines.empty());

    // Three presses on the loading screen lead back to the start screen.
    loading.progress->SetValue(0);
    Host().Open(nullptr, ScreenId::showGameStartNewLoading);
    // The first two presses leave the loading screen in place; only the third one leaves it.
    Press(Key::Escape);
    Press(Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGameStartNewLoading);
    Press(Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGameStartScreen);
}

TEST_F(StartRoad, TheCreationRoutineRunsWhileTheLoadingScreenIsShown) {
    globals.UseEngineRandom();  // the new game draws its market, flags and names
    StartGame();
    State().selectedMap = 2, State().selectedDifficulty = 3, State().selectedFlag = 5;
    // The new game is prepared from the three choices before the loading screen opens; 0 means
    // that nothing stood in the way.
    ASSERT_EQ(BeginNewGame(State()), 0);
    Host().Open(nullptr, ScreenId::showGameStartNewLoading);
    auto& loading = Get<showGameStartNewLoading>(ScreenId::showGameStartNewLoading);
    EXPECT_EQ(loading.progress->Value(), 0);
    // The loop ends as soon as the creation is finished. The limit of ten frames makes a stalled
    // creation fail the next check rather than hang the test.
    for (int i = 0; i < 10 && !State().finishLoadingPlayersData; ++i) Frame();
    // The creation reaches 100 once the game is made and saved; the screen then resets the slider.
    EXPECT_TRUE(State().finishLoadingPlayersData);
    EXPECT_EQ(loading.progress->Value(), 0);
    // Exactly one record for country 1, so the creation has neither missed the human country nor
    // added it twice.
    EXPECT_EQ(Database::getPlayerDataID(1).size(), 1u) << "the new game's human country is saved";
}

// The credits name the sound credits' site under their heading; without a site neither shows.
TEST_F(StartRoad, TheCreditsShowTheSoundCreditsOnlyWithASite) {
    // The settings object outlives this test, so the site it held is kept here and put back at the
    // end.
    const std::string kept = GameSettings::Current().soundCreditsSite;
    StartGame();
    auto& credits = Get<showGameCreditScreen>(ScreenId::showGameCreditScreen);
    for (const std::string site : {"https://sounds.example/credits", ""}) {
        // The site is set before the credits are opened, because opening is when their text is
        // filled.
        GameSettings::Current().soundCreditsSite = site;
        Tap(Start().creditsGo);
        ASSERT_EQ(Shown(), ScreenId::showGameCreditScreen);
        // Looking through the hierarchy also counts a button as hidden when only its parent was
        // switched off.
        EXPECT_EQ(credits.soundCreditsButton->IsActiveInHierarchy(), !site.empty()) << site;
        EXPECT_EQ(credits.creditsText->text, site.empty() ? "" : "Sound & Music Credit: " + site);
        Press(Key::Escape);
        ASSERT_EQ(Shown(), ScreenId::showGameStartScreen);
    }
    GameSettings::Current().soundCreditsSite = kept;
}

// A map's preview keeps the map's shape, as large as fits and centred in its place; no preview
// stands for a map not chosen.
TEST_F(StartRoad, MapPreviewsKeepTheMapsProportions) {
    const auto shape = [](const platform::Widget& w) { return w.ScreenRect().width / w.ScreenRect().height; };
    const auto middle = [](const platform::Widget& w) {
        const auto& r = w.ScreenRect();
        return platform::Vec2{r.x + r.width / 2, r.y + r.height / 2};
    };
    StartGame();
    Tap(Start().playButton);
    // Widget rectangles are meaningful only after a layout, so the canvas is laid out again after
    // each change that is to be measured.
    canvas.Layout(1280, 800);
    EXPECT_FALSE(NewGame().mapImage->IsActiveInHierarchy()) << "no map chosen yet";
    // The proportions are the maps' widths over their heights in cells: 22 by 11 gives 2.0, 37 by
    // 21 about 1.76 and 64 by 40 gives 1.6. They lie far enough apart for the tolerance of 0.02 to
    // tell them from one another.
    const struct {
        int map;
        float proportions;
    } maps[] = {{2, 22.0f / 11}, {3, 37.0f / 21}, {23, 64.0f / 40}};
    for (const auto& m : maps) {
        // This holds only if map 23 is 64x40 and the other two are not, which catches a change in
        // the map table before it shows up as a wrong shape.
        ASSERT_EQ(Maps::selectedMapSize(m.map) == "64x40", m.map == 23) << "the case table's sizes";
        Tap(NewGame().mapButton);
        MapPicker().markOption(m.map);
        Frame();
        canvas.Layout(1280, 800);
        const platform::Image& picked = *MapPicker().optionImage;
        const platform::Widget& place = *MapPicker().optionImageShow;
        EXPECT_NEAR(shape(picked), m.proportions, 0.02f) << m.map;
        EXPECT_NEAR(middle(picked).x, middle(place).x, 1) << m.map;
        EXPECT_NEAR(middle(picked).y, middle(place).y, 1) << m.map;
        // The smaller of the two gaps must be about 0: the picture touches its place in one
        // direction and may leave room in the other. A clearly negative value would mean that it
        // sticks out.
        EXPECT_NEAR(std::min(place.ScreenRect().width - picked.ScreenRect().width,
                             place.ScreenRect().height - picked.ScreenRect().height),
                    0, 0.5f)
            << "as large as fits: " << m.map;

        // The map is selected directly and the set-up screen opened anew, to check that its own
        // preview keeps the same shape as the picker's.
        State().selectedMap = m.map;
        Host().Open(nullptr, ScreenId::showGameStartNewSinglePlayer);
        canvas.Layout(1280, 800);
        ASSERT_TRUE(NewGame().mapImage->IsActiveInHierarchy()) << m.map;
        EXPECT_NEAR(shape(*NewGame().mapImage), m.proportions, 0.02f) << m.map;
    }
}

}  // namespace
}  // namespace gridfront::testing
