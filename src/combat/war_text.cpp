#include "combat/war_text.h"

#include "localisation/text.h"
#include "rules/shown_text.h"

namespace gridfront::wartext {

std::string T(int n) { return GameText(RulesText::GameTextId(n)); }

}  // namespace gridfront::wartext
