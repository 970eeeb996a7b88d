#pragma once
// Shown texts by id. Every text the game shows comes from the current language's file, looked up
// by its id ("_GAMETEXT10058", "_TEXT_LANG_1", ...).
#include <string>
#include <string_view>

namespace gridfront {

// The current language's text for an id; the empty text for an id the game does not know.
const std::string& GameText(std::string_view id);
// The id of numbered game text n: "_GAMETEXT" followed by the number.
std::string GameTextId(int number);

// Replaces every occurrence of `from` in the text, left to right.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
// Every written "\n" (a backslash and an n, as the language files hold it) becomes a line break.
std::string LineBreaks(std::string text);

}  // namespace gridfront
