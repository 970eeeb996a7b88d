#pragma once
// A new game's opening, for tests and benchmarks that play a whole map: the countries of a map
// saved as a new game saves them, and their starting positions put on the map engine's cells.
namespace gridfront {
class MapManager;
class Zorv_Handler;
}  // namespace gridfront

namespace startpositions {

// Saved rows for countries 1 (the human) to `players` of map `mapNumber`: "Country n" with flag
// n, the difficulty's money and reserves, every relation level 5, no pacts and no step taken.
// The X copy is loaded for the human.
void AddCountries(gridfront::Zorv_Handler& state, int mapNumber, int players, int difficulty);

// The map's starting positions on the live cells, as a new game's set-up places them: for each
// country its mines, its main city with the garrison of its level, its owned cells, a general's
// army and an admiral's fleet of the difficulty's starting forces; then every site at level 1
// with its garrison. False (nothing placed) when the positions cannot be read.
bool PlaceStartingPositions(gridfront::MapManager& map, int mapNumber, int difficulty);

}  // namespace startpositions
