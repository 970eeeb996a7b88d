#pragma once
// Text helpers of the war, spy and diplomacy catalogues.
#include <string>
#include <string_view>
#include <utility>

#include "localisation/text.h"

namespace gridfront::wartext {

// Replaces every occurrence of `from` in the text, in place.
inline void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    text = gridfront::ReplaceAll(std::move(text), from, to);
}
// Every written "\n" (a backslash and an n, as the language files hold it) becomes a line break.
using gridfront::LineBreaks;
// The current language's text with id _GAMETEXT<n>.
std::string T(int n);

}  // namespace gridfront::wartext
