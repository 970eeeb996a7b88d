/*
 * Starts the built gridfront program through the shell and judges it from outside, by its exit
 * status, its printed output and the files it leaves in the data folder. The usual path is to make
 * a temporary folder, plant a save, settings or asset file in it, run a fixed number of frames and
 * read the folder back. Status 0 stands for a finished run, 1 for a run that could not get its
 * display or write its picture, and 2 for an unknown switch.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "rules/constants_general.h"
#include "support/run_command.h"
#include "support/save_fixture.h"
#include "support/temp_dir.h"

namespace {
using Run = testsupport::CommandRun;

// The arguments join a shell command as they are, so callers put paths in single quotes. The two
// driver settings stand before the program name and so hold for this one run.
Run Gridfront(const std::string& args) {
    // No display in the test run: SDL's dummy drivers stand in for the screen and the sound card.
    return testsupport::RunCommand("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(GRIDFRONT_BINARY_DIR) +
                                   "/gridfront " + args);
}
}  // namespace

TEST(GridfrontBinary, AnswersHelpAndVersion) {
    auto help = Gridfront("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--data-dir"), std::string::npos);
    auto version = Gridfront("--version");
    EXPECT_EQ(version.status, 0);
    // The whole output is compared, so anything printed beside the version line fails.
    EXPECT_EQ(version.out, "gridfront " + std::string(gridfront::Constants::GameVersionNum) + "\n");
    EXPECT_EQ(Gridfront("--no-such-switch").status, 2);
}

TEST(GridfrontBinary, UsesTheDataFolderItIsGiven) {
    testsupport::TempDir dir;
    // The folder is only named here, not made: the program has to create it.
    const auto folder = dir / "player";
    auto run = Gridfront("--data-dir '" + folder.string() + "' --seed 5 --frames 3");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(GridfrontBinary, StartsOnAFreshSaveWhenTheSavedOneCannotBeRead) {
    // A save that cannot be read, and one whose game lost the human country or names no cells by its
    // keys: the game would otherwise drop the rows or cells and write the loss back.
    const std::string noHuman = testsupport::CompleteSave(
        R"({"game":{"tblPlayerData":[{"_PlayerID":-1,"_IsHuman":1,"_GameMap":2},{"_PlayerID":2,"_GameMap":2}]}})");
    // The map's keys are plain numbers here, where a cell's key is made of its coordinates, as in
    // 0_-4_0.
    const std::string numberKeys = testsupport::CompleteSave(
        R"({"game":{"tblPlayerData":[{"_PlayerID":1,"_IsHuman":1,"_GameMap":2}],)"
        R"("tblMapData":{"_MapID":2,"_tileDataKeys":["1","2"],"_tileDataValues":[{},{}]}}})");
    for (const std::string& bytes : {std::string("{\"playerSettings\":{\"langID\":"), std::string("\x01\x02garbage"),
                                    std::string(), noHuman, numberKeys}) {
        testsupport::TempDir dir;
        testsupport::WriteFile(dir / "Save.json", bytes);
        auto run = Gridfront("--data-dir '" + dir.Path().string() + "' --frames 30");
        EXPECT_EQ(run.status, 0) << run.out;
        // The folder starts without kept copies, so the first one takes number 1. It is read in
        // binary mode because every byte has to match what was planted.
        std::ifstream kept(dir / "Save.unreadable-1.json", std::ios::binary);
        const std::string keptBytes((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
        EXPECT_EQ(keptBytes, bytes);
        EXPECT_TRUE(std::filesystem::exists(dir / "Save.json"));
    }
}

TEST(GridfrontBinary, SavesTheWindowAfterTheLastFrame) {
    testsupport::TempDir dir;
    const auto shot = dir / "shot.png";
    auto run = Gridfront("--data-dir '" + (dir / "data").string() + "' --frames 2 --screenshot '" + shot.string() + "'");
    EXPECT_EQ(run.status, 0) << run.out;
    // Fatal, because file_size throws when the file is missing.
    ASSERT_TRUE(std::filesystem::is_regular_file(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 100u);
    // The folder for this picture does not exist. The run must report that by status 1 and not end
    // as if the picture had been saved.
    auto bad = Gridfront("--data-dir '" + (dir / "data").string() + "' --frames 1 --screenshot '" +
                         (dir / "no/such/folder/x.png").string() + "'");
    EXPECT_EQ(bad.status, 1) << bad.out;
}

// Each language's files are read and its font found at a real start; a server that is not https is
// refused and said so.
TEST(GridfrontBinary, StartsInTheSavedLanguageWithTheServerOfTheSettings) {
    struct Case {
        int langID;
        const char* server;
        const char* warning;  // none: the start says nothing
    } cases[] = {{2, "https://play.example.org/", nullptr},
                 {42, "https://play.example.org/", nullptr},
                 {1, "http://play.example.org/", "not an https address"}};
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        const std::string save =
            testsupport::CompleteSave("{\"playerSettings\":{\"login\":5,\"langID\":" + std::to_string(c.langID) + "}}");
        testsupport::WriteFile(dir / "Save.json", save);
        testsupport::WriteFile(dir / "settings.json", std::string("{\"serverBaseAddress\":\"") + c.server + "\"}");
        auto run = Gridfront("--data-dir '" + dir.Path().string() + "' --frames 30");
        EXPECT_EQ(run.status, 0) << run.out;
        // What the start says beyond the game server's notes on requests that found no server.
        std::string said;
        // Cuts the output into lines. The last line may lack a newline: find then gives npos,
        // min() turns it into the size, and at becomes size + 1, which ends the loop. For the
        // three characters a, newline, b the ends are 1 and 3.
        for (std::size_t at = 0; at < run.out.size();) {
            const std::size_t end = std::min(run.out.find('\n', at), run.out.size());
            const std::string line = run.out.substr(at, end - at);
            if (line.find(" info: game server: ") == std::string::npos) said += line + "\n";
            at = end + 1;
        }
        // With a warning expected, other lines may stand beside it; without one, nothing at all
        // may be left.
        if (c.warning)
            EXPECT_NE(said.find(c.warning), std::string::npos) << run.out;
        else
            EXPECT_EQ(said, "") << c.langID;
        // The language is looked for after the run, to show that the start did not lose it.
        std::ifstream kept(dir / "Save.json", std::ios::binary);
        std::string keptBytes((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
        // Blanks and newlines go, so the search does not depend on how the save is laid out.
        std::erase_if(keptBytes, [](char ch) { return ch == ' ' || ch == '\n'; });
        EXPECT_NE(keptBytes.find("\"langID\":" + std::to_string(c.langID)), std::string::npos) << keptBytes;
    }
}

// A first start on an empty folder: the game makes its central state and the save holds the new,
// empty game (no countries, no news, no map) beside the player's settings.
TEST(GridfrontBinary, AFirstStartWritesTheNewEmptyGame) {
    testsupport::TempDir dir;
    auto run = Gridfront("--data-dir '" + dir.Path().string() + "' --frames 5");
    EXPECT_EQ(run.status, 0) << run.out;
    std::ifstream file(dir / "Save.json", std::ios::binary);
    std::string save((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::erase_if(save, [](char ch) { return ch == ' ' || ch == '\n'; });
    // Each text is searched for on its own; the third also needs tblPlayerData to come first
    // inside game.
    for (const char* part : {"\"playerSettings\":{", "\"tblTokens\":[]", "\"game\":{\"tblPlayerData\":[]",
                             "\"tblWarNews\":[]", "\"tblMarket\":[]", "\"tblMapData\":null"})
        EXPECT_NE(save.find(part), std::string::npos) << part << " in " << save;
}

// Files that would hang the start or overflow the stack: the game starts, says so once, and goes on.
TEST(GridfrontBinary, StartsPromptlyOnFilesThatWouldHangOrOverflowIt) {
    // Opening and closing tags match, so the depth is what the program has to refuse. The string
    // stands ahead of the cases because one of them captures it by reference.
    const std::string deepXml = [] {
        std::string xml = "<resources><s>";
        for (int i = 0; i < 100000; ++i) xml += "<b>";
        for (int i = 0; i < 100000; ++i) xml += "</b>";
        return xml + "</s></resources>";
    }();
    const struct Case {
        const char* name;
        // Puts the bad file in place before the start. An ASSERT inside returns from the lambda
        // only, so the run still follows.
        std::function<void(const std::filesystem::path& data, const std::filesystem::path& assets)> plant;
        const char* said;
        // The name under which a save or settings file is moved aside; null for the language
        // files, where no kept copy is looked for.
        const char* keptAs;
    } cases[] = {
        {"a pipe for a save", [](const auto& data, const auto&) { ASSERT_EQ(::mkfifo((data / "Save.json").c_str(), 0600), 0); },
         "not a regular file", "Save.unreadable-1.json"},
        {"settings 10,000 levels deep",
         [](const auto& data, const auto&) {
             testsupport::WriteFile(data / "settings.json",
                                    "{\"junk\":" + std::string(10000, '[') + std::string(10000, ']') + "}");
         },
         "nested deeper than 200 levels", "settings.unreadable-1.json"},
        {"a language file 100,000 elements deep",
         [&deepXml](const auto&, const auto& assets) { testsupport::WriteFile(assets / "lang/1_en.xml", deepXml); },
         "nested deeper than 200", nullptr},
        {"a 15 MB caption of the start screen's Play button",
         [](const auto&, const auto& assets) {
             const auto file = assets / "lang/1_en.xml";
             std::ifstream in(file, std::ios::binary);
             std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
             const std::string play = "<text id=\"_GAMETEXT10007\">Play</text>";
             const auto at = xml.find(play);
             // Without this check a changed caption would leave the file as it was, and the case
             // would prove nothing.
             ASSERT_NE(at, std::string::npos);
             xml.replace(at, play.size(), "<text id=\"_GAMETEXT10007\">" + std::string(15 << 20, 'P') + "</text>");
             testsupport::WriteFile(file, xml);
         },
         "longer than 4096 bytes were cut", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        const auto data = dir / "data";
        const auto assets = dir / "assets";
        std::filesystem::create_directories(data);
        // The assets are copied so that spoiling one leaves the source tree alone. Without the
        // recursive option, subfolders such as lang would not come along.
        std::filesystem::copy(std::string(GRIDFRONT_SOURCE_DIR) + "/assets", assets, std::filesystem::copy_options::recursive);
        c.plant(data, assets);
        const auto start = std::chrono::steady_clock::now();
        auto run = Gridfront("--data-dir '" + data.string() + "' --asset-dir '" + assets.string() + "' --frames 5");
        // Opening a pipe for reading waits until a writer comes, and nobody writes here, so a
        // start that simply opened the save would run past this bound.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_NE(run.out.find(c.said), std::string::npos) << run.out;
        if (c.keptAs) {
            // symlink_status looks at the directory entry without opening it, so a pipe moved
            // aside counts as existing too.
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(data / c.keptAs))) << run.out;
        }
        EXPECT_TRUE(std::filesystem::is_regular_file(data / "Save.json")) << "a save was written";
    }
}

// Without a display the game says so in one line, with the way to run it anyway, and stops at once with
// nothing written; the dummy driver the other tests name counts as a display.
TEST(GridfrontBinary, StopsAtOnceWithoutADisplay) {
    testsupport::TempDir dir;
    const auto folder = dir / "player";
    const auto started = std::chrono::steady_clock::now();
    // Gridfront() cannot serve here, as it sets the dummy video driver. env -u also removes
    // settings inherited from the caller, and timeout ends a hanging run after 60 seconds with
    // status 124, which fails the status check.
    auto run = testsupport::RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "
                                       "timeout 60 " + std::string(GRIDFRONT_BINARY_DIR) + "/gridfront --data-dir '" +
                                       folder.string() + "' --frames 300");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    EXPECT_NE(run.out.find("no display"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("xvfb-run ./run.sh"), std::string::npos) << run.out;
    // The display has to be checked before the data folder is made.
    EXPECT_FALSE(std::filesystem::exists(folder));
    // The same folder works once the dummy driver is named, which shows that only the display was
    // wanting.
    EXPECT_EQ(Gridfront("--data-dir '" + folder.string() + "' --frames 1").status, 0);
}
