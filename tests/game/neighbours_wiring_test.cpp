#include <gtest/gtest.h>

#include "combat/spy.h"
#include "game/game_start.h"
#include "localisation/test_language.h"
#include "online/achievements.h"
#include "online/neighbours.h"
#include "online/online_settings.h"
#include "platform/files.h"
#include "rules/maps_catalogue.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"
#include "support/temp_dir.h"

namespace gridfront {
namespace {

// The option catalogue's prices and map numbers come from combat and the map catalogue once the
// game has started, and from nowhere before (the wiring lives in the game, not in online).
TEST(NeighboursWiring, TheGameStartPointsTheOnlineLookupsAtTheSubsystems) {
    ResetNeighbours();
    GameMaps::LoadMapInfos();
    EXPECT_EQ(Neighbours().GetSpyMissionCost(101), 0);
    EXPECT_EQ(Neighbours().GetMapInfo(1).MapTotalTiles, 0);
    EXPECT_EQ(Neighbours().text(11881), "");

    testsupport::TempDir dir;
    ASSERT_TRUE(platform::DataFolder::Set(dir.Path()));
    SaveManager::Unload();
    SaveManager::Load();
    {
        platform::Engine engine;
        const GameServices services = StartGameServices(engine, [](std::string_view) { return true; });
        for (int mission : {0, 101, 205, 302, 303}) {
            EXPECT_EQ(Neighbours().GetSpyMissionCost(mission), Spy::GetSpyMissionCost(mission)) << mission;
        }
        EXPECT_GT(Neighbours().GetSpyMissionCost(101), 0);
        for (int map = 0; map <= 24; ++map) {
            const auto real = GameMaps::GetMapInfo(map);
            const OnlineMapInfo seen = Neighbours().GetMapInfo(map);
            EXPECT_EQ(seen.MapTotalTiles, real.MapTotalTiles) << map;
            EXPECT_EQ(seen.MapPlayers, real.MapPlayers) << map;
        }
        EXPECT_GT(Neighbours().GetMapInfo(1).MapTotalTiles, 0);
        // The explanations that show the spying country's level read the run's own state.
        const std::string before = Neighbours().GetSpySuccessRateExplainText1(209);
        services.state.Attacker.TechEspionage = 7;
        EXPECT_NE(Neighbours().GetSpySuccessRateExplainText1(209), before);
        EXPECT_EQ(Neighbours().GetSpySuccessRateExplainText1(209),
                  Spy::GetSpySuccessRateExplainText1(services.state, 209));
        // The rank achievements name the command ranks 3, 5, 7, 8, 9 and 10.
        ScopedTestLanguage language;
        EXPECT_EQ(Achievements::achievementTextTitle(8), "_GAMETEXT11912 _GAMETEXT11903");
        EXPECT_EQ(Achievements::achievementTextTitle(13), "_GAMETEXT11912 _GAMETEXT11900");
    }
    ResetNeighbours();
    SaveManager::Unload();
    CurrentOnlineSettings() = {};
}

}  // namespace
}  // namespace gridfront
