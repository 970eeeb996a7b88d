#pragma once
// Running a program of the build under Xvfb and reading its window's screenshot back.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

namespace testsupport {

// The exit status of <build>/<program> with the arguments (already quoted) on a 1280 x 800
// virtual screen, its output in the log file; -1 when it did not exit normally. Under the
// sanitizers its leak check stays off: SDL loads and unloads the X11 driver libraries at run
// time, and what they keep can no longer be traced to any library by name (the same drawing code
// is leak-checked in the test processes on the dummy driver).
inline int RunUnderXvfb(const std::string& program, const std::string& arguments, const std::string& logFile) {
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string command =
        "ASAN_OPTIONS='" + std::string(asan ? asan : "") + ":detect_leaks=0' xvfb-run -a -s '-screen 0 1280x800x24' '" +
        std::string(GRIDFRONT_BINARY_DIR) + "/" + program + "' " + arguments + " > '" + logFile + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The PNG as 8-bit RGBA pixels; empty when it cannot be read.
inline Surface LoadScreenshot(const std::string& file) {
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != IMG_INIT_PNG) return nullptr;
    Surface loaded(IMG_Load(file.c_str()));
    Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    IMG_Quit();
    return rgba;
}

struct Region {
    int x0, y0, x1, y1;
};

// Distinct colours in a region, in steps of 8 per channel.
inline std::size_t Colours(SDL_Surface* s, Region r) {
    std::set<Uint32> seen;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            seen.insert(static_cast<Uint32>(p[0] >> 3) << 10 | static_cast<Uint32>(p[1] >> 3) << 5 | (p[2] >> 3));
        }
    return seen.size();
}

}  // namespace testsupport
