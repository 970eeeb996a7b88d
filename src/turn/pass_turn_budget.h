#pragma once
// What a computer country may spend in a phase of the pass: a share of 95 % of its money.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace gridfront::PassTurnBudget {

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

}  // namespace gridfront::PassTurnBudget
