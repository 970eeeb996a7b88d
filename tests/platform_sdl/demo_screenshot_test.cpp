#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <set>
#include <string>

#include "support/temp_dir.h"

namespace {

struct Region {
    int x0, y0, x1, y1;
};

// Distinct colours in a region, in steps of 8 per channel.
std::size_t Colours(SDL_Surface* s, Region r) {
    std::set<Uint32> seen;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            seen.insert(static_cast<Uint32>(p[0] >> 3) << 10 | static_cast<Uint32>(p[1] >> 3) << 5 | (p[2] >> 3));
        }
    return seen.size();
}

std::size_t Bright(SDL_Surface* s, Region r) {
    std::size_t n = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++n;
        }
    return n;
}

TEST(Demo, ShowsTheMapTheScriptsAndThePicturesUnderXvfb) {
    testsupport::TempDir dir;
    const std::string shot = (dir / "out.png").string();
    // Under the sanitizers the demo's leak check stays off: SDL loads and unloads the X11 driver
    // libraries at run time, and what they keep can no longer be traced to any library by name.
    // The same drawing code is leak-checked in this process on the dummy driver.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string command = "ASAN_OPTIONS='" + std::string(asan ? asan : "") + ":detect_leaks=0' xvfb-run -a -s '-screen 0 1280x800x24' '" + std::string(GRIDFRONT_BINARY_DIR) +
                                "/tools/gridfront-demo' --frames 30 --screenshot '" + shot + "' > '" +
                                (dir / "log.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "demo failed: " << command;

    ASSERT_EQ(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, IMG_INIT_PNG);
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 800);
    // The first row of the top panel: Latin on the left, Chinese in the middle, Arabic on the right.
    for (Region r : {Region{0, 0, 420, 70}, Region{440, 0, 840, 70}, Region{860, 0, 1280, 70}})
        EXPECT_GT(Bright(s, r), 150u) << "no text at x " << r.x0;
    // The second row: Persian, Hebrew and Urdu, each against the right edge of its box.
    for (int box : {20, 440, 860}) {
        EXPECT_GT(Bright(s, {box + 360, 70, box + 400, 120}), 20u) << "no text at the right of the box at x " << box;
        EXPECT_EQ(Bright(s, {box, 70, box + 30, 120}), 0u) << "text at the left of the box at x " << box;
    }
    // The map between the panels, and the row of pictures below it.
    EXPECT_GT(Colours(s, {200, 100, 1080, 650}), 300u);
    EXPECT_GT(Colours(s, {0, 690, 1280, 760}), 150u);
    SDL_FreeSurface(s);
    IMG_Quit();
}

}  // namespace
