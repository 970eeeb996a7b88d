#include <gtest/gtest.h>

#include <string>

#include "localisation/language.h"
#include "platform/text_shaping.h"

namespace gridfront {
namespace {

class DisplayText : public ::testing::Test {
protected:
    void TearDown() override { Language::GlobalLanguageVariable = 0; }
    static std::string Prepare(int language, std::string_view text) {
        Language::GlobalLanguageVariable = language;
        return Language::checkLanguageDirection(0, text);
    }
};

TEST_F(DisplayText, EscapesBecomeLineBreaksInLeftToRightLanguages) {
    struct Case {
        int language;
        const char* in;
        const char* out;
    } cases[] = {
        {1, "First\\nSecond", "First\nSecond"},
        {1, "a\\b", "ab"},
        {1, "a\\\\nb", "a\nb"},  // two backslashes and n: one line feed
        {1, "end\\", "end"},
        {23, "\u10E5\\n\u10D0", "\u10E5\n\u10D0"},  // Georgian: no reordering
        {35, "\u0E44\u0E17\u0E22\\n1", "\u0E44\u0E17\u0E22\n1"},
        {0, "x\\ny", "x\ny"},
    };
    for (const auto& c : cases) EXPECT_EQ(Prepare(c.language, c.in), c.out) << c.in;
}

// The four right-to-left languages: shaped, joined letters in display order.
TEST_F(DisplayText, RightToLeftSentencesComeOutShapedInDisplayOrder) {
    struct Case {
        int language;
        const char* in;
        const char* out;
    } cases[] = {
        // Arabic "peace": seen initial, lam-alef ligature, meem isolated; read from the right.
        {2, "\u0633\u0644\u0627\u0645", "\uFEE1\uFEFC\uFEB3"},
        // Arabic "hello world"
        {2, "\u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645",
         "\uFEE2\uFEDF\uFE8E\uFECC\uFEDF\uFE8E\uFE91 \uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
        // Persian "Iran": the Farsi yeh is drawn as a joined, dotted yeh.
        {18, "\u0627\u06CC\u0631\u0627\u0646", "\uFEE5\uFE8D\uFEAE\uFEF3\uFE8D"},
        // Persian "houses", heh before a zero width non-joiner stays apart.
        {18, "\u062E\u0627\u0646\u0647\u200C\u0647\u0627", "\uFE8E\uFEEB\uFEE9\uFEE5\uFE8E\uFEA7"},
        // Hebrew "hello world": reordered only.
        {3, "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD", "\u05DD\u05DC\u05D5\u05E2 \u05DD\u05D5\u05DC\u05E9"},
        // Urdu "Pakistan"
        {22, "\u067E\u0627\u06A9\u0633\u062A\u0627\u0646", "\uFEE5\uFE8E\uFE98\uFEB4\uFB90\uFE8E\uFB58"},
        // Lines keep their order; a number keeps its digits' order within the line.
        {2, "\u0633\u0644\u0627\u0645 12\\n\u0644\u0627", "12 \uFEE1\uFEFC\uFEB3\n\uFEFB"},
    };
    for (const auto& c : cases) EXPECT_EQ(Prepare(c.language, c.in), c.out) << c.in;
}

TEST_F(DisplayText, OnlyTheArabicScriptLanguagesGetTheLetterSubstitutions) {
    Language::GlobalLanguageVariable = 2;
    // Arabic yeh between two letters: after the substitution it is still drawn dotted and joined.
    EXPECT_EQ(Language::checkLanguageDirection(0, "\u0628\u064A\u062A"), "\uFE96\uFEF4\uFE91");
    // Hebrew skips them: a yeh goes to the shaper untouched (final yeh form, not alef maksura).
    Language::GlobalLanguageVariable = 3;
    EXPECT_EQ(Language::checkLanguageDirection(0, "\u0628\u064A"), "\uFEF2\uFE91");
}

TEST(FixPersian, SubstitutionsRunInOrder) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"\u0647\u200C", "\uFEE9"},
        {"%%%%%%%%%", "\uFEE9"},
        {"\u06CC\u064A", "\u0649\u0649"},
        {"\uFEF2", "\uFEF0"},
        {"\u0647 \u200C", "\u0647 \u200C"},
        {"abc", "abc"},
    };
    for (const auto& c : cases) EXPECT_EQ(Language::FixPersian(c.in), c.out) << c.in;
}

TEST(TextShaping, OptionsAndOddInput) {
    // Vowel marks stay by default and stay after their letter in display order.
    EXPECT_EQ(platform::ShapeForDisplay("\u0628\u064E"), "\uFE8F\u064E");
    EXPECT_EQ(platform::ShapeForDisplay("\u0628\u064E", {.keepDiacritics = false}), "\uFE8F");
    EXPECT_EQ(platform::ShapeForDisplay("\u0628 12", {.easternArabicDigits = true}), "\u0661\u0662 \uFE8F");
    EXPECT_EQ(platform::ShapeForDisplay("\u0628 12"), "12 \uFE8F");
    // A line without Arabic-script letters keeps its order; brackets mirror in a right-to-left line.
    EXPECT_EQ(platform::ShapeForDisplay("Attack (3)!"), "Attack (3)!");
    EXPECT_EQ(platform::ShapeForDisplay("\u05D0(\u05D1)"), "(\u05D1)\u05D0");
    EXPECT_EQ(platform::ShapeForDisplay(""), "");
    EXPECT_EQ(platform::ShapeForDisplay("\n\n"), "\n\n");
    EXPECT_EQ(platform::ShapeForDisplay("\u05D0\u05D1\r\n\u05D2"), "\u05D1\u05D0\r\n\u05D2");
    EXPECT_EQ(platform::ShapeForDisplay("a\xFF" "b\xE2\x82"), "a\uFFFDb\uFFFD\uFFFD");
}

}  // namespace
}  // namespace gridfront
