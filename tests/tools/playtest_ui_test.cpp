// gridfront-playtest ui: the game's screens played from a script as a person plays them, the same
// seed and script printing the same lines, links printed, and the script's mistakes said.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "state/save_data.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace gridfront {
namespace {

// The script (a file) played on the data folder; what the game logs is left out.
testsupport::CommandRun PlayScript(const testsupport::TempDir& dir, const std::string& script) {
    return testsupport::RunCommand("(" + std::string(GRIDFRONT_BINARY_DIR) + "/tools/gridfront-playtest --data-dir '" +
                                   dir.Path().string() + "' --seed 5 ui < '" + script + "' 2>/dev/null)");
}

// What each `show` printed: the screen's name and the texts indented under it.
struct Shown {
    std::string screen;
    std::vector<std::string> texts;
    bool Has(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }
    // The text after `text`: the figure under its heading.
    std::string After(const std::string& text) const {
        const auto it = std::find(texts.begin(), texts.end(), text);
        return it == texts.end() || it + 1 == texts.end() ? std::string() : *(it + 1);
    }
};

std::vector<Shown> Screens(const std::string& out) {
    std::vector<Shown> shown;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("  ", 0) == 0 && !shown.empty())
            shown.back().texts.push_back(line.substr(2));
        else
            shown.push_back({line, {}});
    }
    return shown;
}

TEST(PlaytestUi, ANewGameOnMapTwoFromTheStartScreenATurnPassedAndTheSameLinesEachTime) {
    const std::string script = std::string(GRIDFRONT_SOURCE_DIR) + "/tests/tools/new_game_on_map_2.play";
    testsupport::TempDir first, second;
    const auto run = PlayScript(first, script);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("error"), std::string::npos) << run.out;

    const std::vector<Shown> shown = Screens(run.out);
    std::vector<std::string> names;
    for (const Shown& s : shown) names.push_back(s.screen);
    ASSERT_EQ(names,
              (std::vector<std::string>{"showGameStartScreen", "showGameStartNewSinglePlayer",
                                        "showGameStartNewSinglePlayer", "showGameStartNewLoading", "showGameMainScreen",
                                        "showGamePassTurnLoading", "menuSelectNews", "showGameMainScreen"}))
        << run.out;
    EXPECT_TRUE(shown[0].Has("[Play]")) << run.out;
    EXPECT_TRUE(shown[0].Has("[Settings]"));
    for (const char* chosen : {"Volcano Map", "Lumeria", "Difficulty: Easy", "[Start the game]"})
        EXPECT_TRUE(shown[2].Has(chosen)) << chosen;
    EXPECT_EQ(shown[4].After("Turn"), "1");
    EXPECT_TRUE(shown[6].Has("Turn: 2")) << run.out;
    EXPECT_EQ(shown[7].After("Turn"), "2");
    // The map shows the money the news gave for the new turn, the income added.
    const std::string money = shown[7].After("Money");
    EXPECT_TRUE(shown[6].Has("Money: " + money)) << money;
    EXPECT_NE(money, shown[4].After("Money"));

    // The game saved as in play: the general one cell east, in turn 2.
    const auto text = platform::ReadWholeFile(first / "Save.json", platform::FileKind::Save);
    ASSERT_TRUE(text);
    const SaveReadResult save = ReadSaveJson(*text);
    ASSERT_TRUE(save.save) << save.error;
    std::vector<std::pair<int, int>> stacks;
    for (const auto& [key, tile] : save.save->game.tblMapData->TileDataByKey)
        if (tile && tile->UnitsID > 0 && tile->UnitsOwnership == 1)
            stacks.emplace_back(tile->TileLocation.x, tile->TileLocation.y);
    EXPECT_EQ(stacks, (std::vector<std::pair<int, int>>{{2, -3}}));
    for (const TblPlayerData& row : save.save->game.tblPlayerData) EXPECT_EQ(row.TurnNumber, 2);

    const auto again = PlayScript(second, script);
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, run.out);
}

TEST(PlaytestUi, ArabicChosenInTheSettingsTurnsTheScreensRoundAndIsKeptWithTheNewGame) {
    const std::string script = std::string(GRIDFRONT_SOURCE_DIR) + "/tests/tools/settings_arabic_new_game.play";
    testsupport::TempDir dir;
    const auto run = PlayScript(dir, script);
    ASSERT_EQ(run.status, 0) << run.out;
    const std::vector<Shown> shown = Screens(run.out);
    std::vector<std::string> names;
    for (const Shown& s : shown) names.push_back(s.screen);
    ASSERT_EQ(names, (std::vector<std::string>{"menuSelectLanguage", "showGameStartScreen", "showGameMainScreen",
                                               "showGameSettings"}))
        << run.out;
    // The back controls point the way a right-to-left page turns back.
    EXPECT_EQ(shown[0].texts.front(), "[\u2192]");
    EXPECT_EQ(shown[3].texts.front(), "[\u2192]");
    EXPECT_EQ(shown[2].After("Turn"), "1");
    const auto text = platform::ReadWholeFile(dir / "Save.json", platform::FileKind::Save);
    ASSERT_TRUE(text);
    const SaveReadResult save = ReadSaveJson(*text);
    ASSERT_TRUE(save.save) << save.error;
    EXPECT_EQ(save.save->playerSettings.langID, 2);
}

// Each mistake gets its line and the script goes on; a link the game opens is printed.
TEST(PlaytestUi, MistakesAreSaidByLineAndTheRestIsPlayedAndLinksArePrinted) {
    testsupport::TempDir dir, scripts;
    testsupport::WriteFile(dir / "settings.json", R"({"soundCreditsSite": "https://sounds.example/credits"})");
    const auto script = scripts / "mistakes.play";
    testsupport::WriteFile(script,
                           "frames 2\n"
                           "key Escape\n"
                           "jump 3\n"
                           "press Nothing Here\n"
                           "press Settings\n"
                           "press Token shop\n"
                           "key Escape\n"
                           "cell 1 1\n"
                           "key Hyper\n"
                           "frames some\n"
                           "\n"
                           "# the credits, and the link of the sounds' makers\n"
                           "press Credits\n"
                           "press Sound & Music Credit: https://sounds.example/credits\n"
                           "show\n");
    const auto run = PlayScript(dir, script.string());
    EXPECT_EQ(run.status, 1);
    std::vector<std::string> lines;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 8u) << run.out;
    const std::vector<std::string> expected{
        "error: line 3: unknown command 'jump' (cell, press, type, key, frames or show)",
        "error: line 4: no button [Nothing Here]",
        "error: line 6: no button [Token shop] that can be pressed (1 shown off)",
        "error: line 8: no map is shown to press cell 1 1 on",
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4), expected);
    EXPECT_EQ(lines[4].rfind("error: line 9: no key named 'Hyper'; the keys: Escape Return Enter", 0), 0u) << lines[4];
    EXPECT_EQ(lines[5], "error: line 10: frames takes a count from 0 to 1000000");
    EXPECT_EQ(lines[6], "open https://sounds.example/credits");
    EXPECT_EQ(lines[7], "showGameCreditScreen");
}

TEST(PlaytestUi, TheUsageTellsTheScriptsCommands) {
    const auto run = testsupport::RunCommand(std::string(GRIDFRONT_BINARY_DIR) + "/tools/gridfront-playtest --help");
    EXPECT_EQ(run.status, 0);
    for (const char* part :
         {"ui < SCRIPT", "cell X Y", "press TEXT [K]", "type K TEXT", "key NAME", "frames N", "show"})
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
    const auto wrong = testsupport::RunCommand(std::string(GRIDFRONT_BINARY_DIR) +
                                               "/tools/gridfront-playtest --data-dir /tmp ui --map 2");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.out.find("ui plays from its script"), std::string::npos) << wrong.out;
}

}  // namespace
}  // namespace gridfront
