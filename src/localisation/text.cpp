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

ScopedTestLanguage::ScopedTestLanguage(std::initializer_list<std::pair<std::string_view, std::string_view>> texts)
    : table_(LanguageData::WithOwnFieldNames()), previous_(testTable) {
    for (const auto& [id, text] : texts)
        if (const auto position = LanguageData::PositionOf(id)) table_.SetText(*position, std::string(text));
    testTable = &table_;
}

ScopedTestLanguage::~ScopedTestLanguage() { testTable = previous_; }

}  // namespace gridfront
