// The map viewer: the new game it sets up on a map through the map engine's placements, and the
// window it draws under Xvfb.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "map/map_fixture.h"
#include "map/map_tallies.h"
#include "new_game_on_map.h"
#include "platform_sdl/screenshot.h"
#include "rules/difficulty.h"
#include "rules/maps_placements.h"
#include "support/temp_dir.h"

using namespace gridfront;

namespace {

class NewGameOnMap : public maptest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        globals.UseEngineRandom();  // commander ids and site kinds are drawn
    }
    std::vector<TilePtr> Stacks() {
        std::vector<TilePtr> out;
        for (const auto& [key, tile] : S().mapTileData)
            if (tile->UnitsID > 0) out.push_back(tile);
        std::sort(out.begin(), out.end(), [](const TilePtr& a, const TilePtr& b) { return a->UnitsID < b->UnitsID; });
        return out;
    }
    static std::vector<std::pair<int, int>> Groups(const MapTileEntry& t) {
        std::vector<std::pair<int, int>> out;
        for (const auto& g : *t.UnitsData) out.emplace_back(g.UnitType, g.UnitQuantity);
        return out;
    }
};

TEST_F(NewGameOnMap, EveryCountryOfMap23GetsItsCityArmyAndFleetAndTheSitesTakeTheirNumbers) {
    ASSERT_TRUE(mapview::StartNewGameOnMap(Map(), {23, 4, 5}));
    const auto start = LoadStartingPositions(23);
    ASSERT_TRUE(start);
    for (int country = 1; country <= 12; ++country) {
        EXPECT_TRUE(IsPlayerActive(S(), country)) << country;
        EXPECT_EQ(TotalPlayerGenerals(S(), country), 1) << country;
        EXPECT_EQ(TotalPlayerAdmirals(S(), country), 1) << country;
        const auto city = *S().mapTileData.find(start->countries[static_cast<std::size_t>(country - 1)].city);
        EXPECT_EQ(city->CitiesData->front().CityLevel, country == 1 ? Difficulty::SetStartHumanMapMainCityLevel(4)
                                                                    : Difficulty::SetStartAIMapMainCityLevel(4));
    }
    // Stacks and unit groups are numbered over the whole map in placement order: per country its
    // general (five groups), then its admiral (four).
    const auto stacks = Stacks();
    ASSERT_EQ(stacks.size(), 24u);
    int group = 0;
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        const MapTileEntry& t = *stacks[i];
        EXPECT_EQ(t.UnitsID, static_cast<int>(i) + 1);
        EXPECT_EQ(t.UnitsOwnership, static_cast<int>(i / 2) + 1);
        EXPECT_EQ(t.UnitsGeneralType, i % 2 == 0 ? 1 : 2);
        EXPECT_EQ(t.IsSeaTile, t.UnitsGeneralType == 2);
        for (const auto& g : *t.UnitsData) EXPECT_EQ(g.UnitDesignatedID, ++group);
    }
    EXPECT_EQ(Groups(*stacks[0]).front(), std::make_pair(1, Difficulty::SetStartHumanMapUnitTroops(4)));
    EXPECT_EQ(Groups(*stacks[3]).front(), std::make_pair(11, Difficulty::SetStartAIMapUnitTransportShips(4)));
    // Every site of the data on its cell, neutral, numbered as listed.
    int sites = 0;
    for (const auto& [key, tile] : S().mapTileData) sites += tile->ResourceID > 0;
    EXPECT_EQ(sites, static_cast<int>(start->sites.size()));
    for (std::size_t k = 0; k < start->sites.size(); ++k) {
        const auto tile = *S().mapTileData.find(start->sites[k].cell);
        EXPECT_EQ(tile->ResourceID, static_cast<int>(k) + 1);
        EXPECT_EQ(tile->Ownership, 0);
        EXPECT_EQ(tile->OverlayID, 2);
    }
    // The set-up ends as a new game's does: the record holds the placed cells and is saved.
    EXPECT_TRUE(SaveWritten());
    ASSERT_TRUE(S().currentMapData);
    EXPECT_EQ(S().currentMapData->TileDataByKey.size(), S().mapTileData.size());
}

TEST_F(NewGameOnMap, TheTutorialPlacesItsFixedStacksLevelOneCitiesItsOwnSitesAndHiddenMines) {
    ASSERT_TRUE(mapview::StartNewGameOnMap(Map(), {1, 5, 5}));
    const auto stacks = Stacks();
    ASSERT_EQ(stacks.size(), 3u);
    using G = std::vector<std::pair<int, int>>;
    EXPECT_EQ(Groups(*stacks[0]), (G{{1, 5000}, {2, 500}, {3, 250}, {4, 200}, {5, 50}}));
    EXPECT_EQ(stacks[0]->UnitsGeneralExperienceGot, 500'000);
    EXPECT_EQ(Groups(*stacks[1]), (G{{1, 5000}, {3, 500}}));
    EXPECT_EQ(Groups(*stacks[2]), (G{{1, 1000}, {3, 100}, {5, 20}}));
    EXPECT_EQ(stacks[2]->UnitsData->back().UnitDesignatedID, 10);
    for (const Cell city : {Cell{3, -3, 0}, Cell{-10, -3, 0}})
        EXPECT_EQ((*S().mapTileData.find(city))->CitiesData->front().CityLevel, 1);
    const auto gas = *S().mapTileData.find(Cell{-1, -5, 0});
    const auto petroleum = *S().mapTileData.find(Cell{-5, -5, 0});
    EXPECT_EQ(gas->ResourcesData->front().ResourceType, 10);
    EXPECT_EQ(gas->Ownership, 1);
    EXPECT_EQ(petroleum->ResourcesData->front().ResourceType, 11);
    EXPECT_EQ(petroleum->Ownership, 2);
    // Country 2's mines are its own cells, and the human does not see them.
    for (int y : {-3, -4, -5}) {
        const Cell mine{-3, y, 0};
        EXPECT_EQ((*S().mapTileData.find(mine))->OverlayID, 4);
        EXPECT_EQ((*S().mapTileData.find(mine))->Ownership, 2);
        EXPECT_FALSE(Map().overlayTilemap->HasTile(mine)) << y;
        EXPECT_TRUE(Map().ownershipTilemap->HasTile(mine)) << y;
    }
}

// --- the window, under Xvfb ---

int RunViewer(const std::string& arguments, const testsupport::TempDir& dir) {
    return testsupport::RunUnderXvfb("tools/gridfront-mapview", arguments, (dir / "log.txt").string());
}

TEST(MapViewer, DrawsTheWholeMapInTheWindowAndSavesIt) {
    testsupport::TempDir dir;
    const std::string shot = (dir / "map.png").string();
    ASSERT_EQ(RunViewer("--map 23 --seed 3 --screenshot '" + shot + "'", dir), 0);
    const auto s = testsupport::LoadScreenshot(shot);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 800);
    // Terrain, frames, portraits and labels: many colours all over the window, no empty band.
    for (int y = 0; y < 800; y += 200)
        EXPECT_GT(testsupport::Colours(s.get(), {0, y, 1280, y + 200}), 200u) << "band at y " << y;
}

TEST(MapViewer, RefusesAMapItDoesNotHaveAndAFolderHoldingASave) {
    testsupport::TempDir dir;
    EXPECT_EQ(RunViewer("--map 24", dir), 2);
    EXPECT_EQ(RunViewer("--difficulty 3", dir), 2);
    const auto save = dir / "data" / "Save.json";
    std::filesystem::create_directories(save.parent_path());
    { std::ofstream(save) << "a player's game"; }
    EXPECT_EQ(RunViewer("--map 2 --frames 1 --data-dir '" + save.parent_path().string() + "'", dir), 2);
    std::ifstream kept(save);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "a player's game");
}

}  // namespace
