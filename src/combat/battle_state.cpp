#include "combat/battle_state.h"

#include <cstdint>

namespace gridfront::battlestate {
namespace {
bool IsTechType(int unitType) { return unitType >= 1 && unitType <= 14; }
bool IsCounterType(int unitType) { return unitType >= 1 && unitType <= 16; }
// Counters are 32-bit; a sum is taken wider and held at the ends of the range.
void AddClamped(int& counter, int quantity) {
    const long long sum = static_cast<long long>(counter) + quantity;
    counter = sum > INT32_MAX ? INT32_MAX : (sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum));
}
}  // namespace

Copies& Current() {
    static Copies copies;
    return copies;
}

int DefenderTechnology(int unitType) { return IsTechType(unitType) ? Current().defenderTech[unitType] : 0; }
int AttackerTechnology(int unitType) { return IsTechType(unitType) ? Current().attackerTech[unitType] : 0; }
int ZTechnology(int unitType) { return IsTechType(unitType) ? Current().zTech[unitType] : 0; }

void AddAttackerLost(int unitType, int quantity) {
    if (IsCounterType(unitType)) AddClamped(Current().attackerLost[unitType], quantity);
}
void AddDefenderLost(int unitType, int quantity) {
    if (IsCounterType(unitType)) AddClamped(Current().defenderLost[unitType], quantity);
}
int AttackerLost(int unitType) { return IsCounterType(unitType) ? Current().attackerLost[unitType] : 0; }
int DefenderLost(int unitType) { return IsCounterType(unitType) ? Current().defenderLost[unitType] : 0; }

}  // namespace gridfront::battlestate
