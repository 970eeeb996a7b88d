#pragma once
// What the human does with an own city or resource site: recruit a commander at the main city,
// buy the next level of a city or a site, and fill a garrison to the room its level gives.
//
// As every player's action (actions/diplomacy_actions.h): one function over the central state for
// the screens, the tools and the tests alike; every check comes before any change, and a refusal
// changes nothing in memory or in the save file. Each works on the place at `clickedPosition`,
// read again from the live cell store, and leaves the Z cell copy filled from it.
#include <optional>
#include <span>

#include "state/cells.h"
#include "state/message_codes.h"
#include "state/records.h"

namespace gridfront {
class Zorv_Handler;
class MapManager;
struct PlayerCopy;
}  // namespace gridfront

namespace gridfront::actions {

// The record a cell shows: the first entry of its list with the cell's city (site) id; none when
// the cell shows no city (site) or its list has no such entry.
CitiesDataEntry* CityRecordOf(const MapTileEntry& cell);
ResourcesDataEntry* SiteRecordOf(const MapTileEntry& cell);

// Reads the cell at `clickedPosition` and fills the Z cell copy from it and its city (site)
// record. False, with nothing filled, when the cell, its id, its list or the record is missing.
bool LoadClickedCity(Zorv_Handler& s);
bool LoadClickedSite(Zorv_Handler& s);

// Commanders a country may hold at once: its command network level plus three.
int CommanderLimit(const PlayerCopy& country);
// Over the loaded X copy and the city copy: recruiting is offered at a main city while the human
// holds fewer commanders (generals and admirals together) than the limit; an admiral also needs a
// map with sea.
bool RecruitmentOffered(const Zorv_Handler& s);
bool AdmiralOffered(const Zorv_Handler& s);
// The city's guns can fire: an own main city of level 4 or more with artillery in its garrison
// and a strike left this turn.
bool ShellingOffered(const Zorv_Handler& s);

// The first free neighbour of the cell, in the order (-1,-1), (-1,0), (-1,1), (0,-1), (0,1),
// (1,-1), (1,0), (1,1): a cell of the store that the map does not bar, land (sea for a fleet),
// with nothing on it. Its owner does not matter.
std::optional<Cell> FreeNeighbourCell(const Zorv_Handler& s, const Cell& around, bool sea);

enum class Step {
    NotOffered,  // the place is gone, or the choice is not one the screen offers: nothing happens
    Refused,     // a check failed: `message` says which, and nothing changed
    Done,        // carried out and saved
};

struct Outcome {
    Step step = Step::NotOffered;
    MessageCode message = MessageCode::None;
};

struct Recruitment : Outcome {
    std::optional<Cell> placed;  // Done: the new stack's cell
};

// Recruits a general (commanderType 1) with a small army on a free land cell beside the main city,
// or an admiral (2) with one transport ship on a free sea cell, for 500,000. Refused for money
// (NotEnoughMoneyForThis), no free cell (NoFreeCellForGeneral / NoFreeSeaCellForAdmiral) or no
// free commander id (NoFreeGeneralID / NoFreeAdmiralID), in that order. The commander starts at
// level 1 with 0, 10,001 or 25,001 experience to spend, at even odds. Done asks the map screen to
// reload the map.
Recruitment RecruitCommander(MapManager& map, int commanderType);

// Buys city level `level` (only the next one; a captured city stops at level 3); the city's
// strikes per turn become those of the new level. Refused with NotEnoughMoneyToUpgradeCity.
Outcome UpgradeCity(MapManager& map, int level);
// Buys site level `level` (only the next one, up to 5); the price depends on the resource kind.
// Refused with NotEnoughMoneyForThis.
Outcome UpgradeSite(MapManager& map, int level);

// One garrison row: the unit type, the price of one unit, the record's field and the room a level
// gives.
template <class Record>
struct UnitDefenseProcessingInfo {
    int UnitTypeID = 0;
    int Cost = 0;
    int Record::*field = nullptr;
    int (*GetMaxCapacity)(int level) = nullptr;
    int GetCurrent(const Record& record) const { return record.*field; }
    void SetCurrent(Record& record, int value) const { record.*field = value; }
};
// The rows in the order the screens show them and the fill buys them.
std::span<const UnitDefenseProcessingInfo<CitiesDataEntry>> CityGarrisonRows();
std::span<const UnitDefenseProcessingInfo<ResourcesDataEntry>> SiteGarrisonRows();

// Buys for each garrison row in turn (troops, armoured vehicles, tanks, artillery, anti-air; a
// site has no artillery) as many units as the room left and the money allow. Done when something
// was bought and saved; NotOffered when nothing could be bought (nothing saved) or the place is
// gone.
Outcome FillCityGarrison(MapManager& map);
Outcome FillSiteGarrison(MapManager& map);

}  // namespace gridfront::actions
