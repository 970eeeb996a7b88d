// The war news list's one-line entries and the observer's report.
#include <gtest/gtest.h>

#include "localisation/language.h"
#include "rules/technology.h"
#include "texts/war_news.h"
#include "texts/war_news_fixture.h"

namespace gridfront::testing_texts {
namespace {

using News::WarNewsResultsText;
using News::WarNewsShortText;

// Tests two composers: WarNewsShortText, which gets names and ids as arguments and gives the
// one-line entry, and WarNewsResultsText, which reads a war record and gives the longer report.
// Most tests are tables run through Check, which resets the record, applies the row's edit and
// compares the text. The test language answers with the text's id and its filled values in
// brackets, so an expected string shows which text was chosen and what went into it. Edits to the
// language last until the end of a test, because Reset touches only the record.
class WarNewsObserverTest : public WarNewsTest {};

// Covers three ways to an entry: the action's own text, the shorter text that leaves the attacker
// out, and the general text that names the action in words.
TEST_F(WarNewsObserverTest, TheNewsLineNamesBothSidesAndHidesAStealthyAttacker) {
    struct Line {
        int action;
        bool success;
        const char* attacker;
        int attackID;
        std::string expected;
    };
    const Line lines[] = {
        {100, true, "Ostland", 2, "[11377 Ostland Westmark]"},
        {100, false, "Ostland", 1, "[11378 Ostland Westmark]"},
        {116, false, "Ostland", 2, "[11410 Ostland Westmark]"},
        {119, true, "Ostland", 2, "[11844 Ostland Westmark]"},
        {119, false, "Ostland", 2, "[11845 Ostland Westmark]"},
        {200, true, "Ostland", 2, "[11411 Ostland Westmark]"},
        {207, true, "Ostland", 2, "[11423 Ostland Westmark]"},
        {218, false, "Ostland", 2, "[11446 Ostland Westmark]"},
        // A successful stealth-type action: hidden from everyone but its attacker, marked in both views.
        {102, true, "???", 2, "[11686 Westmark]\r\n[11677]"},
        {102, true, "Ostland", 1, "[11381 Ostland Westmark]\r\n[11677]"},
        {106, true, "???", 2, "[11687 Westmark]\r\n[11677]"},
        {114, true, "???", 2, "[11709 Westmark]\r\n[11677]"},
        {202, true, "???", 2, "[11710 Westmark]\r\n[11677]"},
        {204, true, "???", 2, "[11711 Westmark]\r\n[11677]"},
        {205, true, "???", 2, "[11712 Westmark]\r\n[11677]"},
        {205, true, "Ostland", 1, "[11421 Ostland Westmark]\r\n[11677]"},
        {102, false, "Ostland", 2, "[11382 Ostland Westmark]"},
        {205, false, "Ostland", 2, "[11422 Ostland Westmark]"},
        // Without a text of its own the action is named, or called an unspecified operation.
        {117, true, "Ostland", 2, "[11447 Ostland [11673] Westmark]"},
        {206, true, "Ostland", 2, "[11447 Ostland an unspecified operation Westmark]"},
        {150, false, "Ostland", 1, "[11448 Ostland an unspecified operation Westmark]"},
    };
    // The name passed as attacker is part of the row, while the defender is Westmark in every
    // call.
    for (const auto& l : lines)
        EXPECT_EQ(WarNewsShortText(l.action, l.success, l.attacker, "Westmark", l.attackID, 1), l.expected)
            << l.action << (l.success ? " succeeded" : " failed") << ", attacker " << l.attackID;

    // The fallback has two stages. With 11377 empty, the general text 11447 names the action
    // through 10998; once that is empty too, the words for an unspecified operation take its
    // place.
    language.Set(11377, "");  // an empty entry takes the fallback
    EXPECT_EQ(WarNewsShortText(100, true, "Ostland", "Westmark", 2, 1), "[11447 Ostland [10998] Westmark]");
    // Builds on the empty 11377 set above; with that text in place the action's name would not be
    // asked for.
    language.Set(10998, "");
    EXPECT_EQ(WarNewsShortText(100, true, "Ostland", "Westmark", 2, 1),
              "[11447 Ostland an unspecified operation Westmark]");
    // Puts the defender first to show that values are matched by placeholder name and not by
    // position, and writes the line break as a backslash and an n.
    language.Set(11378, "{defender}\\nheld {attacker}");
    EXPECT_EQ(WarNewsShortText(100, false, "Ostland", "Westmark", 2, 1), "Westmark\nheld Ostland");
}

TEST_F(WarNewsObserverTest, BattlesAndStrikesPickTheirTextByResultAndRank) {
    // A record edit is a lambda without captures, which converts to the plain function pointer in
    // Case; one that captured a local variable would not compile. For 119 rank 13 gives 11848
    // whether the attack succeeded or failed. Rank 0 and rank -3 both end at 11538 for the ships'
    // bombardments, so a rank below the range still finds a text.
    Check(WarNewsResultsText,
          {
              {100, true, 1, [](Zorv_Handler& s) { s.wEnemyFortified = 1; }, "[11450 Ostland Westmark]"},
              {100, true, 12, nullptr, "[11459 Ostland Westmark]"},
              {100, false, 10, [](Zorv_Handler& s) { s.wEnemyFortified = 1; }, "[11482 Ostland Westmark]"},
              {100, false, 12, [](Zorv_Handler& s) { s.wTroopsAttackerLost() = 9; }, "[11483 Ostland Westmark]"},
              {200, true, 3, [](Zorv_Handler& s) { s.wEnemyFortified = 1; }, "[11463 Ostland Westmark]"},
              {200, false, 13, nullptr, "[11490 Ostland Westmark]"},
              {211, true, 5, nullptr, "[11471 Ostland Westmark]"},
              {211, false, 0, nullptr, "[11496 Ostland Westmark]"},
              {119, false, 13, nullptr, "[11848 Ostland Westmark]"},
              {119, true, 13, nullptr, "[11848 Ostland Westmark]"},
              {119, true, 21, nullptr, "[11833 Ostland Westmark]"},
              {119, false, 6, nullptr, "[11834 Ostland Westmark]"},
              {101, true, 9, nullptr, "[11498 Ostland Westmark]\r\n[10722]"},
              {101, true, 3, nullptr, "[11499 Ostland Westmark]\r\n[10722]"},
              {201, false, 1, nullptr, "[11505 Ostland Westmark]"},
              {213, true, 8, nullptr, "[11520 Ostland Westmark]\r\n[10722]"},
              // The ships' bombardments: everything from rank 8 is the heaviest text.
              {104, true, 9, nullptr, "[11544 Ostland Westmark]\r\n[10722]"},
              {104, true, 0, nullptr, "[11538 Ostland Westmark]"},
              {105, true, -3, nullptr, "[11538 Ostland Westmark]"},
              {104, false, 2, nullptr, "[11537 Ostland Westmark]\r\n[10722]"},
              {203, true, 5, LostSome, "[11549 Ostland Westmark]\r\n[10722]\r\n[11681]"},
              {214, true, 8, nullptr, "[11560 Ostland Westmark]\r\n[10722]"},
              {214, true, 3, nullptr, "[11555 Ostland Westmark]\r\n[10722]"},
          });
}

// A raid's report can be built of several sentences, and the number of helicopters lost decides
// which of them appear.
TEST_F(WarNewsObserverTest, RaidsTellTheHelicoptersAndTheShips) {
    // Each helicopter lost counts for 13 raiders, up to 50: one gives 13, two give 26, and four
    // would give 52 but are told as 50. In a failed raid 26 or more leave only 11525, without the
    // losses line. The successful raid with three helicopters lost, 39 raiders, still tells 11526
    // and then its result. In the 103 rows an attack helicopter lost brings the losses line, a
    // loss of defending troops does not.
    Check(
        WarNewsResultsText,
        {
            {102, false, 0, [](Zorv_Handler& s) { Helicopters(s, 1); },
             "[11526 Westmark 1 13]\r\n[11528 Ostland Westmark]\r\n[10722]"},
            {102, false, 0, [](Zorv_Handler& s) { Helicopters(s, 2); }, "[11525 Ostland Westmark 2 26]"},
            {102, false, 0, [](Zorv_Handler& s) { Helicopters(s, 4); }, "[11525 Ostland Westmark 4 50]"},
            {102, true, 0, [](Zorv_Handler& s) { Helicopters(s, 3); },
             "[11526 Westmark 3 39]\r\n[11527 Westmark 1]\r\n[10722]"},
            {202, true, 0, nullptr, "[11529 Westmark 1]\r\n[10722]"},
            {202, false, 0, LostAll, "[11530 Ostland Westmark]\r\n[10722]\r\n[11680]"},
            {106, true, 0, [](Zorv_Handler& s) { s.wTransportShipsDefenderLost() = 1; }, "[11531 Westmark]\r\n[10722]"},
            {106, false, 0, [](Zorv_Handler& s) { Helicopters(s, 1); }, "[11532 Ostland Westmark]\r\n[10722]"},
            {204, true, 0, nullptr, "[11533 Westmark]"},
            {204, false, 0, [](Zorv_Handler& s) { s.wTroopsAttackerLost() = 1; },
             "[11534 Ostland Westmark]\r\n[10722]"},
            {103, true, 2, nullptr, "[11572 Ostland Westmark]\r\n[10722]"},
            {103, false, 4, nullptr, "[11574 Ostland Westmark]"},
            {103, true, 4, [](Zorv_Handler& s) { s.wAttackHelicoptersAttackerLost() = 1; },
             "[11574 Ostland Westmark]\r\n[10722]"},
            {103, true, 9, [](Zorv_Handler& s) { s.wTroopsDefenderLost() = 1; }, "[11575 Ostland Westmark]"},
            {113, false, 3, [](Zorv_Handler& s) { s.wAntiAirDefenderLost() = 1; },
             "[11578 Ostland Westmark]\r\n[10722]"},
            {113, true, 0, nullptr, "[11580 Ostland Westmark]"},
        });
}

TEST_F(WarNewsObserverTest, MinesNavalAirAndMissileActionsTellTheirFigures) {
    // Asked from the same lookup that names technologies elsewhere, so the expected string follows
    // if the name of technology 4 changes.
    const std::string tech = Technology::GetTechnologyName(4);
    // For mines the record's mine value picks the first sentence and the result picks the second.
    // Value 2 with a failed 115 gives 11522, 10725 and the losses line; value 0 gives no first
    // sentence, and the text then begins with the line break that would have followed it. Missile
    // figures are passed on as recorded: a salvo of 2 launched, 3 intercepted and 1 hit is told as
    // 2 3 1.
    Check(WarNewsResultsText,
          {
              {115, true, 0, [](Zorv_Handler& s) { s.wEnemyLandMines = 1; }, "[11521 Ostland Westmark]\r\n[10723]"},
              {115, false, 0, [](Zorv_Handler& s) { s.wEnemyLandMines = 2; },
               "[11522 Ostland Westmark]\r\n[10725]\r\n[10722]"},
              {115, true, 0, nullptr, "\r\n[10723]"},
              {116, true, 0, [](Zorv_Handler& s) { s.wEnemySeaMines = 2; },
               "[11524 Ostland Westmark]\r\n[11373]\r\n[10722]"},
              {116, false, 0, [](Zorv_Handler& s) { s.wEnemySeaMines = 1; }, "[11523 Ostland Westmark]\r\n[11374]"},
              {107, false, 6, nullptr, "[11618 Ostland Westmark]"},
              {107, true, 5, [](Zorv_Handler& s) { s.wSubmarinesDefenderLost() = 1; },
               "[11617 Ostland Westmark]\r\n[10722]"},
              {107, true, 1, [](Zorv_Handler& s) { s.wBombersDefenderLost() = 1; }, "[11613 Ostland Westmark]"},
              {114, true, 1, nullptr, "[11619 Westmark]"},
              {114, false, 5, [](Zorv_Handler& s) { s.wSubmarinesAttackerLost() = 1; },
               "[11623 Ostland Westmark]\r\n[10722]"},
              {205, true, 1, [](Zorv_Handler& s) { s.wAntiBallisticDefenderLost() = 2; },
               "[11608 Westmark 0 2]\r\n[10722]"},
              {205, false, 1, [](Zorv_Handler& s) { s.wSubmarinesAttackerLost() = 3; },
               "[11612 Ostland Westmark 3]\r\n[10722]"},
              {108, true, 6, nullptr, "[11561 Ostland Westmark [11005]]"},
              {216, false, 1, [](Zorv_Handler& s) { s.wInterceptorsDefenderLost() = 1; },
               "[11570 Ostland Westmark [11005]]\r\n[10722]"},
              {207, true, 3, [](Zorv_Handler& s) { s.wIndustryAttackAttackerLost = 3; },
               "[11840 Ostland Westmark [11234] 3]"},
              {207, false, 1, [](Zorv_Handler& s) { s.wBombersAttackerLost() = 1; },
               "[11841 Ostland Westmark [11234]]\r\n[10722]"},
              {208, true, 6,
               [](Zorv_Handler& s) {
                   // The three fields fill three separate places: the technology's name, its 2
                   // levels lost and the 1 level lost elsewhere, in this order.
                   s.wTechLostTypeID = 4;
                   s.wTechLostLevels = 2;
                   s.wOtherTechLevelsLost = 1;
               },
               "[11581 Ostland Westmark [11216] " + tech + " 2 1]\r\n[10722]"},
              {208, false, 1, nullptr, "[11585 Ostland Westmark [11216]]"},
              {212, true, 4, [](Zorv_Handler& s) { s.wBallisticDefenderLost() = 3; }, "[11842 Ostland Westmark 3]"},
              {212, false, 1, [](Zorv_Handler& s) { s.wBombersAttackerLost() = 1; },
               "[11843 Ostland Westmark]\r\n[10722]"},
              {110, true, 8, [](Zorv_Handler& s) { Salvo(s, 3, 1, 2); }, "[11595 Ostland Westmark 3 1 2]\r\n[10722]"},
              {217, false, 1, nullptr, "[11599 Ostland Westmark 0 0]"},
              {209, false, 1, [](Zorv_Handler& s) { s.wTroopsDefenderLost() = 1; },
               "[11599 Ostland Westmark 0 0]\r\n[10722]"},
              {111, true, 8, [](Zorv_Handler& s) { Salvo(s, 2, 3, 1); }, "[11603 Ostland Westmark 2 3 1]\r\n[10722]"},
              {218, false, 1, [](Zorv_Handler& s) { Salvo(s, 2, 2, 0); }, "[11607 Ostland Westmark 2 2]"},
              // Without a text of its own: the fallback, and the carried-army line as for every action.
              {117, true, 0, nullptr, "[10730 Ostland Westmark]"},
              {206, false, 0, LostAll, "[10731 Ostland Westmark]\r\n[11680]"},
              {100, true, 1, LostSome, "[11449 Ostland Westmark]\r\n[11681]"},
          });
}

// The names can come from three places: the record's war names, the country names of its Attacker
// and Defender, and the text 11783 for a target that is no country.
TEST_F(WarNewsObserverTest, TheSidesAreNamedFromTheRecordOrTheirWorkingCopies) {
    // The ids of the texts are replaced by words, so that the names show.
    language.Set(11608, "{attackerName} hit {defenderName}");
    // 11608 above tells a successful 205 and 11612 a failed one. Both need the readable wording,
    // since the table uses both results.
    language.Set(11612, "{attackerName} hit {defenderName}");
    // The general text has placeholders of its own, primaryCountry and targetCountry, so it is set
    // separately and checked through action 117.
    language.Set(10730, "{primaryCountry} hit {targetCountry}");
    // The two ids decide whether a name may be shown or exists at all, the two strings what it is.
    struct Sides {
        int action;
        bool success;
        int primary;
        int target;
        const char* attackerName;
        const char* defenderName;
        std::string expected;
    };
    // A successful 205 hides the attacker when the primary id is 3, but not when it is 1; the
    // failed one with id 3 names Ostland. Action 117 succeeded with id 3 as well and still names
    // Ostland, so hiding belongs to the action and not to the id alone.
    const Sides sides[] = {
        {205, true, 1, 2, "Ostland", "Westmark", "Ostland hit Westmark"},
        {205, true, 3, 2, "Ostland", "Westmark", "??? hit Westmark"},  // a hidden attacker
        {205, false, 3, 2, "Ostland", "Westmark", "Ostland hit Westmark"},
        {205, true, 1, 2, "", "", "Eastland hit Southia"},                // the working copies' names
        {205, true, 1, 0, "Ostland", "Westmark", "Ostland hit [11783]"},  // a target of no country
        {117, true, 3, 0, "Ostland", "Westmark", "Ostland hit [11783]"},
    };
    for (const auto& c : sides) {
        // Has to come before the edits, because it would put the default names back over them.
        Reset();
        s.warPrimaryCountryID = c.primary;
        s.Y.PlayerID = c.target;
        s.warAttackerName = c.attackerName;
        s.warDefenderName = c.defenderName;
        // Reset gives both copies of a name the same value. Different names here show which copy
        // was read: Eastland may appear only when warAttackerName is empty.
        s.Attacker.CountryName = "Eastland";
        s.Defender.CountryName = "Southia";
        EXPECT_EQ(WarNewsResultsText(s, c.action, c.success, 1), c.expected) << c.expected;
    }
    // With no text for a target of no country, the report falls back to the name in Defender,
    // Southia, and not to warDefenderName, which Reset has set to Westmark.
    language.Set(11783, "");
    Reset();
    s.Y.PlayerID = 0;
    s.Defender.CountryName = "Southia";
    // The wording set for 11608 at the start of the test is still in force, since Reset leaves the
    // language alone.
    EXPECT_EQ(WarNewsResultsText(s, 205, true, 1), "Ostland hit Southia");
}

// The names run from _GAMETEXT11537 to _GAMETEXT11560, which is 24 ids with both ends included.
TEST_F(WarNewsObserverTest, TheInnerTextIsLookedUpForTwentyFourNamesOnly) {
    language.Set(11540, "Broadside\\nagain");
    // The lookup gives the raw entry: the written line break stays two characters, and the
    // placeholders in the next checks stay unfilled.
    EXPECT_EQ(News::GetInnerTextFromStringID(language.Table(), "_GAMETEXT11540"), "Broadside\\nagain");  // as stored
    EXPECT_EQ(News::GetInnerTextFromStringID(language.Table(), "_GAMETEXT11537"),
              "[11537 {attackerName} {defenderName}]");
    EXPECT_EQ(News::GetInnerTextFromStringID(language.Table(), "_GAMETEXT11560"),
              "[11560 {attackerName} {defenderName}]");
    // The first two names lie one past either end of the range. The others show that the match is
    // exact: lower case, an extra zero or an empty name finds nothing, and the name comes back in
    // double brackets.
    for (const char* name : {"_GAMETEXT11561", "_GAMETEXT11536", "_gametext11540", "_GAMETEXT011540", ""})
        EXPECT_EQ(News::GetInnerTextFromStringID(language.Table(), name), "[[" + std::string(name) + "]]");
}

// Both composers are compared with their own earlier output, so the check holds whatever the texts
// say.
TEST_F(WarNewsObserverTest, TextsComeWithLineBreaksAndWithoutRightToLeftPreparation) {
    language.Set(11449, "{attackerName}\\nwon");
    EXPECT_EQ(WarNewsResultsText(s, 100, true, 1), "Ostland\nwon");
    // Taken before the language number changes, as the reference for the comparison below. The
    // action's report here has two lines, which covers the joining of lines as well.
    const std::string results = WarNewsResultsText(s, 101, true, 4);
    const std::string line = WarNewsShortText(100, true, "Ostland", "Westmark", 1, 1);
    // The language number is a global that outlives this test, so it has to be put back for the
    // tests that follow. EXPECT_EQ does not leave the test on a mismatch, so the line that
    // restores it is still reached.
    const int previous = Language::GlobalLanguageVariable;
    Language::GlobalLanguageVariable = 3;
    EXPECT_EQ(WarNewsResultsText(s, 101, true, 4), results);
    EXPECT_EQ(WarNewsShortText(100, true, "Ostland", "Westmark", 1, 1), line);
    Language::GlobalLanguageVariable = previous;
}

}  // namespace
}  // namespace gridfront::testing_texts
