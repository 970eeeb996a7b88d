#include "platform/sdl/sdl_text.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/log.h"

namespace platform::sdl {
namespace {

char32_t DecodeAt(const std::string& s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    auto cont = [&](std::size_t k) -> char32_t {
        return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) & 0x3F : 0;
    };
    char32_t cp;
    std::size_t len;
    if (c < 0x80) cp = c, len = 1;
    else if (c < 0xE0) cp = ((c & 0x1F) << 6) | cont(1), len = 2;
    else if (c < 0xF0) cp = ((c & 0x0F) << 12) | (cont(1) << 6) | cont(2), len = 3;
    else cp = ((c & 0x07) << 18) | (cont(1) << 12) | (cont(2) << 6) | cont(3), len = 4;
    i += std::min(len, s.size() - i);
    return cp;
}

bool Breakable(char32_t cp) {
    // Chinese and Japanese text breaks between any two characters; Korean puts spaces between its
    // words and breaks there, as the Latin scripts do.
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x3000 && cp <= 0x303F);
}

// Letters of the scripts written from right to left (Hebrew, Arabic and their neighbours, and
// their presentation forms).
bool RightToLeftLetter(char32_t cp) {
    return (cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFE) ||
           (cp >= 0x10800 && cp <= 0x10FFF) || (cp >= 0x1E800 && cp <= 0x1EFFF);
}

struct Run {
    std::string text;
    std::size_t font = 0;
};

// A piece that a line break cannot split: a word with its trailing spaces, or one CJK character.
struct Unit {
    std::vector<Run> runs;
    int width = 0;
};

struct Line {
    std::vector<Run> runs;
    int width = 0;
};

struct Layout {
    std::vector<Line> lines;
    int lineHeight = 0;
    bool overflows = false;
};

int Measure(const std::vector<TTF_Font*>& chain, const std::vector<Run>& runs) {
    int total = 0;
    for (const auto& r : runs) {
        int w = 0, h = 0;
        if (!r.text.empty() && TTF_SizeUTF8(chain[r.font], r.text.c_str(), &w, &h) == 0) total += w;
    }
    return total;
}

void Append(std::vector<Run>& runs, const std::string& bytes, std::size_t font) {
    if (!runs.empty() && runs.back().font == font) runs.back().text += bytes;
    else runs.push_back({bytes, font});
}

Layout LayOut(const std::vector<TTF_Font*>& chain, const std::string& text, const TextStyle& style, int width,
              int height) {
    Layout out;
    const float spacing = std::fabs(style.lineSpacing) > 0 ? std::fabs(style.lineSpacing) : 1.0f;
    out.lineHeight = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(chain[0]) * spacing)));
    std::size_t lastFont = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        // Split the paragraph into units, each character drawn by the first font that has it.
        std::vector<Unit> units;
        Unit current;
        bool inSpaces = false;
        bool rightToLeftLetters = false;
        for (std::size_t i = 0; i < paragraph.size();) {
            const std::size_t at = i;
            const char32_t cp = DecodeAt(paragraph, i);
            const std::string bytes = paragraph.substr(at, i - at);
            const bool space = cp == U' ' || cp == U'\t';
            // A zero-width space marks where a line may break in a script written without spaces
            // between its words (Thai); it draws nothing.
            if (cp == 0x200B) {
                if (!current.runs.empty()) units.push_back(std::move(current));
                current = {};
                inSpaces = false;
                continue;
            }
            rightToLeftLetters = rightToLeftLetters || RightToLeftLetter(cp);
            std::size_t font = lastFont;
            if (!space) {
                font = chain.size() - 1;
                for (std::size_t f = 0; f < chain.size(); ++f) {
                    if (cp > 0xFFFF ? TTF_GlyphIsProvided32(chain[f], cp) : TTF_GlyphIsProvided(chain[f], static_cast<Uint16>(cp))) {
                        font = f;
                        break;
                    }
                }
                lastFont = font;
            }
            const bool cjk = Breakable(cp);
            if ((!space && inSpaces) || (cjk && !current.runs.empty())) {
                units.push_back(std::move(current));
                current = {};
            }
            Append(current.runs, space ? std::string(" ") : bytes, font);
            inSpaces = space;
            if (cjk) {
                units.push_back(std::move(current));
                current = {};
            }
        }
        if (!current.runs.empty()) units.push_back(std::move(current));
        for (auto& u : units) u.width = Measure(chain, u.runs);
        // Greedy filling of the lines: from the start of the string, or from its end for a
        // right-to-left text in display order, whose reading starts at the right. A paragraph
        // without a right-to-left letter (a name, a number, a text not translated yet) reads from
        // the left even in a right-to-left language.
        const bool fromEnd = style.rightToLeft && style.wrap && rightToLeftLetters;
        if (fromEnd) std::reverse(units.begin(), units.end());
        const std::size_t first = out.lines.size();
        Line line;
        for (auto& u : units) {
            if (style.wrap && !line.runs.empty() && line.width + u.width > width) {
                out.lines.push_back(std::move(line));
                line = {};
            }
            if (fromEnd) {
                std::vector<Run> runs = u.runs;
                for (auto& r : line.runs) Append(runs, r.text, r.font);
                line.runs = std::move(runs);
            } else {
                for (auto& r : u.runs) Append(line.runs, r.text, r.font);
            }
            line.width = Measure(chain, line.runs);
        }
        out.lines.push_back(std::move(line));
        for (std::size_t i = first; i < out.lines.size(); ++i)
            if (out.lines[i].width > width) out.overflows = true;
        if (end >= text.size()) break;
        start = end + 1;
    }
    // Trailing spaces do not count for alignment.
    for (auto& l : out.lines) {
        while (!l.runs.empty() && !l.runs.back().text.empty() && l.runs.back().text.back() == ' ') {
            l.runs.back().text.pop_back();
            if (l.runs.back().text.empty()) l.runs.pop_back();
        }
        l.width = Measure(chain, l.runs);
    }
    if (static_cast<int>(out.lines.size()) * out.lineHeight > height) out.overflows = true;
    return out;
}

}  // namespace

FontLibrary::FontLibrary() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Error(std::string("text drawing is not available: ") + TTF_GetError());
        return;
    }
    ready_ = true;
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

FontLibrary::Face FontLibrary::Resolve(const std::string& family, const std::string& style) {
    Face face;
    if (!FcInit()) return face;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!style.empty()) FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match) {
        FcChar8* file = nullptr;
        FcChar8* found = nullptr;
        int index = 0;
        // fontconfig always answers with some font; only the family asked for counts.
        if (FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch &&
            FcStrCmpIgnoreCase(found, reinterpret_cast<const FcChar8*>(family.c_str())) == 0 &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            face.file = reinterpret_cast<const char*>(file);
            face.index = index;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return face;
}

FontLibrary::Face FontLibrary::FaceOf(const Font& font) {
    if (!font.file.empty()) return {font.file, 0};
    const std::string key = font.family + ":" + font.style;
    auto it = faces_.find(key);
    if (it == faces_.end()) {
        Face face = Resolve(font.family, font.style);
        if (face.file.empty()) Log::Warning("font not installed, using the default font: " + font.family);
        it = faces_.emplace(key, face).first;
    }
    return it->second;
}

bool FontInstalled(std::string_view path) {
    const auto font = Fonts::Load(path);
    if (!font) return false;
    return !font->file.empty() || !FontLibrary::Resolve(font->family, font->style).file.empty();
}

TTF_Font* FontLibrary::Open(const Face& face, int pixelSize, FontStyle style) {
    if (face.file.empty()) return nullptr;
    const auto key = std::make_tuple(face.file, face.index, pixelSize, static_cast<int>(style));
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    if (!font) {
        Log::Warning("font could not be opened: " + face.file);
    } else {
        int flags = TTF_STYLE_NORMAL;
        if (style == FontStyle::Bold || style == FontStyle::BoldItalic) flags |= TTF_STYLE_BOLD;
        if (style == FontStyle::Italic || style == FontStyle::BoldItalic) flags |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(font, flags);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    open_[key] = font;
    return font;
}

std::vector<TTF_Font*> FontLibrary::Chain(const Font& font, int pixelSize, FontStyle style) {
    std::vector<TTF_Font*> chain;
    if (!ready_) return chain;
    pixelSize = std::clamp(pixelSize, 1, 400);
    auto add = [&](const Font& f) {
        if (TTF_Font* opened = Open(FaceOf(f), pixelSize, style);
            opened && std::find(chain.begin(), chain.end(), opened) == chain.end())
            chain.push_back(opened);
    };
    if (!font.family.empty() || !font.file.empty()) add(font);
    add(Fonts::Default());
    add(Font{{}, "Noto Sans CJK SC", "Regular", {}});
    return chain;
}

namespace {

// The text laid out in the box at its size, or shrunk by best fit until it fits; the chain is the
// fonts of the size it ended at (empty when no font opens).
Layout FittedLayout(FontLibrary& fonts, const std::string& text, const TextStyle& style, int width, int height,
                    float scale, std::vector<TTF_Font*>& chain) {
    auto sizeOf = [&](float points) { return static_cast<int>(std::lround(points * scale)); };
    chain = fonts.Chain(style.font, sizeOf(style.bestFit ? style.bestFitMaxSize : style.size), style.style);
    if (chain.empty()) return {};
    Layout layout = LayOut(chain, text, style, width, height);
    if (style.bestFit) {
        for (float size = style.bestFitMaxSize - 1; layout.overflows && size >= style.bestFitMinSize; size -= 1) {
            chain = fonts.Chain(style.font, sizeOf(size), style.style);
            layout = LayOut(chain, text, style, width, height);
        }
    }
    return layout;
}

// Where a line block of that height starts in the box, and where a line of that width starts.
int BlockTop(const TextStyle& style, int height, int block) {
    switch (style.alignment) {
        case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight:
            return (height - block) / 2;
        case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight:
            return height - block;
        default: return 0;
    }
}

// The highest and lowest inked point of a line's glyphs from their baseline (up is positive), or
// nothing for a line without ink.
std::optional<std::pair<int, int>> InkedHeights(const std::vector<TTF_Font*>& chain, const Line& line) {
    std::optional<std::pair<int, int>> heights;
    for (const auto& run : line.runs)
        for (std::size_t at = 0; at < run.text.size();) {
            const char32_t cp = DecodeAt(run.text, at);
            int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
            if (cp == U' ' || TTF_GlyphMetrics32(chain[run.font], cp, &minX, &maxX, &minY, &maxY, &advance) != 0 ||
                maxY <= minY)
                continue;
            heights = heights ? std::pair{std::max(heights->first, maxY), std::min(heights->second, minY)}
                              : std::pair{maxY, minY};
        }
    return heights;
}

// How far the inked glyphs of a line reach above the face's ascent and below its descent (marks
// over and under the letters of Devanagari, Thai, ...), in pixels.
std::pair<int, int> Overshoot(const std::vector<TTF_Font*>& chain, const Line& line) {
    const auto heights = InkedHeights(chain, line);
    if (!heights) return {0, 0};
    return {std::max(0, heights->first - TTF_FontAscent(chain[0])), std::max(0, -heights->second + TTF_FontDescent(chain[0]))};
}

// Where the block of kept lines starts: as its alignment puts it, moved down or up, where the box
// has the room, so that marks reaching past the face's ascent or descent are not cut.
int PlacedBlockTop(const std::vector<TTF_Font*>& chain, const Layout& layout, int kept, const TextStyle& style,
                   int height) {
    const int block = kept * layout.lineHeight;
    int y = BlockTop(style, height, block);
    if (kept <= 0 || chain.empty()) return y;
    const int spare = (layout.lineHeight - TTF_FontLineSkip(chain[0])) / 2;
    const int above = Overshoot(chain, layout.lines.front()).first - spare;
    const int below = Overshoot(chain, layout.lines[static_cast<std::size_t>(kept - 1)]).second - spare;
    if (above > 0 && y < above) y = std::min(above, std::max(y, height - block - std::max(below, 0)));
    if (below > 0 && y + block + below > height) y = std::max(std::min(y, height - block - below), std::min(above, 0));
    return y;
}

int LineLeft(const TextStyle& style, int width, int line) {
    switch (style.alignment) {
        case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter:
            return (width - line) / 2;
        case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight:
            return width - line;
        default: return 0;
    }
}

}  // namespace

TextExtent MeasureText(FontLibrary& fonts, const std::string& text, const TextStyle& style, int width, int height,
                       float scale) {
    TextExtent extent;
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (text.empty()) return extent;
    std::vector<TTF_Font*> chain;
    const Layout layout = FittedLayout(fonts, text, style, width, height, scale, chain);
    if (chain.empty()) return extent;
    extent.lines = static_cast<int>(layout.lines.size());
    // The lines that the drawing leaves out for want of height.
    const int kept = layout.lineHeight > 0 && extent.lines * layout.lineHeight > height
                         ? std::max(1, height / layout.lineHeight)
                         : extent.lines;
    extent.fits = kept == extent.lines;
    int y = PlacedBlockTop(chain, layout, kept, style, height);
    int left = width, right = 0, top = height, bottom = 0;
    for (int i = 0; i < extent.lines; ++i) {
        const Line& line = layout.lines[static_cast<std::size_t>(i)];
        if (line.width > width) extent.fits = false;
        // Where the glyphs are inked, from the baseline the drawing puts them on.
        const int baseline = y + (layout.lineHeight - TTF_FontLineSkip(chain[0])) / 2 + TTF_FontAscent(chain[0]);
        if (const auto heights = InkedHeights(chain, line)) {
            top = std::min(top, baseline - heights->first);
            bottom = std::max(bottom, baseline - heights->second);
        }
        if (line.width > 0) {
            const int x = LineLeft(style, width, line.width);
            left = std::min(left, x);
            right = std::max(right, x + line.width);
        }
        y += layout.lineHeight;
    }
    if (top < 0 || bottom > height) extent.fits = false;
    if (right > left && bottom > top)
        extent.ink = {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
                      static_cast<float>(bottom - top)};
    return extent;
}

SDL_Surface* RenderTextSurface(FontLibrary& fonts, const std::string& text, const TextStyle& style, int width,
                               int height, float scale) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target) return nullptr;
    // Clear pixels already carry the text colour, so blending leaves no dark fringes.
    SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, style.color.r, style.color.g, style.color.b, 0));
    if (text.empty()) return target;

    std::vector<TTF_Font*> chain;
    Layout layout = FittedLayout(fonts, text, style, width, height, scale, chain);
    if (chain.empty()) return target;
    // Lines that do not fit the box's height are left out from the last one, so a label too small
    // for its wrapped text shows its first lines whole instead of a slice through two of them.
    if (layout.lineHeight > 0 && static_cast<int>(layout.lines.size()) * layout.lineHeight > height)
        layout.lines.resize(static_cast<std::size_t>(std::max(1, height / layout.lineHeight)));
    const int lines = static_cast<int>(layout.lines.size());
    int y = PlacedBlockTop(chain, layout, lines, style, height);
    const SDL_Color colour{style.color.r, style.color.g, style.color.b, 255};
    for (const auto& line : layout.lines) {
        int x = LineLeft(style, width, line.width);
        const int baseline = y + (layout.lineHeight - TTF_FontLineSkip(chain[0])) / 2 + TTF_FontAscent(chain[0]);
        for (const auto& run : line.runs) {
            if (run.text.empty()) continue;
            SDL_Surface* piece = TTF_RenderUTF8_Blended(chain[run.font], run.text.c_str(), colour);
            if (!piece) continue;
            SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_BLEND);
            if (style.color.a != 255) SDL_SetSurfaceAlphaMod(piece, style.color.a);
            SDL_Rect at{x, baseline - TTF_FontAscent(chain[run.font]), piece->w, piece->h};
            SDL_BlitSurface(piece, nullptr, target, &at);
            x += piece->w;
            SDL_FreeSurface(piece);
        }
        y += layout.lineHeight;
    }
    return target;
}

Texture TextureFromSurface(SDL_Surface* surface) {
    if (!surface) return Texture();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return Texture();
    Texture out(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    auto& px = out.MutablePixels();
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, px.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

Texture SdlTextRenderer::RenderToTexture(const std::string& text, const TextStyle& style, int width, int height) {
    SDL_Surface* surface = RenderTextSurface(fonts_, text, style, width, height);
    Texture out = surface ? TextureFromSurface(surface) : Texture(width, height);
    if (surface) SDL_FreeSurface(surface);
    return out;
}

TextMeasure SdlTextRenderer::Measure(const std::string& text, const TextStyle& style, int width, int height) {
    const TextExtent extent = MeasureText(fonts_, text, style, width, height);
    return {extent.ink, extent.lines, extent.fits};
}

}  // namespace platform::sdl
