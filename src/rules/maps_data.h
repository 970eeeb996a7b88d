/*
 * Holds the fixed catalogue as a compile-time table, found either by map number through Row or by
 * exact name through RowByName. Both return pointers into that one constant array, which stay
 * valid for the whole run, or nullptr when nothing matches.
 */
#pragma once
// The map catalogue: one row per map, shared by the Maps getters and GameMaps.
#include <array>
#include <string_view>

#include "state/records.h"

namespace gridfront::mapsdata {

// The text members are views of string literals, so copying a row copies no text and the views
// never dangle.
struct MapRow {
    std::string_view name;
    int type;
    int players;
    int resources;
    int totalTiles;
    std::string_view size;
    std::string_view category;
    int sizeClass;
    int unwalkableShown;
};

// Row order carries the map number. In each row totalTiles is the product of the two sides in
// size, as 37x21 gives 777, and sizeClass 1 to 4 follows the XS, S, N and L in the name; keep
// these in step when editing. The array length is the separate constant ::gridfront::kMaps: an
// extra row does not compile, while a missing one leaves a blank row at the end.
inline constexpr std::array<MapRow, ::gridfront::kMaps> kMaps{{
    {"1_XS_TutorialMap", 8, 2, 2, 264, "22x12", "Snowfield", 1, 120},
    {"2_XS_VolcanoMap", 10, 2, 4, 242, "22x11", "Volcano", 1, 98},
    {"3_S_MiddleIsland", 1, 2, 4, 777, "37x21", "World", 2, 270},
    {"4_S_MiddleRichLand", 1, 4, 11, 777, "37x21", "World", 2, 264},
    {"5_XS_SunkenExpanse", 1, 2, 8, 242, "22x11", "World", 1, 80},
    {"6_XS_TheLakeCrossing", 1, 2, 4, 242, "22x11", "World", 1, 66},
    {"7_XS_BrokenMaze", 1, 2, 4, 242, "22x11", "World", 1, 144},
    {"8_XS_InfernoSiege", 10, 2, 12, 242, "22x11", "Volcano", 1, 80},
    {"9_XS_CoastalConflict", 1, 2, 12, 242, "22x11", "World", 1, 62},
    {"10_XS_BridgeWars", 1, 2, 14, 242, "22x11", "World", 1, 134},
    {"11_XS_IcelandFront", 8, 2, 8, 242, "22x11", "Snowfield", 1, 71},
    {"12_XS_DesertStorm", 2, 2, 12, 242, "22x11", "Desert", 1, 111},
    {"13_S_FrozenCommand", 8, 4, 20, 777, "37x21", "Snowfield", 2, 261},
    {"14_S_ScorchedCommand", 10, 6, 24, 777, "37x21", "Volcano", 2, 275},
    {"15_S_TheGreatPlains", 1, 2, 24, 777, "37x21", "World", 2, 220},
    {"16_N_EchoesOfConflict", 1, 8, 44, 1344, "48x28", "World", 3, 260},
    {"17_N_TheLastArmada", 1, 6, 32, 1344, "48x28", "World", 3, 148},
    {"18_N_FrozenTundra", 1, 4, 34, 1344, "48x28", "World", 3, 214},
    {"19_N_HuntersCommand", 1, 10, 68, 1344, "48x28", "World", 3, 337},
    {"20_N_DominionOfAsh", 10, 10, 44, 1344, "48x28", "Volcano", 3, 294},
    {"21_N_TheFourRealms", 1, 4, 18, 1344, "48x28", "World", 3, 214},
    {"22_L_KingdomsConflict", 1, 8, 28, 2560, "64x40", "World", 4, 391},
    {"23_L_TreacherousSea", 1, 12, 56, 2560, "64x40", "World", 4, 444},
}};

// The row of map 1..23, nullptr for any other number.
inline const MapRow* Row(int map) {
    // The number is checked before it becomes an index: Row(3) is kMaps[2], "3_S_MiddleIsland",
    // and 0 would otherwise wrap to a huge index.
    if (map < 1 || map > static_cast<int>(kMaps.size())) return nullptr;
    return &kMaps[static_cast<std::size_t>(map - 1)];
}

inline const MapRow* RowByName(std::string_view name) {
    for (const auto& row : kMaps)
        if (row.name == name) return &row;
    return nullptr;
}

}  // namespace gridfront::mapsdata
