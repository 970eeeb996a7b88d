// The technology information views: picture, title and blocks, with the player's live numbers.
#include "texts/information_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record_fixture.h"

namespace gridfront::testing_texts {
namespace {

using namespace InformationView;

// The table serves both as the wording of the test language and as the list checked against the
// English file. Only the texts with a number in them have a placeholder. 10238 to 10244 are the
// seven level texts of view 1; 10265 to 10292 are the title and description pairs of views 9 to
// 22.
TextFills InformationFills() {
    TextFills fills = {
        {10257, {"{numberOfTurns}"}}, {10259, {"{numberOfTurns}"}}, {10264, {"{numberOfTurns}"}},
        {10262, {"{numberOfTurns}"}}, {10247, {"{unitsNumber}"}},   {10250, {"{warActions}"}},
        {10253, {"{spyActions}"}},
    };
    for (int id : {10236, 10237, 10245, 10246, 10248, 10249, 10251, 10252, 10254, 10255, 10256, 10258, 10263, 10218,
                   10293, 10591, 10592, 10235, 10620})
        fills.push_back({id, {}});
    for (int id = 10238; id <= 10244; ++id) fills.push_back({id, {}});
    for (int id = 10265; id <= 10292; ++id) fills.push_back({id, {}});
    return fills;
}

class InformationViews : public RecordTest {
protected:
    InformationViews() : RecordTest(InformationFills()) {}
    // The blocks are returned in the order A to H, so index 0 is block A and an index can be
    // turned back into its letter.
    std::vector<std::string> Blocks(int screen, int view) {
        return {optionTextInfoA(S(), screen, view), optionTextInfoB(S(), screen, view),
                optionTextInfoC(S(), screen, view), optionTextInfoD(S(), screen, view),
                optionTextInfoE(S(), screen, view), optionTextInfoF(S(), screen, view),
                optionTextInfoG(S(), screen, view), optionTextInfoH(S(), screen, view)};
    }
};

TEST_F(InformationViews, EachTechnologyHasItsPictureTitleAndDescription) {
    struct View {
        int view;
        const char* picture;
        int title, blockA;
    };
    // Views 6 to 8 are absent because their block A has a number filled in; they have a test of
    // their own below.
    const std::vector<View> views = {
        {1, "t_militaryindustry", 10236, 10237},      {2, "t_command_network", 10245, 10246},
        {3, "t_logistics_network", 10248, 10249},     {4, "t_spy", 10251, 10252},
        {5, "t_antispy", 10254, 10255},               {9, "t_troops", 10265, 10266},
        {10, "t_apcs", 10267, 10268},                 {11, "t_tanks", 10269, 10270},
        {12, "t_artillery", 10271, 10272},            {13, "t_antiair", 10273, 10274},
        {14, "t_uavs", 10275, 10276},                 {15, "t_transport_helicopter", 10277, 10278},
        {16, "t_helicopters", 10279, 10280},          {17, "t_jets", 10281, 10282},
        {18, "t_bomber", 10283, 10284},               {19, "t_transport_ship", 10285, 10286},
        {20, "t_ships", 10287, 10288},                {21, "t_submarines", 10289, 10290},
        {22, "t_aircraftcarriers", 10291, 10292},     {23, "t_atom", 10218, 10293},
        {24, "t_space", 10591, 10592},
    };
    for (const View& v : views) {
        EXPECT_EQ(optionImage(TechnologyScreen, v.view), std::string("Images/technology/") + v.picture) << v.view;
        EXPECT_EQ(optionTitleText(TechnologyScreen, v.view), Filled(v.title)) << v.view;
        const auto blocks = Blocks(TechnologyScreen, v.view);
        EXPECT_EQ(blocks[0], Filled(v.blockA)) << v.view;
        // Only the military industry, the two networks and espionage say more.
        const std::size_t more = v.view == 1 ? 7 : v.view == 2 ? 2 : v.view <= 4 ? 1 : 0;
        // Blocks up to "more" must hold text and the later ones must be empty: view 2 has 2 more,
        // so B and C are filled and D to H are not.
        for (std::size_t b = 1; b < blocks.size(); ++b)
            EXPECT_EQ(blocks[b].empty(), b > more) << "view " << v.view << " block " << char('A' + b);
    }
}

TEST_F(InformationViews, TheMilitaryIndustryListsWhatEachLevelUnlocks) {
    const auto blocks = Blocks(TechnologyScreen, 1);
    // Level n stands in the block with index n, after the description: level 3 is block D and
    // reads "[10235] 3 [10240]".
    for (int level = 1; level <= 7; ++level)
        EXPECT_EQ(blocks[static_cast<std::size_t>(level)],
                  Filled(10235) + " " + std::to_string(level) + " " + Filled(10237 + level));
}

TEST_F(InformationViews, TheNetworksAndEspionageShowTheLimitsOfTheCurrentLevels) {
    struct Limits {
        int commandNetwork, commanders;
    };
    // The commander limit: three, and one more for each level.
    for (const Limits& c : std::vector<Limits>{{0, 3}, {4, 7}, {-2, 3}, {1, 4}, {2000, 2003}}) {
        // A level below zero counts as zero, so -2 still allows three commanders. The last case
        // leaves 2000 in the X copy, which the end of this test relies on.
        S().X.TechCommandNetwork = c.commandNetwork;
        // The number of units stays 1 at every command network level.
        EXPECT_EQ(optionTextInfoB(S(), TechnologyScreen, 2), Filled(10247, {"1"}));
        EXPECT_EQ(optionTextInfoC(S(), TechnologyScreen, 2),
                  Filled(10620) + ": " + (c.commanders == 2003 ? "2,003" : std::to_string(c.commanders)))
            << c.commandNetwork;
    }
    S().X.TechLogisticsNetwork = 1234;
    S().X.TechEspionage = 9;
    EXPECT_EQ(optionTextInfoB(S(), TechnologyScreen, 3), Filled(10250, {"1,234"}));
    // The espionage number is derived from the level, not the level itself: 9 shows 4 here, and 20
    // shows 8 below.
    EXPECT_EQ(optionTextInfoB(S(), TechnologyScreen, 4), Filled(10253, {"4"}));
    // While a mission is prepared the numbers are the spying or attacking country's.
    S().getAttackerPlayerData(2);
    // The levels are set after country 2 is fetched, so the expected numbers do not depend on what
    // its saved row holds.
    S().Attacker.TechLogisticsNetwork = 3;
    S().Attacker.TechEspionage = 20;
    S().Attacker.TechCommandNetwork = 9;
    EXPECT_EQ(optionTextInfoB(S(), TechnologyScreen, 3), Filled(10250, {"3"}));
    EXPECT_EQ(optionTextInfoB(S(), TechnologyScreen, 4), Filled(10253, {"8"}));
    // The commander limit is the exception: it still comes from the human's 2000, giving 2,003,
    // and not from the attacker's 9, which would give 12.
    EXPECT_EQ(optionTextInfoC(S(), TechnologyScreen, 2), Filled(10620) + ": 2,003");
}

TEST_F(InformationViews, TheProtectionsShowTheirLengthAndTheTurnsTheHumanHasLeft) {
    S().X.TechBlackout = 2;
    S().X.TechUzbekGuards = 0;
    S().X.TechSafeBank = 1200;
    S().getAttackerPlayerData(2);
    // This value must not appear: unlike the network numbers, the turns left stay the human's even
    // with an attacker loaded, so view 6 shows 2 and not 9.
    S().Attacker.TechBlackout = 9;
    const struct {
        int view, blockA;
        const char* left;
    } views[] = {{6, 10257, "2"}, {7, 10259, "0"}, {8, 10264, "1200"}};
    // The turns left are printed without grouping, "1200", where the logistics number reads
    // "1,234". The length in block A is 5 for all three protections.
    for (const auto& v : views) {
        EXPECT_EQ(optionTextInfoA(S(), TechnologyScreen, v.view), Filled(v.blockA, {"5"})) << v.view;
        EXPECT_EQ(optionTextInfoB(S(), TechnologyScreen, v.view), Filled(10262, {v.left})) << v.view;
        EXPECT_EQ(optionTextInfoC(S(), TechnologyScreen, v.view), "") << v.view;
    }
}

TEST_F(InformationViews, AnyOtherScreenOrViewIsUnknown) {
    // The first four rows pair another screen with a view number that exists; the last three keep
    // screen 1 and step outside views 1 to 24.
    const struct {
        int screen, view;
    } unknown[] = {{777, 1}, {2, 5}, {0, 1}, {-1, 24}, {1, 0}, {1, 25}, {1, -3}};
    for (const auto& u : unknown) {
        // The picture falls back to that of view 1, so there is always an image path, while title
        // and blocks turn into question marks.
        EXPECT_EQ(optionImage(u.screen, u.view), "Images/technology/t_militaryindustry");
        EXPECT_EQ(optionTitleText(u.screen, u.view), "???");
        for (const std::string& block : Blocks(u.screen, u.view))
            EXPECT_EQ(block, "???") << u.screen << " " << u.view;
    }
}

TEST_F(InformationViews, WrittenLineBreaksComeBackAsLineBreaks) {
    // The doubled backslash puts a backslash and the letter n into the text, the way a break is
    // written in a language entry; title and description must both turn it into a real line break.
    language.Set(10245, "Command\\nNetwork");
    language.Set(10246, "Links\\nyour commanders");
    EXPECT_EQ(optionTitleText(TechnologyScreen, 2), "Command\nNetwork");
    EXPECT_EQ(optionTextInfoA(S(), TechnologyScreen, 2), "Links\nyour commanders");
}

// This needs no game state, only the table. Comparing with an empty list makes a failure print
// each fault.
TEST(InformationViewsEnglish, EveryTextHoldsExactlyThePlaceholdersFilledIntoIt) {
    EXPECT_EQ(EnglishTextFaults(InformationFills()), std::vector<std::string>{});
}

}  // namespace
}  // namespace gridfront::testing_texts
