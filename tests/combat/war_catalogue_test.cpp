#include "combat/war_catalogue.h"

#include <cctype>

#include "war_fixture.h"

namespace gridfront::testing_war {
namespace {

using WarCatalogue = WarFixture;

// A composition written as the texts' numbers joined by "|" (a blank line) and "/" (a line break);
// anything in quotes stands as written.
std::string Expand(std::string_view pattern) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t j = i;
            while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j]))) ++j;
            out += "_GAMETEXT" + std::string(pattern.substr(i, j - i));
            i = j;
        } else if (c == '\'') {
            const std::size_t j = pattern.find('\'', i + 1);
            out += pattern.substr(i + 1, j - i - 1);
            i = j + 1;
        } else {
            out += c == '|' ? "\r\n\r\n" : c == '/' ? "\r\n" : std::string(1, c);
            ++i;
        }
    }
    return out;
}

struct Explained {
    int id;
    const char* ltr;
    const char* rtlReversed;  // the right-to-left form in a right-to-left language
};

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
        Language::GlobalLanguageVariable = 1;
        EXPECT_EQ(War::GetWarMissionExplainTextLTR(S(), e.id), Expand(e.ltr));
        Language::GlobalLanguageVariable = 22;
        EXPECT_EQ(War::GetWarMissionExplainTextRTL(S(), e.id), Expand(e.rtlReversed));
    }
    for (int id : {100, 101, 115, 116, 119, 200, 201, 206, 211, 213, 99, 300}) {
        EXPECT_EQ(War::GetWarMissionExplainTextLTR(S(), id), "???") << id;
        EXPECT_EQ(War::GetWarMissionExplainTextRTL(S(), id), "???") << id;
    }
}

TEST_F(WarCatalogue, RightToLeftFormKeepsItsOrderInALeftToRightLanguage) {
    for (int language : {1, 2, 3, 18, 22, 4}) {
        Language::GlobalLanguageVariable = language;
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
    S().optionViewScreen = 777;
    EXPECT_EQ(War::GetWarMissionExplainTextLTR(S(), 107),
              Expand("11315|11322/11317'1: '11318|11317'2: '11319|11317'3: '11320|11317'4: '11321"));
    EXPECT_EQ(War::GetWarMissionExplainTextLTR(S(), 205), Expand("11307|11308|11309/11310/11311/11312"));
    EXPECT_EQ(War::GetWarMissionExplainTextRTL(S(), 205), Expand("11307|11308|11309/11310/11311/11312"));
}

TEST_F(WarCatalogue, ExplanationsStateTheRuleNumbers) {
    S().Attacker.BallisticMissiles = 12500;
    S().Attacker.Submarines = 1500;
    S().Defender.CountryName = "Ruritania";
    S().dataAircraftCarriersSource = 2;
    S().dataInterceptorsSource = 30;
    S().dataBombersSource = 12;
    S().dataBattleshipsSource = 6;
    S().dataSubmarinesSource = 4;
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

    auto first = [](const std::string& text) { return text.substr(0, text.find("\r\n")); };
    EXPECT_EQ(first(War::GetWarMissionExplainTextLTR(S(), 209)), "12,500|80|100\nend");
    EXPECT_EQ(first(War::GetWarMissionExplainTextLTR(S(), 218)), "12,500|80");
    EXPECT_EQ(first(War::GetWarMissionExplainTextLTR(S(), 202)), "50/4/20/1");
    EXPECT_EQ(first(War::GetWarMissionExplainTextLTR(S(), 106)), "50/4/20/{turnsLost}");
    EXPECT_EQ(first(War::GetWarMissionExplainTextLTR(S(), 103)), "48/45");
    EXPECT_EQ(first(War::GetWarMissionExplainTextLTR(S(), 113)), "96/35");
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
    EXPECT_EQ(first(War::GetWarMissionExplainTextLTR(S(), 205)), "Ruritania/35/35/70/12/{totalSubmarines}");
    EXPECT_EQ(first(War::GetWarMissionExplainTextRTL(S(), 205)), "Ruritania/35/35/70/12/1,500");
}

TEST_F(WarCatalogue, NamesAndPicturesOfEveryAction) {
    struct Case {
        int id;
        const char* picture;
        int name;
    } cases[] = {
        {100, "war102", 10998},
        {101, "war108", 10999},
        {102, "war_commando_attack", 11000},
        {103, "war109", 11001},
        {104, "war110", 11002},
        {105, "war110", 11002},
        {106, "war111", 11003},
        {107, "war_storm__at_sea", 11004},
        {108, "war103", 11005},
        {109, "war103", 11005},
        {110, "war10", 11008},
        {111, "war9", 11009},
        {112, "war9", 11009},
        {113, "war_drones_attack", 11010},
        {114, "war_stealth_attack", 11013},
        {115, "w_apcs", 11011},
        {116, "w_ships", 11012},
        {119, "war110", 10998},
        {200, "war102", 10998},
        {201, "war108", 10999},
        {202, "war_commando_attack", 11000},
        {203, "war110", 11002},
        {204, "war111", 11003},
        {205, "war_stealth_attack", 11013},
        {207, "war104", 11006},
        {208, "war106", 11007},
        {209, "war5", 11008},
        {210, "war9", 11009},
        {211, "war102", 10998},
        {212, "war112", 11015},
        {213, "war108", 10999},
        {214, "war110", 11002},
        {215, "war103", 11005},
        {216, "war103", 11005},
        {217, "war5", 11008},
        {218, "war9", 11009},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(War::GetWarActionSprite(c.id), std::string("Images/war/") + c.picture) << c.id;
        EXPECT_EQ(War::GetWarActionText(c.id), "_GAMETEXT" + std::to_string(c.name)) << c.id;
    }
    EXPECT_EQ(War::GetWarActionSprite(117), "Images/diplomacy/relations_shipments_coming");
    EXPECT_EQ(War::GetWarActionSprite(118), "Images/diplomacy/relations_shipments_going");
    EXPECT_EQ(War::GetWarActionText(117), "_GAMETEXT11673");
    EXPECT_EQ(War::GetWarActionText(118), "_GAMETEXT11674");
    EXPECT_EQ(War::GetWarActionText(206), "???");
    EXPECT_EQ(War::GetWarActionText(99), "???");
    EXPECT_EQ(War::GetWarActionSprite(206), "Images/war/war_mission");
    EXPECT_EQ(War::GetWarActionSprite(99), "Images/war/war_mission");
    const ScopedTestLanguage wording{{"_GAMETEXT11004", "Storm\\nat sea"}};
    EXPECT_EQ(War::GetWarActionText(107), "Storm\nat sea");
}

TEST(WarStealth, HiddenAttackerOnlyAfterASuccessfulStealthAction) {
    for (int id : {102, 106, 114, 202, 204, 205}) {
        EXPECT_FALSE(War::showAsStealthAttack(id, true)) << id;
        EXPECT_TRUE(War::showAsStealthAttack(id, false)) << id;
    }
    EXPECT_TRUE(War::showAsStealthAttack(110, true));
    EXPECT_TRUE(War::showAsStealthAttack(100, true));
}

}  // namespace
}  // namespace gridfront::testing_war
