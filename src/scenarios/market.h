#pragma once
// The shared market of the 18 resource kinds: how a new game draws it, and the one price step that
// moves a kind's price toward its availability (once when the market is made, once every turn).
#include "state/working_copy.h"

namespace gridfront {

// A kind's price band around its base cost: a new game's price lies within base ± jitter; the
// step lowers no price at or below the floor and raises none above the ceiling.
struct MarketKindLimits {
    int base = 0;
    int jitter = 0;   // base / 200
    int floor = 0;    // base / 2
    int ceiling = 0;  // 2 x base
};
// All 0 for a kind outside 1..18.
MarketKindLimits GetMarketKindLimits(int resourceType);

// One price step of kind 1..18 (any other kind is left alone): plentiful kinds (availability from
// 5,000,000) get cheaper and scarce ones (to 4,999,998) dearer by an amount that grows with the
// distance from the pivot; exactly 4,999,999 stays. The amount is drawn before the floor or
// ceiling is tested. `Change` is the signed move made, 0 when the price held.
void ApplyMarketPriceStep(MarketCopy& market, int resourceType);

// A new game's market in the copy: availabilities, then prices near the base, then one price step,
// kind by kind in id order in each of the three passes (so the draws come in that order).
void DrawNewMarket(MarketCopy& market);

}  // namespace gridfront
