/*
 * Turns UTF-8 text into the order and letter forms that a strictly left-to-right renderer can
 * draw. ShapeForDisplay decodes the whole text to code points, cuts it at line feeds, passes each
 * line through ShapeLine and encodes the result again. Working on code points gives fribidi's
 * arrays one entry per character. Lines are shaped one by one, so reordering never moves a
 * character to another line.
 */
#include "platform/text_shaping.h"

#include <fribidi.h>

#include <vector>

namespace platform {
namespace {

std::u32string DecodeUtf8(std::string_view in) {
    std::u32string out;
    out.reserve(in.size());
    std::size_t i = 0;
    while (i < in.size()) {
        const auto b = static_cast<unsigned char>(in[i]);
        int extra = 0;
        char32_t cp = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1, cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, cp = b & 0x07;
        } else {
            // A continuation byte without a lead, or a byte from 0xF8 up, starts no character.
            // Each failure skips one byte only, so what follows is still read: E2 41 42 gives
            // U+FFFD, A, B.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        if (extra > 0 && i + static_cast<std::size_t>(extra) >= in.size()) {  // cut off at the end
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(in[i + k]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        // The least code point each length may hold, which turns down overlong forms: C0 80
        // decodes to 0, below 0x80, and gives two U+FFFD, one for each byte.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Splits the code point into groups of six bits, the lowest last: U+0633 becomes D8 B3.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool IsArabicMark(char32_t c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670; }

// One line, no line feed inside, in logical order -> display order.
std::u32string ShapeLine(std::u32string line, const ShapingOptions& options) {
    // Both edits come before the arrays below are sized. The digits must also change before their
    // types are read, since the algorithm classes Eastern digits as Arabic numbers and 0-9 as
    // European ones.
    if (!options.keepDiacritics) std::erase_if(line, IsArabicMark);
    if (options.easternArabicDigits)
        for (auto& c : line)
            if (c >= U'0' && c <= U'9') c = 0x0660 + (c - U'0');
    if (line.empty()) return line;

    const auto len = static_cast<FriBidiStrIndex>(line.size());
    std::vector<FriBidiChar> chars(line.begin(), line.end());
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> levels(line.size());
    std::vector<FriBidiArabicProp> joining(line.size());

    fribidi_get_bidi_types(chars.data(), len, types.data());
    fribidi_get_bracket_types(chars.data(), len, types.data(), brackets.data());
    // Goes in as the fallback direction and comes back as the one found, which the reordering
    // needs.
    FriBidiParType base = FRIBIDI_PAR_WRTL;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &base, levels.data()) == 0)
        return line;  // only on allocation failure: show the text as it is

    // Shaping works on the logical order; reordering comes after.
    const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    // The order matters: the joining types are read first, then each letter's form is worked out
    // from its neighbours, and only then are those forms written into chars.
    fribidi_get_joining_types(chars.data(), len, joining.data());
    fribidi_join_arabic(types.data(), len, levels.data(), joining.data());
    fribidi_shape(flags, levels.data(), len, joining.data(), chars.data());
    if (fribidi_reorder_line(flags, types.data(), len, 0, base, levels.data(), chars.data(), nullptr) == 0)
        return line;

    std::u32string out;
    out.reserve(chars.size());
    // Lam and alef joined into one ligature leave a spare place, so the result can be shorter than
    // the line. A U+FEFF from the text itself goes too.
    for (FriBidiChar c : chars)
        if (c != 0xFEFF) out.push_back(static_cast<char32_t>(c));  // fribidi's mark for a removed character
    return out;
}

}  // namespace

std::string ShapeForDisplay(std::string_view text, ShapingOptions options) {
    const std::u32string all = DecodeUtf8(text);
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t start = 0;
    while (start <= all.size()) {
        std::size_t end = all.find(U'\n', start);
        if (end == std::u32string::npos) end = all.size();
        std::u32string line = all.substr(start, end - start);
        // A carriage return before the line feed stays at the line's end, outside the reordering.
        const bool cr = !line.empty() && line.back() == U'\r';
        if (cr) line.pop_back();
        for (char32_t c : ShapeLine(std::move(line), options)) AppendUtf8(out, c);
        if (cr) out.push_back('\r');
        // The last line has no line feed of its own, so none is added.
        if (end == all.size()) break;
        out.push_back('\n');
        start = end + 1;
    }
    return out;
}

}  // namespace platform
