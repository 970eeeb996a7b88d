#include <gtest/gtest.h>

#include "rules/maps.h"
#include "rules/maps_catalogue.h"

namespace gridfront {
namespace {

// One map's reference facts. Some fields depend on each other and must be edited together: tiles
// is the product of the size text (37x21 is 777), the number at the start of the name is the id,
// and the letters after it follow sizeClass, with XS, S, N and L for 1 to 4. Type and category
// also go in pairs, such as 8 with Snowfield and 10 with Volcano.
struct CatalogueRow {
    int id;
    const char* name;
    int type;
    int players;
    int resources;
    int tiles;
    const char* size;
    const char* category;
    int sizeClass;
    int unwalkable;
};

// Every value as the game's reference tables give it.
const CatalogueRow kRows[] = {
    {1, "1_XS_TutorialMap", 8, 2, 2, 264, "22x12", "Snowfield", 1, 120},
    {2, "2_XS_VolcanoMap", 10, 2, 4, 242, "22x11", "Volcano", 1, 98},
    {3, "3_S_MiddleIsland", 1, 2, 4, 777, "37x21", "World", 2, 270},
    {4, "4_S_MiddleRichLand", 1, 4, 11, 777, "37x21", "World", 2, 264},
    {5, "5_XS_SunkenExpanse", 1, 2, 8, 242, "22x11", "World", 1, 80},
    {6, "6_XS_TheLakeCrossing", 1, 2, 4, 242, "22x11", "World", 1, 66},
    {7, "7_XS_BrokenMaze", 1, 2, 4, 242, "22x11", "World", 1, 144},
    {8, "8_XS_InfernoSiege", 10, 2, 12, 242, "22x11", "Volcano", 1, 80},
    {9, "9_XS_CoastalConflict", 1, 2, 12, 242, "22x11", "World", 1, 62},
    {10, "10_XS_BridgeWars", 1, 2, 14, 242, "22x11", "World", 1, 134},
    {11, "11_XS_IcelandFront", 8, 2, 8, 242, "22x11", "Snowfield", 1, 71},
    {12, "12_XS_DesertStorm", 2, 2, 12, 242, "22x11", "Desert", 1, 111},
    {13, "13_S_FrozenCommand", 8, 4, 20, 777, "37x21", "Snowfield", 2, 261},
    {14, "14_S_ScorchedCommand", 10, 6, 24, 777, "37x21", "Volcano", 2, 275},
    {15, "15_S_TheGreatPlains", 1, 2, 24, 777, "37x21", "World", 2, 220},
    {16, "16_N_EchoesOfConflict", 1, 8, 44, 1344, "48x28", "World", 3, 260},
    {17, "17_N_TheLastArmada", 1, 6, 32, 1344, "48x28", "World", 3, 148},
    {18, "18_N_FrozenTundra", 1, 4, 34, 1344, "48x28", "World", 3, 214},
    {19, "19_N_HuntersCommand", 1, 10, 68, 1344, "48x28", "World", 3, 337},
    {20, "20_N_DominionOfAsh", 10, 10, 44, 1344, "48x28", "Volcano", 3, 294},
    {21, "21_N_TheFourRealms", 1, 4, 18, 1344, "48x28", "World", 3, 214},
    {22, "22_L_KingdomsConflict", 1, 8, 28, 2560, "64x40", "World", 4, 391},
    {23, "23_L_TreacherousSea", 1, 12, 56, 2560, "64x40", "World", 4, 444},
};

TEST(MapsLookup, PerMapFactsAndCatalogueAgree) {
    // Loading twice is deliberate: the second call must replace or skip the records and not
    // append, or the count would be 46.
    GameMaps::LoadMapInfos();
    GameMaps::LoadMapInfos();
    EXPECT_EQ(GameMaps::MapInfos().size(), 23u);
    for (const auto& r : kRows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Maps::selectedMapName(r.id), r.name);
        EXPECT_EQ(Maps::selectedMapType(r.id), r.type);
        EXPECT_EQ(Maps::selectedMapPlayers(r.id), r.players);
        EXPECT_EQ(Maps::selectedMapResources(r.id), r.resources);
        EXPECT_EQ(Maps::selectedMapTotalTiles(r.id), r.tiles);
        EXPECT_EQ(Maps::selectedMapSize(r.id), r.size);
        EXPECT_EQ(Maps::selectedMapTextSize(r.id), r.sizeClass);
        EXPECT_EQ(Maps::selectedMapTotalUnWalkableTiles(r.id), r.unwalkable);
        // The reverse lookup: the name has to lead back to the number it came from.
        EXPECT_EQ(Maps::getMapNumberByMapName(r.name), r.id);
        EXPECT_EQ(Maps::selectedMapTypeByName(r.name), r.type);
        EXPECT_EQ(Maps::getTileCategoryByMapName(r.name), r.category);
        EXPECT_EQ(Maps::mapImage(r.id), std::string("Images/maps/") + r.name);
        // Compares a whole record at once. The size class and the unwalkable count are not part of
        // it, so only the separate checks above cover those two.
        EXPECT_EQ(GameMaps::GetMapInfo(r.id),
                  GameMaps::MapInfo(r.name, r.type, r.players, r.resources, r.tiles, r.size, r.category));
    }
}

TEST(MapsLookup, NumbersAndNamesThatAreNoMap) {
    // Includes the numbers on either side of the valid range, 0 and 24.
    for (int id : {-1, 0, 24, 29, 1000}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Maps::selectedMapName(id), "");
        EXPECT_EQ(Maps::selectedMapPlayers(id), 0);
        EXPECT_EQ(Maps::selectedMapTotalTiles(id), 0);
        EXPECT_EQ(Maps::selectedMapSize(id), "");
        // Some functions answer as for map 1 instead of giving an empty result: size class 1, 120
        // unwalkable tiles and the tutorial picture. A caller cannot spot a bad number from these
        // and should look at the name or the player count, which are "" and 0.
        EXPECT_EQ(Maps::selectedMapTextSize(id), 1);
        EXPECT_EQ(Maps::selectedMapTotalUnWalkableTiles(id), 120);
        EXPECT_FALSE(Maps::mapHaveSea(id));
        EXPECT_EQ(Maps::mapImage(id), "Images/maps/1_XS_TutorialMap");
        EXPECT_EQ(Maps::getTileTextColor(id), "");
        EXPECT_EQ(GameMaps::GetMapInfo(id), GameMaps::MapInfo{});
    }
    // Names must match exactly. A different case or a path in front of a valid name is not
    // accepted.
    for (const char* name : {"", "24_L_Nowhere", "1_xs_tutorialmap", "../1_XS_TutorialMap"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Maps::getMapNumberByMapName(name), 0);
        EXPECT_EQ(Maps::selectedMapTypeByName(name), 0);
        EXPECT_EQ(Maps::getTileCategoryByMapName(name), "");
        // The tile lists come back as pointers, and an unknown map gives null rather than an empty
        // list, so callers have to test before reading.
        EXPECT_EQ(Maps::getSeaTilesByMapName(name), nullptr);
        EXPECT_EQ(Maps::getUnwalkableTilesByMapName(name), nullptr);
        // An unknown map reports no blocked tiles, so false does not prove that the cell exists.
        EXPECT_FALSE(Maps::IsTileUnwalkable(name, Cell{-14, 1, 0}));
    }
}

TEST(MapsLookup, SeaMapsAndLabelColours) {
    for (int map = 1; map <= 23; ++map) {
        SCOPED_TRACE(map);
        const bool sea = map == 3 || map == 4 || map == 6 || map == 9 || map == 17 || map == 23;
        // The sea maps are listed by number because the category does not tell them apart: all six
        // are World maps, but so are others without sea.
        EXPECT_EQ(Maps::mapHaveSea(map), sea);
        const bool dark = map == 1 || map == 6 || map == 11 || map == 13 || map == 18;
        // The dark label is not tied to the Snowfield category either: maps 6 and 18 are World
        // maps and have it too.
        EXPECT_EQ(Maps::getTileTextColor(map), dark ? "#000000" : "#ffffff");
    }
}

TEST(MapsLookup, OwnershipColours) {
    // Every country a map has gets its own parseable colour; the others get none.
    for (int map = 1; map <= 23; ++map) {
        SCOPED_TRACE(map);
        const int players = Maps::selectedMapPlayers(map);
        // Starts empty for each map, since colours must differ within a map but may repeat between
        // maps.
        std::vector<std::string> seen;
        for (int country = 1; country <= 12; ++country) {
            const std::string colour = Maps::getOwnershipColorByString(map, country);
            if (country > players) {
                EXPECT_EQ(colour, "");
                // Where there is no colour text, the parsed form is opaque mid grey.
                EXPECT_EQ(Maps::getOwnershipColorByColor(map, country), (platform::Color{128, 128, 128, 255}));
                continue;
            }
            // A hash and six digits. This is an ASSERT, so a malformed colour ends the test before
            // the checks that build on it.
            ASSERT_EQ(colour.size(), 7u);
            EXPECT_EQ(std::count(seen.begin(), seen.end(), colour), 0) << colour;
            seen.push_back(colour);
            // Grey stands for "no colour", so this shows that the text was parsed. It also means
            // that no country may be given exactly this grey.
            EXPECT_NE(Maps::getOwnershipColorByColor(map, country), (platform::Color{128, 128, 128, 255}));
        }
        // Countries 13 to 20 still give an empty text, unlike numbers outside 1..20, which get the
        // fixed colour checked below.
        for (int country = 13; country <= 20; ++country) EXPECT_EQ(Maps::getOwnershipColorByString(map, country), "");
    }
    for (int country : {0, -3, 21}) EXPECT_EQ(Maps::getOwnershipColorByString(5, country), "#13981f");
    // The same fallback in parsed form: "#13981f" splits into 0x13, 0x98 and 0x1f, with full
    // opacity added.
    EXPECT_EQ(Maps::getOwnershipColorByColor(5, 21), (platform::Color{0x13, 0x98, 0x1f, 255}));
    // An unknown map gives no colour even for a valid country.
    EXPECT_EQ(Maps::getOwnershipColorByString(24, 1), "");
}

TEST(MapsLookup, TextsOutsideTheirRanges) {
    for (int id : {0, 30, -1}) EXPECT_EQ(Maps::MapTitleText(id), "???");
    for (int type : {0, 11}) EXPECT_EQ(Maps::MapTypeText(type), "???");
    // Class 1 is the default size name, so numbers outside 2..7 read as class 1.
    EXPECT_EQ(Maps::MapSizeText(0), Maps::MapSizeText(1));
    EXPECT_EQ(Maps::MapSizeText(8), Maps::MapSizeText(1));
}

TEST(MapsLookup, FixedAnswers) {
    // The answer is 5 for a real map with two of its countries and also for all zeros, so the
    // arguments make no difference in these cases.
    EXPECT_EQ(Maps::setRelations(23, 1, 12), 5);
    EXPECT_EQ(Maps::setRelations(0, 0, 0), 5);
    EXPECT_FALSE(Maps::setUnitedNations(12));
}

}  // namespace
}  // namespace gridfront
