#pragma once
// The set-up scripts of the 23 maps: each lays a new game's starting position on its map (every
// country's main city, owned cells, commanders with their units and own sites, then the neutral
// resource sites) through the map engine's placements, from the map's entry in
// assets/maps/placements.json. `Maps::loadMapData` picks the script by map number.
//
// All follow one recipe; what a map adds to it lives in its data (mines, owned cells and sites,
// fixed or narrowed site kinds), and the tutorial map alone has fixed armies and city levels.
namespace gridfront {

class MapManager;

// The common recipe over the starting positions of map 1..23.
void RunSetUpRecipe(MapManager& mapManager, int mapNumber);

// The script of map N; `map` places everything in one go, without waiting, and writes neither the
// map record nor the file (the map set-up saves after it).
template <int N>
struct SetUpScript {
    static void map(MapManager& mapManager) { RunSetUpRecipe(mapManager, N); }
};

using set_1_XS_TutorialMap = SetUpScript<1>;
using set_2_XS_VolcanoMap = SetUpScript<2>;
using set_3_S_MiddleIsland = SetUpScript<3>;
using set_4_S_MiddleRichLand = SetUpScript<4>;
using set_5_XS_SunkenExpanse = SetUpScript<5>;
using set_6_XS_TheLakeCrossing = SetUpScript<6>;
using set_7_XS_BrokenMaze = SetUpScript<7>;
using set_8_XS_InfernoSiege = SetUpScript<8>;
using set_9_XS_CoastalConflict = SetUpScript<9>;
using set_10_XS_BridgeWars = SetUpScript<10>;
using set_11_XS_IcelandFront = SetUpScript<11>;
using set_12_XS_DesertStorm = SetUpScript<12>;
using set_13_S_FrozenCommand = SetUpScript<13>;
using set_14_S_ScorchedCommand = SetUpScript<14>;
using set_15_S_TheGreatPlains = SetUpScript<15>;
using set_16_N_EchoesOfConflict = SetUpScript<16>;
using set_17_N_TheLastArmada = SetUpScript<17>;
using set_18_N_FrozenTundra = SetUpScript<18>;
using set_19_N_HuntersCommand = SetUpScript<19>;
using set_20_N_DominionOfAsh = SetUpScript<20>;
using set_21_N_TheFourRealms = SetUpScript<21>;
using set_22_L_KingdomsConflict = SetUpScript<22>;
using set_23_L_TreacherousSea = SetUpScript<23>;

}  // namespace gridfront
