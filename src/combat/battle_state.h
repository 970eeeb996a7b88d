#pragma once
// The little the combat rules read and write of the game in progress: the technology levels of the
// Attacker, Defender and Z working copies and the war-loss counters of the central state object.
// Every rule goes through these few functions, so the rules stay plain code over their arguments.
#include "state/records.h"

namespace gridfront::battlestate {

// Technology of a unit type 1..14 in a working copy (`TechTroopsDefender` .. `TechSubmarinesDefender`);
// 0 for any other type, or when there is no central state object.
int DefenderTechnology(int unitType);
int AttackerTechnology(int unitType);
// The Z working copy's level, as `getTechnologyByUnitPlayerZ` gives it.
int ZTechnology(int unitType);

// The war-loss counters `w<Kind>AttackerLost` / `w<Kind>DefenderLost`, by unit type 1..16
// (15 Ballistic, 16 AntiBallistic); other types change nothing.
void AddAttackerLost(int unitType, int quantity);
void AddDefenderLost(int unitType, int quantity);
int AttackerLost(int unitType);
int DefenderLost(int unitType);

}  // namespace gridfront::battlestate
