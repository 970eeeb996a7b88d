#pragma once
// The engine's random draws: an integer draw with the upper bound excluded and a float draw
// with both bounds included. Game code reaches the current source through Random::Get().
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class IRandom {
public:
    virtual ~IRandom() = default;
    // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // A uniform float in [minInclusive, maxInclusive].
    virtual float Range(float minInclusive, float maxInclusive) = 0;
};

// A seedable generator (xoshiro256**), the same sequence on every machine for one seed.
class SeededRandom final : public IRandom {
public:
    explicit SeededRandom(std::uint64_t seed);
    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;
    std::uint64_t Next();

private:
    std::uint64_t s_[4];
};

// A source for tests: hands out the values queued in order and records every draw asked of it,
// so that a test can check both the outcome and the bounds and order of the draws.
class ScriptedRandom final : public IRandom {
public:
    struct Draw {
        bool isFloat = false;
        double min = 0;
        double max = 0;  // exclusive for integer draws, inclusive for float draws
        double value = 0;
        bool operator==(const Draw&) const = default;
    };

    ScriptedRandom& Int(int value) { queue_.push_back({false, static_cast<double>(value)}); return *this; }
    ScriptedRandom& Float(float value) { queue_.push_back({true, value}); return *this; }
    ScriptedRandom& Ints(std::initializer_list<int> values) { for (int v : values) Int(v); return *this; }

    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;

    const std::vector<Draw>& Draws() const { return draws_; }
    std::size_t Remaining() const { return queue_.size(); }
    // Problems met: a draw with nothing queued, a queued value of the wrong kind or out of bounds.
    const std::vector<std::string>& Problems() const { return problems_; }

private:
    struct Value { bool isFloat; double v; };
    std::deque<Value> queue_;
    std::vector<Draw> draws_;
    std::vector<std::string> problems_;
};

class Random {
public:
    // The source game code draws from. Never null: a time-seeded source until one is set.
    static IRandom& Get();
    // Sets the source (not owned); nullptr goes back to the default source.
    static void Set(IRandom* source);
    // Re-seeds the default source.
    static void Seed(std::uint64_t seed);

    static int Range(int minInclusive, int maxExclusive) { return Get().Range(minInclusive, maxExclusive); }
    static float Range(float minInclusive, float maxInclusive) { return Get().Range(minInclusive, maxInclusive); }
};

// Puts a source in place for one scope (tests).
class ScopedRandom {
public:
    explicit ScopedRandom(IRandom& source) { Random::Set(&source); }
    ~ScopedRandom() { Random::Set(nullptr); }
    ScopedRandom(const ScopedRandom&) = delete;
    ScopedRandom& operator=(const ScopedRandom&) = delete;
};

}  // namespace platform
