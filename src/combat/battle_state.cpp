#include "combat/battle_state.h"

#include <cstdint>

#include "state/zorv_handler.h"

namespace gridfront::battlestate {
namespace {

// The loss counters by unit type 1..16.
int* Counter(int unitType, bool attacker) {
    Zorv_Handler* zh = Zorv_Handler::Instance;
    if (!zh || unitType < 1 || unitType > 16) return nullptr;
    Zorv_Handler& h = *zh;
    int* const attackerCounters[] = {&h.wTroopsAttackerLost,
                                     &h.wAPCsAttackerLost,
                                     &h.wTanksAttackerLost,
                                     &h.wArtilleryAttackerLost,
                                     &h.wAntiAirAttackerLost,
                                     &h.wDronesAttackerLost,
                                     &h.wTransportHelicoptersAttackerLost,
                                     &h.wAttackHelicoptersAttackerLost,
                                     &h.wInterceptorsAttackerLost,
                                     &h.wBombersAttackerLost,
                                     &h.wTransportShipsAttackerLost,
                                     &h.wBattleshipsAttackerLost,
                                     &h.wAircraftCarriersAttackerLost,
                                     &h.wSubmarinesAttackerLost,
                                     &h.wBallisticAttackerLost,
                                     &h.wAntiBallisticAttackerLost};
    int* const defenderCounters[] = {&h.wTroopsDefenderLost,
                                     &h.wAPCsDefenderLost,
                                     &h.wTanksDefenderLost,
                                     &h.wArtilleryDefenderLost,
                                     &h.wAntiAirDefenderLost,
                                     &h.wDronesDefenderLost,
                                     &h.wTransportHelicoptersDefenderLost,
                                     &h.wAttackHelicoptersDefenderLost,
                                     &h.wInterceptorsDefenderLost,
                                     &h.wBombersDefenderLost,
                                     &h.wTransportShipsDefenderLost,
                                     &h.wBattleshipsDefenderLost,
                                     &h.wAircraftCarriersDefenderLost,
                                     &h.wSubmarinesDefenderLost,
                                     &h.wBallisticDefenderLost,
                                     &h.wAntiBallisticDefenderLost};
    return attacker ? attackerCounters[unitType - 1] : defenderCounters[unitType - 1];
}

// Counters are 32-bit; a sum is taken wider and held at the ends of the range.
void AddClamped(int* counter, int quantity) {
    if (!counter) return;
    const long long sum = static_cast<long long>(*counter) + quantity;
    *counter = sum > INT32_MAX ? INT32_MAX : (sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum));
}

}  // namespace

int DefenderTechnology(int unitType) {
    return Zorv_Handler::Instance ? Zorv_Handler::Instance->Defender.TechnologyOfUnit(unitType) : 0;
}
int AttackerTechnology(int unitType) {
    return Zorv_Handler::Instance ? Zorv_Handler::Instance->Attacker.TechnologyOfUnit(unitType) : 0;
}
int ZTechnology(int unitType) {
    return Zorv_Handler::Instance ? Zorv_Handler::Instance->getTechnologyByUnitPlayerZ(unitType) : 0;
}

void AddAttackerLost(int unitType, int quantity) { AddClamped(Counter(unitType, true), quantity); }
void AddDefenderLost(int unitType, int quantity) { AddClamped(Counter(unitType, false), quantity); }
int AttackerLost(int unitType) {
    const int* c = Counter(unitType, true);
    return c ? *c : 0;
}
int DefenderLost(int unitType) {
    const int* c = Counter(unitType, false);
    return c ? *c : 0;
}

}  // namespace gridfront::battlestate
