/*
 * Carries out the human player's orders on the clicked city or resource site: hiring a commander,
 * raising a level, filling a garrison. Each order reads the player's row into the X copy and the
 * clicked cell into TileZ, and makes its checks on them. Only then does it change the stored
 * records and the money in X, write both back and save. An order that does not apply returns a
 * default result, while one the player can be told about returns Refused with a message code. The
 * tests of what is offered read X and TileZ as they stand, so both must be loaded first.
 */
#include "actions/city_actions.h"

#include <algorithm>
#include <vector>

#include "map/map_manager.h"
#include "map/map_tallies.h"
#include "platform/random.h"
#include "rules/cities.h"
#include "rules/constants_general.h"
#include "rules/constants_places.h"
#include "rules/constants_units.h"
#include "rules/generals.h"
#include "rules/maps.h"
#include "rules/resources_manager.h"
#include "state/numbers.h"
#include "state/zorv_handler.h"

namespace gridfront::actions {
namespace {

using CityRow = UnitDefenseProcessingInfo<CitiesDataEntry>;
using SiteRow = UnitDefenseProcessingInfo<ResourcesDataEntry>;

// The order of the rows is the order of buying: when money is short, troops are filled first and
// anti-air last. Each row pairs a price with the garrison field it fills and the function that
// gives that field's limit at a level.
const CityRow kCityRows[] = {
    {1, Constants::TroopsCost, &CitiesDataEntry::CityDefendingTroops, &Cities::GetCityTechnologyLevelDefendingTroops},
    {2, Constants::ArmoredVehiclesCost, &CitiesDataEntry::CityDefendingAPCs,
     &Cities::GetCityTechnologyLevelDefendingAPCs},
    {3, Constants::TanksCost, &CitiesDataEntry::CityDefendingTanks, &Cities::GetCityTechnologyLevelDefendingTanks},
    {4, Constants::ArtilleryCost, &CitiesDataEntry::CityDefendingArtillery,
     &Cities::GetCityTechnologyLevelDefendingArtillery},
    {5, Constants::AntiAirCost, &CitiesDataEntry::CityDefendingAntiAir, &Cities::GetCityTechnologyLevelDefendingAntiAir},
};
// Sites have no artillery field, so number 4 is left out and anti-air keeps the number 5 it has in
// the city rows.
const SiteRow kSiteRows[] = {
    {1, Constants::TroopsCost, &ResourcesDataEntry::ResourceDefendingTroops,
     &ResourcesManager::GetResourceTechnologyLevelDefendingTroops},
    {2, Constants::ArmoredVehiclesCost, &ResourcesDataEntry::ResourceDefendingAPCs,
     &ResourcesManager::GetResourceTechnologyLevelDefendingAPCs},
    {3, Constants::TanksCost, &ResourcesDataEntry::ResourceDefendingTanks,
     &ResourcesManager::GetResourceTechnologyLevelDefendingTanks},
    {5, Constants::AntiAirCost, &ResourcesDataEntry::ResourceDefendingAntiAir,
     &ResourcesManager::GetResourceTechnologyLevelDefendingAntiAir},
};

// The highest level a city can be raised to when it is not a main city.
constexpr int kCapturedCityTopLevel = 3;

// The clicked cell, when it is on the store.
TilePtr ClickedCell(const Zorv_Handler& s) {
    // Null both for a position that is not in the store and for one stored with an empty pointer,
    // so callers need a single test.
    const TilePtr* found = s.mapTileData.find(s.clickedPosition);
    return found ? *found : nullptr;
}

void CopyCell(CellCopy& z, const TilePtr& cell) {
    // Starts from a blank copy, so nothing of a city clicked earlier remains when a site is
    // loaded, or the other way round. The caller's own fields must therefore be filled after this
    // call.
    z = CellCopy{};
    z.tile = cell;
    z.Ownership = cell->Ownership;
    z.OverlayID = cell->OverlayID;
    z.Indicator1 = cell->Indicator1;
}

// Buys the rows in order with the X copy's money; true when anything was bought.
template <class Record>
bool FillRows(WorkingCopy& x, Record& record, int level, std::span<const UnitDefenseProcessingInfo<Record>> rows) {
    bool bought = false;
    for (const auto& row : rows) {
        // A price below 1 is skipped, which also keeps the division below from dividing by zero.
        if (x.Money < 1 || row.Cost < 1) continue;
        const int current = row.GetCurrent(record);
        const int room = row.GetMaxCapacity(level) - current;
        // A garrison already at or over the limit of its level is left as it is, never cut down.
        if (room < 1) continue;
        // Buys as many as both the room and the money allow. With 1000 money, a price of 300 and
        // room for 5, it buys 3 and leaves 100 for the next rows. The cost can never exceed the
        // money, so the balance does not go below zero.
        const int count = std::min(room, x.Money / row.Cost);
        if (count < 1) continue;
        x.Money -= count * row.Cost;
        row.SetCurrent(record, current + count);
        bought = true;
    }
    return bought;
}

// The place written back, the money packed into the human's row, and the game saved.
void StoreAndSave(MapManager& map, Zorv_Handler& s, const TilePtr& cell) {
    // The save comes last, so that it holds both the changed cell and the money paid for it.
    map.UpdateMapTile(s.clickedPosition, cell, s.X.IsHuman);
    s.updatePlayerDataX();
    map.SaveMapDataToDatabase();
}

}  // namespace

std::span<const CityRow> CityGarrisonRows() { return kCityRows; }
std::span<const SiteRow> SiteGarrisonRows() { return kSiteRows; }

// Finds the entry whose id matches the cell's, not simply the first in the list. The pointer leads
// into the cell's own list, so writing through it changes the stored city, and it must not be kept
// once entries are added or removed.
CitiesDataEntry* CityRecordOf(const MapTileEntry& cell) {
    if (cell.CityID <= 0 || !cell.CitiesData) return nullptr;
    for (CitiesDataEntry& city : *cell.CitiesData)
        if (city.CityDesignatedID == cell.CityID) return &city;
    return nullptr;
}

// The same lookup for a resource site: null when the cell has no site id, no list or no matching
// entry.
ResourcesDataEntry* SiteRecordOf(const MapTileEntry& cell) {
    if (cell.ResourceID <= 0 || !cell.ResourcesData) return nullptr;
    for (ResourcesDataEntry& site : *cell.ResourcesData)
        if (site.ResourceDesignatedID == cell.ResourceID) return &site;
    return nullptr;
}

// Fills TileZ from the clicked city. When it returns false, TileZ still holds whatever was loaded
// before, so the result must be checked before the copy is read.
bool LoadClickedCity(Zorv_Handler& s) {
    const TilePtr cell = ClickedCell(s);
    const CitiesDataEntry* city = cell ? CityRecordOf(*cell) : nullptr;
    if (!city) return false;
    CellCopy& z = s.TileZ;
    CopyCell(z, cell);
    z.CityID = cell->CityID;
    z.CityDesignatedID = city->CityDesignatedID;
    z.CityOwnership = city->CityOwnership;
    z.CityName = city->CityName;
    z.CityLevel = city->CityLevel;
    z.CityDefendingTroops = city->CityDefendingTroops;
    z.CityDefendingAPCs = city->CityDefendingAPCs;
    z.CityDefendingTanks = city->CityDefendingTanks;
    z.CityDefendingArtillery = city->CityDefendingArtillery;
    z.CityDefendingAntiAir = city->CityDefendingAntiAir;
    z.CityMain = city->CityMain;
    z.CityAttacksUsed = city->CityAttacksUsed;
    z.CityAttacksAllow = city->CityAttacksAllow;
    return true;
}

// The counterpart for sites, with the same rule: on false the earlier copy stays in place.
bool LoadClickedSite(Zorv_Handler& s) {
    const TilePtr cell = ClickedCell(s);
    const ResourcesDataEntry* site = cell ? SiteRecordOf(*cell) : nullptr;
    if (!site) return false;
    CellCopy& z = s.TileZ;
    CopyCell(z, cell);
    z.ResourceID = cell->ResourceID;
    z.ResourceDesignatedID = site->ResourceDesignatedID;
    z.ResourceOwnership = site->ResourceOwnership;
    z.ResourceType = site->ResourceType;
    z.ResourceLevel = site->ResourceLevel;
    z.ResourceDefendingTroops = site->ResourceDefendingTroops;
    z.ResourceDefendingAPCs = site->ResourceDefendingAPCs;
    z.ResourceDefendingTanks = site->ResourceDefendingTanks;
    z.ResourceDefendingAntiAir = site->ResourceDefendingAntiAir;
    return true;
}

int CommanderLimit(const PlayerCopy& country) { return country.TechCommandNetwork + Constants::CommandNetworkBase; }

// A country that has reached its limit is offered no more. Admirals pass through this test too.
bool RecruitmentOffered(const Zorv_Handler& s) {
    return s.TileZ.CityMain && CountPlayerGenerals(s, s.X.PlayerID) < CommanderLimit(s.X);
}

bool AdmiralOffered(const Zorv_Handler& s) { return RecruitmentOffered(s) && Maps::mapHaveSea(s.X.GameMap); }

// A shelling needs all of these at once: an attack left, at least one artillery piece in the
// garrison, a level that grants artillery, and a main city.
bool ShellingOffered(const Zorv_Handler& s) {
    const CellCopy& z = s.TileZ;
    return z.CityOwnership == s.X.IsHuman && z.CityAttacksUsed < z.CityAttacksAllow && z.CityDefendingArtillery >= 1 &&
           Cities::GetCityArtilleryQuantity(z.CityLevel) >= 1 && z.CityMain;
}

// Tries the eight cells around in a fixed order, lowest x first and then lowest y, and takes the
// first that fits. Around (10, 5) it starts with (9, 4), (9, 5) and (9, 6). Empty when none fits.
std::optional<Cell> FreeNeighbourCell(const Zorv_Handler& s, const Cell& around, bool sea) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            const Cell cell{around.x + dx, around.y + dy, around.z};
            if (Maps::IsTileUnwalkable(s.currentMapName, cell)) continue;
            const TilePtr* found = s.mapTileData.find(cell);
            // At the edge of the map a neighbour may not be in the store at all.
            if (!found || !*found) continue;
            const MapTileEntry& t = **found;
            // The kind of cell must match exactly: a general never gets a sea cell, nor an admiral
            // a land cell.
            if (t.IsSeaTile == sea && t.OverlayID == 0 && t.UnitsID == 0 && t.CityID == 0 && t.ResourceID == 0)
                return cell;
        }
    return std::nullopt;
}

Recruitment RecruitCommander(MapManager& map, int commanderType) {
    Zorv_Handler& s = map.State();
    // Reads the stored row again, so the price is checked against and taken from the current
    // money.
    s.getPlayerDataX(kHumanPlayerID);
    const bool admiral = commanderType == Generals::AdmiralType;
    if (commanderType != Generals::GeneralType && !admiral) return {};
    // The city must be loaded first, since the tests to its right read TileZ.
    if (!LoadClickedCity(s) || !(admiral ? AdmiralOffered(s) : RecruitmentOffered(s))) return {};

    WorkingCopy& x = s.X;
    auto refused = [](MessageCode code) { return Recruitment{{Step::Refused, code}, std::nullopt}; };
    // From here to the id check nothing is changed, so a refusal leaves money and map as they
    // were.
    if (x.Money < Constants::CityHireGeneralBaseCost) return refused(MessageCode::NotEnoughMoneyForThis);
    const std::optional<Cell> cell = FreeNeighbourCell(s, s.clickedPosition, admiral);
    if (!cell) return refused(admiral ? MessageCode::NoFreeSeaCellForAdmiral : MessageCode::NoFreeCellForGeneral);
    const auto onMap = CommandersOnMap(s);
    const int commanderID =
        admiral ? Generals::getArmyAdmiralIDForAI(0, onMap) : Generals::getArmyGeneralIDForAI(0, onMap);
    if (commanderID == 0) return refused(admiral ? MessageCode::NoFreeAdmiralID : MessageCode::NoFreeGeneralID);

    // The new stack takes the largest stack id on the map plus one, so it cannot match a stack
    // already there. With no stacks at all it gets 1.
    int largestStack = 0;
    for (const auto& [key, tile] : s.mapTileData)
        if (tile) largestStack = std::max(largestStack, tile->UnitsID);
    const int maxLevel = admiral ? Constants::CityHireAdmiralMaxRandomLevel : Constants::CityHireGeneralMaxRandomLevel;
    const int startLevel = admiral ? Constants::CityHireStartAdmiralLevel : Constants::CityHireStartGeneralLevel;
    // The first experience of commander levels 3 and 2, to spend on skills; the level itself stays 1.
    const int draw = platform::Random::Range(startLevel, maxLevel + 1);
    const int experienceGot = draw == 3 ? 25001 : draw == 2 ? 10001 : 0;
    const int owner = x.PlayerID;
    std::vector<UnitsDataEntry> units;
    if (admiral) {
        units.push_back({1, owner, 11, Constants::CityHireStartAdmiralTransportShips});
    } else {
        units.push_back({1, owner, 1, Constants::CityHireStartTroops});
        units.push_back({2, owner, 2, Constants::CityHireStartArmoredVehicles});
        units.push_back({3, owner, 3, Constants::CityHireStartTanks});
    }

    // Paid only once a cell and an id are certain. The player's row is written before the map is
    // saved.
    x.Money -= Constants::CityHireGeneralBaseCost;
    s.updatePlayerDataX();
    map.PlaceAdaptableUnitOnTile(*cell, largestStack + 1, owner, commanderID, commanderType,
                                 Generals::GetGeneralText(commanderType, commanderID), 0, experienceGot,
                                 NewList<SkillsDataEntry>(), 0, 3, 0, 1, NewList(std::move(units)), false, 0, 0, 0, "",
                                 0, 0, NewList<SkillsDataEntry>(), 0, 0, 0, 0, NewList<UnitsDataEntry>(), 0);
    map.SaveMapDataToDatabase();
    // Raised only when the new stack is placed and saved.
    s.loadingMapProcess = s.mapLoaded = s.showMap = true;
    return {{Step::Done}, cell};
}

// The level passed in is the one wanted, not a number of steps.
Outcome UpgradeCity(MapManager& map, int level) {
    Zorv_Handler& s = map.State();
    s.getPlayerDataX(kHumanPlayerID);
    if (!LoadClickedCity(s)) return {};
    const CellCopy& z = s.TileZ;
    // Levels go up one at a time: a city at level 2 accepts only 3. A repeated order for a level
    // already reached is therefore ignored and costs nothing.
    if (level < 2 || level != z.CityLevel + 1 || level > Constants::CityMaxLevel) return {};
    if (!z.CityMain && level > kCapturedCityTopLevel) return {};
    const int cost = Cities::GetCityTechnologyLevelCost(level);
    if (s.X.Money < cost) return {Step::Refused, MessageCode::NotEnoughMoneyToUpgradeCity};
    const TilePtr cell = z.tile;
    // Cannot be null here, because LoadClickedCity has just found this record through the same
    // cell.
    CitiesDataEntry& city = *CityRecordOf(*cell);
    city.CityLevel = level;
    // The allowance follows the new level at once, while the attacks already used stay counted.
    city.CityAttacksAllow = Cities::GetCityTechnologyLevelAttacksAllow(level);
    s.X.Money -= cost;
    StoreAndSave(map, s, cell);
    return {Step::Done};
}

Outcome UpgradeSite(MapManager& map, int level) {
    Zorv_Handler& s = map.State();
    s.getPlayerDataX(kHumanPlayerID);
    if (!LoadClickedSite(s)) return {};
    const CellCopy& z = s.TileZ;
    // The same single step as for cities, but with no lower ceiling for some of the sites.
    if (level < 2 || level != z.ResourceLevel + 1 || level > Constants::ResourceMaxLevel) return {};
    const int cost = ResourcesManager::GetResourceTechnologyLevelCost(level, z.ResourceType);
    // A site of no known kind has no price: it is not for sale rather than free.
    if (cost < 1) return {};
    if (s.X.Money < cost) return {Step::Refused, MessageCode::NotEnoughMoneyForThis};
    const TilePtr cell = z.tile;
    SiteRecordOf(*cell)->ResourceLevel = level;
    s.X.Money -= cost;
    StoreAndSave(map, s, cell);
    return {Step::Done};
}

Outcome FillCityGarrison(MapManager& map) {
    Zorv_Handler& s = map.State();
    s.getPlayerDataX(kHumanPlayerID);
    if (!LoadClickedCity(s)) return {};
    const TilePtr cell = s.TileZ.tile;
    CitiesDataEntry& city = *CityRecordOf(*cell);
    // The purchase works on the stored record itself. When it buys nothing, because the garrison
    // is full or the money too short, nothing has changed and no save is made.
    if (!FillRows(s.X, city, city.CityLevel, CityGarrisonRows())) return {};
    StoreAndSave(map, s, cell);
    // The copy in TileZ was taken before the purchase, so it is loaded again to show the new
    // numbers.
    LoadClickedCity(s);
    return {Step::Done};
}

Outcome FillSiteGarrison(MapManager& map) {
    Zorv_Handler& s = map.State();
    s.getPlayerDataX(kHumanPlayerID);
    if (!LoadClickedSite(s)) return {};
    const TilePtr cell = s.TileZ.tile;
    ResourcesDataEntry& site = *SiteRecordOf(*cell);
    // The limits come from the site's present level, so raising the level first makes room for
    // what that level allows.
    if (!FillRows(s.X, site, site.ResourceLevel, SiteGarrisonRows())) return {};
    StoreAndSave(map, s, cell);
    LoadClickedSite(s);
    return {Step::Done};
}

}  // namespace gridfront::actions
