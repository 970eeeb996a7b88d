/*
 * Forwards technology reads and war-loss counts to the one state object behind
 * Zorv_Handler::Instance, testing that pointer on each call, so without the object reads give 0
 * and additions do nothing.
 */
#include "combat/battle_state.h"

#include <cstdint>

#include "state/zorv_handler.h"

namespace gridfront::battlestate {
namespace {

// The loss counters by unit type 1..16.
int* Counter(int unitType, bool attacker) {
    // Hands out a pointer to the counter itself, not a copy. Null is passed on, and AttackerLost
    // and DefenderLost turn it into 0.
    Zorv_Handler* zh = Zorv_Handler::Instance;
    return zh ? zh->LossCounter(unitType, attacker) : nullptr;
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

void AddAttackerLost(int unitType, int quantity) {
    if (Zorv_Handler* zh = Zorv_Handler::Instance) zh->AddAttackerLost(unitType, quantity);
}
void AddDefenderLost(int unitType, int quantity) {
    if (Zorv_Handler* zh = Zorv_Handler::Instance) zh->AddDefenderLost(unitType, quantity);
}
int AttackerLost(int unitType) {
    const int* c = Counter(unitType, true);
    return c ? *c : 0;
}
int DefenderLost(int unitType) {
    const int* c = Counter(unitType, false);
    return c ? *c : 0;
}

}  // namespace gridfront::battlestate
