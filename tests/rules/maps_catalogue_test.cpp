// The map catalogue's templates and the map facts read from them.
#include "rules/maps_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/resources.h"
#include "rules/maps.h"
#include "support/temp_dir.h"

namespace gridfront {
namespace {

TEST(MapCatalogue, TheWorldTilesAreTheTileSetPathItselfAndTheOthersItsSubPaths) {
    // The world tiles have no folder of their own. Appending the category here as for the others
    // would give a path ending in "Tiles/World".
    EXPECT_EQ(GameMaps::TileSetPath("World"), "Rectangle World Tiles/Tiles");
    for (const char* category : {"Desert", "Snowfield", "Volcano"})
        EXPECT_EQ(GameMaps::TileSetPath(category), std::string("Rectangle World Tiles/Tiles/") + category);
    // Goes the whole way from map number to name, category and path, so a break between these
    // lookups shows up even when each one works alone.
    EXPECT_EQ(GameMaps::TileSetPath(Maps::getTileCategoryByMapName(Maps::selectedMapName(12))),
              "Rectangle World Tiles/Tiles/Desert");
    EXPECT_EQ(GameMaps::TileSetPath(Maps::getTileCategoryByMapName(Maps::selectedMapName(3))),
              "Rectangle World Tiles/Tiles");
}

TEST(MapCatalogue, EveryMapsFactsAreReadFromItsTemplateWithoutTotals) {
    GameMaps::InitializeMaps();
    EXPECT_EQ(GameMaps::MapTemplates().size(), 23u);
    // Loading the templates does not work out the facts. They are added one map at a time, when
    // LoadMapData asks for them.
    EXPECT_TRUE(GameMaps::MapsData().empty());
    for (int map = 1; map <= 23; ++map) {
        const std::string name = Maps::selectedMapName(map);
        SCOPED_TRACE(name);
        const GameMaps::MapData* facts = GameMaps::LoadMapData(name);
        ASSERT_NE(facts, nullptr);
        EXPECT_EQ(facts->Name, name);
        EXPECT_EQ(std::to_string(facts->Width) + "x" + std::to_string(facts->Height), Maps::selectedMapSize(map));
        EXPECT_FLOAT_EQ(facts->TileSize, 1);
        EXPECT_EQ(facts->MapRules, "DefaultRules");
        EXPECT_EQ(facts->TotalTiles + facts->TotalCities + facts->TotalResources, 0);
        ASSERT_FALSE(facts->Tiles.empty());
        const std::string prefix = "Images/tiles/" + Maps::getTileCategoryByMapName(name) + "/";
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and a result of 0 means the picture lies in the map's own category.
        for (const auto& tile : facts->Tiles) EXPECT_EQ(tile.rfind(prefix, 0), 0u) << tile;
        // The returned pointer leads into the stored entry and is not a separate copy. It must not
        // be kept across InitializeMaps, which empties that store.
        EXPECT_EQ(&GameMaps::MapsData().at(name), facts);
    }
    EXPECT_EQ(GameMaps::MapsData().size(), 23u);
    GameMaps::InitializeMaps();
    EXPECT_TRUE(GameMaps::MapsData().empty()) << "every load of the templates forgets the facts";
}

// Reads a whole file under the current resource root, in binary so that the copy is byte for byte
// the same. A file that cannot be opened gives an empty string. The copies have to be taken before
// the root is switched, or this would look in the temporary directory.
std::string Asset(const std::string& path) {
    std::ifstream in(platform::Resources::Root() / path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(MapCatalogue, AMissingTemplateOrTileSetGivesNoFacts) {
    // Assets holding map 3 with its tile set, and map 12 whose template is drawn with the world
    // tiles while its own desert tile set is missing.
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "maps/tilesets");
    const std::string desert = Maps::selectedMapName(12), island = Maps::selectedMapName(3);
    testsupport::WriteFile(dir / ("maps/" + island + ".tmj"), Asset("maps/" + island + ".tmj"));
    testsupport::WriteFile(dir / "maps/tilesets/World.tsj", Asset("maps/tilesets/World.tsj"));
    std::string drawnWithWorld = Asset("maps/" + desert + ".tmj");
    const std::string source = "tilesets/Desert.tsj";
    // Stops the test if the desert template no longer names its tile set this way, since replacing
    // at npos would throw.
    ASSERT_NE(drawnWithWorld.find(source), std::string::npos);
    drawnWithWorld.replace(drawnWithWorld.find(source), source.size(), "tilesets/World.tsj");
    testsupport::WriteFile(dir / ("maps/" + desert + ".tmj"), drawnWithWorld);

    // The root is shared by the whole test program, so the real one is kept here and put back at
    // the end. The checks in between are EXPECTs, which carry on after a failure and so still
    // reach the restore.
    const auto assets = platform::Resources::Root();
    platform::Resources::SetRoot(dir.Path());
    GameMaps::InitializeMaps();
    EXPECT_EQ(GameMaps::MapTemplates().size(), 2u) << "a missing template is skipped";
    EXPECT_NE(GameMaps::LoadMapData(island), nullptr);
    // The template itself loads, as its tiles are found in World.tsj. The facts still need the
    // tile set of the map's own category, and that file is absent.
    EXPECT_EQ(GameMaps::LoadMapData(desert), nullptr) << "no desert tile set";
    EXPECT_EQ(GameMaps::LoadMapData(Maps::selectedMapName(5)), nullptr) << "no template";
    EXPECT_EQ(GameMaps::LoadMapData("no such map"), nullptr);
    EXPECT_EQ(GameMaps::MapsData().size(), 1u) << "nothing is kept for a map without facts";
    // A saved game is continued only on a map whose template gives cells to play on.
    testsupport::WriteFile(dir / ("maps/" + Maps::selectedMapName(7) + ".tmj"), "{}");
    // Map 3 is complete, 5 has no template, 7 has one that is an empty object, and 0 and 99 are
    // not map numbers at all.
    const struct {
        int map;
        bool loads;
    } continued[] = {{3, true}, {5, false}, {7, false}, {0, false}, {99, false}};
    for (const auto& c : continued) EXPECT_EQ(GameMaps::MapCanBeLoaded(c.map), c.loads) << c.map;

    platform::Resources::SetRoot(assets);
    // Loads the real templates again, so that later tests in the same program do not see the two
    // from the temporary directory.
    GameMaps::InitializeMaps();
}

}  // namespace
}  // namespace gridfront
