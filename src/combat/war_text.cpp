/*
 * Looks up a numbered text by building its text id.
 */
#include "combat/war_text.h"

#include "localisation/text.h"

namespace gridfront::wartext {

std::string T(int n) { return GameText(GameTextId(n)); }

}  // namespace gridfront::wartext
