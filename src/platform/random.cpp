/*
 * Supplies random draws from a replaceable source. Random::Get returns the source that was set, or
 * else a default generator created at first use. The seeded generator turns raw 64-bit outputs
 * into bounded numbers, while the scripted one replays queued values and notes mismatches without
 * refusing the draw.
 */
#include "platform/random.h"

#include <chrono>

namespace platform {
namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
// Needs k from 1 to 63, since shifting a 64-bit value by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
    // SplitMix advances the seed on each call, so the four state words differ even for seed 0. The
    // generator would stay at zero forever if all four words were zero.
    for (auto& s : s_) s = SplitMix(seed);
}

std::uint64_t SeededRandom::Next() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int SeededRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The subtraction is done in 64 bits because the distance from the lowest int to the highest
    // does not fit an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t r;
    // The limit is a multiple of span. For span 10, UINT64_MAX leaves remainder 5, so the top six
    // raw values are drawn again and each remainder keeps the same number of sources.
    do r = Next(); while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(r % span));
}

float SeededRandom::Range(float minInclusive, float maxInclusive) {
    // 24 random bits over 2^24 - 1 steps, so both ends can come up.
    const float u = static_cast<float>(Next() >> 40) / 16777215.0f;
    const float v = minInclusive + (maxInclusive - minInclusive) * u;
    // Rounding may carry v slightly past a bound, so it is clamped. With reversed bounds the
    // interpolated value is returned as it is.
    if (minInclusive <= maxInclusive) return v < minInclusive ? minInclusive : (v > maxInclusive ? maxInclusive : v);
    return v;
}

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
    Draw d{false, static_cast<double>(minInclusive), static_cast<double>(maxExclusive), 0};
    int value = minInclusive;
    if (queue_.empty()) {
        problems_.push_back("integer draw [" + std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) +
                            ") with nothing queued");
    } else {
        const Value v = queue_.front();
        queue_.pop_front();
        if (v.isFloat) problems_.push_back("integer draw got a queued float");
        value = static_cast<int>(v.v);
        // An empty range accepts just its lower bound, the value a seeded draw would return: [3,
        // 3) expects a queued 3.
        const bool inRange = maxExclusive <= minInclusive ? value == minInclusive
                                                          : (value >= minInclusive && value < maxExclusive);
        if (!inRange)
            problems_.push_back("queued " + std::to_string(value) + " is outside [" + std::to_string(minInclusive) +
                                ", " + std::to_string(maxExclusive) + ")");
    }
    d.value = value;
    // The draw is recorded even when nothing was queued or the value was wrong, so the list shows
    // the full order of requests.
    draws_.push_back(d);
    return value;
}

float ScriptedRandom::Range(float minInclusive, float maxInclusive) {
    Draw d{true, minInclusive, maxInclusive, 0};
    float value = minInclusive;
    if (queue_.empty()) {
        problems_.push_back("float draw with nothing queued");
    } else {
        const Value v = queue_.front();
        queue_.pop_front();
        if (!v.isFloat) problems_.push_back("float draw got a queued integer");
        value = static_cast<float>(v.v);
        if (value < minInclusive || value > maxInclusive)
            problems_.push_back("queued " + std::to_string(value) + " is outside [" + std::to_string(minInclusive) +
                                ", " + std::to_string(maxInclusive) + "]");
    }
    d.value = value;
    draws_.push_back(d);
    return value;
}

namespace {
SeededRandom& DefaultSource() {
    static SeededRandom source(static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    return source;
}
IRandom*& CurrentSource() {
    static IRandom* current = nullptr;
    return current;
}
}  // namespace

IRandom& Random::Get() {
    IRandom* current = CurrentSource();
    return current ? *current : DefaultSource();
}

void Random::Set(IRandom* source) { CurrentSource() = source; }

// Assigns into the existing default object, so references to it stay valid. A source put in place
// with Set remains the current one.
void Random::Seed(std::uint64_t seed) { DefaultSource() = SeededRandom(seed); }

}  // namespace platform
