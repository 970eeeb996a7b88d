#include <gtest/gtest.h>
#include <string>

#include "platform_sdl/screenshot.h"
#include "support/temp_dir.h"

namespace {
using testsupport::Colours;
using testsupport::Region;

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
    ASSERT_EQ(testsupport::RunUnderXvfb("tools/gridfront-demo", "--frames 30 --screenshot '" + shot + "'",
                                        (dir / "log.txt").string()),
              0);

    const auto screenshot = testsupport::LoadScreenshot(shot);
    ASSERT_TRUE(screenshot);
    SDL_Surface* s = screenshot.get();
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
}

}  // namespace
