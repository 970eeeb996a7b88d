// The test language of the news tests and the check of the English texts against a composer's table.
#include "texts/id_language.h"

#include <gtest/gtest.h>

#include "localisation/text.h"

namespace gridfront::testing_texts {
namespace {

TEST(IdLanguage, EveryGameTextReadsAsItsNumberAndItsPlaceholders) {
    IdLanguage language({{10738, {"{targetCountry}"}}, {11247, {"{primaryCountry}", "{missilesLaunched}"}}});
    // Ids absent from the table still read as their bare number.
    EXPECT_EQ(GameText("_GAMETEXT10000"), "[10000]");
    EXPECT_EQ(GameText("_GAMETEXT12000"), "[12000]");
    EXPECT_EQ(GameText("_GAMETEXT10738"), "[10738 {targetCountry}]");
    // Only the named placeholder is replaced; the other stays visible, so a composer that forgets
    // one shows up in the result.
    EXPECT_EQ(ReplaceAll(GameText("_GAMETEXT11247"), "{missilesLaunched}", "5"), "[11247 {primaryCountry} 5]");
    EXPECT_EQ(Filled(11247, {"Ostland", "5"}), "[11247 Ostland 5]");
    // An entry outside the numbered game texts holds its own field name.
    EXPECT_EQ(GameText("_TEXT_LANG_1"), "_TEXT_LANG_1");
    language.Set(11234, "");
    EXPECT_EQ(GameText("_GAMETEXT11234"), "");
}

TEST(IdLanguage, TextFaultsNameEveryMismatch) {
    IdLanguage language;
    language.Set(10001, "Ready.");
    language.Set(10002, "{a} met {b}.");
    language.Set(10003, "{a} met {c}.");
    language.Set(10004, "");
    // 10003 lists {b} but holds {c}, which makes two faults. 10001 is listed a second time with
    // {a}; the first, empty listing stays in force, so "Ready." is not also blamed for lacking
    // {a}. The double listing is reported before the faults of the texts, though it stands last
    // here.
    const auto faults = TextFaults(language.Table(), {{10001, {}}, {10002, {"{a}", "{b}"}}, {10003, {"{a}", "{b}"}},
                                                      {10004, {}}, {10001, {"{a}"}}});
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "_GAMETEXT10001: listed twice with different placeholders",
                          "_GAMETEXT10003: lacks {b} in \"{a} met {c}.\"",
                          "_GAMETEXT10003: holds {c}, which is never filled, in \"{a} met {c}.\"",
                          "_GAMETEXT10004: no text",
                      }));
}

}  // namespace
}  // namespace gridfront::testing_texts
