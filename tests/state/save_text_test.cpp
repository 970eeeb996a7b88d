// Texts in the save file: escapes and bytes that are no UTF-8 read as U+FFFD, and only
// well-formed UTF-8 is written.
#include <gtest/gtest.h>

#include "state/save_data.h"
#include "state/save_json.h"

using namespace gridfront;

namespace {
// Checks the string reader and writer of the save format byte by byte. ReadText() hands one JSON
// string to a Reader, and Written() returns what a Writer makes of a text, quotes included. The
// last test also sends a damaged name through a whole save to show that the repaired text is
// stable.
const std::string kFFFD = "\xEF\xBF\xBD";

std::string ReadText(const std::string& json) {
    savejson::Reader r(json);
    std::string s;
    EXPECT_TRUE(r.ReadString(s)) << json;
    // Without this, a reader that stopped early, before the closing quote, would still pass.
    EXPECT_TRUE(r.AtEnd()) << json;
    return s;
}
std::string Written(const std::string& text) {
    std::string out;
    savejson::Writer w(out);
    w.String(text);
    return out;
}
}  // namespace

TEST(SaveText, EscapesAndStrayBytesReadAsReplacementCharacters) {
    // Stray bytes are replaced one by one, so the two-byte slash gives two marks and the encoded
    // surrogate three, while a lone surrogate escape gives one.
    const struct {
        const char* name;
        std::string json;
        std::string text;
    } cases[] = {
        {"a pair", R"("\uD83D\uDE00")", "\xF0\x9F\x98\x80"},
        {"a high surrogate before another escape", R"("\uD83D\u0041")", kFFFD + "A"},
        {"a high surrogate before a high one", R"("\uD83D\uD83D\uDE00")", kFFFD + "\xF0\x9F\x98\x80"},
        {"a high surrogate at the end", R"("x\uD83D")", "x" + kFFFD},
        {"a high surrogate before text", R"("\uD83Dab")", kFFFD + "ab"},
        {"a lone low surrogate", R"("\uDE00b")", kFFFD + "b"},
        {"a stray continuation byte", "\"a\x80z\"", "a" + kFFFD + "z"},
        {"a byte that starts nothing", "\"\xFF\"", kFFFD},
        {"an overlong slash", "\"\xC0\xAF\"", kFFFD + kFFFD},
        {"an encoded surrogate", "\"\xED\xA0\x80\"", kFFFD + kFFFD + kFFFD},
        {"beyond U+10FFFF", "\"\xF4\x90\x80\x80\"", kFFFD + kFFFD + kFFFD + kFFFD},
        {"cut short at the end", "\"ab\xE2\x82\"", "ab" + kFFFD + kFFFD},
        {"well-formed text", "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadText(c.json), c.text) << c.name;
}

TEST(SaveText, OnlyWellFormedUtf8IsWrittenAndItRoundTrips) {
    // The literal is split because b is a hex digit and would be taken into the escape \xFF.
    EXPECT_EQ(Written("a\xFF" "b"), "\"a" + kFFFD + "b\"");
    EXPECT_EQ(Written("\xE2\x82"), "\"" + kFFFD + kFFFD + "\"");
    EXPECT_EQ(Written("\xC3\xA9\x01"), "\"\xC3\xA9\\u0001\"");
    // A country name with stray bytes, set in memory, is written clean and then reads back the same.
    SaveData save;
    save.game.tblPlayerData.push_back({});
    save.game.tblPlayerData[0].CountryName = "Ru\xFFritania\xF0\x9F";
    const std::string first = WriteSaveJson(save);
    const auto read = ReadSaveJson(first);
    ASSERT_TRUE(read.save) << read.error;
    EXPECT_EQ(read.save->game.tblPlayerData[0].CountryName, "Ru" + kFFFD + "ritania" + kFFFD + kFFFD);
    // The first write has already replaced the bad bytes, so the second finds nothing to change.
    EXPECT_EQ(WriteSaveJson(*read.save), first);
}
