#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <set>
#include <string>

#include "support/temp_dir.h"

namespace {

// The gallery run under Xvfb with its arguments, and its picture in RGBA; none when it failed.
SDL_Surface* Shoot(const testsupport::TempDir& dir, const std::string& arguments) {
    const std::string shot = (dir / "shot.png").string();
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string command = "ASAN_OPTIONS='" + std::string(asan ? asan : "") +
                                ":detect_leaks=0' xvfb-run -a -s '-screen 0 1280x800x24' '" +
                                std::string(GRIDFRONT_BINARY_DIR) + "/tools/gridfront-gallery' --data-dir '" +
                                (dir / "data").string() + "' --seed 3 " + arguments + " --size 1280x800 " +
                                "--screenshot '" + shot + "' > '" + (dir / "log.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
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

}  // namespace
