// Spy news: the report of every mission, successful or not, as the spying country and as anyone
// else reads it.
#include "texts/spy_news.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "record_fixture.h"

namespace gridfront::testing_texts {
namespace {

// Checks the report News::SpyNewsText writes for spy missions in four versions: success or
// failure, read by the spying country or by another. SpyFills lists the placeholders of each text
// id, and the fixture hands that list to RecordTest. Text then overwrites the record's spy fields
// and calls the composer, and the tests compare its answer with strings that Filled makes from the
// same ids. The list and the expectations therefore have to be kept in step. The last test holds
// the same list against the English texts.
TextFills SpyFills() {
    TextFills fills = {
        {10602, {"{troopsLeft}"}},
        {10624, {"{troopsLeft}"}},
        {10608, {"{generalName}", "{countryName}"}},
        {10626, {"{generalName}"}},
        {10627, {"{generalName}"}},
        {10610, {"{turnLost}"}},
        {10628, {"{turnLost}"}},
        // The three texts of a bribe offer are filled as one.
        {10613, {"{generalName}", "{countryName}"}},
        {10614, {"{bribeAmount}"}},
        {10630, {"{generalName}", "{countryName}"}},
        {10619, {"{generalName}"}},
        {10631, {"{generalName}"}},
        {10632, {"{countryName}", "{turnLost}"}},
        {10634, {"{turnLost}"}},
        {10648, {"{countryName}"}},
        {10649, {"{countryName}"}},
        {10653, {"{countryName}"}},
        {10654, {"{countryName}"}},
        {10657, {"{jetsLost}"}},
        {10659, {"{jetsLost}"}},
        {10661, {"{techLevelLost}", "{techType}"}},
        {10663, {"{techLevelLost}", "{techType}"}},
        {10665, {"{moneyLost}"}},
        {10667, {"{moneyLost}"}},
        {10669, {"{moneyStole}"}},
        {10671, {"{moneyStole}"}},
        {10673, {"{countryNameA}", "{countryNameB}", "{levelsLost}"}},
        {10675, {"{countryNameA}", "{countryNameB}"}},
        {10677, {"{missilesDestroyed}"}},
        {10679, {"{missilesDestroyed}"}},
        {10685, {"{turnsLost}"}},
        {10687, {"{turnsLost}"}},
    };
    // These texts take no values, so each gets an empty placeholder list. Being listed, they are
    // still covered by the check of the English texts at the end.
    for (int id : {10599, 10600, 10601, 10622, 10623, 10603, 10625, 10609, 10611, 10629, 10615, 10636, 10637,
                   10638, 10639, 10633, 10635, 10650, 10651, 10655, 10656, 10658, 10660, 10662, 10664, 10666, 10668,
                   10670, 10672, 10674, 10676, 10678, 10680, 10681, 10682, 10683, 10684, 10686, 10688, 10689, 10690,
                   10691, 10692})
        fills.push_back({id, {}});
    // Mission 301 has two groups of four: 10640 to 10643 when a city or a resource site was found,
    // 10644 to 10647 for an army or nothing.
    for (int id = 10640; id <= 10647; ++id) fills.push_back({id, {}});
    // Mission 302 is laid out the same way: 10852 to 10855, then 10856 to 10859.
    for (int id = 10852; id <= 10859; ++id) fills.push_back({id, {}});
    return fills;
}

class SpyNews : public RecordTest {
protected:
    SpyNews() : RecordTest(SpyFills()) {}
    // A record as a mission leaves it; the spying country is the human (own) or Norland.
    std::string Text(int mission, bool success, bool own, int dataA = 4321) {
        // Only this id differs between an own and an other call with the same arguments, so a
        // difference between the two texts comes from the reader alone.
        S().spyPrimaryCountryID = own ? 1 : 2;
        S().spyDataA = dataA;
        // Five digits make the number format visible: mission 205 must show 12,345, mission 202
        // must show 12345.
        S().spyDataB = 12345;
        // What this field means depends on the mission: 103 reads Aldric as a general, 202 reads
        // it as a country.
        S().spyDataC = "Aldric";
        S().spyDataD = "Ostmark";
        return News::SpyNewsText(S(), mission, success);
    }
};

struct Reports {
    int mission;
    std::string successOwn, successOther, failureOwn, failureOther;
    // Stands last and has a default so that a row can leave it out. Only the row of mission 206
    // sets it, because there the field is an index into the technologies and not an amount.
    int dataA = 4321;
};

TEST_F(SpyNews, EveryMissionReportsItsSuccessAndFailureToTheSpyAndToTheSpied) {
    // The rows also fix what the other reader is not told. For mission 209 the spy reads both
    // names and 12,345 levels, the other reader the two names only; for mission 103 the other
    // reader learns the general's name but not the country.
    const std::vector<Reports> cases = {
        {101, Filled(10599) + "\r\n" + Filled(10600), Filled(10622), Filled(10601), Filled(10623)},
        {102, Filled(10602, {"4,321"}), Filled(10624, {"4,321"}), Filled(10603), Filled(10625)},
        {103, Filled(10608, {"Aldric", "Ostmark"}), Filled(10626, {"Aldric"}), Filled(10609),
         Filled(10627, {"Aldric"})},
        // Communication is always cut for the same number of turns, whatever the record holds.
        {104, Filled(10610, {"3"}), Filled(10628, {"3"}), Filled(10611), Filled(10629)},
        {105, Filled(10613, {"Aldric", "Ostmark"}) + "\r\n" + Filled(10614, {"12,345"}) + "\r\n" + Filled(10615),
         Filled(10630, {"Aldric", "Ostmark"}), Filled(10619, {"Aldric"}), Filled(10631, {"Aldric"})},
        {201, Filled(10636), Filled(10637), Filled(10638), Filled(10639)},
        // The leader's turns are written without group separators.
        {202, Filled(10632, {"Aldric", "12345"}), Filled(10634, {"12345"}), Filled(10633), Filled(10635)},
        {203, Filled(10648, {"Ostmark"}), Filled(10650), Filled(10649, {"Ostmark"}), Filled(10651)},
        {204, Filled(10653, {"Ostmark"}), Filled(10655), Filled(10654, {"Ostmark"}), Filled(10656)},
        {205, Filled(10657, {"12,345"}), Filled(10659, {"12,345"}), Filled(10658), Filled(10660)},
        // Sabotage index 3 is the tanks' technology.
        {206, Filled(10661, {"12345", "[10269]"}), Filled(10663, {"12345", "[10269]"}), Filled(10662), Filled(10664),
         3},
        {207, Filled(10665, {"12,345"}), Filled(10667, {"12,345"}), Filled(10666), Filled(10668)},
        {208, Filled(10669, {"12,345"}), Filled(10671, {"12,345"}), Filled(10670), Filled(10672)},
        {209, Filled(10673, {"Aldric", "Ostmark", "12,345"}), Filled(10675, {"Aldric", "Ostmark"}), Filled(10674),
         Filled(10676)},
        {210, Filled(10677, {"12,345"}), Filled(10679, {"12,345"}), Filled(10678), Filled(10680)},
        {211, Filled(10681), Filled(10683), Filled(10682), Filled(10684)},
        {212, Filled(10685, {"12,345"}), Filled(10687, {"12,345"}), Filled(10686), Filled(10688)},
        {213, Filled(10689), Filled(10691), Filled(10690), Filled(10692)},
    };
    // Each row makes four calls on a freshly filled set of spy fields. The mission number is
    // printed on a mismatch so that the failing row can be found.
    for (const Reports& c : cases) {
        EXPECT_EQ(Text(c.mission, true, true, c.dataA), c.successOwn) << c.mission;
        EXPECT_EQ(Text(c.mission, true, false, c.dataA), c.successOther) << c.mission;
        EXPECT_EQ(Text(c.mission, false, true, c.dataA), c.failureOwn) << c.mission;
        EXPECT_EQ(Text(c.mission, false, false, c.dataA), c.failureOther) << c.mission;
    }
}

TEST_F(SpyNews, ASabotagedTechnologyOutsideTheListIsUnknown) {
    EXPECT_EQ(Text(206, true, true, 21), Filled(10661, {"12345", "???"}));
    EXPECT_EQ(Text(206, true, false, 0), Filled(10663, {"12345", "???"}));
}

TEST_F(SpyNews, ReconnaissanceReportsWhatTheRulesFoundOnTheCell) {
    struct Recon {
        // The found value travels in spyDataA, which these two missions read as a kind of find.
        int mission, found;
        std::array<int, 4> ids;  // success own, success other, failure own, failure other; 0 "???"
    };
    // Found: 2 a city, 3 a resource site, 1 an army, 0 nothing.
    const std::vector<Recon> cases = {
        {301, 2, {10640, 10641, 10642, 10643}}, {301, 3, {10640, 10641, 10642, 10643}},
        {301, 1, {10644, 10645, 10646, 10647}}, {301, 0, {10644, 10645, 10646, 10647}},
        {302, 2, {10852, 10853, 10854, 10855}}, {302, 3, {10852, 10853, 10854, 10855}},
        {302, 1, {10856, 10857, 10858, 10859}}, {302, 0, {10856, 10857, 10858, 10859}},
        {301, 4, {0, 0, 0, 0}},                 {302, -1, {0, 0, 0, 0}},
    };
    for (const Recon& c : cases) {
        // Starts again for each row and moves on once per inner pass, so the loops have to run in
        // the order of ids: success before failure, own before other. A failure read by the spy is
        // the third pass, index 2; for mission 301 with a city that is 10642.
        int i = 0;
        for (const bool success : {true, false})
            for (const bool own : {true, false}) {
                const int id = c.ids[static_cast<std::size_t>(i++)];
                EXPECT_EQ(Text(c.mission, success, own, c.found), id == 0 ? "???" : Filled(id))
                    << c.mission << " found " << c.found << (success ? " success" : " failure")
                    << (own ? " own" : " other");
            }
    }
}

TEST_F(SpyNews, AMissionOutsideTheCatalogueIsUnknown) {
    // The numbers lie just outside the runs 101 to 105, 201 to 213 and 301 to 302. The negative
    // one makes sure that the sign is not dropped.
    for (int mission : {0, 100, 106, 200, 214, 300, 303, -101})
        for (const bool success : {true, false}) {
            EXPECT_EQ(Text(mission, success, true), "???") << mission;
            EXPECT_EQ(Text(mission, success, false), "???") << mission;
        }
}

TEST_F(SpyNews, WrittenLineBreaksComeBackAsLineBreaks) {
    // The stored text holds a backslash and the letter n, two characters. 10637 is what another
    // country reads of a successful mission 201, which is why the call below asks for exactly that
    // version.
    language.Set(10637, "Stolen:\\nthe report");
    EXPECT_EQ(Text(201, true, false), "Stolen:\nthe report");
}

TEST(SpyNewsEnglish, EveryTextHoldsExactlyThePlaceholdersFilledIntoIt) {
    // An empty list of faults is expected. No record is needed for this, hence a plain TEST
    // without the fixture.
    EXPECT_EQ(EnglishTextFaults(SpyFills()), std::vector<std::string>{});
}

}  // namespace
}  // namespace gridfront::testing_texts
