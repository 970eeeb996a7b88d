#include "combat/war_text.h"

#include "localisation/text.h"
#include "rules/shown_text.h"

namespace gridfront::wartext {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

std::string LineBreaks(std::string text) {
    ReplaceAll(text, "\\n", "\n");
    return text;
}

std::string T(int n) { return GameText(RulesText::GameTextId(n)); }

}  // namespace gridfront::wartext
