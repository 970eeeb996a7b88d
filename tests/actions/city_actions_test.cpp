// The human's city and site actions: what the menus offer, recruiting a commander beside the main
// city, buying the next level, and filling a garrison in row order; every refusal changes and
// saves nothing.
#include "actions/city_actions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "map/map_fixture.h"
#include "state/database.h"

namespace gridfront {
namespace {

using actions::Step;
using maptest::MapTest;

// Every test starts from what Begin() builds, with `at` naming the city's cell and `city` pointing
// to it. Loops over cases call Again() to rebuild it, which sets both anew, so a reference from
// TheCity() must be taken after that call.
class CityActions : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        Begin();
    }
    // Map 3 (it has sea) with a record, the human's country and its city on a cell whose eight
    // neighbours are empty land, clicked.
    void Begin() {
        // The map has to be in place before OpenLand() searches its cells, and `at` must be set
        // before Neighbours() is asked, since that counts from it.
        SetUpMap(3);
        CurrentRecord();
        TblPlayerData human;
        human.PlayerID = 1, human.IsHuman = 1, human.GameMap = 3, human.Flag = 4;
        Database::addPlayerData(human);
        at = OpenLand();
        for (const Cell& c : Neighbours()) Land(c);
        city = Land(at);
        testsupport::PutCity(*city, {.CityDesignatedID = 1, .CityOwnership = 1, .CityName = "Velmora", .CityLevel = 1,
                                     .CityMain = true});
        // The city and site actions find their place through this position, so a test about a site
        // has to move it to the site's cell.
        S().clickedPosition = at;
        SetMoney(0);
    }
    void Again() {
        Fresh();
        Begin();
    }
    // The first cell of the map whose block of nine the map does not bar.
    Cell OpenLand() {
        // Rows are searched from the top and each row from the left, so the same map gives the
        // same cell on each run. The test for a stored cell stands before the one for a barred
        // cell, and one bad cell of the nine rules the block out.
        for (int y = -20; y <= 20; ++y)
            for (int x = -20; x <= 20; ++x) {
                bool open = true;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        open = open && S().mapTileData.contains(Cell{x + dx, y + dy, 0}) &&
                               !Maps::IsTileUnwalkable(S().currentMapName, {x + dx, y + dy, 0});
                if (open) return {x, y, 0};
            }
        // This marks the test as failed but does not stop it; the origin cell is returned and the
        // rest of the setup goes on with it.
        ADD_FAILURE() << "map 3 has no open block of land";
        return {};
    }
    // Columns are the outer loop, so the order is (-1,-1), (-1,0), (-1,1), (0,-1), (0,1), (1,-1),
    // (1,0), (1,1). The tests take this as the order in which a free cell is chosen, so changing
    // the loops changes what they expect.
    std::vector<Cell> Neighbours() const {
        std::vector<Cell> cells;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx != 0 || dy != 0) cells.push_back({at.x + dx, at.y + dy, 0});
        return cells;
    }
    // Puts a new cell at c, land unless sea is set, in place of the one that was there with all it
    // held.
    TilePtr Land(const Cell& c, bool sea = false) { return testsupport::OnStore(S(), testsupport::NewCell(c, 0, sea)); }
    CitiesDataEntry& TheCity() { return *actions::CityRecordOf(*city); }

    // The country is loaded into the working copy X, changed there and written back; without the
    // load the write would store whatever X held before. A call with one argument also sets the
    // command network back to 0.
    void SetMoney(int money, int commandNetwork = 0) {
        S().getPlayerDataX(1);
        S().X.Money = money;
        S().X.TechCommandNetwork = commandNetwork;
        S().updatePlayerDataX();
    }
    // X is loaded again first, so the answer is the stored amount and not a leftover in the
    // working copy.
    int Money() {
        S().getPlayerDataX(1);
        return S().X.Money;
    }
    // A stack of the human's somewhere far from the city.
    void Commander(int n, int type) {
        // Counting from ten columns to the right keeps these stacks off the city's neighbours, and
        // an admiral gets a sea cell. Different values of n give different cells and different
        // stack ids, 40 + n.
        auto cell = Land({at.x + 10 + n, at.y, 0}, type == 2);
        testsupport::PutStack(*cell, {.owner = 1, .id = 40 + n, .commanderType = type});
    }

    Cell at;
    TilePtr city;
};

TEST_F(CityActions, RecruitingIsOfferedAtAMainCityBelowTheCommanderLimitAndAdmiralsCount) {
    struct Case {
        bool main;
        int commandNetwork, generals, admirals;
        bool offered;
    };
    // With no command network two commanders leave room and three do not, and one general with two
    // admirals is also three. A network of 1 makes room for a fourth. A city that is not a main
    // city gets no offer even with network 5 and no commander at all.
    const Case cases[] = {
        {true, 0, 0, 0, true},  {true, 0, 2, 0, true},  {true, 0, 3, 0, false}, {true, 0, 1, 2, false},
        {true, 1, 3, 0, true},  {false, 0, 0, 0, false}, {false, 5, 0, 0, false},
    };
    for (const Case& c : cases) {
        Again();
        TheCity().CityMain = c.main;
        // The money is 0 in every case, so the offer does not depend on the price; that is tested
        // when the recruitment is carried out.
        SetMoney(0, c.commandNetwork);
        for (int i = 0; i < c.generals; ++i) Commander(i, 1);
        // Starting at 10 keeps the admirals' cells and stack ids apart from those of the generals,
        // which start at 0.
        for (int i = 0; i < c.admirals; ++i) Commander(10 + i, 2);
        ASSERT_TRUE(actions::LoadClickedCity(S()));
        EXPECT_EQ(actions::RecruitmentOffered(S()), c.offered)
            << c.main << " network " << c.commandNetwork << " " << c.generals << "+" << c.admirals;
        // Map 3 has sea, so the admiral goes with the general.
        EXPECT_EQ(actions::AdmiralOffered(S()), c.offered);
    }
}

TEST_F(CityActions, ShellingIsOfferedOnlyFromAnOwnMainCityOfLevelFourWithGunsAndAStrikeLeft) {
    struct Case {
        const char* what;
        bool main;
        int owner, level, artillery, used, allowed;
        bool offered;
    };
    // The first case meets every condition and the later ones break one each. The captured city
    // has level 10 and four strikes, which do not make up for its not being a main city; one
    // strike used of one allowed leaves none.
    const Case cases[] = {
        {"level 4 with guns", true, 1, 4, 25, 0, 1, true},
        {"captured", false, 1, 10, 25, 0, 4, false},
        {"level 3 with guns", true, 1, 3, 25, 0, 1, false},
        {"no guns", true, 1, 4, 0, 0, 1, false},
        {"strikes used", true, 1, 4, 25, 1, 1, false},
        {"not the human's record", true, 2, 4, 25, 0, 1, false},
    };
    for (const Case& c : cases) {
        // No Again() is needed here, because each case writes all six fields that it varies.
        CitiesDataEntry& r = TheCity();
        r.CityMain = c.main, r.CityOwnership = c.owner, r.CityLevel = c.level, r.CityDefendingArtillery = c.artillery;
        r.CityAttacksUsed = c.used, r.CityAttacksAllow = c.allowed;
        S().getPlayerDataX(1);
        ASSERT_TRUE(actions::LoadClickedCity(S()));
        EXPECT_EQ(actions::ShellingOffered(S()), c.offered) << c.what;
    }
}

TEST_F(CityActions, AVanishedPlaceIsNotLoaded) {
    EXPECT_FALSE(actions::LoadClickedSite(S())) << "the cell holds no site";
    // Only the list entry's id changes, so the id kept by the cell no longer matches an entry.
    TheCity().CityDesignatedID = 2;
    EXPECT_FALSE(actions::LoadClickedCity(S())) << "no entry has the cell's city id";
    S().clickedPosition = {500, 500, 0};
    EXPECT_FALSE(actions::LoadClickedCity(S())) << "no cell";
}

TEST_F(CityActions, AGeneralIsRecruitedForAllTheMoneyWithTheStackTheCityGives) {
    Commander(0, 1);  // stack 40 is the largest so far
    SetMoney(500000);
    // The draws are used in the order they are queued: 7 becomes the general's id, and 3 picks the
    // level that starts at 25001 experience.
    globals.random.Int(7).Int(3);  // a free general id, then the level draw
    const auto done = actions::RecruitCommander(Map(), 1);
    ASSERT_EQ(done.step, Step::Done);
    // This is the first cell of the neighbour order, and all eight are free here.
    const Cell first{at.x - 1, at.y - 1, 0};
    EXPECT_EQ(done.placed, first);
    EXPECT_EQ(Money(), 0);
    const MapTileEntry& s = *S().mapTileData.find(first)->get();
    EXPECT_EQ(s.UnitsID, 41);
    EXPECT_EQ(s.UnitsOwnership, 1);
    EXPECT_EQ(s.UnitsGeneralID, 7);
    EXPECT_EQ(s.UnitsGeneralType, 1);
    EXPECT_EQ(s.UnitsGeneralExperienceUsed, 0);
    EXPECT_EQ(s.UnitsGeneralExperienceGot, 25001);
    EXPECT_EQ(s.OverlayID, 3);
    EXPECT_EQ(s.Ownership, 1) << "an unowned cell takes the stack's owner";
    EXPECT_EQ(std::vector<int>({s.UnitsMovementUsed, s.UnitsMovementAllow, s.UnitsAttacksUsed, s.UnitsAttacksAllow}),
              std::vector<int>({0, 3, 0, 1}));
    EXPECT_EQ(Items(s.UnitsData), testsupport::Groups(1, {{1, 1000}, {2, 50}, {3, 10}}));
    EXPECT_TRUE(Items(s.UnitsGeneralSkills).empty());
    EXPECT_TRUE(SaveWritten());
    EXPECT_TRUE(S().mapLoaded) << "the map screen reloads the map";
}

TEST_F(CityActions, TheLevelDrawGivesNoneOrTheFirstExperienceOfLevelsTwoAndThree) {
    // Each pair is the number drawn and the experience it gives; a draw of 1 leaves the new
    // general with none.
    const std::pair<int, int> draws[] = {{1, 0}, {2, 10001}, {3, 25001}};
    for (const auto& [draw, experience] : draws) {
        // Without a new start the first general would still hold the first neighbour, and the next
        // one would be placed elsewhere.
        Again();
        // 100000 more than the price, which shows that 500000 is taken and not simply all the
        // money.
        SetMoney(600000);
        globals.random.Int(1).Int(draw);
        ASSERT_EQ(actions::RecruitCommander(Map(), 1).step, Step::Done);
        EXPECT_EQ(S().mapTileData.find(Cell{at.x - 1, at.y - 1, 0})->get()->UnitsGeneralExperienceGot, experience);
        EXPECT_EQ(Money(), 100000);
        // The upper bound is not itself drawn, so 4 gives the numbers 1 to 3.
        ASSERT_EQ(globals.random.Draws().back().max, 4) << "one of three levels";
    }
}

TEST_F(CityActions, AnAdmiralTakesTheFirstFreeSeaCellWithOneTransportShip) {
    // The first neighbour, (-1,-1), is land and is passed over. This sea cell is second in the
    // order and the other one is last, so this one must be chosen.
    Land({at.x - 1, at.y, 0}, true);
    Land({at.x + 1, at.y + 1, 0}, true);
    SetMoney(500000);
    globals.random.Int(12).Int(1);
    const auto done = actions::RecruitCommander(Map(), 2);
    ASSERT_EQ(done.step, Step::Done);
    EXPECT_EQ(done.placed, (Cell{at.x - 1, at.y, 0}));
    const MapTileEntry& s = *S().mapTileData.find(*done.placed)->get();
    EXPECT_EQ(s.UnitsGeneralType, 2);
    EXPECT_EQ(s.UnitsGeneralID, 12);
    EXPECT_EQ(Items(s.UnitsData), testsupport::Groups(1, {{11, 1}}));
}

TEST_F(CityActions, TheFreeNeighbourIsTheFirstInColumnOrderThatHoldsNothing) {
    // Blocking the first k neighbours of the order moves the choice to the next one.
    const std::vector<Cell> order = Neighbours();
    // At step k the k neighbours before this one are already taken, so order[k] must be the
    // answer; it is then taken in its turn.
    for (std::size_t k = 0; k < order.size(); ++k) {
        EXPECT_EQ(actions::FreeNeighbourCell(S(), at, false), order[k]) << k << " blocked";
        // Each way a cell is taken, in turn: a stack, a city, a site, a mine, sea, missing.
        const Cell& c = order[k];
        // Eight neighbours go through six ways, so the stack and the city come round a second time
        // at k = 6 and 7.
        switch (k % 6) {
            case 0: S().mapTileData.find(c)->get()->UnitsID = 9; break;
            case 1: S().mapTileData.find(c)->get()->CityID = 9; break;
            case 2: S().mapTileData.find(c)->get()->ResourceID = 9; break;
            case 3: S().mapTileData.find(c)->get()->OverlayID = 4; break;
            case 4: S().mapTileData.find(c)->get()->IsSeaTile = true; break;
            case 5: S().mapTileData.erase(c); break;
        }
    }
    EXPECT_EQ(actions::FreeNeighbourCell(S(), at, false), std::nullopt);
    // A foreign owner does not matter.
    Land(order[3])->Ownership = 2;
    // Land() laid a new cell over the mined one, so this is the only free neighbour of the eight.
    EXPECT_EQ(actions::FreeNeighbourCell(S(), at, false), order[3]);
}

TEST_F(CityActions, ARefusedRecruitmentSaysWhyAndChangesNothing) {
    struct Case {
        const char* what;
        int type, money;
        bool surround, allIdsUsed;
        MessageCode message;
    };
    // The price is 500000, so 499999 is one short. In the second case both the money and the cells
    // are lacking, and the message about money must win. The admiral's case needs no blocking,
    // since every neighbour is land.
    const Case cases[] = {
        {"one short", 1, 499999, false, false, MessageCode::NotEnoughMoneyForThis},
        {"money before the cell", 1, 0, true, false, MessageCode::NotEnoughMoneyForThis},
        {"no land cell", 1, 500000, true, false, MessageCode::NoFreeCellForGeneral},
        {"no sea cell", 2, 500000, false, false, MessageCode::NoFreeSeaCellForAdmiral},
        {"every general id used", 1, 500000, false, true, MessageCode::NoFreeGeneralID},
    };
    for (const Case& c : cases) {
        Again();
        SetMoney(c.money);
        if (c.surround)
            for (const Cell& n : Neighbours()) Land(n)->OverlayID = 7;
        if (c.allIdsUsed) {
            // General ids run from 1 to 100. Here another country's stacks hold them all, so an id
            // is taken whoever owns the general.
            for (int id = 1; id <= 100; ++id) {
                auto cell = Land({at.x + 20, at.y + id, 0});
                testsupport::PutStack(*cell, {.owner = 2, .id = 100 + id, .commanderID = id});
            }
        }
        const auto cellsBefore = S().mapTileData.size();
        const TblPlayerData before = *Database::findPlayerData(1);
        // Forgets any save made while the case was set up, so that SaveWritten() below speaks of
        // the recruitment alone.
        ForgetSaveFile();
        const auto done = actions::RecruitCommander(Map(), c.type);
        EXPECT_EQ(done.step, Step::Refused) << c.what;
        EXPECT_EQ(done.message, c.message) << c.what;
        EXPECT_EQ(*Database::findPlayerData(1), before) << c.what;
        EXPECT_EQ(S().mapTileData.size(), cellsBefore) << c.what;
        for (const Cell& n : Neighbours()) EXPECT_EQ(S().mapTileData.find(n)->get()->UnitsID, 0) << c.what;
        EXPECT_FALSE(SaveWritten()) << c.what;
    }
}

// NotOffered stands for a step the menu would not show, while Refused comes with a message for the
// human. The money here is enough, so it is not the reason.
TEST_F(CityActions, RecruitingWhatIsNotOfferedDoesNothing) {
    SetMoney(500000);
    // Two generals and an admiral make three, the limit without a command network.
    Commander(0, 1), Commander(1, 1), Commander(2, 2);
    ForgetSaveFile();
    EXPECT_EQ(actions::RecruitCommander(Map(), 1).step, Step::NotOffered) << "at the limit";
    EXPECT_EQ(actions::RecruitCommander(Map(), 3).step, Step::NotOffered) << "no such commander";
    EXPECT_EQ(Money(), 500000);
    EXPECT_FALSE(SaveWritten());
}

TEST_F(CityActions, TheNextCityLevelIsBoughtAtItsPriceAndBringsItsStrikes) {
    TheCity().CityLevel = 3;
    TheCity().CityAttacksUsed = 0;
    SetMoney(5000000);
    ASSERT_EQ(actions::UpgradeCity(Map(), 4).step, Step::Done);
    EXPECT_EQ(TheCity().CityLevel, 4);
    EXPECT_EQ(TheCity().CityAttacksAllow, 1);
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(SaveWritten());
    // The map's record is checked apart from the cells in play, because a level changed in just
    // one of them would leave the two in disagreement.
    EXPECT_EQ(S().currentMapData->TileDataByKey.find(at)->get()->CitiesData->front().CityLevel, 4) << "the record holds it";
}

TEST_F(CityActions, ACityLevelNotForSaleOrTooDearChangesNothing) {
    struct Case {
        const char* what;
        bool main;
        int level, buy, money;
        Step step;
    };
    // Level 2 costs 2000000, so the first case is one short. The others have far more than they
    // need, so what stops them is the offer itself: only the next level is sold, level 1 is not
    // for sale and 10 is the last.
    const Case cases[] = {
        {"one short", true, 1, 2, 1999999, Step::Refused},
        {"not the next level", true, 1, 3, 100000000, Step::NotOffered},
        {"level 1", true, 0, 1, 100000000, Step::NotOffered},
        {"past the top", true, 10, 11, 100000000, Step::NotOffered},
        {"a captured city stops at 3", false, 3, 4, 100000000, Step::NotOffered},
    };
    for (const Case& c : cases) {
        Again();
        TheCity().CityMain = c.main, TheCity().CityLevel = c.level;
        SetMoney(c.money);
        ForgetSaveFile();
        const auto outcome = actions::UpgradeCity(Map(), c.buy);
        EXPECT_EQ(outcome.step, c.step) << c.what;
        if (c.step == Step::Refused) {
            EXPECT_EQ(outcome.message, MessageCode::NotEnoughMoneyToUpgradeCity);
        }
        EXPECT_EQ(TheCity().CityLevel, c.level) << c.what;
        EXPECT_EQ(Money(), c.money) << c.what;
        EXPECT_FALSE(SaveWritten()) << c.what;
    }
    // The counterpart of the last case: for a captured city, going from 2 to 3 is still allowed.
    Again();
    TheCity().CityMain = false, TheCity().CityLevel = 2;
    SetMoney(3500000);
    EXPECT_EQ(actions::UpgradeCity(Map(), 3).step, Step::Done) << "a captured city reaches level 3";
}

TEST_F(CityActions, ASiteLevelCostsItsResourcesBasePriceTimesTheLevelFactor) {
    struct Case {
        int type, level, money;
        Step step;
    };
    // Level 3 costs 5000000 for type 13 and 10000 for type 1, so the type sets the base. Level 5
    // of type 13 costs 10000000, twice its level 3. Level 6 is not offered, whatever the money.
    const Case cases[] = {
        {13, 3, 5000000, Step::Done},   {1, 3, 10000, Step::Done},     {1, 3, 9999, Step::Refused},
        {13, 5, 10000000, Step::Done},  {1, 6, 1000000, Step::NotOffered},
    };
    for (const Case& c : cases) {
        Again();
        auto siteCell = Land({at.x - 1, at.y, 0});
        // The site starts one level below the one to be bought, so the purchase is a step to the
        // next level in every case.
        testsupport::PutSite(*siteCell, {.ResourceDesignatedID = 3, .ResourceOwnership = 1, .ResourceType = c.type,
                                         .ResourceLevel = c.level - 1});
        S().clickedPosition = siteCell->TileLocation;
        SetMoney(c.money);
        const auto outcome = actions::UpgradeSite(Map(), c.level);
        EXPECT_EQ(outcome.step, c.step) << c.type << " level " << c.level;
        const bool done = c.step == Step::Done;
        if (c.step == Step::Refused) {
            EXPECT_EQ(outcome.message, MessageCode::NotEnoughMoneyForThis);
        }
        EXPECT_EQ(actions::SiteRecordOf(*siteCell)->ResourceLevel, done ? c.level : c.level - 1);
        EXPECT_EQ(Money(), done ? 0 : c.money);
    }
}

TEST_F(CityActions, TheFillBuysTypeAfterTypeInRowOrderUpToTheRoomAndTheMoney) {
    struct Case {
        const char* what;
        int level, money;
        std::vector<int> before, after;  // troops, armoured vehicles, tanks, artillery, anti-air
        int left;
    };
    // One unit costs 1000 for troops, 7500 for an armoured vehicle, 8000 for a tank, 5000 for
    // artillery and 18000 for anti-air. Level 4 in full is 5000000 + 1500000 + 400000 + 125000 +
    // 450000 = 7475000, which leaves 525000 of 8000000. In the third case one soldier leaves 7499,
    // one short of a vehicle. Level 1 has room for 500 troops and 25 vehicles, and none for
    // artillery or anti-air.
    const Case cases[] = {
        {"troops first", 1, 10000, {0, 0, 0, 0, 0}, {10, 0, 0, 0, 0}, 0},
        {"level 4 in full", 4, 8000000, {0, 0, 0, 0, 0}, {5000, 200, 50, 25, 25}, 525000},
        {"a row too dear is skipped", 1, 1000 + 7499, {499, 0, 0, 0, 0}, {500, 0, 0, 0, 0}, 7499},
        {"the exact price of one", 1, 8000, {500, 25, 0, 0, 0}, {500, 25, 1, 0, 0}, 0},
        {"above the room stays", 1, 100000, {900, 25, 5, 0, 0}, {900, 25, 5, 0, 0}, 100000},
    };
    for (const Case& c : cases) {
        Again();
        CitiesDataEntry& r = TheCity();
        r.CityLevel = c.level;
        r.CityDefendingTroops = c.before[0], r.CityDefendingAPCs = c.before[1], r.CityDefendingTanks = c.before[2];
        r.CityDefendingArtillery = c.before[3], r.CityDefendingAntiAir = c.before[4];
        SetMoney(c.money);
        ForgetSaveFile();
        // A fill that can buy nothing counts as not offered, and then it must not save either.
        const bool buys = c.before != c.after;
        EXPECT_EQ(actions::FillCityGarrison(Map()).step, buys ? Step::Done : Step::NotOffered) << c.what;
        const CitiesDataEntry& a = TheCity();
        EXPECT_EQ(std::vector<int>({a.CityDefendingTroops, a.CityDefendingAPCs, a.CityDefendingTanks,
                                    a.CityDefendingArtillery, a.CityDefendingAntiAir}),
                  c.after)
            << c.what;
        EXPECT_EQ(Money(), c.left) << c.what;
        EXPECT_EQ(SaveWritten(), buys) << c.what;
    }
}

TEST_F(CityActions, ASitesFillNeverBuysArtillery) {
    auto siteCell = Land({at.x - 1, at.y, 0});
    testsupport::PutSite(*siteCell, {.ResourceDesignatedID = 3, .ResourceOwnership = 1, .ResourceType = 2,
                                     .ResourceLevel = 1});
    S().clickedPosition = siteCell->TileLocation;
    SetMoney(5000000);
    ASSERT_EQ(actions::FillSiteGarrison(Map()).step, Step::Done);
    const ResourcesDataEntry& s = *actions::SiteRecordOf(*siteCell);
    EXPECT_EQ(std::vector<int>({s.ResourceDefendingTroops, s.ResourceDefendingAPCs, s.ResourceDefendingTanks,
                                s.ResourceDefendingAntiAir}),
              std::vector<int>({1000, 100, 50, 25}));
    // The four rows cost 2600000 together: 1000 troops at 1000, 100 vehicles at 7500, 50 tanks at
    // 8000 and 25 anti-air at 18000. The 2400000 left would pay for artillery, so it is not money
    // that keeps it out.
    EXPECT_EQ(Money(), 5000000 - 1000000 - 750000 - 400000 - 450000);
    S().getPlayerDataX(1);
    EXPECT_EQ(S().X.Artillery, 0) << "the national stock is not touched";
}

}  // namespace
}  // namespace gridfront
