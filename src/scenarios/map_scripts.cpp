/*
 * Lays a new game's starting position on a map from its placement data. Maps::loadMapData picks a
 * script by map number, the script calls RunSetUpRecipe, and a Recipe then walks the countries in
 * their listed order, handing mines, city, owned cells, commanders and sites to the map manager,
 * with the neutral sites last. Army sizes and main city levels come from the difficulty, except on
 * the tutorial map, where they are fixed. Running numbers and random draws follow the placement
 * order, so moving a step changes the map that results.
 */
#include "scenarios/map_scripts.h"

#include <array>
#include <vector>

#include "localisation/language.h"
#include "map/map_manager.h"
#include "map/map_tallies.h"
#include "rules/cities.h"
#include "rules/constants_general.h"
#include "rules/difficulty.h"
#include "rules/generals.h"
#include "rules/maps.h"
#include "rules/maps_placements.h"
#include "rules/resources_manager.h"
#include "state/functions.h"
#include "state/kinds.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"

namespace gridfront {
namespace {

struct Group {
    int type = 0;
    int quantity = 0;
};

// A starting stack: its unit groups in placement order and the experience its commander has.
struct Army {
    std::vector<Group> groups;
    int experienceGot = 0;
};

// The recipe's army (types 1..5) or fleet (types 11..14) of a country at a difficulty.
Army RecipeArmy(int generalType, bool human, int d) {
    namespace D = Difficulty;
    // The commander's type alone decides between ships and land units. Each list is in the order
    // in which PlaceCommander numbers the groups, so reordering a list changes the group numbers.
    if (generalType == Generals::AdmiralType) {
        if (human)
            return {{{unit::TransportShips, D::SetStartHumanMapUnitTransportShips(d)},
                     {unit::Battleships, D::SetStartHumanMapUnitBattleships(d)},
                     {unit::AircraftCarriers, D::SetStartHumanMapUnitAircraftCarriers(d)},
                     {unit::Submarines, D::SetStartHumanMapUnitSubmarines(d)}}};
        return {{{unit::TransportShips, D::SetStartAIMapUnitTransportShips(d)},
                 {unit::Battleships, D::SetStartAIMapUnitBattleships(d)},
                 {unit::AircraftCarriers, D::SetStartAIMapUnitAircraftCarriers(d)},
                 {unit::Submarines, D::SetStartAIMapUnitSubmarines(d)}}};
    }
    if (human)
        return {{{unit::Troops, D::SetStartHumanMapUnitTroops(d)},
                 {unit::ArmoredVehicles, D::SetStartHumanMapUnitAPCs(d)},
                 {unit::Tanks, D::SetStartHumanMapUnitTanks(d)},
                 {unit::Artillery, D::SetStartHumanMapUnitArtillery(d)},
                 {unit::AntiAir, D::SetStartHumanMapUnitAntiAir(d)}}};
    return {{{unit::Troops, D::SetStartAIMapUnitTroops(d)},
             {unit::ArmoredVehicles, D::SetStartAIMapUnitAPCs(d)},
             {unit::Tanks, D::SetStartAIMapUnitTanks(d)},
             {unit::Artillery, D::SetStartAIMapUnitArtillery(d)},
             {unit::AntiAir, D::SetStartAIMapUnitAntiAir(d)}}};
}

// The tutorial's fixed armies, whatever the difficulty: the human's first general is a veteran
// with a full army, its second brings troops and tanks, the computer's one general a small force.
Army TutorialArmy(int country, std::size_t commander) {
    // The commander argument is the position in the country's list, counted from 0, not a
    // general's id.
    if (country == 1 && commander == 0)
        return {{{unit::Troops, 5000}, {unit::ArmoredVehicles, 500}, {unit::Tanks, 250}, {unit::Artillery, 200},
                 {unit::AntiAir, 50}},
                500000};
    // Every later commander of country 1 gets this army, and its experience stays at the default
    // 0.
    if (country == 1) return {{{unit::Troops, 5000}, {unit::Tanks, 500}}};
    return {{{unit::Troops, 1000}, {unit::Tanks, 100}, {unit::AntiAir, 20}}};
}

constexpr int kTutorialMap = 1;
constexpr int kTutorialCityLevel = 1;

// One run of the recipe: the running numbers of stacks, unit groups and sites count over the whole
// map in placement order, and the random draws (commander ids, then site kinds) come in that order.
class Recipe {
public:
    // Publishes the player's language globally and keeps a copy, which PlaceCommander and
    // PlaceSite use when they prepare the names stored on the map.
    Recipe(MapManager& map, int mapNumber)
        : map_(map), state_(map.State()), tutorial_(mapNumber == kTutorialMap) {
        Language::GlobalLanguageVariable = SaveManager::PlayerSettings().langID;
        language_ = Language::GlobalLanguageVariable;
    }

    // For each country the order is mines, main city, owned cells, commanders, then its own sites.
    // Commander ids and site kinds are therefore drawn country by country, not in two passes over
    // the map.
    void Run(const MapStartingPositions& start) {
        for (const MapCountryPlacement& country : start.countries) {
            const int n = country.country;
            // The difficulty and the country name are read from Z after this call, so it has to
            // come first for each country, and the player records must exist before the recipe
            // runs.
            state_.getPlayerDataZ(n);
            const int d = state_.Z.GameDifficulty;
            for (const Cell& mine : country.mines) map_.PlaceAdaptableMineOnTile(mine, n, 1);
            PlaceMainCity(country.city, n, d);
            for (const Cell& owned : country.owned) map_.PlaceAdaptableEmptyTile(owned, n);
            // The index matters to the tutorial armies only; elsewhere the commander's type and
            // the difficulty settle the army.
            for (std::size_t k = 0; k < country.commanders.size(); ++k) {
                const MapCommanderPlacement& commander = country.commanders[k];
                PlaceCommander(commander, n,
                               tutorial_ ? TutorialArmy(n, k) : RecipeArmy(commander.generalType, n == 1, d));
            }
            // The whole site list is scanned for each country, so site numbers are grouped by
            // owner. With countries 1 and 2 and listed owners 0, 2, 1, the site of country 1
            // becomes number 1, that of country 2 number 2 and the neutral one number 3.
            for (const MapSitePlacement& site : start.sites)
                if (site.owner == n) PlaceSite(site);
        }
        // Owner 0 marks a neutral site. A site whose owner is neither 0 nor a listed country is
        // not placed by either loop.
        for (const MapSitePlacement& site : start.sites)
            if (site.owner == 0) PlaceSite(site);
    }

private:
    void PlaceMainCity(const Cell& cell, int n, int d) {
        // The tutorial test comes first, so its fixed level applies to the human and the computer
        // alike.
        const int level = tutorial_ ? kTutorialCityLevel
                          : n == 1  ? Difficulty::SetStartHumanMapMainCityLevel(d)
                                    : Difficulty::SetStartAIMapMainCityLevel(d);
        // The city starts with the full garrison that its level has room for, the same figures
        // that cap later garrison purchases.
        map_.PlaceAdaptableCityOnTile(cell, n, state_.Z.CountryName, level,
                                      Cities::GetCityTechnologyLevelDefendingTroops(level),
                                      Cities::GetCityTechnologyLevelDefendingAPCs(level),
                                      Cities::GetCityTechnologyLevelDefendingTanks(level),
                                      Cities::GetCityTechnologyLevelDefendingArtillery(level),
                                      Cities::GetCityTechnologyLevelDefendingAntiAir(level), true, n, 0, 1, 0);
    }

    void PlaceCommander(const MapCommanderPlacement& commander, int n, const Army& army) {
        auto groups = NewList<UnitsDataEntry>();
        // Group numbers rise before use and carry on from stack to stack: if the first commander
        // has five groups they take 1 to 5, and the next commander starts at 6. A group with
        // quantity 0 still takes a number.
        for (const Group& g : army.groups) groups->push_back({++groupID_, n, g.type, g.quantity});
        // Read again for every commander, so that the id choice below works from the commanders
        // already on the map. Reading it once before the loop would hide those placed during this
        // run.
        const auto onMap = CommandersOnMap(state_);
        const int type = commander.generalType;
        const int id = type == Generals::AdmiralType ? Generals::getFleetAdmiralID(onMap)
                                                     : Generals::getArmyGeneralID(onMap);
        const std::string name = Language::checkLanguageDirection(language_, Generals::GetGeneralText(type, id));
        // The stack number advances even when the cell has no terrain and nothing is placed.
        map_.PlaceAdaptableUnitOnTile(commander.cell, ++stackID_, n, id, type, name, 0, army.experienceGot,
                                      NewList<SkillsDataEntry>(), 0, Constants::GeneralBaseUnitsMovementAllow, 0,
                                      Constants::GeneralBaseUnitsAttacksAllow, groups, false, 0, 0, 0, "", 0, 0,
                                      NewList<SkillsDataEntry>(), 0, 0, 0, 0, NewList<UnitsDataEntry>(), 0);
    }

    // Places one site at level 1 with that level's full garrison. When the kind is open it is
    // drawn between the map's two bounds; generateNum takes the upper bound first.
    void PlaceSite(const MapSitePlacement& site) {
        // A kind the map fixes is taken as it stands, with no draw.
        const int kind = site.kindMin == site.kindMax ? site.kindMin : Functions::generateNum(site.kindMax, site.kindMin);
        constexpr int level = 1;
        const std::string name = Language::checkLanguageDirection(language_, ResourcesManager::GetResourceText(kind));
        // The site number rises with each call, for owned and neutral sites alike, so it is unique
        // within the run.
        map_.PlaceAdaptableResourceOnTile(site.cell, ++siteID_, site.owner, kind, level,
                                          ResourcesManager::GetResourceTechnologyLevelDefendingTroops(level),
                                          ResourcesManager::GetResourceTechnologyLevelDefendingAPCs(level),
                                          ResourcesManager::GetResourceTechnologyLevelDefendingTanks(level),
                                          ResourcesManager::GetResourceTechnologyLevelDefendingAntiAir(level), name);
    }

    MapManager& map_;
    Zorv_Handler& state_;
    bool tutorial_;
    int language_ = 0;
    // Each holds the last number given out and is raised before use, so the first stack, group and
    // site are number 1. The counters are not reset by Run, so each run needs a new Recipe.
    int stackID_ = 0, groupID_ = 0, siteID_ = 0;
};

using Script = void (*)(MapManager&);
// Map N sits at index N - 1, so the order here is the map numbering. If kMaps grew without a new
// entry, the last slot would be a null pointer that loadMapData would call.
constexpr std::array<Script, kMaps> kScripts{
    &set_1_XS_TutorialMap::map,      &set_2_XS_VolcanoMap::map,        &set_3_S_MiddleIsland::map,
    &set_4_S_MiddleRichLand::map,    &set_5_XS_SunkenExpanse::map,     &set_6_XS_TheLakeCrossing::map,
    &set_7_XS_BrokenMaze::map,       &set_8_XS_InfernoSiege::map,      &set_9_XS_CoastalConflict::map,
    &set_10_XS_BridgeWars::map,      &set_11_XS_IcelandFront::map,     &set_12_XS_DesertStorm::map,
    &set_13_S_FrozenCommand::map,    &set_14_S_ScorchedCommand::map,   &set_15_S_TheGreatPlains::map,
    &set_16_N_EchoesOfConflict::map, &set_17_N_TheLastArmada::map,     &set_18_N_FrozenTundra::map,
    &set_19_N_HuntersCommand::map,   &set_20_N_DominionOfAsh::map,     &set_21_N_TheFourRealms::map,
    &set_22_L_KingdomsConflict::map, &set_23_L_TreacherousSea::map,
};

}  // namespace

// The shared body of all the map scripts. The Recipe lives for this call only, which starts the
// running numbers afresh for each map.
void RunSetUpRecipe(MapManager& mapManager, int mapNumber) {
    // A missing or damaged placements file is logged by its reader; the map then stays empty.
    const auto start = LoadStartingPositions(mapNumber);
    if (!start) return;
    Recipe(mapManager, mapNumber).Run(*start);
}

void Maps::loadMapData(MapManager& map, int mapNumber) {
    // A number outside the range places nothing. The test also keeps the unsigned index below from
    // wrapping when the number is 0 or negative.
    if (mapNumber < 1 || mapNumber > kMaps) return;
    kScripts[static_cast<std::size_t>(mapNumber - 1)](map);
}

}  // namespace gridfront
