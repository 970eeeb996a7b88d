#pragma once
// Whether a country is still in the game, and one walk of the live cell store for a stretch that
// only reads the map. They sit with the store because every subsystem asks them, the rules of
// diplomacy as much as the map engine and the pass of the turn.
#include <array>

#include "state/map_store.h"
#include "state/power.h"

namespace gridfront {

// While some cell holds a city record marked main of the player.
bool IsPlayerActive(const MapStore& store, int playerID);

// One walk of the store for a stretch that only reads the map: every country's activity and its
// holdings for the power of the working copies loaded meanwhile (instead of a walk per country).
// The stretch must not change a cell; the results are those the walks would give. A stretch begun
// inside another takes the outer one's counts: the map has not changed since they were made.
class TallyPass {
public:
    explicit TallyPass(MapStore& store);
    ~TallyPass();
    TallyPass(const TallyPass&) = delete;
    TallyPass& operator=(const TallyPass&) = delete;

    bool IsPlayerActive(int playerID) const;

private:
    MapStore& store_;
    const TallyPass* outer_;
    const std::array<Power::MapHoldings, kMaxPlayers + 1>* previous_;
    std::array<bool, kMaxPlayers + 1> active_{};  // made in the same walk as the holdings
    std::array<Power::MapHoldings, kMaxPlayers + 1> holdings_;
};

}  // namespace gridfront
