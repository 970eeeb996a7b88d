#pragma once
// Helpers for the tests of the news and information texts.
//
// IdLanguage is a language in which every game text reads as its own number in brackets, "[10722]",
// and a text that a composer fills reads as its number followed by its placeholders,
// "[10738 {targetCountry}]". A composed text then shows which texts were joined, in which order and
// with what: "[10738 Westmark]\r\n[10722]". The other entries (names of languages, generals and
// admirals) hold their own field names.
//
// EnglishTextFaults checks the shipped English texts against the same table.
#include <string>
#include <string_view>
#include <vector>

#include "localisation/test_language.h"

namespace gridfront::testing_texts {

// A text a composer can pick and the placeholders it fills into it (none for a text taken as it is).
struct TextFill {
    int id;
    std::vector<std::string_view> placeholders;
};
using TextFills = std::vector<TextFill>;

// While it lives, every lookup of a text answers from it (the language files are not read).
class IdLanguage {
public:
    explicit IdLanguage(const TextFills& fills = {});
    // Gives game text n a wording of the test's own ("" for an empty text).
    void Set(int id, std::string text);
    const LanguageData& Table() const { return language_.Table(); }

private:
    ScopedTestLanguage language_;
};

// The form IdLanguage gives text n when its placeholders are filled with these values in turn:
// Filled(11247, {"Ostland", "5"}) is "[11247 Ostland 5]".
std::string Filled(int id, const std::vector<std::string_view>& values = {});

// What is wrong with a language's texts of the table, one line each: a text that is empty, that
// lacks a placeholder listed for it, or that holds a placeholder in braces not listed for it.
// An id listed twice with different placeholders is a fault of the table.
std::vector<std::string> TextFaults(const LanguageData& language, const TextFills& fills);
// The same for the English file shipped with the game.
std::vector<std::string> EnglishTextFaults(const TextFills& fills);

}  // namespace gridfront::testing_texts
