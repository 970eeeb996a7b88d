// The main map screen: its figures, the order of the map's requests, the map reload and the end
// of the game, the camera kept across other screens, the hot keys and the Escape road.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "map/cell_store.h"
#include "map/map_tallies.h"
#include "map_screen_fixture.h"
#include "platform/input.h"
#include "platform/pictures.h"
#include "platform/preferences.h"
#include "rules/flags.h"
#include "screens/flow/menu_select_main.h"
#include "screens/flow/pop_error_show.h"
#include "screens/flow/pop_single_player_continue.h"
#include "screens/flow/show_game_end.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/save_manager.h"

namespace gridfront::testing {
namespace {

using platform::Key;

// A bare store and copy for the figures: land cells of the human, a fleet, a city.
class TurnFigures : public ::testing::Test {
protected:
    TilePtr Cell_(int x, int y, int owner) {
        auto tile = NewLandTile({x, y, 0});
        tile->Ownership = owner;
        state.mapTileData.set(Cell{x, y, 0}, tile);
        return tile;
    }
    testsupport::GameGlobals globals;
    Zorv_Handler& state = globals.State();
};

TEST_F(TurnFigures, LandCitiesAndTradeLessTheUpkeepNeverBelowZero) {
    for (int i = 0; i < 50; ++i) Cell_(i, 0, 1);
    Cell_(0, 1, 2);  // another country's land counts for nobody here
    // Six transport ships in a fleet whose admiral pays no turn cost, four in the stock.
    TilePtr fleet = Cell_(0, 2, 1);
    fleet->UnitsID = 7;
    fleet->UnitsOwnership = 1;
    fleet->UnitsGeneralID = 3;
    fleet->UnitsGeneralType = 2;
    fleet->UnitsData = NewList<UnitsDataEntry>({{1, 1, 11, 6}});
    fleet->UnitsGeneralSkills = NewList<SkillsDataEntry>({{9, 1}});
    state.X.PlayerID = 1;
    state.X.TransportShips = 4;
    state.X.TechTransportShips = 3;
    state.X.totalTradePartners = 2;

    auto f = showGameMainScreen::ComputeTurnFigures(state);
    EXPECT_EQ(f.ownLand, 51);  // the fleet's cell is the human's too
    EXPECT_EQ(f.trade, 10 * 3 * 2 * 25);
    EXPECT_EQ(f.income, 51 * 100 + 1500);
    EXPECT_EQ(f.upkeep, 0);
    EXPECT_EQ(f.shownIncome, f.income);

    // A level-1 city adds its income; no partner, no trade; a commander's cost comes off.
    fleet->UnitsGeneralSkills = NewList<SkillsDataEntry>();
    TilePtr city = Cell_(1, 2, 1);
    city->CityID = 4;
    city->CitiesData = NewList<CitiesDataEntry>({CitiesDataEntry{4, 1, "Capital", 1}});
    state.X.totalTradePartners = 0;
    f = showGameMainScreen::ComputeTurnFigures(state);
    EXPECT_EQ(f.cityIncome, 100000);
    EXPECT_EQ(f.trade, 0);
    EXPECT_EQ(f.income, 52 * 100 + 100000);
    EXPECT_EQ(f.upkeep, 2500 + 200 * 1);
    EXPECT_EQ(f.shownIncome, f.income - f.upkeep);

    // Upkeep at or above the income shows 0.
    state.mapTileData.erase(Cell{1, 2, 0});
    for (int i = 0; i < 3; ++i) {
        TilePtr stack = Cell_(i, 3, 1);
        stack->UnitsID = 10 + i;
        stack->UnitsOwnership = 1;
        stack->UnitsGeneralType = 1;
        stack->UnitsGeneralExperienceGot = 200000;  // level 7: 3,900 a turn
    }
    f = showGameMainScreen::ComputeTurnFigures(state);
    ASSERT_GE(f.upkeep, f.income);
    EXPECT_EQ(f.shownIncome, 0);
}

class MainMapScreen : public MapScreenTest {};

TEST_F(MainMapScreen, ANewGameIsSetUpOnTheFirstShowingAndTheBarShowsTheHumanCountry) {
    StartTheGame();
    NewGame(2);
    auto& map = MainScreen();
    const WorkingCopy& x = State().X;
    EXPECT_TRUE(State().initialMapSetupDone);
    EXPECT_FALSE(State().newGameStarted);
    EXPECT_GT(State().mapTileData.size(), 0u) << "the set-up script laid the starting position";
    EXPECT_EQ(map.countryName->text, x.CountryName);
    EXPECT_EQ(map.MoneyText->text, " $" + Functions::getFormatedAmount(x.Money));
    EXPECT_EQ(map.TurnNumberText->text, "1");
    EXPECT_EQ(map.LandOwnText->text, Functions::getFormatedAmount(CountPlayerLandOwn(State(), 1)) + " km");
    EXPECT_EQ(map.PassTurnText->text, "End turn");
    EXPECT_EQ(map.MessagesText->text, "0");
    EXPECT_EQ(map.newsButton->interactable, Host().Find(ScreenId::showGameNewsRelations) != nullptr)
        << "the relations news list can be opened once it is in the game";
    EXPECT_EQ(map.flagImage->sprite, platform::Pictures::GetSprite(Flags::flagImage(x.PlayerFlag)));
    EXPECT_TRUE(Map().interfaceCanvas != nullptr);
    EXPECT_EQ(Map().mainCamera, map.mainCamera);
}

// The press that starts a new game must not reach the map engine, whose end-of-game check would
// reload the human's copy and lose the chosen map's facts before the game is made.
TEST_F(MainMapScreen, APressOnAScreenIsNeverTheMapsEvenBeforeAMapIsSetUp) {
    StartTheGame();
    State().selectedMap = 2, State().selectedDifficulty = 1, State().selectedFlag = 3;
    ASSERT_EQ(BeginNewGame(State()), 0);
    canvas.Layout(1280, 800);
    auto& input = platform::Input::Get();
    input.BeginFrame();
    input.SetPointer({640, 600});
    input.PressButton(platform::MouseButton::Primary);
    canvas.HandleInput(input);
    engine->Frame(1.0 / 60.0);
    input.ReleaseButton(platform::MouseButton::Primary);
    EXPECT_EQ(State().X.MapNumberPlayers, 2);
}

// Every row's screen is in the game: each opens in its row's turn, one a frame, and none is refused.
TEST_F(MainMapScreen, TheRequestsActInTheTableOrderEachClearedAndAScreenOpenedEndsTheFrame) {
    SavedGame();
    Zorv_Handler& s = State();
    globals.logLines.clear();
    s.showUnitsOptionsMenu = s.showUnitsAIOptionsMenu = true;
    // (The mission approval's rows open it, which ends the frame: tests/screens/war has them.)
    s.showUnitInformation = s.showWarActionResults = true;
    s.screenRedirect = 900;
    s.backToNews = true;
    s.errorMapShow = 38;
    s.showEndGameScreen = true;
    Frame();
    // The screens in the game open one a frame, each in its row's turn; the rows after it wait for
    // the map's next showing.
    for (ScreenId opened : {ScreenId::menuSelectUnitOptions, ScreenId::menuSelectUnitOptionsAI, ScreenId::popUnitView}) {
        EXPECT_EQ(Shown(), opened) << EntryOf(opened).name;
        EXPECT_TRUE(s.showWarActionResults) << "a later row waits";
        Host().Open(nullptr, ScreenId::showGameMainScreen);
        s.showEndGameScreen = true;  // which the map's showing drops
        Frame();
    }

    EXPECT_EQ(Shown(), ScreenId::menuSelectWarResults);
    Host().Open(nullptr, ScreenId::showGameMainScreen);
    s.showEndGameScreen = true;
    Frame();
    EXPECT_TRUE(globals.logLines.empty()) << globals.logLines.front();
    for (bool flag : {s.showUnitsOptionsMenu, s.showUnitsAIOptionsMenu, s.showUnitInformation, s.showWarActionResults})
        EXPECT_FALSE(flag);
    EXPECT_EQ(s.screenRedirect, 0);
    EXPECT_FALSE(s.backToNews);
    // Row 18 opens the message dialog over the map, back to the map; row 19 is left for the map,
    // whose next showing drops it (a click on the ended game asks again).
    ASSERT_EQ(Shown(), ScreenId::popErrorShow);
    EXPECT_EQ(s.errorMapShow, 0);
    EXPECT_EQ(State().message.redirectToScreen, 100);
    auto& dialog = Get<popErrorShow>(ScreenId::popErrorShow);
    EXPECT_FALSE(dialog.popupText->text.empty());
    EXPECT_TRUE(s.showEndGameScreen);
    Tap(dialog.closeButton);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    EXPECT_FALSE(s.showEndGameScreen);
    s.showEndGameScreen = true;
    Frame();
    EXPECT_EQ(Shown(), ScreenId::showGameEnd);
    EXPECT_FALSE(s.showEndGameScreen);

    // A code the map never raises opens nothing.
    Host().Open(nullptr, ScreenId::showGameMainScreen);
    s.errorMapShow = 5;
    Frame();
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    EXPECT_EQ(s.errorMapShow, 0);

    // Two screens in the game asked at once: the first row's opens and ends the frame, the later
    // one's waits for the next frame the map is shown.
    s.showJoinForcesPopup = s.unitMoveToCity = true;
    Frame();
    EXPECT_EQ(Shown(), ScreenId::popJoinForces);
    EXPECT_FALSE(s.showJoinForcesPopup);
    EXPECT_TRUE(s.unitMoveToCity);
    Host().Open(nullptr, ScreenId::showGameMainScreen);
    Frame();
    EXPECT_EQ(Shown(), ScreenId::popCityJoinForces);
    EXPECT_FALSE(s.unitMoveToCity);
}

TEST_F(MainMapScreen, AReloadDuringTheComputerTurnRedrawsWithoutAVerdictWhichTheNextReloadGives) {
    SavedGame();
    // Country 2's land passes to the human in the saved map.
    int taken = 0;
    for (auto& [key, tile] : SaveManager::game().tblMapData->TileDataByKey)
        if (tile && tile->Ownership == 2) tile->Ownership = 1, ++taken;
    ASSERT_GT(taken, 0);
    const int before = CountPlayerLandOwn(State(), 1);
    State().isAITurnInProgress = true;
    State().mapLoaded = true;
    Frame();
    EXPECT_FALSE(State().mapLoaded);
    EXPECT_EQ(CountPlayerLandOwn(State(), 1), before + taken) << "the store was reloaded";
    EXPECT_EQ(MainScreen().LandOwnText->text, Functions::getFormatedAmount(before + taken) + " km");
    EXPECT_EQ(State().GameEndStatus, 0);
    // The menu button does nothing either while the computer countries play.
    Tap(MainScreen().menuButton);
    Frame();
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);

    State().isAITurnInProgress = false;
    State().mapLoaded = true;
    Frame();
    EXPECT_EQ(State().GameEndStatus, 1);
    // The menu button of an ended game leads to the end-of-game screen on the next frame.
    Tap(MainScreen().menuButton);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    Frame();
    EXPECT_EQ(Shown(), ScreenId::showGameEnd);
}

TEST_F(MainMapScreen, TheCameraIsKeptAcrossAnotherScreenAndFittedAfreshForANewShowingOfTheGame) {
    SavedGame();
    platform::Camera& camera = Camera();
    const float fitted = camera.orthographicSize;
    const platform::Vec3 centre = camera.position;
    // The player zooms in and looks a little to the side, then opens the menu.
    camera.orthographicSize = fitted / 2;
    camera.position = {centre.x + 1.5f, centre.y - 1, centre.z};
    const auto left = camera.position;
    Tap(MainScreen().menuButton);
    ASSERT_EQ(Shown(), ScreenId::menuSelectMain);
    EXPECT_EQ(State().mapCameraZoomPosition, 1);
    camera.orthographicSize = fitted;  // anything that moves it meanwhile
    camera.position = centre;
    Get<menuSelectMain>(ScreenId::menuSelectMain).goMainScreen();
    Frame();
    EXPECT_FLOAT_EQ(camera.orthographicSize, fitted / 2);
    EXPECT_EQ(camera.position, left);

    // Back from the start screen the map is set up again and the camera fitted to it.
    Press(Key::Escape);
    Press(Key::Escape);
    Press(Key::Escape);
    ASSERT_EQ(Shown(), ScreenId::showGameStartScreen);
    EXPECT_FALSE(State().initialMapSetupDone);
    Host().Open(nullptr, ScreenId::popSinglePlayerContinue);
    Tap(Get<popSinglePlayerContinue>(ScreenId::popSinglePlayerContinue).yesButton);
    ASSERT_EQ(Shown(), ScreenId::showGameMainScreen);
    EXPECT_EQ(State().mapCameraZoomPosition, 0);
    EXPECT_FALSE(MainScreen().hasLastKnownCameraState);
    Frame();
    EXPECT_FLOAT_EQ(camera.orthographicSize, fitted);
}

TEST_F(MainMapScreen, TheEscapeCountIsSharedWithTheStartScreenAndThirdPressLeavesForIt) {
    SavedGame();
    Press(Key::Escape);
    Press(Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    Get<menuSelectMain>(ScreenId::menuSelectMain).selectedOption(17);  // to the start screen
    ASSERT_EQ(Shown(), ScreenId::showGameStartScreen);
    EXPECT_EQ(State().countBackClicks, 2) << "a later showing keeps the count";
    State().countBackClicks = 0;
    Press(Key::Escape);  // one here
    Host().Open(nullptr, ScreenId::popSinglePlayerContinue);
    Tap(Get<popSinglePlayerContinue>(ScreenId::popSinglePlayerContinue).yesButton);
    ASSERT_EQ(Shown(), ScreenId::showGameMainScreen);
    EXPECT_TRUE(State().initialMapSetupDone) << "a return, not a new showing of the game";
    Press(Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    Press(Key::Escape);  // and two on the map
    EXPECT_EQ(Shown(), ScreenId::showGameStartScreen);
    EXPECT_EQ(State().countBackClicks, 0);
    EXPECT_FALSE(State().initialMapSetupDone);
    EXPECT_EQ(State().mapCameraZoomPosition, 0);
}

TEST_F(MainMapScreen, TheCyclingKeysGoThroughTheHumansHoldingsByXThenYAndWrapAround) {
    SavedGame();
    showGameMainScreen::_lastFocusedUnitIndex = showGameMainScreen::_lastFocusedResourceIndex = -1;
    // Two more stacks of the human beside the one the game starts with.
    std::vector<Cell> stacks = showGameMainScreen::GetPlayerUnits(State());
    ASSERT_EQ(stacks.size(), 1u);
    for (const Cell& c : {Cell{stacks[0].x, stacks[0].y - 1, 0}, Cell{stacks[0].x - 1, stacks[0].y + 1, 0}}) {
        auto tile = NewLandTile(c);
        tile->UnitsID = 90 + c.y;
        tile->UnitsOwnership = 1;
        State().mapTileData.set(c, tile);
    }
    const Cell a = stacks[0];
    const std::vector<Cell> expected = {{a.x - 1, a.y + 1, 0}, {a.x, a.y - 1, 0}, a};
    EXPECT_EQ(showGameMainScreen::GetPlayerUnits(State()), expected);
    auto centred = [&](const Cell& c) {
        const auto world = Map().grid->GetCellCenterWorld(c);
        return std::abs(Camera().position.x - world.x) < 1e-3f && std::abs(Camera().position.y - world.y) < 1e-3f;
    };
    for (int press = 0; press < 4; ++press) {
        Press(Key::U);
        EXPECT_EQ(showGameMainScreen::_lastFocusedUnitIndex, press % 3);
        EXPECT_FLOAT_EQ(Camera().orthographicSize, CameraManager::kCloseUpSize);
    }
    EXPECT_EQ(State().mapCameraZoomPosition, 1);
    // The camera is held on the map: with the fit's margins every cell here can be centred.
    EXPECT_TRUE(centred(expected[0])) << "the fourth press wrapped round to the first stack";
    // No site of the human yet: R does nothing.
    ASSERT_TRUE(showGameMainScreen::GetPlayerResources(State()).empty());
    Press(Key::R);
    EXPECT_EQ(showGameMainScreen::_lastFocusedResourceIndex, -1);
    // H centres the main city; nothing answers while the computer countries play.
    Press(Key::H);
    EXPECT_TRUE(centred(*Map().GetMainCityTilePosition(1)));
    State().isAITurnInProgress = true;
    Press(Key::U);
    EXPECT_EQ(showGameMainScreen::_lastFocusedUnitIndex, 0);
    State().isAITurnInProgress = false;
}

TEST_F(MainMapScreen, TheCKeySavesNumberedPicturesOfTheWindow) {
    SavedGame();
    Press(Key::C);
    Press(Key::C);
    ASSERT_EQ(application.screenshots.size(), 2u);
    EXPECT_EQ(application.screenshots[0].filename(), "screenshot0.png");
    EXPECT_EQ(application.screenshots[1].filename(), "screenshot1.png");
    EXPECT_EQ(application.screenshots[0].parent_path().filename(), "screenshots");
    EXPECT_EQ(platform::Preferences::GetInt("ScreenShot"), 2);
}

TEST_F(MainMapScreen, TheSKeySwitchesTheSoundAndSaves) {
    SavedGame();
    ASSERT_TRUE(SaveManager::PlayerSettings().sound);
    Press(Key::S);
    EXPECT_FALSE(SaveManager::PlayerSettings().sound);
    SaveManager::Unload();
    EXPECT_FALSE(SaveManager::PlayerSettings().sound) << "written to the file";
    Press(Key::S);
    EXPECT_TRUE(SaveManager::PlayerSettings().sound);
}

TEST_F(MainMapScreen, ResettingTheClickedCellKeepsOnlyWhatAFleetCarries) {
    StartTheGame();
    Zorv_Handler& s = State();
    s.TileZ.UnitsID = 4, s.TileZ.CityName = "Port", s.TileZ.tAllowFortify = 2, s.TileZ.dataTroops = 300;
    s.TileZ.IsCarryingUnit = true, s.TileZ.LoadedUnitOriginalGeneralName = "Ash";
    s.TileZ.tile = NewLandTile({1, 1, 0});
    s.showArtilleryShellingRange = s.showJoinForcesOption = s.showBattleshipBombardmentRange = true;
    s.showSubmarineStrikingRange = s.showStormAtSeaRange = true;
    s.resetDataZ();
    EXPECT_EQ(s.TileZ.UnitsID + s.TileZ.tAllowFortify + s.TileZ.dataTroops, 0);
    EXPECT_TRUE(s.TileZ.CityName.empty());
    EXPECT_FALSE(s.TileZ.tile);
    EXPECT_TRUE(s.TileZ.IsCarryingUnit);
    EXPECT_EQ(s.TileZ.LoadedUnitOriginalGeneralName, "Ash");
    EXPECT_FALSE(s.showArtilleryShellingRange || s.showJoinForcesOption || s.showBattleshipBombardmentRange ||
                 s.showSubmarineStrikingRange);
    EXPECT_TRUE(s.showStormAtSeaRange) << "not one of the four";
}

}  // namespace
}  // namespace gridfront::testing
