// Draws prepared right-to-left sentences with a strictly left-to-right text renderer (SDL_ttf, no
// shaping of its own) into a PNG, to look at what the players will see.
//   gridfront-text-shot out.png
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <string>
#include <vector>

#include "localisation/language.h"

namespace {
// One sentence to draw: the value given to the language global, a font file name inside the Noto
// folder, and the UTF-8 text in reading order.
struct Sample {
    int language;
    const char* font;
    const char* text;
};
}  // namespace

// Exits with 2 on wrong usage, 1 when a library, a font or the saving fails, and 0 once the PNG is
// written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gridfront-text-shot out.png\n");
        return 2;
    }
    const std::string noto = "/usr/share/fonts/truetype/noto/";
    const std::vector<Sample> samples = {
        {2, "NotoSansArabic-Regular.ttf", "\u0647\u062C\u0648\u0645 \u0634\u0627\u0645\u0644 \u0639\u0644\u0649 \u0627\u0644\u0645\u062F\u064A\u0646\u0629: 12,500 \u062C\u0646\u062F\u064A\\n\u0627\u0644\u0633\u0644\u0627\u0645 \u0639\u0644\u064A\u0643\u0645"},
        {18, "NotoSansArabic-Regular.ttf", "\u0627\u06CC\u0631\u0627\u0646 \u0648 \u062E\u0627\u0646\u0647\u200C\u0647\u0627\u06CC \u0628\u0632\u0631\u06AF \u0628\u0631\u0627\u06CC \u067E\u06CC\u0631\u0648\u0632\u06CC"},
        {3, "NotoSansHebrew-Regular.ttf", "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD (\u05DE\u05E4\u05D4 3)"},
        {22, "NotoSansArabic-Regular.ttf", "\u067E\u0627\u06A9\u0633\u062A\u0627\u0646 \u06A9\u06CC \u0641\u0648\u062C \u062A\u06CC\u0627\u0631 \u06C1\u06D2"},
    };
    // No SDL subsystem is started, as drawing into memory surfaces needs no window.
    if (SDL_Init(0) != 0 || TTF_Init() != 0) return 1;
    // Five text lines fit: 10 + 5 * 48 + 4 * 12 = 298 of the 400 pixels.
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 900, 80 * 5, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 255));
    int y = 10;
    for (const auto& sample : samples) {
        // Must be set before the call below, which is not passed the language.
        gridfront::Language::GlobalLanguageVariable = sample.language;
        const std::string shown = gridfront::Language::checkLanguageDirection(0, sample.text);
        TTF_Font* font = TTF_OpenFont((noto + sample.font).c_str(), 32);
        if (font == nullptr) return 1;
        std::size_t start = 0;
        // The <= lets an empty text, or the end after a final newline, still take up one blank
        // row.
        while (start <= shown.size()) {
            std::size_t end = shown.find('\n', start);
            if (end == std::string::npos) end = shown.size();
            const std::string line = shown.substr(start, end - start);
            // SDL_ttf gives no surface for zero-width text, so an empty line only moves y down.
            if (!line.empty()) {
                SDL_Surface* text = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{0, 0, 0, 255});
                SDL_Rect at{880 - text->w, y, 0, 0};  // right-aligned, as a right-to-left label is
                SDL_BlitSurface(text, nullptr, canvas, &at);
                SDL_FreeSurface(text);
            }
            y += 48;
            if (end == shown.size()) break;
            start = end + 1;
        }
        y += 12;
        TTF_CloseFont(font);
    }
    const int rc = IMG_SavePNG(canvas, argv[1]) == 0 ? 0 : 1;
    SDL_FreeSurface(canvas);
    TTF_Quit();
    SDL_Quit();
    return rc;
}
