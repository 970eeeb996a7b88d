/*
 * Answers questions about the map for the movement phase by walking the whole cell store, or just
 * the eight neighbours of one cell, afresh on each call. The searches first gather the cells that
 * qualify and then pick one, mostly by straight-line distance, and give an empty result when
 * nothing qualifies. War tests read the relation row in the shared Attacker copy, so the acting
 * country must be loaded there first. Two functions also overwrite shared copies: ranking enemies
 * reloads Y, and working out a stack's reach reloads Attacker.
 */
#include "turn/pass_turn_movement_targets.h"

#include <cmath>
#include <limits>
#include <vector>

#include "combat/diplomacy.h"
#include "map/cell_store.h"
#include "map/map_manager.h"
#include "map/map_tallies.h"
#include "platform/random.h"
#include "rules/generals.h"
#include "rules/maps.h"
#include "rules/resources_manager.h"
#include "state/kinds.h"
#include "state/zorv_handler.h"

namespace gridfront::PassTurnMovement {

namespace {

// Compared inclusively: a stack offset by 3 and 4 cells is exactly 5 away and counts, one offset
// by 4 and 4 is about 5.66 away and does not.
constexpr float kThreatRadius = 5.0f;
constexpr float kBorderThreatRadius = 3.0f;
// Measured from the main city to the resource site, not from the stack that is looking for a
// target.
constexpr float kNearMainCity = 10.0f;

// Whose wars these are depends on the row loaded in the Attacker copy; playerID is only the other
// side. A function that takes its own player id still gets its war answers from that copy.
bool AtWar(const Zorv_Handler& s, int playerID) {
    return Diplomacy::IsAtWarWith(playerID, &s.Attacker.countryRelationsID);
}

bool HoldsMainCity(const MapTileEntry& tile) {
    for (const CitiesDataEntry& c : Items(tile.CitiesData))
        if (c.CityMain) return true;
    return false;
}

template <class F>
bool AnyNeighbour(const Cell& centre, F&& test) {
    // ForEach cannot be stopped early, so the flag does it: once a neighbour has passed, the short
    // circuit skips the test for the rest.
    bool found = false;
    Neighbours{centre}.ForEach([&](const Cell& c) { found = found || test(c); });
    return found;
}

// The cell of `candidates` nearest to `from`; only a strictly smaller distance replaces the one held.
std::optional<Cell> Nearest(const std::vector<Cell>& candidates, const Cell& from) {
    // Stays empty when there are no candidates, which is how the searches built on this report
    // that nothing was found.
    std::optional<Cell> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Cell& c : candidates) {
        const float d = Distance(from, c);
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

// The cells of the store whose entry passes the test, in store order.
template <class F>
std::vector<Cell> CellsWhere(const MapStore& store, F&& test) {
    std::vector<Cell> cells;
    for (auto it = store.mapTileData.begin(); it != store.mapTileData.end(); ++it) {
        // Entries can be null and the test takes a reference, so the null check has to come first.
        if (!it->second || !test(*it->second)) continue;
        if (auto cell = it.cell()) cells.push_back(*cell);
    }
    return cells;
}

// The integer division rounds down, which slightly favours sites at the threshold: a sum of 1,000
// over 18 kinds gives 55, so a kind costing 55 counts as valuable although the exact mean is about
// 55.6.
int AverageResourceBaseCost() {
    int sum = 0;
    for (int kind = 1; kind <= ResourcesManager::ResourceKinds; ++kind) sum += ResourcesManager::GetResourceBaseCost(kind);
    return sum / ResourcesManager::ResourceKinds;
}

// Only the first site of the cell is priced; a cell with an empty site list is worth 0.
int SiteValue(const MapTileEntry& tile) {
    const auto& sites = Items(tile.ResourcesData);
    return sites.empty() ? 0 : ResourcesManager::GetResourceBaseCost(sites.front().ResourceType);
}

}  // namespace

float Distance(const Cell& a, const Cell& b) {
    // The squares are summed in 64 bits and only the sum is turned into a float, so large offsets
    // do not overflow.
    const long long dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(static_cast<float>(dx * dx + dy * dy + dz * dz));
}

std::optional<Cell> GetMainCityPosition(const MapStore& store, int playerID) {
    for (auto it = store.mapTileData.begin(); it != store.mapTileData.end(); ++it) {
        const TilePtr& tile = it->second;
        // The owner of the cell decides, so a main city standing on a cell another country holds
        // is not found for its former owner.
        if (tile && tile->Ownership == playerID && HoldsMainCity(*tile))
            if (auto cell = it.cell()) return cell;
    }
    return std::nullopt;
}

bool IsMainCityThreatened(const Zorv_Handler& s, int playerID) {
    const auto mainCity = GetMainCityPosition(s, playerID);
    // Without a main city there is nothing to threaten, so callers see the same answer as for a
    // country at peace.
    if (!mainCity) return false;
    for (auto it = s.mapTileData.begin(); it != s.mapTileData.end(); ++it) {
        const TilePtr& tile = it->second;
        // The owner of the stack is tested, not the owner of the cell: an enemy stack on unowned
        // or even on the player's own ground counts, an enemy cell without a stack does not.
        if (!tile || tile->UnitsID <= 0 || !AtWar(s, tile->UnitsOwnership)) continue;
        const auto cell = it.cell();
        if (cell && Distance(*cell, *mainCity) <= kThreatRadius) return true;
    }
    return false;
}

int FindStrongestEnemyPlayerID(Zorv_Handler& s, int myPlayerID) {
    // One walk of the map for every country's activity and power: nothing here moves a cell.
    const TallyPass tallies(s);
    int best = -1;
    int bestPower = 0;
    // Both this bound and the war test come from the Attacker copy, so it must hold the acting
    // country before the call.
    for (int p = 1; p <= s.Attacker.MapNumberPlayers; ++p) {
        if (p == myPlayerID || !tallies.IsPlayerActive(p) || !AtWar(s, p)) continue;
        s.getPlayerDataY(p);
        // With powers of 300, 500 and 500 for countries 2, 3 and 4, country 3 is kept, since 4 is
        // not strictly stronger.
        if (s.Y.totalPower > bestPower) {
            best = p;
            bestPower = s.Y.totalPower;
        }
    }
    return best;
}

bool IsTileDefendingMainCity(const MapStore& store, const Cell& tilePos, int playerID) {
    const auto mainCity = GetMainCityPosition(store, playerID);
    // A diagonal neighbour is about 1.41 away and therefore fails.
    return mainCity && Distance(tilePos, *mainCity) <= 1.0f;
}

bool IsBorderTile(const MapStore& store, const Cell& tilePos, int playerID) {
    return AnyNeighbour(tilePos, [&](const Cell& c) {
        const TilePtr& n = GetTileInfo(store, c);
        // Unowned neighbours and cells without an entry do not make a border. The owner of the
        // centre cell is not checked here; a caller that needs an own cell must test that itself.
        return n && n->Ownership > 0 && n->Ownership != playerID;
    });
}

bool IsAdjacentToFriendlyTerritory(const MapStore& store, const Cell& tilePos, int playerID) {
    return AnyNeighbour(tilePos, [&](const Cell& c) {
        const TilePtr& n = GetTileInfo(store, c);
        return n && n->Ownership == playerID;
    });
}

bool HasAdjacentSeaTile(const Zorv_Handler& s, const Cell& pos) {
    return AnyNeighbour(pos, [&](const Cell& c) { return Maps::IsTileSea(s.currentMapName, c); });
}

bool IsChokePoint(const MapManager& map, const Cell& tilePos) {
    const std::string& mapName = map.State().currentMapName;
    int open = 0;
    Neighbours{tilePos}.ForEach([&](const Cell& c) {
        if (map.HasBaseTile(c) && !Maps::IsTileUnwalkable(mapName, c)) ++open;
    });
    // Cells at the rim of the map have fewer neighbours to begin with: in a corner of a
    // rectangular map at most three can be open, so it always qualifies, while a straight edge
    // with five needs two of them blocked.
    return open < 4;
}

std::optional<Cell> FindNearestThreatenedBorder(const MapStore& store, int playerID) {
    // At this point these are all the cells the player owns; the loop below keeps the ones that
    // touch another country.
    const std::vector<Cell> border = CellsWhere(store, [&](const MapTileEntry& t) { return t.Ownership == playerID; });
    std::vector<Cell> ownBorder;
    for (const Cell& c : border)
        if (IsBorderTile(store, c, playerID)) ownBorder.push_back(c);
    const std::vector<Cell> foreignStacks =
        CellsWhere(store, [&](const MapTileEntry& t) { return t.UnitsID > 0 && t.UnitsOwnership != playerID; });

    std::optional<Cell> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Cell& b : ownBorder) {
        for (const Cell& f : foreignStacks) {
            const float d = Distance(b, f);
            // The first test keeps the closest pair so far, the second the limit: a pair offset by
            // 2 and 2 (about 2.83) qualifies, one offset by 3 and 1 (about 3.16) does not.
            if (d < bestDistance && d <= kBorderThreatRadius) {
                bestDistance = d;
                best = b;
            }
        }
    }
    return best;
}

std::optional<Cell> FindNearestFriendlyArmy(const MapStore& store, const Cell& unitPos, int playerID, int type) {
    std::vector<Cell> armies = CellsWhere(
        store, [&](const MapTileEntry& t) { return t.UnitsOwnership == playerID && t.UnitsGeneralType == type; });
    // The searching stack may match its own filter, and at distance 0 it would win every time.
    std::erase(armies, unitPos);
    return Nearest(armies, unitPos);
}

std::optional<Cell> FindNearestNeutralObjective(const Zorv_Handler& s, const Cell& startPos) {
    std::vector<Cell> emptyLand, sites, cities;
    std::vector<TilePtr> siteEntries;
    for (auto it = s.mapTileData.begin(); it != s.mapTileData.end(); ++it) {
        const TilePtr& t = it->second;
        if (!t || t->Ownership != 0 || !t->IsWalkable || t->IsSeaTile) continue;
        const auto cell = it.cell();
        if (!cell) continue;
        // The order of the branches settles mixed cells: one with both a site and a city is filed
        // as a site.
        if (t->CityID == 0 && t->ResourceID == 0) {
            emptyLand.push_back(*cell);
        } else if (t->ResourceID > 0) {
            sites.push_back(*cell);
            // Kept index for index with the site cells, because the grouping below looks up the
            // value of site i here; the two lists must grow together.
            siteEntries.push_back(t);
        } else if (t->CityID > 0) {
            cities.push_back(*cell);
        }
    }
    // The kinds are ranked before distance: empty land 30 cells away is chosen over a resource
    // site 2 cells away.
    if (!emptyLand.empty()) return Nearest(emptyLand, startPos);
    if (!sites.empty()) {
        const auto mainCity = GetMainCityPosition(s, s.Attacker.PlayerID);
        // Nearness to the main city cannot be judged without one, so plain distance from the start
        // decides.
        if (!mainCity) return Nearest(sites, startPos);
        // Near and valuable first, then near, then valuable, then the rest.
        const int average = AverageResourceBaseCost();
        std::vector<Cell> groups[4];
        for (std::size_t i = 0; i < sites.size(); ++i) {
            const bool near = Distance(sites[i], *mainCity) <= kNearMainCity;
            const bool valuable = SiteValue(*siteEntries[i]) >= average;
            // Gives 0 for near and valuable, 1 for near only, 2 for valuable only and 3 for
            // neither. A cheap site 8 cells from the main city (group 1) thus beats a valuable one
            // 12 cells away (group 2).
            groups[(near ? 0 : 2) + (valuable ? 0 : 1)].push_back(sites[i]);
        }
        for (const auto& group : groups)
            if (!group.empty()) return Nearest(group, startPos);
    }
    return Nearest(cities, startPos);
}

std::optional<Cell> FindNearestNeutralSeaTile(const MapStore& store, const Cell& startPos) {
    return Nearest(
        CellsWhere(store, [](const MapTileEntry& t) { return t.Ownership == 0 && t.IsWalkable && t.IsSeaTile; }),
        startPos);
}

std::vector<Cell> EnemyCoastCells(const Zorv_Handler& s, int playerID) {
    std::vector<Cell> coast;
    for (auto it = s.mapTileData.begin(); it != s.mapTileData.end(); ++it) {
        const TilePtr& t = it->second;
        if (!t || t->Ownership <= 0 || t->Ownership == playerID || !AtWar(s, t->Ownership) || t->IsSeaTile) continue;
        const auto cell = it.cell();
        // The sea test goes to the map's own table, so a coast is recognised even where the store
        // has no entry for the water beside it.
        if (cell && HasAdjacentSeaTile(s, *cell)) coast.push_back(*cell);
    }
    return coast;
}

std::optional<Cell> DrawEnemyCoast(const std::vector<Cell>& coast) {
    std::optional<Cell> best;
    float bestKey = std::numeric_limits<float>::max();
    for (const Cell& c : coast) {
        // One draw per cell gives each the same chance wherever it lies. The random sequence moves
        // on by the length of the list, even when it holds a single cell.
        const float key = platform::Random::Range(0.0f, 1.0f);
        if (!best || key < bestKey) {
            bestKey = key;
            best = c;
        }
    }
    return best;
}

std::optional<Cell> FindNearestEnemyCoast(const Zorv_Handler& s, int playerID) {
    // No start cell is involved, and two calls on an unchanged map can give different cells, so a
    // caller that wants a lasting target has to keep the result.
    return DrawEnemyCoast(EnemyCoastCells(s, playerID));
}

std::optional<Cell> FindHighestValueEnemyTarget(Zorv_Handler& s, int playerID) {
    const int enemy = FindStrongestEnemyPlayerID(s, playerID);
    // The strongest enemy may hold no main city; the search then falls through to the walk below
    // instead of giving up.
    if (enemy != -1)
        if (auto city = GetMainCityPosition(s, enemy)) return city;
    std::optional<Cell> anyCity;
    for (auto it = s.mapTileData.begin(); it != s.mapTileData.end(); ++it) {
        const TilePtr& t = it->second;
        if (!t || t->CityID <= 0 || !AtWar(s, t->Ownership)) continue;
        if (HoldsMainCity(*t))
            if (auto cell = it.cell()) return cell;
        // Only remembered, not returned, because a main city further on in the store still takes
        // precedence.
        if (!anyCity) anyCity = it.cell();
    }
    // A country that lost its main city plays no more but stays in the game while it holds a
    // captured city; with only such countries left to fight, their first city is the target, or
    // the armies would have nothing to march on and the game could never end.
    return anyCity;
}

int GetUnitTotalAttackRange(Zorv_Handler& s, const MapTileEntry* unitTile) {
    if (!unitTile || !unitTile->UnitsData) return 0;
    // Must come before the technologies are read. It replaces whichever country the Attacker copy
    // held, so asking about another country's stack changes whose data later code finds there.
    s.getAttackerPlayerData(unitTile->UnitsOwnership);
    const PlayerCopy& a = s.Attacker;
    std::vector<int> types;
    int range = 0;
    for (const UnitsDataEntry& u : *unitTile->UnitsData) {
        // Every kind is listed, including those without a reach of their own, because the
        // commander's extra range is worked out from the whole mix.
        types.push_back(u.UnitType);
        int reach = 0;
        switch (u.UnitType) {
            case unit::Artillery:
                reach = std::max(0, a.TechArtillery + 1);
                break;
            case unit::Battleships:
                reach = 3 * a.TechBattleships + 3;
                break;
            case unit::Submarines:
                reach = 2 * a.TechSubmarines;
                break;
            case unit::AircraftCarriers:
                reach = 2 * a.TechAircraftCarriers + 3;
                break;
            default:
                break;
        }
        // Reaches do not add up: artillery at technology 2 (3 cells) beside battleships at
        // technology 1 (6 cells) gives 6.
        range = std::max(range, reach);
    }
    // A commander's skill extends a reach but cannot create one, so a stack without striking
    // kinds, or with only submarines at technology 0, stays at 0.
    if (range == 0) return 0;
    std::vector<Generals::SkillHeld> skills;
    for (const SkillsDataEntry& k : Items(unitTile->UnitsGeneralSkills)) skills.push_back({k.SkillType, k.SkillLevel});
    return range + Generals::GetSkillExtraRange(skills, types);
}

}  // namespace gridfront::PassTurnMovement
