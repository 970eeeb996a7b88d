/*
 * Rates one possible move of a computer country's stack. Score takes a base from the kind of move
 * or from what the target cell holds, then applies a fixed sequence of factors and a few
 * additions, so the order of the terms changes the result. The country's strategic facts are
 * worked out once and reused for further options until its relations change. Score also rewrites
 * the option's description, and later terms search that text for words such as \"Attack\" or
 * \"Neutral\", which makes the wording in moves:: part of the rules. The Attacker copy in the
 * shared state must already hold the stack's country.
 */
#include "turn/pass_turn_move_scoring.h"

#include <algorithm>

#include "combat/battle_garrison.h"
#include "combat/battle_land.h"
#include "combat/diplomacy.h"
#include "map/cell_store.h"
#include "map/map_manager.h"
#include "map/map_tallies.h"
#include "rules/resources_manager.h"
#include "state/power.h"
#include "state/zorv_handler.h"
#include "turn/pass_turn_movement_targets.h"

namespace gridfront::PassTurnMovement {

namespace {

constexpr int kSkillPlaceMines = 1;
constexpr int kSkillFortify = 3;
constexpr int kOverlayLandMine = 4;
constexpr int kOverlayFortified = 5;
constexpr int kOverlayFortifying = 6;
constexpr int kOverlayLayingLandMines = 7;
constexpr int kOverlayLayingSeaMines = 10;

bool Contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

bool HasSkill(const MapTileEntry& tile, int skillType) {
    const auto& skills = Items(tile.UnitsGeneralSkills);
    return std::any_of(skills.begin(), skills.end(), [&](const SkillsDataEntry& k) { return k.SkillType == skillType; });
}

// An entry of 1 means war, whichever country it stands for.
bool AnyWar(const std::vector<int>& snapshot) {
    return std::find(snapshot.begin(), snapshot.end(), 1) != snapshot.end();
}

bool HoldsMainCity(const MapTileEntry* tile) {
    if (!tile) return false;
    const auto& cities = Items(tile->CitiesData);
    return std::any_of(cities.begin(), cities.end(), [](const CitiesDataEntry& c) { return c.CityMain; });
}

// Gathers the defenders under the owner of the cell, which need not be the owner of a stack on it.
// A cell without a record counts as 0, which the ranged attack treats as a weak garrison.
int GarrisonPower(const MapTileEntry* tile) {
    if (!tile) return 0;
    const auto garrison = BattleCalculator::GetDefendersFromTileEntity(tile, tile->Ownership);
    return Power::GetUnitStackMilitaryPower(&garrison);
}

// What a plain step onto the cell is, before any term: its base score and description.
struct StepBase {
    float score = 0.0f;
    // A view, so it has to point at text that outlives the call, as the constants in moves:: do.
    std::string_view description;
};

// The neutral objective's site-cost term and the enemy cell kinds, by what the target holds.
StepBase PlainStep(Zorv_Handler& s, const MapTileEntry& unit, const MapTileEntry* target) {
    const bool atWar = AnyWar(s.Attacker.countryRelationsID);
    if (!target) {
        // A cell without a record counts as unowned: 500 in peace, 50 with a war on.
        return {atWar ? 50.0f : 500.0f,
                unit.UnitsGeneralType == 2 ? moves::ConquerNeutralSeaTile : moves::ConquerNeutralLandTile};
    }
    // With a war on, unowned goals keep a tenth of their worth: a bare neutral cell falls from 500
    // to 50, far below the 450 of a bare enemy cell.
    const float warFactor = atWar ? 0.1f : 1.0f;
    // The stack's owner comes before the cell's, so neutral land with an enemy army on it is
    // judged as an enemy cell.
    const int owner = target->UnitsOwnership > 0 ? target->UnitsOwnership : target->Ownership;
    if (owner == 0) {
        if (target->CityID >= 1) return {200.0f * warFactor, moves::CaptureNeutralCity};
        if (target->ResourceID >= 1) {
            const auto& sites = Items(target->ResourcesData);
            // A site with a base cost of 5000 scores 400 + 50 = 450 in peace and 45 in war; an
            // empty site list counts as cost 0.
            const int cost = sites.empty() ? 0 : ResourcesManager::GetResourceBaseCost(sites.front().ResourceType);
            return {(400.0f + 0.01f * static_cast<float>(cost)) * warFactor, moves::CaptureNeutralResource};
        }
        return {500.0f * warFactor, moves::ConquerNeutralTile};
    }
    if (owner == unit.UnitsOwnership) {
        if (target->CityID >= 1 || target->ResourceID >= 1) return {0.0f, moves::InvalidMove};
        return {5.0f, moves::MoveInOwnedLand};
    }
    // The country's relations may have moved since its stance was drawn: read them again.
    s.getCountryRelationsDataAttacker(unit.UnitsOwnership, s.Attacker.MapNumberPlayers);
    // Someone else's cell without a war gives 0 and an empty description. No later word test
    // matches the empty text and the remaining factors keep 0 at 0, so such a step gains nothing.
    if (!Diplomacy::IsAtWarWith(owner, &s.Attacker.countryRelationsID)) return {0.0f, {}};
    // The first match wins: an enemy city with an army on it scores 120 as a stack, not 100 as a
    // city.
    if (target->UnitsID >= 1) return {120.0f, moves::AttackEnemyUnit};
    if (target->CityID >= 1) return {100.0f, moves::AttackEnemyCity};
    if (target->ResourceID >= 1) return {150.0f, moves::AttackEnemyResource};
    return {450.0f, moves::ConquerEnemyTile};
}

// Points lost per cell of distance from the main city. Ten cells cost 150 points at difficulty 1
// but only 10 at difficulty 5, so harder opponents reach out further.
float NeutralDistanceWeight(int difficulty) {
    switch (difficulty) {
        case 1:
            return 15.0f;
        case 2:
            return 10.0f;
        case 3:
            return 5.0f;
        case 4:
            return 2.5f;
        case 5:
            return 1.0f;
        default:
            return 0.0f;
    }
}

}  // namespace

// The strategic target of the stack: a fixed cell, or an enemy coast drawn afresh for each option.
struct MoveScoring::Facts {
    std::vector<int> snapshot;  // the relation snapshot they were read with
    std::optional<Cell> mainCity;
    bool mainCityThreatened = false;
    bool ownCellDefendsMainCity = false;
    std::optional<Cell> target;
    bool drawCoast = false;
    std::vector<Cell> coast;
    std::string_view label;
};

MoveScoring::MoveScoring(MapManager& map, const MapTileEntry& unitTile, AIStrategicStance stance,
                         std::optional<Cell> lastMovedFromPosition)
    : map_(map), s_(map.State()), unit_(unitTile), stance_(stance), lastMovedFrom_(lastMovedFromPosition) {}

// Defined here because Facts is complete only in this file, and deleting it needs the full type.
MoveScoring::~MoveScoring() = default;

const MoveScoring::Facts& MoveScoring::CurrentFacts() {
    // PlainStep can read the relations again in the middle of scoring, so the stored facts hold
    // only while the snapshot matches. A rebuild replaces the object, so a reference from an
    // earlier call must not be used after a later one.
    if (facts_ && facts_->snapshot == s_.Attacker.countryRelationsID) return *facts_;
    Facts f;
    f.snapshot = s_.Attacker.countryRelationsID;
    const int owner = unit_.UnitsOwnership;
    const Cell& here = unit_.TileLocation;
    f.mainCity = GetMainCityPosition(s_, owner);
    f.mainCityThreatened = IsMainCityThreatened(s_, owner);
    f.ownCellDefendsMainCity = f.mainCity && Distance(here, *f.mainCity) <= 1.0f;

    // Returns false for a missing cell and leaves the target alone, which lets the calls below be
    // chained with || until one finds something.
    const auto choose = [&](std::optional<Cell> cell, std::string_view label) {
        if (!cell) return false;
        f.target = cell;
        f.label = label;
        return true;
    };
    // Counts as chosen even if the list of coast cells is empty; no other target is tried then.
    const auto coast = [&] {
        f.drawCoast = true;
        f.coast = EnemyCoastCells(s_, owner);
        f.label = targets::NearestEnemyCoast;
        return true;
    };

    // A stack of an enemy close to the main city comes first for a defender.
    bool chosen = false;
    if (stance_ == AIStrategicStance::Defensive && f.mainCityThreatened && f.mainCity) {
        std::optional<Cell> nearest;
        float best = 0.0f;
        for (auto it = s_.mapTileData.begin(); it != s_.mapTileData.end(); ++it) {
            const TilePtr& t = it->second;
            if (!t || t->UnitsID <= 0 || !Diplomacy::IsAtWarWith(t->UnitsOwnership, &f.snapshot)) continue;
            const auto cell = it.cell();
            if (!cell) continue;
            const float d = Distance(*cell, *f.mainCity);
            // Only stacks within 5 cells of the main city count, and the nearest wins: of two at
            // distances 4 and 2 the second is kept. Among equals the first one met stays. With
            // none in range the choice passes on to the rules below.
            if (d <= 5.0f && (!nearest || d < best)) {
                nearest = cell;
                best = d;
            }
        }
        chosen = choose(nearest, targets::CapitalThreat);
    }
    // Then the cell most recently lost, while its taker still holds it.
    if (!chosen) {
        if (const auto* memory = s_.aiMemory.find(owner)) {
            const AI_MemoryEvent* latest = nullptr;
            for (const AI_MemoryEvent& e : *memory)
                if (e.EventType == AI_EventType::TileLost && (!latest || e.Turn > latest->Turn)) latest = &e;
            if (latest) {
                const TilePtr& lost = GetTileInfo(s_, latest->TileLocation);
                // The taker must still own the cell or have its stack there. If not, older losses
                // are not looked at and the stance decides.
                if (lost && (lost->Ownership == latest->SubjectPlayerID || lost->UnitsOwnership == latest->SubjectPlayerID))
                    chosen = choose(latest->TileLocation, targets::Vengeance);
            }
        }
    }
    if (!chosen) {
        const bool admiral = unit_.UnitsGeneralType == 2;
        switch (stance_) {
            case AIStrategicStance::Defensive:
                // A threatened border comes first; only without one does the stack look for a
                // friendly army of its own kind, 2 for an admiral and 1 otherwise.
                chosen = choose(FindNearestThreatenedBorder(s_, owner), targets::ThreatenedBorder) ||
                         choose(FindNearestFriendlyArmy(s_, here, owner, admiral ? 2 : 1), targets::NearestFriendlyArmy);
                break;
            case AIStrategicStance::Expansionist:
                if (!admiral) chosen = choose(FindNearestNeutralObjective(s_, here), targets::NearestNeutralObjective);
                else if (unit_.IsCarryingUnit) chosen = coast();
                else chosen = choose(FindNearestNeutralSeaTile(s_, here), targets::NearestNeutralSeaTile);
                break;
            case AIStrategicStance::Opportunistic:
                chosen = choose(FindHighestValueEnemyTarget(s_, owner), targets::HighestValueEnemyTarget);
                break;
            case AIStrategicStance::Conquest:
                // A fleet that carries no army gets no target in this stance, so the approach term
                // leaves its options as they are.
                if (!admiral) chosen = choose(FindHighestValueEnemyTarget(s_, owner), targets::HighestValueEnemyTarget);
                else if (unit_.IsCarryingUnit) chosen = coast();
                break;
        }
    }
    facts_ = std::make_unique<Facts>(std::move(f));
    return *facts_;
}

void MoveScoring::Score(AIUnitMoveOption& move) {
    const MapTileEntry& unit = unit_;
    const int owner = unit.UnitsOwnership;
    const Cell& here = unit.TileLocation;
    // Null when the cell has no record; the uses below allow for that.
    const MapTileEntry* target = GetTileInfo(s_, move.TargetPosition).get();
    const float health = Power::GetUnitStackHealthPercentage(unit.UnitsData);
    const int difficulty = s_.Attacker.GameDifficulty;
    float score = 0.0f;

    // 1. The base.
    const std::string_view kind = move.Description;
    if (kind == moves::JoinGeneral) {
        // At or below 65 percent health, joining is worth ten times as much (40 instead of 4),
        // which draws worn stacks to reinforcement.
        score = health > 0.65f ? 4.0f : 40.0f;
    } else if (kind == moves::JoinCity) {
        score = health > 0.65f ? 2.0f : 20.0f;
    } else if (kind == moves::LoadUnit) {
        score = 35.0f;
    } else if (kind == moves::UnloadUnit) {
        score = 50.0f;
    } else if (move.TargetPosition == here) {
        // 1a. Digging in where the stack stands.
        const int overlay = unit.OverlayID;
        // Work at 0 under a fortifying or land mine laying overlay means the job is done, as
        // ResetAllUnitActions lowers the count once per pass. With 2 turns left the same order
        // stays on offer; at 0 it is not given again.
        const int work = unit.EngineeringIndicator;
        // Mines are never laid on a city or site: the finished mine would cover it once the
        // stack moves on. A fleet on its own mines lays none again: it would pick that every
        // turn, and the army it carries would never land.
        const bool minesAllowed = overlay != kOverlayLandMine && (overlay != kOverlayLayingLandMines || work != 0) &&
                                  overlay != kOverlayLayingSeaMines && unit.CityID <= 0 && unit.ResourceID <= 0;
        // Fortifying is tried first, so a stack with both skills is offered mines only once its
        // cell is fortified or the work has run out.
        if (HasSkill(unit, kSkillFortify) && overlay != kOverlayFortified &&
            !(overlay == kOverlayFortifying && work == 0)) {
            move.Description = moves::FortifyPosition;
            score = 50.0f;
        } else if (HasSkill(unit, kSkillPlaceMines) && minesAllowed) {
            move.Description = moves::PlaceMines;
            score = 40.0f;
        } else {
            move.Description = moves::StayAndDefend;
            score = 0.0f;
        }
        if (move.Description != moves::StayAndDefend) {
            const Facts& f = CurrentFacts();
            // Fortifying beside a threatened main city goes from 50 to 200, and term 9 multiplies
            // the same cell by 5 again, to 1000 before the other factors. The border factor
            // applies only where this one does not.
            if (f.mainCityThreatened && f.ownCellDefendsMainCity) score *= 4.0f;
            else if (IsBorderTile(s_, here, owner)) score *= 2.0f;
        }
    } else if (kind == moves::AttackInPlace) {
        score = 120.0f;
    } else if (kind == moves::RangedAttack) {
        const int garrison = GarrisonPower(target);
        const int stack = Power::GetUnitStackMilitaryPower(unit.UnitsData);
        // Ranged fire is rated high where storming would be hard. Against a garrison of 100, a
        // stack of 250 or more gets 96, while a stack of 240 gets 360.
        score = garrison < 1 || static_cast<float>(stack) >= 2.5f * static_cast<float>(garrison) ? 96.0f : 360.0f;
    } else {
        const StepBase base = PlainStep(s_, unit, target);
        score = base.score;
        move.Description = std::string(base.description);
    }

    // 2. Going back where the last action came from.
    if (lastMovedFrom_ && *lastMovedFrom_ == move.TargetPosition) score *= 0.01f;

    // 3. and 4. The approach to the strategic target.
    const Facts& f = CurrentFacts();
    std::optional<Cell> goal = f.target;
    // Drawn once per option, before both distances are taken, so they are measured to the same
    // cell.
    if (f.drawCoast) goal = DrawEnemyCoast(f.coast);
    if (goal) {
        const float d1 = Distance(here, *goal);
        const float d2 = Distance(move.TargetPosition, *goal);
        // Only a step that gets strictly nearer gains; one that keeps or widens the distance is
        // left unchanged, not punished.
        if (d2 < d1) {
            if (move.Description == moves::MoveInOwnedLand) {
                // Replaces the small base of 5. A step from distance 8 to 7 gives 200 + 10 = 210,
                // or 60 for a defender, so stacks cross their own land toward the goal.
                score = (stance_ == AIStrategicStance::Defensive ? 50.0f : 200.0f) + 10.0f * (d1 - d2);
                move.Description = std::string(moves::AdvancingToward) + std::string(f.label);
            } else if (f.label == targets::CapitalThreat && Contains(move.Description, "Attack")) {
                score *= 5.0f;
            } else {
                score *= 1.2f;
            }
        }
    }
    // Viewed only now, after the last change to the text; a view taken earlier could point at
    // characters the assignment has replaced.
    const std::string_view description = move.Description;
    const bool attack = Contains(description, "Attack");

    // 5. The stance.
    if (stance_ == AIStrategicStance::Conquest && attack) score *= 1.5f;
    // Goes by the words alone, so conquering an enemy cell gains as well as taking unowned land.
    if (stance_ == AIStrategicStance::Expansionist && (Contains(description, "Capture") || Contains(description, "Conquer")))
        score *= 3.0f;

    // 6. A trial battle against the cell's garrison.
    if (attack || Contains(description, "Conquer Enemy")) {
        const BattleCalculator::UnitList garrison =
            target ? BattleCalculator::GetDefendersFromTileEntity(target, target->Ownership) : BattleCalculator::UnitList{};
        // Works still under way already protect the defenders in the trial.
        const bool fortified = target && (target->OverlayID == kOverlayFortified || target->OverlayID == kOverlayFortifying);
        const bool mobile = target && target->UnitsID > 0;
        const int chance =
            BattleCalculator::CalculateBattle(s_.Defender, Items(unit.UnitsData), garrison, fortified, mobile)
                .AttackerWinChance;
        // A chance of 50 gives a factor of 5.5, and 100 gives 10. The next line makes a sharp
        // edge: at 20 the factor is 2.8, at 19 it is 2.71 x 0.05, about 0.14, so hopeless attacks
        // all but drop out.
        score *= 1.0f + 9.0f * static_cast<float>(chance) / 100.0f;
        if (chance <= 19) score *= 0.05f;
    }

    // 7. The difficulty.
    if (difficulty >= 2 && IsBorderTile(s_, move.TargetPosition, owner)) score *= 1.5f;
    // The steps add up with difficulty: at 5, an attack on a border cell that is also a choke
    // point gets 1.5 x 2 x 1.2 = 3.6.
    if (difficulty >= 3 && IsChokePoint(map_, move.TargetPosition)) score *= 2.0f;
    if (difficulty >= 5 && attack) score *= 1.2f;

    // 8. Unowned land: next to the country, and not too far from its main city.
    if (Contains(description, "Neutral")) {
        // Tripled before the distance is taken off, so the distance is not tripled too. At
        // difficulty 4, a score of 500 ten cells out becomes 1500 - 25 = 1475. A low score far
        // away can fall below 0.
        if (IsAdjacentToFriendlyTerritory(s_, move.TargetPosition, owner)) score *= 3.0f;
        if (f.mainCity && difficulty >= 1 && difficulty <= 5)
            score -= NeutralDistanceWeight(difficulty) * Distance(move.TargetPosition, *f.mainCity);
    }

    // 9. The defence of the main city.
    if (f.mainCityThreatened && f.mainCity && Distance(move.TargetPosition, *f.mainCity) <= 1.0f) score *= 5.0f;

    // 10. Main cities, whoever holds them.
    if (HoldsMainCity(target)) score *= 2.0f;

    // 11. A weak stack does not go in.
    if (health < 0.4f && attack && description != moves::RangedAttack) score *= 0.5f;

    move.Score = score;
}

// For a single option. To rate several moves of one stack, keep one MoveScoring instead: each call
// here searches the map for the strategic facts again.
void ScoreMove(MapManager& map, AIUnitMoveOption& move, const MapTileEntry& unitTile, AIStrategicStance stance,
               const std::optional<Cell>& lastMovedFromPosition) {
    MoveScoring(map, unitTile, stance, lastMovedFromPosition).Score(move);
}

}  // namespace gridfront::PassTurnMovement
