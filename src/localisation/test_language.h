#pragma once
// For tests of the readers of texts: while one of these lives, GameText answers from a small
// table in which every entry holds its own id ("_GAMETEXT10058" -> "_GAMETEXT10058"), unless a
// text is given for it. The language files are not read.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "localisation/language_data.h"

namespace gridfront {

class ScopedTestLanguage {
public:
    explicit ScopedTestLanguage(std::initializer_list<std::pair<std::string_view, std::string_view>> texts = {});
    ~ScopedTestLanguage();
    ScopedTestLanguage(const ScopedTestLanguage&) = delete;
    ScopedTestLanguage& operator=(const ScopedTestLanguage&) = delete;

    const LanguageData& Table() const { return table_; }
    // Gives one entry a text of the test's own; a name the table has no field for changes nothing.
    void SetText(std::string_view fieldName, std::string text);

private:
    LanguageData table_;
    const LanguageData* previous_;
};

}  // namespace gridfront
