#pragma once
// What a new game holds right after its map's first set-up, checked against the values the game
// is designed around (written out here by hand) and the map's starting positions
// (assets/maps/placements.json): the countries' records, relations, empty diplomatic rows, the
// market, the map record and every placement.
#include <array>

#include "state/save_data.h"

namespace gridfront::scenariotest {

// Money and national reserves every country starts with, by difficulty 1..5.
struct StartReserves {
    int money, troops, apcs, tanks, artillery, antiAir, interceptors;
};
inline constexpr std::array<StartReserves, 6> kReserves{{{},
                                                          {5000000, 1000, 200, 150, 125, 50, 12},
                                                          {2500000, 500, 150, 100, 100, 40, 5},
                                                          {1500000, 250, 100, 75, 75, 30, 3},
                                                          {1000000, 100, 50, 50, 50, 20, 1},
                                                          {500000, 50, 25, 25, 25, 10, 0}}};
// A computer country's main city level by difficulty; the human's is always 1.
inline constexpr std::array<int, 6> kComputerCityLevel{0, 1, 1, 2, 3, 5};
// First army (troops, APCs, tanks, artillery, anti-air) and fleet (transport ships, battleships,
// carriers, submarines) by difficulty.
inline constexpr std::array<std::array<int, 5>, 6> kHumanArmy{
    {{}, {2000, 250, 150, 50, 30}, {1000, 200, 125, 35, 25}, {750, 150, 100, 25, 20}, {500, 100, 75, 15, 15},
     {250, 50, 50, 10, 10}}};
inline constexpr std::array<std::array<int, 5>, 6> kComputerArmy{
    {{}, {750, 150, 100, 25, 15}, {1000, 200, 125, 35, 25}, {1500, 250, 150, 50, 30}, {2000, 300, 175, 75, 40},
     {2500, 350, 200, 100, 50}}};
inline constexpr std::array<std::array<int, 4>, 6> kHumanFleet{
    {{}, {25, 7, 5, 5}, {20, 5, 4, 4}, {15, 3, 3, 3}, {10, 2, 2, 2}, {5, 1, 1, 1}}};
inline constexpr std::array<std::array<int, 4>, 6> kComputerFleet{
    {{}, {25, 3, 3, 3}, {20, 5, 4, 4}, {25, 6, 5, 5}, {30, 8, 6, 6}, {35, 10, 7, 7}}};

// The largest amount a market price step moves a price by at this availability (1 means exactly
// 1, with no draw); 0 at the pivot 4,999,999, where the price stays.
int LargestMarketStep(int available);

// A new game's market row: availabilities in range, and each price one step from a price within
// the jitter of the base (below it when plentiful, above when scarce).
void ExpectMarketRow(const TblMarket& market);

// The whole new game of that choice, as the save holds it. Commander names are compared with the
// current language's, so the language manager must be running.
void ExpectNewGame(const GameStateData& game, int map, int difficulty, int flag);

}  // namespace gridfront::scenariotest
