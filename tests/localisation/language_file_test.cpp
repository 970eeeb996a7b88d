/*
 * Parses language files built as strings in memory and checks which text lands at which position.
 * A text is found by where its node stands under the root, so several tests number the entries
 * ("e1", "e2") and then ask for a field to see which entry it got. `LanguageData` translates
 * between field names and positions, `ParseLanguageFile` fills the positions, and its `problem`
 * string says what was wrong, or is empty for a complete file.
 */
#include <gtest/gtest.h>

#include <string>

#include "localisation/language_data.h"

namespace gridfront {
namespace {

// A language file whose every entry holds its position ("e1", "e2", ...), with optional
// text inserted before the given entry.
std::string File(int entries, int insertBefore = 0, const std::string& inserted = "", const std::string& element = "s") {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n";
    // Counting starts at 1, as positions do, so the default `insertBefore` of 0 inserts nothing.
    for (int i = 1; i <= entries; ++i) {
        if (i == insertBefore) xml += inserted + "\n";
        xml += "  <" + element + ">e" + std::to_string(i) + "</" + element + ">\n";
    }
    return xml + "</resources>\n";
}

// The numbers of a group run on from its start: _GAMETEXT10998 is at 10998 - 9998 = 1000, and
// _GENERALNAME100 at 2042 + 100 = 2142. The language names skip 38 and 39, so 37 sits at 2039 and
// 40 follows at 2040.
TEST(LanguageFile, FieldsSitWhereTheTableSays) {
    struct Case {
        const char* field;
        int position;
    } cases[] = {
        {"app_name", 1},           {"_GAMETEXT10000", 2},    {"_GAMETEXT10998", 1000}, {"_GAMETEXT12000", 2002},
        {"_TEXT_LANG_1", 2003},    {"_TEXT_LANG_37", 2039},  {"_TEXT_LANG_40", 2040},  {"_TEXT_LANG_42", 2042},
        {"_GENERALNAME1", 2043},   {"_GENERALNAME100", 2142}, {"_ADMIRALNAME1", 2143}, {"_ADMIRALNAME100", 2242},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageData::PositionOf(c.field), c.position) << c.field;
        EXPECT_EQ(LanguageData::FieldName(c.position), c.field);
    }
    // The gap in the language names, numbers just outside a group, a leading zero, a missing
    // underscore and an empty name must all give no position.
    for (const char* unknown : {"_TEXT_LANG_38", "_TEXT_LANG_39", "_TEXT_LANG_43", "_GAMETEXT9999", "_GAMETEXT12001",
                                "_GAMETEXT010058", "_GENERALNAME0", "_ADMIRALNAME101", "GAMETEXT10058", ""})
        EXPECT_FALSE(LanguageData::PositionOf(unknown)) << unknown;
    // Every position has one name, and that name leads back to it.
    for (int p = 1; p <= LanguageData::kEntryCount; ++p) ASSERT_EQ(LanguageData::PositionOf(LanguageData::FieldName(p)), p);
}

TEST(LanguageFile, ChildrenFillPositionsInOrder) {
    const auto parsed = ParseLanguageFile(File(LanguageData::kEntryCount));
    EXPECT_EQ(parsed.problem, "");
    EXPECT_EQ(parsed.data.Field("app_name"), "e1");
    EXPECT_EQ(parsed.data.Field("_GAMETEXT10998"), "e1000");
    EXPECT_EQ(parsed.data.Field("_TEXT_LANG_1"), "e2003");
    EXPECT_EQ(parsed.data.Field("_TEXT_LANG_40"), "e2040");
    EXPECT_EQ(parsed.data.Field("_ADMIRALNAME100"), "e2242");
    EXPECT_EQ(parsed.data.filledEntries, LanguageData::kEntryCount);
}

TEST(LanguageFile, ChildrenAfterTheLastPositionAreIgnored) {
    const auto parsed = ParseLanguageFile(File(2300));
    EXPECT_EQ(parsed.problem, "");
    EXPECT_EQ(parsed.data.Field("_ADMIRALNAME100"), "e2242");
}

TEST(LanguageFile, ACommentTakesAPosition) {
    // The comment stands before e11 and takes position 11, so the later entries move down by one:
    // e11 is read at 12, and e2242 falls off the end, which leaves e2241 at the last position.
    const auto parsed = ParseLanguageFile(File(LanguageData::kEntryCount, 11, "<!--a note-->"));
    EXPECT_EQ(parsed.data.Field("_GAMETEXT10008"), "e10");
    EXPECT_EQ(parsed.data.Field("_GAMETEXT10009"), "a note");
    EXPECT_EQ(parsed.data.Field("_GAMETEXT10010"), "e11");
    EXPECT_EQ(parsed.data.Field("_ADMIRALNAME100"), "e2241");
}

TEST(LanguageFile, OtherNodeKindsTakePositionsAndBlankTextDoesNot) {
    const std::string xml =
        "<resources>\n  <a>one</a>\n  <?note two?>\n  <![CDATA[th<r>ee]]>\n  four\n  <b/>\n</resources>";
    const auto parsed = ParseLanguageFile(xml);
    EXPECT_EQ(parsed.data.Text(1), "one");
    EXPECT_EQ(parsed.data.Text(2), "two");
    EXPECT_EQ(parsed.data.Text(3), "th<r>ee");
    // Text with something besides white space keeps all the white space around it, while the blank
    // runs between the other nodes take no position.
    EXPECT_EQ(parsed.data.Text(4), "\n  four\n  ");
    EXPECT_EQ(parsed.data.Text(5), "");
    // The empty `<b/>` counts as filled, though its text is empty.
    EXPECT_EQ(parsed.data.filledEntries, 5);
}

TEST(LanguageFile, AnEntryIsAllTheTextItHolds) {
    // Text inside nested elements is joined in document order, the comment adds nothing, and
    // `&amp;` and `&#x41;` become `&` and `A`.
    const auto parsed = ParseLanguageFile(
        "<resources><s>Attack <b>now<i>!</i></b><!-- hidden --> &amp; win &#x41;\\n{money}</s></resources>");
    EXPECT_EQ(parsed.data.Text(1), "Attack now! & win A\\n{money}");  // the escape stays for the readers
}

// A huge entry is cut at the cap on a character boundary, and the file says which entries were cut.
TEST(LanguageFile, AHugeEntryIsCutAtTheCapWithoutSplittingACharacter) {
    // Two-byte letters from an odd offset, so the cap falls inside one of them.
    std::string huge = "x";
    while (huge.size() < 15u * 1024 * 1024) huge += "\xC3\xA9";
    const auto parsed = ParseLanguageFile("<resources><s>short</s><s>" + huge + "</s></resources>");
    EXPECT_EQ(parsed.data.Text(1), "short");
    const std::string& cut = parsed.data.Text(2);
    ASSERT_LE(cut.size(), LanguageData::kTextCap);
    // The letters are two bytes long, so backing up to a whole one gives away at most one byte.
    EXPECT_GE(cut.size(), LanguageData::kTextCap - 1);
    EXPECT_EQ(cut.back(), '\xA9');  // the last character is whole
    EXPECT_NE(parsed.problem.find("cut (positions 2)"), std::string::npos) << parsed.problem;
}

TEST(LanguageFile, NamesOfElementsAreNeverRead) {
    const auto a = ParseLanguageFile(File(LanguageData::kEntryCount, 0, "", "string"));
    const auto b = ParseLanguageFile(File(LanguageData::kEntryCount, 0, "", "x"));
    for (int p = 1; p <= LanguageData::kEntryCount; ++p) ASSERT_EQ(a.data.Text(p), b.data.Text(p));
}

TEST(LanguageFile, BrokenFilesSayWhatIsWrong) {
    // `filled` tells a refused file from a short one: 0 where nothing is read, but 2241 and 1
    // where entries are missing and those present are kept along with the problem. `problem` is a
    // part of the expected message, not the whole.
    struct Case {
        std::string xml;
        int filled;
        const char* problem;
    } cases[] = {
        {"<resources><s>a</s>", 0, "not well-formed"},
        {"<strings><s>a</s></strings>", 0, "root element is <strings>"},
        {"<x:resources xmlns:x=\"urn:x\"><s>a</s></x:resources>", 0, "root element is <x:resources>"},
        {"<resources xmlns=\"urn:x\"><s>a</s></resources>", 0, "not a plain <resources>"},
        {File(2241), 2241, "holds 2241 of the 2242 entries"},
        {"", 0, "not well-formed"},
        // An empty default namespace is no namespace.
        {"<resources xmlns=\"\"><s>a</s></resources>", 1, "holds 1 of the 2242 entries"},
        // Too deep to read: one entry nested 100,000 elements deep refuses the whole file.
        {"<resources><s>" + [] {
             std::string deep;
             for (int i = 0; i < 100000; ++i) deep += "<b>";
             for (int i = 0; i < 100000; ++i) deep += "</b>";
             return deep;
         }() + "</s></resources>",
         0, "nested deeper than 200"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseLanguageFile(c.xml);
        EXPECT_EQ(parsed.data.filledEntries, c.filled);
        EXPECT_NE(parsed.problem.find(c.problem), std::string::npos) << parsed.problem;
    }
}

TEST(LanguageFile, ADocumentTypeCannotPullInAnotherFile) {
    const auto parsed = ParseLanguageFile(
        "<!DOCTYPE resources [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><resources><s>&x;</s></resources>");
    // If the entity were expanded from /etc/passwd, the text would hold the name of the root
    // account found there on Unix-like systems.
    EXPECT_EQ(parsed.data.Text(1).find("root"), std::string::npos);
}

}  // namespace
}  // namespace gridfront
