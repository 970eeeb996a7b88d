// The portrait pickers: only ids no stack of the kind holds on the map, and a pick that gives the
// commander a new face and name and nothing else.
#include <algorithm>

#include "screens/units/pop_select_admiral.h"
#include "screens/units/pop_select_general.h"
#include "state/save_manager.h"
#include "units_fixture.h"

namespace gridfront::testing {
namespace {

using testsupport::Groups;

class Pickers : public UnitScreens {
protected:
    // An id counts as offered only if its button is active as well, because a hidden button can
    // still carry an id.
    static bool Offers(const PortraitPicker& picker, int id) {
        for (std::size_t k = 0; k < picker.shownId.size(); ++k)
            if (picker.shownId[k] == id && picker.generalShow[k]->IsActiveSelf()) return true;
        return false;
    }
};

TEST_F(Pickers, TheIdsOfStacksOfTheKindAreHiddenAndCarriedCommandersDoNotCount) {
    // With no cell given, the stack goes to the general's cell, which is the one the picker works
    // on.
    TilePtr own = Plant({.owner = 1, .id = 1, .commanderID = 5, .units = NewList(Groups(1, {{1, 9}}))});
    const Cell beside{GeneralCell().x + 3, GeneralCell().y, 0}, further{GeneralCell().x + 5, GeneralCell().y, 0};
    Plant({.owner = 2, .id = 2, .commanderID = 7, .units = NewList(Groups(2, {{1, 9}}))}, &beside);
    // Commander type 2 marks an admiral. Generals and admirals are numbered separately, so this 9
    // blocks only the admirals' 9.
    TilePtr fleet = Plant({.owner = 2, .id = 3, .commanderID = 9, .commanderType = 2,
                           .units = NewList(Groups(2, {{11, 20}}))}, &further);
    fleet->IsCarryingUnit = true;
    // General 11 is recorded only as cargo of the fleet. The search looks at who leads a stack, so
    // the id stays free.
    fleet->LoadedUnitOriginalGeneralID = 11;
    fleet->LoadedUnitOriginalGeneralType = 1;

    auto& generals = FromMap<popSelectGeneral>(ScreenId::popSelectGeneral);
    EXPECT_FALSE(Offers(generals, 5)) << "the commander's own id";
    EXPECT_FALSE(Offers(generals, 7)) << "another country's general";
    EXPECT_TRUE(Offers(generals, 9)) << "an admiral's number is the admirals'";
    EXPECT_TRUE(Offers(generals, 11)) << "a general aboard ships leads no stack";
    EXPECT_EQ(generals.title->text, "Change General");
    auto& admirals = FromMap<popSelectAdmiral>(ScreenId::popSelectAdmiral);
    EXPECT_FALSE(Offers(admirals, 9));
    // The ids 5 and 7 are taken by generals, which leaves them free for admirals.
    EXPECT_TRUE(Offers(admirals, 5) && Offers(admirals, 7));
    EXPECT_EQ(admirals.title->text, "Change Admiral");
    (void)own;
}

TEST_F(Pickers, APickGivesTheNewFaceAndNameKeepsTheRestAndIsSaved) {
    TilePtr tile = Plant({.owner = 1, .id = 1, .commanderID = 5, .units = NewList(Groups(1, {{1, 9}, {4, 2}}))});
    // Experience, skills, moves and attacks all get values other than zero, so a pick that rebuilt
    // the commander from scratch would be noticed.
    tile->UnitsGeneralExperienceUsed = 20000, tile->UnitsGeneralExperienceGot = 30000;
    tile->UnitsGeneralSkills = NewList<SkillsDataEntry>({{3, 2}});
    tile->UnitsMovementUsed = 1, tile->UnitsAttacksUsed = 1;
    // A copy by value, taken after the last field is set and before the pick, to compare the whole
    // cell with afterwards.
    MapTileEntry before = *tile;
    const auto written = SaveManager::FilesWritten();

    auto& picker = FromMap<popSelectGeneral>(ScreenId::popSelectGeneral);
    picker.flagSelection(42);
    EXPECT_EQ(Shown(), ScreenId::showGameMainScreen);
    // The cell is fetched again instead of using the old pointer, since the pick may put a new
    // record in its place.
    TilePtr after = Tile(GeneralCell());
    EXPECT_EQ(after->UnitsGeneralID, 42);
    EXPECT_EQ(after->UnitsGeneralName, Generals::GetGeneralText(1, 42));
    // Only the id and the name may differ, so these two are carried into the copy and everything
    // else has to match.
    before.UnitsGeneralID = 42, before.UnitsGeneralName = after->UnitsGeneralName;
    EXPECT_TRUE(after->SameAs(before)) << "experience, skills, moves, attacks and units stay";
    // A pick writes to disk at once; the count was taken before it.
    EXPECT_GT(SaveManager::FilesWritten(), written);
    // The map record holds it as saved.
    const TilePtr* saved = State().currentMapData->TileDataByKey.find(GeneralCell());
    // The lookup gives a pointer to a pointer, and both must be set before the next line reads
    // through them.
    ASSERT_TRUE(saved && *saved);
    EXPECT_EQ((*saved)->UnitsGeneralID, 42);
    // The next opening hides the new id and offers the old one again.
    auto& again = FromMap<popSelectGeneral>(ScreenId::popSelectGeneral);
    // Taken ids are worked out again on each opening: 42 now leads the stack and 5 leads none.
    EXPECT_FALSE(Offers(again, 42));
    EXPECT_TRUE(Offers(again, 5));
}

}  // namespace
}  // namespace gridfront::testing
