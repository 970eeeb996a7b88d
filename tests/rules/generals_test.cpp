/*
 * Checks the commander rules: levels from experience, skill caps and prices, strike range, free
 * ids, portraits and names. The id tests script the random source before each call, so they can
 * state which id comes out and also how many draws were made and within what bounds. Generals and
 * admirals each have ids 1..100, and an id is taken only by a commander of the same type. Id 0 is
 * the answer when no id is left.
 */
#include "rules/generals.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/random.h"

using namespace gridfront;
using Generals::CommanderOnMap;
using platform::ScriptedRandom;

namespace {

// Every entry gets the general type, so a case that needs an admiral on the map has to write out
// its list itself.
std::vector<CommanderOnMap> GeneralsWith(std::initializer_list<int> ids) {
    std::vector<CommanderOnMap> out;
    for (int id : ids) out.push_back({id, Generals::GeneralType});
    return out;
}

}  // namespace

TEST(Generals, LevelFromExperienceEachBoundBelongsToTheLowerLevel) {
    // The pairs come in twos around each threshold, the last value of a level and the first of the
    // next: 10000 is still level 1 and 10001 is level 2. Negative experience gives level 0, and
    // from 1000001 up the level stays at 11.
    const std::pair<int, int> cases[] = {
        {INT_MIN, 0}, {-1, 0},     {0, 1},      {10000, 1},  {10001, 2},   {25000, 2},    {25001, 3},    {50000, 3},
        {50001, 4},   {75000, 4},  {75001, 5},  {100000, 5}, {100001, 6},  {150000, 6},   {150001, 7},   {300000, 7},
        {300001, 8},  {500000, 8}, {500001, 9}, {750000, 9}, {750001, 10}, {1000000, 10}, {1000001, 11}, {INT_MAX, 11},
    };
    for (const auto& [experience, level] : cases) EXPECT_EQ(Generals::GetGeneralLevel(experience), level) << experience;
}

TEST(Generals, SkillCapsAndPrices) {
    // The index is the skill number. Entries 0 and 13 are not skills and have cap 0, so a loop up
    // to the cap does nothing for them.
    const int caps[14] = {0, 4, 10, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
    for (int skill = 0; skill <= 13; ++skill) EXPECT_EQ(Generals::GetSkillMaxLevel(skill), caps[skill]) << skill;

    struct Case {
        int skill, level, cost;
    };
    // Skills 1, 2 and 3 cost more with the level, and levels below 1 are priced as level 1: skill
    // 1 costs 25000 at -2, 0 and 1, then 3 x 25000 = 75000 at 3. Skill 4 costs 45000 at level 0
    // and at level 5 alike. At INT_MAX the product for skill 2 does not fit an int, so the price
    // stops at INT_MAX.
    const Case cases[] = {
        {1, -2, 25000}, {1, 0, 25000},   {1, 1, 25000},         {1, 3, 75000},   {2, 0, 50000},   {2, 9, 450000},
        {3, 0, 20000},  {3, 3, 60000},   {4, 0, 45000},         {4, 5, 45000},   {5, 0, 225000},  {6, 0, 125000},
        {7, 0, 350000}, {8, 0, 1000000}, {9, 3, 550000},        {10, 0, 750000}, {11, 0, 800000}, {12, 1, 995000},
        {0, 1, 0},      {13, 1, 0},      {2, INT_MAX, INT_MAX},  // a broken saved level must not wrap the price
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Generals::GetSkillUpgradeCost(c.skill, c.level), c.cost) << c.skill << " at " << c.level;
    }
}

TEST(Generals, ExtraStrikeRange) {
    using Skills = std::vector<Generals::SkillHeld>;
    using Units = std::vector<int>;
    struct Case {
        const char* name;
        Skills skills;
        Units units;
        int range;
    };
    // A bonus needs both the skill at level 1 or more and the matching unit, here 4 for artillery
    // and 12 for battleships; otherwise the range is 1. The artillery bonus is looked at first, so
    // holding both gives 2 although the battleship bonus alone would give 3.
    const Case cases[] = {
        {"artillery with skill 6", {{6, 1}}, {1, 4}, 2},
        {"skill 6 at level 0", {{6, 0}}, {4}, 1},
        {"skill 6 without artillery", {{6, 1}}, {1, 2, 3}, 1},
        {"battleships with skill 10", {{10, 1}}, {11, 12}, 3},
        {"both: artillery wins", {{10, 1}, {6, 1}}, {4, 12}, 2},
        {"battleships and skill 10 beside artillery without 6", {{10, 1}}, {4, 12}, 3},
        {"no lists", {}, {}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Generals::GetSkillExtraRange(c.skills, c.units), c.range) << c.name;
}

TEST(Generals, FreeIdTriesThreeDrawsThenTheLowestFree) {
    struct Case {
        const char* name;
        std::vector<CommanderOnMap> onMap;
        std::vector<int> draws;
        int id;
    };
    std::vector<CommanderOnMap> all;
    for (int id = 1; id <= 100; ++id) all.push_back({id, Generals::GeneralType});
    // With 1, 2, 3 and 42 taken, the draws 42, 1 and 2 all miss, and the search from the bottom
    // then finds 4. The "none free" row scripts no draw, so a full map must be recognised before
    // the random source is asked.
    const Case cases[] = {
        {"first draw free", {}, {42}, 42},
        {"third draw free", GeneralsWith({42, 7}), {42, 7, 9}, 9},
        {"all three taken", GeneralsWith({1, 2, 3, 42}), {42, 1, 2}, 4},
        {"admirals do not block generals", {{42, Generals::AdmiralType}}, {42}, 42},
        {"ids outside 1..100 block nothing", GeneralsWith({0, 101, -5}), {100}, 100},
        {"none free", all, {}, 0},
    };
    for (const Case& c : cases) {
        // A new script for each row keeps leftover draws from reaching the next one. The scope
        // puts it in place of the usual random source until the end of the loop body.
        ScriptedRandom random;
        for (int v : c.draws) random.Int(v);
        platform::ScopedRandom scope(random);
        EXPECT_EQ(Generals::getArmyGeneralID(c.onMap), c.id) << c.name;
        // Nothing may be left in the script, which proves that the search stopped at the expected
        // draw and not earlier.
        EXPECT_EQ(random.Remaining(), 0u) << c.name;
        EXPECT_TRUE(random.Problems().empty()) << c.name;
        for (const auto& draw : random.Draws()) {
            EXPECT_EQ(draw.min, 1) << c.name;
            // The upper bound is exclusive: 101 is passed so that id 100 can still be drawn.
            EXPECT_EQ(draw.max, 101) << c.name;
        }
    }
}

TEST(Generals, AdmiralsAndComputerPlayersChooseAmongTheirOwnType) {
    ScriptedRandom random;
    // The two numbers mean different things: 5 is drawn directly as an id for the fleet admiral,
    // while 1 is a position in the list of free ids.
    random.Ints({5, 1});
    platform::ScopedRandom scope(random);
    std::vector<CommanderOnMap> onMap = {{5, Generals::GeneralType}};
    // A general already has id 5, which does not stop an admiral from taking it.
    EXPECT_EQ(Generals::getFleetAdmiralID(onMap), 5);

    // One draw among the free ids: 99 and 100 are left, the draw picks the second.
    std::vector<CommanderOnMap> most;
    for (int id = 1; id <= 98; ++id) most.push_back({id, Generals::AdmiralType});
    EXPECT_EQ(Generals::getArmyAdmiralIDForAI(1, most), 100);
    ASSERT_EQ(random.Draws().size(), 2u);
    EXPECT_EQ(random.Draws()[1].min, 0);
    EXPECT_EQ(random.Draws()[1].max, 2);
    most.push_back({99, Generals::AdmiralType});
    most.push_back({100, Generals::AdmiralType});
    // With all hundred ids taken the answer is 0. The script is used up by now, so the empty
    // problem list below also shows that no further draw was tried.
    EXPECT_EQ(Generals::getArmyAdmiralIDForAI(1, most), 0);
    EXPECT_TRUE(random.Problems().empty());
}

TEST(Generals, CheckGeneralIdLooksAtIdAndType) {
    const std::vector<CommanderOnMap> onMap = {{7, Generals::GeneralType}, {9, Generals::AdmiralType}};
    // True means the id is free for that type: 7 is refused to a general but open to an admiral.
    EXPECT_FALSE(Generals::CheckGeneralID(7, Generals::GeneralType, onMap));
    EXPECT_TRUE(Generals::CheckGeneralID(7, Generals::AdmiralType, onMap));
    EXPECT_FALSE(Generals::CheckGeneralID(9, Generals::AdmiralType, onMap));
    EXPECT_TRUE(Generals::CheckGeneralID(8, Generals::GeneralType, onMap));
    const std::vector<CommanderOnMap> withoutId = {{0, Generals::GeneralType}};
    // Ids of 0 or less count as free even when an entry on the map carries the same number.
    EXPECT_TRUE(Generals::CheckGeneralID(0, Generals::GeneralType, withoutId));
    EXPECT_TRUE(Generals::CheckGeneralID(-3, Generals::GeneralType, withoutId));
}

TEST(Generals, PortraitsAndNames) {
    EXPECT_EQ(Generals::GetGeneralSprite(1), "Images/generals/land/general_1");
    EXPECT_EQ(Generals::GetGeneralSprite(100), "Images/generals/land/general_100");
    EXPECT_EQ(Generals::GetGeneralSprite(101), "Images/generals/land/general_1");
    EXPECT_EQ(Generals::GetAdmiralSprite(37), "Images/generals/sea/admiral_37");
    EXPECT_EQ(Generals::GetAdmiralSprite(0), "Images/generals/sea/admiral_1");
    EXPECT_EQ(Generals::GetGeneralTextId(2, 100), "_ADMIRALNAME100");
    EXPECT_EQ(Generals::GetGeneralTextId(1, 1), "_GENERALNAME1");
    // Type 2 selects the admiral names, and an unknown type such as 7 reads the general names.
    EXPECT_EQ(Generals::GetGeneralTextId(7, 3), "_GENERALNAME3");
    EXPECT_EQ(Generals::GetGeneralText(1, 0), "???");
    EXPECT_EQ(Generals::GetGeneralText(2, 101), "???");
    EXPECT_EQ(Generals::GetGeneralTypeTextId(1), "_GAMETEXT10488");
    EXPECT_EQ(Generals::GetGeneralTypeTextId(2), "_GAMETEXT10489");
    EXPECT_EQ(Generals::GetGeneralTypeText(3), "???");
}
