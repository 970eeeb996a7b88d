/*
 * Checks that a whole-file write replaces its target in one step and leaves no temporary file
 * behind, that setting the data folder creates and tidies it, and that integer preferences outlive
 * bad JSON on disk. Each test works in a temporary folder of its own, so counts of the files in it
 * are exact. The data folder is process-wide state through which the preferences file is found, so
 * it has to be set before Preferences is used.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <limits>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/preferences.h"
#include "support/temp_dir.h"

using namespace platform;

namespace {
// Counts the direct entries of the folder, names with a leading dot included, so a forgotten
// hidden temporary file shows up in the total.
std::size_t FilesIn(const std::filesystem::path& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}
}  // namespace

TEST(AtomicWrite, ReplacesTheWholeFile) {
    testsupport::TempDir dir;
    const auto file = dir / "Save.json";
    // The first text is longer than the second, so writing in place without cutting the file short
    // would leave a tail behind and fail the comparison below.
    ASSERT_TRUE(WriteFileAtomic(file, "first version, rather long"));
    ASSERT_TRUE(WriteFileAtomic(file, "second"));
    EXPECT_EQ(ReadWholeFile(file), "second");
    EXPECT_EQ(FilesIn(dir.Path()), 1u);
}

TEST(AtomicWrite, AFailureHalfWayLeavesThePreviousFileWhole) {
    for (WriteFault fault : {WriteFault::HalfWritten, WriteFault::BeforeRename}) {
        testsupport::TempDir dir;
        const auto file = dir / "Save.json";
        ASSERT_TRUE(WriteFileAtomic(file, "{\"good\":true}"));
        // Armed only after the good write has landed, because the fault hits the next write,
        // whichever that is.
        InjectWriteFaultForTests(fault);
        std::string error;
        // The new content is 10000 bytes against 13 old ones, so even a partly written target
        // could not pass for the previous file.
        EXPECT_FALSE(WriteFileAtomic(file, std::string(10000, 'x'), &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(ReadWholeFile(file), "{\"good\":true}");
        EXPECT_EQ(FilesIn(dir.Path()), 1u) << "the temporary file must be gone";
        // The fault was for one write only.
        EXPECT_TRUE(WriteFileAtomic(file, "next"));
    }
}

TEST(AtomicWrite, ReportsAFolderThatDoesNotExist) {
    testsupport::TempDir dir;
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(dir / "missing" / "Save.json", "x", &error));
    // Matching one word ties the failure to the temporary file step and leaves the rest of the
    // message free to change.
    EXPECT_NE(error.find("temporary"), std::string::npos);
    EXPECT_FALSE(ReadWholeFile(dir / "missing" / "Save.json"));
}

TEST(DataFolder, IsCreatedWhenMissing) {
    testsupport::TempDir dir;
    // Neither "a" nor "b" exists yet, so Set has to create the parents as well as the last folder.
    ASSERT_TRUE(DataFolder::Set(dir / "a" / "b"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a" / "b"));
    EXPECT_EQ(DataFolder::File("Save.json"), dir / "a" / "b" / "Save.json");
    testsupport::WriteFile(dir / "plain", "x");
    // A regular file already holds the name, so no folder can be made there and Set has to return
    // false.
    EXPECT_FALSE(DataFolder::Set(dir / "plain"));
}

// Temporary files of writes killed midway are removed when the data folder is set; a living
// writer's file, the game's own files and names that only look alike stay.
TEST(DataFolder, SettingItRemovesTheTemporaryFilesOfDeadWriters) {
    testsupport::TempDir dir;
    // The parent process is alive for as long as the test runs and is not the test process itself,
    // so its number stands for another running writer.
    const std::string alive = std::to_string(::getppid());
    // The flag says whether the file must survive. Names that may be removed follow one pattern: a
    // dot, the target's name, ".tmp.", a process number, a dot and a counter made of digits.
    const std::vector<std::pair<std::string, bool>> files = {
        {".Save.json.tmp.999999999.0", false},     // no such process
        {".Save.json.tmp.999999999.17", false},
        {".settings.json.tmp.999999998.3", false},
        {".Save.json.tmp." + alive + ".0", true},  // a write in progress elsewhere
        {"Save.json", true},
        {".Save.json.tmp.12x.0", true},            // not a name the writer makes
        {"Save.json.tmp.999999999.0", true},
        {".Save.json.tmp.999999999.", true},
    };
    for (const auto& [name, kept] : files) testsupport::WriteFile(dir / name, "x");
    for (int i = 0; i < 1000; ++i) testsupport::WriteFile(dir / (".Save.json.tmp.999999997." + std::to_string(i)), "x");
    ASSERT_TRUE(DataFolder::Set(dir.Path()));
    for (const auto& [name, kept] : files) EXPECT_EQ(std::filesystem::exists(dir / name), kept) << name;
    // Of 1008 files, the three dead ones in the table and the thousand made by the loop are gone,
    // which leaves the five marked true.
    EXPECT_EQ(FilesIn(dir.Path()), 5u);
}

// A numbered file name starts at the stored counter, skips names in use and wraps past the largest
// int instead of overflowing.
TEST(DataFolder, FreeFileNumbersNeverOverflowOrReuseAName) {
    testsupport::TempDir dir;
    constexpr int kMax = std::numeric_limits<int>::max();
    for (const char* name : {"shot5.png", "shot6.png", "shot2147483647.png", "shot0.png"})
        testsupport::WriteFile(dir / name, "x");
    // 5 and 6 are both taken, so the search moves on to 7.
    EXPECT_EQ(FreeFileNumber(dir.Path(), "shot", ".png", 5), 7);
    EXPECT_EQ(FreeFileNumber(dir.Path(), "shot", ".png", 4), 4);
    // The largest int is taken, the search goes on at 0, which is taken as well, and ends at 1.
    EXPECT_EQ(FreeFileNumber(dir.Path(), "shot", ".png", kMax), 1);  // past the largest, from 0 again
    // A negative counter must not end up in a file name. 0 is in use here, so the first free
    // number is 1.
    EXPECT_EQ(FreeFileNumber(dir.Path(), "shot", ".png", -3), 1);
    EXPECT_EQ(NextFileNumber(kMax), 0);
    EXPECT_EQ(NextFileNumber(41), 42);
}

TEST(Preferences, NumbersSurviveAndBadFilesFallBackToTheDefault) {
    testsupport::TempDir dir;
    // Kept so that the process-wide folder can be put back at the end of the test.
    const auto previous = DataFolder::Path();
    ASSERT_TRUE(DataFolder::Set(dir.Path()));
    const auto file = DataFolder::File(Preferences::kFileName);
    EXPECT_EQ(Preferences::GetInt("ScreenShot"), 0);
    EXPECT_EQ(Preferences::GetInt("ScreenShot", 7), 7);
    ASSERT_TRUE(Preferences::SetInt("ScreenShot", 3));
    ASSERT_TRUE(Preferences::SetInt("Other", -5));
    EXPECT_EQ(Preferences::GetInt("ScreenShot"), 3);
    // The second store must add to the file rather than replace it, so both keys are read back
    // after both stores.
    EXPECT_EQ(Preferences::GetInt("Other"), -5);
    // Each text fails in its own way: no JSON at all, an array where an object is needed, a number
    // held as text, a fraction, and a whole number beyond the range of int.
    for (const char* bad : {"not json", "[1, 2]", "{\"ScreenShot\": \"3\"}", "{\"ScreenShot\": 1.5}",
                            "{\"ScreenShot\": 99999999999}"}) {
        ASSERT_TRUE(WriteFileAtomic(file, bad));
        EXPECT_EQ(Preferences::GetInt("ScreenShot", 0), 0) << bad;
    }
    // A store over an unreadable file starts a fresh one; the unreadable file is kept aside whole.
    for (const auto& aside : std::filesystem::directory_iterator(dir.Path()))
        if (aside.path().filename().string().starts_with("Preferences.unreadable")) std::filesystem::remove(aside);
    // The loop above has cleared the copies set aside by earlier reads, so the next copy is
    // expected to get number 1 again.
    ASSERT_TRUE(WriteFileAtomic(file, "not json"));
    ASSERT_TRUE(Preferences::SetInt("ScreenShot", 4));
    EXPECT_EQ(Preferences::GetInt("ScreenShot"), 4);
    EXPECT_EQ(ReadWholeFile(dir / "Preferences.unreadable-1.json"), "not json");
    // An empty path means that no folder was set before, so there is nothing to go back to.
    if (!previous.empty()) DataFolder::Set(previous);
}
