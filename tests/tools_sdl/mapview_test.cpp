// The map viewer under Xvfb: the new game it makes (the game's own, as gridfront-playtest makes
// it), the window it draws, and the lines and folders it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/files.h"
#include "platform_sdl/screenshot.h"
#include "rules/maps.h"
#include "state/save_data.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

using namespace gridfront;

namespace {

std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

int RunViewer(const std::string& arguments, const testsupport::TempDir& dir) {
    return testsupport::RunUnderXvfb("tools/gridfront-mapview", arguments, (dir / "log.txt").string());
}

// The game part of the save a tool left in the folder (settings and tokens left out).
std::optional<GameStateData> SavedGame(const std::filesystem::path& folder) {
    const auto text = platform::ReadWholeFile(folder / "Save.json", platform::FileKind::Save);
    if (!text) return std::nullopt;
    SaveReadResult read = ReadSaveJson(*text);
    if (!read.save) return std::nullopt;
    return std::move(read.save->game);
}

std::string GameText(const GameStateData& game) { return WriteSaveJson(SaveData{{}, {}, game}); }

// For the same seed and choice the viewer's game is the one gridfront-playtest new makes, draw for
// draw: the tutorial's fixed stacks, a map with fleets, and the largest map.
TEST(MapViewer, MakesTheGameThePlayTestToolMakes) {
    struct Case {
        int map, difficulty, flag;
    };
    for (const Case c : {Case{1, 5, 5}, Case{17, 2, 40}, Case{23, 4, 99}}) {
        SCOPED_TRACE("map " + std::to_string(c.map));
        testsupport::TempDir dir;
        const auto viewerFolder = dir / "viewer", toolFolder = dir / "tool";
        std::filesystem::create_directories(toolFolder);
        const std::string choice = "--map " + std::to_string(c.map) + " --difficulty " + std::to_string(c.difficulty) +
                                   " --flag " + std::to_string(c.flag);
        ASSERT_EQ(RunViewer("--seed 11 --frames 1 --data-dir " + Quoted(viewerFolder) + " " + choice, dir), 0);
        const auto tool =
            testsupport::RunCommand(std::string(GRIDFRONT_BINARY_DIR) + "/tools/gridfront-playtest --data-dir " +
                                    Quoted(toolFolder) + " --seed 11 new " + choice);
        ASSERT_EQ(tool.status, 0) << tool.out;
        const auto viewerGame = SavedGame(viewerFolder), toolGame = SavedGame(toolFolder);
        ASSERT_TRUE(viewerGame && toolGame);
        EXPECT_EQ(viewerGame->tblPlayerData.size(), static_cast<std::size_t>(Maps::selectedMapPlayers(c.map)));
        EXPECT_EQ(GameText(*viewerGame), GameText(*toolGame));
    }
}

TEST(MapViewer, DrawsTheWholeMapInTheWindowAndSavesIt) {
    testsupport::TempDir dir;
    const std::string shot = (dir / "map.png").string();
    ASSERT_EQ(RunViewer("--map 23 --seed 3 --screenshot '" + shot + "'", dir), 0);
    const auto s = testsupport::LoadScreenshot(shot);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 800);
    // Terrain, frames, portraits and labels: many colours all over the window, no empty band.
    for (int y = 0; y < 800; y += 200)
        EXPECT_GT(testsupport::Colours(s.get(), {0, y, 1280, y + 200}), 200u) << "band at y " << y;
}

TEST(MapViewer, RefusesAMapItDoesNotHaveAndAFolderHoldingASave) {
    testsupport::TempDir dir;
    EXPECT_EQ(RunViewer("--map 24", dir), 2);
    EXPECT_EQ(RunViewer("--difficulty 3", dir), 2);
    const auto save = dir / "data" / "Save.json";
    std::filesystem::create_directories(save.parent_path());
    { std::ofstream(save) << "a player's game"; }
    EXPECT_EQ(RunViewer("--map 2 --frames 1 --data-dir '" + save.parent_path().string() + "'", dir), 2);
    std::ifstream kept(save);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "a player's game");
}

}  // namespace
