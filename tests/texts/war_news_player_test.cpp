// The attacker's own report of each family of war actions.
#include <gtest/gtest.h>

#include "localisation/language.h"
#include "rules/resources_manager.h"
#include "rules/technology.h"
#include "texts/war_news.h"
#include "texts/war_news_fixture.h"

namespace gridfront::testing_texts {
namespace {

using News::WarNewsPlayerText;

class WarNewsPlayerTest : public WarNewsTest {};

// Battles add no losses line and no carried-army line, whatever the record holds.
void EverythingLost(Zorv_Handler& s) {
    // Fills the attacker's losses for kinds 1 to 16 with five each, so that a losses line added to
    // a battle by mistake would show, whichever kind it looked at.
    for (int kind = 1; kind <= 16; ++kind) s.AddAttackerLost(kind, 5);
    s.wLoadedUnitLostCompletely = 1;
}
// Includes all the losses, so the fortified rows also prove that no further line is added.
void Fortified(Zorv_Handler& s) {
    EverythingLost(s);
    s.wEnemyFortified = 1;
}

// Two tables of ranks are in play, one for battles won and one for battles lost; a rank that
// belongs to neither ends at the last text of its result.
TEST_F(WarNewsPlayerTest, BattlesPickTheirTextByResultRankAndFortification) {
    // In the battle of armies the texts come in pairs, open ground first and fortified second. A
    // victory of rank 3 on a fortified enemy is 10733 plus two pairs plus one, 10738; a defeat of
    // rank 10 starts from rank 6 and gives 10757 plus four pairs plus one, 10766. Actions 200 and
    // 211 have single texts: rank 3 gives 10745 plus 2, 10747. Ranks outside these runs share a
    // closing text, such as 10743 or 10744 after a victory.
    Check(WarNewsPlayerText,
          {
              {100, true, 3, Fortified, "[10738 Westmark]"},
              {100, true, 1, EverythingLost, "[10733 Westmark]"},
              {100, true, 5, EverythingLost, "[10741 Westmark]"},
              {100, true, 11, EverythingLost, "[10743 Westmark]"},
              {100, true, 21, Fortified, "[10744 Westmark]"},
              {100, false, 6, EverythingLost, "[10757 Westmark]"},
              {100, false, 10, Fortified, "[10766 Westmark]"},
              {100, false, 13, EverythingLost, "[10767 Westmark]"},
              {100, false, 21, Fortified, "[10768 Westmark]"},
              {100, false, 3, EverythingLost, "[10767 Westmark]"},  // a winner's rank on a lost battle
              {200, true, 1, nullptr, "[10745 Westmark]"},
              {200, true, 3, Fortified, "[10747 Westmark]"},  // only the battle of armies has fortified texts
              {200, true, 12, nullptr, "[10750 Westmark]"},
              {200, false, 6, nullptr, "[10769 Westmark]"},
              {200, false, 10, nullptr, "[10773 Westmark]"},
              {200, false, 0, nullptr, "[10774 Westmark]"},
              {211, true, 2, nullptr, "[10752 Westmark]"},
              {211, true, 13, nullptr, "[10756 Westmark]"},
              {211, false, 9, nullptr, "[10778 Westmark]"},
              {211, false, 21, nullptr, "[10780 Westmark]"},
              {119, true, 1, EverythingLost, "[11796 Westmark]"},
              {119, true, 0, nullptr, "[11801 Westmark]"},
              {119, false, 7, nullptr, "[11803 Westmark]"},
              {119, false, 11, nullptr, "[11807 Westmark]"},
              {119, true, 2, Fortified, "[11797 Westmark]"},
              // Both fleets destroyed, or both still afloat, whatever the result.
              {119, true, 13, nullptr, "[11846 Westmark]"},
              {119, false, 13, nullptr, "[11846 Westmark]"},
              {119, true, 25, nullptr, "[11849 Westmark]"},
              {119, false, 21, nullptr, "[11849 Westmark]"},
          });
}

// Holds a value other than 1 for the complete loss together with casualties. Neither line may
// appear, although casualties alone would give 11681.
void LostOtherwise(Zorv_Handler& s) {
    s.wLoadedUnitLostCompletely = 2;
    s.wLoadedUnitCasualty = 3;
}

// The rank alone decides on the losses line here, so it appears even though the rows record no
// losses.
TEST_F(WarNewsPlayerTest, RangedStrikesAddTheLossesLineFromRankTwoAndShipsTheirCarriedArmy) {
    // A failure has one text whatever the rank, and a success counts up from it: rank 5 of action
    // 104 is 11052 plus 4, 11056. For artillery, ranks 0 to 2 and 9 or more do not follow this;
    // the rows with ranks 1, 2 and 9 all give 10830. Actions 104 and 105 draw on the same run of
    // texts.
    Check(WarNewsPlayerText, {
                                 {101, true, 1, nullptr, "[10830 Westmark]"},
                                 {101, true, 2, nullptr, "[10830 Westmark]\r\n[10722]"},
                                 {101, false, 9, nullptr, "[10829 Westmark]\r\n[10722]"},
                                 {101, false, 1, nullptr, "[10829 Westmark]"},
                                 {101, true, 3, LostAll, "[10831 Westmark]\r\n[10722]"},  // artillery carries no army
                                 {101, true, 8, nullptr, "[10836 Westmark]\r\n[10722]"},
                                 {101, true, 9, nullptr, "[10830 Westmark]\r\n[10722]"},
                                 {201, true, 4, nullptr, "[10966 Westmark]\r\n[10722]"},
                                 {201, false, 1, nullptr, "[10963 Westmark]"},
                                 {213, true, 8, nullptr, "[10986 Westmark]\r\n[10722]"},
                                 {213, true, 0, nullptr, "[10980 Westmark]"},
                                 {104, true, 5, LostSome, "[11056 Westmark]\r\n[10722]\r\n[11681]"},
                                 {104, true, 5,
                                  [](Zorv_Handler& s) {
                                      // With both marks set only the complete loss is told, so the
                                      // two lines exclude each other.
                                      LostAll(s);
                                      LostSome(s);
                                  },
                                  "[11056 Westmark]\r\n[10722]\r\n[11680]"},
                                 {104, true, 5, LostOtherwise, "[11056 Westmark]\r\n[10722]"},
                                 {105, false, 1, LostAll, "[11052 Westmark]\r\n[11680]"},
                                 {105, true, 7, nullptr, "[11058 Westmark]\r\n[10722]"},
                                 {203, true, 3, LostSome, "[11070 Westmark]\r\n[10722]\r\n[11681]"},
                                 {214, true, 7, LostAll, "[11090 Westmark]\r\n[10722]\r\n[11680]"},
                                 {214, false, 0, nullptr, "[11084 Westmark]"},
                             });
}

// The general text names both countries, unlike the attacker's other reports, most of which name
// the target alone.
TEST_F(WarNewsPlayerTest, ActionsWithoutTextsOfTheirOwnTellTheFallback) {
    // Success picks 10730 and failure 10731, and the rank has no part in it. Nine defending troops
    // lost bring no losses line, but the carried army is still told. Action 0 takes the same path
    // as the unknown 150.
    Check(WarNewsPlayerText,
          {
              {117, true, 0, nullptr, "[10730 Ostland Westmark]"},
              {118, false, 3, nullptr, "[10731 Ostland Westmark]"},
              {206, true, 0, LostSome, "[10730 Ostland Westmark]\r\n[11681]"},
              {150, false, 0, LostAll, "[10731 Ostland Westmark]\r\n[11680]"},
              {0, true, 0, [](Zorv_Handler& s) { s.wTroopsDefenderLost() = 9; }, "[10730 Ostland Westmark]"},
          });
    // An action with texts of its own keeps its own, even an empty one.
    language.Set(10733, "");
    // The record is still that of the last row, with nine defending troops lost; a battle ignores
    // them, so nothing at all is left. The news list's entry behaves differently, as it replaces
    // an empty text by a general one.
    EXPECT_EQ(WarNewsPlayerText(s, 100, true, 1), "");
}

// Two kinds of line break meet here: those written in a text become a single line feed, those
// between the parts of a report are a carriage return and a line feed.
TEST_F(WarNewsPlayerTest, WrittenLineBreaksBecomeLineBreaksInEveryReport) {
    // 10829 tells a failed artillery strike. Rank 4 is used below because it also brings in 10722,
    // so a text that is appended gets converted too.
    language.Set(10829, "First\\nsecond {targetCountry}");
    language.Set(10722, "Losses\\nbelow");
    language.Set(10730, "{primaryCountry}\\n{targetCountry}");
    EXPECT_EQ(WarNewsPlayerText(s, 101, false, 4), "First\nsecond Westmark\r\nLosses\nbelow");
    // Goes through the general text, which is filled on another path than the action's own texts.
    EXPECT_EQ(WarNewsPlayerText(s, 206, true, 0), "Ostland\nWestmark");
}

// The composer hands back the text as it is; the screens prepare it for right-to-left display.
TEST_F(WarNewsPlayerTest, TheReportIsNotPreparedForRightToLeft) {
    // The reference is taken first, while the language number still has its old value.
    const std::string leftToRight = WarNewsPlayerText(s, 100, true, 1);
    const int previous = Language::GlobalLanguageVariable;
    // The number is global and has to be restored below, or later tests would run under the
    // changed language.
    Language::GlobalLanguageVariable = 2;
    EXPECT_EQ(WarNewsPlayerText(s, 100, true, 1), leftToRight);
    Language::GlobalLanguageVariable = previous;
}

// The same count of helicopters gives a different report depending on the action and the result,
// so the rows vary all three.
TEST_F(WarNewsPlayerTest, RaidsTellTheHelicoptersLostAndTheRaidersWithThem) {
    // Thirteen raiders go with each helicopter, up to 50: seven would be 91 and are told as 50.
    // Below 26 the helicopter sentence 11048 is followed by the raid's own text. The heavy-loss
    // report 11046 replaces it from 26 on when a land raid failed, while a successful one with 39
    // lost keeps both sentences. A count of zero or below gives no helicopter sentence at all.
    Check(WarNewsPlayerText,
          {
              {102, false, 0, [](Zorv_Handler& s) { Helicopters(s, 1); },
               "[11048 Westmark 1 13]\r\n[11017 Westmark]\r\n[10722]"},
              {102, false, 0,
               [](Zorv_Handler& s) {
                   // One helicopter, 13 raiders, stays below the limit, so the report has all its
                   // parts, with the army's casualties at the very end.
                   Helicopters(s, 1);
                   LostSome(s);
               },
               "[11048 Westmark 1 13]\r\n[11017 Westmark]\r\n[10722]\r\n[11681]"},
              // From 26 raiders lost the heavy-loss report stands alone.
              {102, false, 0, [](Zorv_Handler& s) { Helicopters(s, 2); }, "[11046 Westmark 2 26]"},
              {102, false, 0,
               [](Zorv_Handler& s) {
                   // The heavy-loss report drops the losses line but not the carried army, which
                   // was lost as well.
                   Helicopters(s, 2);
                   LostAll(s);
               },
               "[11046 Westmark 2 26]\r\n[11680]"},
              {102, false, 0, [](Zorv_Handler& s) { Helicopters(s, 4); }, "[11046 Westmark 4 50]"},
              {102, false, 0, [](Zorv_Handler& s) { Helicopters(s, 7); }, "[11046 Westmark 7 50]"},
              {102, true, 0, [](Zorv_Handler& s) { Helicopters(s, 3); },
               "[11048 Westmark 3 39]\r\n[11016 Westmark 1]\r\n[10722]"},
              {102, false, 0, nullptr, "[11017 Westmark]\r\n[10722]"},
              {202, true, 0, nullptr, "[11020 Westmark 1]\r\n[10722]"},
              {202, false, 0, [](Zorv_Handler& s) { Helicopters(s, 1); },
               "[11048 Westmark 1 13]\r\n[11021 Westmark]\r\n[10722]"},
              {202, false, 0, [](Zorv_Handler& s) { Helicopters(s, -3); }, "[11021 Westmark]\r\n[10722]"},
              // Deep-sea raids: the heavy-loss report even on success, and never a carried-army line.
              {106, true, 0,
               [](Zorv_Handler& s) {
                   // Compare the row of action 102 with the same record: there 11680 follows, here
                   // the complete loss of the army is set and left out.
                   Helicopters(s, 2);
                   LostAll(s);
               },
               "[11046 Westmark 2 26]"},
              {106, true, 0,
               [](Zorv_Handler& s) {
                   // The 13 troops lost are exactly those who went down with the helicopter and
                   // have already been told, so no losses line follows.
                   Helicopters(s, 1);
                   s.wTroopsAttackerLost() = 13;
               },
               "[11048 Westmark 1 13]\r\n[11101 Westmark] [11115 Westmark]"},
              {106, true, 0,
               [](Zorv_Handler& s) {
                   // One more than the helicopter carried: 14 is above 13, and the losses line
                   // appears.
                   Helicopters(s, 1);
                   s.wTroopsAttackerLost() = 14;
               },
               "[11048 Westmark 1 13]\r\n[11101 Westmark] [11115 Westmark]\r\n[10722]"},
              {204, true, 0,
               [](Zorv_Handler& s) {
                   // Both kinds of ship sunk have a text of their own. For 204 it is 11122, with
                   // 11123 for transports alone and 11124 for battleships alone; with no ship
                   // sunk, 11116 follows instead.
                   s.wTransportShipsDefenderLost() = 1;
                   s.wBattleshipsDefenderLost() = 1;
               },
               "[11109 Westmark] [11122]\r\n[10722]"},
              {106, true, 0, [](Zorv_Handler& s) { s.wTransportShipsDefenderLost() = 2; },
               "[11101 Westmark] [11120]\r\n[10722]"},
              {106, true, 0, [](Zorv_Handler& s) { s.wBattleshipsDefenderLost() = 1; },
               "[11101 Westmark] [11121]\r\n[10722]"},
              {106, true, 0,
               [](Zorv_Handler& s) {
                   // For 106 the same four cases are 11119 for both kinds, 11120 for transports,
                   // 11121 for battleships and 11115 for none. A ship sunk also brings the losses
                   // line.
                   s.wTransportShipsDefenderLost() = 1;
                   s.wBattleshipsDefenderLost() = 1;
               },
               "[11101 Westmark] [11119]\r\n[10722]"},
              {204, true, 0, [](Zorv_Handler& s) { s.wTransportShipsDefenderLost() = 1; },
               "[11109 Westmark] [11123]\r\n[10722]"},
              {204, true, 0, [](Zorv_Handler& s) { s.wBattleshipsDefenderLost() = 1; },
               "[11109 Westmark] [11124]\r\n[10722]"},
              {204, true, 0, LostAll, "[11109 Westmark] [11116 Westmark]"},
              {106, false, 0, [](Zorv_Handler& s) { s.wTroopsDefenderLost() = 1; }, "[11102 Westmark]\r\n[10722]"},
              // Ships lost count for the losses line only when the raid succeeded.
              {106, false, 0, [](Zorv_Handler& s) { s.wTransportShipsDefenderLost() = 1; }, "[11102 Westmark]"},
              {204, false, 0, nullptr, "[11110 Westmark]"},
          });
}

// Each of the two actions has its own list of losses that call for the losses line, so rows with a
// loss outside the list matter as much as those within it.
TEST_F(WarNewsPlayerTest, SeekAndDestroyAndDronesGoByRankWhateverTheResult) {
    // Ranks 1 to 4 of action 103 count up from 11153, and rank 0 gives 11157. Action 113 does the
    // same from 11163, with rank 5 at 11167. A drone lost counts only for 113: one lost in action
    // 103 adds nothing, eight lost in 113 do. The helicopters, tanks and air defences in these
    // rows count; defending troops do not.
    Check(WarNewsPlayerText,
          {
              {103, true, 4, [](Zorv_Handler& s) { s.wAntiAirDefenderLost() = 1; }, "[11156 Westmark]\r\n[10722]"},
              {103, false, 4, [](Zorv_Handler& s) { s.wAntiAirDefenderLost() = 1; }, "[11156 Westmark]\r\n[10722]"},
              {103, true, 0, LostAll, "[11157 Westmark]"},
              {103, true, 1, [](Zorv_Handler& s) { s.wAttackHelicoptersAttackerLost() = 2; },
               "[11153 Westmark]\r\n[10722]"},
              {103, false, 3, [](Zorv_Handler& s) { s.wTanksDefenderLost() = 1; }, "[11155 Westmark]\r\n[10722]"},
              {103, true, 2, [](Zorv_Handler& s) { s.wDronesAttackerLost() = 1; }, "[11154 Westmark]"},
              {113, true, 1, nullptr, "[11163 Westmark]"},
              {113, false, 4, [](Zorv_Handler& s) { s.wDronesAttackerLost() = 8; }, "[11166 Westmark]\r\n[10722]"},
              {113, true, 5, [](Zorv_Handler& s) { s.wTroopsDefenderLost() = 8; }, "[11167 Westmark]"},
              {113, true, 3, [](Zorv_Handler& s) { s.wAntiAirDefenderLost() = 2; }, "[11165 Westmark]\r\n[10722]"},
          });
}

// Two independent choices make up this report: the mine value in the record gives the head, the
// success flag gives the sentence after it.
TEST_F(WarNewsPlayerTest, MinesTellTheirHeadAndTheResult) {
    // Each action looks at its own field only: land mines for 115, sea mines for 116. A sea mine
    // value of 2 in action 115 therefore gives no head and no losses line. Value 1 gives the head
    // alone, value 2 also the losses line, whether the action succeeded or failed. A carried army
    // is never told here.
    Check(
        WarNewsPlayerText,
        {
            {115, true, 0, LostAll, "\r\n[10723]"},  // no head for another outcome: the report starts with a line break
            {115, false, 0, [](Zorv_Handler& s) { s.wEnemyLandMines = 2; }, "[10719]\r\n[10725]\r\n[10722]"},
            {115, true, 0, [](Zorv_Handler& s) { s.wEnemyLandMines = 1; }, "[10718]\r\n[10723]"},
            {115, true, 0, [](Zorv_Handler& s) { s.wEnemySeaMines = 2; }, "\r\n[10723]"},
            {116, false, 0, [](Zorv_Handler& s) { s.wEnemySeaMines = 1; }, "[11369]\r\n[11374]"},
            {116, true, 0, [](Zorv_Handler& s) { s.wEnemySeaMines = 2; }, "[11370]\r\n[11373]\r\n[10722]"},
            {116, true, 0, [](Zorv_Handler& s) { s.wEnemyLandMines = 2; }, "\r\n[11373]"},
        });
}

// Submarines sunk below the surface are counted in a field apart from the ordinary submarine
// losses, so this path needs a helper and a row of its own.
void EnemySubmarineSunkBelow(Zorv_Handler& s) { s.wSubmarinesDefenderLost_Subsurface = 1; }

// Both actions tell the carried army, but they differ in which enemy losses count.
TEST_F(WarNewsPlayerTest, NavalActionsGoByRankAndTheirOwnLosses) {
    // Ranks count up from 11323 for 107 and from 11354 for 114. What lies outside goes to
    // different places: rank 9 of action 107 falls to 11325, the text of rank 3, and rank 0 of
    // action 114 to 11358, the text of rank 5. Enemy bombers lost bring the losses line for 107
    // but not for 114.
    Check(WarNewsPlayerText,
          {
              {107, true, 3, nullptr, "[11325 Westmark]"},
              {107, false, 9, nullptr, "[11325 Westmark]"},
              {107, true, 6, EnemySubmarineSunkBelow, "[11328 Westmark]\r\n[10722]"},
              {107, false, 1, [](Zorv_Handler& s) { s.wBombersDefenderLost() = 3; }, "[11323 Westmark]\r\n[10722]"},
              {107, true, 5, LostAll, "[11327 Westmark]\r\n[11680]"},
              {107, true, 2, [](Zorv_Handler& s) { s.wTroopsDefenderLost() = 3; }, "[11324 Westmark]"},
              {114, true, 2, nullptr, "[11355 Westmark]"},
              {114, true, 2, LostAll, "[11355 Westmark]\r\n[11680]"},
              {114, false, 1, [](Zorv_Handler& s) { s.wTransportShipsDefenderLost() = 1; },
               "[11354 Westmark]\r\n[10722]"},
              {114, true, 3, [](Zorv_Handler& s) { s.wAircraftCarriersDefenderLost() = 1; },
               "[11356 Westmark]\r\n[10722]"},
              {114, false, 5, [](Zorv_Handler& s) { s.wSubmarinesAttackerLost() = 2; }, "[11358 Westmark]\r\n[10722]"},
              {114, true, 0, [](Zorv_Handler& s) { s.wBombersDefenderLost() = 2; }, "[11358 Westmark]"},
          });
}

// Sets the four values the stealth attack is told by. Each row gives all of them, so the two
// conditions and the two figures can be read off one call.
void Detected(Zorv_Handler& s, int detected, int launched, int submarinesLost, int defencesDestroyed) {
    s.wDetectedByEnemy = detected;
    s.wMissilesLaunchedSuccessfully = launched;
    s.wSubmarinesAttackerLost() = submarinesLost;
    s.wAntiBallisticDefenderLost() = defencesDestroyed;
}

// The success flag does not follow from the other values, so the rows mix it freely; detection,
// launch and losses choose the text.
TEST_F(WarNewsPlayerTest, TheSubmarineStealthAttackGoesByDetectionAndLaunch) {
    // Detected and launched, the report is 11299 when submarines were lost and 11298, with both
    // figures, when none were. Detected without a launch it is 11300. A launch value of 2 counts
    // as no launch, which is why the fourth row reads 11300 with 0. Undetected, three defences
    // destroyed give 11296 and none give 11297. The losses line appears when either figure is
    // above zero.
    Check(WarNewsPlayerText,
          {
              {205, true, 0, [](Zorv_Handler& s) { Detected(s, 1, 1, 2, 0); }, "[11299 Westmark 2]\r\n[10722]"},
              {205, true, 0, [](Zorv_Handler& s) { Detected(s, 1, 1, 0, 4); }, "[11298 Westmark 0 4]\r\n[10722]"},
              {205, false, 0, [](Zorv_Handler& s) { Detected(s, 1, 0, 1, 0); }, "[11300 Westmark 1]\r\n[10722]"},
              {205, true, 0, [](Zorv_Handler& s) { Detected(s, 1, 2, 0, 0); }, "[11300 Westmark 0]"},
              {205, true, 0, [](Zorv_Handler& s) { Detected(s, 0, 1, 0, 3); }, "[11296 Westmark 3]\r\n[10722]"},
              // Any value but 1 counts as not detected.
              {205, false, 0, [](Zorv_Handler& s) { Detected(s, 2, 1, 0, 0); }, "[11297 Westmark]"},
              {205, true, 0,
               [](Zorv_Handler& s) {
                   // Nothing was lost in the attack itself, so the carried army's line follows the
                   // main text directly.
                   Detected(s, 2, 1, 0, 0);
                   LostSome(s);
               },
               "[11297 Westmark]\r\n[11681]"},
          });
}

// The two halves of a bombing run: who won the air battle, and whether the air defences were
// passed. A helper sets both, as the text depends on the pair.
void Air(Zorv_Handler& s, int won, int penetrated) {
    s.warDogfightWonByAttacker = won;
    s.warAntiAirPenetrated = penetrated;
}
// Marks the mission as broken off and gives the two step values. The order in which they are
// looked at matters: the first is asked before the second.
void Aborted(Zorv_Handler& s, int step1, int step2) {
    s.warMissionAborted = 1;
    s.warNewsStep1ID = step1;
    s.warNewsStep2ID = step2;
}

// Four actions share these texts and differ only in the name of the target put into them, 11149 to
// 11152.
TEST_F(WarNewsPlayerTest, BombingOfMilitaryTargetsGoesByTheAirBattleTheDefencesAndTheDamage) {
    // With the defences passed, ranks 6 and 7 take the first text of a pair and ranks 3 and 5 the
    // second: 11170 or 11171 after a won air battle, 11172 or 11173 after a lost one. With the
    // defences not passed the rank plays no part: 11174 or 11175. An aborted mission gives 11177
    // if the first step is 4 or 5, otherwise 11178 if the second is, otherwise 11179. Steps 4 and
    // 5 together therefore read 11177.
    Check(WarNewsPlayerText,
          {
              {108, true, 5, [](Zorv_Handler& s) { Air(s, 1, 1); }, "[11171 Westmark [11149]]"},
              {108, true, 6, [](Zorv_Handler& s) { Air(s, 1, 1); }, "[11170 Westmark [11149]]"},
              {108, true, 3, [](Zorv_Handler& s) { Air(s, 0, 1); }, "[11173 Westmark [11149]]"},
              {215, true, 7, [](Zorv_Handler& s) { Air(s, 0, 1); }, "[11172 Westmark [11151]]"},
              {216, true, 8, [](Zorv_Handler& s) { Air(s, 1, 0); }, "[11174 Westmark [11152]]"},
              {109, true, 2, [](Zorv_Handler& s) { Air(s, 0, 0); }, "[11175 Westmark [11150]]"},
              // Once aborted, the phase that ended the mission tells it, whatever the result.
              {109, true, 5,
               [](Zorv_Handler& s) {
                   // The air battle is set as won and the defences as passed, which would give
                   // 11171 for rank 5. The abort has to be asked about before either of them.
                   Aborted(s, 2, 5);
                   Air(s, 1, 1);
               },
               "[11178 Westmark [11150]]"},
              {109, false, 5, [](Zorv_Handler& s) { Aborted(s, 2, 5); }, "[11178 Westmark [11150]]"},
              {215, true, 5, [](Zorv_Handler& s) { Aborted(s, 4, 5); }, "[11177 Westmark [11151]]"},
              {108, false, 1, [](Zorv_Handler& s) { Aborted(s, 5, 0); }, "[11177 Westmark [11149]]"},
              {216, true, 5,
               [](Zorv_Handler& s) {
                   // Neither step is 4 or 5, so the last of the three texts is used, and the
                   // carried army still follows it.
                   Aborted(s, 3, 2);
                   LostAll(s);
               },
               "[11179 Westmark [11152]]\r\n[11680]"},
              {216, false, 1,
               [](Zorv_Handler& s) {
                   // Both extra lines appear, losses before the carried army. A tank lost by the
                   // defender counts here, an interceptor does not, as the row after this one
                   // shows.
                   s.wTanksDefenderLost() = 1;
                   LostSome(s);
               },
               "[11176 Westmark [11152]]\r\n[10722]\r\n[11681]"},
              {108, false, 1, [](Zorv_Handler& s) { s.wInterceptorsDefenderLost() = 1; }, "[11176 Westmark [11149]]"},
              {109, false, 1, [](Zorv_Handler& s) { s.wBombersAttackerLost() = 1; },
               "[11176 Westmark [11150]]\r\n[10722]"},
          });
    // A text that reads "???" is left unfilled.
    language.Set(11176, "???");
    // Clears the bomber lost in the last row, which would otherwise still be in the record and
    // could add a losses line after the text.
    Reset();
    EXPECT_EQ(WarNewsPlayerText(s, 108, false, 1), "???");
}

// Sets up a full bombing run, so a row needs to name only what differs. Callers that abort the
// mission do so after it, and the abort flag it leaves alone stays as they set it.
void Industry(Zorv_Handler& s, int won, int penetrated) {
    Air(s, won, penetrated);
    // The figure told as the length of the halt; it must be absent from the texts for failed and
    // aborted missions.
    s.wIndustryAttackAttackerLost = 3;
    LostAll(s);  // the bombing of factories reports no carried army
}

// The target's name goes through a check of its own wording here, which the bombing of military
// targets does not show.
TEST_F(WarNewsPlayerTest, BombingOfIndustryTellsTheTurnsHalted) {
    // The rank of a successful bombing makes no difference in these rows; the air battle and the
    // defences choose among 11221, 11222 and 11223. A failure gives 11225 without the number of
    // turns, even though the record holds 3.
    Check(WarNewsPlayerText,
          {
              {207, true, 5, [](Zorv_Handler& s) { Industry(s, 1, 1); }, "[11221 Westmark [11234] 3]"},
              {207, true, 5, [](Zorv_Handler& s) { Industry(s, 0, 1); }, "[11222 Westmark [11234] 3]"},
              {207, true, 5, [](Zorv_Handler& s) { Industry(s, 1, 0); }, "[11223 Westmark [11234] 3]"},
              {207, false, 1, [](Zorv_Handler& s) { Industry(s, 1, 1); }, "[11225 Westmark [11234]]"},
              {207, true, 1,
               [](Zorv_Handler& s) {
                   // First a complete run, then the abort on top: step 0 and step 4 give 11178,
                   // and the turns halted are not told although they are recorded.
                   Industry(s, 1, 1);
                   Aborted(s, 0, 4);
               },
               "[11178 Westmark [11234]]"},
              {207, true, 4,
               [](Zorv_Handler& s) {
                   // Unlike the bombing of military targets, an interceptor lost by the defender
                   // counts for the losses line here.
                   Industry(s, 1, 1);
                   s.wInterceptorsDefenderLost() = 1;
               },
               "[11221 Westmark [11234] 3]\r\n[10722]"},
              {207, true, 4,
               [](Zorv_Handler& s) {
                   // Defending troops are not on this action's list, so the text stands alone.
                   Industry(s, 1, 1);
                   s.wTroopsDefenderLost() = 1;
               },
               "[11221 Westmark [11234] 3]"},
          });
    // A language whose name of the target is missing or speaks of research reads the English words.
    for (const char* kind : {"", "research labs", "bomb the research"}) {
        // Three values lead to the same English words: an empty name, one that starts with the
        // word research and one that ends with it, so the word is searched for anywhere in the
        // name.
        language.Set(11234, kind);
        Reset();
        // Needed after each Reset, since a cleared record would count as neither a won air battle
        // nor passed defences and choose another text.
        Industry(s, 1, 1);
        EXPECT_EQ(WarNewsPlayerText(s, 207, true, 2), "[11221 Westmark industrial targets 3]") << kind;
    }
    // Only the capital letter sets this apart from the names above, and it is enough for the name
    // to be kept. The record is still the one the loop left.
    language.Set(11234, "Research works");  // the word is matched as it is written
    EXPECT_EQ(WarNewsPlayerText(s, 207, true, 2), "[11221 Westmark Research works 3]");
}

// This report is made of lines that each have a condition: an opening, the named technology, the
// other levels lost and a closing line.
TEST_F(WarNewsPlayerTest, BombingOfResearchTellsTheTechnologiesSetBack) {
    // The expected name is looked up in the same way as in the game's rules, so the test does not
    // depend on its wording.
    const std::string tech = Technology::GetTechnologyName(4);
    // The opening is 11200 only when the air battle was won and the defences were passed,
    // otherwise 11201. The losses line hangs on the other levels lost: one or two bring it even
    // after a failure, while a lost bomber does not.
    Check(WarNewsPlayerText,
          {
              {208, true, 6,
               [](Zorv_Handler& s) {
                   s.wTechLostTypeID = 4;
                   s.wOtherTechLevelsLost = 2;
               },
               "[11201 Westmark]\r\n[11218 2]\r\n[11204 Westmark]\r\n[10722]"},
              {208, true, 6,
               [](Zorv_Handler& s) {
                   // The opposite case: technology 4 lost 2 levels and no others were lost, so
                   // 11217 appears and both 11218 and the losses line stay away.
                   Air(s, 1, 1);
                   s.wTechLostTypeID = 4;
                   s.wTechLostLevels = 2;
               },
               "[11200 Westmark]\r\n[11217 " + tech + " 2]\r\n[11204 Westmark]"},
              {208, true, 6,
               [](Zorv_Handler& s) {
                   // A won air battle is not enough for the better opening when the defences were
                   // not passed. The levels set below have no technology to go with.
                   Air(s, 1, 0);
                   s.wTechLostLevels = 2;  // no technology named
               },
               "[11201 Westmark]\r\n[11204 Westmark]"},
              {208, true, 1,
               [](Zorv_Handler& s) {
                   // Breaks off at the first step, so the shared abort text replaces the whole
                   // list of lines. The losses line is still added for the one other level lost.
                   Aborted(s, 4, 0);
                   s.wOtherTechLevelsLost = 1;
               },
               "[11177 Westmark [11216]]\r\n[10722]"},
              {208, false, 1, LostAll, "[11206 Westmark]"},
              {208, false, 1, [](Zorv_Handler& s) { s.wOtherTechLevelsLost = 1; }, "[11206 Westmark]\r\n[10722]"},
              {208, false, 1, [](Zorv_Handler& s) { s.wBombersAttackerLost() = 1; }, "[11206 Westmark]"},
          });
}

// Here the name of the target in the abort texts is in plain English words and not taken from the
// language.
TEST_F(WarNewsPlayerTest, TheOperationAgainstMissileSitesTellsTheMissilesDestroyed) {
    // The three missiles destroyed are given in the main text, and they bring no losses line on
    // their own. For an aborted mission the steps work as in the bombing tests: 0 and 5 give
    // 11178.
    Check(WarNewsPlayerText,
          {
              {212, true, 4, [](Zorv_Handler& s) { s.wBallisticDefenderLost() = 3; }, "[11240 Westmark 3]"},
              {212, false, 1,
               [](Zorv_Handler& s) {
                   // The bomber is what brings the losses line; the carried army set next must
                   // leave no trace for this action.
                   s.wBombersAttackerLost() = 1;
                   LostAll(s);
               },
               "[11241 Westmark]\r\n[10722]"},
              {212, true, 1, [](Zorv_Handler& s) { Aborted(s, 0, 5); }, "[11178 Westmark missile sites]"},
              {212, false, 1,
               [](Zorv_Handler& s) {
                   // Both steps are zero, which leaves the last abort text, 11179. The
                   // interceptors lost by the defender count for the losses line.
                   Aborted(s, 0, 0);
                   s.wInterceptorsDefenderLost() = 2;
               },
               "[11179 Westmark missile sites]\r\n[10722]"},
          });
}

// The sentences are joined by single spaces into one line, and only the losses line starts a new
// one.
TEST_F(WarNewsPlayerTest, BallisticStrikesTellTheSalvoSentenceBySentence) {
    // The name for resource kind 3, which Reset puts on the target cell, so the expected strings
    // agree with the record.
    const std::string site = ResourcesManager::GetFactoryResourceText(3);
    // The launch is always told, and with nothing launched it is the only sentence. Interceptions
    // follow if there were any. If nothing got through, 11255 ends the report with the number
    // launched. Otherwise 11249 gives the number left and the hits: 3 launched less 1 intercepted
    // is 2, with 2 hits. Then come 11254 for no hit, 11266 at rank 8, or a text for lesser damage.
    // The action decides what is named: a general for 110, a city for 209, a resource site for
    // 217.
    Check(WarNewsPlayerText,
          {
              {110, true, 1, [](Zorv_Handler& s) { Salvo(s, 5, 5, 0); },
               "[11247 Ostland 5 Westmark] [11248 5] [11255 5 Westmark]"},
              // More intercepted than launched: none got through, never fewer.
              {110, false, 1, [](Zorv_Handler& s) { Salvo(s, 4, 6, 0); },
               "[11247 Ostland 4 Westmark] [11248 6] [11255 4 Westmark]"},
              {209, true, 8, [](Zorv_Handler& s) { Salvo(s, 3, 1, 2); },
               "[11247 Ostland 3 Westmark] [11248 1] [11249 2 2] [11266 Westmark [11274] Port Arlen]"},
              {209, true, 7, [](Zorv_Handler& s) { Salvo(s, 3, 1, 2); },
               "[11247 Ostland 3 Westmark] [11248 1] [11249 2 2] [11252 Port Arlen Westmark]"},
              {217, true, 1, [](Zorv_Handler& s) { Salvo(s, 2, 0, 0); },
               "[11247 Ostland 2 Westmark] [11249 2 0] [11254 Westmark]"},
              {217, true, 8, [](Zorv_Handler& s) { Salvo(s, 2, 0, 1); },
               "[11247 Ostland 2 Westmark] [11249 2 1] [11266 Westmark [11275] " + site + "]"},
              {217, true, 3, [](Zorv_Handler& s) { Salvo(s, 2, 0, 1); },
               "[11247 Ostland 2 Westmark] [11249 2 1] [11253 " + site + " Westmark]"},
              {110, true, 3,
               [](Zorv_Handler& s) {
                   // One of two missiles hit, at a rank below 8, so the lesser text 11251 is used.
                   // The army marked as lost is not told for missile strikes.
                   Salvo(s, 2, 0, 1);
                   LostAll(s);
               },
               "[11247 Ostland 2 Westmark] [11249 2 1] [11251 Westmark]"},
              {110, true, 8, [](Zorv_Handler& s) { Salvo(s, 2, 0, 1); },
               "[11247 Ostland 2 Westmark] [11249 2 1] [11266 Westmark [11273] General Voss]"},
              {110, false, 1, nullptr, "[11247 Ostland 0 Westmark]"},
              {110, false, 1, [](Zorv_Handler& s) { s.wTroopsDefenderLost() = 1; },
               "[11247 Ostland 0 Westmark]\r\n[10722]"},
              {209, false, 1,
               [](Zorv_Handler& s) {
                   // The only missile was intercepted, so the report ends with 11255, yet an
                   // anti-ballistic defence lost still brings the losses line.
                   Salvo(s, 1, 1, 0);
                   s.wAntiBallisticDefenderLost() = 1;
               },
               "[11247 Ostland 1 Westmark] [11248 1] [11255 1 Westmark]\r\n[10722]"},
          });
}

// Nuclear strikes use the same salvo fields as ballistic ones but a shorter set of sentences, and
// a rule of their own for the losses line.
TEST_F(WarNewsPlayerTest, NuclearStrikesNeverReportANegativeCountOfMissilesLeft) {
    // In the first row 2 launched less 3 intercepted would be -1 and is told as 0, next to the 1
    // hit recorded. The successful strikes close with 11279 and the losses line. The failed ones
    // close with 11283 and the number launched, or with nothing more when no missile was launched.
    Check(WarNewsPlayerText, {
                                 {111, true, 8, [](Zorv_Handler& s) { Salvo(s, 2, 3, 1); },
                                  "[11276 Ostland 2 Westmark] [11277 3] [11278 0 1] [11279 Westmark]\r\n[10722]"},
                                 {210, true, 8,
                                  [](Zorv_Handler& s) {
                                      // The ordinary case for comparison: 3 less 1 leaves 2, and
                                      // both hit. The carried army is set and must not be told.
                                      Salvo(s, 3, 1, 2);
                                      LostAll(s);
                                  },
                                  "[11276 Ostland 3 Westmark] [11277 1] [11278 2 2] [11279 Westmark]\r\n[10722]"},
                                 {218, false, 1, nullptr, "[11276 Ostland 0 Westmark]"},
                                 {112, false, 1,
                                  [](Zorv_Handler& s) {
                                      // With nothing intercepted, 11277 is left out. Four
                                      // defending troops lost do not bring the losses line after a
                                      // failed nuclear strike, although one is enough after a
                                      // failed ballistic strike.
                                      Salvo(s, 3, 0, 0);
                                      s.wTroopsDefenderLost() = 4;
                                  },
                                  "[11276 Ostland 3 Westmark] [11283 3 Westmark]"},
                                 {111, false, 1, [](Zorv_Handler& s) { Salvo(s, 2, 2, 0); },
                                  "[11276 Ostland 2 Westmark] [11277 2] [11283 2 Westmark]"},
                             });
}

}  // namespace
}  // namespace gridfront::testing_texts
