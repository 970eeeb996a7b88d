#include "combat/war_text.h"

#include "combat/war_state.h"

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

std::string T(int n) { return warstate::State().GetText("_GAMETEXT" + std::to_string(n)); }

std::string FormatedAmount(long long amount) {
    const bool negative = amount < 0;
    std::string digits = std::to_string(amount);
    if (negative) digits.erase(0, 1);
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

}  // namespace gridfront::wartext
