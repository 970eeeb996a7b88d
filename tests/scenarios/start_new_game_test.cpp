// The new-game screen's start and the creation behind the loading screen: the checks of the
// choice, the progress values in their order with the file written once after the 100, a map
// without template, and starting and stopping the creation.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "platform/widgets.h"
#include "rules/maps.h"
#include "rules/maps_catalogue.h"
#include "scenarios/start_new_game.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace gridfront {
namespace {

// Runs a new game's two steps apart from the rest of the game: BeginNewGame checks the player's
// choice and clears the old save, then a StartNewGame component does the creation in an engine
// frame. The tests put the choice into the shared state first, since both steps read it from
// there. What happened is judged from the live state, from the component's static progress and
// from the text of the save file before and after.
class NewGameCreation : public testsupport::GameTest {
protected:
    void SetUp() override { globals.UseEngineRandom(); }
    Zorv_Handler& S() { return globals.State(); }
    // Only fills in the choice, and nothing is checked until BeginNewGame. The defaults,
    // difficulty 3 and flag 9, are valid, so a test that names just a map gets past the checks.
    void Choose(int map, int difficulty = 3, int flag = 9) {
        S().selectedMap = map;
        S().selectedDifficulty = difficulty;
        S().selectedFlag = flag;
    }
    std::optional<std::string> SavedText() {
        return platform::ReadWholeFile(globals.Dir() / SaveManager::kFileName, platform::FileKind::Save);
    }
    // Unloading first drops the game held in memory, so the count comes from the file. A change
    // that was not saved is lost by calling this.
    static int SavedPlayers() {
        SaveManager::Unload();
        return static_cast<int>(SaveManager::game().tblPlayerData.size());
    }

    platform::Engine engine;
};

TEST_F(NewGameCreation, TheChoiceIsCheckedBeforeTheOldGameIsCleared) {
    struct Row {
        int difficulty, map, flag, message;
    };
    // The columns run difficulty, map, flag, while Choose takes the map first. Message 1 is for
    // the difficulty, 3 for the map and 4 for the flag. The last row has all three wrong and gives
    // 1, so the difficulty is checked first.
    const Row refused[] = {{0, 5, 9, 1}, {6, 5, 9, 1}, {-1, 5, 9, 1}, {3, 0, 9, 3},
                           {3, 24, 9, 3}, {3, 5, 0, 4}, {3, 5, 101, 4}, {0, 0, 0, 1}};
    for (const Row& r : refused) {
        Fresh();
        // One player stands for the old game, so a refusal that cleared too early would show as a
        // count of 0.
        S().X.PlayerID = 1;
        S().addPlayerDataX();
        Choose(r.map, r.difficulty, r.flag);
        EXPECT_EQ(BeginNewGame(S()), r.message) << r.difficulty << " " << r.map << " " << r.flag;
        EXPECT_EQ(SaveManager::game().tblPlayerData.size(), 1u) << "the old game stays";
        EXPECT_FALSE(S().newGameStarted);
    }

    Fresh();
    S().X.PlayerID = 1;
    S().addPlayerDataX();
    // Raised by hand so that the last check proves the start lowers them.
    S().initialMapSetupDone = S().finishLoadingPlayersData = S().enterGameData = true;
    Choose(17);
    ASSERT_EQ(BeginNewGame(S()), 0);
    EXPECT_TRUE(SaveManager::game().tblPlayerData.empty());
    EXPECT_EQ(SavedPlayers(), 0) << "the cleared game is written";
    EXPECT_EQ(S().currentMapName, "17_N_TheLastArmada");
    const WorkingCopy& x = S().X;
    // The PlayerID was 1 before the start and is 0 after it, while the map's own figures are
    // already filled in.
    EXPECT_EQ(std::vector<int>({x.PlayerID, x.GameMap, x.MapType, x.MapNumberPlayers, x.MapResources, x.MapTotalTiles}),
              std::vector<int>({0, 17, 1, 6, 32, 1344}));
    EXPECT_TRUE(S().newGameStarted);
    EXPECT_TRUE(S().showGameStartNewLoadingReloadOnce);
    EXPECT_FALSE(S().initialMapSetupDone || S().finishLoadingPlayersData || S().enterGameData);
}

TEST_F(NewGameCreation, TheProgressClimbsThroughItsValuesAndTheFileIsWrittenOnceRightAfterThe100) {
    Choose(2);
    ASSERT_EQ(BeginNewGame(S()), 0);
    const auto cleared = SavedText();
    ASSERT_TRUE(cleared);
    // Nines make the zeros checked further down a result of the creation and not of a fresh array.
    S().FactoriesGetX.fill(9);

    platform::Slider slider;
    // Starting off 0 makes the reset to 0 a real change of value. It is set before the listener is
    // added, because 0.5 cast to int would also be recorded as 0.
    slider.SetValue(0.5f);
    std::vector<int> shown;
    bool fileChangedBefore100 = false, fileChangedAt100 = false;
    // The listener reads the file at the moment of each progress value, so it can tell a save made
    // before a value was shown from one made after it.
    slider.onValueChanged.AddListener([&](float value) {
        shown.push_back(static_cast<int>(value));
        (value < 100 ? fileChangedBefore100 : fileChangedAt100) |= SavedText() != cleared;
    });
    auto& creation = engine.AddDisabled<StartNewGame>(S(), &slider);
    creation.SetEnabled(true);
    // The slider and the progress are static, so they outlive a component. Destroying it has to
    // clear the pointer, as checked at the end, or it would point at a slider that is gone.
    EXPECT_EQ(StartNewGame::slider, &slider);
    EXPECT_EQ(slider.maxValue, 100);
    EXPECT_EQ(StartNewGame::progressBar, 0);
    EXPECT_EQ(shown, std::vector<int>({0})) << "enabling shows 0; the work waits for the next frame";
    EXPECT_TRUE(SaveManager::game().tblMarket.empty());

    // A single frame carries the whole creation from 25 to 100.
    engine.Frame(1.0 / 60);
    EXPECT_EQ(shown, std::vector<int>({0, 25, 50, 55, 65, 80, 90, 100}));
    EXPECT_EQ(StartNewGame::progressBar, 100);
    EXPECT_FALSE(fileChangedBefore100);
    EXPECT_FALSE(fileChangedAt100) << "the save comes right after the 100, in the same step";
    EXPECT_NE(SavedText(), cleared);
    EXPECT_EQ(SavedPlayers(), 2);
    EXPECT_FALSE(creation.Failed());
    // The human is the X copy's, with no production before any site is placed.
    EXPECT_EQ(S().X.PlayerID, 1);
    for (int r = 1; r <= kResourceTypes; ++r) EXPECT_EQ(S().FactoriesGetX[static_cast<std::size_t>(r)], 0);
    EXPECT_EQ(S().currentMapID, 2);
    ASSERT_TRUE(Database::verifyMapCreated());
    EXPECT_TRUE(Database::GetMapData()->TileDataByKey.empty()) << "the script places the cells later";

    engine.Destroy(creation);
    EXPECT_EQ(StartNewGame::slider, nullptr);
}

TEST_F(NewGameCreation, AMapWithoutTemplateStopsShortOfTheMapRecordAndWritesNothing) {
    Choose(5);
    ASSERT_EQ(BeginNewGame(S()), 0);
    const auto cleared = SavedText();
    testsupport::TempDir noAssets;
    const auto assets = platform::Resources::Root();
    // An empty folder as the resource root leaves the creation without any map template.
    platform::Resources::SetRoot(noAssets.Path());
    auto& creation = engine.Add<StartNewGame>(S());
    engine.Frame(1.0 / 60);
    // The root is shared by the whole process, so it is put back and the maps are read again
    // before any check.
    platform::Resources::SetRoot(assets);
    GameMaps::InitializeMaps();

    EXPECT_TRUE(creation.Failed());
    // The progress stays at the last value reached. The map record belongs between 80 and 90, so
    // 90 is never shown.
    EXPECT_EQ(StartNewGame::progressBar, 80);
    EXPECT_FALSE(Database::verifyMapCreated());
    EXPECT_EQ(SavedText(), cleared);
    ASSERT_FALSE(globals.logLines.empty());
    EXPECT_NE(globals.logLines.back().find("map 5 has no template"), std::string::npos) << globals.logLines.back();
}

TEST_F(NewGameCreation, DisablingStopsACreationAndEnablingAgainStartsAFreshOne) {
    Choose(7);
    ASSERT_EQ(BeginNewGame(S()), 0);
    auto& creation = engine.Add<StartNewGame>(S());
    // The component was enabled when added, but its work waits for a frame, so disabling it here
    // stops it before anything is made.
    creation.SetEnabled(false);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(StartNewGame::progressBar, 0);
    EXPECT_TRUE(SaveManager::game().tblPlayerData.empty());

    creation.SetEnabled(true);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(StartNewGame::progressBar, 100);
    EXPECT_EQ(SaveManager::game().tblPlayerData.size(), 2u);
    EXPECT_EQ(SaveManager::game().tblMarket.size(), 1u);
}

// Off the new-game road a record of the map may already be saved: it is loaded into the live
// cells instead of being made again.
TEST_F(NewGameCreation, AMapRecordAlreadySavedIsLoadedIntoTheLiveCells) {
    Choose(9);
    // BeginNewGame is not called in this test, so the player count it would have filled in is set
    // by hand.
    S().X.MapNumberPlayers = 2;
    auto record = std::make_shared<TblMapData>(9, 1, 22, 11, 0, 0, 0, nullptr);
    auto cell = std::make_shared<MapTileEntry>();
    cell->Ownership = 2;
    // A newly made record has no cells at this point, so one live cell owned by 2 can only come
    // from this record.
    record->SetTileEntry({-13, -2, 0}, cell);
    Database::AddMapData(record);
    engine.Add<StartNewGame>(S());
    engine.Frame(1.0 / 60);
    EXPECT_EQ(StartNewGame::progressBar, 100);
    EXPECT_EQ(S().currentMapID, 9);
    EXPECT_EQ(S().currentMapName, Maps::selectedMapName(9));
    ASSERT_EQ(S().mapTileData.size(), 1u);
    EXPECT_EQ((*S().mapTileData.find(Cell{-13, -2, 0}))->Ownership, 2);
}

}  // namespace
}  // namespace gridfront
