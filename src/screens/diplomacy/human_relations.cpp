/*
 * Loads the human's player record first, because the five relation reads after it take their
 * country id and row length from that X copy.
 */
#include "screens/diplomacy/human_relations.h"

#include "state/zorv_handler.h"

namespace gridfront {

void LoadHumanRelations(Zorv_Handler& state) {
    state.getPlayerDataX(1);
    const int human = state.X.PlayerID, n = state.X.MapNumberPlayers;
    state.getCountryRelationsDataX(human, n);
    state.getRelationsNoSpyOffersDataX(human, n);
    state.getRelationsResearchOffersDataX(human, n);
    state.getRelationsTradeOffersDataX(human, n);
    state.getRelationsUnitedNationsOffersDataX(human, n);
}

}  // namespace gridfront
