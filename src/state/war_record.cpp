/*
 * Keeps the losses and battle details of a war action and turns them into one flat array of
 * integers and back. A loss goes through LossCounter, which checks the unit kind, and
 * createWarData and UnpackWarData share one layout: pairs of losses first, then the fields listed
 * in kDetailFields. Packing does not store its result in WarData; the caller does that.
 */
#include "state/war_record.h"

#include "state/numbers.h"

namespace gridfront {
namespace {

// War-data values 0..31 are the loss counters in pairs (attacker, defender) by unit kind 1..16;
// these follow them, from index 32 on.
using Field = int WarRecord::*;
// Two counters for each of 16 unit kinds put the first detail at index 32.
constexpr int kFirstDetail = 2 * kUnitTypes;
// The order here is the format of the stored war news, so moving an entry makes older rows read
// into the wrong field. The array's size is fixed by kWarDataValues: a value added there without
// an entry here leaves a null member pointer that packing would follow.
constexpr Field kDetailFields[kWarDataValues - kFirstDetail] = {
    &WarRecord::wDetectedByEnemy,  // 32
    &WarRecord::wMissilesLaunchedSuccessfully,
    &WarRecord::wIndustryAttackTypeLost,
    &WarRecord::wIndustryAttackAttackerLost,
    &WarRecord::wEnemyLandMines,
    &WarRecord::wEnemySeaMines,
    &WarRecord::wEnemyFortified,
    &WarRecord::wBattleResults,  // 39
    &WarRecord::warNewsStep1ID, &WarRecord::warNewsStep2ID, &WarRecord::warNewsStep3ID,
    &WarRecord::warDogfightWonByAttacker,  // 43
    &WarRecord::warAntiAirPenetrated,
    &WarRecord::warMissionAborted,
    &WarRecord::wTechLostTypeID,  // 46
    &WarRecord::wTechLostLevels,
    &WarRecord::wOtherTechLevelsLost,
    &WarRecord::wDefenderAAUnitsOnTarget,
    &WarRecord::wMissilesIntercepted,  // 50
    &WarRecord::wMissilesHit,
    &WarRecord::InitialAttackerInterceptorsSAS, &WarRecord::InitialAttackerBombersSAS,  // 52
    &WarRecord::InitialDefenderInterceptorsSAS, &WarRecord::InitialDefenderBombersSAS,
    &WarRecord::InitialAttackerBattleshipsSAS, &WarRecord::InitialAttackerSubmarinesSAS,
    &WarRecord::InitialDefenderBattleshipsSAS, &WarRecord::InitialDefenderSubmarinesSAS,
    &WarRecord::InitialAttackerCarriersSAS, &WarRecord::InitialDefenderCarriersSAS,
    &WarRecord::wBattleshipsAttackerLost_Surface, &WarRecord::wBattleshipsDefenderLost_Surface,  // 62
    &WarRecord::wSubmarinesAttackerLost_Subsurface, &WarRecord::wSubmarinesDefenderLost_Subsurface,
    &WarRecord::wLoadedUnitLostCompletely,  // 66
    &WarRecord::wLoadedUnitCasualty,
};

}  // namespace

// The pointer leads into the record itself, so writing through it changes the counter.
int* WarRecord::LossCounter(int unitType, bool attacker) {
    if (unitType < 1 || unitType > kUnitTypes) return nullptr;
    return &(attacker ? AttackerLost : DefenderLost)[static_cast<std::size_t>(unitType)];
}

// The sum goes through AddClamped, so a huge loss stops at the limit instead of overflowing.
void WarRecord::AddAttackerLost(int unitType, int quantity) {
    if (int* c = LossCounter(unitType, true)) *c = AddClamped(*c, quantity);
}
void WarRecord::AddDefenderLost(int unitType, int quantity) {
    if (int* c = LossCounter(unitType, false)) *c = AddClamped(*c, quantity);
}
int WarRecord::AttackerLostOf(int unitType) const {
    // The cast lets the const reader share the range check; nothing is written through the
    // pointer.
    const int* c = const_cast<WarRecord*>(this)->LossCounter(unitType, true);
    return c ? *c : 0;
}
int WarRecord::DefenderLostOf(int unitType) const {
    const int* c = const_cast<WarRecord*>(this)->LossCounter(unitType, false);
    return c ? *c : 0;
}

// Assigning a fresh record also empties the names and WarData, and a field added later is covered
// without a change here.
void WarRecord::ClearWarRecord() { *this = WarRecord{}; }

std::array<int, kWarDataValues> WarRecord::createWarData() const {
    std::array<int, kWarDataValues> data{};
    for (int k = 1; k <= kUnitTypes; ++k) {
        // Kind 1 fills indexes 0 and 1, kind 12 fills 22 and 23, and kind 16 fills 30 and 31.
        data[static_cast<std::size_t>(2 * (k - 1))] = AttackerLost[static_cast<std::size_t>(k)];
        data[static_cast<std::size_t>(2 * (k - 1) + 1)] = DefenderLost[static_cast<std::size_t>(k)];
    }
    for (int i = kFirstDetail; i < kWarDataValues; ++i) data[static_cast<std::size_t>(i)] = this->*kDetailFields[i - kFirstDetail];
    return data;
}

// The exact reverse of createWarData. Countries, names, flags and WarData are not among the values
// and keep what they held.
void WarRecord::UnpackWarData(const std::array<int, kWarDataValues>& data) {
    for (int k = 1; k <= kUnitTypes; ++k) {
        AttackerLost[static_cast<std::size_t>(k)] = data[static_cast<std::size_t>(2 * (k - 1))];
        DefenderLost[static_cast<std::size_t>(k)] = data[static_cast<std::size_t>(2 * (k - 1) + 1)];
    }
    for (int i = kFirstDetail; i < kWarDataValues; ++i) this->*kDetailFields[i - kFirstDetail] = data[static_cast<std::size_t>(i)];
}

}  // namespace gridfront
