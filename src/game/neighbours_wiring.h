#pragma once
// The game's wiring of one subsystem's lookups into the others: kept here, above the subsystems,
// so none of them has to know where another's defaults come from.

namespace gridfront {

class Zorv_Handler;

// Points the online lookups (the option catalogue's and the achievements' texts and numbers) at
// the map, difficulty, spy, war, end-of-game (rank names) and language subsystems. The spy and
// war explanations read the run's central state, which must outlive the wiring.
void WireOnlineNeighbours(const Zorv_Handler& state);

}  // namespace gridfront
