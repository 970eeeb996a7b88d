/*
 * Resolves text ids to shown text through the localisation, with a placeholder for empty ids.
 */
#include "rules/shown_text.h"

#include "localisation/text.h"

namespace gridfront::RulesText {

std::string Shown(std::string_view id) { return LineBreaks(GameText(id)); }

std::string ShownOrUnknown(std::string_view id) { return id.empty() ? std::string(Unknown) : Shown(id); }

}  // namespace gridfront::RulesText
