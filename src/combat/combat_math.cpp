/*
 * Holds the bodies of the shared number helpers; a large volley takes two calls, VolleyExpected
 * and then VolleyHits with its result, the second spending the only draw.
 */
#include "combat/combat_math.h"

#include <cmath>
#include <limits>

#include "platform/random.h"

namespace gridfront::combat {
bool ApproximatelyEqual(float a, float b) {
    const float scale = std::fmax(std::fabs(a), std::fabs(b));
    // At a million the tolerance is about 1, near 0 about a millionth.
    const float tolerance = std::fmax(1e-6f * std::fmax(scale, 1.0f), std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

float DrawFloat(float lo, float hi) { return platform::Random::Range(lo, hi); }

int VolleyExpected(float chancePercent, int group) {
    const float expected = chancePercent / 100.0f * static_cast<float>(group);
    // A tie goes to the even number: 12.5 percent of 20 is 2.5 and counts as 2.
    return RoundHalfEven(expected);
}

int VolleyHits(int expected, float spreadShare, int group) {
    int spread = RoundHalfEven(static_cast<float>(expected) * spreadShare);
    if (spread < 1) spread = 1;
    return Clamp(AddClamped(expected, DrawInclusive(-spread, spread)), 0, group);
}

int UnitCountMap::Get(int unitType) const {
    const int* v = find(unitType);
    return v ? *v : 0;
}

long long UnitCountMap::Total() const {
    long long sum = 0;
    for (const auto& e : *this) sum += e.second;
    return sum;
}

}  // namespace gridfront::combat
