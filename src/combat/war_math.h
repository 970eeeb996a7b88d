#pragma once
// Small shared helpers of the war, spy and diplomacy rules: rounding, the engine's draws as the
// rules name them, and the text joins of their catalogues.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/random.h"

namespace gridfront::warmath {

// Nearest integer, halves to the even neighbour, from a single-precision value widened to double.
inline int Round(float value) { return static_cast<int>(std::nearbyint(static_cast<double>(value))); }

// A uniform integer with both ends included.
inline int DrawInt(int minInclusive, int maxInclusive) {
    return platform::Random::Range(minInclusive, maxInclusive + 1);
}
inline float DrawFloat(float minInclusive, float maxInclusive) {
    return platform::Random::Range(minInclusive, maxInclusive);
}

inline int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

void ReplaceAll(std::string& text, std::string_view from, std::string_view to);
// Every written "\n" (a backslash and an n, as the language files hold it) becomes a line break.
std::string LineBreaks(std::string text);
// The current language's text with id _GAMETEXT<n>.
std::string T(int n);
// Group separators every three digits, no decimals ("12,500").
std::string FormatedAmount(long long amount);

}  // namespace gridfront::warmath
