#pragma once
// What the computer phases of the pass share: the budget a phase may spend, and small tests of the
// cells and numbers they read.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "state/numbers.h"
#include "state/records.h"

namespace gridfront::PassTurn {

// 95 % of the money, in single precision and truncated, as every phase counts it.
inline std::int64_t SpendableMoney(int money) { return static_cast<std::int64_t>(static_cast<float>(money) * 0.95f); }
// The phase's share of that, truncated.
inline std::int64_t ShareOfMoney(double share, int money) {
    return static_cast<std::int64_t>(share * static_cast<double>(SpendableMoney(money)));
}
// Whether a relation row holds war (level 1) with some country.
inline bool AtWarWithAnyone(const std::vector<int>& relations) {
    return std::find(relations.begin(), relations.end(), 1) != relations.end();
}

// Straight-line distance between two cells, as a single-precision root of the integer sum.
inline float Distance(const Cell& a, const Cell& b) {
    const std::int64_t dx = std::int64_t{a.x} - b.x, dy = std::int64_t{a.y} - b.y, dz = std::int64_t{a.z} - b.z;
    return std::sqrt(static_cast<float>(dx * dx + dy * dy + dz * dz));
}

// Whether one of the cell's city records is a main city.
inline bool HoldsMainCity(const MapTileEntry& tile) {
    const auto& cities = Items(tile.CitiesData);
    return std::any_of(cities.begin(), cities.end(), [](const CitiesDataEntry& c) { return c.CityMain; });
}

inline bool OneOf(int id, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// A stock lowered by an amount, never below 0.
inline int LessButNotBelowZero(int value, std::int64_t by) { return std::max(AddClamped(value, -by), 0); }

}  // namespace gridfront::PassTurn
