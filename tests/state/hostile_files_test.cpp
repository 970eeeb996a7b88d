// Save.json and settings.json that are damaged, hostile or odd: the game starts, the bad file is
// kept aside as it was (or left untouched), and nothing else in the data folder changes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "state/save_manager.h"
#include "state/settings.h"
#include "support/game_fixture.h"
#include "support/save_fixture.h"
#include "support/temp_dir.h"

using namespace gridfront;

namespace {

// What a folder entry is: its kind and, for a file its bytes, for a link its target.
using Snapshot = std::map<std::string, std::string>;
// Maps each name in the folder to a text that tells its kind and content, so two snapshots can be
// compared with plain equality. Subfolders are noted but not entered.
Snapshot Take(const std::filesystem::path& folder) {
    Snapshot out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        // symlink_status looks at the entry itself and does not follow links. Links and pipes are
        // sorted out before any read, because reading through a link to /dev/zero would not end
        // and opening a pipe without a writer would block.
        const auto status = std::filesystem::symlink_status(e.path());
        std::string what;
        if (std::filesystem::is_symlink(status)) {
            what = "link " + std::filesystem::read_symlink(e.path()).string();
        } else if (std::filesystem::is_fifo(status)) {
            what = "pipe";
        } else if (std::filesystem::is_directory(status)) {
            what = "folder";
        } else {
            std::string bytes;
            // When the read gives nothing, as for a file without read permission, bytes stays
            // empty; the size written beside it still tells such files apart.
            if (auto text = platform::ReadWholeFile(e.path(), platform::FileKind::Save)) bytes = *text;
            what = "file " + std::to_string(std::filesystem::file_size(e.path())) + " " + bytes;
        }
        out[e.path().filename().string()] = what;
    }
    return out;
}

// Nested(3) gives "[[[]]]": depth counts the levels, and the text is twice as long.
std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// A save the game writes, changed in one place.
std::string NewSave() { return WriteSaveJson({}); }
// Changes the first match only. If the text is not found the test fails, since the case would
// otherwise go on with an unchanged save.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}
// The new save with one change made to its parsed form.
std::string Changed(const std::function<void(platform::OrderedJson&)>& change) {
    auto doc = platform::OrderedJson::parse(NewSave());
    change(doc);
    return doc.dump();
}
// Relies on the new save holding the list as an empty "[]" without spaces. A count of 3 turns it
// into [{},{},{}].
std::string WithRows(const std::string& list, std::size_t count, const std::string& row = "{}") {
    std::string rows;
    for (std::size_t i = 0; i < count; ++i) rows += (i ? "," : "") + row;
    return Replaced(NewSave(), "\"" + list + "\":[]", "\"" + list + "\":[" + rows + "]");
}
std::string WithCells(std::size_t count) {
    SaveData save;
    save.game.tblMapData = std::make_shared<TblMapData>();
    // Fills rows of 64, so every cell has its own key. Cell 2559 is (63, 39), the last of a 64 by
    // 40 map, and cell 2560 starts a new row at (0, 40).
    for (std::size_t i = 0; i < count; ++i)
        save.game.tblMapData->SetTileEntry({static_cast<int>(i % 64), static_cast<int>(i / 64), 0},
                                           std::make_shared<MapTileEntry>());
    return WriteSaveJson(save);
}

// Each case plants one file, takes a snapshot, lets the game load, and then compares the folder
// with the snapshot. The planted neighbours are there to show that nothing else is touched.
class HostileFiles : public testsupport::GameTest {
protected:
    void SetUp() override {
        // Neighbours that must come through untouched.
        testsupport::WriteFile(dir / "Preferences.json", "{\"shots\":3}");
        testsupport::WriteFile(dir / "install_id", "0123456789abcdef0123456789abcdef\n");
    }
    // The bad file `name` is now `keptAs`, as it was; everything else but the file written anew
    // in its place is as it was.
    void ExpectKeptAside(const Snapshot& before, const std::string& name, const std::string& keptAs) {
        const Snapshot after = Take(dir.Path());
        ASSERT_TRUE(after.count(keptAs)) << "kept as " << keptAs;
        // The snapshot text includes the kind, so a pipe must still be a pipe and a link must
        // still point to the same target after the move.
        EXPECT_EQ(after.at(keptAs), before.at(name)) << "kept as it was";
        for (const auto& [file, what] : before)
            if (file != name) {
                EXPECT_EQ(after.at(file), what) << file;
            }
        // Catches leftovers such as a temporary file: apart from the old names, only the kept file
        // and its replacement may exist.
        for (const auto& [file, what] : after)
            EXPECT_TRUE(before.count(file) || file == keptAs || file == name) << "new file " << file;
        ASSERT_EQ(logLines.size(), 1u) << "one log line";
        EXPECT_NE(logLines[0].find(keptAs), std::string::npos) << logLines[0];
    }

    // A fresh start with the case's file planted as `name`: the folder as the game finds it.
    template <class C>
    Snapshot Plant(const C& c, const std::string& name) {
        // For "Save.json" the stem is "Save", so the file kept aside by the case before goes too.
        // Otherwise "Save.unreadable-1.json" would already be taken when the next case expects
        // that name. For a link, remove_all deletes the link and not its target.
        const std::string stem = std::filesystem::path(name).stem().string();
        for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
            if (e.path().filename().string().starts_with(stem)) std::filesystem::remove_all(e.path());
        // Cleared before planting, so the count of one log line covers this case's load alone.
        logLines.clear();
        c.plant(dir / name);
        return Take(dir.Path());
    }

    testsupport::TempDir& dir = globals.Dir();
    std::vector<std::string>& logLines = globals.logLines;
};

struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> plant;
    bool readable;  // read as it is rather than kept aside
};
// The returned function holds its own copy of the bytes, so it can run long after the table row
// that built them.
std::function<void(const std::filesystem::path&)> Bytes(std::string bytes) {
    return [bytes](const std::filesystem::path& f) { testsupport::WriteFile(f, bytes); };
}
// Files no reader may hang on, read without end or take for a file.
void AddSpecialFiles(std::vector<Case>& cases, platform::FileKind kind) {
    // Opening a pipe for reading waits until someone opens it for writing, and nobody does here.
    // ASSERT_EQ returns from the enclosing function without a value, which works because the
    // lambda returns void.
    cases.push_back({"a pipe", [](const auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, false});
    cases.push_back({"a folder", [](const auto& f) { std::filesystem::create_directory(f); }, false});
    cases.push_back({"a link to /dev/zero", [](const auto& f) { std::filesystem::create_symlink("/dev/zero", f); }, false});
    cases.push_back({"above the size cap", [kind](const auto& f) {
                         testsupport::WriteFile(f, "");
                         // Growing the empty file to one byte above the cap tests the limit
                         // without building that much content in memory.
                         std::filesystem::resize_file(f, platform::SizeCap(kind) + 1);
                     }, false});
    if (::geteuid() != 0)  // root reads any file
        cases.push_back({"not readable", [](const auto& f) {
                             testsupport::WriteFile(f, "{}");
                             std::filesystem::permissions(f, std::filesystem::perms::none);
                         }, false});
}

}  // namespace

TEST_F(HostileFiles, ASaveBeyondWhatAGameHoldsOrWithoutItsPartsIsKeptAside) {
    std::vector<Case> cases = {
        {"a new save as the game writes it", Bytes(NewSave()), true},
        {"twelve countries and the neutral row", Bytes(WithRows("tblPlayerData", 13)), true},
        {"one country row too many", Bytes(WithRows("tblPlayerData", 14)), false},
        {"a million empty country rows", Bytes(WithRows("tblPlayerData", 1000000)), false},
        {"one relations row too many", Bytes(WithRows("tblCountryRelations", 14)), false},
        {"the largest map's cells", Bytes(WithCells(64 * 40)), true},
        {"one cell more than the largest map", Bytes(WithCells(64 * 40 + 1)), false},
        {"a cell with too many units", Bytes(Replaced(WithCells(1), "\"_tileDataValues\":[{}]", [] {
             // One row and then 64 more make 65 units in the cell. The replacement needs a default
             // tile to be written as "{}".
             std::string units = "\"_tileDataValues\":[{\"_UnitsData\":[{}";
             for (int i = 0; i < 64; ++i) units += ",{}";
             return units + "]}]";
         }())), false},
        {"a long token history", Bytes(WithRows("tblTokens", 100001)), false},
        {"the map's name misspelt", Bytes(Replaced(NewSave(), "\"tblMapData\"", "\"tblMapDota\"")), false},
        {"the game a number", Bytes(Changed([](auto& d) { d["game"] = 5; })), false},
        {"the game missing", Bytes(Changed([](auto& d) { d.erase("game"); })), false},
        {"the players an object", Bytes(Replaced(NewSave(), "\"tblPlayerData\":[]", "\"tblPlayerData\":{}")), false},
        {"the settings a list", Bytes(Changed([](auto& d) { d["playerSettings"] = platform::OrderedJson::array({d["playerSettings"]}); })), false},
        {"the map a list", Bytes(Replaced(NewSave(), "\"tblMapData\":null", "\"tblMapData\":[]")), false},
        {"nested 10,000 deep", Bytes(Replaced(NewSave(), "\"tblTokens\":[]", "\"tblTokens\":[],\"x\":" + Nested(10000))),
         false},
    };
    AddSpecialFiles(cases, platform::FileKind::Save);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Snapshot before = Plant(c, "Save.json");
        // The case before left a save loaded, so it is dropped before the newly planted file is
        // read.
        SaveManager::Unload();
        SaveManager::Load();
        ASSERT_NE(SaveManager::GetSaveData(), nullptr) << "the game goes on";
        const auto& problem = SaveManager::LastLoadProblem();
        if (c.readable) {
            EXPECT_FALSE(problem.badFileMovedAside) << problem.reason;
            // Comparing the whole folder also proves that loading a good save does not write it
            // again or leave anything beside it.
            EXPECT_EQ(Take(dir.Path()), before) << "a good save is only read";
            continue;
        }
        EXPECT_TRUE(problem.badFileMovedAside);
        EXPECT_FALSE(problem.reason.empty());
        ExpectKeptAside(before, "Save.json", "Save.unreadable-1.json");
        // The kept file is only half of the result: the save now under the old name must itself
        // parse, or the next start would meet a bad file again.
        EXPECT_TRUE(ReadSaveJson(*platform::ReadWholeFile(dir / "Save.json", platform::FileKind::Save)).save)
            << "a new save is on disk";
    }
}

TEST_F(HostileFiles, ReasonsNameWhatIsWrong) {
    const struct {
        std::string bytes;
        const char* reason;
    } cases[] = {
        {WithRows("tblPlayerData", 14), "the list \"tblPlayerData\" holds more than 13 entries"},
        {Replaced(NewSave(), "\"tblMapData\"", "\"tblMapDota\""), "the save has no part \"tblMapData\""},
        {Replaced(NewSave(), "\"tblPlayerData\":[]", "\"tblPlayerData\":{}"), "the part \"tblPlayerData\" is not of its kind"},
    };
    // These cases go straight to the parser with no file involved; the folder case below needs a
    // real load, since its problem lies on disk and not in the text.
    for (const auto& c : cases) EXPECT_EQ(ReadSaveJson(c.bytes).error, c.reason);
    // A folder is not "empty".
    std::filesystem::create_directory(dir / "Save.json");
    SaveManager::Load();
    EXPECT_NE(SaveManager::LastLoadProblem().reason.find("folder"), std::string::npos)
        << SaveManager::LastLoadProblem().reason;
}

TEST_F(HostileFiles, SettingsTheGameCannotReadAreKeptAsideNeverReplaced) {
    // The object around "junk" is a level too. Nested(kMaxJsonDepth - 1) therefore lands exactly
    // on the limit and must load, while Nested(kMaxJsonDepth) is one level past it.
    std::vector<Case> cases = {
        {"nested 10,000 deep", Bytes("{\"junk\":" + Nested(10000) + "}"), false},
        {"nested 20,000 deep in 40 KB", Bytes("{\"junk\":" + Nested(20000) + "}"), false},
        {"one level past the limit", Bytes("{\"junk\":" + Nested(platform::kMaxJsonDepth) + "}"), false},
        {"not an object", Bytes("[\"cipherKey\"]"), false},
        {"broken", Bytes("{\"serverBaseAddress\":"), false},
        {"at the depth limit", Bytes("{\"junk\":" + Nested(platform::kMaxJsonDepth - 1) + "}"), true},
    };
    AddSpecialFiles(cases, platform::FileKind::Settings);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Snapshot before = Plant(c, "settings.json");
        GameSettings::Load();
        // Checked for good and bad files alike: whatever was on disk, a key of 16 bytes must be in
        // place after loading.
        EXPECT_EQ(GameSettings::Current().cipherKey.size(), 16u) << "the game goes on with a key";
        const auto& problem = GameSettings::LastLoadProblem();
        if (c.readable) {
            EXPECT_FALSE(problem.badFileMovedAside) << problem.reason;
            EXPECT_TRUE(logLines.empty());
            continue;
        }
        EXPECT_TRUE(problem.badFileMovedAside);
        EXPECT_EQ(problem.movedTo, dir / "settings.unreadable-1.json");
        // Has to come before the second Load below, so that the snapshot and the single log line
        // show the first load alone.
        ExpectKeptAside(before, "settings.json", "settings.unreadable-1.json");
        // The new file holds the new keys, so the next start reads them back.
        const std::string key = GameSettings::Current().cipherKey;
        // The key is copied first because loading again replaces the current settings, and the two
        // are then compared.
        GameSettings::Load();
        // A build that brings its own 16-byte key is left out of the comparison; without one, the
        // key must have come back from the file.
        if (GameSettings::FromBuild().cipherKey.size() != 16) {
            EXPECT_EQ(GameSettings::Current().cipherKey, key);
        }
        EXPECT_FALSE(GameSettings::LastLoadProblem().badFileMovedAside);
        // The nested junk takes at least 20,000 bytes, so a file under 1000 shows that none of it
        // was carried over.
        EXPECT_LT(std::filesystem::file_size(dir / "settings.json"), 1000u);
    }
}
