/*
 * Converts floating-point values to int and draws integers without leaving the int range. The
 * rounding functions compute in double and narrow through one clamping helper.
 */
#include "state/numbers.h"

#include <cmath>

#include "platform/random.h"

namespace gridfront {
namespace {
// The limits are tested before the cast, which is undefined for NaN or values out of range.
int ToIntClamped(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
}  // namespace

int RoundHalfEven(double value) {
    const double lower = std::floor(value);
    const double diff = value - lower;
    double result = lower;
    if (diff > 0.5) {
        result = lower + 1.0;
    } else if (diff == 0.5) {
        // On a tie the even neighbour wins: 2.5 has lower 2 and stays 2, while -2.5 has lower -3
        // and goes to -2.
        result = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
    }
    return ToIntClamped(result);
}

int FloorToInt(float value) { return ToIntClamped(std::floor(static_cast<double>(value))); }
int CeilToInt(float value) { return ToIntClamped(std::ceil(static_cast<double>(value))); }

int DrawInclusive(int lo, int hi) {
    if (hi < lo) return lo;
    constexpr int top = std::numeric_limits<int>::max();
    if (hi == top) {
        // Here lo - 1 would overflow as well, so the bounds go in unshifted.
        if (lo == std::numeric_limits<int>::min()) return platform::Random::Range(lo, hi);
        return platform::Random::Range(lo - 1, hi) + 1;
    }
    return platform::Random::Range(lo, hi + 1);
}

}  // namespace gridfront
