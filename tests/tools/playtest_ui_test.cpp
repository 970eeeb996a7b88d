// gridfront-playtest ui: the game's screens played from a script as a person plays them, the same
// seed and script printing the same lines, links printed, and the script's mistakes said.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "localisation/language.h"
#include "localisation/language_data.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "state/save_data.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace gridfront {
namespace {

// The script (a file) played on the data folder; what the game logs is left out.
testsupport::CommandRun PlayScript(const testsupport::TempDir& dir, const std::string& script, int seed = 5) {
    return testsupport::RunCommand("(" + std::string(GRIDFRONT_BINARY_DIR) + "/tools/gridfront-playtest --data-dir '" +
                                   dir.Path().string() + "' --seed " + std::to_string(seed) + " ui < '" + script +
                                   "' 2>/dev/null)");
}

// What each `show` printed: the screen's name and the texts indented under it.
struct Shown {
    std::string screen;
    std::vector<std::string> texts;
    bool Has(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }
    // The text after `text`: the figure under its heading.
    std::string After(const std::string& text) const {
        const auto it = std::find(texts.begin(), texts.end(), text);
        return it == texts.end() || it + 1 == texts.end() ? std::string() : *(it + 1);
    }
};

std::vector<Shown> Screens(const std::string& out) {
    std::vector<Shown> shown;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("  ", 0) == 0 && !shown.empty())
            shown.back().texts.push_back(line.substr(2));
        else
            shown.push_back({line, {}});
    }
    return shown;
}

// The names of the screens shown, in order.
std::vector<std::string> NamesOf(const std::vector<Shown>& shown) {
    std::vector<std::string> names;
    for (const Shown& s : shown) names.push_back(s.screen);
    return names;
}

TEST(PlaytestUi, ANewGameOnMapTwoFromTheStartScreenATurnPassedAndTheSameLinesEachTime) {
    const std::string script = std::string(GRIDFRONT_SOURCE_DIR) + "/tests/tools/new_game_on_map_2.play";
    testsupport::TempDir first, second;
    const auto run = PlayScript(first, script);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("error"), std::string::npos) << run.out;

    const std::vector<Shown> shown = Screens(run.out);
    const std::vector<std::string> names = NamesOf(shown);
    ASSERT_EQ(names,
              (std::vector<std::string>{"showGameStartScreen", "showGameStartNewSinglePlayer",
                                        "showGameStartNewSinglePlayer", "showGameStartNewLoading", "showGameMainScreen",
                                        "showGamePassTurnLoading", "menuSelectNews", "showGameMainScreen"}))
        << run.out;
    EXPECT_TRUE(shown[0].Has("[Play]")) << run.out;
    EXPECT_TRUE(shown[0].Has("[Settings]"));
    for (const char* chosen : {"Volcano Map", "Lumeria", "Difficulty: Easy", "[Start the game]"})
        EXPECT_TRUE(shown[2].Has(chosen)) << chosen;
    EXPECT_EQ(shown[4].After("Turn"), "1");
    EXPECT_TRUE(shown[6].Has("Turn: 2")) << run.out;
    EXPECT_EQ(shown[7].After("Turn"), "2");
    // The map shows the money the news gave for the new turn, the income added.
    const std::string money = shown[7].After("Money");
    EXPECT_TRUE(shown[6].Has("Money: " + money)) << money;
    EXPECT_NE(money, shown[4].After("Money"));

    // The game saved as in play: the general one cell east, in turn 2.
    const auto text = platform::ReadWholeFile(first / "Save.json", platform::FileKind::Save);
    ASSERT_TRUE(text);
    const SaveReadResult save = ReadSaveJson(*text);
    ASSERT_TRUE(save.save) << save.error;
    std::vector<std::pair<int, int>> stacks;
    for (const auto& [key, tile] : save.save->game.tblMapData->TileDataByKey)
        if (tile && tile->UnitsID > 0 && tile->UnitsOwnership == 1)
            stacks.emplace_back(tile->TileLocation.x, tile->TileLocation.y);
    EXPECT_EQ(stacks, (std::vector<std::pair<int, int>>{{2, -3}}));
    for (const TblPlayerData& row : save.save->game.tblPlayerData) EXPECT_EQ(row.TurnNumber, 2);

    const auto again = PlayScript(second, script);
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, run.out);
}

// A general marched onto the country's city takes the troops typed from the national stock.
TEST(PlaytestUi, AGeneralMovedOntoTheCountrysCityTakesUnitsFromTheNationalStock) {
    const std::string script = std::string(GRIDFRONT_SOURCE_DIR) + "/tests/tools/city_join_on_map_1.play";
    testsupport::TempDir dir;
    const auto run = PlayScript(dir, script);
    ASSERT_EQ(run.status, 0) << run.out;
    const std::vector<Shown> shown = Screens(run.out);
    ASSERT_EQ(shown.size(), 2u) << run.out;
    EXPECT_EQ(shown[0].screen, "popCityJoinForces");
    EXPECT_EQ(shown[0].After("Troops"), "5,000") << "the general's troops";
    EXPECT_TRUE(shown[0].Has("500")) << "the stock's troops";
    EXPECT_EQ(shown[1].screen, "popUnitView") << "the map shows the general who took the troops";

    const auto text = platform::ReadWholeFile(dir / "Save.json", platform::FileKind::Save);
    ASSERT_TRUE(text);
    const SaveReadResult save = ReadSaveJson(*text);
    ASSERT_TRUE(save.save) << save.error;
    int troops = 0;
    for (const auto& [key, tile] : save.save->game.tblMapData->TileDataByKey)
        if (tile && tile->TileLocation == Cell{2, -4, 0})
            for (const UnitsDataEntry& group : *tile->UnitsData)
                if (group.UnitType == 1) troops = group.UnitQuantity;
    EXPECT_EQ(troops, 5300);
    for (const TblPlayerData& row : save.save->game.tblPlayerData)
        if (row.PlayerID == 1) {
            EXPECT_EQ(row.PlayerData[7], 200) << "the stock keeps what was not typed";
        }
}

// Each mistake gets its line and the script goes on; a link the game opens is printed.
TEST(PlaytestUi, MistakesAreSaidByLineAndTheRestIsPlayedAndLinksArePrinted) {
    testsupport::TempDir dir, scripts;
    testsupport::WriteFile(dir / "settings.json", R"({"soundCreditsSite": "https://sounds.example/credits"})");
    const auto script = scripts / "mistakes.play";
    testsupport::WriteFile(script,
                           "frames 2\n"
                           "key Escape\n"
                           "jump 3\n"
                           "press Nothing Here\n"
                           "press Tutorial\n"
                           "press Battles\n"
                           "key Escape\n"
                           "cell 1 1\n"
                           "key Hyper\n"
                           "frames some\n"
                           "\n"
                           "# the credits, and the link of the sounds' makers\n"
                           "press Credits\n"
                           "press Sound & Music Credit: https://sounds.example/credits\n"
                           "show\n");
    const auto run = PlayScript(dir, script.string());
    EXPECT_EQ(run.status, 1);
    std::vector<std::string> lines;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 8u) << run.out;
    const std::vector<std::string> expected{
        "error: line 3: unknown command 'jump' (cell, press, type, key, frames, wheel or show)",
        "error: line 4: no button [Nothing Here]",
        "error: line 6: no button [Battles] that can be pressed (1 shown off)",
        "error: line 8: no map is shown to press cell 1 1 on",
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4), expected);
    EXPECT_EQ(lines[4].rfind("error: line 9: no key named 'Hyper'; the keys: Escape Return Enter", 0), 0u) << lines[4];
    EXPECT_EQ(lines[5], "error: line 10: frames takes a count from 0 to 1000000");
    EXPECT_EQ(lines[6], "open https://sounds.example/credits");
    EXPECT_EQ(lines[7], "showGameCreditScreen");
}

// A save and settings the game cannot read, and the temporary file of a write that died: the game
// starts, keeps both files byte for byte, tells of each once on the start screen with where it is
// kept, and removes the dead write's file.
TEST(PlaytestUi, FilesTheGameCannotUseAreKeptAsideAndToldOnceAtTheStart) {
    testsupport::TempDir dir, scripts;
    const std::string badSave = "\x01garbage", badSettings = "{\"cipherKey\":";
    testsupport::WriteFile(dir / "Save.json", badSave);
    testsupport::WriteFile(dir / "settings.json", badSettings);
    testsupport::WriteFile(dir / ".Save.json.tmp.999999999.0", "{");
    const auto script = scripts / "told.play";
    testsupport::WriteFile(script, "frames 2\nkey Escape\nframes 2\nshow\npress Close\nframes 2\nshow\npress Close\n"
                                   "frames 2\nshow\n");
    const auto run = PlayScript(dir, script.string());
    ASSERT_EQ(run.status, 0) << run.out;
    const auto shown = Screens(run.out);
    ASSERT_EQ(shown.size(), 3u) << run.out;
    const struct {
        const char* says;
        const char* keptAs;
        const std::string& bytes;
    } files[] = {{"Your saved game could not be read", "Save.unreadable-1.json", badSave},
                 {"The settings file could not be read", "settings.unreadable-1.json", badSettings}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(shown[i].screen, "popErrorShow");
        const std::string told = shown[i].texts.size() > 8 ? shown[i].texts[8] : "";
        EXPECT_EQ(told.rfind(files[i].says, 0), 0u) << told;
        EXPECT_NE(told.find((dir / files[i].keptAs).string()), std::string::npos) << told;
        EXPECT_EQ(platform::ReadWholeFile(dir / files[i].keptAs), files[i].bytes);
    }
    EXPECT_EQ(shown[2].screen, "showGameStartScreen") << "each told once";
    EXPECT_FALSE(std::filesystem::exists(dir / ".Save.json.tmp.999999999.0"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Save.json"));
}

// The picture key's running number in preferences that cannot be read, or at the top of its range
// with that picture there: the file is kept aside byte for byte, and the number passes over the
// pictures that exist, wrapping instead of overflowing.
TEST(PlaytestUi, ThePictureNumberNeverOverflowsNorNamesAPictureThatExists) {
    const struct {
        const char* preferences;
        const char* existing;  // a picture already in the folder
        int presses;
        const char* stored;    // the preferences afterwards
        bool keptAside;
    } cases[] = {{"{broken", "screenshot0.png", 2, R"({"ScreenShot":3})", true},
                 {R"({"ScreenShot":2147483647})", "screenshot2147483647.png", 1, R"({"ScreenShot":1})", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preferences);
        testsupport::TempDir dir, scripts;
        testsupport::WriteFile(dir / "Preferences.json", c.preferences);
        std::filesystem::create_directories(dir / "screenshots");
        testsupport::WriteFile(dir / "screenshots" / c.existing, "picture");
        std::string play = "frames 2\nkey Escape\n";
        for (int i = 0; i < c.presses; ++i) play += "key C\nframes 1\n";
        const auto script = scripts / "pictures.play";
        testsupport::WriteFile(script, play);
        ASSERT_EQ(PlayScript(dir, script.string()).status, 0);
        EXPECT_EQ(platform::ReadWholeFile(dir / "Preferences.json"), c.stored);
        EXPECT_EQ(platform::ReadWholeFile(dir / "Preferences.unreadable-1.json"),
                  c.keptAside ? std::optional<std::string>(c.preferences) : std::nullopt);
        EXPECT_EQ(platform::ReadWholeFile(dir / "screenshots" / c.existing), "picture");
    }
}

// A single press on the general opens his orders only after the double-press time; his view
// comes back to them; a press on the foreign city opens its menu, whose war road reaches the approval.
TEST(PlaytestUi, AGeneralsOrdersAndViewAndAForeignCitysMenuFromPressesOnTheMap) {
    testsupport::TempDir dir;
    const auto run = PlayScript(dir, std::string(GRIDFRONT_SOURCE_DIR) + "/tests/tools/orders_of_a_general.play");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::vector<Shown> shown = Screens(run.out);
    const std::vector<std::string> names = NamesOf(shown);
    ASSERT_EQ(names, (std::vector<std::string>{"menuSelectUnitOptions", "popUnitView", "menuSelectUnitOptions",
                                               "menuSelectUnitOptionsAI", "menuSelectWarOptions", "popMissionApproval",
                                               "popErrorShow"}))
        << run.out;
    for (const char* row : {"[Information]", "[Move]", "[Artillery Shelling]", "[Disband]", "[Skills]"})
        EXPECT_TRUE(shown[0].Has(row)) << row;
    EXPECT_FALSE(shown[0].Has("[Storm at Sea]")) << "a general commands no fleet";
    EXPECT_TRUE(shown[1].Has("General level: 1"));
    EXPECT_TRUE(shown[1].Has("Total each turn: $2,700"));
    EXPECT_EQ(shown[2].texts, shown[0].texts);
    EXPECT_TRUE(shown[3].Has("Target: Dunmorra")) << run.out;
    EXPECT_TRUE(shown[3].Has("[Diplomacy]"));
    for (const char* row : {"[Spy Missions]", "[War Actions]"}) {
        EXPECT_TRUE(shown[3].Has(row)) << row;
        EXPECT_FALSE(shown[3].Has(std::string(row) + " (off)")) << row;
    }
    // The city's actions without missiles or unlocked options; the bombing refused with its reason.
    EXPECT_TRUE(shown[4].Has("War action against Dunmorra"));
    for (const char* row : {"[Bomb Industrial Targets]", "[Bomb Research Targets]", "[Bomb Military Targets]"})
        EXPECT_TRUE(shown[4].Has(row)) << row;
    EXPECT_FALSE(shown[4].Has("[Ballistic Missile Strike]"));
    EXPECT_TRUE(shown[6].Has("This air mission needs 48 interceptors and 24 bombers; you have 5 interceptors and 0 "
                             "bombers."))
        << run.out;
}

TEST(PlaytestUi, TheUsageTellsTheScriptsCommands) {
    const auto run = testsupport::RunCommand(std::string(GRIDFRONT_BINARY_DIR) + "/tools/gridfront-playtest --help");
    EXPECT_EQ(run.status, 0);
    for (const char* part :
         {"ui < SCRIPT", "cell X Y", "press TEXT [K]", "type K TEXT", "key NAME", "frames N", "wheel TEXT N", "show"})
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
    const auto wrong = testsupport::RunCommand(std::string(GRIDFRONT_BINARY_DIR) +
                                               "/tools/gridfront-playtest --data-dir /tmp ui --map 2");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.out.find("ui plays from its script"), std::string::npos) << wrong.out;
}

// The depot reached from the game's menu: tanks bought and some sold back, each list showing the
// new stock and money at once, then the list of the armies.
TEST(PlaytestUi, TanksBoughtAndSoldInTheWeaponsDepot) {
    const std::string script = std::string(GRIDFRONT_SOURCE_DIR) + "/tests/tools/weapons_depot_on_map_2.play";
    testsupport::TempDir dir;
    const auto run = PlayScript(dir, script);
    ASSERT_EQ(run.status, 0) << run.out;
    const std::vector<Shown> shown = Screens(run.out);
    const std::vector<std::string> names = NamesOf(shown);
    ASSERT_EQ(names, (std::vector<std::string>{"showGameStartScreen", "showGameMainScreen", "showGameWeaponsDepot",
                                               "showGameWeaponsDepotBuy", "menuBuyWeapons", "showGameWeaponsDepotBuy",
                                               "showGameWeaponsDepot", "menuSellWeapons", "showGameWeaponsDepotSell",
                                               "showGameWeaponsDepot", "showGameWeaponsDepotUnitsList",
                                               "menuSelectCityDefenses", "menuSelectCityDefenses"}))
        << run.out;
    const std::string money = shown[1].After("Money");
    EXPECT_EQ(shown[2].After("Weapons depot"), money);
    const int tanks = std::stoi(shown[2].After("Tanks"));
    // The buy list shows the tanks' row with the price of one; the sell list pays 80 % of it.
    EXPECT_EQ(shown[3].After(std::to_string(tanks)), "$8,000");
    EXPECT_TRUE(shown[4].Has("[1 unit - $8,000]")) << run.out;
    EXPECT_TRUE(shown[5].Has(std::to_string(tanks + 25))) << run.out;
    EXPECT_EQ(shown[6].After("Tanks"), std::to_string(tanks + 25));
    EXPECT_TRUE(shown[7].Has("Tax on sales: 20%"));
    EXPECT_EQ(shown[9].After("Tanks"), std::to_string(tanks + 15));
    auto amount = [](std::string text) {
        std::erase_if(text, [](char c) { return c == '$' || c == ','; });
        return std::stoll(text);
    };
    EXPECT_EQ(amount(shown[9].After("Weapons depot")), amount(money) - 25 * 8000 + 10 * 6400);
    EXPECT_TRUE(shown[10].Has("[Show]")) << "the army the new game placed";
    // Troops bought for the main city's garrison, from the money left.
    EXPECT_EQ(shown[11].After("Troops"), "500");
    EXPECT_EQ(shown[12].After("Troops"), "600");
    const auto garrisonMoney = [&](const Shown& garrison) {
        const std::string& title = garrison.texts.at(1);  // "City garrison - <city> / Money: $..."
        return amount(title.substr(title.rfind(' ') + 1));
    };
    EXPECT_EQ(garrisonMoney(shown[12]), garrisonMoney(shown[11]) - 100000);
}

TEST(PlaytestUi, TheMainCityRecruitsAGeneralAndRisesALevelForTheMoneyTheMapShows) {
    const std::string script = std::string(GRIDFRONT_SOURCE_DIR) + "/tests/tools/city_on_map_2.play";
    testsupport::TempDir dir;
    const auto run = PlayScript(dir, script);
    ASSERT_EQ(run.status, 0) << run.out;
    const std::vector<Shown> shown = Screens(run.out);
    const std::vector<std::string> names = NamesOf(shown);
    ASSERT_EQ(names, (std::vector<std::string>{"showGameMainScreen", "menuSelectCityOptions",
                                               "menuSelectCityCreateGeneral", "showGameMainScreen",
                                               "menuSelectCityUpgrade", "showGameMainScreen", "menuSelectCityOptions"}))
        << run.out;
    EXPECT_EQ(shown[0].After("Money"), "$5,000,000");
    EXPECT_EQ(shown[3].After("Money"), "$4,500,000");
    EXPECT_EQ(shown[5].After("Money"), "$2,500,000");
    EXPECT_TRUE(shown[6].Has("Main city - Level: 2")) << run.out;

    // The general stands on the first free cell beside the city, saved.
    const auto text = platform::ReadWholeFile(dir / "Save.json", platform::FileKind::Save);
    ASSERT_TRUE(text);
    const SaveReadResult save = ReadSaveJson(*text);
    ASSERT_TRUE(save.save) << save.error;
    const TilePtr* general = save.save->game.tblMapData->TileDataByKey.find(Cell{2, -4, 0});
    ASSERT_TRUE(general && *general);
    EXPECT_EQ((*general)->UnitsOwnership, 1);
    EXPECT_EQ((*general)->UnitsGeneralType, 1);
}

// Research from the in-game menu takes its price from the money; the economy report and the
// ranks follow from the same menu.
TEST(PlaytestUi, ResearchThenTheEconomyReportAndTheRanksOnMapTwo) {
    const std::string script = std::string(GRIDFRONT_SOURCE_DIR) + "/tests/tools/economy_on_map_2.play";
    testsupport::TempDir dir;
    const auto run = PlayScript(dir, script);
    ASSERT_EQ(run.status, 0) << run.out;
    const std::vector<Shown> shown = Screens(run.out);
    const std::vector<std::string> names = NamesOf(shown);
    ASSERT_EQ(names, (std::vector<std::string>{"showGameMainScreen", "showGameTechnologyScreen",
                                               "showGameTechnologyScreen", "showGameEconomy",
                                               "showGameRanksAndPower"}))
        << run.out;
    EXPECT_EQ(shown[0].After("Money"), "$2,500,000");
    for (const char* text : {"$2,500,000", "1/(7)", "$1,000,000", "Research partners' discount: 0%"})
        EXPECT_TRUE(shown[1].Has(text)) << text;
    EXPECT_TRUE(shown[2].Has("$1,500,000")) << "the first step's $1,000,000 paid";
    EXPECT_TRUE(shown[2].Has("2/(7)"));
    EXPECT_TRUE(shown[3].Has("$1,500,000"));
    // The turn's gain in the report is the income the map shows.
    EXPECT_TRUE(shown[3].Has("Gained each turn: " + shown[0].After("Income"))) << run.out;
    EXPECT_TRUE(shown[4].Has("Lumeria"));
    EXPECT_TRUE(shown[4].Has("Dunmorra"));
}

// A relation soured a step a turn, a computer country's threat refused from the relations news,
// then war declared: each step read in the results and the list, and kept in the save.
TEST(PlaytestUi, DiplomacyOnMapTwoLowersTheRelationAnswersAThreatAndDeclaresWar) {
    const std::string script = std::string(GRIDFRONT_SOURCE_DIR) + "/tests/tools/diplomacy_on_map_2.play";
    testsupport::TempDir dir;
    const auto run = PlayScript(dir, script, 4);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("error"), std::string::npos) << run.out;
    const std::vector<Shown> shown = Screens(run.out);
    ASSERT_EQ(shown.size(), 13u) << run.out;
    EXPECT_TRUE(shown[0].Has("[Neutral]"));
    EXPECT_TRUE(shown[1].Has("[Improve relations - cost: $100,000]"));
    EXPECT_TRUE(shown[2].Has("Lumeria has soured its relations with Marvosk."));
    EXPECT_TRUE(shown[3].Has("[Strained]"));
    EXPECT_EQ(shown[6].screen, "showGameDiplomacyResults");
    EXPECT_TRUE(shown[6].Has("[Agree]") && shown[6].Has("[Refuse]")) << run.out;
    EXPECT_TRUE(shown[7].Has("You stood up to the threats of Marvosk."));
    EXPECT_FALSE(shown[7].Has("[Agree]"));
    EXPECT_TRUE(shown[9].Has("[Tense]")) << "a refused threat costs one step";
    EXPECT_TRUE(shown[11].Has("Lumeria has declared war on Marvosk!"));
    EXPECT_TRUE(shown[12].Has("[At war]"));

    const auto text = platform::ReadWholeFile(dir / "Save.json", platform::FileKind::Save);
    ASSERT_TRUE(text);
    const SaveReadResult save = ReadSaveJson(*text);
    ASSERT_TRUE(save.save) << save.error;
    for (const auto& row : save.save->game.tblCountryRelations)
        if (row.CRPlayerID == 1) {
            EXPECT_EQ(row.CountryRelationsCountryData.at(2), 1);
        }
}

// The general marches into a defended site: the battle on entry opens the war results with both
// sides' losses; the war news from the game's menu lists it, and its row replays it as the news
// tells it and comes back to the list.
TEST(PlaytestUi, ABattleOnEntryShowsItsLossesAndIsListedInTheWarNews) {
    const std::string script = std::string(GRIDFRONT_SOURCE_DIR) + "/tests/tools/battle_on_entry_on_map_2.play";
    testsupport::TempDir dir;
    const auto run = PlayScript(dir, script);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("error"), std::string::npos) << run.out;
    const std::vector<Shown> shown = Screens(run.out);
    const std::vector<std::string> names = NamesOf(shown);
    ASSERT_EQ(names, (std::vector<std::string>{"menuSelectWarResults", "menuSelectNews", "showGameNewsWar",
                                               "menuSelectWarResults", "showGameNewsWar"}))
        << run.out;
    // Each loss row: the type, then the attacker's and the defender's losses.
    const auto losses = [](const Shown& s, const std::string& type) {
        const auto it = std::find(s.texts.begin(), s.texts.end(), type);
        if (it == s.texts.end() || s.texts.end() - it < 3) return std::pair<std::string, std::string>{};
        return std::pair{*(it + 1), *(it + 2)};
    };
    const auto [attacker, defender] = losses(shown[0], "Troops");
    EXPECT_NE(attacker, "0");
    EXPECT_NE(defender, "0");
    EXPECT_FALSE(attacker.empty() || defender.empty()) << run.out;
    EXPECT_TRUE(shown[0].Has("Our army took a resource site of an independent territory at a light cost."));
    EXPECT_TRUE(shown[2].Has("[Lumeria seized a resource site of an independent territory.]"));
    // The news shows the observer's report of the same battle, with the same losses.
    EXPECT_TRUE(shown[3].Has("Lumeria took a resource site of an independent territory at a light cost."));
    EXPECT_EQ(losses(shown[3], "Troops"), losses(shown[0], "Troops"));
    EXPECT_EQ(shown[4].texts, shown[2].texts);

    const auto text = platform::ReadWholeFile(dir / "Save.json", platform::FileKind::Save);
    ASSERT_TRUE(text);
    const SaveReadResult save = ReadSaveJson(*text);
    ASSERT_TRUE(save.save) << save.error;
    ASSERT_EQ(save.save->game.tblWarNews.size(), 1u);
    EXPECT_EQ(save.save->game.tblWarNews[0].PrimaryCountryID, 1);
}

// Offline, each token and account screen opens from the in-game menu's road and shows what the
// device's record holds: no account, so nothing can be spent.
TEST(PlaytestUi, TheTokenAndAccountScreensOfflineFromTheInGameMenu) {
    const std::string script = std::string(GRIDFRONT_SOURCE_DIR) + "/tests/tools/token_screens_offline.play";
    testsupport::TempDir dir;
    const auto run = PlayScript(dir, script);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("error"), std::string::npos) << run.out;
    const std::vector<Shown> shown = Screens(run.out);
    const std::vector<std::string> names = NamesOf(shown);
    ASSERT_EQ(names, (std::vector<std::string>{"showGameMainScreen", "showGamePackages", "menuSelectFreeTokens",
                                               "menuSelectAchievements", "menuSelectAchievements", "menuConnectAccount",
                                               "popConnectUser", "showGamePackages", "popErrorShow",
                                               "showGameStartScreen"}))
        << run.out;
    EXPECT_TRUE(shown[1].Has("Your tokens 0 - ID: 1")) << "the device's empty record" << run.out;
    EXPECT_TRUE(shown[2].Has("[Watch an advert for + 20 tokens 5 / 5]")) << run.out;
    EXPECT_TRUE(shown[4].Has("Reward: 100 tokens")) << run.out;
    EXPECT_FALSE(shown[4].Has("[Claim]")) << "not completed";
    EXPECT_TRUE(shown[6].Has("<>")) << "the e-mail and password fields";
    EXPECT_TRUE(shown[8].Has("Connect an account before you spend tokens.")) << run.out;
}

TEST(PlaytestUi, ArabicChosenInTheSettingsTurnsTheScreensRoundAndIsKeptWithTheNewGame) {
    const std::string script = std::string(GRIDFRONT_SOURCE_DIR) + "/tests/tools/settings_arabic_new_game.play";
    testsupport::TempDir dir;
    const auto run = PlayScript(dir, script);
    ASSERT_EQ(run.status, 0) << run.out;
    const std::vector<Shown> shown = Screens(run.out);
    const std::vector<std::string> names = NamesOf(shown);
    ASSERT_EQ(names, (std::vector<std::string>{"menuSelectLanguage", "showGameStartScreen", "showGameMainScreen",
                                               "showGameSettings"}))
        << run.out;
    // The back controls point the way a right-to-left page turns back.
    EXPECT_EQ(shown[0].texts.front(), "[\u2192]");
    EXPECT_EQ(shown[3].texts.front(), "[\u2192]");
    // The map's figures under their Arabic headings ("Turn" joined for display).
    EXPECT_EQ(shown[2].After("\uFEAD\uFEED\uFEAA\uFEDF\uFE8D"), "1") << run.out;
    EXPECT_FALSE(shown[2].Has("Turn"));
    const auto text = platform::ReadWholeFile(dir / "Save.json", platform::FileKind::Save);
    ASSERT_TRUE(text);
    const SaveReadResult save = ReadSaveJson(*text);
    ASSERT_TRUE(save.save) << save.error;
    EXPECT_EQ(save.save->playerSettings.langID, 2);
}

// A general learns a skill from his orders and digs in with it: the experience spent and the
// cell's work are what the screens showed.
TEST(PlaytestUi, AGeneralLearnsToFortifyAndDigsIn) {
    const std::string script = std::string(GRIDFRONT_SOURCE_DIR) + "/tests/tools/skill_and_fortify_on_map_1.play";
    testsupport::TempDir dir;
    const auto run = PlayScript(dir, script);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("error"), std::string::npos) << run.out;
    const std::vector<Shown> shown = Screens(run.out);
    const std::vector<std::string> names = NamesOf(shown);
    ASSERT_EQ(names, (std::vector<std::string>{"popUnitUpgrades", "popUnitUpgrades", "menuSelectUnitOptions",
                                               "menuSelectUnitEngineering", "showGameMainScreen"}))
        << run.out;
    EXPECT_TRUE(shown[0].Has("Experience to spend: 500,000"));
    EXPECT_TRUE(shown[1].Has("Experience to spend: 480,000"));
    EXPECT_TRUE(shown[1].Has("Fortifying takes 3 turns."));
    EXPECT_FALSE(shown[0].Has("[Fortify and Lay Mines]"));
    EXPECT_TRUE(shown[2].Has("[Fortify and Lay Mines]"));
    EXPECT_TRUE(shown[3].Has("[Fortify]"));

    const auto text = platform::ReadWholeFile(dir / "Save.json", platform::FileKind::Save);
    ASSERT_TRUE(text);
    const SaveReadResult save = ReadSaveJson(*text);
    ASSERT_TRUE(save.save) << save.error;
    const auto* cell = save.save->game.tblMapData->TileDataByKey.find(Cell{-2, -4, 0});
    ASSERT_TRUE(cell && *cell);
    EXPECT_EQ((*cell)->UnitsGeneralExperienceUsed, 20000);
    EXPECT_EQ((*cell)->OverlayID, 6) << "the fortification's mark";
    EXPECT_EQ((*cell)->EngineeringIndicator, 3) << "three turns of work";
}

// A saved game set to a language, continued from the start screen: the start screen and the map
// read that language's texts, and no English text that the language words otherwise.
TEST(PlaytestUi, TheStartScreenAndTheMapReadTheSavedGamesLanguage) {
    const int kLanguages[] = {languages::kArabic, 4 /* Spanish */, 7 /* Russian */, languages::kJapanese};
    const auto containers = languages::ConfiguredContainers();
    const auto read = [&](int id) {
        const auto xml = platform::Resources::ReadText(containers[static_cast<std::size_t>(id)].xmlTextAsset);
        return xml ? ParseLanguageFile(*xml).data : LanguageData{};
    };
    const LanguageData english = read(languages::kEnglish);
    for (const int language : kLanguages) {
        SCOPED_TRACE(containers[static_cast<std::size_t>(language)].LanguageName);
        const LanguageData own = read(language);
        ASSERT_NE(own.Text(*LanguageData::GameTextPosition(10007)), english.Text(*LanguageData::GameTextPosition(10007)))
            << "the language is translated";
        // The texts as the screens show them: joined for their script and direction.
        Language::GlobalLanguageVariable = language;
        const auto shownAs = [&](int textId) {
            return Language::checkLanguageDirection(language, own.Text(*LanguageData::GameTextPosition(textId)));
        };
        testsupport::TempDir dir;
        const std::string playtest = std::string(GRIDFRONT_BINARY_DIR) + "/tools/gridfront-playtest --data-dir '" +
                                     dir.Path().string() + "' --seed 5 ";
        ASSERT_EQ(testsupport::RunCommand(playtest + "new --map 2 --difficulty 1 --flag 1 2>/dev/null").status, 0);
        auto save = ReadSaveJson(*platform::ReadWholeFile(dir / "Save.json", platform::FileKind::Save));
        ASSERT_TRUE(save.save) << save.error;
        save.save->playerSettings.langID = language;
        save.save->playerSettings.login = 3;  // a returning player: no language menu first
        ASSERT_TRUE(platform::WriteFileAtomic(dir / "Save.json", WriteSaveJson(*save.save)));
        const auto script = dir / "continue.play";
        ASSERT_TRUE(platform::WriteFileAtomic(
            script, "frames 2\nshow\npress " + shownAs(10007) + "\npress " + shownAs(10011) + "\nframes 30\nshow\n"));
        const auto run = PlayScript(dir, script.string());
        ASSERT_EQ(run.status, 0) << run.out;
        const std::vector<Shown> shown = Screens(run.out);
        ASSERT_EQ(shown.size(), 2u) << run.out;
        EXPECT_EQ(shown[0].screen, "showGameStartScreen");
        EXPECT_EQ(shown[1].screen, "showGameMainScreen");
        for (const int id : {10007, 10013, 10014}) EXPECT_TRUE(shown[0].Has("[" + shownAs(id) + "]")) << id << run.out;
        for (const int id : {10881, 11768}) EXPECT_TRUE(shown[1].Has(shownAs(id))) << id << run.out;
        EXPECT_TRUE(shown[1].Has("[" + shownAs(10198) + "]")) << run.out;
        for (int id = LanguageData::kFirstGameText; id <= LanguageData::kLastGameText; ++id) {
            const auto position = *LanguageData::GameTextPosition(id);
            const std::string& word = english.Text(position);
            if (word.empty() || word == own.Text(position)) continue;
            for (const Shown& screen : shown)
                for (const std::string& text : screen.texts)
                    EXPECT_TRUE(text != word && text != "[" + word + "]") << screen.screen << " shows the English " << text;
        }
        Language::GlobalLanguageVariable = 0;
    }
}

}  // namespace

}  // namespace gridfront
