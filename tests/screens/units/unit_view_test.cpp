// The commander view: the level and the turn cost the pass charges, moves, strikes and their
// reach, skills, unit groups, the work on the cell, and its ways back.
#include "screens/units/pop_unit_view.h"

#include "rules/indicators.h"
#include "units_fixture.h"

namespace gridfront::testing {
namespace {

using testsupport::Groups;

// Set up the cell and the saved record before calling View(): each call goes by way of the map,
// opens the screen again and runs a frame to fill it.
class UnitView : public UnitScreens {
protected:
    popUnitView& View() { return FromMap<popUnitView>(ScreenId::popUnitView); }
    // The text panels are addressed by letter, counted from 'A': 'A' is slot 0 and 'D' is slot 3.
    // Pass capitals only, since a letter before 'A' would turn into a huge index.
    static const std::string& Text(popUnitView& view, int letter) {
        return view.optionTextInfo[static_cast<std::size_t>(letter - 'A')]->text;
    }
};

// The limit of a level is inclusive: 10,000 spent is still level 1 and 10,001 is level 2. In these
// rows each level above the first adds $200 a turn, so level 11 costs 2,700 + 10 * 200 = 4,700.
TEST_F(UnitView, TheLevelComesFromExperienceSpentAndTheCostIsThePassesCharge) {
    const struct Case {
        int spent;
        bool waived;
        const char* level;
        const char* total;
    } cases[] = {
        {10000, false, "General level: 1", "Total each turn: $2,700"},
        {10001, false, "General level: 2", "Total each turn: $2,900"},
        {1000001, false, "General level: 11", "Total each turn: $4,700"},
        {10001, true, "General level: 2", "Total each turn: $0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        TilePtr tile = Plant({.owner = 1, .id = 1, .units = NewList(Groups(1, {{1, 9}}))});
        tile->UnitsGeneralExperienceUsed = c.spent;
        // Experience got is a running total, so what is left to spend is got minus used, here 5 in
        // each row whatever the level.
        tile->UnitsGeneralExperienceGot = c.spent + 5;
        // Skill 9 waives the whole charge: the total drops to $0 and the base cost line goes with
        // it, while the level stays as it was.
        if (c.waived) tile->UnitsGeneralSkills = NewList<SkillsDataEntry>({{9, 1}});
        const std::string& text = Text(View(), 'A');
        EXPECT_TRUE(Has(text, c.level)) << text;
        EXPECT_TRUE(Has(text, c.total)) << text;
        EXPECT_EQ(Has(text, "Base cost"), !c.waived) << text;
        EXPECT_TRUE(Has(text, "Experience left to spend: 5")) << text;
    }
}

// Battleships have the range skill and submarines do not, so one text shows both forms. The 9
// cells of the battleships already include the skill's 3, which leaves 6 from technology 2.
TEST_F(UnitView, StrikesReachAsFarAsTheViewReckonsWithTheRangeSkill) {
    Human([](WorkingCopy& x) { x.TechBattleships = 2, x.TechSubmarines = 3; });
    TilePtr tile = Plant({.owner = 1, .id = 1, .commanderType = 2, .units = NewList(Groups(1, {{12, 4}, {14, 2}}))});
    tile->UnitsGeneralSkills = NewList<SkillsDataEntry>({{10, 1}});
    auto& view = View();
    const std::string& strikes = Text(view, 'C');
    EXPECT_TRUE(Has(strikes, "Battleship Bombardment: Available\r\nQuantity: 4\r\nBattleship technology: 2\r\nReach: 9 cells\r\n"
                             "The extra range skill adds 3 cells."))
        << strikes;
    // The blank line straight after the reach matters: it shows that no skill line follows for the
    // submarines.
    EXPECT_TRUE(Has(strikes, "Submarine technology: 3\r\nReach: 6 cells\r\n\r\n")) << strikes;
    EXPECT_FALSE(Has(strikes, "adds 1 cell")) << "no submarine range skill";
    EXPECT_TRUE(Has(Text(view, 'D'), "Extra Battleship Range\r\nBattleships reach 3 cells further.")) << Text(view, 'D');
}

// The text lists each group, even an empty one, but there is one picture and one quantity label
// per type. The two groups of type 1 therefore share a label, and the 350 written last replaces
// the 200 instead of being added to it.
TEST_F(UnitView, EveryGroupIsListedButOnlyManningGroupsShowAndTheLaterOfATypeWins) {
    Plant({.owner = 1, .id = 1, .units = NewList(Groups(1, {{3, 0}, {1, 200}, {1, 350}}))});
    auto& view = View();
    const std::string& units = Text(view, 'E');
    EXPECT_TRUE(Has(units, "0 Tanks")) << units;
    EXPECT_TRUE(Has(units, "200 Troops") && Has(units, "350 Troops")) << units;
    EXPECT_FALSE(view.unitGroup[3]->IsActiveSelf());
    EXPECT_TRUE(view.unitGroup[1]->IsActiveSelf());
    EXPECT_EQ(view.unitQuantity[1]->text, "350");
    // Skill entries of level 0 give the heading alone.
    TilePtr tile = Plant({.owner = 1, .id = 1, .units = NewList(Groups(1, {{1, 9}}))});
    tile->UnitsGeneralSkills = NewList<SkillsDataEntry>({{1, 0}, {4, 0}});
    auto& again = View();
    // Slot 3 is the same panel that letter 'D' reads below.
    EXPECT_TRUE(again.optionTextInfoShow[3]->IsActiveSelf());
    EXPECT_EQ(Text(again, 'D'), "Skills of the general\r\n");
}

// A counter above 0 means work still in progress, and 0 means it is finished. In the fourth row
// the cut-off stack's picture 8 takes the place of the work's picture 14, while the subtitle goes
// on describing the work.
TEST_F(UnitView, TheWorkOnTheCellAndACutOffStackShowTheirState) {
    const struct Case {
        int overlay, counter, indicator1;
        int picture;
        const char* subtitle;
    } cases[] = {
        {6, 0, 0, 13, "Fortified\r\nDefence 10% stronger against attacks\r\nMoving on ends the fortification."},
        {6, 2, 0, 14, "Fortifying\r\nReady in 2 turns"},
        {10, 0, 0, 19, "Mines laid on this cell"},
        {6, 2, 2, 8, "Fortifying\r\nReady in 2 turns"},
        {3, 0, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        TilePtr tile = Plant({.owner = 1, .id = 1, .moves = 3, .units = NewList(Groups(1, {{1, 9}}))});
        // These have to be set after Plant, which resets the counter, the indicator and the moves
        // used to 0.
        tile->OverlayID = c.overlay, tile->EngineeringIndicator = c.counter, tile->Indicator1 = c.indicator1;
        tile->UnitsMovementUsed = 1;
        auto& view = View();
        // An assertion that ends the test, so that the text of a hidden subtitle is not compared.
        ASSERT_EQ(view.menuSubTitleShow->IsActiveSelf(), c.subtitle != nullptr);
        if (c.subtitle) {
            EXPECT_EQ(view.menuSubTitle->text, c.subtitle);
        }
        if (c.picture) {
            // The expected sprite is loaded through the same lookup and call, so the check follows
            // the picture's number and not a file name.
            platform::Image expected;
            expected.SetPicture(Indicators::GetIndicatorsSprite(c.picture));
            EXPECT_EQ(view.optionImageIndicator1->sprite, expected.sprite);
        }
        const std::string& moves = Text(view, 'B');
        EXPECT_EQ(Has(moves, "cannot move or attack for 2 more turns"), c.indicator1 == 2) << moves;
        // A cut-off stack shows 0 moves used and 0 allowed, although its cell holds 1 and 3.
        EXPECT_TRUE(Has(moves, c.indicator1 ? "Moves used this turn: 0\r\nMoves allowed each turn: 0"
                                            : "Moves used this turn: 1\r\nMoves allowed each turn: 3"))
            << moves;
        // The zeros are for display only; writing them back would cost the stack its allowance.
        EXPECT_EQ(tile->UnitsMovementAllow, 3) << "the cell keeps its moves";
    }
}

TEST_F(UnitView, BackLeadsToTheOrdersUnlessASpyMissionOpenedItAndEscapeToTheMap) {
    Plant({.owner = 1, .id = 1, .units = NewList(Groups(1, {{1, 9}}))});
    Tap(View().backButton);
    EXPECT_EQ(Shown(), ScreenId::menuSelectUnitOptions);
    State().spyAction = true;
    // Opened from the orders directly, with spyAction already set, so the same back button now has
    // to lead to the map.
    Host().Open(Host().Shown(), ScreenId::popUnitView);
    Tap(Get<popUnitView>(ScreenId::popUnitView).backButton);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    View();
    Press(platform::Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
}

}  // namespace
}  // namespace gridfront::testing
