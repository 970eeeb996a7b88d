#pragma once
// The central state object as the war, spy and diplomacy rules still reach it.
#include "state/zorv_handler.h"

namespace gridfront::warstate {

// The central state object; nullptr outside a game, where the rules change nothing.
inline Zorv_Handler* State() { return Zorv_Handler::Instance; }

}  // namespace gridfront::warstate
