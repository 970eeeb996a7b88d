#include "turn/pass_turn_economy.h"

namespace gridfront::PassTurnEconomy {

void ProcessEconomyPhase(MapManager& /*map*/, int /*playerID*/) {}
void ProcessHumanPlayerEconomy(MapManager& /*map*/, int /*playerID*/) {}

}  // namespace gridfront::PassTurnEconomy
