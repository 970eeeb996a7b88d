#pragma once
// The little the combat rules read and write of the game in progress: the records of a cell and its
// stack, the technology levels of the Attacker, Defender and Z working copies and the war-loss counters.
// Every rule goes through these few functions, so the rules stay plain code over their arguments.
#include <array>
#include <string>
#include <vector>

namespace gridfront {

struct UnitsDataEntry {
    int _UnitDesignatedID = 0;
    int _UnitOwnership = 0;
    int _UnitType = 0;
    int _UnitQuantity = 0;
    bool operator==(const UnitsDataEntry&) const = default;
};

struct CitiesDataEntry {
    int _CityDesignatedID = 0;
    int _CityOwnership = 0;
    std::string _CityName;
    int _CityLevel = 1;
    int _CityDefendingTroops = 0;
    int _CityDefendingAPCs = 0;
    int _CityDefendingTanks = 0;
    int _CityDefendingArtillery = 0;
    int _CityDefendingAntiAir = 0;
};

struct ResourcesDataEntry {
    int _ResourceDesignatedID = 0;
    int _ResourceOwnership = 0;
    int _ResourceType = 0;
    int _ResourceLevel = 1;
    int _ResourceDefendingTroops = 0;
    int _ResourceDefendingAPCs = 0;
    int _ResourceDefendingTanks = 0;
    int _ResourceDefendingAntiAir = 0;
};

// The fields of a cell that the combat rules read or change.
struct MapTileEntry {
    int _Ownership = 0;
    int _CityID = 0;
    std::vector<CitiesDataEntry> _CitiesData;
    int _ResourceID = 0;
    std::vector<ResourcesDataEntry> _ResourcesData;
    int _UnitsID = 0;
    int _UnitsOwnership = 0;
    std::vector<UnitsDataEntry> _UnitsData;
};

namespace battlestate {

// Technology of a unit type 1..14 in a working copy (`TechTroopsDefender` .. `TechSubmarinesDefender`);
// 0 for any other type.
int DefenderTechnology(int unitType);
int AttackerTechnology(int unitType);
// The Z working copy's level, as `getTechnologyByUnitPlayerZ` gives it.
int ZTechnology(int unitType);

// The war-loss counters `w<Kind>AttackerLost` / `w<Kind>DefenderLost`, by unit type 1..16
// (15 Ballistic, 16 AntiBallistic); other types change nothing.
void AddAttackerLost(int unitType, int quantity);
void AddDefenderLost(int unitType, int quantity);
int AttackerLost(int unitType);
int DefenderLost(int unitType);

// Stand-in for the working copies until the game state carries them: index = unit type.
struct Copies {
    std::array<int, 17> attackerTech{};
    std::array<int, 17> defenderTech{};
    std::array<int, 17> zTech{};
    std::array<int, 17> attackerLost{};
    std::array<int, 17> defenderLost{};
};
Copies& Current();

}  // namespace battlestate
}  // namespace gridfront
