#pragma once
// The land battle and the pieces every combat rule shares: the strength of a unit list, the loss
// application, the base strength per unit type and the Defender technology per unit type.
#include <vector>

#include "combat/combat_math.h"
#include "state/kinds.h"
#include "state/records.h"

namespace gridfront {
struct PlayerCopy;
}

namespace gridfront::BattleCalculator {

using UnitList = std::vector<UnitsDataEntry>;
using UnitCountMap = combat::UnitCountMap;

struct BattleResult {
    bool AttackerWins = false;
    UnitList AttackerRemainingUnits;
    UnitList DefenderRemainingUnits;
    UnitCountMap AttackerLosses;
    UnitCountMap DefenderLosses;
    int BattleOutcomeRank = 0;
    int AttackerWinChance = 0;
};

// One attacking list against one defending list (a stack, or the garrison of a city or site when
// isDefenderMobileUnit is false). The lists are never changed; exactly one roll is drawn.
// Both lists are valued with the Defender copy's technologies.
BattleResult CalculateBattle(const PlayerCopy& defender, const UnitList& attackerUnits, const UnitList& defenderUnits,
                             bool isDefenderFortified, bool isDefenderMobileUnit);

// Strength of a list, every entry valued with the Defender copy's technology for its type.
float CalculateTotalPower(const PlayerCopy& defender, const UnitList& units);

// Each entry loses floor(quantity x lossPercent), at least 1 when the percent is above 0.01.
void ApplyLosses(const UnitList& originalUnits, float lossPercent, UnitList& remainingUnits, UnitCountMap& losses);

// The news rank of a battle from the adjusted loss percents a and d and whether each side kept units.
int OutcomeRank(bool attackerWins, float a, float d, bool isDefenderMobileUnit, bool attackerLeft, bool defenderLeft);

float GetBasePower(int unitType);
// The Defender copy's technology of unit types 1..14; 0 for any other type.
int getDefenderUnitTypeTechnology(const PlayerCopy& defender, int unitType);

}  // namespace gridfront::BattleCalculator
