/*
 * Small guarded reads and changes of the game state: a row index out of bounds reads as 0, and
 * achievement numbers outside 1 to 30 are ignored.
 */
#include "combat/war_state.h"

namespace gridfront::warstate {

int RowEntry(const std::vector<int>& row, int i) {
    return (i >= 0 && static_cast<std::size_t>(i) < row.size()) ? row[static_cast<std::size_t>(i)] : 0;
}

bool IsPlayerActive(const Zorv_Handler& s, int playerID) { return s.IsPlayerActive(playerID); }

void CompleteAchievement(Zorv_Handler& s, int n) {
    if (n < 1 || n > 30) return;
    const auto i = static_cast<std::size_t>(n);
    // Either flag blocks a repeat, leaving activateAchievement as it was.
    if (s.achievement[i] != 0 || s.completedAchievement[i] != 0) return;
    s.completedAchievement[i] = 1;
    s.activateAchievement = n;
}

void AddMemoryEvent(Zorv_Handler& s, int playerID, const AI_MemoryEvent& event) { s.AddMemoryEvent(playerID, event); }

}  // namespace gridfront::warstate
