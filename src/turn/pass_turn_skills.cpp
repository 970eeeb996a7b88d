/*
 * Turns commanders' unspent experience into skill levels, working directly on the map cells.
 * ProcessSkillsPhase gathers the country's commanded stacks, asks GetAvailableSkills which levels
 * are still open to each, pushes back range skills the stack cannot use and takes the lowest rank.
 * The price is compared only after that choice, so a commander saves for what it wants most
 * instead of settling for less. A purchase has to change the spent experience, the skill list and,
 * for two skills, the stack's allowances together.
 */
#include "turn/pass_turn_skills.h"

#include <algorithm>
#include <array>

#include "map/map_tallies.h"
#include "rules/generals.h"
#include "state/zorv_handler.h"

namespace gridfront::PassTurnSkills {

namespace {

constexpr int kSkills = 12;
constexpr int kUnknownPriority = 99;
// A range skill for a kind of unit the stack does not have is worth little to it.
constexpr int kUselessPenalty = 50;

enum Skill : int {
    ExtraRangeArtillery = 6,
    ExtraMovement = 7,
    ExtraAttack = 8,
    RemoveGeneralTurn = 9,
    ExtraRangeBattleships = 10,
    ExtraRangeSubmarines = 11
};

// Ranks of skills 1..12 (index 0 unused): mines, then anti-mines, joining, fortifying, range.
constexpr std::array<int, kSkills + 1> kPriority = {kUnknownPriority, 1, 2, 4, 3, 7, 5, 6, 8, 9, 5, 5, 7};

// The account's game option a computer commander needs for the skill, 0 when none.
int UnlockingOption(int skillID) {
    switch (skillID) {
        case RemoveGeneralTurn:
            return 2;
        case ExtraMovement:
            return 32;
        case ExtraAttack:
            return 33;
        default:
            return 0;
    }
}

// The unit kind a range skill serves, 0 for the other skills.
int RangeSkillUnit(int skillID) {
    switch (skillID) {
        case ExtraRangeArtillery:
            return unit::Artillery;
        case ExtraRangeBattleships:
            return unit::Battleships;
        case ExtraRangeSubmarines:
            return unit::Submarines;
        default:
            return 0;
    }
}

bool HasUnit(const MapTileEntry& stack, int unitType) {
    const auto& groups = Items(stack.UnitsData);
    return std::any_of(groups.begin(), groups.end(),
                       [unitType](const UnitsDataEntry& u) { return u.UnitType == unitType; });
}

}  // namespace

int GetSkillPriority(int skillID) {
    // The range test keeps other ids off the array: skill 6 gives 5, while 0 or 13 gives 99.
    return skillID >= 1 && skillID <= kSkills ? kPriority[static_cast<std::size_t>(skillID)] : kUnknownPriority;
}

std::vector<AISkillChoice> GetAvailableSkills(const Zorv_Handler& s, const MapTileEntry& leaderTile) {
    std::vector<AISkillChoice> choices;
    const auto& skills = Items(leaderTile.UnitsGeneralSkills);
    for (int id = 1; id <= kSkills; ++id) {
        // Stays 0 for a skill the commander does not hold, so the price asked below is that of the
        // first level.
        int level = 0;
        for (const SkillsDataEntry& held : skills)
            if (held.SkillType == id) {
                level = held.SkillLevel;
                break;
            }
        const int option = UnlockingOption(id);
        // A locked option also stops further levels of a skill the commander already holds.
        if (option != 0 && s.gameOption[static_cast<std::size_t>(option)] == 0) continue;
        if (level >= Generals::GetSkillMaxLevel(id)) continue;
        const int cost = Generals::GetSkillUpgradeCost(id, level);
        // Leaves out anything without a positive price, so every purchase uses up experience.
        if (cost < 1) continue;
        // The rank does not consider the units in the stack yet; ProcessSkillsPhase adds that
        // penalty to its own list.
        choices.push_back({id, cost, GetSkillPriority(id)});
    }
    return choices;
}

void ProcessSkillsPhase(Zorv_Handler& s, int playerID) {
    if (!IsPlayerActive(s, playerID)) return;
    std::vector<TilePtr> leaders;
    // The owner of the units counts, not the owner of the land, so commanders on foreign ground
    // are included.
    for (const auto& [key, tile] : s.mapTileData)
        if (tile && tile->UnitsOwnership == playerID && tile->UnitsGeneralID >= 1) leaders.push_back(tile);

    for (const TilePtr& leader : leaders) {
        MapTileEntry& t = *leader;
        // Widened before subtracting, so the difference cannot overflow an int.
        const std::int64_t free = std::int64_t{t.UnitsGeneralExperienceGot} - t.UnitsGeneralExperienceUsed;
        if (free < 1) continue;
        std::vector<AISkillChoice> choices = GetAvailableSkills(s, t);
        if (choices.empty()) continue;
        for (AISkillChoice& c : choices) {
            const int serves = RangeSkillUnit(c.SkillID);
            // Artillery range goes from 5 to 55, behind every ordinary rank of 1 to 9, but it can
            // still win when nothing better is open.
            if (serves != 0 && !HasUnit(t, serves)) c.Priority += kUselessPenalty;
        }
        // Equal ranks go to the lower skill id: the choices come in id order.
        const AISkillChoice best =
            *std::min_element(choices.begin(), choices.end(),
                              [](const AISkillChoice& a, const AISkillChoice& b) { return a.Priority < b.Priority; });
        if (free < best.Cost) continue;  // no cheaper skill instead: the experience is saved up

        t.UnitsGeneralExperienceUsed += best.Cost;
        if (!t.UnitsGeneralSkills) t.UnitsGeneralSkills = NewList<SkillsDataEntry>();
        auto& skills = *t.UnitsGeneralSkills;
        // Takes the first matching entry, as GetAvailableSkills does, so the level raised is the
        // one that was priced.
        auto held = std::find_if(skills.begin(), skills.end(),
                                 [&best](const SkillsDataEntry& e) { return e.SkillType == best.SkillID; });
        if (held != skills.end()) {
            ++held->SkillLevel;
        } else {
            skills.push_back({best.SkillID, 1});
        }
        // The allowances are fields of their own, so a new level must be added to them here as
        // well as to the skill list.
        if (best.SkillID == ExtraMovement) ++t.UnitsMovementAllow;
        if (best.SkillID == ExtraAttack) ++t.UnitsAttacksAllow;
    }
}

}  // namespace gridfront::PassTurnSkills
