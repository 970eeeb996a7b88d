/*
 * Answers text lookups from one of three sources, tried in order: the test table, the Language
 * instance, then a static empty string, so GameText has something to refer to in every case.
 * ScopedTestLanguage swaps the test table in for its lifetime.
 */
#include "localisation/text.h"

#include "localisation/language.h"
#include "localisation/test_language.h"

namespace gridfront {

namespace {
const LanguageData* testTable = nullptr;
}

const std::string& GameText(std::string_view id) {
    if (testTable != nullptr) return testTable->Field(id);
    if (const Language* manager = Language::Instance()) return manager->getLanguageText().Field(id);
    static const std::string empty;
    return empty;
}

std::string GameTextId(int number) { return "_GAMETEXT" + std::to_string(number); }

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty search text matches without moving start forward, so the loop below would never
    // end.
    if (from.empty()) return text;
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out.append(to);
        // The search resumes behind the match in the source text, so inserted text is never
        // matched again.
        start = at + from.size();
    }
    out.append(text, start, std::string::npos);
    return out;
}

std::string LineBreaks(std::string text) { return ReplaceAll(std::move(text), "\\n", "\n"); }

ScopedTestLanguage::ScopedTestLanguage(std::initializer_list<std::pair<std::string_view, std::string_view>> texts)
    : table_(LanguageData::WithOwnFieldNames()), previous_(testTable) {
    for (const auto& [id, text] : texts) SetText(id, std::string(text));
    testTable = &table_;
}

// Putting the earlier table back lets these scopes nest, provided they end in reverse order.
ScopedTestLanguage::~ScopedTestLanguage() { testTable = previous_; }

void ScopedTestLanguage::SetText(std::string_view fieldName, std::string text) {
    if (const auto position = LanguageData::PositionOf(fieldName)) table_.SetText(*position, std::move(text));
}

}  // namespace gridfront
