/*
 * Draws a new game's market and moves prices by one step at a time. GetMarketKindLimits derives
 * each kind's band from its base cost, and ApplyMarketPriceStep uses that band with the
 * availability to lower or raise the price. DrawNewMarket fills the copy it is given and ends with
 * one such step per kind.
 */
#include "scenarios/market.h"

#include <array>
#include <utility>

#include "rules/constants_general.h"
#include "rules/resources_manager.h"
#include "state/functions.h"

namespace gridfront {
namespace {

constexpr int kPlentifulFrom = 5000000;
constexpr int kLeastAvailable = 9999;
constexpr int kMostAvailable = 9999999;

// The largest amount of a step by availability: from the first figure on (plentiful side) or up to
// it (scarce side). Closest to the pivot the step is exactly 1, with no draw.
constexpr std::array<std::pair<int, int>, 4> kPlentifulBands{{{5499999, 2}, {5999999, 3}, {6999999, 4}, {7999999, 5}}};
constexpr std::array<std::pair<int, int>, 4> kScarceBands{{{4499999, 2}, {3999999, 3}, {2999999, 4}, {1999999, 5}}};

int StepAmount(int largest) { return largest == 1 ? 1 : Functions::generateNum(largest, 1); }

bool IsKind(int resourceType) { return resourceType >= 1 && resourceType <= kResourceTypes; }

}  // namespace

MarketKindLimits GetMarketKindLimits(int resourceType) {
    if (!IsKind(resourceType)) return {};
    const int base = ResourcesManager::GetResourceBaseCost(resourceType);
    // Whole-number division: a base of 1000 gives a jitter of 5, a floor of 500 and a ceiling of
    // 2000.
    return {base, base / 200, base / 2, 2 * base};
}

void ApplyMarketPriceStep(MarketCopy& market, int resourceType) {
    if (!IsKind(resourceType)) return;
    const auto r = static_cast<std::size_t>(resourceType);
    const int available = market.Available[r];
    int& price = market.Price[r];
    int& change = market.Change[r];
    const MarketKindLimits limits = GetMarketKindLimits(resourceType);
    if (available == Constants::basedQuantity) return;
    int largest = 1;
    if (available >= kPlentifulFrom) {
        // The last matching band wins, so the bands must run outward from the pivot. An
        // availability of 6,200,000 passes the first two and draws a step of 1 to 3; 5,200,000
        // passes none and moves by exactly 1.
        for (const auto& [from, amount] : kPlentifulBands)
            if (available >= from) largest = amount;
        const int q = StepAmount(largest);
        // The floor is tested before the move, not after it: a price one above the floor with a
        // step of 5 ends four below it.
        if (price > limits.floor) {
            price -= q;
            change = -q;
        } else {
            change = 0;
        }
        return;
    }
    for (const auto& [upTo, amount] : kScarceBands)
        if (available <= upTo) largest = amount;
    const int q = StepAmount(largest);
    // A price exactly at the ceiling still rises, so it can end up to 5 above.
    if (price <= limits.ceiling) {
        price += q;
        change = q;
    } else {
        change = 0;
    }
}

void DrawNewMarket(MarketCopy& market) {
    for (int r = 1; r <= kResourceTypes; ++r)
        market.Available[static_cast<std::size_t>(r)] = Functions::generateNum(kMostAvailable, kLeastAvailable);
    for (int r = 1; r <= kResourceTypes; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const MarketKindLimits limits = GetMarketKindLimits(r);
        const int j = Functions::generateNum(limits.jitter, 1);
        // The pivot itself counts as plentiful here, though the step leaves it alone.
        market.Price[i] = market.Available[i] >= Constants::basedQuantity ? limits.base - j : limits.base + j;
    }
    // Cleared before the steps because a kind exactly at the pivot returns early and leaves its
    // entry untouched.
    market.Change.fill(0);
    for (int r = 1; r <= kResourceTypes; ++r) ApplyMarketPriceStep(market, r);
}

}  // namespace gridfront
