// Map 2 played from a new game's opening through the presses: the game is made as the new-game
// screens make it (seeded), then the human's general is double-pressed and pressed cell by cell
// round the volcano until it meets country 2's general.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/game_start.h"
#include "map/map_manager.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/random.h"
#include "playtest.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"
#include "support/game_fixture.h"

namespace gridfront {
namespace {

constexpr int kMap = 2;
constexpr int kDifficulty = 3;
constexpr int kFlag = 1;
constexpr std::uint64_t kSeed = 2;
constexpr double kFrame = 0.125;

class MapTwoMarch : public testsupport::GameTest {
protected:
    void SetUp() override {
        platform::Input::Get().Reset();
        // The new game draws from a seeded source (commander ids, site kinds, computer flags)...
        globals.DropState();
        globals.UseEngineRandom();
        platform::Random::Seed(kSeed);
        SaveManager::Load();
        services_.emplace(StartGameServices(engine_, [](std::string_view) { return true; }));
        engine_.Frame(kFrame);
        const playtest::NewGameOutcome made = playtest::CreateNewGame(engine_, *services_, {kMap, kDifficulty, kFlag});
        ASSERT_TRUE(made.error.empty()) << made.error;
        // ...and the march and the battle from the test's script.
        scripted_.emplace(globals.random);

        camera_.orthographicSize = 12;
        const auto centre = Map().grid->GetCellCenterWorld({-3, -4, 0});
        camera_.position = {centre.x, centre.y, -10};
        Map().mainCamera = &camera_;
        Frames(40);  // well past the clock's start
    }
    void TearDown() override {
        platform::Input::Get().Reset();
        services_.reset();
        scripted_.reset();
        GameTest::TearDown();
    }

    Zorv_Handler& S() { return services_->state; }
    MapManager& Map() { return services_->map; }

    void Press(const Cell& cell) {
        auto& input = platform::Input::Get();
        input.BeginFrame();
        input.SetPointer(camera_.WorldToScreenPoint(Map().grid->GetCellCenterWorld(cell)));
        input.PressButton(platform::MouseButton::Primary);
        engine_.Frame(kFrame);
        input.ReleaseButton(platform::MouseButton::Primary);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            platform::Input::Get().BeginFrame();
            engine_.Frame(kFrame);
        }
    }
    TilePtr Get(const Cell& cell) { return Map().GetTileData(cell); }
    int Quantity(const Cell& cell, int type) {
        for (const auto& u : Items(Get(cell)->UnitsData))
            if (u.UnitType == type) return u.UnitQuantity;
        return 0;
    }

    // The saved values of both countries.
    std::vector<std::array<int, kPlayerDataValues>> Stocks() {
        std::vector<std::array<int, kPlayerDataValues>> values;
        for (int id : {1, 2}) values.push_back(Database::findPlayerData(id)->PlayerData);
        return values;
    }

    platform::Engine engine_;
    std::optional<GameServices> services_;
    std::optional<platform::ScopedRandom> scripted_;
    platform::Camera camera_;
};

TEST_F(MapTwoMarch, TheHumansGeneralMarchesOnCountryTwoAndTheBattleIsFoughtRecordedAndSaved) {
    const Cell start{1, -3, 0}, enemyAt{-8, -3, 0};
    // Round the south of the volcano, clear of the sites at (-1, -5) and (-5, -5).
    const std::vector<Cell> march = {{0, -4, 0},  {0, -5, 0},  {-1, -6, 0}, {-2, -6, 0}, {-3, -6, 0},
                                     {-4, -6, 0}, {-5, -6, 0}, {-6, -5, 0}, {-7, -4, 0}};
    const TilePtr general = Get(start);
    ASSERT_TRUE(general && general->UnitsID >= 1 && general->UnitsOwnership == 1);
    const TilePtr enemy = Get(enemyAt);
    ASSERT_TRUE(enemy && enemy->UnitsOwnership == 2);
    const int id = general->UnitsID;
    // A general steps three cells a turn; this one is given the whole march in one.
    general->UnitsMovementAllow = 20;
    const std::vector<UnitsDataEntry> ours = Items(general->UnitsData), theirs = Items(enemy->UnitsData);
    const auto stocksBefore = Stocks();
    const std::string humanName = Database::findPlayerData(1)->CountryName;
    const std::string enemyName = Database::findPlayerData(2)->CountryName;
    ASSERT_NE(humanName, enemyName);

    Cell at = start;
    for (const Cell& next : march) {
        Press(at);
        Frames(1);
        Press(at);
        ASSERT_EQ(Map().currentClickState, MapManager::ClickState::ShowingMovementRange) << at.x << "," << at.y;
        Press(next);
        ASSERT_EQ(Get(next)->UnitsID, id) << next.x << "," << next.y;
        EXPECT_EQ(Get(next)->Ownership, 1);
        EXPECT_EQ(Get(at)->UnitsID, 0);
        EXPECT_EQ(Get(at)->Ownership, 1);  // the land it passed stays the human's
        at = next;
        Frames(8);
    }
    ASSERT_TRUE(SaveManager::game().tblWarNews.empty());

    globals.random.Int(1);  // the battle: won
    globals.random.Int(1);  // country 2's declaration of war in answer
    Press(at);
    Frames(1);
    Press(at);
    Press(enemyAt);

    // Country 2's army, twice as large, loses more than the human's but holds its cell (rank
    // 21), so nobody moves: both armies stand where they stood, with what the battle left them.
    const MapTileEntry& from = *Get(at);
    const MapTileEntry& target = *Get(enemyAt);
    EXPECT_TRUE(S().resultsWarMission);
    EXPECT_EQ(S().wBattleResults, 21);
    ASSERT_EQ(from.UnitsID, id);
    EXPECT_EQ(from.UnitsAttacksUsed, 1);
    EXPECT_EQ(from.UnitsMovementUsed, static_cast<int>(march.size()) + 1);
    EXPECT_EQ(target.UnitsOwnership, 2);
    EXPECT_EQ(target.Ownership, 2);
    for (const auto& u : ours) {
        EXPECT_GT(S().AttackerLostOf(u.UnitType), 0);
        EXPECT_EQ(Quantity(at, u.UnitType), u.UnitQuantity - S().AttackerLostOf(u.UnitType)) << u.UnitType;
    }
    for (const auto& u : theirs) {
        EXPECT_GT(S().DefenderLostOf(u.UnitType), S().AttackerLostOf(u.UnitType));
        EXPECT_EQ(Quantity(enemyAt, u.UnitType), u.UnitQuantity - S().DefenderLostOf(u.UnitType)) << u.UnitType;
    }
    // The defending general learns from the battle too.
    EXPECT_GT(target.UnitsGeneralExperienceGot, 0);
    EXPECT_GT(from.UnitsGeneralExperienceGot, 0);
    // Both countries' national stocks, money and the rest stay: the armies on the map fought.
    EXPECT_EQ(Stocks(), stocksBefore);

    // The war news row, and the human shown the results.
    ASSERT_EQ(SaveManager::game().tblWarNews.size(), 1u);
    const TblWarNews news = SaveManager::game().tblWarNews[0];
    EXPECT_EQ(news.ActionID, 100);
    EXPECT_EQ(news.PrimaryCountryID, 1);
    EXPECT_EQ(news.TargetCountryID, 2);
    EXPECT_EQ(news.AttackerName, humanName);
    EXPECT_EQ(news.DefenderName, enemyName);
    EXPECT_TRUE(news.ResultsWarMission);
    EXPECT_EQ(news.WarBattleData, S().createWarData());
    EXPECT_TRUE(S().showWarActionResults);
    EXPECT_EQ(Map().currentClickState, MapManager::ClickState::None);

    // The saved file holds the same: read back, it has the row and the armies where they stand.
    SaveManager::Unload();
    const GameStateData& saved = SaveManager::game();
    ASSERT_EQ(saved.tblWarNews.size(), 1u);
    EXPECT_EQ(saved.tblWarNews[0], news);
    ASSERT_TRUE(saved.tblMapData);
    for (const Cell& cell : {at, enemyAt}) {
        const TilePtr* savedCell = saved.tblMapData->TileDataByKey.find(cell);
        ASSERT_TRUE(savedCell && *savedCell);
        EXPECT_EQ((*savedCell)->UnitsID, Get(cell)->UnitsID);
        EXPECT_EQ(Items((*savedCell)->UnitsData), Items(Get(cell)->UnitsData));
    }
    const TilePtr* savedStart = saved.tblMapData->TileDataByKey.find(start);
    ASSERT_TRUE(savedStart && *savedStart);
    EXPECT_EQ((*savedStart)->UnitsID, 0);
    EXPECT_EQ((*savedStart)->Ownership, 1);
}

}  // namespace
}  // namespace gridfront
