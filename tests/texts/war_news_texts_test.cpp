// The tables of the war texts against the composers and against the English file.
#include "texts/war_news_texts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "combat/war_catalogue.h"
#include "rules/resources_manager.h"
#include "rules/technology.h"
#include "state/zorv_handler.h"
#include "texts/war_news.h"

namespace gridfront::testing_texts {
namespace {

// The numbers of the texts a composed text shows ("[11247 ...]"), and whether a placeholder was
// left unfilled.
void Collect(const std::string& text, std::set<int>& ids, std::set<std::string>& unfilled) {
    // The search goes on one character after each bracket, not after the closing one, so a text
    // inserted into another is found as well: "[11247 [100]]" gives 11247 and 100.
    for (auto at = text.find('['); at != std::string::npos; at = text.find('[', at + 1)) {
        std::size_t end = at + 1;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        // A bracket with no digit after it leaves end at at + 1 and is skipped; std::stoi would
        // throw on the empty string.
        if (end > at + 1) ids.insert(std::stoi(text.substr(at + 1, end - at - 1)));
    }
    for (auto at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
        unfilled.insert(text.substr(at, text.find('}', at) - at + 1));
}

std::set<int> IdsOf(const TextFills& table) {
    std::set<int> ids;
    // The set drops ids that are listed twice.
    for (const auto& fill : table) ids.insert(fill.id);
    return ids;
}

// War records that between them take every branch of the reports.
using RecordSetup = void (*)(Zorv_Handler&);
// Each setup runs on a new handler that already has its names and player ids, so it states only
// what differs. The first changes nothing and gives the plain case.
const RecordSetup kRecords[] = {
    [](Zorv_Handler&) {},
    [](Zorv_Handler& s) {
        s.wEnemyFortified = 1;
        for (int kind = 1; kind <= 16; ++kind) {
            s.AddAttackerLost(kind, 1);
            s.AddDefenderLost(kind, 1);
        }
        s.wLoadedUnitLostCompletely = 1;
    },
    [](Zorv_Handler& s) {
        s.wTransportHelicoptersAttackerLost() = 1;
        s.wTroopsAttackerLost() = 14;
        s.wTransportShipsDefenderLost() = 1;
        s.wLoadedUnitCasualty = 2;
        s.wEnemyLandMines = s.wEnemySeaMines = 1;
    },
    [](Zorv_Handler& s) {
        s.wTransportHelicoptersAttackerLost() = 2;
        s.wBattleshipsDefenderLost() = 1;
        // The mine fields are 1 in the record before and 2 here, and the helicopters lost go from
        // 1 to 2, so the reports are composed for both values.
        s.wEnemyLandMines = s.wEnemySeaMines = 2;
    },
    [](Zorv_Handler& s) {
        // Three records cover an aborted mission: one with a step 1 id, one with a step 2 id, and
        // one with neither but with a defender's loss.
        s.warMissionAborted = 1;
        s.warNewsStep1ID = 4;
    },
    [](Zorv_Handler& s) {
        s.warMissionAborted = 1;
        s.warNewsStep2ID = 5;
    },
    [](Zorv_Handler& s) {
        s.warMissionAborted = 1;
        s.wBattleshipsDefenderLost() = 1;
    },
    [](Zorv_Handler& s) {
        // Both flags are set here and one at a time in the next two records; with the records that
        // set neither, the reports see all four combinations.
        s.warDogfightWonByAttacker = s.warAntiAirPenetrated = 1;
        // Has to match the number given to GetTechnologyName in the test below, or the inserted
        // name would count as a text missing from the table.
        s.wTechLostTypeID = 4;
        s.wTechLostLevels = 2;
        s.wOtherTechLevelsLost = 3;
        s.wIndustryAttackAttackerLost = 3;
    },
    [](Zorv_Handler& s) { s.warDogfightWonByAttacker = 1; },
    [](Zorv_Handler& s) { s.warAntiAirPenetrated = 1; },
    [](Zorv_Handler& s) {
        // Of the three missile records, this one splits 3 into 1 intercepted and 2 hit. The next
        // has interceptions but no hits and leaves wMissilesLaunchedSuccessfully alone, and the
        // last sets that flag with neither interceptions nor hits.
        s.wBallisticAttackerLost() = 3;
        s.wMissilesIntercepted = 1;
        s.wMissilesHit = 2;
        s.wDetectedByEnemy = s.wMissilesLaunchedSuccessfully = 1;
        s.wAntiBallisticDefenderLost() = 2;
    },
    [](Zorv_Handler& s) {
        s.wBallisticAttackerLost() = 4;
        s.wMissilesIntercepted = 6;
        s.wDetectedByEnemy = 1;
    },
    [](Zorv_Handler& s) {
        s.wBallisticAttackerLost() = 2;
        s.wDetectedByEnemy = s.wMissilesLaunchedSuccessfully = 1;
    },
};

// Every text a report can pick is in its table and filled with every placeholder the table gives
// it, and every text of the tables is picked by some record: the tables are the reports' own.
TEST(WarNewsTexts, TheTablesHoldExactlyTheTextsTheReportsPick) {
    // Created before any text is composed and kept for the whole test, because Collect relies on
    // texts that show their id in brackets.
    IdLanguage language(WarNewsTexts());
    // Texts of other parts of the game that the reports insert: action, technology and site names.
    std::set<int> inserted;
    // Only there because Collect needs a third argument; placeholders in the inserted names are
    // not checked.
    std::set<std::string> unused;
    for (int action = 100; action <= 218; ++action) Collect(War::GetWarActionText(action), inserted, unused);
    Collect(Technology::GetTechnologyName(4), inserted, unused);
    Collect(ResourcesManager::GetFactoryResourceText(3), inserted, unused);

    std::set<int> player, news, observer;
    std::set<std::string> unfilled;
    // 0, 99, 219 and 999 lie outside the range 100 to 218, and 150 lies in the gap between the two
    // loops below. With their 20 and 19 actions this makes 44.
    std::vector<int> actions = {0, 99, 150, 219, 999};
    for (int a = 100; a <= 119; ++a) actions.push_back(a);
    for (int a = 200; a <= 218; ++a) actions.push_back(a);
    for (const RecordSetup setup : kRecords) {
        for (const bool attackerIsHuman : {true, false}) {
            Zorv_Handler s;
            s.Attacker.CountryName = s.warAttackerName = "Ostland";
            s.Defender.CountryName = s.warDefenderName = "Westmark";
            s.X.PlayerID = 1;
            // The short text below always gets 1 as its last argument, so it is composed once with
            // that equal to the primary country and once with the two different.
            s.warPrimaryCountryID = attackerIsHuman ? 1 : 2;
            s.Y.PlayerID = attackerIsHuman ? 2 : 0;
            // The same number as in the GetFactoryResourceText call above; change both together.
            s.TileZ.ResourceType = 3;
            s.TileZ.CityName = "Port Arlen";
            s.TileZ.UnitsGeneralName = "General Voss";
            // Runs after the common fields are set, so a record could override them.
            setup(s);
            for (const int action : actions) {
                for (const bool success : {true, false}) {
                    // The short text takes no rank and stays outside this loop. The 27 ranks make
                    // 13 * 2 * 44 * 2 * 27 = 61776 calls of each longer report.
                    for (int rank = -1; rank <= 25; ++rank) {
                        Collect(News::WarNewsPlayerText(s, action, success, rank), player, unfilled);
                        Collect(News::WarNewsResultsText(s, action, success, rank), observer, unfilled);
                    }
                    Collect(News::WarNewsShortText(action, success, "Ostland", "Westmark", s.warPrimaryCountryID, 1),
                            news, unfilled);
                }
            }
        }
    }
    // The three reports share this set. Comparing it with an empty set, instead of asking whether
    // it is empty, makes a failure print the placeholders left over.
    EXPECT_EQ(unfilled, std::set<std::string>{});
    // Each report is held against its own table, so an id listed under the wrong report fails even
    // though the joined table contains it.
    for (auto [picked, table] : {std::pair{&player, &PlayerReportTexts()}, std::pair{&news, &ShortNewsTexts()},
                                 std::pair{&observer, &ObserverReportTexts()}}) {
        const std::set<int> listed = IdsOf(*table);
        std::set<int> notListed, neverPicked;
        // Inserted names are excused only in this direction; a listed id must still be picked by
        // its report.
        for (const int id : *picked)
            if (!listed.contains(id) && !inserted.contains(id)) notListed.insert(id);
        for (const int id : listed)
            if (!picked->contains(id)) neverPicked.insert(id);
        // EXPECT lets the loop continue, so one run shows the differences of all three tables.
        EXPECT_EQ(notListed, std::set<int>{}) << "picked, but not in the table";
        EXPECT_EQ(neverPicked, std::set<int>{}) << "in the table, but never picked";
    }
}

TEST(WarNewsTexts, EveryTextHasAnEnglishWordingWithExactlyItsPlaceholders) {
    // Comparing with an empty vector prints every fault found, not just that there was one.
    EXPECT_EQ(EnglishTextFaults(WarNewsTexts()), std::vector<std::string>{});
}

}  // namespace
}  // namespace gridfront::testing_texts
