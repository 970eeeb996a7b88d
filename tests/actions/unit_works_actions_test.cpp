// A commander's works: skills bought with experience, engineering work started on its cell, and
// units handed over from another commander or from the national stock; every refusal leaves the
// game and its save as they were.
#include "actions/unit_works_actions.h"

#include <optional>
#include <string>
#include <vector>

#include "map/map_fixture.h"
#include "platform/files.h"
#include "state/save_data.h"
#include "support/saved_rows.h"

namespace gridfront::maptest {
namespace {

using actions::Quantities;
using Step = actions::UnitWorkOutcome::Step;
using testsupport::Groups;
using testsupport::RowEdit;

// The cells differ by one in x, which makes them neighbours for the hand-over tests. It also gives
// their stacks different ids, because Stack derives the id from x: 13 for kHere and 14 for
// kBeside.
constexpr Cell kHere{3, 5, 0}, kBeside{4, 5, 0};

// Most tests here share one shape: set the stage, take Game() as a snapshot, run one action, then
// call ExpectUnchanged after a refusal or ExpectSavedAsInMemory after a success. The snapshot has
// to come after the last set-up write, or the set-up itself would count as a change.
class UnitWorks : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        Start();
    }
    // Player 1 is the human, which is why Stack makes its stacks with owner 1. The map number
    // matters to admirals: the skill and engineering tests switch it from 23 to 2 to take the sea
    // away.
    void Start() {
        CurrentRecord();
        RowEdit human(S(), 1);
        human->IsHuman = 1;
        human->GameMap = 23;  // a map with sea
    }
    // Table tests call this first in each case, so that experience, stacks and a save file left by
    // one row cannot decide the result of the next.
    void Again() {
        Fresh();
        Start();
    }
    // A stack of the human's on the store and the record.
    TilePtr Stack(const Cell& at, int type, std::vector<UnitsDataEntry> units, bool sea = false) {
        TilePtr cell = testsupport::NewCell(at, 1, sea);
        // The stack is in place before the cell goes to the store. Callers add skills or
        // experience through the returned pointer and must do so before they take their snapshot.
        testsupport::PutStack(*cell, {.owner = 1, .id = at.x + 10, .commanderType = type, .units = NewList(std::move(units))});
        return testsupport::OnStore(S(), cell, true);
    }
    static void Skills(const TilePtr& cell, std::vector<SkillsDataEntry> skills) {
        cell->UnitsGeneralSkills = NewList(std::move(skills));
    }
    // Leaves out UnitDesignatedID, so a comparison covers the order, types and quantities of the
    // groups. Tests that care about the numbering check the last group's id separately.
    static std::vector<std::pair<int, int>> Held(const TilePtr& cell) {
        std::vector<std::pair<int, int>> groups;
        for (const UnitsDataEntry& u : *cell->UnitsData) groups.emplace_back(u.UnitType, u.UnitQuantity);
        return groups;
    }
    // The whole game as it is in memory (the map record holds the store's cells).
    static std::string Game() { return WriteSaveJson(SaveManager::Data()); }
    // A refused or empty action: the game in memory as before, no file written.
    void ExpectUnchanged(const std::string& before) {
        // Both checks are needed: an action could alter memory without saving, or write an
        // identical file for a refusal that should write nothing.
        EXPECT_EQ(Game(), before);
        EXPECT_FALSE(SaveWritten());
    }
    void ExpectSavedAsInMemory() {
        const auto text = platform::ReadWholeFile(globals.Dir() / SaveManager::kFileName, platform::FileKind::Save);
        // Asserted because the text is dereferenced next. Comparing the whole file with memory
        // also catches an action that saves first and makes its last change afterwards.
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, Game());
    }
};

// ---- skills ----

TEST_F(UnitWorks, ASkillCostsItsPriceOnceTheExperienceIsThereAndIsRefusedAtItsTopLevel) {
    // The rows sit on the edges. Skill 1 at level 3 costs 3 x 25000 = 75000, exactly what 175000
    // earned less 100000 spent leaves. Skill 12 is one point short of 995000. Rows with 9999999
    // earned can pay for anything, so their refusal comes from the top level: 4 for skill 1, 10
    // for skill 2 and 1 for skill 4.
    const struct {
        int skill, level, earned, spent;
        bool bought;
    } cases[] = {
        {1, 0, 24999, 0, false}, {1, 0, 25000, 0, true},     {1, 3, 175000, 100000, true}, {1, 4, 9999999, 0, false},
        {2, 9, 450000, 0, true}, {2, 10, 9999999, 0, false}, {3, 2, 40000, 0, true},       {4, 0, 45000, 0, true},
        {4, 1, 9999999, 0, false}, {12, 0, 994999, 0, false}, {9, 0, 0, 0, false},
    };
    // Indexed by skill id. Ids start at 1, so entry 0 is a filler.
    const int prices[13] = {0, 25000, 50000, 20000, 45000, 225000, 125000, 350000, 1000000, 550000, 750000, 800000, 995000};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "skill " << c.skill << " at " << c.level << ", earned " << c.earned);
        Again();
        TilePtr cell = Stack(kHere, 1, Groups(1, {{1, 2000}}));
        cell->UnitsGeneralExperienceGot = c.earned;
        cell->UnitsGeneralExperienceUsed = c.spent;
        if (c.level > 0) Skills(cell, {{c.skill, c.level}});
        S().clickedPosition = kHere;
        // Skills 1 to 3 cost their base price times the current level, the others a flat price. A
        // first level has no level to multiply by and costs the base price, so for skill 1 the
        // steps from 0 and from 1 both cost 25000.
        const int price = c.level > 0 && c.skill <= 3 ? prices[c.skill] * c.level : prices[c.skill];
        const std::string before = Game();
        const auto outcome = actions::BuySkill(Map(), c.skill);
        if (!c.bought) {
            EXPECT_EQ(outcome.step, Step::Refused);
            EXPECT_EQ(outcome.message, MessageCode::CannotLearnSkill);
            ExpectUnchanged(before);
            continue;
        }
        EXPECT_EQ(outcome.step, Step::Done);
        // The cell is read again from the store, so the test sees what later actions would see
        // rather than the pointer it set up.
        EXPECT_EQ(CommanderSkillLevel(*GetTileInfo(S(), kHere), c.skill), c.level + 1);
        EXPECT_EQ(GetTileInfo(S(), kHere)->UnitsGeneralExperienceUsed, c.spent + price);
        // What remains to spend is shown through TileZ and must follow the purchase at once. In
        // the bought rows the experience matches the price exactly, so the expected value is 0.
        EXPECT_EQ(S().TileZ.UnitsGeneralExperienceCanUsed, c.earned - c.spent - price);
        ExpectSavedAsInMemory();
    }
}

TEST_F(UnitWorks, TheMovesAndAttacksSkillsRaiseThisTurnsAllowanceAndAFirstSkillStartsTheList) {
    for (const int skill : {7, 8}) {
        SCOPED_TRACE(skill);
        Again();
        TilePtr cell = Stack(kHere, 2, Groups(1, {{11, 30}}), true);
        cell->UnitsGeneralSkills = nullptr;  // as a save without the list gives it
        // Enough for either skill: 7 costs 350000 and 8 costs 1000000 at the first level.
        cell->UnitsGeneralExperienceGot = 1000000;
        S().clickedPosition = kHere;
        ASSERT_EQ(actions::BuySkill(Map(), skill).step, Step::Done);
        const TilePtr after = GetTileInfo(S(), kHere);
        EXPECT_EQ(*after->UnitsGeneralSkills, (std::vector<SkillsDataEntry>{{skill, 1}}));
        // Each skill raises its own allowance to 2 and must leave the other at 1, which would show
        // a mix-up between the two.
        EXPECT_EQ(after->UnitsMovementAllow, skill == 7 ? 2 : 1);
        EXPECT_EQ(after->UnitsAttacksAllow, skill == 8 ? 2 : 1);
    }
}

TEST_F(UnitWorks, SkillRowsFollowTheCommandersKindTheAccountsOptionsAndTheSea) {
    S().getPlayerDataZ(1);
    // Captures by reference, so the calls after the options and the map have changed judge the new
    // state. The ids come out in rising order, which the expected lists rely on.
    auto offered = [&](int type) {
        std::vector<int> ids;
        for (int id = 1; id <= actions::kSkills; ++id)
            if (actions::SkillOffered(S(), id, type)) ids.push_back(id);
        return ids;
    };
    // Generals (type 1) and admirals (type 2) share 1, 2 and 4. Skills 3, 5 and 6 are for
    // generals, 10 to 12 for admirals, and a type that is neither is offered nothing.
    EXPECT_EQ(offered(1), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(offered(2), (std::vector<int>{1, 2, 4, 10, 11, 12}));
    EXPECT_EQ(offered(3), std::vector<int>{});
    // The options bring in 7 to 9 for both kinds, while the map without sea takes 10 to 12 from
    // the admiral. Both changes are made before the next two calls, so those lists show the
    // combined effect.
    S().gameOption[2] = S().gameOption[32] = S().gameOption[33] = 1;
    S().Z.GameMap = 2;  // no sea
    EXPECT_EQ(offered(1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(offered(2), (std::vector<int>{1, 2, 4, 7, 8, 9}));
}

// ---- engineering ----

TEST_F(UnitWorks, EngineeringWorkMarksTheCellForFourLessTheSkillsLevelInTurnsAfterItsChecks) {
    enum Place { Field, City, Site };
    // Work 1 fortifies and work 2 lays mines. Turns are 4 less the skill's level: fortify level 1
    // gives 3, and level 4 gives 0 but still marks the cell. Mines leave overlay 7 for a general
    // and 10 for an admiral. The row without the fortify skill stands in a city and still gets
    // NoFortifySkill, so the skill is checked before the place.
    const struct {
        int work, type, fortify, mines, map;
        Place place;
        Step step;
        MessageCode message;
        int overlay, turns;
    } cases[] = {
        {1, 1, 1, 0, 23, Field, Step::Done, MessageCode::None, 6, 3},
        {1, 1, 4, 0, 23, Field, Step::Done, MessageCode::None, 6, 0},
        {2, 1, 0, 2, 23, Field, Step::Done, MessageCode::None, 7, 2},
        {2, 2, 0, 1, 23, Field, Step::Done, MessageCode::None, 10, 3},
        {1, 1, 0, 4, 23, City, Step::Refused, MessageCode::NoFortifySkill, 0, 0},
        {1, 1, 2, 0, 23, City, Step::Refused, MessageCode::NoFortifyInCity, 0, 0},
        {1, 1, 2, 0, 23, Site, Step::Refused, MessageCode::NoFortifyOnSite, 0, 0},
        {2, 1, 4, 0, 23, Field, Step::Refused, MessageCode::NoMinesSkill, 0, 0},
        {2, 1, 0, 3, 23, City, Step::Refused, MessageCode::NoMinesInCity, 0, 0},
        {2, 2, 0, 3, 23, Site, Step::Refused, MessageCode::NoMinesOnSite, 0, 0},
        {2, 2, 0, 3, 2, Field, Step::BackToOptions, MessageCode::None, 0, 0},  // an admiral off the sea
        {3, 1, 4, 4, 23, Field, Step::BackToOptions, MessageCode::None, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "work " << c.work << " by type " << c.type << " expecting "
                                        << static_cast<int>(c.message));
        Again();
        { RowEdit(S(), 1)->GameMap = c.map; }
        // The cell is a land cell even for an admiral. Admirals pass on map 23 and are sent back
        // on map 2, so the map number decides, not the cell under the stack.
        TilePtr cell = Stack(kHere, c.type, Groups(1, {{1, 2000}}));
        // The fortify column is the level of skill 3 and the mines column that of skill 1. Refused
        // rows often give the other skill a high level, so reading the wrong one would let the
        // work start.
        Skills(cell, {{3, c.fortify}, {1, c.mines}});
        if (c.place == City) testsupport::PutCity(*cell, CitiesDataEntry{4, 1, "Port", 1});
        if (c.place == Site) testsupport::PutSite(*cell, ResourcesDataEntry{6, 1, 3, 1});
        // Taken after the city or site is placed, so an overlay set by that step is not mistaken
        // for the action's work.
        const int overlayBefore = cell->OverlayID;
        S().clickedPosition = kHere;
        const std::string before = Game();
        const auto outcome = actions::StartEngineeringWork(Map(), c.work);
        EXPECT_EQ(outcome.step, c.step);
        EXPECT_EQ(outcome.message, c.message);
        if (c.step != Step::Done) {
            ExpectUnchanged(before);
            EXPECT_EQ(cell->OverlayID, overlayBefore);
            continue;
        }
        EXPECT_EQ(GetTileInfo(S(), kHere)->OverlayID, c.overlay);
        EXPECT_EQ(GetTileInfo(S(), kHere)->EngineeringIndicator, c.turns);
        ExpectSavedAsInMemory();
    }
}

// ---- quantities ----

TEST(UnitWorksQuantities, AFieldThatIsNoWholeNumberOfThe32BitRangeSpoilsTheWholeSet) {
    // Spaces around a number and a plus sign are accepted; an empty field is an error, not zero.
    // The upper limit is missed by one with 2147483648, while -2147483648 still fits. Negative
    // numbers are read as they are, and the join actions refuse them later.
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {{"12", 12}, {" 7 ", 7}, {"+3", 3}, {"-5", -5}, {"0", 0}, {"", std::nullopt}, {"1,000", std::nullopt},
                 {"2.5", std::nullopt}, {"abc", std::nullopt}, {"2147483648", std::nullopt}, {"-2147483648", -2147483648}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // One bad field among nine must void the whole set, so the other eight are valid zeros.
        const auto read = actions::ReadQuantities({c.text, "0", "0", "0", "0", "0", "0", "0", "0"});
        ASSERT_EQ(read.has_value(), c.value.has_value());
        if (read) {
            EXPECT_EQ((*read)[0], *c.value);
        }
    }
}

// ---- between two commanders ----

Quantities Land(int troops, int apcs = 0, int tanks = 0, int artillery = 0, int antiAir = 0) {
    // The nine places stand for unit types 1 to 5 and then 11 to 14. The last four are ships,
    // which a land request leaves at 0.
    return {troops, apcs, tanks, artillery, antiAir, 0, 0, 0, 0};
}

// Giving 4000 of 5000 troops leaves exactly the 1000 that must stay. Tanks have no such floor:
// when all three go, their group disappears from the giver. A type the receiver already has is
// added to its group (10 + 3 = 13), and a new type goes to the end of the list.
TEST_F(UnitWorks, AGeneralHandsUnitsToTheGeneralBesideHimAndKeepsOneThousandTroops) {
    const struct {
        const char* what;
        Quantities asked;
        std::vector<std::pair<int, int>> giver, receiver;
    } cases[] = {
        {"4,000 of 5,000 troops", Land(4000), {{1, 1000}, {3, 3}}, {{3, 10}, {1, 4000}}},
        {"all three tanks", Land(0, 0, 3), {{1, 5000}}, {{3, 13}}},
        {"troops and tanks", Land(1, 0, 1), {{1, 4999}, {3, 2}}, {{3, 11}, {1, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Again();
        TilePtr receiver = Stack(kHere, 1, Groups(1, {{3, 10}}));
        TilePtr giver = Stack(kBeside, 1, Groups(1, {{1, 5000}, {3, 3}}));
        // The names run against the flow of units: GeneralSource is the commander who receives,
        // GeneralTarget the one who gives.
        S().GeneralSource = kHere;
        S().GeneralTarget = kBeside;
        ASSERT_EQ(actions::JoinForces(Map(), c.asked).step, Step::Done);
        EXPECT_EQ(Held(GetTileInfo(S(), kBeside)), c.giver);
        EXPECT_EQ(Held(GetTileInfo(S(), kHere)), c.receiver);
        ExpectSavedAsInMemory();
    }
    // A new group takes the number after the receiver's last.
    EXPECT_EQ(GetTileInfo(S(), kHere)->UnitsData->back().UnitDesignatedID, 2);
}

TEST_F(UnitWorks, AFieldJoinIsRefusedInTheOrderOfItsChecksAndChangesNothing) {
    // Asking for 4001 would leave 999 troops, and even 6000 of 5000 is reported as breaking the
    // floor rather than as an invalid number. The kind of unit is checked before quantities, so
    // battleships asked of a general win over -5 troops. A unitType of 0 means the row does not
    // check that field.
    const struct {
        const char* what;
        int receiverType, giverType;
        Quantities asked;
        MessageCode message;
        int unitType;
    } cases[] = {
        {"troops below the floor", 1, 1, Land(4001), MessageCode::GiverKeepsTroops, 1},
        {"more troops than there are", 1, 1, Land(6000), MessageCode::GiverKeepsTroops, 1},
        {"negative troops", 1, 1, Land(-1), MessageCode::InvalidQuantities, 1},
        {"more tanks than there are", 1, 1, Land(0, 0, 4), MessageCode::InvalidQuantities, 3},
        {"artillery the giver lacks", 1, 1, Land(0, 0, 0, 1), MessageCode::GiverHasNoneOfType, 4},
        {"battleships for a general whose troops are wrong too", 1, 1, {-5, 0, 0, 0, 0, 0, 1, 0, 0},
         MessageCode::GeneralTakesLandUnitsOnly, 0},
        {"a giver that is an admiral", 1, 2, Land(10), MessageCode::GeneralTakesLandUnitsOnly, 0},
        {"troops for an admiral", 2, 2, {1, 0, 0, 0, 0, 1, 0, 0, 0}, MessageCode::AdmiralTakesShipsOnly, 0},
        {"ships the giving admiral lacks", 2, 2, {0, 0, 0, 0, 0, 0, 0, 0, 2}, MessageCode::GiverHasNoneOfType, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Again();
        Stack(kHere, c.receiverType, Groups(1, {{c.receiverType == 1 ? 3 : 11, 10}}), c.receiverType == 2);
        Stack(kBeside, c.giverType, c.giverType == 1 ? Groups(1, {{1, 5000}, {3, 3}}) : Groups(1, {{11, 30}}),
              c.giverType == 2);
        S().GeneralSource = kHere;
        S().GeneralTarget = kBeside;
        const std::string before = Game();
        const auto outcome = actions::JoinForces(Map(), c.asked);
        EXPECT_EQ(outcome.step, Step::Refused);
        EXPECT_EQ(outcome.message, c.message);
        if (c.unitType) {
            EXPECT_EQ(outcome.unitType, c.unitType);
        }
        ExpectUnchanged(before);
    }
}

TEST_F(UnitWorks, NothingIsHandedOverWhenNothingIsAskedOrTheStackWouldGiveToItself) {
    Stack(kHere, 1, Groups(1, {{1, 5000}}));
    Stack(kBeside, 1, Groups(1, {{1, 5000}}));
    S().GeneralSource = kHere;
    const std::string before = Game();
    // Both ways of doing nothing are tried against one snapshot. The request for 100 troops would
    // leave 4900, well above the floor, so giving to itself is what stops it.
    for (const Cell& giver : {kBeside, kHere}) {
        S().GeneralTarget = giver;
        const Quantities asked = giver == kHere ? Land(100) : Land(0);
        EXPECT_EQ(actions::JoinForces(Map(), asked).step, Step::Nothing);
    }
    ExpectUnchanged(before);
}

// ---- from the national stock ----

TEST_F(UnitWorks, TheNationalStockGoesToTheCommanderWithoutAFloorAndIsRefusedInItsOrder) {
    // Taking all 2000 troops is allowed here, unlike between commanders. The order also differs
    // from a field join: a negative field is reported before a wrong kind. The ships row asks for
    // 3 of the 5 battleships in stock, so the commander's kind is the reason for its refusal.
    const struct {
        const char* what;
        int type;
        Quantities asked;
        Step step;
        MessageCode message;
        int unitType;
    } cases[] = {
        {"the whole stock of troops", 1, Land(2000, 0, 0, 0, 50), Step::Done, MessageCode::None, 0},
        {"one troop too many", 1, Land(2001), Step::Refused, MessageCode::InvalidQuantities, 1},
        {"tanks the stock lacks", 1, Land(0, 0, 1), Step::Refused, MessageCode::StockHasNoneOfType, 3},
        {"a negative field before the kind", 1, {0, 0, -5, 0, 0, 0, 3, 0, 0}, Step::Refused,
         MessageCode::InvalidQuantities, 0},
        {"ships for a general", 1, {0, 0, 0, 0, 0, 0, 3, 0, 0}, Step::Refused, MessageCode::GeneralTakesLandUnitsOnly, 0},
        {"troops for an admiral", 2, Land(1), Step::Refused, MessageCode::AdmiralTakesShipsOnly, 0},
        {"nothing asked", 1, Land(0), Step::Nothing, MessageCode::None, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Again();
        {
            RowEdit human(S(), 1);
            human->Troops = 2000;
            human->AntiAir = 50;
            human->Battleships = 5;
        }
        Stack(kHere, c.type, c.type == 1 ? Groups(1, {{1, 1000}, {3, 4}}) : Groups(1, {{11, 20}}), c.type == 2);
        S().GeneralSource = kHere;
        const std::string before = Game();
        const auto outcome = actions::JoinForcesFromCity(Map(), c.asked);
        EXPECT_EQ(outcome.step, c.step);
        EXPECT_EQ(outcome.message, c.message);
        if (c.unitType) {
            EXPECT_EQ(outcome.unitType, c.unitType);
        }
        if (c.step != Step::Done) {
            ExpectUnchanged(before);
            continue;
        }
        // The stock emptied; anti-air new to the general, numbered after its groups.
        EXPECT_EQ(Held(GetTileInfo(S(), kHere)), (std::vector<std::pair<int, int>>{{1, 3000}, {3, 4}, {5, 50}}));
        EXPECT_EQ(GetTileInfo(S(), kHere)->UnitsData->back().UnitDesignatedID, 3);
        const WorkingCopy saved = testsupport::SavedCopy(S(), 1);
        EXPECT_EQ(saved.Troops, 0);
        EXPECT_EQ(saved.AntiAir, 0);
        // The battleships were not asked for, so they must survive the withdrawal that empties the
        // other two.
        EXPECT_EQ(saved.Battleships, 5);
        ExpectSavedAsInMemory();
    }
}

TEST_F(UnitWorks, SendingAllTakesTheWholeStockOfTheCommandersKind) {
    {
        RowEdit human(S(), 1);
        human->Troops = 700;
        human->Tanks = 9;
        human->Submarines = 2;
    }
    Stack(kHere, 2, Groups(1, {{11, 20}}), true);
    S().GeneralSource = kHere;
    // The admiral is offered the 2 submarines but not the troops or tanks in the same stock. Slot
    // 8 holds submarines.
    EXPECT_EQ(actions::WholeStockFor(S()), (Quantities{0, 0, 0, 0, 0, 0, 0, 0, 2}));
    // Putting a general on the same cell changes the answer without touching the stock, so the
    // kind is read from the stack at GeneralSource on each call.
    Stack(kHere, 1, Groups(1, {{1, 1000}}));
    EXPECT_EQ(actions::WholeStockFor(S()), (Quantities{700, 0, 9, 0, 0, 0, 0, 0, 0}));
    S().GeneralSource = kBeside;  // no stack there
    // No stack gives no value at all, which a caller can tell apart from a stock of nine zeros.
    EXPECT_EQ(actions::WholeStockFor(S()), std::nullopt);
}

}  // namespace
}  // namespace gridfront::maptest
