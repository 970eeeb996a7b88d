/*
 * Answers rule questions about commanders from tables and from the lists the caller passes in;
 * nothing is remembered between calls. Picking an id marks the ids in use for one commander type,
 * lists the rest in ascending order and then draws from them in one of two ways. An id is not
 * reserved by being returned, so the new commander must be in the caller's list before the next
 * pick, or the same id can come up again.
 */
#include "rules/generals.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "platform/random.h"
#include "rules/constants_skills.h"
#include "rules/shown_text.h"
#include "state/numbers.h"

namespace gridfront::Generals {
namespace {

// Highest experience of levels 1 to 10; above the last is level 11.
constexpr std::array<int, 10> kLevelCeilings = {10000,  25000,  50000,  75000,  100000,
                                                150000, 300000, 500000, 750000, 1000000};

struct Skill {
    int maxLevel;
    int cost;
    bool perLevel;  // the price grows with the level
};

// Entry 0 is a filler so that skill ids 1 to 12 index the table directly. The order is therefore
// part of the rules: moving an entry changes which skill an id means, including the two range
// skills named below.
constexpr std::array<Skill, 13> kSkills = {{
    {0, 0, false},
    {Constants::GeneralSkillAllowPlaceMinesMaxLevel, Constants::GeneralSkillAllowPlaceMinesCost, true},
    {Constants::GeneralSkillAllowAntiMinesMaxLevel, Constants::GeneralSkillAllowAntiMinesCost, true},
    {Constants::GeneralSkillAllowFortifyMaxLevel, Constants::GeneralSkillAllowFortifyCost, true},
    {1, Constants::GeneralSkillJoinForcesCost, false},
    {1, Constants::GeneralSkillExtraAntiAirDefenseCost, false},
    {1, Constants::GeneralSkillExtraRangeArtilleryCost, false},
    {1, Constants::GeneralSkillExtraMovementCost, false},
    {1, Constants::GeneralSkillExtraAttackCost, false},
    {1, Constants::GeneralSkillRemoveGeneralTurnCost, false},
    {1, Constants::GeneralSkillExtraRangeBattleshipsCost, false},
    {1, Constants::GeneralSkillExtraRangeSubmarinesCost, false},
    {1, Constants::GeneralSkillExtraAircraftCarriersProtectionCost, false},
}};

constexpr int kSkillExtraRangeArtillery = 6;
constexpr int kSkillExtraRangeBattleships = 10;
constexpr int kArtillery = 4;
constexpr int kBattleships = 12;

bool KnownID(int id) { return id >= 1 && id <= MaxCommanderID; }

// Which ids 1..100 commanders of the type already carry.
std::array<bool, MaxCommanderID + 1> InUse(std::span<const CommanderOnMap> onMap, int type) {
    // Slot 0 stays unused so that an id is its own index.
    std::array<bool, MaxCommanderID + 1> used{};
    for (const CommanderOnMap& c : onMap) {
        // The range test comes before the write, so an id of 0 or above 100 in the list cannot
        // touch memory outside the array.
        if (c.type == type && KnownID(c.id)) used[c.id] = true;
    }
    return used;
}

// The ids come out in ascending order; DrawThenLowest needs this to take the first one as the
// lowest.
std::vector<int> FreeIDs(const std::array<bool, MaxCommanderID + 1>& used) {
    std::vector<int> free;
    for (int id = 1; id <= MaxCommanderID; ++id) {
        if (!used[id]) free.push_back(id);
    }
    return free;
}

int DrawThenLowest(std::span<const CommanderOnMap> onMap, int type) {
    const auto used = InUse(onMap, type);
    const std::vector<int> free = FreeIDs(used);
    if (free.empty()) return 0;
    // Three draws bound the work on a crowded map. With 99 ids taken, each draw hits the free one
    // with a chance of 1 in 100, so the fallback below usually decides.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int id = platform::Random::Range(1, MaxCommanderID + 1);
        if (!used[id]) return id;
    }
    return free.front();
}

int DrawAmongFree(std::span<const CommanderOnMap> onMap, int type) {
    const std::vector<int> free = FreeIDs(InUse(onMap, type));
    if (free.empty()) return 0;
    // The upper bound of Range is exclusive, so the draw stays within the list; the empty case has
    // already returned.
    return free[platform::Random::Range(0, static_cast<int>(free.size()))];
}

// A skill listed at level 0 counts as not held.
bool Holds(std::span<const SkillHeld> skills, int skill) {
    return std::any_of(skills.begin(), skills.end(),
                       [skill](const SkillHeld& s) { return s.SkillType == skill && s.SkillLevel > 0; });
}

bool Has(std::span<const int> unitTypes, int type) {
    return std::find(unitTypes.begin(), unitTypes.end(), type) != unitTypes.end();
}

}  // namespace

std::string GetGeneralSprite(int id) { return "Images/generals/land/general_" + std::to_string(KnownID(id) ? id : 1); }
std::string GetAdmiralSprite(int id) { return "Images/generals/sea/admiral_" + std::to_string(KnownID(id) ? id : 1); }

std::string GetGeneralTextId(int type, int id) {
    if (!KnownID(id)) return {};
    return (type == AdmiralType ? "_ADMIRALNAME" : "_GENERALNAME") + std::to_string(id);
}
std::string GetGeneralText(int type, int id) { return RulesText::ShownOrUnknown(GetGeneralTextId(type, id)); }

std::string GetGeneralTypeTextId(int type) {
    if (type == GeneralType) return RulesText::GameTextId(10488);
    if (type == AdmiralType) return RulesText::GameTextId(10489);
    return {};
}
std::string GetGeneralTypeText(int type) { return RulesText::ShownOrUnknown(GetGeneralTypeTextId(type)); }

// The first ceiling not exceeded gives the level, and a ceiling belongs to the level it closes:
// 10000 is level 1, 10001 is level 2 and 1000001 is level 11. The table must stay ascending.
int GetGeneralLevel(int experience) {
    if (experience < 0) return 0;
    for (std::size_t i = 0; i < kLevelCeilings.size(); ++i) {
        if (experience <= kLevelCeilings[i]) return static_cast<int>(i) + 1;
    }
    return 11;
}

int GetSkillMaxLevel(int skill) { return skill >= 1 && skill <= 12 ? kSkills[skill].maxLevel : 0; }

int GetSkillUpgradeCost(int skill, int currentLevel) {
    if (skill < 1 || skill > 12) return 0;
    const Skill& s = kSkills[skill];
    // A level read from a save may be anything: keep the product in range.
    if (!s.perLevel || currentLevel <= 0) return s.cost;
    // Widened before multiplying, since the product of two ints could overflow before the clamp
    // sees it. At level 3 the price is three times the base cost; levels 0 and 1 both pay it once.
    const long long cost = static_cast<long long>(currentLevel) * s.cost;
    return ClampToInt(cost);
}

// Artillery is tested first, so a stack with both unit types and both skills gets 2, not 3.
int GetSkillExtraRange(std::span<const SkillHeld> skills, std::span<const int> unitTypes) {
    if (Has(unitTypes, kArtillery) && Holds(skills, kSkillExtraRangeArtillery)) return 2;
    if (Has(unitTypes, kBattleships) && Holds(skills, kSkillExtraRangeBattleships)) return 3;
    return 1;
}

int getArmyGeneralID(std::span<const CommanderOnMap> onMap) { return DrawThenLowest(onMap, GeneralType); }
int getFleetAdmiralID(std::span<const CommanderOnMap> onMap) { return DrawThenLowest(onMap, AdmiralType); }

int getArmyGeneralIDForAI(int forAI, std::span<const CommanderOnMap> onMap) {
    return forAI != 0 ? DrawAmongFree(onMap, GeneralType) : DrawThenLowest(onMap, GeneralType);
}
int getArmyAdmiralIDForAI(int forAI, std::span<const CommanderOnMap> onMap) {
    return forAI != 0 ? DrawAmongFree(onMap, AdmiralType) : DrawThenLowest(onMap, AdmiralType);
}

// The same number may be held by a general and an admiral at once, so both id and type must match
// to count as taken.
bool CheckGeneralID(int id, int type, std::span<const CommanderOnMap> onMap) {
    if (id <= 0) return true;
    return std::none_of(onMap.begin(), onMap.end(),
                        [&](const CommanderOnMap& c) { return c.id == id && c.type == type; });
}

}  // namespace gridfront::Generals
