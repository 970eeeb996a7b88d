/*
 * Checks the pictures, names and explanation texts that the war actions show, and which actions
 * keep the attacker hidden. Expected explanations are written as short patterns of text numbers,
 * which Expand() turns into the full string that the War functions must return. The explanations
 * depend on shared state: the global language decides the order of the paragraphs, and S()
 * supplies a country's numbers and the view in use. Tests therefore set the language or the view
 * before the call whenever the expected text depends on it.
 */
#include "combat/war_catalogue.h"

#include <cctype>
#include <vector>

#include "platform/pictures.h"
#include "support/english.h"
#include "war_fixture.h"

namespace gridfront::testing_war {
namespace {

using WarCatalogue = WarFixture;

// A composition written as the texts' numbers joined by "|" (a blank line) and "/" (a line break);
// anything in quotes stands as written.
std::string Expand(std::string_view pattern) {
    std::string out;
    // The loop header does not advance i; each branch moves it past what it has read.
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // The cast matters because std::isdigit is undefined for a negative char value.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t j = i;
            while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j]))) ++j;
            // The whole run of digits forms one text number, so 11135/11138 becomes
            // _GAMETEXT11135, a line break and _GAMETEXT11138.
            out += "_GAMETEXT" + std::string(pattern.substr(i, j - i));
            i = j;
        } else if (c == '\'') {
            // Quotes let digits stand as plain text: in 11317'1: '11318 the 1 is a step number and
            // not part of a text id. A pattern must close every quote; without the second one,
            // find() returns npos, i wraps round to 0 and the loop does not end.
            const std::size_t j = pattern.find('\'', i + 1);
            out += pattern.substr(i + 1, j - i - 1);
            i = j + 1;
        } else {
            // A pattern that ends in / or | yields a trailing line break or blank line, which the
            // comparison then demands as well.
            out += c == '|' ? "\r\n\r\n" : c == '/' ? "\r\n" : std::string(1, c);
            ++i;
        }
    }
    return out;
}

// Both forms are spelled out because one cannot be derived from the other by a single rule.
struct Explained {
    int id;
    const char* ltr;
    const char* rtlReversed;  // the right-to-left form in a right-to-left language
};

// In most rows the second form reverses the blocks between blank lines but keeps the lines inside
// a block in order. The exceptions matter: 103, 113 and the missile strikes such as 110 do not
// change, 212 keeps its opening block of two lines together, 117 and 118 lose the blank line at
// the end, and 205 only gets a wider break after its first text.
const Explained kExplained[] = {
    {102, "11041|11039|11042|11045|11043", "11043|11045|11042|11039|11041"},
    {202, "11041|11040|11042|11045|11044", "11044|11045|11042|11040|11041"},
    {106, "11041|11105|11042|11045|11100", "11100|11045|11042|11105|11041"},
    {204, "11041|11106|11042|11045|11100", "11100|11045|11042|11106|11041"},
    {103, "11135|11137/11138|11050/", "11135|11137/11138|11050/"},
    {113, "11190|11197/11198|11199/", "11190|11197/11198|11199/"},
    {104, "11051", "11051"},
    {105, "11051", "11051"},
    {203, "11051", "11051"},
    {214, "11051", "11051"},
    {107, "11315|11316|11322/11317'1: '11318|11317'2: '11319|11317'3: '11320|11317'4: '11321",
     "11317'4: '11321|11317'3: '11320|11317'2: '11319|11317'1: '11318|11322|11316|11315"},
    {108, "11140|11136|11141|11142|11139", "11139|11142|11141|11136|11140"},
    {109, "11143|11136|11141|11144|11139", "11139|11144|11141|11136|11143"},
    {215, "11145|11136|11141|11146|11139", "11139|11146|11141|11136|11145"},
    {216, "11147|11136|11141|11148|11139", "11139|11148|11141|11136|11147"},
    {207, "11233|11136|11141|11231|11139", "11139|11231|11141|11136|11233"},
    {208, "11214|11136|11141|11215|11139", "11139|11215|11141|11136|11214"},
    {212, "11236|11237/11245|11244|11136|11141|11238|11139", "11139|11238|11141|11136|11236|11237/11245|11244"},
    {110, "11246/11271|11267|11268/11269|11270", "11246/11271|11267|11268/11269|11270"},
    {209, "11246/11271|11267|11268/11269|11270", "11246/11271|11267|11268/11269|11270"},
    {217, "11246/11271|11267|11268/11269|11270", "11246/11271|11267|11268/11269|11270"},
    {111, "11294/11271|11267|11295|11259", "11294/11271|11267|11295|11259"},
    {112, "11294/11271|11267|11295|11259", "11294/11271|11267|11295|11259"},
    {210, "11294/11271|11267|11295|11259", "11294/11271|11267|11295|11259"},
    {218, "11294/11271|11267|11295|11259", "11294/11271|11267|11295|11259"},
    {114, "11364|11365|11366|11367|11368", "11368|11367|11366|11365|11364"},
    {117, "11701/11702/11703|11704/11705/11706/11707/11708|11692/11693|11694/11695/11696|11697/11698/11699|",
     "11697/11698/11699|11694/11695/11696|11692/11693|11704/11705/11706/11707/11708|11701/11702/11703"},
    {118, "11701/11702/11703|11704/11705/11706/11707/11708|11692/11693|11694/11695/11696|11697/11698/11699|",
     "11697/11698/11699|11694/11695/11696|11692/11693|11704/11705/11706/11707/11708|11701/11702/11703"},
    {205, "11307/11313|11308|11309/11310/11311/11312", "11307|11313|11308|11309/11310/11311/11312"},
};

TEST_F(WarCatalogue, EveryExplanationInBothForms) {
    for (const Explained& e : kExplained) {
        SCOPED_TRACE(e.id);
        // The language is a global that both calls read, so it has to be set before each of them:
        // 1 for the left-to-right form, 22 for the reversed one.
        Language::GlobalLanguageVariable = 1;
        EXPECT_EQ(War::GetWarMissionExplainTextLTR(S(), e.id), Expand(e.ltr));
        Language::GlobalLanguageVariable = 22;
        EXPECT_EQ(War::GetWarMissionExplainTextRTL(S(), e.id), Expand(e.rtlReversed));
    }
    // These are actions without an explanation, such as the plain battles 100 and 200, followed by
    // two ids outside the ranges in use.
    for (int id : {100, 101, 115, 116, 119, 200, 201, 206, 211, 213, 99, 300}) {
        EXPECT_EQ(War::GetWarMissionExplainTextLTR(S(), id), "???") << id;
        EXPECT_EQ(War::GetWarMissionExplainTextRTL(S(), id), "???") << id;
    }
}

TEST_F(WarCatalogue, RightToLeftFormKeepsItsOrderInALeftToRightLanguage) {
    for (int language : {1, 2, 3, 18, 22, 4}) {
        Language::GlobalLanguageVariable = language;
        // Four of the languages tried reverse the order; 1 and 4 stand for those that do not. The
        // function called is the same in all cases, so its name alone does not decide the order.
        const bool reversed = language == 2 || language == 3 || language == 18 || language == 22;
        EXPECT_EQ(War::GetWarMissionExplainTextRTL(S(), 102),
                  Expand(reversed ? "11043|11045|11042|11039|11041" : "11041|11039|11042|11045|11043"))
            << language;
    }
    // The storm's steps stand in descending order in the right-to-left form whatever the language.
    Language::GlobalLanguageVariable = 1;
    EXPECT_EQ(War::GetWarMissionExplainTextRTL(S(), 107),
              Expand("11315|11316|11317'4: '11321|11317'3: '11320|11317'2: '11319|11317'1: '11318|11322"));
}

TEST_F(WarCatalogue, OptionCatalogueViewDropsTheCountrysOwnLines) {
    // With the view set to 777, text 11316 drops out of the storm's explanation and 11313 out of
    // that of 205. The other paragraphs keep their places, in both forms of 205.
    S().optionViewScreen = 777;
    EXPECT_EQ(War::GetWarMissionExplainTextLTR(S(), 107),
              Expand("11315|11322/11317'1: '11318|11317'2: '11319|11317'3: '11320|11317'4: '11321"));
    EXPECT_EQ(War::GetWarMissionExplainTextLTR(S(), 205), Expand("11307|11308|11309/11310/11311/11312"));
    EXPECT_EQ(War::GetWarMissionExplainTextRTL(S(), 205), Expand("11307|11308|11309/11310/11311/11312"));
}

TEST_F(WarCatalogue, ExplanationsStateTheRuleNumbers) {
    // The missile and submarine counts exceed a thousand on purpose: they must appear with a
    // separator, as 12,500 and 1,500.
    S().Attacker.BallisticMissiles = 12500;
    S().Attacker.Submarines = 1500;
    S().Defender.CountryName = "Ruritania";
    // The storm explanation reads the acting fleet from TileSource. All five numbers differ, so a
    // mix-up between two fields would show.
    S().TileSource.dataAircraftCarriers = 2;
    S().TileSource.dataInterceptors = 30;
    S().TileSource.dataBombers = 12;
    S().TileSource.dataBattleships = 6;
    S().TileSource.dataSubmarines = 4;
    // The wordings consist of little but placeholders, so a result such as 48/45 shows each
    // inserted value and its position at once.
    const ScopedTestLanguage wording{
        {"_GAMETEXT11246", "{totalBallisticAttack}|{hitChance}|{maxCanHitTroops}\\nend"},
        {"_GAMETEXT11294", "{totalBallisticAttack}|{hitChance}"},
        {"_GAMETEXT11041", "{numberTroops}/{numberTransportHelicopters}/{commandoTransportPrecent}/{turnsLost}"},
        {"_GAMETEXT11135", "{RequiredHelicopters}/{BaseWinChance}"},
        {"_GAMETEXT11190", "{RequiredDrones}/{BaseWinChance}"},
        {"_GAMETEXT11136", "{InterceptorsRequired}/{BombersRequired}/{turnsHalted}"},
        {"_GAMETEXT11236", "{HitChance}/{MaxMissiles}"},
        {"_GAMETEXT11364", "{detectionChance}"},
        {"_GAMETEXT11307",
         "{defenderCountry}/{detectionChance}/{skirmishWinChanceBase}/{missileHitChance}/"
         "{hitAntiBallistic}/{totalSubmarines}"},
        {"_GAMETEXT11316",
         "{totalAircraftCarriers}/{totalInterceptor}/{totalBombers}/{totalBattleships}/"
         "{totalSubmarines}"},
        {"_GAMETEXT11701", "{minShips}"}};

    // Cuts at the first line break of the composition, which is \r\n. A break inside a wording is
    // a lone \n and survives, which is why the result for 209 still contains its second line.
    auto first = [](const std::string& text) { return text.substr(0, text.find("\r\n")); };
    EXPECT_EQ(first(War::GetWarMissionExplainTextLTR(S(), 209)), "12,500|80|100\nend");
    EXPECT_EQ(first(War::GetWarMissionExplainTextLTR(S(), 218)), "12,500|80");
    EXPECT_EQ(first(War::GetWarMissionExplainTextLTR(S(), 202)), "50/4/20/1");
    // Actions 106 and 202 share this wording, but 106 has no value for {turnsLost} and leaves the
    // placeholder in the text.
    EXPECT_EQ(first(War::GetWarMissionExplainTextLTR(S(), 106)), "50/4/20/{turnsLost}");
    EXPECT_EQ(first(War::GetWarMissionExplainTextLTR(S(), 103)), "48/45");
    EXPECT_EQ(first(War::GetWarMissionExplainTextLTR(S(), 113)), "96/35");
    // The aircraft requirements are not in the first paragraph, so the text is searched instead of
    // cut. Only 207 fills in {turnsHalted}, with the range 2-7; 109 and 208 leave it as it is.
    EXPECT_NE(War::GetWarMissionExplainTextLTR(S(), 109).find("48/24/{turnsHalted}"), std::string::npos);
    EXPECT_NE(War::GetWarMissionExplainTextLTR(S(), 207).find("60/32/2-7"), std::string::npos);
    EXPECT_NE(War::GetWarMissionExplainTextLTR(S(), 208).find("72/48/{turnsHalted}"), std::string::npos);
    EXPECT_EQ(first(War::GetWarMissionExplainTextLTR(S(), 212)), "80/7");
    EXPECT_NE(War::GetWarMissionExplainTextLTR(S(), 212).find("48/24"), std::string::npos);
    EXPECT_EQ(first(War::GetWarMissionExplainTextLTR(S(), 114)), "30");
    EXPECT_EQ(first(War::GetWarMissionExplainTextLTR(S(), 118)), "20");
    EXPECT_EQ(first(War::GetWarMissionExplainTextLTR(S(), 205)), "Ruritania/35/35/70/12/1,500");
    EXPECT_NE(War::GetWarMissionExplainTextLTR(S(), 107).find("2/30/12/6/4"), std::string::npos);

    // The option catalogue's view shows no country's own forces, except in the right-to-left form of 205.
    S().optionViewScreen = 777;
    // In this view the left-to-right form leaves the submarine count as a placeholder, while the
    // right-to-left form still inserts 1,500. The two forms must not be assumed to hide the same
    // things.
    EXPECT_EQ(first(War::GetWarMissionExplainTextLTR(S(), 205)), "Ruritania/35/35/70/12/{totalSubmarines}");
    EXPECT_EQ(first(War::GetWarMissionExplainTextRTL(S(), 205)), "Ruritania/35/35/70/12/1,500");
}

// Every id the war actions use: 100..119 at a stack or a cell, 200..218 at a country.
std::vector<int> ActionIds() {
    // Both ranges are complete, including ids without an explanation or an entry of their own, so
    // each test that uses the list has to handle its exceptions, such as 206.
    std::vector<int> ids;
    for (int id = 100; id <= 119; ++id) ids.push_back(id);
    for (int id = 200; id <= 218; ++id) ids.push_back(id);
    return ids;
}

TEST_F(WarCatalogue, EveryActionHasItsOwnPictureAndAName) {
    // Id 99 lies outside both ranges and so gives the picture used for unknown actions. Comparing
    // with it finds an action whose entry is absent.
    const std::string fallback = War::GetWarActionSprite(99);
    for (int id : ActionIds()) {
        SCOPED_TRACE(id);
        const std::string picture = War::GetWarActionSprite(id);
        // A path alone proves little: the picture must also be found under that name.
        EXPECT_NE(platform::Pictures::Get(picture), nullptr) << picture;
        // 206 is the one action without an entry of its own.
        EXPECT_EQ(picture == fallback, id == 206) << picture;
        // Skipping here also leaves out the name checks below; the names of 117 and 118 are
        // compared in the test of irregular entries.
        if (id == 117 || id == 118) continue;  // shipments show diplomacy pictures
        EXPECT_EQ(picture.rfind("Images/war/", 0), 0u) << picture;

        const std::string name = War::GetWarActionText(id);
        if (id == 206) {
            EXPECT_EQ(name, "???");
            continue;
        }
        // The test language shows each text as its id; the game's own English has a wording for it.
        ASSERT_EQ(name.rfind("_GAMETEXT", 0), 0u) << name;
        // A name could be a well-formed id and still have no wording, so the id is looked up in
        // the English texts too.
        EXPECT_FALSE(testsupport::English().Field(name).empty()) << name;
    }
}

TEST_F(WarCatalogue, IrregularEntries) {
    // The shipments are diplomacy's pictures and texts.
    EXPECT_EQ(War::GetWarActionSprite(117), "Images/diplomacy/relations_shipments_coming");
    EXPECT_EQ(War::GetWarActionSprite(118), "Images/diplomacy/relations_shipments_going");
    EXPECT_EQ(War::GetWarActionText(117), "_GAMETEXT11673");
    EXPECT_EQ(War::GetWarActionText(118), "_GAMETEXT11674");
    // The picture's name is spelled with a double underscore.
    EXPECT_EQ(War::GetWarActionSprite(107), "Images/war/war_storm__at_sea");
    // The battles of a move into an enemy cell all carry the one battle name; the one at 119 shows
    // another picture.
    for (int id : {119, 200, 211}) EXPECT_EQ(War::GetWarActionText(id), War::GetWarActionText(100)) << id;
    EXPECT_EQ(War::GetWarActionSprite(200), War::GetWarActionSprite(100));
    EXPECT_EQ(War::GetWarActionSprite(119), "Images/war/war110");
    // The mines struck on land and at sea are told apart.
    EXPECT_NE(War::GetWarActionText(115), War::GetWarActionText(116));
    // The two mine actions must differ in picture as well as in name, so neither may fall back to
    // the entry of the other.
    EXPECT_NE(War::GetWarActionSprite(115), War::GetWarActionSprite(116));

    // The ids just outside each range, 99 and 120, 199 and 219, would reveal a limit that is off
    // by one; 0 and -1 cover values that name no action.
    for (int id : {99, 120, 199, 219, 0, -1}) {
        EXPECT_EQ(War::GetWarActionText(id), "???") << id;
        EXPECT_EQ(War::GetWarActionSprite(id), "Images/war/war_mission") << id;
    }
    EXPECT_EQ(War::GetWarActionSprite(206), "Images/war/war_mission");
    // Names get the same treatment as explanations: a backslash and n in the wording become a real
    // line break.
    const ScopedTestLanguage wording{{"_GAMETEXT11004", "Storm\\nat sea"}};
    EXPECT_EQ(War::GetWarActionText(107), "Storm\nat sea");
}

TEST_F(WarCatalogue, EveryExplainedActionHasAName) {
    for (int id : ActionIds()) {
        // Actions without an explanation are left out, since 206 has neither an explanation nor a
        // name. What is checked is one direction only: an explanation requires a name, but a name
        // such as that of 100 needs no explanation.
        if (War::GetWarMissionExplainTextLTR(S(), id) == "???") continue;
        EXPECT_NE(War::GetWarActionText(id), "???") << id;
    }
}

// The result reads the other way round from what the function's name suggests: false is the case
// in which the attacker stays hidden. It takes both a stealth action and a success, so the six ids
// give true after a failure.
TEST(WarStealth, HiddenAttackerOnlyAfterASuccessfulStealthAction) {
    for (int id : {102, 106, 114, 202, 204, 205}) {
        EXPECT_FALSE(War::showAsStealthAttack(id, true)) << id;
        EXPECT_TRUE(War::showAsStealthAttack(id, false)) << id;
    }
    // Actions outside the stealth group give true even when they succeed, so their attacker is
    // shown.
    EXPECT_TRUE(War::showAsStealthAttack(110, true));
    EXPECT_TRUE(War::showAsStealthAttack(100, true));
}

}  // namespace
}  // namespace gridfront::testing_war
