#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "support/temp_dir.h"

namespace {

// Runs the shell script (which starts the game and presses in its window) in a virtual display
// of 1280 x 800; true when the shell ended normally.
bool RunUnderXvfb(const std::string& script, const std::filesystem::path& log) {
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string command = "ASAN_OPTIONS='" + std::string(asan ? asan : "") +
                                ":detect_leaks=0' SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x800x24' sh -c \"" +
                                script + "\" > '" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status);
}

// The real game in a virtual display, driven by real pointer presses: the first start's language
// menu left with the Escape key, the start screen's play button leads to the new-game screen and
// its back control to the start screen again. Every showing of the start screen counts in the
// save: 2 after the first, 3 back from the language menu, 4 back from the new-game screen.
TEST(GridfrontUnderXvfb, APlayerGoesToTheNewGameScreenAndBack) {
    testsupport::TempDir dir;
    const std::string data = (dir / "data").string();
    const std::string script =
        "'" + std::string(GRIDFRONT_BINARY_DIR) + "/gridfront' --data-dir '" + data + "' --frames 3000 & pid=\\$!; " +
        "wid=\\$(xdotool search --sync --onlyvisible --name Gridfront | head -1); sleep 4; " +
        // the first start's language menu, left by its key (the waits leave room for a loaded machine)
        "xdotool mousemove --window \\$wid 640 400; sleep 0.5; xdotool key Escape; sleep 2; "
        "xdotool mousemove --window \\$wid 640 330; sleep 0.5; xdotool click 1; sleep 2.5; "  // play
        "xdotool mousemove --window \\$wid 48 36; sleep 0.5; xdotool click 1; sleep 2.5; "    // back
        "kill \\$pid; wait \\$pid; true";
    ASSERT_TRUE(RunUnderXvfb(script, dir / "log.txt")) << script;
    std::ifstream file(dir / "data" / "Save.json", std::ios::binary);
    std::string save((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::erase_if(save, [](char ch) { return ch == ' ' || ch == '\n'; });
    EXPECT_NE(save.find("\"login\":4"), std::string::npos) << save.substr(0, 200);
}

// A new game on map 2 through real pointer presses up to the second turn: the new-game screen,
// its map, difficulty and flag pickers, the loading screen, the human's general moved one cell
// on the map (a double press, then a press on the cell), the turn ended, the news menu left for
// the map. The save then holds every country at turn 2 and the general on its new cell.
TEST(GridfrontUnderXvfb, APlayerStartsAGameMovesHisGeneralAndReachesTheSecondTurn) {
    testsupport::TempDir dir;
    const std::string data = (dir / "data").string();
    auto click = [](int x, int y, double wait = 1.2) {
        return "xdotool mousemove --window \\$wid " + std::to_string(x) + " " + std::to_string(y) +
               "; sleep 0.4; xdotool click 1; sleep " + std::to_string(wait) + "; ";
    };
    const std::string script =
        "'" + std::string(GRIDFRONT_BINARY_DIR) + "/gridfront' --data-dir '" + data + "' --seed 5 --frames 6000 & " +
        "pid=\\$!; wid=\\$(xdotool search --sync --onlyvisible --name Gridfront | head -1); sleep 4; " +
        // the first start's language menu, left by its key
        "xdotool mousemove --window \\$wid 640 400; sleep 0.3; xdotool key Escape; sleep 1; " +
        click(640, 330) +                                  // play
        click(1012, 124) + click(200, 184) + click(1145, 752) +  // the map picker: map 2, select
        click(1012, 192) + click(200, 124) + click(1145, 752) +  // the difficulty picker: 1, select
        click(1012, 260) + click(524, 314) +                // the flag picker: a flag
        click(1125, 752, 3) +                               // start: the loading screen, then the map
        "xdotool mousemove --window \\$wid 870 343; sleep 0.4; xdotool click 1; sleep 0.1; xdotool click 1; "
        "sleep 0.8; " +                                     // the general, twice
        click(819, 394, 1.5) +                              // one cell down to the left
        click(1146, 764, 5) +                               // end the turn; the news menu
        click(956, 36, 1.5) +                               // back to the map
        "kill \\$pid; wait \\$pid; true";
    ASSERT_TRUE(RunUnderXvfb(script, dir / "log.txt")) << script;
    std::ifstream file(dir / "data" / "Save.json", std::ios::binary);
    const auto save = nlohmann::json::parse(file, nullptr, false);
    ASSERT_FALSE(save.is_discarded()) << "no save was written";
    const auto& game = save["game"];
    ASSERT_EQ(game["tblPlayerData"].size(), 2u);
    for (const auto& country : game["tblPlayerData"]) {
        EXPECT_EQ(country["_GameMap"], 2);
        EXPECT_EQ(country["_TurnNumber"], 2);
    }
    // The human's general stands on (0, -4), one step down to the left of (1, -3).
    const auto& keys = game["tblMapData"]["_tileDataKeys"];
    const auto& cells = game["tblMapData"]["_tileDataValues"];
    auto stackOwner = [&](const std::string& key) {
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == key) return cells[i].value("_UnitsID", 0) > 0 ? cells[i].value("_UnitsOwnership", 0) : 0;
        return -1;
    };
    EXPECT_EQ(stackOwner("0_-4_0"), 1);
    EXPECT_EQ(stackOwner("1_-3_0"), 0);
}

}  // namespace
