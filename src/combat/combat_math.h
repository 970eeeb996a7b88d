#pragma once
// Number habits shared by every combat rule: rounding, draws, large volleys and the technology floor.
// The rules compute in single precision; a float is widened to double only at the moment it is rounded.
#include "state/numbers.h"
#include "state/ordered_map.h"

namespace gridfront::combat {

using gridfront::CeilToInt;
using gridfront::FloorToInt;
using gridfront::RoundHalfEven;

// A technology level as it enters a formula: never below 1.
constexpr int TechAtLeastOne(int level) { return level < 1 ? 1 : level; }

constexpr int Clamp(int value, int lo, int hi) { return value < lo ? lo : (value > hi ? hi : value); }
constexpr float Clamp(float value, float lo, float hi) { return value < lo ? lo : (value > hi ? hi : value); }

// The engine's approximate float equality: closer than a millionth of the larger magnitude (or of 1),
// and never tighter than eight of the smallest positive floats.
bool ApproximatelyEqual(float a, float b);

using gridfront::DrawInclusive;
// A roll from 1 to 100 inclusive.
inline int Roll100() { return DrawInclusive(1, 100); }
// A uniform float from lo to hi, both included.
float DrawFloat(float lo, float hi);

// Large volleys: instead of one draw per unit of a big group, the expected count round(chance / 100 x group)
// computed in single precision ...
int VolleyExpected(float chancePercent, int group);
// ... plus a uniform integer from -spread to +spread, spread = round(expected x share) but at least 1,
// clamped to 0..group. One draw.
int VolleyHits(int expected, float spreadShare, int group);

// Unit type to count, kept in insertion order: iteration order decides the order of later draws and of
// what the caller applies, so it must not depend on hashing. The game's one ordered map, with the
// count lookups the rules use.
class UnitCountMap : public OrderedMap<int, int> {
public:
    bool Contains(int unitType) const { return contains(unitType); }
    const int* Find(int unitType) const { return find(unitType); }
    // The count of a unit type, 0 when absent.
    int Get(int unitType) const;
    std::size_t Size() const { return size(); }
    bool Empty() const { return empty(); }
    void Clear() { clear(); }
    // The sum of all counts, taken in 64 bits.
    long long Total() const;
};
inline int CountOf(const UnitCountMap& map, int unitType) { return map.Get(unitType); }
inline long long TotalOf(const UnitCountMap& map) { return map.Total(); }

}  // namespace gridfront::combat
