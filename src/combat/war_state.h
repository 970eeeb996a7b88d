#pragma once
// What the war, spy and diplomacy rules need of the game in progress beyond the central state
// object's own operations: the object itself, the bounded read of a relation row, the active
// test, achievement completion and the computer countries' memory.
#include <vector>

#include "state/zorv_handler.h"

namespace gridfront::warstate {

// The central state object; nullptr outside a game, where the rules change nothing.
inline Zorv_Handler* State() { return Zorv_Handler::Instance; }

// Entry i of a row, 0 when the row is too short or i is negative.
int RowEntry(const std::vector<int>& row, int i);

// A country is active while some cell of the live cell store holds its main city.
bool IsPlayerActive(const Zorv_Handler& s, int playerID);

// Completes achievement n (1..30) unless it is already claimed or completed.
void CompleteAchievement(Zorv_Handler& s, int n);

void AddMemoryEvent(Zorv_Handler& s, int playerID, const AI_MemoryEvent& event);

// The items of a cell's list; a list set to none reads as empty.
template <class T>
const std::vector<T>& Items(const SharedList<T>& list) {
    static const std::vector<T> none;
    return list ? *list : none;
}

}  // namespace gridfront::warstate
