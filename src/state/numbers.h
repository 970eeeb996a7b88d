#pragma once
// The number habits of the whole game: 32-bit values summed wider and held at the ends of the
// range, halves rounded to even, and the inclusive integer draw.
#include <cstdint>
#include <limits>

namespace gridfront {

// A wide value held within the 32-bit range.
constexpr int ClampToInt(std::int64_t value) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    return static_cast<int>(value < lo ? lo : (value > hi ? hi : value));
}
// a + b without wrapping.
constexpr int AddClamped(int a, std::int64_t b) { return ClampToInt(std::int64_t{a} + b); }

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). A float is widened
// to double as it is, so a float product that lands a hair above a half rounds up. Clamped to the int
// range; NaN gives 0.
int RoundHalfEven(double value);
inline int RoundHalfEven(float value) { return RoundHalfEven(static_cast<double>(value)); }
// Floor and ceiling of a single-precision value, clamped to the int range.
int FloorToInt(float value);
int CeilToInt(float value);

// A uniform integer from lo to hi, both included (the engine's draw, whose upper bound is excluded,
// with the bound hi + 1); lo when hi is below it. The top of the int range is drawn one lower and
// shifted, so every value of the range stays reachable.
int DrawInclusive(int lo, int hi);

}  // namespace gridfront
