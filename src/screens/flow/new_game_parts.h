#pragma once
// Small pieces the new-game screens and their pickers share: boxes of their layout, the facts of a
// map, the saved language and amounts.
#include <string>

#include "localisation/language.h"
#include "platform/widgets.h"

namespace gridfront::new_game {

int LangID();
std::string Amount(int value);

// A box from x0 to x1 (fractions of the parent's width) over the parent's whole height.
void Columns(platform::Widget& w, float x0, float x1, float gapLeft = 0, float gapRight = 0);
// A band of the parent's width at y, h points high.
void Band(platform::Widget& w, float y, float h, float inset = 0);
// An icon's place at the end of a list row.
void AtRowEnd(platform::Widget& w);

// The facts of a map from the catalogue, one per line.
std::string MapFacts(const LanguageData& data, int map, bool withSizeText);

}  // namespace gridfront::new_game
