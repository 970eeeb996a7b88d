// A commander's change of identity: the ids free to take, the change itself, and every refusal
// changing and saving nothing.
#include "actions/unit_actions.h"

#include <gtest/gtest.h>

#include "map/map_fixture.h"
#include "state/save_manager.h"

namespace gridfront {
namespace {

using testsupport::Groups;

// Fixture for stacks led by commanders. Every stack is placed in row 20, so a test names its cell
// by x alone.
class CommanderChange : public maptest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        SetUpMap(23);
        // The map's own tiles are removed, so the only ids in use are those of the stacks that a
        // test places.
        S().mapTileData.clear();
        CurrentRecord();
    }
    TilePtr Put(int x, testsupport::Stack stack) {
        // The owner and commander type are read here, before the next statement moves the stack
        // away.
        TilePtr cell = testsupport::NewCell({x, 20, 0}, stack.owner, stack.commanderType == 2);
        testsupport::PutStack(*cell, std::move(stack));
        // The returned tile is the one the map holds, so a test can edit it and later see the
        // effect of a change through the same pointer.
        return testsupport::OnStore(S(), cell, true);
    }
};

TEST_F(CommanderChange, AnIdIsFreeUnlessAStackOfTheKindIsLedByIt) {
    Put(1, {.owner = 1, .id = 1, .commanderID = 5, .units = maptest::Units(Groups(1, {{1, 9}}))});
    Put(2, {.owner = 2, .id = 2, .commanderID = 7, .units = maptest::Units(Groups(2, {{1, 9}}))});
    TilePtr fleet = Put(3, {.owner = 2, .id = 3, .commanderID = 9, .commanderType = 2,
                            .units = maptest::Units(Groups(2, {{11, 20}}))});
    // General 11 is only being carried by the fleet and leads no stack, so the id stays free for
    // both kinds.
    fleet->IsCarryingUnit = true, fleet->LoadedUnitOriginalGeneralID = 11, fleet->LoadedUnitOriginalGeneralType = 1;
    const auto generals = actions::FreeCommanderIds(S(), 1), admirals = actions::FreeCommanderIds(S(), 2);
    // Generals and admirals are numbered separately: 5 is taken among generals but free among
    // admirals, and 9 the other way round. General 7 leads a stack of country 2, so a foreign
    // stack blocks an id too.
    const struct Case {
        int id;
        bool general, admiral;
    } cases[] = {{5, false, true}, {7, false, true}, {9, true, false}, {11, true, true}, {100, true, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(generals[static_cast<std::size_t>(c.id)], c.general) << c.id;
        EXPECT_EQ(admirals[static_cast<std::size_t>(c.id)], c.admiral) << c.id;
    }
    EXPECT_FALSE(generals[0]);
}

TEST_F(CommanderChange, TheNewIdAndItsNameAreSavedAndNothingElseChanges) {
    TilePtr own = Put(1, {.owner = 1, .id = 1, .commanderID = 5, .units = maptest::Units(Groups(1, {{1, 9}}))});
    // Values other than zero would expose a change that reset the experience or the attacks used.
    own->UnitsGeneralExperienceUsed = 4000, own->UnitsAttacksUsed = 1;
    // A copy taken before the change and then altered in just the id and the name, so SameAs
    // reports any other difference.
    MapTileEntry expected = *own;
    ASSERT_TRUE(actions::ChangeCommander(Map(), {1, 20, 0}, 42));
    expected.UnitsGeneralID = 42;
    expected.UnitsGeneralName = Generals::GetGeneralText(1, 42);
    EXPECT_TRUE(own->SameAs(expected));
    EXPECT_TRUE(SaveWritten());
    EXPECT_TRUE(actions::ChangeCommander(Map(), {1, 20, 0}, 42)) << "its own id again";
}

TEST_F(CommanderChange, ARefusedChangeChangesAndSavesNothing) {
    Put(1, {.owner = 1, .id = 1, .commanderID = 5, .units = maptest::Units(Groups(1, {{1, 9}}))});
    Put(2, {.owner = 2, .id = 2, .commanderID = 7, .units = maptest::Units(Groups(2, {{1, 9}}))});
    // The valid ids run from 1 to 100, and 0 and 101 are tried just outside. Id 8 is held by
    // nobody, so the last two cases fail because of the cell and not the id.
    const struct Case {
        const char* what;
        int x, id;
    } cases[] = {
        {"an id another general holds", 1, 7}, {"id 0", 1, 0},          {"id 101", 1, 101},
        {"another country's stack", 2, 8},     {"a cell with no stack", 3, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies by value, since pointers to the live tiles would show the changed state on both
        // sides of the comparison.
        const MapTileEntry own = *GetTileInfo(S(), {1, 20, 0}), foreign = *GetTileInfo(S(), {2, 20, 0});
        const auto written = SaveManager::FilesWritten();
        EXPECT_FALSE(actions::ChangeCommander(Map(), {c.x, 20, 0}, c.id));
        EXPECT_TRUE(GetTileInfo(S(), {1, 20, 0})->SameAs(own));
        EXPECT_TRUE(GetTileInfo(S(), {2, 20, 0})->SameAs(foreign));
        EXPECT_EQ(SaveManager::FilesWritten(), written);
    }
}

}  // namespace
}  // namespace gridfront
