// The language files shipped with the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "localisation/language.h"
#include "platform/resources.h"
#include "support/english.h"
#include "platform/xml.h"

namespace gridfront {
namespace {

using testsupport::English;

TEST(LanguageFiles, EveryConfiguredFileIsCompleteAndInOrder) {
    const auto containers = languages::ConfiguredContainers();
    ASSERT_EQ(containers.size(), 43u);
    for (const auto& container : containers) {
        SCOPED_TRACE(container.xmlTextAsset);
        const auto xml = platform::Resources::ReadText(container.xmlTextAsset);
        ASSERT_TRUE(xml);
        EXPECT_EQ(ParseLanguageFile(*xml).problem, "");
        // The game never reads the ids; they are there so that a shifted entry shows here.
        const auto parsed = platform::ParseXml(*xml);
        ASSERT_TRUE(parsed.ok);
        int position = 0;
        for (const auto& child : parsed.Root()->children) {
            ++position;
            ASSERT_EQ(child.kind, platform::XmlNode::Kind::Element) << "position " << position;
            ASSERT_EQ(child.attributes.at(0).second, LanguageData::FieldName(position));
        }
        EXPECT_EQ(position, LanguageData::kEntryCount);
    }
}

TEST(LanguageFiles, EveryFileNamesEveryLanguageInItsOwnWords) {
    const auto containers = languages::ConfiguredContainers();
    EXPECT_EQ(English().Field("_TEXT_LANG_2"), "\u0627\u0644\u0639\u0631\u0628\u064A\u0629");
    EXPECT_EQ(English().Field("_TEXT_LANG_42"), "\u65E5\u672C\u8A9E");
    for (const auto& container : containers) {
        const auto table = ParseLanguageFile(*platform::Resources::ReadText(container.xmlTextAsset)).data;
        for (int id = 1; id <= 42; ++id) {
            const auto position = LanguageData::LanguageNamePosition(id);
            if (!position) continue;
            EXPECT_FALSE(table.Text(*position).empty()) << container.xmlTextAsset << " " << id;
            EXPECT_EQ(table.Text(*position), English().Text(*position)) << container.xmlTextAsset << " " << id;
        }
    }
}

TEST(LanguageFiles, EnglishHasTheNamesOfTheGame) {
    EXPECT_EQ(English().Field("app_name"), "Gridfront");
    std::set<std::string> names;
    for (int n = 1; n <= 100; ++n) {
        names.insert(English().Text(*LanguageData::GeneralNamePosition(n)));
        names.insert(English().Text(*LanguageData::AdmiralNamePosition(n)));
    }
    names.erase("");
    EXPECT_EQ(names.size(), 200u);  // 100 generals and 100 admirals, all different
}

// The text ids named in a source: each prefix followed by its digits.
std::set<std::string> TextIdsIn(const std::string& source) {
    std::set<std::string> ids;
    for (const std::string prefix : {"_GAMETEXT", "_TEXT_LANG_", "_GENERALNAME", "_ADMIRALNAME"}) {
        for (auto at = source.find(prefix); at != std::string::npos; at = source.find(prefix, at + 1)) {
            auto end = at + prefix.size();
            while (end < source.size() && source[end] >= '0' && source[end] <= '9') ++end;
            if (end > at + prefix.size()) ids.insert(source.substr(at, end - at));
        }
    }
    return ids;
}

// Every text id the game's code names has an English text.
TEST(LanguageFiles, EnglishHasATextForEveryIdTheCodeUses) {
    EXPECT_EQ(TextIdsIn("x(\"_GAMETEXT10058\") _TEXT_LANG_ _ADMIRALNAME7;"),
              (std::set<std::string>{"_ADMIRALNAME7", "_GAMETEXT10058"}));
    std::set<std::string> ids;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GRIDFRONT_SOURCE_DIR "/src")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        ids.merge(TextIdsIn(text.str()));
    }
    EXPECT_FALSE(ids.empty());
    for (const auto& id : ids) {
        EXPECT_TRUE(LanguageData::PositionOf(id)) << id << " is no text of the language files";
        EXPECT_FALSE(English().Field(id).empty()) << id << " has no English text";
    }
}

// What a translation keeps of its English text: the placeholders, in any order, the written line
// breaks and a space at the end.
// The placeholders of a text, "{name}" each, in the order they stand.
std::vector<std::string> PlaceholdersOf(const std::string& text) {
    std::vector<std::string> found;
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const auto close = text.find_first_of("{}", open + 1);
        if (close != std::string::npos && text[close] == '}') found.push_back(text.substr(open, close - open + 1));
    }
    return found;
}

std::string ShapeOf(const std::string& text) {
    auto placeholders = PlaceholdersOf(text);
    std::sort(placeholders.begin(), placeholders.end());
    std::string shape;
    for (const auto& p : placeholders) shape += p;
    std::size_t breaks = 0;
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 2)) ++breaks;
    // A text the code puts a value after keeps the space it ends with.
    const bool spaced = !text.empty() && text.back() == ' ';
    return shape + " and " + std::to_string(breaks) + " line breaks" + (spaced ? ", then a space" : "");
}

bool HasLetters(std::string text) {
    // Placeholders are code, not words.
    for (const auto& p : PlaceholdersOf(text)) text.erase(text.find(p), p.size());
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80) != 0; });
}

// Languages whose files still hold the English texts.
const std::set<std::string> kStillInEnglish = {};

// The code of a language file's name, "7_ru.xml" -> "ru".
std::string CodeOf(const std::string& asset) {
    const auto name = std::filesystem::path(asset).stem().string();
    return name.substr(name.find('_') + 1);
}

TEST(LanguageFiles, EveryTranslationIsWholeAndKeepsWhatTheCodeFillsIn) {
    const auto containers = languages::ConfiguredContainers();
    const auto englishXml = platform::ParseXml(*platform::Resources::ReadText(containers[languages::kEnglish].xmlTextAsset));
    ASSERT_TRUE(englishXml.ok);
    const auto& englishEntries = englishXml.Root()->children;
    std::set<std::string> seen;
    for (int id = 0; id < languages::kConfiguredCount; ++id) {
        const auto& asset = containers[static_cast<std::size_t>(id)].xmlTextAsset;
        if (!languages::IsSelectable(id) || id == languages::kEnglish || !seen.insert(asset).second) continue;
        SCOPED_TRACE(asset);
        const auto xml = platform::Resources::ReadText(asset);
        ASSERT_TRUE(xml);
        const auto read = ParseLanguageFile(*xml);
        ASSERT_EQ(read.problem, "");
        const auto parsed = platform::ParseXml(*xml);
        ASSERT_TRUE(parsed.ok);
        const auto& entries = parsed.Root()->children;
        ASSERT_EQ(entries.size(), englishEntries.size());
        int letters = 0, same = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const int position = static_cast<int>(i) + 1;
            const std::string english = englishEntries[i].Text(), text = entries[i].Text();
            // The game reads each text whole, as the file holds it.
            EXPECT_EQ(read.data.Text(position), text) << LanguageData::FieldName(position);
            const bool translated = position >= *LanguageData::GameTextPosition(LanguageData::kFirstGameText) &&
                                    position <= *LanguageData::GameTextPosition(LanguageData::kLastGameText);
            if (!translated) {
                // The app's name, the language names and the commanders' names are the same everywhere.
                EXPECT_EQ(text, english) << LanguageData::FieldName(position);
                continue;
            }
            if (english.empty()) {
                EXPECT_EQ(text, "") << LanguageData::FieldName(position) << " is empty in English";
                continue;
            }
            EXPECT_EQ(ShapeOf(text), ShapeOf(english)) << LanguageData::FieldName(position) << ": " << text;
            if (HasLetters(english)) {
                ++letters;
                same += text == english ? 1 : 0;
            }
        }
        // Words that every language writes as English does (a unit's short name, "OK") are few.
        if (!kStillInEnglish.contains(CodeOf(asset))) {
            EXPECT_LE(same * 100, letters * 5) << same << " of " << letters << " texts are the English ones";
        }
    }
}

// Texts whose readers fill in values: the English text must carry each placeholder.
TEST(LanguageFiles, EnglishTextsCarryTheirPlaceholders) {
    struct Case {
        const char* id;
        std::vector<const char*> placeholders;
    } cases[] = {
        {"_GAMETEXT10530", {"{precentTroopsLeave}"}},
        {"_GAMETEXT10569", {"{turnLost}"}},
        {"_GAMETEXT10536", {"{turnLost}"}},
        {"_GAMETEXT10545", {"{canLost}"}},
        {"_GAMETEXT10548", {"{canLost}"}},
        {"_GAMETEXT10554", {"{precentCanLose}"}},
        {"_GAMETEXT10557", {"{levelsNumber}"}},
        {"_GAMETEXT10566", {"{turnLost}"}},
        {"_GAMETEXT10525", {"{baseSuccessRate}", "{spyIncreasesChance}"}},
        {"_GAMETEXT11034", {"{baseSuccessRate}"}},
        {"_GAMETEXT11036", {"{baseSuccessRate}"}},
        {"_GAMETEXT11881", {"{mapName}"}},
        {"_GAMETEXT11914", {"{numberOfGames}"}},
        {"_GAMETEXT11915", {"{difficultyLevel}"}},
        {"_GAMETEXT11919", {"{numberOfResources}"}},
        {"_GAMETEXT11666", {"{tokensNumber}"}},
        {"_GAMETEXT11041", {"{numberTroops}", "{numberTransportHelicopters}"}},
        {"_GAMETEXT11042", {"{commandoTransportPrecent}"}},
        {"_GAMETEXT11043", {"{turnsLost}"}},
        {"_GAMETEXT11044", {"{turnsLost}"}},
        {"_GAMETEXT11137", {"{RequiredHelicopters}"}},
        {"_GAMETEXT11138", {"{BaseWinChance}"}},
        {"_GAMETEXT11197", {"{RequiredDrones}"}},
        {"_GAMETEXT11198", {"{BaseWinChance}"}},
        {"_GAMETEXT11136", {"{InterceptorsRequired}", "{BombersRequired}"}},
        {"_GAMETEXT11231", {"{turnsHalted}"}},
        {"_GAMETEXT11237", {"{HitChance}"}},
        {"_GAMETEXT11245", {"{MaxMissiles}"}},
        {"_GAMETEXT11271", {"{totalBallisticAttack}"}},
        {"_GAMETEXT11267", {"{hitChance}"}},
        {"_GAMETEXT11268", {"{maxCanHitTroops}"}},
        {"_GAMETEXT11366", {"{detectionChance}"}},
        {"_GAMETEXT11307", {"{defenderCountry}"}},
        {"_GAMETEXT11313", {"{totalSubmarines}"}},
        {"_GAMETEXT11308", {"{detectionChance}"}},
        {"_GAMETEXT11310", {"{skirmishWinChanceBase}"}},
        {"_GAMETEXT11311", {"{missileHitChance}"}},
        {"_GAMETEXT11312", {"{hitAntiBallistic}"}},
        {"_GAMETEXT11316",
         {"{totalAircraftCarriers}", "{totalInterceptor}", "{totalBombers}", "{totalBattleships}", "{totalSubmarines}"}},
        {"_GAMETEXT11704", {"{minShips}"}},
    };
    for (const auto& c : cases)
        for (const char* placeholder : c.placeholders)
            EXPECT_NE(English().Field(c.id).find(placeholder), std::string::npos) << c.id << " lacks " << placeholder;
}

// Texts the screens show as a title, a button, a column head or a status, or put before ": " and a
// value: a label, never a sentence, and never with a colon of its own.
TEST(LanguageFiles, EnglishLabelsAreLabels) {
    const int labels[] = {10027, 10054, 10096, 10146, 10147, 10148, 10149, 10150, 10170, 10171, 10172, 10173,
                          10174, 10175, 10176, 10177, 10178, 10179, 10183, 10185, 10226, 10234, 10275, 10444,
                          10902, 11030, 11031, 11033, 11332, 11626};
    for (const int id : labels) {
        const std::string text = English().Field("_GAMETEXT" + std::to_string(id));
        SCOPED_TRACE(id);
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.back(), ':');
        EXPECT_NE(text.back(), '.');
        EXPECT_EQ(text.find('\\'), std::string::npos);
    }
}

}  // namespace
}  // namespace gridfront
