#pragma once
// Small pieces the new-game screens and their pickers share: the facts of a map, the saved
// language and amounts.
#include <string>

#include "localisation/language.h"

namespace gridfront::new_game {

int LangID();
std::string Amount(int value);

// The facts of a map from the catalogue, one per line.
std::string MapFacts(const LanguageData& data, int map, bool withSizeText);

}  // namespace gridfront::new_game
