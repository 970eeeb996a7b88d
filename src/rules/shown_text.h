#pragma once
// How the reference lookups turn a language text id into the text shown.
#include <string>
#include <string_view>

#include "localisation/text.h"

namespace gridfront::RulesText {

// The placeholder shown for an id outside a lookup's range.
inline constexpr std::string_view Unknown = "???";

// "_GAMETEXT" followed by the number; the localisation's one builder of it.
using gridfront::GameTextId;

// The current language's text for the id, each two-character "\n" turned into a line break.
std::string Shown(std::string_view id);

// Shown(id), or Unknown when the id is empty (a lookup outside its range).
std::string ShownOrUnknown(std::string_view id);

}  // namespace gridfront::RulesText
