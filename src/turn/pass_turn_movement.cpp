/*
 * Plays one computer country's movement phase as a coroutine that pauses after each successful
 * action. It draws one stance for the whole phase, lists the country's stacks strongest first, and
 * lets each act a few times: the Find functions gather options, MoveScoring rates them and the
 * best one is carried out on the map. The Attacker working copy, with its relation snapshot, must
 * hold the acting country, because the war tests here read it. The cell the last recorded action
 * started from is shared by all stacks of the phase and feeds the scoring of the next choice.
 */
#include "turn/pass_turn_movement.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "combat/diplomacy.h"
#include "map/cell_store.h"
#include "map/map_manager.h"
#include "map/map_tallies.h"
#include "map/move_step.h"
#include "platform/random.h"
#include "rules/difficulty.h"
#include "rules/maps.h"
#include "state/kinds.h"
#include "state/numbers.h"
#include "state/power.h"
#include "state/zorv_handler.h"
#include "turn/pass_turn_movement_targets.h"
#include "turn/pass_turn_unit_attacks.h"

namespace gridfront::PassTurnMovement {

namespace {

constexpr int kActionsPerStack = 5;
constexpr double kWaitAfterAction = 0.1;
// Bar for the early attack: a score of exactly 120 does not pass, and the attack then competes
// with the steps and other actions.
constexpr float kAttackAtOnce = 120.0f;
constexpr float kWorthDoing = 0.1f;
constexpr int kShipsToLoad = 20;
constexpr int kSkillPlaceMines = 1;
constexpr int kSkillFortify = 3;
constexpr int kAdmiral = 2;

// Reads the relation snapshot of the Attacker copy, so the answer is about whichever country was
// loaded there last.
bool AtWar(const Zorv_Handler& s, int playerID) {
    return Diplomacy::IsAtWarWith(playerID, &s.Attacker.countryRelationsID);
}

// The country a cell belongs to for an attack: its owner, else the owner of the stack on it.
int HostileOwner(const Zorv_Handler& s, const MapTileEntry& tile) {
    // One country alone is judged: on a cell owned by 3 where a stack of 4 stands, only the
    // relation with 3 counts. The stack's owner is asked only when the cell's owner is 0 or less.
    // A result of 0 means there is nobody to attack.
    const int owner = tile.Ownership > 0 ? tile.Ownership : tile.UnitsOwnership;
    return owner > 0 && AtWar(s, owner) ? owner : 0;
}

AIUnitMoveOption Option(const Cell& target, std::string_view description) {
    return {target, 0.0f, std::string(description)};
}

void Append(std::vector<AIUnitMoveOption>& to, std::vector<AIUnitMoveOption> more) {
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Every option scored; the highest score wins, the earlier one of equal scores.
const AIUnitMoveOption* ScoreAndPick(MapManager& map, const MapTileEntry& unit, AIStrategicStance stance,
                                     const LastMovedFrom& lastMoved, std::vector<AIUnitMoveOption>& options) {
    // One scorer serves the whole list, so what does not depend on the option is read once instead
    // of once per option.
    MoveScoring scoring(map, unit, stance, lastMoved);
    const AIUnitMoveOption* best = nullptr;
    for (AIUnitMoveOption& o : options) {
        scoring.Score(o);
        if (!best || o.Score > best->Score) best = &o;
    }
    // The pointer leads into the caller's vector, which must outlive it and must not grow or be
    // reordered meanwhile. It is null only for an empty list.
    return best;
}

// The stack steps onto the cell as a press of the player's would move it.
void StepOnto(MapManager& map, const MapTileEntry& unit, const Cell& target) {
    // The move is given just the target, so the id and the starting cell of the stack have to be
    // set as the selection first.
    map.selectedUnitID = unit.UnitsID;
    map.selectedUnitPosition = unit.TileLocation;
    map.MoveSelectedUnit(target);
}

// Walks the whole map and returns null once no cell carries the id, as after the stack has merged
// into another.
TilePtr StackWithID(const Zorv_Handler& s, int unitsID) {
    for (const auto& [key, tile] : s.mapTileData)
        if (tile && tile->UnitsID == unitsID) return tile;
    return nullptr;
}

}  // namespace

platform::Routine ProcessMovementPhase(MapManager& map, int playerID) {
    Zorv_Handler& s = map.State();
    if (!IsPlayerActive(s, playerID)) co_return;
    LastMovedFrom lastMoved;
    // The country is loaded before the stance is chosen, since that choice reads the number of
    // players, the power and the difficulty from the Attacker copy.
    s.getAttackerPlayerData(playerID);
    const AIStrategicStance stance = DetermineStrategicStance(s, playerID);

    // The stacks as the phase finds them, strongest first; one unloaded later is not among them.
    struct Listed {
        // Cells and powers are copied out because the actions change the map, and other code may
        // run during the pauses, so iterators into it could not be kept.
        Cell cell;
        int power;
    };
    std::vector<Listed> listed;
    for (auto it = s.mapTileData.begin(); it != s.mapTileData.end(); ++it) {
        const TilePtr& t = it->second;
        if (!t || t->UnitsOwnership != playerID || t->UnitsID <= 0) continue;
        if (auto cell = it.cell()) listed.push_back({*cell, Power::GetUnitStackMilitaryPower(t->UnitsData)});
    }
    // The stable sort keeps stacks of equal power in the map's own order.
    std::stable_sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) { return a.power > b.power; });

    for (const Listed& l : listed) {
        // The id is read when the stack's turn comes, not when the list was made: a stack that has
        // since left the cell or been merged away leaves no id there and is skipped.
        const TilePtr& held = GetTileInfo(s, l.cell);
        const int tracked = held ? held->UnitsID : 0;
        if (tracked <= 0) continue;
        for (int actions = 0; actions < kActionsPerStack; ++actions) {
            // The stack may have moved since: it is found by its id.
            const TilePtr unit = StackWithID(s, tracked);
            if (!unit || !CanUnitAct(unit.get())) break;
            // This has to come before the engineering check. With the main city threatened it
            // cancels the stack's works; if it then finds no free cell it returns false, and the
            // stack, its indicator now 0, goes on to a normal choice. Without a threat the
            // indicator stays above 0 and the next line ends the stack's turn.
            if (HandleEmergencyMovement(map, unit)) break;
            if (unit->EngineeringIndicator > 0) break;
            if (!EvaluateAndExecuteBestAction(map, unit, stance, lastMoved)) break;
            co_await platform::WaitSeconds{kWaitAfterAction};
        }
    }
}

// Picks the stance by a weighted draw, except that a threatened main city gives Defensive at once,
// without using up a random number.
AIStrategicStance DetermineStrategicStance(Zorv_Handler& s, int playerID) {
    s.getCountryRelationsDataAttacker(playerID, s.Attacker.MapNumberPlayers);
    const auto& snapshot = s.Attacker.countryRelationsID;
    const bool atWar = std::find(snapshot.begin(), snapshot.end(), 1) != snapshot.end();
    if (IsMainCityThreatened(s, playerID)) return AIStrategicStance::Defensive;

    // A ratio of 1.0 lies in neither band below, so a country without a strongest enemy keeps its
    // weights unadjusted for power.
    float ratio = 1.0f;
    const int enemy = FindStrongestEnemyPlayerID(s, playerID);
    if (enemy != -1) {
        s.getPlayerDataY(enemy);
        // An enemy power below 1 would mean dividing by zero or a meaningless ratio, so it counts
        // as overwhelming superiority. The casts keep the fraction: 500 against 1000 gives 0.5,
        // not 0.
        ratio = s.Y.totalPower < 1 ? 100.0f
                                   : static_cast<float>(s.Attacker.totalPower) / static_cast<float>(s.Y.totalPower);
    }

    const int difficulty = s.Attacker.GameDifficulty;
    float defensive = Difficulty::GetAiStrategyWeightDefensive(difficulty);
    float expansionist = Difficulty::GetAiStrategyWeightExpansionist(difficulty);
    float opportunistic = Difficulty::GetAiStrategyWeightOpportunistic(difficulty);
    float conquest = Difficulty::GetAiStrategyWeightConquest(difficulty);
    if (atWar) {
        conquest *= 4.5f;
        opportunistic *= 3.0f;
    }
    // Ratios from 0.6 to 1.0 change nothing. The factors stack with those for war: at war with a
    // ratio of 2, conquest is multiplied by 4.5 and 1.8, 8.1 in all, and opportunistic by 5.4; at
    // war with a ratio of 0.5 they get 2.25 and 3.6.
    if (ratio < 0.6f) {
        defensive *= 1.5f;
        conquest *= 0.5f;
        opportunistic *= 1.2f;
    } else if (ratio > 1.0f) {
        conquest *= 1.8f;
        opportunistic *= 1.8f;
    }
    if (atWar) expansionist *= 0.2f;

    // The weights need not add up to any fixed sum, as the draw spans their total. With weights
    // 10, 20, 30 and 40 a draw of 35 passes Defensive, leaves 25 and passes Expansionist, then
    // leaves 5, which is below 30: Opportunistic. Conquest takes the rest, including a draw equal
    // to the total.
    const float r = platform::Random::Range(0.0f, defensive + expansionist + opportunistic + conquest);
    if (r < defensive) return AIStrategicStance::Defensive;
    if (r - defensive < expansionist) return AIStrategicStance::Expansionist;
    if (r - defensive - expansionist < opportunistic) return AIStrategicStance::Opportunistic;
    return AIStrategicStance::Conquest;
}

bool CanUnitAct(const MapTileEntry* tile) {
    // Either a step or an attack left is enough, so a stack that has used its movement may still
    // strike.
    return tile && (tile->UnitsMovementUsed < tile->UnitsMovementAllow || tile->UnitsAttacksUsed < tile->UnitsAttacksAllow);
}

// Returns true when an action was chosen and handed on, which lets the phase ask again for the
// same stack, and false when nothing scored well enough, which ends its turn.
bool EvaluateAndExecuteBestAction(MapManager& map, const TilePtr& unitTile, AIStrategicStance stance,
                                  LastMovedFrom& lastMovedFromPosition) {
    if (!unitTile) return false;
    Zorv_Handler& s = map.State();
    const MapTileEntry& unit = *unitTile;
    // Copied by value, because the stack's own location may change with the action while the
    // starting cell is still needed.
    const Cell here = unit.TileLocation;
    // The map engine's last move may have left another country in the Attacker copy.
    if (s.Attacker.PlayerID != unit.UnitsOwnership) s.getAttackerPlayerData(unit.UnitsOwnership);
    const bool attacksLeft = unit.UnitsAttacksUsed < unit.UnitsAttacksAllow;
    const bool movementLeft = unit.UnitsMovementUsed < unit.UnitsMovementAllow;

    // Finding and scoring the options only reads the map: every country's holdings are counted
    // once for them, not again at each working copy they load. The count ends before any action.
    std::optional<TallyPass> tallies;
    tallies.emplace(s);

    // An attack worth it goes first, before any step is looked at.
    if (attacksLeft) {
        // Ranged attacks come first, so one of them wins over an attack on a neighbouring cell
        // with the same score.
        std::vector<AIUnitMoveOption> attacks = FindPossibleRangedAttacks(s, unit);
        Append(attacks, FindPossibleStationaryAttacks(s, unit));
        if (!attacks.empty()) {
            const AIUnitMoveOption* best = ScoreAndPick(map, unit, stance, lastMovedFromPosition, attacks);
            if (best->Score > kAttackAtOnce) {
                tallies.reset();
                if (best->Description == moves::RangedAttack) {
                    const TilePtr target = GetTileInfo(s, best->TargetPosition);
                    PassTurnWar::ChooseAndExecuteAttack(map, unitTile, target);
                } else {
                    StepOnto(map, unit, best->TargetPosition);
                }
                return true;
            }
        }
    }

    // The list is built anew, attacks included, so that those below the early bar compete with
    // everything else. The order of the appends decides ties: steps, then attacks in place, ranged
    // attacks, joining and transport.
    std::vector<AIUnitMoveOption> options;
    if (movementLeft) Append(options, FindPossibleMoves(map, unit));
    if (attacksLeft) {
        Append(options, FindPossibleStationaryAttacks(s, unit));
        Append(options, FindPossibleRangedAttacks(s, unit));
    }
    if (movementLeft) Append(options, FindPossibleJoinActions(s, unit));
    if (unit.UnitsGeneralType == kAdmiral && movementLeft)
        Append(options, unit.IsCarryingUnit ? FindPossibleUnloadActions(s, unit) : FindPossibleLoadActions(s, unit));
    if (options.empty()) return false;
    const AIUnitMoveOption* best = ScoreAndPick(map, unit, stance, lastMovedFromPosition, options);
    if (!best || best->Score <= kWorthDoing) return false;
    tallies.reset();

    // Set only after the scoring, which needed the previous value, and before the action moves the
    // stack.
    lastMovedFromPosition = here;
    const std::string kind = best->Description;
    const Cell target = best->TargetPosition;
    if (kind == moves::JoinGeneral) {
        TransferUnitsFromUnitToUnit(map, unitTile, GetTileInfo(s, target));
    } else if (target == here && (kind == moves::FortifyPosition || kind == moves::PlaceMines)) {
        ExecuteDefensiveAction(map, unitTile, kind);
    } else if (kind == moves::LoadUnit) {
        map.ExecuteLoadUnitOperation(here, target);
    } else if (kind == moves::UnloadUnit) {
        map.ExecuteUnloadUnitOperation(here, target);
    } else if (kind == moves::AttackInPlace || kind == moves::RangedAttack) {
        const TilePtr entry = GetTileInfo(s, target);
        PassTurnWar::ChooseAndExecuteAttack(map, unitTile, entry);
    } else {
        // Plain steps arrive here under the description that the scoring gave them, so a new kind
        // of action needs its own branch above or it is carried out as a step.
        StepOnto(map, unit, target);
    }
    return true;
}

std::vector<AIUnitMoveOption> FindPossibleMoves(MapManager& map, const MapTileEntry& unitTile) {
    // Staying is the first entry, so the list is never empty and a step must score strictly higher
    // to beat it.
    std::vector<AIUnitMoveOption> options{Option(unitTile.TileLocation, moves::StayAndDefend)};
    Neighbours{unitTile.TileLocation}.ForEach([&](const Cell& c) {
        // The range test is given only the target cell, so the starting cell is passed through the
        // selection.
        map.selectedUnitPosition = unitTile.TileLocation;
        if (!map.IsTileWithinMovementRange(c)) return;
        // A step the move would refuse for want of an attack is no option: chosen, it would be
        // refused without a step spent and chosen again, and the stack would never move.
        const TilePtr& t = GetTileInfo(map.State(), c);
        // A cell without an entry passes this test and stays an option.
        if (t && MapManager::StepNeedsAttackLeft(unitTile, *t)) return;
        // The empty description marks a plain step, which the scoring names later.
        options.push_back(Option(c, {}));
    });
    return options;
}

std::vector<AIUnitMoveOption> FindPossibleStationaryAttacks(const Zorv_Handler& s, const MapTileEntry& unitTile) {
    std::vector<AIUnitMoveOption> options;
    Neighbours{unitTile.TileLocation}.ForEach([&](const Cell& c) {
        const TilePtr& t = GetTileInfo(s, c);
        if (!t || (t->UnitsID <= 0 && t->CityID <= 0 && t->ResourceID <= 0)) return;
        const int owner = HostileOwner(s, *t);
        // Cells at peace yield owner 0 and drop out here together with the country's own.
        if (owner > 0 && owner != unitTile.UnitsOwnership) options.push_back(Option(c, moves::AttackInPlace));
    });
    return options;
}

std::vector<AIUnitMoveOption> FindPossibleRangedAttacks(Zorv_Handler& s, const MapTileEntry& unitTile) {
    std::vector<AIUnitMoveOption> options;
    if (!unitTile.UnitsData) return options;
    const int range = GetUnitTotalAttackRange(s, &unitTile);
    // A range of 1 reaches only the neighbours, which the attacks in place already cover.
    if (range <= 1) return options;
    const Cell& at = unitTile.TileLocation;
    // Covers a square around the stack on its own map level: range 3 gives 7 by 7 cells less its
    // own, 48 in all. The corner at 3 and 3 is about 4.24 away in a straight line and is dropped
    // by the strike test below.
    for (int dx = -range; dx <= range; ++dx) {
        for (int dy = -range; dy <= range; ++dy) {
            if (dx == 0 && dy == 0) continue;
            const Cell c{at.x + dx, at.y + dy, at.z};
            const TilePtr& t = GetTileInfo(s, c);
            if (!t || HostileOwner(s, *t) <= 0) continue;
            // The square reaches farther than the strike, which measures the straight line (its
            // corners lie beyond it), and a fleet's submarines and carriers strike only fleets. A
            // cell the stack cannot strike is no option: the strike would be refused, the attack
            // kept, and the same choice made again at every action of every turn.
            if (PassTurnWar::GetPossibleUnitAttacks(s, unitTile, *t, range).empty()) continue;
            // Nor is a cell where the strike finds nothing to hit (empty land, an empty garrison
            // without a stack): it would spend the stack's attack on nothing, turn after turn, and
            // it scores as high as taking the undefended city next to the stack, or higher for a
            // worn-down stack, so the city was never taken.
            if (!AnyUnitLeft(PassTurnWar::TargetUnits(*t))) continue;
            options.push_back(Option(c, moves::RangedAttack));
        }
    }
    return options;
}

std::vector<AIUnitMoveOption> FindPossibleJoinActions(const Zorv_Handler& s, const MapTileEntry& unitTile) {
    std::vector<AIUnitMoveOption> options;
    // A stack that carries another does not join, and below only stacks with the same
    // UnitsGeneralType are matched.
    if (unitTile.UnitsID <= 0 || unitTile.IsCarryingUnit) return options;
    Neighbours{unitTile.TileLocation}.ForEach([&](const Cell& c) {
        const TilePtr& t = GetTileInfo(s, c);
        if (t && t->Ownership == unitTile.UnitsOwnership && t->UnitsID >= 1 &&
            t->UnitsGeneralType == unitTile.UnitsGeneralType)
            options.push_back(Option(c, moves::JoinGeneral));
    });
    return options;
}

std::vector<AIUnitMoveOption> FindPossibleLoadActions(const Zorv_Handler& s, const MapTileEntry& unitTile) {
    std::vector<AIUnitMoveOption> options;
    const auto& units = Items(unitTile.UnitsData);
    const auto ships = std::find_if(units.begin(), units.end(),
                                    [](const UnitsDataEntry& u) { return u.UnitType == unit::TransportShips; });
    // The quantity is taken from the first transport entry alone: 19 ships give no option, 20 do.
    if (ships == units.end() || ships->UnitQuantity < kShipsToLoad) return options;
    Neighbours{unitTile.TileLocation}.ForEach([&](const Cell& c) {
        const TilePtr& t = GetTileInfo(s, c);
        if (t && !t->IsSeaTile && t->UnitsID >= 1 && t->UnitsGeneralType == 1 &&
            t->UnitsOwnership == unitTile.UnitsOwnership)
            options.push_back(Option(c, moves::LoadUnit));
    });
    return options;
}

std::vector<AIUnitMoveOption> FindPossibleUnloadActions(const Zorv_Handler& s, const MapTileEntry& unitTile) {
    std::vector<AIUnitMoveOption> options;
    if (!unitTile.IsCarryingUnit) return options;
    Neighbours{unitTile.TileLocation}.ForEach([&](const Cell& c) {
        if (Maps::IsTileSea(s.currentMapName, c) || Maps::IsTileUnwalkable(s.currentMapName, c)) return;
        const TilePtr& t = GetTileInfo(s, c);
        // A cell without an entry counts as free, just like one whose stack, city and resource ids
        // are all 0.
        if (!t || (t->UnitsID == 0 && t->CityID == 0 && t->ResourceID == 0)) options.push_back(Option(c, moves::UnloadUnit));
    });
    return options;
}

// Pulls a stack off its engineering works towards a threatened main city. True means a step was
// ordered and the stack's turn is over; false leaves the decision to the normal choice.
bool HandleEmergencyMovement(MapManager& map, const TilePtr& unitTile) {
    Zorv_Handler& s = map.State();
    if (!unitTile || unitTile->EngineeringIndicator < 1) return false;
    const int owner = unitTile->UnitsOwnership;
    if (!IsMainCityThreatened(s, owner)) return false;
    // The works are dropped before a free cell is sought, so they are lost even when none is
    // found.
    unitTile->OverlayID = 0;
    unitTile->EngineeringIndicator = 0;

    const auto mainCity = GetMainCityPosition(s, owner);
    if (!mainCity) return false;
    std::optional<Cell> best;
    float bestDistance = 0.0f;
    Neighbours{*mainCity}.ForEach([&](const Cell& c) {
        const TilePtr& t = GetTileInfo(s, c);
        if (t && (t->UnitsID != 0 || t->CityID != 0 || t->ResourceID != 0)) return;
        const float d = Distance(unitTile->TileLocation, c);
        // The free neighbour of the city nearest to the stack wins; of two equally near, the first
        // one visited is kept.
        if (!best || d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    });
    if (!best) return false;
    StepOnto(map, *unitTile, *best);
    return true;
}

void ExecuteDefensiveAction(MapManager& map, const TilePtr& unitTile, std::string_view work) {
    if (!unitTile) return;
    MapTileEntry& t = *unitTile;
    int level = 0;
    if (work == moves::FortifyPosition) {
        t.OverlayID = 6;
        level = CommanderSkillLevel(t, kSkillFortify);
    } else {
        t.OverlayID = t.UnitsGeneralType == kAdmiral ? 10 : 7;
        level = CommanderSkillLevel(t, kSkillPlaceMines);
    }
    // Spending all movement and attacks makes CanUnitAct fail, so the stack does nothing more this
    // phase.
    t.UnitsMovementUsed = t.UnitsMovementAllow;
    t.UnitsAttacksUsed = t.UnitsAttacksAllow;
    // A higher skill level shortens the value: level 0 gives 4, level 3 gives 1. While it stays
    // above 0, the phase passes over the stack unless the main city is threatened.
    t.EngineeringIndicator = 4 - level;
    map.UpdateMapTile(t.TileLocation, unitTile, t.Ownership);
    map.SaveMapDataToDatabase();
}

void TransferUnitsFromUnitToUnit(MapManager& map, const TilePtr& sourceGeneral, const TilePtr& targetGeneral) {
    if (!sourceGeneral || !targetGeneral) return;
    MapTileEntry& target = *targetGeneral;
    // The merge works on a copy, and the target then gets a new list, so its old list is not
    // edited in place.
    std::vector<UnitsDataEntry> merged = Items(target.UnitsData);
    for (const UnitsDataEntry& g : Items(sourceGeneral->UnitsData))
        AddOrUpdateUnit(merged, g.UnitType, g.UnitQuantity, target.UnitsOwnership);
    target.UnitsData = NewList(std::move(merged));
    // The joined stack is spent, so units that had already acted cannot act again through it, and
    // its own turn in the phase ends at once.
    target.UnitsMovementUsed = target.UnitsMovementAllow;
    target.UnitsAttacksUsed = target.UnitsAttacksAllow;
    map.UpdateMapTile(target.TileLocation, targetGeneral, target.Ownership);
    // The source goes only after its units are in the target. Its id then disappears from the map,
    // which ends its loop in the phase, and the save that follows holds the units once.
    DeleteUnitsOnTile(map, sourceGeneral->TileLocation);
    map.SaveMapDataToDatabase();
}

}  // namespace gridfront::PassTurnMovement
