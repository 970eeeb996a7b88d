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

TallyPass::TallyPass(MapStore& store)
    : store_(store), previous_(store.frozenHoldings), holdings_(Power::CountAllHoldings(store.mapTileData)) {
    for (const auto& [key, tile] : store.mapTileData) {
        if (!tile) continue;
        for (const CitiesDataEntry& c : Items(tile->CitiesData)) {
            if (c.CityMain && c.CityOwnership >= 0 && c.CityOwnership <= kMaxPlayers)
                active_[static_cast<std::size_t>(c.CityOwnership)] = true;
        }
    }
    store_.frozenHoldings = &holdings_;
}

TallyPass::~TallyPass() { store_.frozenHoldings = previous_; }

bool TallyPass::IsPlayerActive(int playerID) const {
    if (playerID < 0 || playerID > kMaxPlayers) return gridfront::IsPlayerActive(store_, playerID);
    return active_[static_cast<std::size_t>(playerID)];
}

}  // namespace gridfront
