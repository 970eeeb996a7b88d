#pragma once
// Arabic-script shaping and bidirectional reordering (fribidi underneath) for renderers that draw
// characters strictly left to right.
#include <string>
#include <string_view>

namespace platform {

struct ShapingOptions {
    bool keepDiacritics = true;       // false drops the Arabic vowel marks
    bool easternArabicDigits = false;  // true writes 0-9 as Eastern Arabic-Indic digits
};

// The UTF-8 text in display order for a left-to-right renderer: each line (lines end at line
// feeds, which are kept, as is their order) is reordered by the bidirectional algorithm, with
// Arabic-script letters in their contextual joined forms and ligatures. A line takes its reading
// direction from its first strong letter and reads right to left when it has none. Invalid UTF-8
// bytes come out as U+FFFD.
std::string ShapeForDisplay(std::string_view text, ShapingOptions options = {});

}  // namespace platform
