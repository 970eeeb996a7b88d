#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform_sdl/screenshot.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The gallery's exit status for the arguments, its picture in the folder's shot.png and its data
// folder in the folder's data/.
int RunGallery(const fs::path& dir, const std::string& arguments) {
    return testsupport::RunUnderXvfb("tools/gridfront-gallery",
                                     "--data-dir '" + (dir / "data").string() + "' --seed 3 " + arguments +
                                         " --size 1280x800 --screenshot '" + (dir / "shot.png").string() + "'",
                                     (dir / "log.txt").string());
}

// The gallery run under Xvfb with its arguments, and its picture in RGBA; none when it failed.
SDL_Surface* Shoot(const testsupport::TempDir& dir, const std::string& arguments) {
    EXPECT_EQ(RunGallery(dir.Path(), arguments), 0) << arguments;
    const std::string shot = (dir / "shot.png").string();
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    if (!loaded) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    return s;
}

const Uint8* Pixel(const SDL_Surface* s, int x, int y) {
    return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
}

// The gallery's picture of the start screen, drawn in a real window under Xvfb: the game's name
// and its buttons, not an empty window.
TEST(Gallery, DrawsTheStartScreen) {
    testsupport::TempDir dir;
    SDL_Surface* s = Shoot(dir, "--screen showGameStartScreen");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 800);
    std::set<Uint32> colours;
    std::size_t bright = 0, accent = 0;
    for (int y = 0; y < s->h; y += 2)
        for (int x = 0; x < s->w; x += 2) {
            const auto* p = Pixel(s, x, y);
            colours.insert(static_cast<Uint32>(p[0] >> 3) << 10 | static_cast<Uint32>(p[1] >> 3) << 5 | (p[2] >> 3));
            if (p[0] > 200 && p[1] > 200 && p[2] > 200 && y < 200) ++bright;  // the game's name
            if (p[2] > 180 && p[0] < 90 && y > 250 && y < 400) ++accent;      // the play button
        }
    SDL_FreeSurface(s);
    EXPECT_GT(colours.size(), 20u);
    EXPECT_GT(bright, 200u);
    EXPECT_GT(accent, 2000u);
}

// The map screen over a new game on map 2 after a turn: the volcano's lava drawn between the
// bars, and the pass-turn button in the accent colour at the bottom right.
TEST(Gallery, DrawsTheMapScreenOverANewGameAfterATurn) {
    testsupport::TempDir dir;
    SDL_Surface* s = Shoot(dir, "--screen showGameMainScreen --map 2 --turns 1");
    ASSERT_NE(s, nullptr);
    std::size_t lava = 0, accent = 0;
    for (int y = 0; y < s->h; y += 2)
        for (int x = 0; x < s->w; x += 2) {
            const auto* p = Pixel(s, x, y);
            if (p[0] > 200 && p[1] > 60 && p[1] < 170 && p[2] < 80 && y > 70 && y < 720) ++lava;
            if (p[2] > 180 && p[0] < 90 && y > 730 && x > 1000) ++accent;
        }
    SDL_FreeSurface(s);
    EXPECT_GT(lava, 2000u);
    EXPECT_GT(accent, 1000u);
}

// The gallery on SDL's dummy drivers, as the game's own binary is run without a display: its
// exit status and what it said, its picture in the folder's shot.png, its data folder the folder's
// data/.
testsupport::CommandRun RunGalleryHeadless(const fs::path& dir, const std::string& arguments) {
    return testsupport::RunCommand("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(GRIDFRONT_BINARY_DIR) +
                                   "/tools/gridfront-gallery' --data-dir '" + (dir / "data").string() + "' --seed 3 " +
                                   arguments + " --size 1280x800 --screenshot '" + (dir / "shot.png").string() + "'");
}

// Every screen the gallery lists (the launch screen and every row of the screen catalogue) drawn
// by its name over one seeded game on map 3: each run ends well with a picture of the window that
// is more than a plain backdrop.
TEST(Gallery, DrawsEveryScreenOfTheCatalogueByName) {
    testsupport::TempDir dir;
    std::vector<std::string> names;
    std::istringstream list(
        testsupport::RunCommand("'" + std::string(GRIDFRONT_BINARY_DIR) + "/tools/gridfront-gallery' --list").out);
    for (std::string name; std::getline(list, name);)
        if (!name.empty()) names.push_back(name);
    ASSERT_GT(names.size(), 10u);
    const fs::path seeded = dir / "seeded";
    fs::create_directories(seeded);
    const auto made = RunGalleryHeadless(seeded, "--screen showGameMainScreen --map 3 --turns 1");
    ASSERT_EQ(made.status, 0) << made.out;
    // A few at a time (the suite runs beside them), each over its own copy of the seeded game.
    constexpr std::size_t kAtATime = 4;
    for (std::size_t first = 0; first < names.size(); first += kAtATime) {
        std::vector<std::future<testsupport::CommandRun>> batch;
        for (std::size_t i = first; i < std::min(names.size(), first + kAtATime); ++i) {
            const fs::path own = dir / names[i];
            fs::create_directories(own);
            fs::copy(seeded / "data", own / "data", fs::copy_options::recursive);
            batch.push_back(
                std::async(std::launch::async, [own, name = names[i]] { return RunGalleryHeadless(own, "--screen " + name); }));
        }
        for (std::size_t i = 0; i < batch.size(); ++i) {
            const auto run = batch[i].get();
            EXPECT_EQ(run.status, 0) << names[first + i] << " was not drawn: " << run.out;
        }
    }
    for (const std::string& name : names) {
        const auto picture = testsupport::LoadScreenshot((dir / name / "shot.png").string());
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->w, 1280) << name;
        EXPECT_GT(testsupport::Colours(picture.get(), {0, 0, picture->w, picture->h}), 20u) << name;
    }
}

}  // namespace
