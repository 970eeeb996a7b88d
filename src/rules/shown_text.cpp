#include "rules/shown_text.h"

#include "localisation/text.h"

namespace gridfront::RulesText {

std::string GameTextId(int number) { return "_GAMETEXT" + std::to_string(number); }

std::string Shown(std::string_view id) {
    const std::string& text = GameText(id);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string ShownOrUnknown(std::string_view id) { return id.empty() ? std::string(Unknown) : Shown(id); }

}  // namespace gridfront::RulesText
