// A country without a city cell leaves the game; the verdict counts who still owns land.
#include "map/moves_fixture.h"

namespace gridfront::maptest {
namespace {

using Defeat = MovesTest;

TEST_F(Defeat, TheGameEndsWhenOneCountryOrNoneStillOwnsACell) {
    struct Case {
        std::vector<int> owners;
        int status;
    };
    const Case cases[] = {
        {{1, 2}, 0},    {{1}, 1},       {{2}, 2}, {{}, 2}, {{2, 3}, 0},  // the human is out, two others play on
        {{1, 2, 3}, 0}, {{1, 0, 4}, 1},  // unowned cells and ids beyond the map's players do not count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.owners));
        S().mapTileData.clear();
        S().X = WorkingCopy{};
        S().X.MapNumberPlayers = kPlayers;
        int x = 0;
        for (int owner : c.owners) At({x++, 30, 0})->Ownership = owner;
        Map().CheckForGameWin();
        EXPECT_EQ(S().GameEndStatus, c.status);
        EXPECT_EQ(S().X.PlayerID, 1);  // the human's copy is loaded afresh
    }
}

TEST_F(Defeat, ACountryThatLosesItsLastCityHandsEverythingOverAndLeaves) {
    const Cell cityA{-19, 27, 0}, cityB{-19, 26, 0};
    City(cityA, 2, 0, 5, true);
    City(cityB, 2, 0);
    City({-12, 27, 0}, 3, 100, 2, true);
    At({-18, 28, 0})->Ownership = 2;
    Site({-17, 28, 0}, 2, 10);
    Stack({-16, 28, 0}, 2, {Troops(500)});
    Stack({-15, 28, 0}, 2, {Troops(40)}, 1, 3);  // on country 3's land
    Stack({-14, 28, 0}, 3, {Troops(60)}, 1, 2);  // country 3's army on country 2's land
    Stack({-20, 27, 0}, 1, {Troops(100)});
    Stack({-20, 26, 0}, 1, {Troops(100)});

    // Losing one of two cities changes nothing else, and nobody else answers.
    Move({-20, 27, 0}, cityA);
    EXPECT_EQ(Get(cityA)->Ownership, 1);
    EXPECT_EQ(Get({-18, 28, 0})->Ownership, 2);
    EXPECT_EQ(Get({-16, 28, 0})->UnitsOwnership, 2);
    EXPECT_EQ(Level(3, 1), 5);
    EXPECT_EQ(Level(1, 2), 5);
    ASSERT_EQ(RelationsNews().size(), 1u);  // country 2's own threat
    EXPECT_EQ(RelationsNews()[0].SenderCountryID, 2);

    // A new turn: country 2 could answer again.
    for (auto& row : SaveManager::game().tblRelationsActions)
        std::fill(row.RelationsActionsData.begin(), row.RelationsActionsData.end(), 0);
    rnd.Int(1);  // country 3 answers the conquest at level 5 with war, which draws once
    Move({-20, 26, 0}, cityB);

    for (const Cell& c : std::vector<Cell>{cityB, {-18, 28, 0}, {-17, 28, 0}, {-16, 28, 0}, {-14, 28, 0}})
        EXPECT_EQ(Get(c)->Ownership, 1) << c.x << "," << c.y;
    EXPECT_EQ(Get({-17, 28, 0})->ResourcesData->front().ResourceOwnership, 1);
    // Its army at home goes back to its stocks; its army abroad and the third country's stay.
    EXPECT_EQ(Get({-16, 28, 0})->UnitsID, 0);
    EXPECT_EQ(Saved(2).Troops, 500);
    EXPECT_EQ(Get({-15, 28, 0})->UnitsOwnership, 2);
    EXPECT_EQ(Get({-15, 28, 0})->Ownership, 3);
    EXPECT_EQ(Get({-14, 28, 0})->UnitsOwnership, 3);
    // Nobody keeps relations with it, and it keeps none; it makes no answer of its own any more.
    for (const auto& row : SaveManager::game().tblCountryRelations) {
        if (row.CRPlayerID == 2) {
            EXPECT_EQ(row.CountryRelationsCountryData, std::vector<int>(kPlayers + 1, 0));
        } else {
            EXPECT_EQ(RowEntry(row.CountryRelationsCountryData, 2), 0) << row.CRPlayerID;
        }
    }
    EXPECT_EQ(Level(3, 1), 1);
    EXPECT_EQ(RelationsNews().size(), 1u + 1u);  // country 3's declaration of war only
    EXPECT_EQ(RelationsNews().back().SenderCountryID, 3);
    EXPECT_EQ(S().GameEndStatus, 0);
    EXPECT_TRUE(SaveWritten());
}

// A country that loses its last city in a battle leaves the game at once: it answers neither the
// battle nor the capture (an answer would draw after the battle's one draw, and send news).
TEST_F(Defeat, ACountryBeatenForItsLastCityMakesNoAnswer) {
    City({-12, 27, 0}, 3, 100, 2, true);
    for (auto& row : SaveManager::game().tblCountryRelations)
        if (row.CRPlayerID == 3) row.CountryRelationsCountryData[1] = 10;  // its answer to the conquest draws nothing
    City({-19, 27, 0}, 2, 100, 3, true);
    Stack({-20, 27, 0}, 1, {Troops(10000)});
    rnd.Int(1);  // the battle, won
    Move({-20, 27, 0}, {-19, 27, 0});
    EXPECT_EQ(Get({-19, 27, 0})->Ownership, 1);
    EXPECT_EQ(Level(2, 1), 0) << "out of the game";
    for (const auto& news : RelationsNews()) EXPECT_NE(news.SenderCountryID, 2) << "action " << news.RelationsAction;
    EXPECT_EQ(S().GameEndStatus, 0);
}

TEST_F(Defeat, TheLastComputerCountryDefeatedWinsTheGame) {
    SaveManager::game().tblCountryRelations.clear();  // a relation row missing changes nothing
    City({-19, 27, 0}, 2, 0, 3, true);
    Stack({-20, 27, 0}, 1, {Troops(100)});
    Move({-20, 27, 0}, {-19, 27, 0});
    EXPECT_EQ(S().GameEndStatus, 1);
}

TEST_F(Defeat, AStackTakenOffTheMapGoesBackToItsCountrysStocks) {
    auto fleet = Stack({3, 16, 0}, 2, {Of(unit::Battleships, 10)}, 2);
    fleet->IsCarryingUnit = true;
    fleet->LoadedUnitData = NewList<UnitsDataEntry>({{1, 2, 1, 1000}});
    Map().selectedUnitID = fleet->UnitsID;
    Map().currentClickState = MapManager::ClickState::ShowingMovementRange;
    Map().RemoveUnitFromTile({3, 16, 0});
    // Only the fleet's own ships return; the army aboard is lost with it.
    EXPECT_EQ(Saved(2).Battleships, 10);
    EXPECT_EQ(Saved(2).Troops, 0);
    EXPECT_EQ(fleet->UnitsID, 0);
    EXPECT_FALSE(fleet->IsCarryingUnit);
    EXPECT_EQ(Map().selectedUnitID, 0);
    EXPECT_EQ(Map().currentClickState, MapManager::ClickState::None);
    EXPECT_TRUE(SaveWritten());

    // A cell without a stack is left alone, selection included.
    ForgetSaveFile();
    Map().selectedUnitID = 9;
    Map().currentClickState = MapManager::ClickState::ShowingMovementRange;
    Map().RemoveUnitFromTile({3, 16, 0});
    Map().RemoveUnitFromTile({5, 16, 0});
    EXPECT_EQ(Map().selectedUnitID, 9);
    EXPECT_EQ(Map().currentClickState, MapManager::ClickState::ShowingMovementRange);
    EXPECT_FALSE(SaveWritten());
}

}  // namespace
}  // namespace gridfront::maptest
