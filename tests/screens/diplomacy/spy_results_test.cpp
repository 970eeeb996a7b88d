// The spy results over a saved game of map 2, from a spy record set as a mission or the spy news
// leaves it: the two sides as the human may know them, the follow-ups only the human's own
// mission just carried out offers, the three reports, the take-over of a bribed army with its
// refusals (nothing changed or saved), the roads to the views of what was found, and back.
#include "screens/diplomacy/menu_select_spy_results.h"

#include <string>

#include "combat/spy.h"
#include "map/map_manager.h"
#include "map/map_tallies.h"
#include "platform/pictures.h"
#include "rules/flags.h"
#include "screens/flow/pop_error_show.h"
#include "screens/units/units_fixture.h"
#include "state/functions.h"
#include "state/save_data.h"
#include "support/saved_rows.h"

namespace gridfront::testing {
namespace {

constexpr int kComputer = 2;
// The price travels in the record as spyDataB, and the offer to take the army over reads it from
// there.
constexpr int kBribe = 105, kPrice = 40000;

// No mission is carried out here: a test writes the record into the state and opens the results
// over it.
class SpyResults : public UnitScreens {
protected:
    // The record of a mission of `spy` against `target`, as the mission or the news leave it.
    void Record(int mission, bool success, int spy, int target, bool fromNews, int dataA = 0, int dataB = 0) {
        // The reset has to come before the fields, or it would wipe what was just set. What dataA
        // means depends on the mission: for 301 and 302 it says what kind of thing was found.
        State().resetSpyParameters();
        State().spyMissionID = mission;
        State().resultsSpyMission = success;
        State().spyPrimaryCountryID = spy;
        State().spyTargetCountryID = target;
        State().spyDataA = dataA;
        State().spyDataB = dataB;
        State().backToNews = fromNews;
    }
    menuSelectSpyResults& Results() { return FromMap<menuSelectSpyResults>(ScreenId::menuSelectSpyResults); }
    // The human's bribe of the commander of a computer's stack planted on the general's cell.
    menuSelectSpyResults& Bribed(int money) {
        // The stack, the money and the record must all be in place before the results open, since
        // the screen is built from them.
        Plant({.owner = kComputer, .id = 900});
        Human([money](PlayerCopy& x) { x.Money = money; });
        Record(kBribe, true, kHumanPlayerID, kComputer, false, 1, kPrice);
        return Results();
    }
    // Human stacks planted on free cells until the human leads `count` commanders on the map.
    void HumanCommanders(int count) {
        // Ids start at 951, clear of the 900 that Bribed gives its stack.
        int id = 950;
        for (auto it = State().mapTileData.begin(); it != State().mapTileData.end(); ++it) {
            // Asked before every planting, so commanders already on the map count too and the loop
            // stops at exactly the wanted number.
            if (CountPlayerGenerals(State(), kHumanPlayerID) >= count) break;
            const TilePtr& tile = it->second;
            // Only bare land will do: a cell with units, any overlay or sea is passed over.
            if (!tile || tile->UnitsID > 0 || tile->OverlayID != 0 || tile->IsSeaTile) continue;
            const Cell at = *it.cell();
            Plant({.owner = kHumanPlayerID, .id = ++id}, &at);
        }
        // Stacks are only added, never removed, so a count already above the wanted one fails here
        // as surely as a map with too few free cells. Callers that loop must ask for rising
        // numbers.
        ASSERT_EQ(CountPlayerGenerals(State(), kHumanPlayerID), count);
    }
    static std::string InMemory() { return WriteSaveJson(SaveManager::Data()); }
    static std::shared_ptr<const platform::Sprite> Flag(int id) {
        // The sprites are compared as shared pointers, so the tests rely on getting the same
        // object again for the same flag.
        return platform::Pictures::GetSprite(Flags::flagImage(id));
    }
};

TEST_F(SpyResults, TheHumanKnowsItsOwnSpiesOnly) {
    const WorkingCopy human = testsupport::SavedCopy(State(), kHumanPlayerID);
    const WorkingCopy computer = testsupport::SavedCopy(State(), kComputer);
    Record(202, true, kHumanPlayerID, kComputer, false);
    auto& own = Results();
    EXPECT_EQ(own.Title->text, "Spy results");
    EXPECT_EQ(own.SenderText->text, human.CountryName);
    EXPECT_EQ(own.SenderImage->sprite, Flag(human.PlayerFlag));
    EXPECT_EQ(own.TargetText->text, computer.CountryName);
    EXPECT_FALSE(own.ResultsText->text.empty());

    // The same mission with the sides swapped: the human is now the target and may learn that it
    // was spied on, but not by whom. The name becomes question marks and flag 1000 stands in for
    // the real one.
    Record(202, true, kComputer, kHumanPlayerID, true);
    auto& replayed = Results();
    EXPECT_EQ(replayed.SenderText->text, "???");
    EXPECT_EQ(replayed.SenderImage->sprite, Flag(1000));
    EXPECT_EQ(replayed.TargetText->text, human.CountryName);
}

// The follow-ups belong to the human's mission just carried out, never to one read in the news.
TEST_F(SpyResults, TheButtonsAndTheReportFollowTheMissionAndWhoseItIs) {
    // Follow-ups need success and a mission not read in the news: bribe 105 offers the take-over,
    // while 213 and 101 offer to show what was found. A report needs success only, so the
    // technology case still has one when read in the news. A null report means that the panel and
    // all three lists stay hidden.
    const struct Case {
        const char* what;
        int mission;
        bool success, fromNews;
        int dataA;
        bool takeOver, show;
        platform::ScrollList* menuSelectSpyResults::*report;
    } cases[] = {
        {"a bribed commander's offer", kBribe, true, false, 1, true, false, nullptr},
        {"a failed bribe", kBribe, false, false, 1, false, false, nullptr},
        {"a bribe read in the news", kBribe, true, true, 1, false, false, nullptr},
        {"the war room infiltrated", 213, true, false, 1, false, true, nullptr},
        {"the war room read in the news", 213, true, true, 1, false, false, nullptr},
        {"a stack spied on", 101, true, false, 0, false, true, nullptr},
        {"military intelligence", 201, true, false, 0, false, false, &menuSelectSpyResults::ScrollViewMilitaryOnCountry},
        {"failed military intelligence", 201, false, false, 0, false, false, nullptr},
        {"economic intelligence", 203, true, false, 0, false, false, &menuSelectSpyResults::ScrollViewEconomyOnCountry},
        {"technology intelligence", 204, true, true, 0, false, false, &menuSelectSpyResults::ScrollViewTechnologyOnCountry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A record read in the news has the computer spying on the human, so the two sides swap
        // along with the flag.
        Record(c.mission, c.success, c.fromNews ? kComputer : kHumanPlayerID,
               c.fromNews ? kHumanPlayerID : kComputer, c.fromNews, c.dataA, kPrice);
        auto& results = Results();
        EXPECT_EQ(results.showResults_btn1->IsActiveSelf(), c.takeOver);
        EXPECT_EQ(results.showResults_btn3->IsActiveSelf(), c.takeOver);
        EXPECT_EQ(results.showResults_btn2->IsActiveSelf(), c.show);
        EXPECT_EQ(results.ReportPanel->IsActiveSelf(), c.report != nullptr);
        using Report = platform::ScrollList* menuSelectSpyResults::*;
        // Every list is checked and not just the expected one, because the three share a panel and
        // a list left active from an earlier case would show beside the right one.
        for (const Report list : {&menuSelectSpyResults::ScrollViewMilitaryOnCountry,
                                  &menuSelectSpyResults::ScrollViewEconomyOnCountry,
                                  &menuSelectSpyResults::ScrollViewTechnologyOnCountry})
            EXPECT_EQ((results.*list)->IsActiveSelf(), list == c.report);
    }
}

TEST_F(SpyResults, TheMilitaryReportShowsTheStocksAndTheWarheadLevel) {
    // At the top level of 50 the count gives way to a phrase, and 49 is the last level still shown
    // as a number. The first pair is spelled out because the type of the list is deduced from it.
    for (const auto& [level, shown] : {std::pair{50, std::string("Highest level reached")}, {49, "Level: 49 / 50"}}) {
        SCOPED_TRACE(level);
        testsupport::RowEdit(State(), kComputer)->TechNuclearWarHead = level;
        testsupport::RowEdit(State(), kComputer)->Tanks = 1234567;
        Record(201, true, kHumanPlayerID, kComputer, false);
        auto& results = Results();
        EXPECT_EQ(results.military[2].type->text, "Tanks");
        EXPECT_EQ(results.military[2].quantity->text, "1,234,567");
        EXPECT_EQ(results.military[16].quantity->text, shown);
    }
}

// Stocks worth more than a 32-bit amount are summed and shown whole.
TEST_F(SpyResults, TheEconomicReportSumsTheStocksBeyondThirtyTwoBits) {
    {
        testsupport::RowEdit row(State(), kComputer);
        // Clears the other stocks so that the sum can be worked out by hand: 2,000,000,000 at
        // price 3 plus 1 at price 7 is 6,000,000,007. An unsigned 32-bit number ends at
        // 4,294,967,295, and the odd 7 would show any rounding.
        row->Resources.fill(0);
        row->Resources[1] = 2000000000;
        row->Resources[2] = 1;
    }
    // The market is loaded, changed and written back in this order; loading after the change would
    // replace the test's prices.
    State().getMarketData();
    State().market.Price[1] = 3;
    State().market.Price[2] = 7;
    State().updateMarketData();
    Record(203, true, kHumanPlayerID, kComputer, false);
    auto& results = Results();
    EXPECT_EQ(results.ResourcesTxt->text, "Resource stocks worth: $6,000,000,007");
    const int land = CountPlayerLandOwn(State(), kComputer);
    // The text has several lines, so only the part before the first carriage return is compared.
    EXPECT_EQ(results.TilesProfitTxt->text.substr(0, results.TilesProfitTxt->text.find('\r')),
              "Land: " + Functions::getFormatedAmount(land) + " km");
}

TEST_F(SpyResults, TheTechnologyReportShowsTheSpiedCountrysLevels) {
    {
        testsupport::RowEdit row(State(), kComputer);
        row->TechNuclearWarHead = 50;
        row->TechSatellite = 4;
        row->TechCommandNetwork = 2;
        row->TechBlackout = 3;
        row->TechUzbekGuards = 0;
    }
    // The human's value differs from the spied country's 3, so a report that read the wrong row
    // would show 0 turns and fail.
    Human([](PlayerCopy& x) { x.TechBlackout = 0; });
    Record(204, true, kHumanPlayerID, kComputer, false);
    auto& results = Results();
    const auto& t = results.technology;
    EXPECT_EQ(t[tech::NuclearWarHead].level->text, "Ready");
    EXPECT_TRUE(Has(t[tech::NuclearWarHead].info->text, "(Highest level reached)"));
    EXPECT_EQ(t[tech::Satellite].level->text, "4/(10)");
    EXPECT_FALSE(Has(t[tech::Satellite].info->text, "Highest"));
    // Level 2 allows 5 commanders, which agrees with the refusals tested below: 3 commanders are
    // the limit at level 0 and 4 at level 1.
    EXPECT_TRUE(Has(t[tech::CommandNetwork].info->text, "Commanders allowed at this level: 5"));
    EXPECT_EQ(t[tech::Blackout].level->text, "Available");
    // The spied country's turns of protection, not the human's.
    EXPECT_TRUE(Has(t[tech::Blackout].info->text, "Turns of protection left: 3.")) << t[tech::Blackout].info->text;
    EXPECT_EQ(t[tech::UzbekGuards].level->text, "Not available");
}

// Having exactly the price is enough: 40,000 less 40,000 leaves 0. One less is refused in the next
// test.
TEST_F(SpyResults, TheBribedArmyIsTakenOverForExactlyItsPrice) {
    auto& results = Bribed(kPrice);
    Tap(results.showResults_btn1);
    Frames(2);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    const TilePtr stack = Tile(GeneralCell());
    EXPECT_EQ(stack->UnitsOwnership, kHumanPlayerID);
    // Ownership is kept on the cell and again in each unit entry of the stack, so a take-over has
    // to change both.
    for (const UnitsDataEntry& u : Items(stack->UnitsData)) EXPECT_EQ(u.UnitOwnership, kHumanPlayerID);
    EXPECT_EQ(testsupport::SavedCopy(State(), kHumanPlayerID).Money, 0);
}

TEST_F(SpyResults, ARefusedTakeOverShowsItsMessageAndChangesNothing) {
    // The cases without enough money have a single commander, below the limit of 3, so only the
    // money can refuse them. The other two have the full price, so only the command network can.
    // The commander counts never fall from case to case, because stacks planted earlier stay on
    // the map.
    const struct Case {
        const char* what;
        int money, commandNetwork, commanders;
        const char* text;  // of message 34 or 35
    } cases[] = {
        {"one money too few", kPrice - 1, 0, 1, "costs $40000: you do not have enough money"},
        {"no money", 0, 0, 1, "costs $40000: you do not have enough money"},
        {"three commanders at level 0", kPrice, 0, 3, "as many commanders as your command network allows"},
        {"four commanders at level 1", kPrice, 1, 4, "as many commanders as your command network allows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Human([&c](PlayerCopy& x) { x.TechCommandNetwork = c.commandNetwork; });
        HumanCommanders(c.commanders);
        auto& results = Bribed(c.money);
        // Taken once the offer is on screen, after the money and stacks were edited, so that any
        // difference comes from the tap alone.
        const std::string before = InMemory();
        Tap(results.showResults_btn1);
        Frames(2);
        ASSERT_EQ(Shown(), ScreenId::popErrorShow);
        auto& message = Get<popErrorShow>(ScreenId::popErrorShow);
        EXPECT_TRUE(Has(message.popupText->text, c.text)) << message.popupText->text;
        EXPECT_EQ(InMemory(), before);
        EXPECT_EQ(Tile(GeneralCell())->UnitsOwnership, kComputer);
        Tap(message.closeButton);
        Frames(2);
        EXPECT_EQ(Shown(), ScreenId::menuSelectSpyResults);
    }
}

TEST_F(SpyResults, ACommanderWhoLeftTheCellTakesNoMoney) {
    auto& results = Bribed(kPrice);
    // Changes the owner after the results are open, so the take-over has to look at the cell again
    // when tapped and not trust the record. It then returns to the map with the price unpaid and
    // the new owner in place.
    Tile(GeneralCell())->UnitsOwnership = 3;
    Tap(results.showResults_btn1);
    Frames(2);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    EXPECT_EQ(Tile(GeneralCell())->UnitsOwnership, 3);
    EXPECT_EQ(testsupport::SavedCopy(State(), kHumanPlayerID).Money, kPrice);
}

// What was found opens its view (which then goes back to the map); the war room reveals the
// target's mines.
TEST_F(SpyResults, ShowingWhatWasFoundOpensItsView) {
    // A computer's city and a site not the human's, where the reconnaissance looked.
    Cell city{}, site{};
    // Runs over the whole map without stopping, so the last match counts. The city must be the
    // computer's, while the site only has to be someone's other than the human's, or nobody's.
    for (auto it = State().mapTileData.begin(); it != State().mapTileData.end(); ++it) {
        const TilePtr& tile = it->second;
        if (!tile || tile->Ownership == kHumanPlayerID) continue;
        if (tile->CityID > 0 && tile->Ownership == kComputer) city = *it.cell();
        if (tile->ResourceID > 0) site = *it.cell();
    }
    const struct Case {
        int mission, dataA;
        Cell at;
        ScreenId opens;
    } cases[] = {
        {101, 0, GeneralCell(), ScreenId::popUnitView},
        {302, Spy::ReconStack, GeneralCell(), ScreenId::popUnitView},
        {301, Spy::ReconCity, city, ScreenId::popCityView},
        {301, Spy::ReconResourceSite, site, ScreenId::popResourceView},
        {213, 0, GeneralCell(), ScreenId::showGameMainScreen},
    };
    for (const Case& c : cases) {
        // Mission 301 appears twice, so the trace adds dataA to the mission number to tell the
        // cases apart.
        SCOPED_TRACE(c.mission * 10 + c.dataA);
        State().spyAction = false;
        // The view opens on the clicked cell, so each case points it at something of the kind it
        // expects to see.
        State().clickedPosition = c.at;
        Record(c.mission, true, kHumanPlayerID, kComputer, false, c.dataA);
        auto& results = Results();
        results.showSelectSpyResults2();
        Frames(2);
        EXPECT_EQ(Shown(), c.opens);
        // The flag marks a view opened by a spy. The war room goes straight to the map and opens
        // no view, so it must leave the flag false.
        EXPECT_EQ(State().spyAction, c.opens != ScreenId::showGameMainScreen);
    }
}

TEST_F(SpyResults, TheWarRoomRevealsTheTargetsMines) {
    // Turns the general's cell into a mined cell of the target: its owner is the computer, its
    // units are removed and its overlay becomes 4, the one this test expects to be revealed as a
    // mine.
    const TilePtr mined = Tile(GeneralCell());
    mined->Ownership = kComputer;
    mined->UnitsID = 0;
    mined->OverlayID = 4;
    Record(213, true, kHumanPlayerID, kComputer, false, 1);
    Tap(Results().showResults_btn2);
    Frames(2);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    // The revealed cells are kept by viewer and then by target, so one country's findings do not
    // show for another. Both lookups may give null, and the fatal checks stop the test before
    // either pointer is used.
    const auto* byTarget = Map().revealedMinesData->find(kHumanPlayerID);
    ASSERT_NE(byTarget, nullptr);
    const CellSet* cells = byTarget->find(kComputer);
    ASSERT_NE(cells, nullptr);
    EXPECT_TRUE(cells->contains(GeneralCell()));
}

// The flag in the record decides the way back, and it is cleared on both roads so that the next
// results do not return to the news by mistake.
TEST_F(SpyResults, BackLeadsToTheNewsItCameFromOrToTheMap) {
    for (const bool fromNews : {true, false}) {
        SCOPED_TRACE(fromNews);
        Record(202, true, fromNews ? kComputer : kHumanPlayerID, fromNews ? kHumanPlayerID : kComputer, fromNews);
        Results().backMainScreen();
        Frames(2);
        EXPECT_EQ(Shown(), fromNews ? ScreenId::showGameNewsSpy : ScreenId::showGameMainScreen);
        EXPECT_FALSE(State().backToNews);
    }
}

}  // namespace
}  // namespace gridfront::testing
