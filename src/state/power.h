#pragma once
// Power ratings of stacks and countries.
#include <array>
#include <vector>

#include "state/records.h"

namespace gridfront {

struct PlayerCopy;

class Power {
public:
    // Military weight of one unit of type 1..16 (0 for any other type). Troops weigh 1 per ten.
    static int GetUnitWeight(int unitType);
    // Sum over the groups of quantity x weight (troops: quantity / 10); 0 for none or empty.
    static int GetUnitStackMilitaryPower(const std::vector<UnitsDataEntry>* units);
    static int GetUnitStackMilitaryPower(const SharedList<UnitsDataEntry>& units) {
        return GetUnitStackMilitaryPower(units.get());
    }
    // The stack's power over that of a full reference stack (naval when the list holds any of
    // unit types 11..14, else land), clamped to 0..1; 0 for none or empty.
    static float GetUnitStackHealthPercentage(const std::vector<UnitsDataEntry>* units);
    static float GetUnitStackHealthPercentage(const SharedList<UnitsDataEntry>& units) {
        return GetUnitStackHealthPercentage(units.get());
    }
    // The military value of a stack under a commander of the given level.
    static int GetGeneralMilitaryValue(int level, int troops, int apcs, int tanks, int artillery, int antiAir,
                                       int drones, int transportHelicopters, int attackHelicopters, int interceptors,
                                       int bombers, int battleships, int carriers, int submarines);

    // What a country holds on the map, for its power totals.
    struct MapHoldings {
        int cities = 0;
        int cityLevels = 0;   // sum of the levels
        int sites = 0;
        int siteLevels = 0;   // sum of the levels
        int forcesPower = 0;  // stacks (carried ones included) and garrisons
    };
    static MapHoldings CountHoldings(const TileStore& store, int playerID);
    // Every country's holdings (index = player id 1..12) in one walk of the store; and, when asked,
    // in the same walk which ids 0..12 own a city record marked main.
    static std::array<MapHoldings, kMaxPlayers + 1> CountAllHoldings(const TileStore& store,
                                                                     std::array<bool, kMaxPlayers + 1>* mainCity = nullptr);
    static int GetTotalMilitaryPower(const PlayerCopy& copy, const MapHoldings& holdings);
    static int GetTotalEconomyPower(const PlayerCopy& copy, const MapHoldings& holdings);
};

}  // namespace gridfront
