// The play-test tool fails when its last save did not reach the disk, whatever it printed.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "playtest.h"
#include "state/save_manager.h"
#include "support/temp_dir.h"

namespace gridfront {
namespace {

// Runs the tool inside the test process rather than as a command, so a write fault injected here
// reaches its saves. The script stands in for standard input by swapping the buffer of std::cin,
// which must be put back before `in` is destroyed.
int Playtest(const std::vector<std::string>& args, const std::string& script = "") {
    std::istringstream in(script);
    std::streambuf* const keep = std::cin.rdbuf(in.rdbuf());
    const int status = playtest::Run(args);
    std::cin.rdbuf(keep);
    return status;
}

TEST(PlaytestSaveFailure, ARunWhoseSavesFailEndsWithAFailure) {
    testsupport::TempDir dir;
    const std::string folder = dir.Path().string();
    const auto previous = platform::DataFolder::Path();
    // Made before any fault is set, so both runs below start from a game already on disk.
    ASSERT_EQ(Playtest({"--data-dir", folder, "--seed", "3", "new", "--map", "2", "--difficulty", "1", "--flag", "3"}), 0);
    for (const auto& args : std::vector<std::vector<std::string>>{{"--data-dir", folder, "ui"},
                                                                   {"--data-dir", folder, "pass", "--turns", "1"}}) {
        SaveManager::Unload();
        platform::InjectWriteFaultForTests(platform::WriteFault::BeforeRename, 1000000);
        EXPECT_EQ(Playtest(args, "show\nframes 5\n"), 1) << args.back();
        // Cleared in each round; EXPECT_EQ above does not return, so a failed check still gets
        // here.
        platform::InjectWriteFaultForTests(platform::WriteFault::None);
    }
    SaveManager::Unload();
    // An empty path means there was no earlier folder to restore.
    if (!previous.empty()) platform::DataFolder::Set(previous);
}

}  // namespace
}  // namespace gridfront
