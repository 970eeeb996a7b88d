#pragma once
// Text helpers of the war, spy and diplomacy catalogues.
#include <string>
#include <string_view>

namespace gridfront::wartext {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to);
// Every written "\n" (a backslash and an n, as the language files hold it) becomes a line break.
std::string LineBreaks(std::string text);
// The current language's text with id _GAMETEXT<n>.
std::string T(int n);

}  // namespace gridfront::wartext
