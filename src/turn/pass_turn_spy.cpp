#include "turn/pass_turn_spy.h"

namespace gridfront::PassTurnSpy {

platform::Routine ProcessSpyPhase(MapManager& /*map*/, int /*playerID*/) { co_return; }

}  // namespace gridfront::PassTurnSpy
