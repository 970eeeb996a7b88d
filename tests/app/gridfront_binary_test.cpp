#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_dir.h"

namespace {
struct Run { int status; std::string out; };

Run Gridfront(const std::string& args) {
    const std::string command = std::string(GRIDFRONT_BINARY_DIR) + "/gridfront " + args + " 2>&1";
    Run run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}
}  // namespace

TEST(GridfrontBinary, AnswersHelpAndVersion) {
    auto help = Gridfront("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--data-dir"), std::string::npos);
    auto version = Gridfront("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("gridfront ") + GRIDFRONT_VERSION + "\n");
    EXPECT_EQ(Gridfront("--no-such-switch").status, 2);
}

TEST(GridfrontBinary, UsesTheDataFolderItIsGiven) {
    testsupport::TempDir dir;
    const auto folder = dir / "player";
    auto run = Gridfront("--data-dir '" + folder.string() + "' --seed 5 --frames 3");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(GridfrontBinary, StartsOnAFreshSaveWhenTheSavedOneCannotBeRead) {
    for (const std::string bytes : {"{\"playerSettings\":{\"langID\":", "\x01\x02garbage", ""}) {
        testsupport::TempDir dir;
        testsupport::WriteFile(dir / "Save.json", bytes);
        auto run = Gridfront("--data-dir '" + dir.Path().string() + "' --frames 30");
        EXPECT_EQ(run.status, 0) << run.out;
        std::ifstream kept(dir / "Save.unreadable-1.json", std::ios::binary);
        const std::string keptBytes((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
        EXPECT_EQ(keptBytes, bytes);
        EXPECT_TRUE(std::filesystem::exists(dir / "Save.json"));
    }
}
