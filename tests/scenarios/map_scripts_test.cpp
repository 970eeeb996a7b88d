// The set-up scripts on the map engine: the order of their random draws, the kinds a map fixes,
// placements skipped where the map has no terrain, names prepared for the saved language, and the
// narrowed site kinds of maps 22 and 23 over many seeds.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "localisation/language.h"
#include "localisation/test_language.h"
#include "map/map_fixture.h"
#include "platform/random.h"
#include "rules/generals.h"
#include "state/database.h"
#include "state/save_manager.h"

namespace gridfront {
namespace {

// Fixture for running a map's set-up script against a scripted random source: values queued in
// globals.random are handed out in order, and the draws made are read back through Draws().
class SetUpScripts : public maptest::MapTest {
protected:
    // Map n's countries saved at a difficulty, an empty record of the map, and the map set up as a
    // new game whose script runs through the dispatch (after `beforeScript`, when given).
    void NewGameOn(int map, std::function<void()> beforeScript = {}) {
        // Ids start at 1 and only country 1 is human. The rows are saved before the map is set up,
        // because the script reads the country names from them for its cities.
        for (int id = 1; id <= Maps::selectedMapPlayers(map); ++id) {
            TblPlayerData row;
            row.PlayerID = id;
            row.IsHuman = id == 1;
            row.GameDifficulty = 3;
            row.CountryName = "Country " + std::to_string(id);
            Database::addPlayerData(row);
        }
        Database::AddMapData(std::make_shared<TblMapData>(map, 1, 0, 0, 0, 0, 0, nullptr));
        // The hook captures beforeScript by value, so it stays valid after the argument is gone.
        // It runs ahead of the dispatch, so terrain removed there is already missing when the
        // script starts placing.
        Map().loadMapData = [this, beforeScript](int number) {
            if (beforeScript) beforeScript();
            Maps::loadMapData(Map(), number);
        };
        SetUpMap(map, true);
    }
    const MapTileEntry* At(int x, int y) {
        // An absent cell and a cell holding an empty pointer both come back as nullptr, so callers
        // need one test only.
        const TilePtr* t = S().mapTileData.find(Cell{x, y, 0});
        return t && *t ? t->get() : nullptr;
    }
    // Returns 0 for a missing tile or a tile without a site, which no real kind can equal since
    // kinds start at 1.
    int KindAt(int x, int y) {
        const MapTileEntry* t = At(x, y);
        return t && !t->ResourcesData->empty() ? t->ResourcesData->front().ResourceType : 0;
    }
    // The integer draws made, as [lowest, highest] both included.
    std::vector<std::pair<int, int>> Draws() const {
        std::vector<std::pair<int, int>> out;
        // The source records an exclusive upper bound, so a draw logged as 1 to 101 is returned as
        // {1, 100}.
        for (const auto& d : globals.random.Draws())
            out.emplace_back(static_cast<int>(d.min), static_cast<int>(d.max) - 1);
        return out;
    }
    static constexpr std::pair<int, int> kCommanderDraw{1, 100};
    static constexpr std::pair<int, int> kAnyKind{1, 18};
};

TEST_F(SetUpScripts, CommanderIdsThenSiteKindsAreDrawnInPlacementOrder) {
    // Country 2's first draw is the id country 1 took, so it draws again.
    globals.random.Ints({40, 40, 41, 3, 18, 1, 7});
    NewGameOn(2);
    // Two countries make three commander draws: 40 is taken, the second 40 is refused, 41 is
    // taken. The site draws follow only after both commanders are settled.
    EXPECT_EQ(Draws(), (std::vector<std::pair<int, int>>{kCommanderDraw, kCommanderDraw, kCommanderDraw, kAnyKind,
                                                          kAnyKind, kAnyKind, kAnyKind}));
    ASSERT_TRUE(At(1, -3) && At(-8, -3));
    EXPECT_EQ(At(1, -3)->UnitsGeneralID, 40);
    EXPECT_EQ(At(-8, -3)->UnitsGeneralID, 41);
    // The cells are listed in site order, 1 to 4, so the kinds must match the last four queued
    // values one for one.
    EXPECT_EQ(std::vector<int>({KindAt(-5, -5), KindAt(-1, -1), KindAt(-1, -5), KindAt(-5, -1)}),
              std::vector<int>({3, 18, 1, 7}));
    // The set-up placed; the map set-up saved the cells into the record.
    EXPECT_TRUE(Database::GetMapData()->TileDataByKey.contains(Cell{-5, -1, 0}));
}

TEST_F(SetUpScripts, KindsAMapFixesAreTakenWithoutADraw) {
    struct Row {
        int map;
        int commanders;                 // id draws, one each
        std::vector<std::pair<int, int>> siteDraws;
        std::map<int, int> fixedKinds;  // site id -> kind
    };
    const Row rows[] = {
        {1, 3, {}, {{1, 10}, {2, 11}}},
        {3, 4, {kAnyKind, kAnyKind, kAnyKind, kAnyKind}, {{1, 8}, {2, 2}, {3, 8}, {4, 2}}},
        {4, 8, std::vector<std::pair<int, int>>(8, kAnyKind), {{9, 13}, {10, 15}, {11, 14}}},
        {12, 2, {}, {{1, 11}, {6, 11}, {12, 11}}},
    };
    for (const Row& r : rows) {
        // Draws() is compared as a whole, so each row has to start with no draws left from the row
        // before.
        Fresh();
        // The queued ids 1, 2, 3 and so on differ from each other, so no commander draws twice and
        // the count stays at one draw each.
        for (int i = 1; i <= r.commanders; ++i) globals.random.Int(i);
        for (std::size_t i = 0; i < r.siteDraws.size(); ++i) globals.random.Int(5);
        NewGameOn(r.map);
        auto expected = std::vector<std::pair<int, int>>(static_cast<std::size_t>(r.commanders), kCommanderDraw);
        expected.insert(expected.end(), r.siteDraws.begin(), r.siteDraws.end());
        EXPECT_EQ(Draws(), expected) << "map " << r.map;
        std::map<int, int> kinds;
        // Only the sites named in fixedKinds are collected. A named site that was never placed
        // leaves its key out, and the comparison of the two maps then fails.
        for (const auto& [key, tile] : S().mapTileData)
            for (const ResourcesDataEntry& site : *tile->ResourcesData)
                if (r.fixedKinds.count(site.ResourceDesignatedID)) kinds[site.ResourceDesignatedID] = site.ResourceType;
        EXPECT_EQ(kinds, r.fixedKinds) << "map " << r.map;
    }
}

TEST_F(SetUpScripts, APlacementWhereTheMapHasNoTerrainIsSkippedAndTheNumbersGoOn) {
    // Two commander ids, then four site kinds. The skipped general and the skipped site still use
    // up their values.
    globals.random.Ints({10, 20, 1, 2, 3, 4});
    NewGameOn(2, [this] {
        Map().baseTilemap->SetTile({1, -3, 0}, nullptr);   // country 1's general
        Map().baseTilemap->SetTile({-5, -5, 0}, nullptr);  // site 1
        Map().baseTilemap->SetTile({3, -3, 0}, nullptr);   // country 1's city, placed all the same
    });
    // The cell may be absent or present without a stack; either counts as skipped.
    EXPECT_TRUE(!At(1, -3) || At(1, -3)->UnitsID == 0);
    EXPECT_TRUE(!At(-5, -5) || At(-5, -5)->ResourceID == 0);
    ASSERT_TRUE(At(3, -3));
    EXPECT_EQ(At(3, -3)->CityID, 1);
    const MapTileEntry* general = At(-8, -3);
    ASSERT_TRUE(general);
    // Stack number 1 went to the skipped general, so the first stack on the map is 2. Its first
    // group is 6 because the skipped army's five groups used up 1 to 5.
    EXPECT_EQ(general->UnitsID, 2);
    EXPECT_EQ(general->UnitsData->front().UnitDesignatedID, 6);
    EXPECT_EQ(At(-1, -1)->ResourceID, 2);
    // Kind 2 is the fourth queued value. Had the skipped general or site 1 not drawn, site 2 would
    // have received an earlier one.
    EXPECT_EQ(KindAt(-1, -1), 2);
}

TEST_F(SetUpScripts, CommanderNamesArePreparedForTheSavedLanguage) {
    const std::string id5 = Generals::GetGeneralTextId(1, 5), id6 = Generals::GetGeneralTextId(1, 6);
    ScopedTestLanguage texts({{id5, "\u05E9\u05D0\u05D5\u05DC"}, {id6, "\u05D3\u05D5\u05D3"}});
    SaveManager::PlayerSettings().langID = languages::kHebrew;
    // The current language starts out different from the saved one, so the test passes only if the
    // set-up itself switches to the saved language before preparing names.
    Language::GlobalLanguageVariable = languages::kEnglish;
    // The first two values are the commander ids whose names were supplied above; the four ones
    // are site kinds.
    globals.random.Ints({5, 6, 1, 1, 1, 1});
    NewGameOn(2);
    EXPECT_EQ(Language::GlobalLanguageVariable, languages::kHebrew);
    const std::string shown = At(1, -3)->UnitsGeneralName;
    EXPECT_EQ(shown, Language::ReverseString("\u05E9\u05D0\u05D5\u05DC"));
    EXPECT_NE(shown, "\u05E9\u05D0\u05D5\u05DC") << "stored for right-to-left display";
    EXPECT_EQ(At(3, -3)->CitiesData->front().CityName, "Country 1") << "a country's name is its flag's, as saved";
}

TEST_F(SetUpScripts, ANumberThatIsNoMapPlacesNothing) {
    SetUpMap(2);
    const auto cells = S().mapTileData.size();
    for (int number : {0, -1, 24}) Maps::loadMapData(Map(), number);
    // The cell count alone would miss a placement on an existing cell, so the overlays are checked
    // too: a city, site, commander or mine would leave a non-zero one.
    EXPECT_EQ(S().mapTileData.size(), cells);
    for (const auto& [key, tile] : S().mapTileData) EXPECT_EQ(tile->OverlayID, 0);
}

// Every site of maps 22 and 23 keeps to its range, and over many games every kind of each range
// comes up.
TEST_F(SetUpScripts, TheSiteKindsOfMaps22And23KeepToTheirRangesAndReachEveryKindOverManySeeds) {
    struct Range {
        int firstSite, lastSite, lowest, highest;
    };
    // The ranges of a map run on from site 1 without gaps, so the last range's lastSite is also
    // the number of sites: 28 for map 22 and 56 for map 23.
    const std::map<int, std::vector<Range>> ranges{
        {22, {{1, 8, 12, 15}, {9, 28, 1, 18}}},
        {23,
         {{1, 8, 12, 15},
          {9, 16, 6, 9},
          {17, 24, 10, 13},
          {25, 32, 1, 18},
          {33, 34, 13, 15},
          {35, 42, 1, 18},
          {43, 44, 13, 15},
          {45, 56, 1, 18}}},
    };
    // Seeding has to govern the draws here, so the scripted source gives way to the engine's. With
    // seeds fixed at 1 to 30 the outcome repeats from run to run.
    globals.UseEngineRandom();
    for (const auto& [map, list] : ranges) {
        SetUpMap(map);
        std::vector<std::set<int>> seen(list.size());
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            platform::Random::Seed(seed);
            // Sites of the previous seed would otherwise still be on the map when the script runs
            // again.
            S().mapTileData.clear();
            Maps::loadMapData(Map(), map);
            std::map<int, int> kindOf;
            for (const auto& [key, tile] : S().mapTileData)
                for (const ResourcesDataEntry& site : *tile->ResourcesData)
                    kindOf[site.ResourceDesignatedID] = site.ResourceType;
            // Two sites sharing an id would collapse into one entry and make this count fall
            // short.
            ASSERT_EQ(static_cast<int>(kindOf.size()), list.back().lastSite) << "map " << map;
            for (std::size_t g = 0; g < list.size(); ++g)
                for (int id = list[g].firstSite; id <= list[g].lastSite; ++id) {
                    const int kind = kindOf[id];
                    ASSERT_TRUE(kind >= list[g].lowest && kind <= list[g].highest)
                        << "map " << map << " site " << id << " kind " << kind << " seed " << seed;
                    seen[g].insert(kind);
                }
        }
        // Every kind seen was already checked to be in range, so a set as large as the range holds
        // all of it: 18 kinds for 1..18, 3 for 13..15.
        for (std::size_t g = 0; g < list.size(); ++g)
            EXPECT_EQ(static_cast<int>(seen[g].size()), list[g].highest - list[g].lowest + 1)
                << "map " << map << " sites " << list[g].firstSite << ".." << list[g].lastSite;
    }
}

}  // namespace
}  // namespace gridfront
