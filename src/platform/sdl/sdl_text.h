#pragma once
// Text on SDL: fonts found through fontconfig (Debian's Noto fonts), glyphs missing from a font
// taken from the next font of the chain (Noto Sans, then Noto Sans CJK), lines broken at the box
// width and laid out strictly left to right.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/text.h"

namespace platform::sdl {

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool Ready() const { return ready_; }
    // The fonts to try, in order, for a font description at a pixel size.
    std::vector<TTF_Font*> Chain(const Font& font, int pixelSize, FontStyle style);

    // Where fontconfig finds a family ("Noto Sans Arabic"); empty when it has no such family.
    struct Face {
        std::string file;
        int index = 0;
    };
    static Face Resolve(const std::string& family, const std::string& style);

private:
    TTF_Font* Open(const Face& face, int pixelSize, FontStyle style);
    Face FaceOf(const Font& font);

    bool ready_ = false;
    std::map<std::string, Face> faces_;  // by family and style
    std::map<std::tuple<std::string, int, int, int>, TTF_Font*> open_;
};

// Whether a font resource path ("Fonts/NotoSansArabic-Regular") names a font file under assets/ or
// an installed family, so that texts in it are drawn in that font and not in the default one.
bool FontInstalled(std::string_view path);

// Where a text lands in a box of width x height pixels as RenderTextSurface draws it (best fit
// included): the rectangle its glyphs ink (empty for no text), its count of lines, and whether all
// of it shows (no line wider than the box, none left out for want of height, no glyph cut at the
// box's top or foot).
struct TextExtent {
    RectF ink;
    int lines = 0;
    bool fits = true;
};
TextExtent MeasureText(FontLibrary& fonts, const std::string& text, const TextStyle& style, int width, int height,
                       float scale = 1);

// Draws a text into an RGBA surface of the box's size (transparent where there is no text).
SDL_Surface* RenderTextSurface(FontLibrary& fonts, const std::string& text, const TextStyle& style, int width,
                               int height, float scale = 1);

class SdlTextRenderer final : public ITextRenderer {
public:
    explicit SdlTextRenderer(FontLibrary& fonts) : fonts_(fonts) {}
    Texture RenderToTexture(const std::string& text, const TextStyle& style, int width, int height) override;
    TextMeasure Measure(const std::string& text, const TextStyle& style, int width, int height) override;

private:
    FontLibrary& fonts_;
};

// Copies an SDL surface into a texture of the core (RGBA, rows from the top).
Texture TextureFromSurface(SDL_Surface* surface);

}  // namespace platform::sdl
