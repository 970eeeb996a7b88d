// Files that would hang, exhaust or overflow a naive reader: pipes, devices, huge and deep files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/preferences.h"
#include "platform/xml.h"
#include "support/temp_dir.h"

using namespace platform;

namespace {
// A sparse file: its size costs no disk and no time to make.
void MakeSized(const std::filesystem::path& file, std::uintmax_t size) {
    // resize_file works only on an existing file, so an empty one is made first. The added length
    // reads back as zero bytes.
    testsupport::WriteFile(file, "");
    std::filesystem::resize_file(file, size);
}
// A depth of 2 gives "[[]]", which is the innermost empty array inside one more.
std::string NestedJson(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }
// A depth of 2 gives "<a><a></a></a>". There is a single outermost element, so the text is well
// formed at any depth above 0.
std::string NestedXml(std::size_t depth) {
    std::string xml;
    for (std::size_t i = 0; i < depth; ++i) xml += "<a>";
    for (std::size_t i = 0; i < depth; ++i) xml += "</a>";
    return xml;
}
}  // namespace

// Runs one table of files through the reader, each with the cap of its kind. A pipe without a
// writer would block a plain open and /dev/zero has no end, so both must be refused for what they
// are and not for their size. A link is judged by what it points to. The cap is inclusive: a file
// of exactly that size is read, one byte more is refused.
TEST(ReadWholeFile, ReadsOnlyRegularFilesWithinTheirCap) {
    testsupport::TempDir dir;
    const struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        FileKind kind;
        const char* error;  // nullptr: read whole
    } cases[] = {
        {"a plain file", [](const auto& f) { testsupport::WriteFile(f, "{}"); }, FileKind::Settings, nullptr},
        {"an empty file", [](const auto& f) { testsupport::WriteFile(f, ""); }, FileKind::Settings, nullptr},
        {"missing", [](const auto&) {}, FileKind::Save, "no such file"},
        {"a folder", [](const auto& f) { std::filesystem::create_directory(f); }, FileKind::Save, "folder"},
        {"a pipe with no writer", [](const auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, FileKind::Save,
         "not a regular file"},
        {"a link to an endless device", [](const auto& f) { std::filesystem::create_symlink("/dev/zero", f); },
         FileKind::Save, "not a regular file"},
        {"settings at the cap", [](const auto& f) { MakeSized(f, SizeCap(FileKind::Settings)); }, FileKind::Settings,
         nullptr},
        {"settings above the cap", [](const auto& f) { MakeSized(f, SizeCap(FileKind::Settings) + 1); },
         FileKind::Settings, "larger than 1 MB"},
        {"a save above the cap", [](const auto& f) { MakeSized(f, SizeCap(FileKind::Save) + 1); }, FileKind::Save,
         "larger than 64 MB"},
        {"an asset above the cap", [](const auto& f) { MakeSized(f, SizeCap(FileKind::Asset) + 1); }, FileKind::Asset,
         "larger than 16 MB"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh name, f0, f1 and so on, so that none finds the file, pipe or
        // folder of an earlier one.
        const auto file = dir / ("f" + std::to_string(n++));
        c.make(file);
        // The clock starts after the file is made, so only the read counts towards the two
        // seconds.
        const auto start = std::chrono::steady_clock::now();
        std::string error;
        const auto text = ReadWholeFile(file, c.kind, &error);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        if (c.error == nullptr) {
            // This tests that a text came back, not that it has content: an empty file must give
            // an empty text and not a failure.
            ASSERT_TRUE(text) << error;
            EXPECT_EQ(text->size(), std::filesystem::file_size(file));
        } else {
            EXPECT_FALSE(text);
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    // The shift gives 10 * 1048576 = 10485760 bytes, the least that the cap for saves may shrink
    // to.
    EXPECT_GE(SizeCap(FileKind::Save), std::size_t{10} << 20) << "a late game's save is about 3 MB";
}

// A document nested past the limit is refused before anything recursive touches it.
TEST(DeepDocuments, AreRefusedPastTheLimitAndReadUpToIt) {
    // The depths sit on both sides of the JSON limit and then go far beyond it, where a parser
    // calling itself for each level could run out of stack.
    for (std::size_t depth : {std::size_t{1}, kMaxJsonDepth, kMaxJsonDepth + 1, std::size_t{10000}, std::size_t{100000}}) {
        SCOPED_TRACE(depth);
        const bool within = depth <= kMaxJsonDepth;
        const auto json = ParseJson(NestedJson(depth));
        EXPECT_EQ(json.has_value(), within);
        if (json) {
            // Writing the value out again must give the same text, which also takes the writer
            // down to the deepest level allowed.
            EXPECT_EQ(DumpJson(*json), NestedJson(depth));
        }
        const auto xml = ParseXml(NestedXml(depth));
        // XML has a limit of its own, so the expectation is worked out from that one and not from
        // the JSON result above.
        EXPECT_EQ(xml.ok, depth <= kMaxXmlDepth) << xml.error;
        if (!xml.ok) {
            EXPECT_NE(xml.error.find("nested deeper"), std::string::npos) << xml.error;
        }
    }
    // Brackets inside texts are no nesting.
    EXPECT_TRUE(ParseJson("{\"a\":\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"}"));
    // Siblings do not add up.
    std::string wide = "[";
    // Each element is one level short of the limit and the outer array adds that level, so every
    // sibling just fits. A count that did not go down at a closing bracket would pass the limit at
    // the second sibling.
    for (int i = 0; i < 1000; ++i) wide += (i ? "," : "") + NestedJson(kMaxJsonDepth - 1);
    EXPECT_TRUE(ParseJson(wide + "]"));
    std::string wideXml = "<r>";
    // The same holds for elements: the enclosing "r" supplies the last permitted level for each of
    // the hundred.
    for (int i = 0; i < 100; ++i) wideXml += NestedXml(kMaxXmlDepth - 1);
    EXPECT_TRUE(ParseXml(wideXml + "</r>").ok);
}

TEST(Preferences, ADeepFileFallsBackToTheDefaultAndIsKeptAsideWhole) {
    for (std::size_t depth : {std::size_t{kMaxJsonDepth + 1}, std::size_t{100000}}) {
        testsupport::TempDir dir;
        ASSERT_TRUE(DataFolder::Set(dir.Path()));
        // The surrounding object is a level too, so the smaller depth here lies two past the
        // limit.
        const std::string deep = "{\"shots\":" + NestedJson(depth) + "}";
        testsupport::WriteFile(dir / std::string(Preferences::kFileName), deep);
        // Reading alone is enough to move the bad file aside: the copy is checked below before
        // anything is stored.
        EXPECT_EQ(Preferences::GetInt("shots", 7), 7);
        // The longer text is 9 + 200000 + 1 = 200010 bytes, far inside the 64 MB cap for saves.
        EXPECT_EQ(ReadWholeFile(dir / "Preferences.unreadable-1.json", FileKind::Save), deep)
            << "the unreadable file is kept aside byte for byte";
        // With the bad file out of the way, the store has to begin a new one and succeed.
        EXPECT_TRUE(Preferences::SetInt("shots", 3));
        EXPECT_EQ(Preferences::GetInt("shots"), 3);
    }
}
