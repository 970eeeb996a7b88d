/*
 * Starts a new game on a chosen map: it creates the player records, builds the map data and puts
 * cities, mines, commanders and resource sites on their starting cells. StartNewGameOnMap drives
 * it, and the order matters: the players must exist before placement, because placement reads each
 * country's difficulty and name from its record. The placement itself runs as a callback handed to
 * the map manager for its set-up. Country 1 is the human player throughout, and map 1 uses fixed
 * armies and city levels instead of the difficulty tables.
 */
#include "new_game_on_map.h"

#include <array>
#include <string>
#include <vector>

#include "localisation/language.h"
#include "map/map_manager.h"
#include "platform/log.h"
#include "rules/cities.h"
#include "rules/difficulty.h"
#include "rules/flags.h"
#include "rules/generals.h"
#include "rules/maps.h"
#include "rules/resources_manager.h"
#include "state/database.h"
#include "state/functions.h"
#include "state/zorv_handler.h"

namespace gridfront::mapview {
namespace {

constexpr int kTutorialMap = 1;

// Unit type and quantity of one group of a starting stack.
struct Group {
    int type;
    int quantity;
};

// The tutorial's fixed stacks, in placement order (it uses no difficulty values).
struct TutorialStack {
    int country;
    int experienceGot;
    std::vector<Group> groups;
};
// Entries are handed out by position, one for each commander placed, so their order must follow
// the order in which PlaceStartingPositions reaches the commanders. The list is built once, on the
// first call, and the reference stays valid afterwards.
const std::vector<TutorialStack>& TutorialStacks() {
    static const std::vector<TutorialStack> stacks = {
        {1, 500'000, {{1, 5000}, {2, 500}, {3, 250}, {4, 200}, {5, 50}}},
        {1, 0, {{1, 5000}, {3, 500}}},
        {2, 0, {{1, 1000}, {3, 100}, {5, 20}}},
    };
    return stacks;
}

// Land groups, types 1 to 5, with quantities from the human or the AI table for difficulty d.
std::vector<Group> Army(bool human, int d) {
    using namespace Difficulty;
    if (human)
        return {{1, SetStartHumanMapUnitTroops(d)},
                {2, SetStartHumanMapUnitAPCs(d)},
                {3, SetStartHumanMapUnitTanks(d)},
                {4, SetStartHumanMapUnitArtillery(d)},
                {5, SetStartHumanMapUnitAntiAir(d)}};
    return {{1, SetStartAIMapUnitTroops(d)},
            {2, SetStartAIMapUnitAPCs(d)},
            {3, SetStartAIMapUnitTanks(d)},
            {4, SetStartAIMapUnitArtillery(d)},
            {5, SetStartAIMapUnitAntiAir(d)}};
}

// The naval counterpart of Army, with types 11 to 14.
std::vector<Group> Fleet(bool human, int d) {
    using namespace Difficulty;
    if (human)
        return {{11, SetStartHumanMapUnitTransportShips(d)},
                {12, SetStartHumanMapUnitBattleships(d)},
                {13, SetStartHumanMapUnitAircraftCarriers(d)},
                {14, SetStartHumanMapUnitSubmarines(d)}};
    return {{11, SetStartAIMapUnitTransportShips(d)},
            {12, SetStartAIMapUnitBattleships(d)},
            {13, SetStartAIMapUnitAircraftCarriers(d)},
            {14, SetStartAIMapUnitSubmarines(d)}};
}

// Collects the ID and type of each commander already standing on a tile, so the next one can be
// picked with those in view. Tiles that are null or hold no units are skipped.
std::vector<Generals::CommanderOnMap> CommandersOnMap(const Zorv_Handler& state) {
    std::vector<Generals::CommanderOnMap> onMap;
    for (const auto& [key, tile] : state.mapTileData)
        if (tile && tile->UnitsID > 0) onMap.push_back({tile->UnitsGeneralID, tile->UnitsGeneralType});
    return onMap;
}

// The running numbers of one set-up.
struct Counters {
    // Stack and group are raised before use, so numbering starts at 1; tutorialStack is an index
    // and starts at 0.
    int stack = 0;
    int group = 0;
    std::size_t tutorialStack = 0;
};

// Builds the stack's groups, picks a commander and puts both on the cell. The counters are shared
// by all countries, so n must be the same object for the whole set-up.
void PlaceCommander(MapManager& map, const MapCommanderPlacement& at, int country, int difficulty, int mapNumber,
                    Counters& n) {
    Zorv_Handler& state = map.State();
    const bool admiral = at.generalType == Generals::AdmiralType;
    std::vector<Group> groups;
    int experienceGot = 0;
    // Once the fixed stacks are used up, a further commander on the tutorial map gets a stack by
    // difficulty like on any other map.
    if (mapNumber == kTutorialMap && n.tutorialStack < TutorialStacks().size()) {
        const TutorialStack& fixed = TutorialStacks()[n.tutorialStack++];
        groups = fixed.groups;
        experienceGot = fixed.experienceGot;
    } else {
        groups = admiral ? Fleet(country == 1, difficulty) : Army(country == 1, difficulty);
    }
    auto units = NewList<UnitsDataEntry>();
    // Group numbers run on across stacks: the three tutorial stacks get 1 to 5, 6 to 7 and 8 to
    // 10.
    for (const Group& g : groups) units->push_back({++n.group, country, g.type, g.quantity});
    // Read afresh for each placement, so that commanders placed a moment ago are counted.
    const auto onMap = CommandersOnMap(state);
    const int id = admiral ? Generals::getFleetAdmiralID(onMap) : Generals::getArmyGeneralID(onMap);
    const std::string name = Language::checkLanguageDirection(Language::GlobalLanguageVariable,
                                                              Generals::GetGeneralText(at.generalType, id));
    map.PlaceAdaptableUnitOnTile(at.cell, ++n.stack, country, id, at.generalType, name, 0, experienceGot,
                                 NewList<SkillsDataEntry>(), 0, 3, 0, 1, units, false, 0, 0, 0, "", 0, 0,
                                 NewList<SkillsDataEntry>(), 0, 0, 0, 0, NewList<UnitsDataEntry>(), 0);
}

void PlaceSite(MapManager& map, const MapSitePlacement& site, int resourceID) {
    // A kind the data fixes is not drawn.
    const int kind = site.kindMin == site.kindMax ? site.kindMin : Functions::generateNum(site.kindMax, site.kindMin);
    const std::string name =
        Language::checkLanguageDirection(Language::GlobalLanguageVariable, ResourcesManager::GetResourceText(kind));
    // The defending troops are those of level 1 for every site, whatever its owner or the
    // difficulty.
    map.PlaceAdaptableResourceOnTile(site.cell, resourceID, site.owner, kind, 1,
                                     ResourcesManager::GetResourceTechnologyLevelDefendingTroops(1),
                                     ResourcesManager::GetResourceTechnologyLevelDefendingAPCs(1),
                                     ResourcesManager::GetResourceTechnologyLevelDefendingTanks(1),
                                     ResourcesManager::GetResourceTechnologyLevelDefendingAntiAir(1), name);
}

}  // namespace

// Fills state.X once per player and adds it to the state, with player 1 as the human. A human flag
// outside 1..FlagCount is replaced by a drawn one.
void CreatePlayers(MapManager& map, const NewGameOptions& options) {
    Zorv_Handler& state = map.State();
    const int players = Maps::selectedMapPlayers(options.map);
    // One slot more than there are flags, so a flag number serves directly as the index; slot 0 is
    // never a flag.
    std::array<bool, Flags::FlagCount + 1> used{};
    for (int id = 1; id <= players; ++id) {
        int flag = options.humanFlag;
        if (id > 1 || flag < 1 || flag > Flags::FlagCount) {
            // Drawn until free; at most 12 countries hold flags, so the lowest free one ends a long run.
            flag = 0;
            for (int attempt = 0; attempt < 1000 && flag == 0; ++attempt) {
                const int drawn = Functions::generateNum(Flags::FlagCount, 1);
                if (!used[static_cast<std::size_t>(drawn)]) flag = drawn;
            }
            for (int f = 1; flag == 0 && f <= Flags::FlagCount; ++f)
                if (!used[static_cast<std::size_t>(f)]) flag = f;
        }
        // The human's flag is marked in the first round, so no later player can draw it.
        used[static_cast<std::size_t>(flag)] = true;
        // X is reused for each player, so it is cleared before the new values go in.
        Zorv_Handler::resetPlayerData(state.X);
        state.X.PlayerID = id;
        state.X.IsHuman = id == 1;
        state.X.PlayerFlag = flag;
        state.X.CountryName = Flags::flagText(flag);
        state.X.GameDifficulty = options.difficulty;
        state.X.TurnNumber = 1;
        state.X.GameMap = options.map;
        state.X.MapType = Maps::selectedMapType(options.map);
        state.X.MapNumberPlayers = players;
        state.X.MapResources = Maps::selectedMapResources(options.map);
        state.X.MapTotalTiles = Maps::selectedMapTotalTiles(options.map);
        state.X.Money = Difficulty::SetStartGameMoney(options.difficulty);
        state.addPlayerDataX();
    }
    // The loop leaves the last player in X; this goes back to the human.
    state.getPlayerDataX(1);
}

// Works country by country, and places unowned sites at the end.
void PlaceStartingPositions(MapManager& map, const MapStartingPositions& start) {
    Zorv_Handler& state = map.State();
    Counters n;
    for (const MapCountryPlacement& country : start.countries) {
        const int c = country.country;
        // Z must be switched to this country first: the difficulty and the city's name below come
        // from it.
        state.getPlayerDataZ(c);
        const int d = state.Z.GameDifficulty;
        for (const Cell& mine : country.mines) map.PlaceAdaptableMineOnTile(mine, c, 1);
        // The tutorial's cities start at level 1 on both sides; elsewhere the level depends on the
        // difficulty and on whether the country is the human's.
        const int level = start.map == kTutorialMap ? 1
                          : c == 1                  ? Difficulty::SetStartHumanMapMainCityLevel(d)
                                                    : Difficulty::SetStartAIMapMainCityLevel(d);
        map.PlaceAdaptableCityOnTile(
            country.city, c, state.Z.CountryName, level, Cities::GetCityTechnologyLevelDefendingTroops(level),
            Cities::GetCityTechnologyLevelDefendingAPCs(level), Cities::GetCityTechnologyLevelDefendingTanks(level),
            Cities::GetCityTechnologyLevelDefendingArtillery(level),
            Cities::GetCityTechnologyLevelDefendingAntiAir(level), true, c, 0, 1, 0);
        for (const Cell& cell : country.owned) map.PlaceAdaptableEmptyTile(cell, c);
        for (const MapCommanderPlacement& at : country.commanders) PlaceCommander(map, at, c, d, start.map, n);
        // A site's ID is its position in the list plus 1, not the order of placing. With owners 2,
        // 0, 1 the sites are placed as 3, 1, 2 and keep those IDs.
        for (std::size_t k = 0; k < start.sites.size(); ++k)
            if (start.sites[k].owner == c) PlaceSite(map, start.sites[k], static_cast<int>(k) + 1);
    }
    for (std::size_t k = 0; k < start.sites.size(); ++k)
        if (start.sites[k].owner == 0) PlaceSite(map, start.sites[k], static_cast<int>(k) + 1);
}

// The map number and the starting positions are checked before anything in the state is written.
// Failure returns false.
bool StartNewGameOnMap(MapManager& map, const NewGameOptions& options, CameraManager* camera,
                       const platform::Widget* topPanel, const platform::Widget* bottomPanel) {
    Zorv_Handler& state = map.State();
    const std::string name = Maps::selectedMapName(options.map);
    if (name.empty()) {
        platform::Log::Error("there is no map " + std::to_string(options.map));
        return false;
    }
    auto start = LoadStartingPositions(options.map);
    if (!start) return false;
    state.currentMapName = name;
    CreatePlayers(map, options);
    MapManager::CreateAndSaveMapData(state, options.map);
    // Without map data there is nothing to set up, so this is checked before SetupMap runs.
    if (!state.currentMapData) {
        platform::Log::Error("map " + name + " has no template");
        return false;
    }
    state.currentMapID = options.map;
    // The closure takes over the starting positions, so they live as long as the callback does;
    // the map is held by reference.
    map.loadMapData = [&map, start = std::move(*start)](int) { PlaceStartingPositions(map, start); };
    map.SetupMap(name, camera, topPanel, bottomPanel, nullptr, nullptr, true);
    // Cleared so that a later set-up does not place the starting positions again.
    map.loadMapData = nullptr;
    return true;
}

}  // namespace gridfront::mapview
