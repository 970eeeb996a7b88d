/*
 * Sets up the opening of a game in two steps: AddCountries saves one row per country through the
 * state's X copy and the Database relation tables, and PlaceStartingPositions puts mines, cities,
 * stacks and sites on the map. Both treat country 1 as the human. The second step is not handed
 * the state, so the caller must give both the same map number and difficulty for rows and map to
 * agree. The force tables feed the second step, which picks the table by commander type and the
 * column by human or computer.
 */
#include "start_positions.h"

#include <span>
#include <string>
#include <vector>

#include "map/map_manager.h"
#include "rules/cities.h"
#include "rules/difficulty.h"
#include "rules/generals.h"
#include "rules/maps_placements.h"
#include "rules/resources_manager.h"
#include "state/database.h"
#include "state/zorv_handler.h"

namespace startpositions {

using namespace gridfront;

namespace {

// A unit kind of the first army or fleet, and what the human and a computer country start with.
struct StartingForce {
    int type;
    // Called with the difficulty when a stack is built; a result of zero or less leaves this kind
    // out of the stack.
    int (*human)(int difficulty);
    int (*computer)(int difficulty);
};
// Row order matters: a stack's unit entries are added, and so numbered, in this order.
constexpr StartingForce kArmy[] = {
    {unit::Troops, Difficulty::SetStartHumanMapUnitTroops, Difficulty::SetStartAIMapUnitTroops},
    {unit::ArmoredVehicles, Difficulty::SetStartHumanMapUnitAPCs, Difficulty::SetStartAIMapUnitAPCs},
    {unit::Tanks, Difficulty::SetStartHumanMapUnitTanks, Difficulty::SetStartAIMapUnitTanks},
    {unit::Artillery, Difficulty::SetStartHumanMapUnitArtillery, Difficulty::SetStartAIMapUnitArtillery},
    {unit::AntiAir, Difficulty::SetStartHumanMapUnitAntiAir, Difficulty::SetStartAIMapUnitAntiAir},
};
constexpr StartingForce kFleet[] = {
    {unit::TransportShips, Difficulty::SetStartHumanMapUnitTransportShips, Difficulty::SetStartAIMapUnitTransportShips},
    {unit::Battleships, Difficulty::SetStartHumanMapUnitBattleships, Difficulty::SetStartAIMapUnitBattleships},
    {unit::AircraftCarriers, Difficulty::SetStartHumanMapUnitAircraftCarriers,
     Difficulty::SetStartAIMapUnitAircraftCarriers},
    {unit::Submarines, Difficulty::SetStartHumanMapUnitSubmarines, Difficulty::SetStartAIMapUnitSubmarines},
};

}  // namespace

// Every country passes through the one X copy, which is filled and saved before the next pass
// reuses it, so whatever X held on entry is lost.
void AddCountries(Zorv_Handler& state, int mapNumber, int players, int difficulty) {
    for (int id = 1; id <= players; ++id) {
        // Without the reset, a field not set below would carry over from the country before.
        Zorv_Handler::resetPlayerData(state.X);
        WorkingCopy& c = state.X;
        c.PlayerID = id;
        c.IsHuman = id == 1 ? 1 : 0;
        c.PlayerFlag = id;
        c.CountryName = "Country " + std::to_string(id);
        c.GameMap = mapNumber;
        c.MapNumberPlayers = players;
        c.GameDifficulty = difficulty;
        c.TurnNumber = 1;
        c.Money = Difficulty::SetStartGameMoney(difficulty);
        c.Troops = Difficulty::SetStartGameReservesTroops(difficulty);
        c.ArmoredVehicles = Difficulty::SetStartGameReservesAPCs(difficulty);
        c.Tanks = Difficulty::SetStartGameReservesTanks(difficulty);
        state.addPlayerDataX();
        // Both lists are indexed by country number, so they have one slot more than there are
        // players and slot 0 stands for no country. With 3 players, country 2 gets levels {0, 5,
        // 100, 5}, the 100 being its level with itself, and none is {0, 0, 0, 0}.
        std::vector<int> levels(static_cast<std::size_t>(players) + 1, 5), none(levels.size(), 0);
        levels[0] = 0;
        levels[static_cast<std::size_t>(id)] = 100;
        Database::addCountryRelationsData({id, levels});
        Database::addRelationsActionsData({id, none});
        Database::addRelationsNoSpyOffersData({id, none});
        Database::addRelationsResearchOffersData({id, none});
        Database::addRelationsTradeOffersData({id, none});
        Database::addRelationsUnitedNationsOffersData({id, none});
    }
    // The loop leaves the last country in X, so the human is loaded again for the caller.
    state.getPlayerDataX(1);
}

bool PlaceStartingPositions(MapManager& map, int mapNumber, int difficulty) {
    const auto positions = LoadStartingPositions(mapNumber);
    if (!positions) return false;
    // These count across all countries and do not restart: if the first country has two
    // commanders, the next country's first stack is number 3.
    int stacks = 0, cities = 0;
    for (const MapCountryPlacement& country : positions->countries) {
        const int id = country.country;
        const bool human = id == 1;
        for (const Cell& mine : country.mines) map.PlaceAdaptableMineOnTile(mine, id, 1);
        const int level = human ? Difficulty::SetStartHumanMapMainCityLevel(difficulty)
                                : Difficulty::SetStartAIMapMainCityLevel(difficulty);
        // The city's number follows the order of the placement list while its name follows the
        // country number, so a list starting with country 2 makes city 1 "City 2". The one level
        // sets both the city and its five garrison figures.
        map.PlaceAdaptableCityOnTile(country.city, ++cities, "City " + std::to_string(id), level,
                                     Cities::GetCityTechnologyLevelDefendingTroops(level),
                                     Cities::GetCityTechnologyLevelDefendingAPCs(level),
                                     Cities::GetCityTechnologyLevelDefendingTanks(level),
                                     Cities::GetCityTechnologyLevelDefendingArtillery(level),
                                     Cities::GetCityTechnologyLevelDefendingAntiAir(level), true, id, 0, 1, 0);
        for (const Cell& cell : country.owned) map.PlaceAdaptableEmptyTile(cell, id);
        for (const MapCommanderPlacement& commander : country.commanders) {
            ++stacks;
            const bool fleet = commander.generalType == Generals::AdmiralType;
            std::vector<UnitsDataEntry> units;
            // The entry number is taken from the list's size before the push, so skipped kinds
            // leave no gap: quantities 10, 0 and 4 give entries 1 and 2.
            auto add = [&](int type, int quantity) {
                if (quantity > 0) units.push_back({static_cast<int>(units.size()) + 1, id, type, quantity});
            };
            // The tables differ in length, so both are turned into spans to give the choice a
            // single type. Any commander type other than admiral gets the army table.
            for (const StartingForce& f :
                 fleet ? std::span<const StartingForce>(kFleet) : std::span<const StartingForce>(kArmy))
                add(f.type, (human ? f.human : f.computer)(difficulty));
            // A commander shares its stack's number, which also goes into the lookup of its name.
            const int commanderID = stacks;
            const SharedList<SkillsDataEntry> noSkills = NewList<SkillsDataEntry>();
            const SharedList<UnitsDataEntry> nothingAboard = NewList<UnitsDataEntry>();
            map.PlaceAdaptableUnitOnTile(commander.cell, stacks, id, commanderID, commander.generalType,
                                         Generals::GetGeneralText(commander.generalType, commanderID), 0, 0, noSkills,
                                         0, 1, 0, 1, NewList(std::move(units)), false, 0, 0, 0, "", 0, 0, noSkills, 0,
                                         0, 0, 0, nothingAboard, 0);
        }
    }
    // Sites have their own numbering from 1, in list order and whoever the owner is.
    int site = 0;
    for (const MapSitePlacement& s : positions->sites) {
        ++site;
        // The level 1 passed here and the 1 in each garrison lookup must change together.
        map.PlaceAdaptableResourceOnTile(s.cell, site, s.owner, s.kindMin, 1,
                                         ResourcesManager::GetResourceTechnologyLevelDefendingTroops(1),
                                         ResourcesManager::GetResourceTechnologyLevelDefendingAPCs(1),
                                         ResourcesManager::GetResourceTechnologyLevelDefendingTanks(1),
                                         ResourcesManager::GetResourceTechnologyLevelDefendingAntiAir(1),
                                         ResourcesManager::GetFactoryResourceText(s.kindMin));
    }
    return true;
}

}  // namespace startpositions
