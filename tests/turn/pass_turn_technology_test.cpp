/*
 * Checks how a computer country chooses, pays for and stores its research. The phase forms a
 * budget from savings and money, weighs the open technologies by focus, war and enemy forces,
 * draws one by weight and may do so twice a turn. Tests either run the whole phase for country 2
 * and read the saved row, or call single steps on the working copy S().Z, which getPlayerDataZ has
 * to load first. Draws are scripted through rnd, so their number and order matter.
 */
#include "turn/pass_turn_technology.h"

#include <cstdint>
#include <string>
#include <vector>

#include "turn/turn_fixture.h"

namespace gridfront::turntest {
namespace {

namespace PTT = PassTurnTechnology;

// Countries 1 (the human) to 4 with their main cities; 2 is the one researching.
class Research : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        Countries(4);
        // Country 2's main city lands on {10, 10, 0}, the cell a later test erases to take it out
        // of the phase.
        for (int id = 1; id <= 4; ++id) City({5 * id, 10, 0}, id, 1, true);
    }
    // Every technology of country 2 at its highest level except the ones given.
    void OnlyOpen(std::vector<std::pair<int, int>> open) {
        auto row = Row(2);
        for (int id = 1; id <= kTechnologies; ++id) *row->Technology(id) = PTT::GetMaxLevel(id);
        // Has to follow the loop that fills in the highest levels, which would overwrite these.
        for (auto [id, level] : open) *row->Technology(id) = level;
    }
    int Level(int id, int tech) { return *Saved(id).Technology(tech); }
};

// Military industry costs a million times the level held, counted as at least 1: levels 0 and 1
// both give 1,000,000 and level 3 gives 3,000,000. The warhead is flat, at 500,000 from level 0 as
// from 49. A negative level or an unknown id costs 0.
TEST_F(Research, PricesAndHighestLevels) {
    const struct {
        int id, level;
        std::int64_t cost;
        int max;
    } cases[] = {
        {tech::MilitaryIndustry, 0, 1000000, 7},
        {tech::MilitaryIndustry, 1, 1000000, 7},
        {tech::MilitaryIndustry, 3, 3000000, 7},
        {tech::CommandNetwork, 4, 3000000, 20},
        {tech::LogisticsNetwork, 9, 4500000, 10},
        {tech::Blackout, 0, 85000, 1},
        {tech::UzbekGuards, 7, 75000, 1},
        {tech::SafeBank, 2, 50000, 1},
        {tech::AircraftCarriers, 19, 190000000, 20},
        {tech::NuclearWarHead, 0, 500000, 50},
        {tech::NuclearWarHead, 49, 500000, 50},
        {tech::Satellite, 9, 500000, 10},
        {tech::Troops, -1, 0, 20},
        {0, 1, 0, 0},
        {25, 1, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PTT::GetTechCost(c.id, c.level), c.cost) << c.id << " at " << c.level;
        EXPECT_EQ(PTT::GetMaxLevel(c.id), c.max) << c.id;
    }
    // The protections and unknown ids have no level of their own.
    S().getPlayerDataZ(2);
    // Reading gives 999, above every highest level in the table, and writing is ignored: the 4 set
    // here must not reach TechBlackout.
    for (int id : {int{tech::Blackout}, int{tech::UzbekGuards}, int{tech::SafeBank}, 0, 25}) {
        EXPECT_EQ(PTT::GetTechLevel(S(), id), 999) << id;
        PTT::SetTechLevel(S(), id, 4);
    }
    EXPECT_EQ(S().Z.TechBlackout, 0);
    PTT::SetTechLevel(S(), tech::Drones, 4);
    EXPECT_EQ(PTT::GetTechLevel(S(), tech::Drones), 4);
}

TEST_F(Research, MostTechnologiesNeedALevelOfMilitaryIndustryFirst) {
    S().getPlayerDataZ(2);
    S().Z.TechMilitaryIndustry = 5;
    std::vector<int> open, closed;
    // Both lists keep the order of the priority table, so the expected closed list depends on that
    // order as well as on its members.
    for (const auto& row : PTT::techPriorities()) (PTT::PrerequisitesMet(S(), row) ? open : closed).push_back(row.ID);
    EXPECT_EQ(closed,
              (std::vector<int>{tech::Battleships, tech::Submarines, tech::AircraftCarriers, tech::TransportShips}));
    EXPECT_EQ(open.size(), 17u);
    EXPECT_EQ(PTT::techPriorities().size(), 21u);
}

TEST_F(Research, TwoLevelsATurnAndTheSameTechnologyMayRiseTwice) {
    {
        auto row = Row(2);
        row->TechMilitaryIndustry = 2;
        row->Money = 0;
        // The two levels cost 2,000,000 from level 2 and 3,000,000 from level 3, which uses up the
        // budget exactly. The price is taken from Money even when the budget came from savings, so
        // Money ends at -5,000,000.
        row->AiSavingsForTech = 5000000;  // the whole budget, more than the money held
    }
    rnd.Float(0).Float(0);  // the first candidate each time: military industry
    PTT::ProcessTechnologyPhase(S(), 2);
    const WorkingCopy z = Saved(2);
    EXPECT_EQ(z.TechMilitaryIndustry, 4);
    EXPECT_EQ(z.Money, -5000000);
    EXPECT_EQ(z.AiSavingsForTech, 0);
}

TEST_F(Research, ResearchPartnersLowerThePrice) {
    ResearchPartners(2, {1, 3, 4});
    OnlyOpen({{tech::MilitaryIndustry, 2}});
    // At the full price of 2,000,000 nothing could be bought, so the purchase itself proves the
    // discount. The 20,000 left pays for no second level, hence a single scripted draw.
    Row(2)->AiSavingsForTech = 1900000;  // one level at 6 % off: 1,880,000
    rnd.Float(0);
    PTT::ProcessTechnologyPhase(S(), 2);
    EXPECT_EQ(Saved(2).Money, -1880000);
    EXPECT_EQ(Level(2, tech::MilitaryIndustry), 3);
}

TEST_F(Research, NothingLeftToResearchStillCountsTheProtectionsDown) {
    OnlyOpen({});
    {
        auto row = Row(2);
        row->Money = 900000000;
        row->TechBlackout = 1;
        row->TechUzbekGuards = 0;
        row->TechSafeBank = 3;
    }
    PTT::ProcessTechnologyPhase(S(), 2);
    const WorkingCopy z = Saved(2);
    EXPECT_EQ(z.TechBlackout, 0);
    EXPECT_EQ(z.TechUzbekGuards, 0);
    EXPECT_EQ(z.TechSafeBank, 2);
    EXPECT_EQ(z.Money, 900000000);
    // With no candidate left the phase must not draw at all, or later scripted values would shift.
    EXPECT_TRUE(rnd.Draws().empty());

    // A country without its main city is passed over whole.
    S().mapTileData.erase(Cell{10, 10, 0});
    PTT::ProcessTechnologyPhase(S(), 2);
    EXPECT_EQ(Saved(2).TechSafeBank, 2);
}

TEST_F(Research, SavingsShrinkByWhatIsSpentAndNeverBelowNothing) {
    OnlyOpen({{tech::Satellite, 3}});
    {
        auto row = Row(2);
        // 3,000,000 x 0.95 x 0.15 is 427,500, which with the savings makes 727,500. One satellite
        // level costs 500,000; the remaining 227,500 buys no second. Savings of 300,000 less
        // 500,000 stop at 0, while Money pays the full price.
        row->Money = 3000000;  // the budget: 300,000 saved and 15 % of 95 % of it, 727,500
        row->AiSavingsForTech = 300000;
    }
    rnd.Float(0.5f);
    PTT::ProcessTechnologyPhase(S(), 2);
    const WorkingCopy z = Saved(2);
    EXPECT_EQ(z.TechSatellite, 4);
    EXPECT_EQ(z.AiSavingsForTech, 0);
    EXPECT_EQ(z.Money, 2500000);
}

TEST_F(Research, WeightsFavourWhatTheSituationCallsFor) {
    const auto weight = [this](int focus, bool war, int tech) {
        S().getPlayerDataZ(2);
        // Focus is set on the working copy after loading, so each call starts from the saved row
        // again. The relation is different: it is written to country 2's own relations, where 1
        // means war.
        S().Z.AiFocus = focus;
        Relations(2)[3] = war ? 1 : 5;
        // A single candidate with the table's base priority, which CalculateTechWeights overwrites
        // with the weight.
        std::vector<PTT::TechPriority> one{{tech, 0, 0, 0}};
        for (const auto& row : PTT::techPriorities())
            if (row.ID == tech) one[0].Priority = row.Priority;
        PTT::CalculateTechWeights(S(), one, 2);
        return one[0].Priority;
    };
    EXPECT_EQ(weight(PTT::Balanced, false, tech::MilitaryIndustry), 21);
    EXPECT_EQ(weight(PTT::Balanced, false, tech::Satellite), 1);
    // War multiplies the 21 of peace by 8, and military focus multiplies that by another 5 to give
    // 840.
    EXPECT_EQ(weight(PTT::Balanced, true, tech::MilitaryIndustry), 168);
    EXPECT_EQ(weight(PTT::Military, true, tech::MilitaryIndustry), 840);
    EXPECT_EQ(weight(PTT::Military, false, tech::NuclearWarHead), 55);
    EXPECT_EQ(weight(PTT::Military, false, tech::Espionage), 17);
    // Economy focus triples the 19 that technology focus leaves.
    EXPECT_EQ(weight(PTT::Economy, false, tech::LogisticsNetwork), 57);
    EXPECT_EQ(weight(PTT::Technology, false, tech::LogisticsNetwork), 19);

    // At war with 3 (strong, many tanks and aircraft): the answers to its forces count.
    {
        auto row = Row(3);
        row->Troops = 10000000;
        row->Tanks = 1000;
        row->Interceptors = 10;
    }
    Row(2)->Tanks = 600;
    // Weights are whole numbers, so 22.5 is cut to 22.
    EXPECT_EQ(weight(PTT::Balanced, true, tech::AttackHelicopters), 22);  // 9 x 2.5
    // 600 x 1.5 is 900, below the enemy's 1,000, so the weight doubles from 14 to 28.
    EXPECT_EQ(weight(PTT::Balanced, true, tech::Tanks), 28);
    EXPECT_EQ(weight(PTT::Balanced, true, tech::Interceptors), 16);
    EXPECT_EQ(weight(PTT::Balanced, true, tech::AntiAir), 36);
    Row(2)->Tanks = 700;  // 700 x 1.5 is not below 1,000
    EXPECT_EQ(weight(PTT::Balanced, true, tech::Tanks), 14);

    // Also at war with 4, weaker: only the stronger enemy is compared, and it has the tanks.
    Relations(4)[2] = Relations(2)[4] = 1;
    Row(4)->Tanks = 5000;
    Row(2)->Tanks = 600;
    // The next checks mean something only if 3 is the stronger enemy, so a change to the power
    // formula stops the test here.
    ASSERT_GT(Saved(3).totalPower, Saved(4).totalPower);
    EXPECT_EQ(weight(PTT::Balanced, true, tech::Tanks), 28);
    // Country 4 still has 5,000 tanks. If it were compared, the weight would stay at 28.
    Row(3)->Tanks = 0;
    EXPECT_EQ(weight(PTT::Balanced, true, tech::Tanks), 14);
}

TEST_F(Research, TheDrawGivesEachCandidateItsWeightsShare) {
    const std::vector<PTT::TechPriority> candidates{{tech::Troops, 1, 0, 0}, {tech::Tanks, 3, 0, 0}};
    // The draw is scaled by the total weight of 4 and a candidate's upper bound belongs to it:
    // 0.25 gives 1.0, still Troops, and 0.26 gives 1.04, which passes to Tanks. A draw of 1 gives
    // 4 and must still find the last candidate.
    const struct {
        float r;
        int pick;
    } cases[] = {{0, tech::Troops}, {0.25f, tech::Troops}, {0.26f, tech::Tanks}, {1, tech::Tanks}};
    for (const auto& c : cases) {
        rnd.Float(c.r);
        const auto* pick = PTT::SelectTechByWeightedRandom(candidates);
        ASSERT_NE(pick, nullptr);
        EXPECT_EQ(pick->ID, c.pick) << c.r;
    }
    EXPECT_EQ(PTT::SelectTechByWeightedRandom({}), nullptr);
    // Four draws for the four cases: the empty list returned null without using one.
    EXPECT_EQ(rnd.Draws().size(), 4u);
    EXPECT_EQ(rnd.Draws().back(), (platform::ScriptedRandom::Draw{true, 0, 1, 1}));
}

}  // namespace
}  // namespace gridfront::turntest
