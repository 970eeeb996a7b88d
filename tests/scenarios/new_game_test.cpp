// New games on every map and difficulty, made the way the game makes them (the new-game screen's
// start, the loading screen's slider run to 100, the main map screen's first set-up) and by
// gridfront-playtest, read back from the Save.json each wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "game/game_start.h"
#include "map/map_manager.h"
#include "new_game_expectations.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/widgets.h"
#include "rules/maps.h"
#include "scenarios/start_new_game.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"
#include "support/game_fixture.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace gridfront {
namespace {

testsupport::CommandRun Playtest(const std::string& args) {
    return testsupport::RunCommand(std::string(GRIDFRONT_BINARY_DIR) + "/tools/gridfront-playtest " + args);
}

std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// The game part of a save, as the file writes it (settings and tokens left out).
std::string GameText(const GameStateData& game) { return WriteSaveJson(SaveData{{}, {}, game}); }

// The run's services as the game starts them, on a data folder of the test's own.
class NewGame : public testsupport::GameTest {
protected:
    void SetUp() override {
        globals.DropState();
        globals.UseEngineRandom();
        SaveManager::Load();
        services_.emplace(StartGameServices(engine_, [](std::string_view) { return true; }));
        engine_.Frame(kFrame);
    }
    void TearDown() override {
        services_.reset();
        GameTest::TearDown();
    }

    Zorv_Handler& State() { return services_->state; }

    // A new game as the player makes it: the choice on the new-game screen, the loading screen's
    // slider watched until it reads 100, then the main map screen's first opening of the map.
    void MakeNewGame(int map, int difficulty, int flag, std::uint64_t seed) {
        platform::Random::Seed(seed);
        State().selectedMap = map;
        State().selectedDifficulty = difficulty;
        State().selectedFlag = flag;
        ASSERT_EQ(BeginNewGame(State()), 0);
        platform::Slider loadingSlider;
        auto& creation = engine_.AddDisabled<StartNewGame>(State(), &loadingSlider);
        creation.SetEnabled(true);
        for (int frame = 0; frame < 5 && loadingSlider.Value() < 100; ++frame) engine_.Frame(kFrame);
        ASSERT_EQ(loadingSlider.Value(), 100);
        engine_.Destroy(creation);
        services_->map.SetupMap(State().currentMapName, nullptr, nullptr, nullptr, nullptr, nullptr,
                                State().newGameStarted);
        ASSERT_TRUE(State().newGameStarted);
        State().newGameStarted = false;
        ASSERT_TRUE(SaveManager::Save());
    }

    // The save as the file holds it now.
    static GameStateData Reread() {
        SaveManager::Unload();
        SaveManager::Load();
        return SaveManager::game();
    }

    static constexpr double kFrame = 1.0 / 60;
    platform::Engine engine_;
    std::optional<GameServices> services_;
};

class EveryMap : public NewGame, public testing::WithParamInterface<int> {};

// Every difficulty in the game's own way, and one of them (a different one from map to map) by
// the tool too: the tool's game is the game's, draw for draw.
TEST_P(EveryMap, EveryDifficultyGivesTheDesignedStartAndTheToolMakesTheSameGame) {
    const int map = GetParam();
    const int flag = 1 + (map * 37) % 100;
    const int toolDifficulty = 1 + map % 5;
    std::string gameMadeByTheGame;
    for (int difficulty = 1; difficulty <= 5; ++difficulty) {
        const std::uint64_t seed = static_cast<std::uint64_t>(map * 10 + difficulty);
        MakeNewGame(map, difficulty, flag, seed);
        const GameStateData game = Reread();
        scenariotest::ExpectNewGame(game, map, difficulty, flag);
        if (difficulty == toolDifficulty) gameMadeByTheGame = GameText(game);
    }

    testsupport::TempDir dir;
    const testsupport::CommandRun run = Playtest("--data-dir " + Quoted(dir.Path()) + " --seed " + std::to_string(map * 10 + toolDifficulty) +
                             " new --map " + std::to_string(map) + " --difficulty " + std::to_string(toolDifficulty) +
                             " --flag " + std::to_string(flag));
    ASSERT_EQ(run.status, 0) << run.out;
    // One line: "map N NAME, difficulty D: K countries: 1 NAME (human), 2 NAME, ...; T ms".
    const std::string head = "map " + std::to_string(map) + " " + Maps::selectedMapName(map) + ", difficulty " +
                             std::to_string(toolDifficulty) + ": " + std::to_string(Maps::selectedMapPlayers(map)) +
                             " countries: 1 ";
    EXPECT_EQ(run.out.rfind(head, 0), 0u) << run.out;
    EXPECT_NE(run.out.find(" (human)"), std::string::npos) << run.out;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), ','), Maps::selectedMapPlayers(map)) << run.out;
    EXPECT_TRUE(run.out.size() > 4 && run.out.compare(run.out.size() - 4, 4, " ms\n") == 0) << run.out;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    const auto text = platform::ReadWholeFile(dir / "Save.json", platform::FileKind::Save);
    ASSERT_TRUE(text);
    const SaveReadResult written = ReadSaveJson(*text);
    ASSERT_TRUE(written.save) << written.error;
    scenariotest::ExpectNewGame(written.save->game, map, toolDifficulty, flag);
    EXPECT_EQ(GameText(written.save->game), gameMadeByTheGame);
}

// A line the tool cannot use stops it before it touches the data folder: the save there stays as
// it was, and the message says what is wrong.
TEST(PlaytestTool, RefusesABadLineWithAClearMessageAndLeavesTheSaveAlone) {
    testsupport::TempDir dir;
    const std::string kept = "{\"not\": \"touched\"}";
    testsupport::WriteFile(dir / "Save.json", kept);
    testsupport::WriteFile(dir / "a-file", "");
    const std::string folder = "--data-dir " + Quoted(dir.Path());
    struct Row {
        std::string args;
        int status;
        std::string message;
    };
    const Row rows[] = {
        {folder + " new --map 0 --difficulty 3 --flag 5", 2, "the map must be a number from 1 to 23, not '0'"},
        {folder + " new --map 24 --difficulty 3 --flag 5", 2, "the map must be a number from 1 to 23, not '24'"},
        {folder + " new --map two --difficulty 3 --flag 5", 2, "the map must be a number from 1 to 23, not 'two'"},
        {folder + " new --map 2 --difficulty 6 --flag 5", 2, "the difficulty must be a number from 1 to 5, not '6'"},
        {folder + " new --map 2 --difficulty 0 --flag 5", 2, "the difficulty must be a number from 1 to 5, not '0'"},
        {folder + " new --map 2 --difficulty 3 --flag 0", 2, "the flag must be a number from 1 to 100, not '0'"},
        {folder + " new --map 2 --difficulty 3 --flag 101", 2, "the flag must be a number from 1 to 100, not '101'"},
        {folder + " new --map 2 --difficulty 3", 2, "new needs --flag"},
        {folder + " new --map 2 --difficulty 3 --flag", 2, "--flag needs a value"},
        {folder + " --seed -4 new --map 2 --difficulty 3 --flag 5", 2, "--seed takes a whole number, not '-4'"},
        {folder + " --map 2 --difficulty 3 --flag 5", 2, "no command given (new, pass or ui)"},
        {folder + " pass", 2, "pass needs --turns"},
        {folder + " pass --turns 0", 2, "the count of turns must be a number from 1 to 100000, not '0'"},
        {folder + " pass --turns 3 --map 2", 2, "pass continues the saved game: --map, --difficulty and --flag"},
        {folder + " new --map 2 --difficulty 3 --flag 5 --turns 3", 2, "--turns belongs to pass"},
        {folder + " pass --turns 2 new", 2, "unknown argument 'new'"},
        {folder + " pass --turns 2 --answer maybe", 2, "--answer takes none, agree or refuse, not 'maybe'"},
        {folder + " new --map 2 --difficulty 3 --flag 5 --answer agree", 2, "--answer belongs to pass"},
        {folder + " new --map 2 --difficulty 3 --flag 5 --war", 2, "--war belongs to pass"},
        {"new --map 2 --difficulty 3 --flag 5", 2, "--data-dir is needed"},
        {"--data-dir " + Quoted(dir / "a-file") + " new --map 2 --difficulty 3 --flag 5", 2, "cannot use data folder"},
    };
    for (const Row& r : rows) {
        const auto run = Playtest(r.args);
        EXPECT_EQ(run.status, r.status) << r.args;
        EXPECT_NE(run.out.find("gridfront-playtest: " + r.message), std::string::npos) << r.args << "\n" << run.out;
    }
    EXPECT_EQ(platform::ReadWholeFile(dir / "Save.json", platform::FileKind::Save), kept);
    const auto help = Playtest("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: gridfront-playtest --data-dir DIR [--seed N] new --map M"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryMap, testing::Range(1, kMaps + 1),
                         [](const testing::TestParamInfo<int>& info) { return "Map" + std::to_string(info.param); });

}  // namespace
}  // namespace gridfront
