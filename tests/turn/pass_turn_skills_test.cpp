/*
 * Checks how a computer country's commanders turn spare experience into skills, at one level per
 * commander for each ProcessSkillsPhase call. A test puts stacks on the map beside the main cities
 * from SetUp, runs the phase for country 2, then reads skills and used experience back from the
 * same tile objects. The phase works on the state behind S(), so options, cities and commanders
 * have to be in place before the call. Table rows start again from Fresh and SetUp.
 */
#include "turn/pass_turn_skills.h"

#include <string>
#include <vector>

#include "turn/turn_fixture.h"

namespace gridfront::turntest {
namespace {

namespace PTS = PassTurnSkills;

// Country 2 (a computer country with its main city) and its commanders.
class Skills : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        Countries(3);
        City({0, 10, 0}, 2, 1, true);
        City({9, 10, 0}, 3, 1, true);
    }
    // Builds a stack whose spendable experience is exactly spare, the gap between gained and used.
    // Each entry of unitTypes becomes a group of its own, because the types in a stack decide how
    // the range skills rank.
    TilePtr Commander(const Cell& at, int spare, std::vector<SkillsDataEntry> skills = {},
                      std::vector<int> unitTypes = {unit::Troops}, bool admiral = false, int owner = 2) {
        std::vector<UnitsDataEntry> groups;
        for (int type : unitTypes) groups.push_back({1, owner, type, 10});
        auto t = Stack(at, owner, groups, admiral);
        t->UnitsGeneralExperienceGot = 1000000 + spare;
        // Used starts at a million, not 0, so a phase that looked at the gained total alone would
        // wrongly let a commander with spare 0 buy.
        t->UnitsGeneralExperienceUsed = 1000000;
        *t->UnitsGeneralSkills = std::move(skills);
        return t;
    }
    static int LevelOf(const TilePtr& t, int skill) {
        for (const auto& s : *t->UnitsGeneralSkills)
            if (s.SkillType == skill) return s.SkillLevel;
        // A skill missing from the list counts as level 0.
        return 0;
    }
    // Skills 1 to 4 at their highest levels.
    static std::vector<SkillsDataEntry> Basics() { return {{1, 4}, {2, 10}, {3, 4}, {4, 1}}; }
};

TEST_F(Skills, OneLevelATurnOfTheMostWantedSkillAndOnlyWhenItsPriceIsCovered) {
    auto rich = Commander({1, 10, 0}, 9000000);
    auto short_ = Commander({2, 10, 0}, 24999);  // the cheaper fortifying skill is not tried instead
    auto exact = Commander({3, 10, 0}, 25000);
    auto none = Commander({4, 10, 0}, 0);
    PTS::ProcessSkillsPhase(S(), 2);
    EXPECT_EQ(*rich->UnitsGeneralSkills, (std::vector<SkillsDataEntry>{{1, 1}}));
    EXPECT_EQ(rich->UnitsGeneralExperienceUsed, 1025000);
    EXPECT_TRUE(short_->UnitsGeneralSkills->empty());
    EXPECT_EQ(short_->UnitsGeneralExperienceUsed, 1000000);
    EXPECT_EQ(LevelOf(exact, 1), 1);
    EXPECT_EQ(exact->UnitsGeneralExperienceUsed, 1025000);
    EXPECT_TRUE(none->UnitsGeneralSkills->empty());
}

// A level costs the skill's base price times the level already held, counted as at least 1. Skill
// 1 costs 25,000 from level 0 and from 1, then 50,000 from 2 and 75,000 from 3; skill 2 held at 3
// costs 3 x 50,000.
TEST_F(Skills, MinesThenAntiMinesAtTheirPricesPerLevel) {
    const struct {
        std::vector<SkillsDataEntry> held;
        int skill, level, cost;
    } cases[] = {{{}, 1, 1, 25000},
                 {{{1, 1}}, 1, 2, 25000},
                 {{{1, 2}}, 1, 3, 50000},
                 {{{1, 3}}, 1, 4, 75000},
                 {{{1, 4}}, 2, 1, 50000},
                 {{{1, 4}, {2, 3}}, 2, 4, 150000},
                 {{{1, 4}, {2, 10}}, 4, 1, 45000},
                 {{{1, 4}, {2, 10}, {4, 1}}, 3, 1, 20000}};
    for (const auto& c : cases) {
        Fresh();
        Skills::SetUp();
        auto t = Commander({1, 10, 0}, 5000000, c.held);
        PTS::ProcessSkillsPhase(S(), 2);
        EXPECT_EQ(LevelOf(t, c.skill), c.level) << c.skill << " " << c.level;
        EXPECT_EQ(t->UnitsGeneralExperienceUsed, 1000000 + c.cost) << c.skill << " " << c.level;
    }
}

TEST_F(Skills, RangeSkillsForUnitsTheStackLacksComeLastAndOptionsUnlockThree) {
    const struct {
        std::vector<int> units;
        bool admiral;
        std::vector<int> options;
        int skill;
        int movement, attacks;
    } cases[] = {
        {{unit::Troops}, false, {}, 5, 3, 1},                         // 6, 10, 11 at 55
        {{unit::Troops, unit::Artillery}, false, {}, 6, 3, 1},        // artillery: 6 at 5
        {{unit::Battleships, unit::Submarines}, true, {}, 10, 3, 1},  // 10 before 11
        {{unit::Submarines}, true, {}, 11, 3, 1},
        {{unit::Troops}, false, {32}, 7, 4, 1},  // movement at 6
        {{unit::Troops}, false, {33}, 5, 3, 1},  // attack at 8 is after 5
        {{unit::Troops}, false, {2, 32, 33}, 7, 4, 1},
    };
    for (const auto& c : cases) {
        Fresh();
        Skills::SetUp();
        // Options must not carry over between rows: the {33} row gets skill 5 only if option 32 of
        // the row before is cleared, as skill 7 would otherwise come first.
        for (int o : c.options) S().gameOption[static_cast<std::size_t>(o)] = 1;
        auto t = Commander({1, 10, 0}, 5000000, Basics(), c.units, c.admiral);
        PTS::ProcessSkillsPhase(S(), 2);
        EXPECT_EQ(LevelOf(t, c.skill), 1) << "skill " << c.skill;
        EXPECT_EQ(t->UnitsGeneralSkills->size(), 5u) << "skill " << c.skill;
        // The allowance rises in the same phase as the purchase: skill 7 takes movement from 3 to
        // 4.
        EXPECT_EQ(t->UnitsMovementAllow, c.movement) << "skill " << c.skill;
        EXPECT_EQ(t->UnitsAttacksAllow, c.attacks) << "skill " << c.skill;
    }

    // Attack and the waived turn cost, once everything before them is bought.
    Fresh();
    Skills::SetUp();
    S().gameOption[2] = S().gameOption[33] = 1;
    // Skills 6, 10 and 11 are still open, but for a stack of troops they rank at 55, behind 8 and
    // 9.
    auto t = Commander({1, 10, 0}, 5000000, {{1, 4}, {2, 10}, {3, 4}, {4, 1}, {5, 1}, {7, 1}, {12, 1}});
    PTS::ProcessSkillsPhase(S(), 2);
    EXPECT_EQ(LevelOf(t, 8), 1);
    EXPECT_EQ(t->UnitsAttacksAllow, 2);
    PTS::ProcessSkillsPhase(S(), 2);
    EXPECT_EQ(LevelOf(t, 9), 1);
}

TEST_F(Skills, WithoutOptionsThreeSkillsAreNeverOffered) {
    S().getPlayerDataZ(2);
    MapTileEntry leader;
    *leader.UnitsGeneralSkills = Basics();
    std::vector<int> offered;
    for (const auto& c : PTS::GetAvailableSkills(S(), leader)) offered.push_back(c.SkillID);
    EXPECT_EQ(offered, (std::vector<int>{5, 6, 10, 11, 12}));
    // Ids just outside 1 to 12 get 99, behind even the range skills at 55.
    EXPECT_EQ(PTS::GetSkillPriority(0), 99);
    EXPECT_EQ(PTS::GetSkillPriority(13), 99);
}

TEST_F(Skills, OnlyTheCountrysOwnCommandersAndOnlyWhileItHoldsItsCapital) {
    auto own = Commander({1, 10, 0}, 100000);
    auto other = Commander({8, 10, 0}, 100000, {}, {unit::Troops}, false, 3);
    PTS::ProcessSkillsPhase(S(), 2);
    EXPECT_EQ(LevelOf(own, 1), 1);
    EXPECT_EQ(LevelOf(other, 1), 0);

    // The commander still has 75,000 spare and level 2 costs 25,000, so the second call buys
    // nothing because the main city is gone, not for lack of experience.
    S().mapTileData.erase(Cell{0, 10, 0});
    PTS::ProcessSkillsPhase(S(), 2);
    EXPECT_EQ(LevelOf(own, 1), 1);
}

}  // namespace
}  // namespace gridfront::turntest
