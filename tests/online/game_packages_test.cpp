/*
 * Checks the package catalogue: picture, long and short title, price, owned icon and the full
 * description of an option. One table holds the expected catalogue, and InfoCases holds the
 * descriptions that depend on the option and on the current language. The naming fakes make the
 * lookups visible in the text, and the description test adds the footer with price and token
 * balance itself, so the cases list only what comes before it.
 */
#include "online/game_packages.h"

#include <gtest/gtest.h>

#include "fake_neighbours.h"
#include "state/zorv_handler.h"

using namespace gridfront;

namespace {

// The lookups are installed before each test and reset afterwards because they are shared; handler
// is new for each test and supplies the token balance shown in descriptions.
class GamePackagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakes::InstallNamingNeighbours();
    }
    void TearDown() override { ResetNeighbours(); }
    Zorv_Handler handler;
};

// One expected catalogue entry. The price is a plain number here, while the descriptions show it
// with thousands separators.
struct Row {
    int option;
    const char* picture;
    const char* title;
    const char* shortTitle;
    int price;
};

// The picture expected for options without one of their own: the unused numbers 44 to 50, those
// outside 1 to 51, and maps 24 to 29.
const char* kEnvelope = "Images/icons/icon_envelope";

// The whole catalogue, row by row, plus the numbers around it.
const Row kRows[] = {
    {1, "Images/difficulty/choose_difficulty", "<10003>", "<10054>", 1000},
    {2, "Images/units/icon_unit_remove_general_turn_cost", "<11883>\r\n<11884>", "<11894>", 1000},
    {3, "Images/generals/land/general_98", "<11869>", "<10444>", 1000},
    {4, "Images/generals/sea/admiral_42", "<11870>", "<11332>", 1000},
    {5, "Images/spy/spy_disrupt_communication", "<11871>", "<10567>", 1000},
    {6, "Images/spy/spy13", "<11872>", "<10570>", 1000},
    {7, "Images/spy/spy_steal_money", "<11873>", "<10552>", 500},
    {8, "Images/spy/spy_frame_other_country", "<11874>", "<10555>", 500},
    {9, "Images/spy/spy_rig_elections", "<11875>", "<10561>", 500},
    {10, "Images/spy/spy_infiltrate_war_room", "<11876>", "<10573>", 1000},
    {11, "Images/war/war_commando_attack", "<11877>", "<11000>", 500},
    {12, "Images/war/war111", "<11878>", "<11003>", 500},
    {13, "Images/war/war112", "<11879>", "<11015>", 500},
    {14, "Images/war/war_stealth_attack", "<11880>", "<11013>", 500},
    {15, "Images/maps/4_S_MiddleRichLand", "Unlock map 4", "map 4", 1000},
    {16, "Images/maps/5_XS_SunkenExpanse", "Unlock map 5", "map 5", 500},
    {17, "Images/maps/6_XS_TheLakeCrossing", "Unlock map 6", "map 6", 500},
    {18, "Images/maps/7_XS_BrokenMaze", "Unlock map 7", "map 7", 500},
    {19, "Images/maps/8_XS_InfernoSiege", "Unlock map 8", "map 8", 500},
    {20, "Images/maps/9_XS_CoastalConflict", "Unlock map 9", "map 9", 500},
    {21, "Images/maps/10_XS_BridgeWars", "Unlock map 10", "map 10", 500},
    {22, "Images/maps/11_XS_IcelandFront", "Unlock map 11", "map 11", 500},
    {23, "Images/maps/12_XS_DesertStorm", "Unlock map 12", "map 12", 500},
    {24, "Images/maps/13_S_FrozenCommand", "Unlock map 13", "map 13", 1000},
    {25, "Images/maps/14_S_ScorchedCommand", "Unlock map 14", "map 14", 1000},
    {26, "Images/maps/15_S_TheGreatPlains", "Unlock map 15", "map 15", 1000},
    {27, "Images/maps/16_N_EchoesOfConflict", "Unlock map 16", "map 16", 1500},
    {28, "Images/maps/17_N_TheLastArmada", "Unlock map 17", "map 17", 1500},
    {29, "Images/maps/18_N_FrozenTundra", "Unlock map 18", "map 18", 1500},
    {30, "Images/maps/19_N_HuntersCommand", "Unlock map 19", "map 19", 1500},
    {31, "Images/maps/20_N_DominionOfAsh", "Unlock map 20", "map 20", 1500},
    {32, "Images/units/icon_unit_extra_movement", "<11883>\r\n<10473>", "<10473>", 1000},
    {33, "Images/units/icon_unit_extra_attack", "<11883>\r\n<10475>", "<10475>", 1000},
    {34, "Images/units/icon_unit_storm_at_sea", "<11886>\r\n<11004>", "<11004>", 1000},
    {35, "Images/maps/22_L_KingdomsConflict", "Unlock map 22", "map 22", 2000},
    {36, "Images/maps/23_L_TreacherousSea", "Unlock map 23", "map 23", 2000},
    {37, kEnvelope, "Unlock map 24", "map 24", 2000},
    {38, kEnvelope, "Unlock map 25", "map 25", 2000},
    {39, kEnvelope, "Unlock map 26", "map 26", 2000},
    {40, kEnvelope, "Unlock map 27", "map 27", 2000},
    {41, kEnvelope, "Unlock map 28", "map 28", 2000},
    {42, kEnvelope, "Unlock map 29", "map 29", 2000},
    {43, "Images/maps/21_N_TheFourRealms", "Unlock map 21", "map 21", 1500},
    {44, kEnvelope, "<10087>", "<10087>", 0},
    {45, kEnvelope, "<10087>", "<10087>", 0},
    {46, kEnvelope, "<10087>", "<10087>", 0},
    {47, kEnvelope, "<10087>", "<10087>", 0},
    {48, kEnvelope, "<10087>", "<10087>", 0},
    {49, kEnvelope, "<10087>", "<10087>", 0},
    {50, kEnvelope, "<10087>", "<10087>", 0},
    {51, "Images/icons/icon_no_ads", "<10004>", "<10093>", 5000},
    {0, kEnvelope, "<10087>", "<10087>", 0},
    {52, kEnvelope, "<10087>", "<10087>", 0},
    {-7, kEnvelope, "<10087>", "<10087>", 0},
};

}  // namespace

TEST_F(GamePackagesTest, EveryOptionHasThePictureTitlesAndPriceOfTheCatalogue) {
    // The last rows (0, 52 and -7) check that numbers outside the catalogue get the same picture,
    // title and zero price as the unused options within it.
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.option);
        EXPECT_EQ(GamePackages::packagesImage(row.option), row.picture);
        EXPECT_EQ(GamePackages::packagesTitleText(row.option), row.title);
        EXPECT_EQ(GamePackages::packagesTitleShortText(row.option), row.shortTitle);
        EXPECT_EQ(GamePackages::packagesTokensCost(row.option), row.price);
    }
}

TEST_F(GamePackagesTest, OwnedIconOnlyForStatusOne) {
    EXPECT_EQ(GamePackages::packageImageStatus(1), "Images/icons/icon_greendot_btn");
    // Only exactly 1 counts as owned; 2 and -1 give the locked icon just as 0 does.
    for (int status : {0, 2, -1}) EXPECT_EQ(GamePackages::packageImageStatus(status), "Images/icons/main_item_locked");
}

namespace {
// Begins with a line break, so a description that already ends in one is followed by an empty line
// before the price.
const std::string kFooterStart = "\r\n<10096>: ";

// One description to compare. The price is text in its displayed form, such as "1,000", and the
// language picks the layout the description should have.
struct InfoCase {
    int option;
    int language;
    std::string description;  // what comes before the price footer
    std::string price;
};

const std::string nl = "\r\n";
// Two line breaks: the end of a line plus one empty line.
const std::string blank = "\r\n\r\n";

// Traced for option 15, which is map 4: the fake map info gives type 1, then 4, 40 and 4000, the
// last shown as "4,000", and size 2. Option 7 uses spy mission 208, whose fake cost of 1000 * 208
// appears as "$208,000". Option 37 is map 24, beyond the fake's last map 23, so its fields are
// zero while the size lookup still answers 2.
std::vector<InfoCase> InfoCases() {
    // The heading in front of each war action explanation in the left-to-right layout. The
    // right-to-left cases leave it out, and so does option 34 in language 22, which keeps its
    // title first but takes the "rtl" explanation.
    const std::string action = "<11031> - <10234> ";
    return {
        {1, 1, "<10003>" + nl + "<11889>" + nl, "1,000"},
        {2, 1, "<11883>" + nl + "<11882>" + nl, "1,000"},
        {33, 1, "<10475>" + nl + "<11893>" + nl, "1,000"},
        {7, 1,
         "<11873>" + nl + "<11890>" + blank + "first 208" + blank + "second 208" + blank + "rate 208" + blank +
             "<11030> <10579> $208,000" + nl,
         "500"},
        // Right to left: the explanations in reverse, no success rate and no mission cost.
        {7, 2, "second 208" + blank + "first 208" + blank + "<11890>" + nl + "<11873>" + nl, "500"},
        {10, 18, "second 213" + blank + "first 213" + blank + "<11890>" + nl + "<11876>" + nl, "1,000"},
        {11, 1,
         "<11877>" + nl + "<11891>" + blank + action + "<10226>" + nl + "ltr 102" + blank + action + "<10902>" + nl +
             "ltr 202" + nl,
         "500"},
        {12, 1,
         "<11878>" + nl + "<11891>" + blank + action + "<10226>" + nl + "ltr 106" + blank + action + "<10902>" + nl +
             "ltr 204" + nl,
         "500"},
        {13, 1, "<11879>" + nl + "<11891>" + blank + action + "<10902>" + nl + "ltr 212" + nl, "500"},
        {14, 1, "<11880>" + nl + "<11891>" + blank + action + "<10902>" + nl + "ltr 205" + nl, "500"},
        {11, 3, "rtl 202" + blank + "<11891>" + nl + "<11877>" + nl, "500"},
        {34, 1, "<11886>" + nl + "<11891>" + blank + action + "<10226>" + nl + "ltr 107" + nl, "1,000"},
        {34, 22, "<11886>" + nl + "<11891>" + blank + "rtl 107" + nl, "1,000"},
        {15, 1,
         "Unlock map 4" + nl + "<10146>: type 1" + nl + "<10147>: 4" + nl + "<10148>: 40" + nl + "<10150>: size 2" +
             nl + "<10149>: 4,000" + nl,
         "1,000"},
        {43, 1,
         "Unlock map 21" + nl + "<10146>: type 2" + nl + "<10147>: 21" + nl + "<10148>: 210" + nl +
             "<10150>: size 3" + nl + "<10149>: 21,000" + nl,
         "1,500"},
        // A map that does not exist: its title, then zeros.
        {37, 1,
         "Unlock map 24" + nl + "<10146>: type 0" + nl + "<10147>: 0" + nl + "<10148>: 0" + nl + "<10150>: size 2" +
             nl + "<10149>: 0" + nl,
         "2,000"},
        {51, 1, "<10093>", "5,000"},
        {51, 2, "<10093>", "5,000"},
        {44, 1, "", "0"},
        {0, 1, "", "0"},
        {99, 2, "", "0"},
    };
}
}  // namespace

TEST_F(GamePackagesTest, DescriptionsEndWithThePriceAndTheBalance) {
    // Five digits, so that the balance needs a separator: it must appear as "12,345".
    handler.tokensNum = 12345;
    for (const InfoCase& c : InfoCases()) {
        SCOPED_TRACE(::testing::Message() << "option " << c.option << " language " << c.language);
        // Installs the fakes again with the language of this case, replacing the ones from SetUp,
        // which use language 1.
        fakes::InstallNamingNeighbours(c.language);
        EXPECT_EQ(GamePackages::packagesInfoText(handler, c.option),
                  c.description + kFooterStart + c.price + nl + "<10027>: 12,345" + nl);
    }
}

TEST_F(GamePackagesTest, EscapedLineBreaksInTextsBecomeLineFeeds) {
    // Any other id gives "x", so the only escaped break in the texts comes from id 10003.
    Neighbours().text = [](int id) { return id == 10003 ? std::string("Hard\\nlevels") : std::string("x"); };
    EXPECT_EQ(GamePackages::packagesTitleText(1), "Hard\nlevels");
    // Twelve characters are "Hard", the line feed, "levels" and the carriage return of the line
    // break that follows. The converted break is a lone line feed, while the breaks between parts
    // are a carriage return and a line feed.
    EXPECT_EQ(GamePackages::packagesInfoText(handler, 1).substr(0, 12), "Hard\nlevels\r");
}

TEST_F(GamePackagesTest, ANegativeBalanceIsShownWithItsSign) {
    // The sign must stay in front of the grouped digits: -1500 becomes "-1,500".
    handler.tokensNum = -1500;
    const std::string info = GamePackages::packagesInfoText(handler, 51);
    EXPECT_NE(info.find("<10027>: -1,500\r\n"), std::string::npos) << info;
}
