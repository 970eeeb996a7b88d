/*
 * Turns font paths into font descriptions and holds the text renderer the program draws through,
 * with a blank one to fall back on. Fonts::Load looks for a font file first and only then spells a
 * Noto family out of the name. TextRenderer::Set stores a pointer that Get reads on each call. The
 * base Measure needs no fonts: it lays words out by glyph count and places the block by the
 * alignment.
 */
#include "platform/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "platform/resources.h"

namespace platform {
namespace {
// Headless default: the right size, nothing drawn, nothing kept.
class BlankTextRenderer final : public ITextRenderer {
public:
    Texture RenderToTexture(const std::string&, const TextStyle&, int width, int height) override {
        return Texture(width, height);
    }
};

// The pointer lives inside the function so that it is ready at first use, whatever order static
// objects elsewhere are constructed in.
ITextRenderer*& Current() {
    static ITextRenderer* renderer = nullptr;
    return renderer;
}

// "NotoSansArabic" -> "Noto Sans Arabic".
std::string SpellFamily(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (i > 0 && std::isupper(static_cast<unsigned char>(c)) &&
            !std::isupper(static_cast<unsigned char>(name[i - 1])))
            out += ' ';
        out += c;
    }
    // The CJK families write their region apart and in capitals: "NotoSansCJKjp" is "Noto Sans CJK JP".
    constexpr std::string_view kCjk = " CJK";
    if (const auto at = out.rfind(kCjk); at != std::string::npos && at + kCjk.size() < out.size()) {
        out.insert(at + kCjk.size(), " ");
        for (std::size_t i = at + kCjk.size() + 1; i < out.size(); ++i)
            out[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[i])));
    }
    return out;
}
}  // namespace

std::optional<Font> Fonts::Load(std::string_view path) {
    constexpr std::string_view kRoot = "Fonts/";
    if (path.substr(0, kRoot.size()) != kRoot) return std::nullopt;
    if (auto file = Resources::Find(path, {".ttf", ".otf", ".ttc"})) return Font{std::string(path), {}, {}, file->string()};
    const std::string_view name = path.substr(kRoot.size());
    const auto dash = name.rfind('-');
    // The last dash parts family from style, and neither a missing dash nor an empty style passes.
    // "NotoSans-Bold" gives "Noto Sans" and "Bold"; nothing here checks that the family is
    // installed.
    if (name.substr(0, 4) != "Noto" || dash == std::string_view::npos || dash + 1 >= name.size()) return std::nullopt;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return std::nullopt;
    return Font{std::string(path), SpellFamily(name.substr(0, dash)), std::string(name.substr(dash + 1)), {}};
}

TextMeasure ITextRenderer::Measure(const std::string& text, const TextStyle& style, int width, int height) {
    TextMeasure out;
    if (text.empty()) return out;
    const float glyph = 0.6f * style.size, lineHeight = 1.2f * style.size;
    // Words by spaces and line breaks; the width of a line is its glyphs' count, spaces included.
    std::vector<float> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // -1 means no word yet, so a line takes its first word whatever its width. A word wider
        // than the box stays whole and makes fits false.
        float line = -1;
        std::size_t at = start;
        while (at < end) {
            std::size_t space = text.find(' ', at);
            if (space == std::string::npos || space > end) space = end;
            float word = 0;
            for (std::size_t i = at; i < space; ++i)
                if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) word += glyph;
            // At size 10 a glyph is 6 wide, so "ab cd" needs 12 + 6 + 12 = 30: wrapped in a box 29
            // wide it becomes two lines of 12.
            if (line < 0) line = word;
            else if (style.wrap && line + glyph + word > static_cast<float>(width)) lines.push_back(line), line = word;
            else line += glyph + word;
            at = space + 1;
        }
        lines.push_back(std::max(line, 0.0f));
        if (end >= text.size()) break;
        start = end + 1;
    }
    out.lines = static_cast<int>(lines.size());
    const float widest = *std::max_element(lines.begin(), lines.end());
    const float block = lineHeight * static_cast<float>(out.lines);
    out.fits = widest <= static_cast<float>(width) && block <= static_cast<float>(height);
    const float w = std::min(widest, static_cast<float>(width)), h = std::min(block, static_cast<float>(height));
    // The anchors run three to a row: MiddleRight is 5, so column 2 and row 1. Column 2 takes all
    // the spare width, column 1 half of it.
    const int column = static_cast<int>(style.alignment) % 3, row = static_cast<int>(style.alignment) / 3;
    out.ink = {(static_cast<float>(width) - w) * static_cast<float>(column) / 2,
               (static_cast<float>(height) - h) * static_cast<float>(row) / 2, w, h};
    return out;
}

ITextRenderer& TextRenderer::Get() {
    static BlankTextRenderer headless;
    return Current() ? *Current() : headless;
}

// The renderer must stay alive until another call replaces it.
void TextRenderer::Set(ITextRenderer* renderer) { Current() = renderer; }

}  // namespace platform
