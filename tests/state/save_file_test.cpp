// The save file when it is missing, damaged or odd, and when writing it fails.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/json.h"
#include "state/database.h"
#include "state/records.h"
#include "state_fixture.h"
#include "support/save_fixture.h"
#include "support/temp_dir.h"

using namespace gridfront;

// Writes chosen bytes into the temporary save file, reloads through SaveManager and checks both
// what is in memory and what is left on disk. Reload() forgets the state in memory, so whatever a
// test reads afterwards came from the file or from defaults. Some damage rejects the file as a
// whole: it is moved aside and LastLoadProblem() tells why and where to, while lesser oddities are
// mended value by value and the file stays. Other tests drive Save() itself, with a write that
// fails, with nested holds, and with members that must stay out of the file.
class SaveFileTest : public statetest::StateTest {
protected:
    // Lists the whole folder apart from the save, so a test that counts the result also notices
    // other files left behind, and not just the copy kept aside.
    std::vector<std::filesystem::path> FilesBesideSave() const {
        std::vector<std::filesystem::path> out;
        for (const auto& e : std::filesystem::directory_iterator(dir.Path())) {
            if (e.path().filename() != "Save.json") out.push_back(e.path());
        }
        return out;
    }
};

TEST_F(SaveFileTest, AMissingFileGivesANewSaveWrittenAtOnce) {
    EXPECT_EQ(SaveManager::PlayerSettings().langID, 1);
    EXPECT_EQ(SaveManager::PlayerSettings().login, 1);
    EXPECT_TRUE(SaveManager::PlayerSettings().sound);
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
    EXPECT_FALSE(SaveManager::LastLoadProblem().badFileMovedAside);
}

TEST_F(SaveFileTest, AnUnreadableFileIsKeptAsideAndTheGameStartsAfresh) {
    // Built from a real save, so the truncated and trailing cases differ from a good file in just
    // one way. langID 7 is not the default: if anything were salvaged from the damaged text, the
    // check for 1 below would show it.
    const std::string good = [&] {
        SaveManager::PlayerSettings().langID = 7;
        SaveManager::Save();
        return *platform::ReadWholeFile(SaveFile());
    }();
    const struct {
        const char* name;
        // A std::string rather than a char pointer, because the garbled case has a zero byte in
        // its middle. Its explicit length of 12 keeps the three bytes after that zero, which a
        // plain literal would lose.
        std::string bytes;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"garbled", std::string("\x89PNG\r\n\x1a\n\0\xff{[", 12)},
        {"empty", ""},
        {"not an object", "[1,2,3]"},
        {"trailing rubbish", good + "}"},
        {"unequal map lists", R"({"game":{"tblMapData":{"_MapID":3,"_tileDataKeys":["1_1_0"],"_tileDataValues":[]}}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies kept aside by an earlier case would spoil the count of exactly one file below.
        for (const auto& f : FilesBesideSave()) std::filesystem::remove(f);
        testsupport::WriteFile(SaveFile(), c.bytes);
        logLines.clear();
        Reload();
        const auto& problem = SaveManager::LastLoadProblem();
        EXPECT_TRUE(problem.badFileMovedAside);
        ASSERT_FALSE(problem.movedTo.empty());
        EXPECT_EQ(platform::ReadWholeFile(problem.movedTo), c.bytes) << "the original bytes are kept";
        EXPECT_EQ(FilesBesideSave().size(), 1u);
        EXPECT_EQ(SaveManager::PlayerSettings().langID, 1) << "a fresh save";
        EXPECT_TRUE(ReadSaveJson(*platform::ReadWholeFile(SaveFile())).save) << "and it is on disk";
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find(problem.movedTo.filename().string()), std::string::npos);
    }
}

TEST_F(SaveFileTest, ASecondBadFileNeverReplacesTheFirstOneKeptAside) {
    testsupport::WriteFile(SaveFile(), "first{");
    Reload();
    // Taken as a copy, since the next Reload() gives LastLoadProblem() a new path and a reference
    // would follow it.
    const auto first = SaveManager::LastLoadProblem().movedTo;
    testsupport::WriteFile(SaveFile(), "second{");
    Reload();
    const auto second = SaveManager::LastLoadProblem().movedTo;
    EXPECT_NE(first, second);
    EXPECT_EQ(platform::ReadWholeFile(first), "first{");
    EXPECT_EQ(platform::ReadWholeFile(second), "second{");
}

TEST_F(SaveFileTest, AFailedWriteLeavesThePreviousSaveWhole) {
    SaveManager::PlayerSettings().langID = 4;
    ASSERT_TRUE(SaveManager::Save());
    const auto before = platform::ReadWholeFile(SaveFile());
    SaveManager::PlayerSettings().langID = 9;
    // Armed after the good save, so the fault meets the second write. langID 9 then exists in
    // memory only, and the file must still hold the bytes with 4.
    platform::InjectWriteFaultForTests(platform::WriteFault::HalfWritten);
    EXPECT_FALSE(SaveManager::Save());
    EXPECT_EQ(platform::ReadWholeFile(SaveFile()), before);
    Reload();
    EXPECT_EQ(SaveManager::PlayerSettings().langID, 4);
}

TEST_F(SaveFileTest, HeldWritesLeaveTheFileAsTheSaveStandsWhenTheOutermostHoldEnds) {
    SaveManager::PlayerSettings().langID = 2;
    ASSERT_TRUE(SaveManager::Save());
    const auto written = SaveManager::FilesWritten();
    const auto before = platform::ReadWholeFile(SaveFile());
    {
        const SaveManager::WriteHold outer;
        SaveManager::PlayerSettings().langID = 3;
        // A held save reports success although it has not touched the disk; a caller cannot tell
        // from the result that the write is still to come.
        EXPECT_TRUE(SaveManager::Save());
        {
            const SaveManager::WriteHold inner;
            SaveManager::PlayerSettings().langID = 4;
            EXPECT_TRUE(SaveManager::Save());
        }
        SaveManager::PlayerSettings().langID = 5;  // the text is made when the hold writes
        // Checked after the inner hold has ended: only the end of the outer one may write, so both
        // the bytes and the counter are still the old ones.
        EXPECT_EQ(platform::ReadWholeFile(SaveFile()), before);
        EXPECT_EQ(SaveManager::FilesWritten(), written);
    }
    // Two Save() calls under two holds end in one write. It carries 5, a value set after the last
    // Save(), because no text was stored at the time of the calls.
    EXPECT_EQ(SaveManager::FilesWritten(), written + 1);
    Reload();
    EXPECT_EQ(SaveManager::PlayerSettings().langID, 5);

    // A hold without a save writes nothing.
    { const SaveManager::WriteHold idle; }
    EXPECT_EQ(SaveManager::FilesWritten(), written + 1);
}

TEST_F(SaveFileTest, UnknownMembersAreIgnoredAndMissingOrMistypedOnesTakeTheirDefaults) {
    testsupport::WriteFile(SaveFile(), testsupport::CompleteSave(R"({"future":{"a":[1,{"b":null}]},"playerSettings":{"langID":"five",
        "login":12,"sound":1,"extra":true},"game":{"tblPlayerData":[{"_PlayerID":2,"_CountryName":"\u00e9\ud83d\ude00",
        "_TurnNumber":4.5,"_PlayerData":[1,2,3]}]}})"));
    Reload();
    EXPECT_FALSE(SaveManager::LastLoadProblem().badFileMovedAside);
    const auto& s = SaveManager::PlayerSettings();
    EXPECT_EQ(s.langID, 1);
    EXPECT_EQ(s.login, 12);
    // The file has the number 1, not a JSON boolean. The default is true as well, so this passes
    // whether the 1 is converted or passed over.
    EXPECT_TRUE(s.sound);
    ASSERT_EQ(SaveManager::game().tblPlayerData.size(), 1u);
    const auto& row = SaveManager::game().tblPlayerData[0];
    EXPECT_EQ(row.CountryName, "\xC3\xA9\xF0\x9F\x98\x80");
    // 4.5 is not rounded or cut to 4: a fraction counts as mistyped and gives the default.
    EXPECT_EQ(row.TurnNumber, 0);
    EXPECT_EQ(row.PlayerData[2], 3);
    EXPECT_EQ(row.PlayerData[82], 0) << "a short array is filled up with zeros";
}

TEST_F(SaveFileTest, IdsAndLengthsReadFromTheFileAreBroughtIntoRange) {
    testsupport::WriteFile(SaveFile(), testsupport::CompleteSave(R"({"playerSettings":{"langID":40},
        "game":{"tblPlayerData":[{"_PlayerID":1,"_GameMap":99,"_IsHuman":1}],
        "tblCountryRelations":[{"_CRPlayerID":1,"_CountryRelationsCountryData":[0,100]}],
        "tblWarNews":[{"_WarID":1,"_WarBattleData":[5]}],
        "tblMapData":{"_MapID":40,"_tileDataKeys":["1_2_0","3_4_0"],"_tileDataValues":[
          {"_UnitsGeneralType":9,"_Ownership":-1,"_UnitsData":[{"_UnitType":0,"_UnitQuantity":5},
            {"_UnitType":3,"_UnitQuantity":-5}],"_ResourcesData":[{"_ResourceType":19}],
            "_CitiesData":[{"_CityLevel":99}],"_UnitsGeneralSkills":[{"_SkillType":13}]},
          null]}}})"));
    Reload();
    ASSERT_FALSE(SaveManager::LastLoadProblem().badFileMovedAside);
    EXPECT_EQ(SaveManager::PlayerSettings().langID, 1);
    const auto& g = SaveManager::game();
    ASSERT_EQ(g.tblPlayerData.size(), 1u);
    EXPECT_EQ(g.tblPlayerData[0].GameMap, 0);
    zh->getCountryRelationsDataZ(1, 3);
    // Asking for 3 countries gives 4 entries, since index 0 belongs to no country. The row in the
    // file has two, so entries 2 and 3 are filled with 0.
    EXPECT_EQ(zh->Z.countryRelationsID, (std::vector<int>{0, 100, 0, 0})) << "a short row reads as level 0";
    EXPECT_EQ(g.tblWarNews[0].WarBattleData[0], 5);
    ASSERT_TRUE(g.tblMapData);
    EXPECT_EQ(g.tblMapData->MapID, 0);
    // Map 40 was turned into 0, and with that ID no map counts as created, although the record and
    // its cell are still loaded.
    EXPECT_FALSE(Database::verifyMapCreated());
    ASSERT_EQ(g.tblMapData->TileDataByKey.size(), 1u) << "a missing cell is skipped";
    const auto& cell = **g.tblMapData->TileDataByKey.find("1_2_0");
    EXPECT_EQ(cell.TileLocation, (Cell{1, 2, 0})) << "the location comes from the key";
    EXPECT_EQ(cell.UnitsGeneralType, 0);
    EXPECT_EQ(cell.Ownership, 0);
    // The entry of type 0 is dropped, while the one of type 3 stays and only its quantity goes
    // from -5 to 0.
    ASSERT_EQ(cell.UnitsData->size(), 1u);
    EXPECT_EQ(cell.UnitsData->at(0).UnitQuantity, 0);
    EXPECT_TRUE(cell.ResourcesData->empty());
    // A level too high is lowered to 10 and the city stays, unlike the resource of type 19 and the
    // skill of type 13, which are removed with their entries.
    EXPECT_EQ(cell.CitiesData->at(0).CityLevel, 10);
    EXPECT_TRUE(cell.UnitsGeneralSkills->empty());
    EXPECT_TRUE(cell.LoadedUnitData && cell.LoadedUnitData->empty()) << "absent lists become empty lists";
}

// Values at the ends of the 32-bit range come back within the game's own ranges: levels not above
// their highest, counts not below 0, turn numbers and the start counter far from overflowing.
TEST_F(SaveFileTest, PlayerValuesReadFromTheFileAreBroughtIntoTheirRanges) {
    auto values = [](int v) {
        std::string list = "[";
        for (int i = 0; i < kPlayerDataValues; ++i) list += (i ? "," : "") + std::to_string(v);
        return list + "]";
    };
    testsupport::WriteFile(SaveFile(), testsupport::CompleteSave(R"({"playerSettings":{"login":2147483647},
        "game":{"tblPlayerData":[{"_PlayerID":1,"_TurnNumber":2147483647,"_PlayerData":)" + values(2147483647) +
                                                                 R"(},{"_PlayerID":2,"_TurnNumber":-4,"_PlayerData":)" +
                                                                 values(-2147483647 - 1) + R"(}],
        "tblWarNews":[{"_WarID":1,"_WarTurnNumber":2147483647}]}})"));
    Reload();
    ASSERT_FALSE(SaveManager::LastLoadProblem().badFileMovedAside);
    const auto& g = SaveManager::game();
    ASSERT_EQ(g.tblPlayerData.size(), 2u);
    const auto& high = g.tblPlayerData[0].PlayerData;
    const auto& low = g.tblPlayerData[1].PlayerData;
    EXPECT_EQ(g.tblPlayerData[0].TurnNumber, kMaxTurnNumber);
    EXPECT_EQ(g.tblPlayerData[1].TurnNumber, 0);
    EXPECT_EQ(g.tblWarNews[0].WarTurnNumber, kMaxTurnNumber);
    EXPECT_LT(SaveManager::PlayerSettings().login, 2147483647);
    EXPECT_EQ(high[0], 2147483647) << "money keeps its value";
    EXPECT_EQ(low[0], -2147483647 - 1) << "a debt stays a debt";
    // highest is what 2147483647 must become; the lowest is 0 throughout. At index 23 the two
    // extremes give 7 and 0, at index 1 they give 2147483647 and 0, so only the negative end
    // changes there.
    struct Case {
        int index;
        int highest;
    } cases[] = {{1, 2147483647},  {22, 2147483647}, {23, 7},  {24, 20},         {25, 10},
                 {28, 5},          {45, 50},         {46, 10}, {47, 2147483647}, {82, 2147483647}};
    for (const auto& c : cases) {
        EXPECT_EQ(high[static_cast<std::size_t>(c.index)], c.highest) << "value " << c.index;
        EXPECT_EQ(low[static_cast<std::size_t>(c.index)], 0) << "value " << c.index;
    }
}

// A save whose game cannot be continued as a whole is never mended by dropping the player's country
// or the map's cells: the file is kept aside byte for byte and the game starts afresh.
TEST_F(SaveFileTest, AGameThatCannotBeContinuedAsAWholeIsKeptAside) {
    const std::string cell = R"("_tileDataValues":[{"_Ownership":1}])";
    // Each case breaks one rule: a country number below or above the range, a number used twice, a
    // human country that is not number 1, and a cell key that is not three integers. reason is a
    // fragment to find in the reported text, so the wording around it may change.
    const struct {
        const char* game;
        const char* reason;
    } cases[] = {
        {R"({"tblPlayerData":[{"_PlayerID":-1,"_IsHuman":1},{"_PlayerID":2}]})", "numbered -1"},
        {R"({"tblPlayerData":[{"_PlayerID":1,"_IsHuman":1},{"_PlayerID":77}]})", "numbered 77"},
        {R"({"tblPlayerData":[{"_PlayerID":1,"_IsHuman":1},{"_PlayerID":2},{"_PlayerID":2}]})", "country 2 twice"},
        {R"({"tblPlayerData":[{"_PlayerID":3,"_IsHuman":1}]})", "human country is numbered 3"},
        {R"({"tblPlayerData":[{"_PlayerID":1,"_IsHuman":1}],"tblMapData":{"_MapID":2,"_tileDataKeys":["505"],"_tileDataValues":[{}]}})",
         "cell key \"505\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        const std::string text = testsupport::CompleteSave(std::string(R"({"game":)") + c.game + "}");
        testsupport::WriteFile(SaveFile(), text);
        Reload();
        const auto& problem = SaveManager::LastLoadProblem();
        ASSERT_TRUE(problem.badFileMovedAside);
        EXPECT_NE(problem.reason.find(c.reason), std::string::npos) << problem.reason;
        EXPECT_EQ(platform::ReadWholeFile(problem.movedTo, platform::FileKind::Save), text);
        EXPECT_TRUE(SaveManager::game().tblPlayerData.empty()) << "a new game starts";
        std::filesystem::remove(problem.movedTo);
    }
    // A map in play whose countries hold no human country.
    const std::string noHuman = testsupport::CompleteSave(
        R"({"game":{"tblPlayerData":[{"_PlayerID":2}],"tblMapData":{"_MapID":2,"_tileDataKeys":["1_1_0"],)" + cell + "}}}");
    // Country 2 alone loads without complaint in the test of unknown members, where the text has
    // no map; here the map makes the missing human country fatal.
    testsupport::WriteFile(SaveFile(), noHuman);
    Reload();
    EXPECT_NE(SaveManager::LastLoadProblem().reason.find("no human country"), std::string::npos)
        << SaveManager::LastLoadProblem().reason;
}

TEST_F(SaveFileTest, TheComputerPlayersFocusAndSavingsAreNeverWritten) {
    SaveManager::game().tblPlayerData.push_back({});
    SaveManager::game().tblPlayerData[0].PlayerID = 2;
    SaveManager::game().tblPlayerData[0].AiSavingsForTech = 123456;
    SaveManager::Save();
    const auto text = *platform::ReadWholeFile(SaveFile());
    EXPECT_EQ(text.find("Ai"), std::string::npos);
    EXPECT_EQ(text.find("123456"), std::string::npos);
}

TEST(CellKeys, OnlyThreeIntegersMakeACell) {
    // An empty optional stands for a refused key. The whole text must be used up, so a trailing
    // space or a fourth number refuses it, and 99999999999 is refused because it does not fit a
    // 32-bit integer.
    const struct {
        const char* key;
        std::optional<Cell> cell;
    } cases[] = {
        {"-3_2_0", Cell{-3, 2, 0}}, {"0_0_0", Cell{}},   {"1_2", std::nullopt},   {"1_2_3_4", std::nullopt},
        {"a_2_0", std::nullopt},    {"1__0", std::nullopt}, {"1_2_0 ", std::nullopt}, {"99999999999_0_0", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseCellKey(c.key), c.cell) << c.key;
    EXPECT_EQ(CellKey({-3, 2, 0}), "-3_2_0");
}

TEST_F(SaveFileTest, ALanguageNoLongerOfferedBecomesEnglishInTheFileToo) {
    testsupport::WriteFile(SaveFile(), testsupport::CompleteSave(R"({"playerSettings":{"langID":40,"login":3}})"));
    Reload();
    EXPECT_EQ(SaveManager::PlayerSettings().langID, 1);
    // Parsed as plain JSON, since reading through SaveManager would turn a leftover 40 into 1
    // again and hide that the file was never corrected.
    auto doc = platform::ParseJson(*platform::ReadWholeFile(SaveFile()));
    ASSERT_TRUE(doc);
    EXPECT_EQ((*doc)["playerSettings"]["langID"], 1) << "written at once, not at the next save";
    EXPECT_EQ((*doc)["playerSettings"]["login"], 3);
}
