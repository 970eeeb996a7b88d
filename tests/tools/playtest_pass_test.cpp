// gridfront-playtest pass: turns passed on saved games of a few maps with the human doing nothing,
// the same seed giving the same file, and the end of the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/json.h"
#include "state/cells.h"
#include "state/save_data.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace gridfront {
namespace {

testsupport::CommandRun Playtest(const testsupport::TempDir& dir, const std::string& args) {
    return testsupport::RunCommand(std::string(GRIDFRONT_BINARY_DIR) + "/tools/gridfront-playtest --data-dir '" +
                                   dir.Path().string() + "' " + args);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::optional<std::string> SaveText(const testsupport::TempDir& dir) {
    return platform::ReadWholeFile(dir / "Save.json", platform::FileKind::Save);
}

// A new game on the map, then `turns` turns passed.
std::string NewGameThenPass(const testsupport::TempDir& dir, int map, int turns) {
    const std::string seed = "--seed " + std::to_string(100 + map) + " ";
    const auto made = Playtest(dir, seed + "new --map " + std::to_string(map) + " --difficulty 3 --flag 9");
    EXPECT_EQ(made.status, 0) << made.out;
    const auto passed = Playtest(dir, seed + "pass --turns " + std::to_string(turns));
    EXPECT_EQ(passed.status, 0) << passed.out;
    return passed.out;
}

// A new game of map 2 and its save as a document, for a test to change and write back.
std::optional<platform::Json> NewSaveOfMapTwo(const testsupport::TempDir& dir) {
    if (Playtest(dir, "--seed 7 new --map 2 --difficulty 1 --flag 3").status != 0) return std::nullopt;
    const auto text = SaveText(dir);
    return text ? platform::ParseJson(*text) : std::nullopt;
}

class PassTool : public testing::TestWithParam<int> {};

TEST_P(PassTool, PassesTurnsLineByLineAndTheSameSeedWritesTheSameFile) {
    const int map = GetParam();
    constexpr int kTurns = 4;
    testsupport::TempDir first, second;
    const auto lines = Lines(NewGameThenPass(first, map, kTurns));
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kTurns));
    const std::regex shape(
        "turn ([0-9]+): active( [0-9]+)+; land( [0-9]+:[0-9]+)+; did units [0-9]+ research [0-9]+ skills [0-9]+ "
        "diplomacy [0-9]+ war [0-9]+ spies [0-9]+; [0-9]+\\.[0-9] ms");
    for (int i = 0; i < kTurns; ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[static_cast<std::size_t>(i)], m, shape))
            << lines[static_cast<std::size_t>(i)];
        EXPECT_EQ(m[1], std::to_string(2 + i));  // a new game starts at turn 1
    }
    const auto text = SaveText(first);
    ASSERT_TRUE(text);
    const SaveReadResult save = ReadSaveJson(*text);
    ASSERT_TRUE(save.save) << save.error;
    for (const TblPlayerData& row : save.save->game.tblPlayerData) EXPECT_EQ(row.TurnNumber, 1 + kTurns);

    NewGameThenPass(second, map, kTurns);
    EXPECT_EQ(SaveText(second), text) << "map " << map;
}

// Two countries on an islands map, two on a map with sea, six, and twelve.
INSTANTIATE_TEST_SUITE_P(Maps, PassTool, testing::Values(2, 9, 17, 23),
                         [](const testing::TestParamInfo<int>& info) { return "Map" + std::to_string(info.param); });

// The saved game of map 2 with every cell of `loser` handed to `winner`.
void HandOver(const testsupport::TempDir& dir, int loser, int winner) {
    const auto text = SaveText(dir);
    ASSERT_TRUE(text);
    SaveReadResult read = ReadSaveJson(*text);
    ASSERT_TRUE(read.save) << read.error;
    for (auto& [key, tile] : read.save->game.tblMapData->TileDataByKey)
        if (tile && tile->Ownership == loser) tile->Ownership = winner;
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "Save.json", WriteSaveJson(*read.save)));
}

TEST(PassToolEnd, AGameWithOneCountryLeftIsOverAndNoTurnIsPassed) {
    const struct { int loser, winner; } cases[] = {{2, 1}, {1, 2}};
    for (const auto& c : cases) {
        testsupport::TempDir dir;
        NewGameThenPass(dir, 2, 1);
        HandOver(dir, c.loser, c.winner);
        const auto run = Playtest(dir, "pass --turns 3");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, "game ended: winner " + std::to_string(c.winner) + "\n");
    }
}

// The computer country offers the human trade on map 2 in the first turns of this seed: agreeing
// puts the agreement on both sides, refusing leaves none; either way no offer is left waiting.
TEST(PassToolAnswers, TheHumanAgreesToOrRefusesTheOffersOfEveryPass) {
    const struct { const char* answer; int pact; } cases[] = {{"agree", 1}, {"refuse", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        testsupport::TempDir dir;
        ASSERT_EQ(Playtest(dir, "--seed 22 new --map 2 --difficulty 3 --flag 9").status, 0);
        const auto run = Playtest(dir, std::string("--seed 22 pass --turns 12 --answer ") + c.answer);
        ASSERT_EQ(run.status, 0) << run.out;
        const auto text = SaveText(dir);
        ASSERT_TRUE(text);
        const SaveReadResult save = ReadSaveJson(*text);
        ASSERT_TRUE(save.save) << save.error;
        const GameStateData& game = save.save->game;
        ASSERT_EQ(game.tblRelationsTradeOffers.size(), 2u);
        EXPECT_EQ(game.tblRelationsTradeOffers[0].RelationsTradeOffersData, (std::vector<int>{0, 0, c.pact}));
        EXPECT_EQ(game.tblRelationsTradeOffers[1].RelationsTradeOffersData, (std::vector<int>{0, c.pact, 0}));
        for (const TblRelationsNews& row : game.tblRelationsNews) EXPECT_NE(row.RelationsRespond, 300);
    }
}

// With --war the human declares war before the pass, and the two countries' rows read war after it.
TEST(PassToolAnswers, TheHumanAtWarDeclaresItBeforeThePass) {
    testsupport::TempDir dir;
    ASSERT_EQ(Playtest(dir, "--seed 22 new --map 2 --difficulty 3 --flag 9").status, 0);
    const auto run = Playtest(dir, "--seed 22 pass --turns 1 --war");
    ASSERT_EQ(run.status, 0) << run.out;
    const auto text = SaveText(dir);
    ASSERT_TRUE(text);
    const SaveReadResult save = ReadSaveJson(*text);
    ASSERT_TRUE(save.save) << save.error;
    const auto& rows = save.save->game.tblCountryRelations;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].CountryRelationsCountryData, (std::vector<int>{0, 100, 1}));
    EXPECT_EQ(rows[1].CountryRelationsCountryData, (std::vector<int>{0, 1, 100}));
}

// Every number a save holds for the countries, the market and the stacks, at the top of the 32-bit
// range and then at its bottom: the turns pass in a moment (no runaway strikes or loops) and nothing
// overflows. Under the sanitizers this is where undefined arithmetic on saved values shows.
TEST(PassToolExtremes, ASaveWithEveryNumberAtItsLargestOrSmallestPassesItsTurns) {
    const struct {
        int value;
        const char* firstLine;  // the turn number held to its bounds
    } cases[] = {{2147483647, "turn 1000001:"}, {-2147483647 - 1, "turn 1:"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        testsupport::TempDir dir;
        auto save = NewSaveOfMapTwo(dir);
        ASSERT_TRUE(save);
        auto& game = (*save)["game"];
        for (auto& player : game["tblPlayerData"]) {
            for (auto& value : player["_PlayerData"]) value = c.value;
            player["_TurnNumber"] = c.value;
        }
        for (auto& market : game["tblMarket"])
            for (auto& [key, value] : market.items())
                if (key != "_MarketID")
                    value = value.is_array() ? platform::Json(std::vector<int>(value.size(), c.value)) : platform::Json(c.value);
        // Quantities, levels, experience and turn counters of every cell's stacks, cities and sites.
        std::function<void(platform::Json&)> extreme = [&](platform::Json& node) {
            for (auto& [key, value] : node.items()) {
                const bool count = key.find("Quantity") != std::string::npos || key.find("Level") != std::string::npos ||
                                   key.find("Experience") != std::string::npos || key.find("Turns") != std::string::npos;
                if (count && value.is_number_integer()) value = c.value;
                else if (value.is_structured()) extreme(value);
            }
        };
        extreme(game["tblMapData"]["_tileDataValues"]);
        (*save)["playerSettings"]["login"] = c.value;
        ASSERT_TRUE(platform::WriteFileAtomic(dir / "Save.json", platform::DumpJson(*save)));
        // The time limit only stops a runaway pass from stalling the suite.
        const auto run = testsupport::RunCommand("timeout 300 " + std::string(GRIDFRONT_BINARY_DIR) +
                                                 "/tools/gridfront-playtest --data-dir '" + dir.Path().string() +
                                                 "' --seed 7 pass --turns 2 --war");
        ASSERT_EQ(run.status, 0) << run.out;
        const auto lines = Lines(run.out);
        ASSERT_EQ(lines.size(), 2u) << run.out;
        EXPECT_TRUE(lines[0].starts_with(c.firstLine)) << lines[0];
    }
}

// A saved game on a map that cannot be loaded is not played: the computer would march over sea
// and rock and save that. The file stays as it was.
TEST(PassToolEnd, AGameWhoseMapCannotBeLoadedIsNotContinued) {
    testsupport::TempDir dir;
    auto save = NewSaveOfMapTwo(dir);
    ASSERT_TRUE(save);
    for (auto& player : (*save)["game"]["tblPlayerData"]) player["_GameMap"] = 99;
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "Save.json", platform::DumpJson(*save)));
    const auto before = SaveText(dir);
    const auto run = Playtest(dir, "--seed 7 pass --turns 1");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("cannot be loaded"), std::string::npos) << run.out;
    EXPECT_EQ(SaveText(dir), before);
}

// A player table that does not fit its map: the computer would play a country from a row of
// another map or look for countries the map lacks. The file is kept aside byte for byte, the game
// emptied with the settings kept, and the run fails. A table with fewer countries than the map
// (the defeated gone, or a partial game) is played.
TEST(PassToolEnd, AGameWhosePlayersDoNotFitItsMapIsKeptAsideAndNotPlayed) {
    const struct Case {
        const char* name;
        std::function<void(platform::Json& rows)> change;
        bool plays;
    } cases[] = {
        {"a country map 2 does not have",
         [](platform::Json& rows) {
             rows.push_back(rows[1]);
             rows.back()["_PlayerID"] = 3;
         },
         false},
        {"a row naming 12 countries", [](platform::Json& rows) { rows[1]["_MapNumberPlayers"] = 12; }, false},
        {"a row of another map", [](platform::Json& rows) { rows[1]["_GameMap"] = 5; }, false},
        {"the computer's row gone", [](platform::Json& rows) { rows.erase(1); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        auto save = NewSaveOfMapTwo(dir);
        ASSERT_TRUE(save);
        ASSERT_EQ((*save)["game"]["tblPlayerData"].size(), 2u);
        c.change((*save)["game"]["tblPlayerData"]);
        (*save)["playerSettings"]["login"] = 41;
        ASSERT_TRUE(platform::WriteFileAtomic(dir / "Save.json", platform::DumpJson(*save)));
        const auto before = SaveText(dir);
        const auto run = Playtest(dir, "--seed 7 pass --turns 1");
        if (c.plays) {
            EXPECT_EQ(run.status, 0) << run.out;
            EXPECT_FALSE(std::filesystem::exists(dir / "Save.unreadable-1.json"));
            continue;
        }
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.out.find("cannot be played"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("kept as Save.unreadable-1.json"), std::string::npos) << run.out;
        EXPECT_EQ(platform::ReadWholeFile(dir / "Save.unreadable-1.json", platform::FileKind::Save), before);
        const auto after = SaveText(dir);
        ASSERT_TRUE(after);
        const SaveReadResult read = ReadSaveJson(*after);
        ASSERT_TRUE(read.save) << read.error;
        EXPECT_TRUE(read.save->game.tblPlayerData.empty());
        EXPECT_EQ(read.save->playerSettings.login, 41);
    }
}

// One cell the map does not have (a stray key in an edited file) would leave the map without
// terrain: the game is played without it, after the file as it was is copied aside.
TEST(PassToolEnd, AStrayCellIsDroppedOnlyAfterTheFileIsCopiedAside) {
    testsupport::TempDir dir;
    auto save = NewSaveOfMapTwo(dir);
    ASSERT_TRUE(save);
    auto& map = (*save)["game"]["tblMapData"];
    map["_tileDataKeys"].push_back("999_999_0");
    map["_tileDataValues"].push_back(map["_tileDataValues"][0]);
    ASSERT_TRUE(platform::WriteFileAtomic(dir / "Save.json", platform::DumpJson(*save)));
    const auto before = SaveText(dir);
    const auto run = Playtest(dir, "--seed 7 pass --turns 1");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(platform::ReadWholeFile(dir / "Save.before-repair-1.json", platform::FileKind::Save), before);
    const auto after = SaveText(dir);
    ASSERT_TRUE(after);
    const SaveReadResult read = ReadSaveJson(*after);
    ASSERT_TRUE(read.save) << read.error;
    const auto& cells = read.save->game.tblMapData->TileDataByKey;
    EXPECT_FALSE(cells.contains(Cell{999, 999, 0}));
    for (const auto& key : map["_tileDataKeys"]) {
        const auto cell = ParseCellKey(key.get<std::string>());
        ASSERT_TRUE(cell);
        if (cell->x != 999) {
            EXPECT_TRUE(cells.contains(*cell)) << "the game's own cell " << key << " stays";
        }
    }
}

TEST(PassToolEnd, AFolderWithoutAGameIsRefused) {
    testsupport::TempDir dir;
    const auto run = Playtest(dir, "pass --turns 2");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("gridfront-playtest: the data folder holds no game to continue"), std::string::npos)
        << run.out;
}

}  // namespace
}  // namespace gridfront
