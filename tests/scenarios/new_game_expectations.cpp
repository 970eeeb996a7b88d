/*
 * Compares a saved new game with hand-written tables and the map's starting positions, and reports
 * differences as test failures. ExpectNewGame goes through the countries, their relations, the
 * market and finally the map record, whose placements are walked in the order the starting
 * positions list them. That order matters, because stack, group and site numbers are expected to
 * count up along it. Values drawn at random are checked by range and uniqueness, or by working
 * back from the saved result, so no seed is needed. A fatal check ends only the helper it stands
 * in, and the later sections still run.
 */
#include "new_game_expectations.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "localisation/language.h"
#include "rules/flags.h"
#include "rules/generals.h"
#include "rules/maps.h"
#include "rules/maps_placements.h"
#include "rules/resources_manager.h"
#include "state/working_copy.h"

namespace gridfront {
// Unit groups print as their four numbers in a failure.
void PrintTo(const UnitsDataEntry& u, std::ostream* os) {
    *os << "{id " << u.UnitDesignatedID << ", owner " << u.UnitOwnership << ", type " << u.UnitType << ", quantity "
        << u.UnitQuantity << "}";
}
}  // namespace gridfront

namespace gridfront::scenariotest {
namespace {

using XY = std::pair<int, int>;
// Leaves out z, since placements are looked up again at z 0; the pair also brings the ordering
// that std::map and std::set keys need.
XY Of(const Cell& c) { return {c.x, c.y}; }
std::string Where(const Cell& c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

// A unit type and how many of it, without the running id and the owner, which ExpectPlacements
// adds when it compares.
struct Group {
    int type, quantity;
};

// The groups of commander k of country n: the tutorial's fixed armies, else the difficulty's.
std::vector<Group> ExpectedGroups(int map, int n, std::size_t k, int generalType, int d) {
    // Map 1 ignores difficulty and general type. k counts from 0, so country 1's first commander
    // has five groups, its others two, and commanders of other countries three.
    if (map == 1) {
        if (n == 1 && k == 0) return {{1, 5000}, {2, 500}, {3, 250}, {4, 200}, {5, 50}};
        if (n == 1) return {{1, 5000}, {3, 500}};
        return {{1, 1000}, {3, 100}, {5, 20}};
    }
    std::vector<Group> groups;
    // General type 2 commands a fleet, whose four columns become unit types 11 to 14. For the
    // human at difficulty 3 that gives 15 of type 11 and 3 each of types 12, 13 and 14.
    if (generalType == 2) {
        const auto& fleet = n == 1 ? kHumanFleet[static_cast<std::size_t>(d)] : kComputerFleet[static_cast<std::size_t>(d)];
        for (int i = 0; i < 4; ++i) groups.push_back({11 + i, fleet[static_cast<std::size_t>(i)]});
    } else {
        // Land columns become unit types 1 to 5. Row 0 of the tables is an empty filler, so d has
        // to be 1 to 5.
        const auto& army = n == 1 ? kHumanArmy[static_cast<std::size_t>(d)] : kComputerArmy[static_cast<std::size_t>(d)];
        for (int i = 0; i < 5; ++i) groups.push_back({1 + i, army[static_cast<std::size_t>(i)]});
    }
    return groups;
}

// Defenders of a city, in the order in which the city check lists the saved fields.
struct CityGarrison {
    int troops, apcs, tanks, artillery, antiAir;
};
CityGarrison GarrisonAt(int level) {
    switch (level) {
        case 1: return {500, 25, 5, 0, 0};
        case 2: return {1000, 50, 10, 0, 0};
        case 3: return {2500, 100, 25, 0, 0};
        case 5: return {10000, 500, 100, 50, 50};
        // Level 4 is absent because kComputerCityLevel goes from 3 straight to 5. A new level in
        // that table needs a case here; until then the failure is recorded and the check goes on
        // with an empty garrison.
        default: ADD_FAILURE() << "no garrison written down for level " << level; return {};
    }
}

void ExpectPlayers(const GameStateData& game, int map, int d, int flag) {
    const int players = Maps::selectedMapPlayers(map);
    // Fatal, because the loop below indexes one row per country.
    ASSERT_EQ(static_cast<int>(game.tblPlayerData.size()), players);
    std::set<int> flags;
    const StartReserves& start = kReserves[static_cast<std::size_t>(d)];
    for (int i = 0; i < players; ++i) {
        const TblPlayerData& row = game.tblPlayerData[static_cast<std::size_t>(i)];
        SCOPED_TRACE("country " + std::to_string(i + 1));
        EXPECT_EQ(row.PlayerID, i + 1);
        EXPECT_EQ(row.GameMap, map);
        EXPECT_EQ(row.MapType, Maps::selectedMapType(map));
        EXPECT_EQ(row.MapNumberPlayers, players);
        EXPECT_EQ(row.MapResources, Maps::selectedMapResources(map));
        EXPECT_EQ(row.MapTotalTiles, Maps::selectedMapTotalTiles(map));
        EXPECT_EQ(row.IsHuman, i == 0 ? 1 : 0);
        // Only the human's flag is known beforehand. The other countries' flags are checked for
        // range, for not repeating and for matching the country name.
        if (i == 0) {
            EXPECT_EQ(row.Flag, flag);
        }
        EXPECT_TRUE(row.Flag >= 1 && row.Flag <= 100) << row.Flag;
        EXPECT_TRUE(flags.insert(row.Flag).second) << "flag " << row.Flag << " twice";
        EXPECT_EQ(row.CountryName, Flags::flagText(row.Flag));
        EXPECT_EQ(row.GameDifficulty, d);
        EXPECT_EQ(row.TurnNumber, 1);

        PlayerCopy c;
        // Money, stocks and technologies are saved packed in one field, so they are unpacked into
        // a working copy before being compared.
        c.Unpack(row.PlayerData);
        EXPECT_EQ(c.Money, start.money);
        // Unit types that have a starting reserve. A type missing from this map, such as 6 or 11,
        // must have a stock of 0.
        const std::map<int, int> stocks{{1, start.troops},    {2, start.apcs},    {3, start.tanks},
                                        {4, start.artillery}, {5, start.antiAir}, {9, start.interceptors}};
        for (int type = 1; type <= kUnitTypes; ++type) {
            const auto it = stocks.find(type);
            EXPECT_EQ(*c.UnitStock(type), it == stocks.end() ? 0 : it->second) << "unit type " << type;
        }
        // Blackout (6) and UzbekGuards (7) not yet, the SafeBank (8) for three turns, the rest at 1.
        for (int t = 1; t <= kTechnologies; ++t)
            EXPECT_EQ(*c.Technology(t), t == 6 || t == 7 ? 0 : t == 8 ? 3 : 1) << "technology " << t;
        for (int r = 1; r <= kResourceTypes; ++r) {
            EXPECT_EQ(c.Resources[static_cast<std::size_t>(r)], 0);
            EXPECT_EQ(c.Factories[static_cast<std::size_t>(r)], 0);
        }
        EXPECT_EQ(c.spyActionsUsed + c.spyAssassination + c.spyFactoriesHalted + c.warActionsUsed + c.warCommando +
                      c.warFactoriesHalted,
                  0);
    }
}

// The id and data columns are passed as pointers to members, so one check serves tables whose row
// types name them differently. Rows must be in country order, and each list has players + 1 zeros
// because it is indexed by country id from 1.
template <class Row, class Id, class Data>
void ExpectZeroRows(const std::vector<Row>& rows, Id id, Data data, int players, const char* what) {
    ASSERT_EQ(static_cast<int>(rows.size()), players) << what;
    for (int i = 0; i < players; ++i) {
        const Row& row = rows[static_cast<std::size_t>(i)];
        EXPECT_EQ(row.*id, i + 1) << what;
        EXPECT_EQ(row.*data, std::vector<int>(static_cast<std::size_t>(players) + 1, 0)) << what << " of " << i + 1;
    }
}

void ExpectRelations(const GameStateData& game, int map) {
    const int players = Maps::selectedMapPlayers(map);
    ASSERT_EQ(static_cast<int>(game.tblCountryRelations.size()), players);
    for (int x = 1; x <= players; ++x) {
        const auto& row = game.tblCountryRelations[static_cast<std::size_t>(x - 1)];
        EXPECT_EQ(row.CRPlayerID, x);
        // Relations start at 5 towards others and 100 towards oneself, with slot 0 unused. For
        // country 2 of 3 the row is {0, 5, 100, 5}.
        std::vector<int> expected(static_cast<std::size_t>(players) + 1, 5);
        expected[0] = 0;
        expected[static_cast<std::size_t>(x)] = 100;
        EXPECT_EQ(row.CountryRelationsCountryData, expected) << "relations of " << x;
    }
    ExpectZeroRows(game.tblRelationsActions, &TblRelationsActions::RAPlayerID,
                   &TblRelationsActions::RelationsActionsData, players, "actions");
    ExpectZeroRows(game.tblRelationsNoSpyOffers, &TblRelationsNoSpyOffers::CountryID,
                   &TblRelationsNoSpyOffers::RelationsNoSpyOffersData, players, "no-spy pacts");
    ExpectZeroRows(game.tblRelationsResearchOffers, &TblRelationsResearchOffers::CountryID,
                   &TblRelationsResearchOffers::RelationsResearchOffersData, players, "research pacts");
    ExpectZeroRows(game.tblRelationsTradeOffers, &TblRelationsTradeOffers::CountryID,
                   &TblRelationsTradeOffers::RelationsTradeOffersData, players, "trade pacts");
    ExpectZeroRows(game.tblRelationsUnitedNationsOffers, &TblRelationsUnitedNationsOffers::CountryID,
                   &TblRelationsUnitedNationsOffers::RelationsUnitedNationsOffersData, players, "united nations");
    EXPECT_TRUE(game.tblRelationsAgreements.empty());
    EXPECT_TRUE(game.tblRelationsNews.empty() && game.tblSpyNews.empty() && game.tblWarNews.empty());
}

}  // namespace

void ExpectMarketRow(const TblMarket& m) {
    EXPECT_EQ(m.MarketID, 1);
    for (int r = 1; r <= kResourceTypes; ++r) {
        SCOPED_TRACE("resource " + std::to_string(r));
        const auto i = static_cast<std::size_t>(r);
        // The jitter is a whole-number division, so a base of 1,000 allows a starting price up to
        // 5 away from it.
        const int a = m.Available[i], base = ResourcesManager::GetResourceBaseCost(r), jitter = base / 200;
        EXPECT_TRUE(a >= 9999 && a <= 9999999) << a;
        // Before its one step the price lay within the jitter, below the base when plentiful.
        const int before = m.Price[i] - m.Change[i];
        const int largest = LargestMarketStep(a);
        // At the pivot no step is made, yet the jitter has still been applied, and on the
        // plentiful side: the price lies below the base.
        if (largest == 0) {
            EXPECT_EQ(m.Change[i], 0);
            EXPECT_TRUE(before >= base - jitter && before < base) << before;
        } else if (a >= 5000000) {
            // Plentiful goods must have become cheaper by at least 1. Where the largest step is 1,
            // both bounds meet and the change is exactly -1.
            EXPECT_TRUE(m.Change[i] <= -1 && m.Change[i] >= -largest) << m.Change[i];
            EXPECT_TRUE(before >= base - jitter && before < base) << before;
        } else {
            // Scarce goods mirror this: the step is upwards, and the price before it was above the
            // base by 1 up to the jitter.
            EXPECT_TRUE(m.Change[i] >= 1 && m.Change[i] <= largest) << m.Change[i];
            EXPECT_TRUE(before > base && before <= base + jitter) << before;
        }
    }
}

namespace {

void ExpectPlacements(const TblMapData& record, int map, int d) {
    const auto start = LoadStartingPositions(map);
    ASSERT_TRUE(start);
    const auto cells = record.TileData();
    const auto at = [&cells](const Cell& c) -> const MapTileEntry* {
        const TilePtr* found = cells.find(c);
        return found && *found ? found->get() : nullptr;
    };
    const int language = Language::GlobalLanguageVariable;
    std::map<XY, int> owner;  // every placement cell and the country that must hold it
    // Both counters run through the whole map and are not reset per country. If the first
    // commander has five groups, the second is stack 2 and its groups start at 6.
    int stack = 0, group = 0;
    // Ids are unique within a general type only, so 40 may occur once for type 1 and once for type
    // 2.
    std::set<XY> commanderIds;  // (type, id)
    for (const MapCountryPlacement& country : start->countries) {
        const int n = country.country;
        SCOPED_TRACE("country " + std::to_string(n));
        for (const Cell& mine : country.mines) {
            owner[Of(mine)] = n;
            const MapTileEntry* t = at(mine);
            ASSERT_TRUE(t) << "mine " << Where(mine);
            EXPECT_EQ(t->OverlayID, 4);
            // A mine has its cell to itself: no city, site or stack may share it.
            EXPECT_TRUE(t->CityID == 0 && t->ResourceID == 0 && t->UnitsID == 0);
        }
        owner[Of(country.city)] = n;
        const MapTileEntry* city = at(country.city);
        ASSERT_TRUE(city) << "city " << Where(country.city);
        // The tutorial and the human start at level 1 whatever the difficulty. A computer country
        // at difficulty 4 gets level 3, hence 2,500 troops, 100 APCs and 25 tanks.
        const int level = map == 1 || n == 1 ? 1 : kComputerCityLevel[static_cast<std::size_t>(d)];
        const CityGarrison g = GarrisonAt(level);
        EXPECT_EQ(city->CityID, n);
        EXPECT_EQ(city->OverlayID, 1);
        EXPECT_TRUE(city->IsWalkable && !city->IsSeaTile);
        ASSERT_EQ(city->CitiesData->size(), 1u);
        const CitiesDataEntry& c = city->CitiesData->front();
        EXPECT_EQ(c.CityDesignatedID, n);
        EXPECT_EQ(c.CityOwnership, n);
        EXPECT_EQ(c.CityLevel, level);
        EXPECT_EQ(std::vector<int>({c.CityDefendingTroops, c.CityDefendingAPCs, c.CityDefendingTanks,
                                    c.CityDefendingArtillery, c.CityDefendingAntiAir}),
                  std::vector<int>({g.troops, g.apcs, g.tanks, g.artillery, g.antiAir}));
        EXPECT_TRUE(c.CityMain);
        EXPECT_EQ(c.CityAttacksUsed, 0);
        EXPECT_EQ(c.CityAttacksAllow, 1);
        EXPECT_EQ(c.CityReinforcementCooldown, 0);
        // These cells carry nothing but an owner, so they are only noted here and checked in the
        // last loop.
        for (const Cell& cell : country.owned) owner[Of(cell)] = n;

        for (std::size_t k = 0; k < country.commanders.size(); ++k) {
            const MapCommanderPlacement& cm = country.commanders[k];
            owner[Of(cm.cell)] = n;
            const MapTileEntry* t = at(cm.cell);
            ASSERT_TRUE(t) << "commander " << Where(cm.cell);
            // The macro evaluates its arguments once, so the counter advances by one per commander
            // even when the comparison fails.
            EXPECT_EQ(t->UnitsID, ++stack);
            EXPECT_EQ(t->UnitsOwnership, n);
            EXPECT_EQ(t->UnitsGeneralType, cm.generalType);
            EXPECT_TRUE(t->UnitsGeneralID >= 1 && t->UnitsGeneralID <= 100) << t->UnitsGeneralID;
            EXPECT_TRUE(commanderIds.insert({cm.generalType, t->UnitsGeneralID}).second) << "commander id twice";
            // The id was drawn at random, so the expected name is looked up from the id on the
            // tile and turned for the current language just as the set-up does.
            EXPECT_EQ(t->UnitsGeneralName, Language::checkLanguageDirection(
                                               language, Generals::GetGeneralText(cm.generalType, t->UnitsGeneralID)));
            EXPECT_EQ(t->UnitsGeneralExperienceUsed, 0);
            // Only the first commander of country 1 on the tutorial map starts with experience.
            EXPECT_EQ(t->UnitsGeneralExperienceGot, map == 1 && n == 1 && k == 0 ? 500000 : 0);
            EXPECT_TRUE(t->UnitsGeneralSkills->empty());
            EXPECT_EQ(std::vector<int>({t->UnitsMovementUsed, t->UnitsMovementAllow, t->UnitsAttacksUsed,
                                        t->UnitsAttacksAllow}),
                      std::vector<int>({0, 3, 0, 1}));
            // The tile follows its commander: type 2 stands on sea, the others on land.
            EXPECT_EQ(t->IsSeaTile, cm.generalType == 2);
            EXPECT_TRUE(t->IsWalkable);
            EXPECT_EQ(t->OverlayID, 3);
            EXPECT_FALSE(t->IsCarryingUnit);
            EXPECT_TRUE(t->LoadedUnitData->empty());
            const auto groups = ExpectedGroups(map, n, k, cm.generalType, d);
            // Fatal, since the loop below indexes the saved groups by the expected count.
            ASSERT_EQ(t->UnitsData->size(), groups.size()) << "commander " << Where(cm.cell);
            for (std::size_t i = 0; i < groups.size(); ++i) {
                const UnitsDataEntry& u = (*t->UnitsData)[i];
                EXPECT_EQ(u, (UnitsDataEntry{++group, n, groups[i].type, groups[i].quantity}))
                    << "group " << i << " at " << Where(cm.cell);
            }
        }
    }
    for (std::size_t k = 0; k < start->sites.size(); ++k) {
        const MapSitePlacement& site = start->sites[k];
        // Written after the countries' cells, so where a site lies on a cell already listed, the
        // site's owner is the one expected.
        owner[Of(site.cell)] = site.owner;
        const MapTileEntry* t = at(site.cell);
        ASSERT_TRUE(t) << "site " << Where(site.cell);
        // Every map lists its countries' own sites first, so ids follow the list.
        const int id = static_cast<int>(k) + 1;
        EXPECT_EQ(t->ResourceID, id);
        EXPECT_EQ(t->OverlayID, 2);
        EXPECT_TRUE(t->IsWalkable && !t->IsSeaTile) << "site " << id;
        ASSERT_EQ(t->ResourcesData->size(), 1u);
        const ResourcesDataEntry& r = t->ResourcesData->front();
        EXPECT_EQ(r.ResourceDesignatedID, id);
        EXPECT_EQ(r.ResourceOwnership, site.owner);
        // Both ends are allowed, so a site whose kindMin equals its kindMax can hold just that one
        // kind.
        EXPECT_TRUE(r.ResourceType >= site.kindMin && r.ResourceType <= site.kindMax)
            << "site " << id << " kind " << r.ResourceType;
        EXPECT_EQ(r.ResourceLevel, 1);
        EXPECT_EQ(std::vector<int>({r.ResourceDefendingTroops, r.ResourceDefendingAPCs, r.ResourceDefendingTanks,
                                    r.ResourceDefendingAntiAir}),
                  std::vector<int>({1000, 100, 50, 25}));
    }
    // The record holds the placement cells and nothing else, each owned as placed.
    EXPECT_EQ(cells.size(), owner.size());
    // Ownership is compared last, once later entries have had their say over earlier ones. Finding
    // each expected cell, together with the equal sizes above, rules out extra cells in the
    // record.
    for (const auto& [xy, n] : owner) {
        const MapTileEntry* t = at(Cell{xy.first, xy.second, 0});
        ASSERT_TRUE(t);
        EXPECT_EQ(t->Ownership, n) << "owner of (" << xy.first << ", " << xy.second << ")";
    }
}

}  // namespace

int LargestMarketStep(int a) {
    // The pivot is tested first because it would otherwise fall into the band from 4,500,000 to
    // 5,499,998, which returns 1.
    if (a == 4999999) return 0;
    // Tested from the top down, so each line only needs its lower edge: 7,999,998 fails here and
    // gets 4 from the next one. Below the pivot the amounts grow again, up to 5 under 2,000,000.
    if (a >= 7999999) return 5;
    if (a >= 6999999) return 4;
    if (a >= 5999999) return 3;
    if (a >= 5499999) return 2;
    if (a >= 4500000) return 1;
    if (a >= 4000000) return 2;
    if (a >= 3000000) return 3;
    if (a >= 2000000) return 4;
    return 5;
}

void ExpectNewGame(const GameStateData& game, int map, int difficulty, int flag) {
    SCOPED_TRACE("map " + std::to_string(map) + ", difficulty " + std::to_string(difficulty));
    ExpectPlayers(game, map, difficulty, flag);
    ExpectRelations(game, map);
    // Fatal, because front() on an empty table is undefined; the map record is likewise checked
    // before it is dereferenced.
    ASSERT_EQ(game.tblMarket.size(), 1u);
    ExpectMarketRow(game.tblMarket.front());
    ASSERT_TRUE(game.tblMapData);
    const TblMapData& record = *game.tblMapData;
    EXPECT_EQ(record.MapID, map);
    EXPECT_EQ(record.MapType, Maps::selectedMapType(map));
    // The map's size is kept as text, so width and height are joined with an x to match it.
    EXPECT_EQ(std::to_string(record.Width) + "x" + std::to_string(record.Height), Maps::selectedMapSize(map));
    ExpectPlacements(record, map, difficulty);
}

}  // namespace gridfront::scenariotest
