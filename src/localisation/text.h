#pragma once
// Shown texts by id. Every text the game shows comes from the current language's file, looked up
// by its id ("_GAMETEXT10058", "_TEXT_LANG_1", ...).
#include <string>
#include <string_view>

namespace gridfront {

// The current language's text for an id; the empty text for an id the game does not know.
const std::string& GameText(std::string_view id);

}  // namespace gridfront
