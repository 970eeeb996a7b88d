#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_dir.h"

namespace {

// The real game in a virtual display, driven by real pointer presses: the start screen's play
// button leads to the new-game screen and its back control to the start screen again. Every
// showing of the start screen counts in the save: 2 after the first, 3 after the way back.
TEST(GridfrontUnderXvfb, APlayerGoesToTheNewGameScreenAndBack) {
    testsupport::TempDir dir;
    const std::string data = (dir / "data").string();
    const std::string script =
        "'" + std::string(GRIDFRONT_BINARY_DIR) + "/gridfront' --data-dir '" + data + "' --frames 900 & pid=\\$!; " +
        "wid=\\$(xdotool search --sync --onlyvisible --name Gridfront | head -1); sleep 3; " +
        "xdotool mousemove --window \\$wid 640 330; sleep 0.5; xdotool click 1; sleep 1.5; "  // play
        "xdotool mousemove --window \\$wid 48 36; sleep 0.5; xdotool click 1; sleep 1.5; "    // back
        "kill \\$pid; wait \\$pid; true";
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string command = "ASAN_OPTIONS='" + std::string(asan ? asan : "") +
                                ":detect_leaks=0' SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x800x24' sh -c \"" +
                                script + "\" > '" + (dir / "log.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << command;
    std::ifstream file(dir / "data" / "Save.json", std::ios::binary);
    std::string save((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::erase_if(save, [](char ch) { return ch == ' ' || ch == '\n'; });
    EXPECT_NE(save.find("\"login\":3"), std::string::npos) << save.substr(0, 200);
}

}  // namespace
