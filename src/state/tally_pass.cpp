/*
 * Counts city activity and holdings once for a read-only stretch and publishes the holdings and
 * the pass itself through two pointers in the store; a nested pass copies the outer one's counts.
 */
#include "state/tally_pass.h"

#include "state/records.h"

namespace gridfront {

bool IsPlayerActive(const MapStore& store, int playerID) {
    for (const auto& [key, tile] : store.mapTileData) {
        if (!tile) continue;
        for (const CitiesDataEntry& c : Items(tile->CitiesData)) {
            if (c.CityMain && c.CityOwnership == playerID) return true;
        }
    }
    return false;
}

// active_ is declared before holdings_ and must stay so: CountAllHoldings fills active_ through
// the pointer while holdings_ is initialised.
TallyPass::TallyPass(MapStore& store)
    : store_(store),
      outer_(store.frozenTallies),
      previous_(store.frozenHoldings),
      active_(outer_ ? outer_->active_ : std::array<bool, kMaxPlayers + 1>{}),
      holdings_(outer_ ? outer_->holdings_ : Power::CountAllHoldings(store.mapTileData, &active_)) {
    store_.frozenHoldings = &holdings_;
    store_.frozenTallies = this;
}

// Putting back the pointers found at the start requires passes to end in reverse order.
TallyPass::~TallyPass() {
    store_.frozenHoldings = previous_;
    store_.frozenTallies = outer_;
}

bool TallyPass::IsPlayerActive(int playerID) const {
    // An id outside the array falls back to a walk of the store.
    if (playerID < 0 || playerID > kMaxPlayers) return gridfront::IsPlayerActive(store_, playerID);
    return active_[static_cast<std::size_t>(playerID)];
}

}  // namespace gridfront
