// One step of a stack: refusals, moves, spent steps, the city join, alliance refusals, captures
// without a battle and mines.
#include "map/moves_fixture.h"

namespace gridfront::maptest {
namespace {

using MoveSteps = MovesTest;

// A refusal must leave nothing behind except a message and the end of the selection. Each case
// starts from a fresh game, so the news, the save file and the counters are its own.
TEST_F(MoveSteps, ARefusedStepChangesNoCellAndEndsTheSelection) {
    struct Case {
        const char* what;
        int commander;  // 1 general, 2 admiral
        bool targetSea;
        int movementUsed, attacksUsed;
        int targetKind;  // 0 empty, 1 foreign city, 3 foreign army
        bool computerTurn;
        int message;
    };
    const Case cases[] = {
        {"a general onto the sea", 1, true, 0, 0, 0, false, 0},
        {"an admiral onto land", 2, false, 0, 0, 0, false, 0},
        {"no movement left", 1, false, 1, 0, 0, false, 0},
        {"a city without an attack left", 1, false, 0, 1, 1, false, 37},
        {"an army without an attack left", 1, false, 0, 1, 3, false, 37},
        {"the same in a computer turn, silently", 1, false, 0, 1, 3, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        const Cell from = c.commander == 2 ? kSeaFrom : kFrom;
        // Chosen apart from the commander's kind, which allows a general to be sent to sea and an
        // admiral to land.
        const Cell to = c.targetSea ? kSea : kLand;
        auto mover = Stack(from, 1, {Troops(100)}, c.commander);
        // One movement or one attack already used leaves none for this turn.
        mover->UnitsMovementUsed = c.movementUsed;
        mover->UnitsAttacksUsed = c.attacksUsed;
        At(to, c.targetSea);
        if (c.targetKind == 1) City(to, 2, 50);
        if (c.targetKind == 3) Stack(to, 2, {Troops(50)});
        // A copy by value: the entry on the store is live, and comparing it with itself would
        // prove nothing.
        const MapTileEntry before = *Get(to);
        S().isAITurnInProgress = c.computerTurn;

        Move(from, to);

        EXPECT_EQ(Get(from)->UnitsID, mover->UnitsID);
        EXPECT_EQ(mover->UnitsMovementUsed, c.movementUsed);
        EXPECT_EQ(mover->UnitsAttacksUsed, c.attacksUsed);
        EXPECT_TRUE(Get(to)->SameAs(before));
        // Message 37 belongs to a missing attack in a human's turn. The other refusals, and the
        // same one in a computer's turn, leave 0.
        EXPECT_EQ(S().errorMapShow, c.message);
        EXPECT_EQ(Map().selectedUnitID, 0);
        EXPECT_EQ(Map().currentClickState, MapManager::ClickState::None);
        EXPECT_FALSE(SaveWritten());
        EXPECT_TRUE(WarNews().empty());
    }
}

TEST_F(MoveSteps, WithoutASelectedStackNothingMoves) {
    auto mover = Stack(kFrom, 1, {Troops(100)});
    Map().selectedUnitPosition = kFrom;
    // Position and click state say that a stack is selected, and only the id is 0, so it is the id
    // that stops the move.
    Map().selectedUnitID = 0;
    Map().currentClickState = MapManager::ClickState::ShowingMovementRange;
    Map().MoveSelectedUnit(kLand);
    EXPECT_EQ(Map().currentClickState, MapManager::ClickState::None);
    EXPECT_EQ(mover->UnitsMovementUsed, 0);
    // Not even an empty entry may be made for the target cell.
    EXPECT_EQ(Get(kLand), nullptr);

    // A stack whose groups are all empty cannot move either.
    mover->UnitsData = NewList<UnitsDataEntry>({Troops(0)});
    Move(kFrom, kLand);
    EXPECT_EQ(mover->UnitsMovementUsed, 0);
    EXPECT_EQ(Get(kLand), nullptr);
}

// The overlay after the move depends on the one before: 0 becomes 3, 4 becomes 7, 5 becomes 6 and
// 9 becomes 10. Experience is 1000 for a cell that was not the mover's, owned by another or by
// nobody, and 0 for its own.
TEST_F(MoveSteps, AStackMovesInAndClaimsTheCell) {
    struct Case {
        const char* what;
        int commander;
        int owner;    // of the target, -1: the target has no entry yet
        int overlay;  // of the target
        Cell to;
        int overlayAfter, experience;
    };
    const Case cases[] = {
        {"its own empty cell", 1, 1, 0, kLand, 3, 0},
        {"a foreign empty cell", 1, 2, 0, kLand, 3, 1000},
        {"an unowned cell five cells away", 1, -1, 0, {-15, 27, 0}, 3, 1000},
        {"its own land mine", 1, 1, 4, kLand, 7, 0},
        {"its own fortification", 1, 1, 5, kLand, 6, 0},
        {"a fleet onto its own sea mine", 2, 1, 9, kSea, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        const Cell from = c.commander == 2 ? kSeaFrom : kFrom;
        auto mover = Stack(from, 1, {Troops(100), Tanks(5)}, c.commander);
        // Read before the move, because the old cell's id is 0 afterwards.
        const int id = mover->UnitsID;
        // With -1 nothing is placed, so the move itself has to create the target's entry.
        if (c.owner >= 0) {
            auto t = At(c.to, c.commander == 2);
            t->Ownership = c.owner;
            t->OverlayID = c.overlay;
        }

        Move(from, c.to);

        const TilePtr to = Get(c.to);
        ASSERT_NE(to, nullptr);
        EXPECT_EQ(to->UnitsID, id);
        EXPECT_EQ(to->UnitsOwnership, 1);
        EXPECT_EQ(to->Ownership, 1);
        EXPECT_EQ(to->OverlayID, c.overlayAfter);
        // A move costs one step however far it goes: the cell five columns away also counts 1.
        EXPECT_EQ(to->UnitsMovementUsed, 1);
        EXPECT_EQ(to->UnitsGeneralExperienceGot, c.experience);
        // Both groups arrive in their order and with their numbers unchanged.
        EXPECT_EQ(Items(to->UnitsData), (std::vector<UnitsDataEntry>{{1, 1, 1, 100}, {2, 1, 3, 5}}));
        // The old cell keeps its owner and loses the stack.
        EXPECT_EQ(Get(from)->UnitsID, 0);
        EXPECT_EQ(Get(from)->Ownership, 1);
        EXPECT_EQ(Get(from)->OverlayID, 0);
        // The cell must be on the map record too, not just on the live store, even when it had no
        // entry before.
        EXPECT_TRUE(S().currentMapData->TileDataByKey.contains(CellKey(c.to)));
        EXPECT_TRUE(SaveWritten());
        EXPECT_TRUE(S().mapLoaded);
        EXPECT_EQ(Map().selectedUnitID, 0);
        EXPECT_TRUE(WarNews().empty());
        // Taking a cell of country 2 brings no answer here, where the test gives that country no
        // city. The tests below that expect an answer place one first.
        EXPECT_TRUE(RelationsNews().empty());
    }
}

// Unlike the refusals above, these steps use up the movement, yet the stack stays where it is and
// the target keeps every value.
TEST_F(MoveSteps, ACellTheStackCannotActOnOnlyCostsTheStep) {
    struct Case {
        const char* what;
        int moverOwner;
        int targetOwner, overlay, engineering;
        int stackOwner;  // of a stack on the target, 0 none
    };
    const Case cases[] = {
        {"a computer stack into its own city", 2, 2, 1, 0, 0},      {"its own site", 1, 1, 2, 0, 0},
        {"another of its stacks on its own land", 1, 1, 3, 0, 1},   {"an enemy army still laying mines", 1, 2, 7, 2, 2},
        {"its own army fortifying on foreign land", 1, 2, 6, 1, 1}, {"its own army over a foreign mine", 1, 2, 7, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        auto mover = Stack(kFrom, c.moverOwner, {Troops(100)});
        if (c.overlay == 1) City(kLand, c.targetOwner, 10);
        if (c.overlay == 2) Site(kLand, c.targetOwner, 10);
        // The last argument is the cell's owner, which may differ from the stack's, as with an own
        // army on foreign land.
        if (c.stackOwner) Stack(kLand, c.stackOwner, {Troops(30)}, 1, c.targetOwner);
        // Written after the city, site or stack is placed, so the case's values replace whatever
        // those helpers set.
        auto t = At(kLand);
        t->Ownership = c.targetOwner;
        t->OverlayID = c.overlay;
        t->EngineeringIndicator = c.engineering;
        const MapTileEntry before = *t;

        Move(kFrom, kLand);

        // The step is spent, where a refused one would have left this at 0.
        EXPECT_EQ(mover->UnitsMovementUsed, 1);
        EXPECT_EQ(Get(kFrom)->UnitsID, mover->UnitsID);
        EXPECT_TRUE(Get(kLand)->SameAs(before));
        EXPECT_EQ(Map().selectedUnitID, 0);
        // Nothing is saved or loaded again, although the stack has one step less.
        EXPECT_FALSE(SaveWritten());
        EXPECT_FALSE(S().mapLoaded);
    }
}

// The human's step becomes a request: the flag and both cells are stored and neither stack nor
// city changes. A computer's stack at its own city simply loses the step, as the test above shows.
TEST_F(MoveSteps, TheHumansStackAtItsOwnCityAsksToJoinItsGarrisonInstead) {
    auto mover = Stack(kFrom, 1, {Troops(100)});
    City(kLand, 1, 10);
    Move(kFrom, kLand);
    EXPECT_TRUE(S().unitMoveToCity);
    EXPECT_EQ(S().GeneralSource, kFrom);
    EXPECT_EQ(S().clickedPosition, kLand);
    EXPECT_EQ(mover->UnitsMovementUsed, 0);
    EXPECT_EQ(Get(kLand)->UnitsID, 0);

    // A fleet may put in at its own coastal city too.
    const Cell coast{-10, 16, 0}, sea{-9, 16, 0};
    auto fleet = Stack(sea, 1, {Of(unit::Battleships, 3)}, 2);
    City(coast, 1, 10);
    Move(sea, coast);
    // The first part left `kFrom` here, so the new value shows that the fleet made a request of
    // its own.
    EXPECT_EQ(S().GeneralSource, sea);
    EXPECT_EQ(fleet->UnitsMovementUsed, 0);
}

TEST_F(MoveSteps, AnAlliedCityOrSiteIsRefusedWithMessage39AndTheStepKept) {
    SetLevel(1, 2, 10);
    // Both rounds run in the same game, so the level set above holds for the site as well.
    for (bool city : {true, false}) {
        SCOPED_TRACE(city ? "city" : "site");
        auto mover = Stack(kFrom, 1, {Troops(100)});
        city ? City(kLand, 2, 10) : Site(kLand, 2, 10);
        Move(kFrom, kLand);
        EXPECT_EQ(S().errorMapShow, 39);
        EXPECT_EQ(S().relationsStatus, 10);
        EXPECT_EQ(mover->UnitsMovementUsed, 0);
        EXPECT_EQ(Get(kLand)->Ownership, 2);
        // Only before a city does the selection stay.
        EXPECT_EQ(Map().selectedUnitID, city ? mover->UnitsID : 0);
        // Clears the cells and the message by hand. Without this the site's round would find the
        // city's entries and a 39 that was already there.
        S().mapTileData.clear();
        S().errorMapShow = 0;
    }
}

TEST_F(MoveSteps, AnUndefendedCityOrSiteIsTakenWhileTheStackStaysOutside) {
    for (bool city : {true, false}) {
        SCOPED_TRACE(city ? "city" : "site");
        Fresh();
        City({-12, 27, 0}, 2, 100);  // country 2 keeps another city
        auto mover = Stack(kFrom, 1, {Troops(100)});
        // The 0 leaves the place undefended, where other cities and sites in these tests get 10 or
        // more.
        TilePtr t = city ? City(kLand, 2, 0, 6, true) : Site(kLand, 2, 0);

        Move(kFrom, kLand);

        EXPECT_EQ(Get(kFrom)->UnitsID, mover->UnitsID);
        EXPECT_EQ(mover->UnitsGeneralExperienceGot, city ? 10000 : 3500);
        // Walking in uses the movement but no attack, since there was nobody to fight.
        EXPECT_EQ(mover->UnitsMovementUsed, 1);
        EXPECT_EQ(mover->UnitsAttacksUsed, 0);
        // `t` is the live entry from before the move, so this also shows that the capture changes
        // the cell in place.
        EXPECT_EQ(t->Ownership, 1);
        EXPECT_EQ(t->UnitsID, 0);
        if (city) {
            const CitiesDataEntry& c = t->CitiesData->front();
            // The city has an owner of its own beside the cell's, and the two must change
            // together.
            EXPECT_EQ(c.CityOwnership, 1);
            EXPECT_EQ(c.CityLevel, 3);
            // A city that was taken does not count as a main city for its new owner.
            EXPECT_FALSE(c.CityMain);
            EXPECT_EQ(c.CityAttacksUsed, 0);
        } else {
            EXPECT_EQ(t->ResourcesData->front().ResourceOwnership, 1);
            EXPECT_EQ(t->ResourcesData->front().ResourceLevel, 2);
        }
        EXPECT_TRUE(WarNews().empty());
        // Country 2, still in the game, answers the loss at level 5 with a threat to the human.
        ASSERT_EQ(RelationsNews().size(), 1u);
        EXPECT_EQ(RelationsNews()[0].SenderCountryID, 2);
        EXPECT_EQ(RelationsNews()[0].RelationsAction, 17);
        EXPECT_TRUE(SaveWritten());
        EXPECT_TRUE(S().mapLoaded);
    }
}

TEST_F(MoveSteps, AMineIsDefusedWhenKnownOrByTheSkillElseItGoesOff) {
    struct Case {
        const char* what;
        bool revealed;
        int skillLevel, roll;
        bool defused;
    };
    // The skill defuses on rolls below ten times its level: at level 3 a 29 is enough and a 30 is
    // not. With no skill even a roll of 1 fails. A mine already revealed needs no luck.
    const Case cases[] = {
        {"a revealed mine, whatever the roll", true, 0, 100, true},
        {"skill 3 and a roll of 29", false, 3, 29, true},
        {"skill 3 and a roll of 30", false, 3, 30, false},
        {"no skill", false, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        City({-12, 27, 0}, 2, 100);
        auto mover = Stack(kFrom, 1, {Troops(1000)});
        const int id = mover->UnitsID;
        // The first number is the skill, the second its level. Without a level the list stays as
        // it was.
        if (c.skillLevel) mover->UnitsGeneralSkills->push_back({2, c.skillLevel});
        Mine(kLand, 2);
        // The table is read by the country that knows first and the mine's owner second.
        if (c.revealed) (*Map().revealedMinesData)[1][2].insert(kLand);
        // The scripted numbers are used in order, so the roll for defusing has to be queued before
        // the losses.
        rnd.Int(c.roll);
        if (!c.defused) rnd.Int(100);  // troops lost to the mine, of at most 350

        Move(kFrom, kLand);

        const TilePtr to = Get(kLand);
        ASSERT_EQ(to->UnitsID, id);
        // The roll is made even for a revealed mine, so every case uses up this number first.
        EXPECT_EQ(rnd.Draws()[0], (platform::ScriptedRandom::Draw{false, 1, 101, static_cast<double>(c.roll)}));
        // 1500 for defusing or 500 for setting the mine off, plus the 1000 for taking a foreign
        // cell: 2500 or 1500 in all.
        EXPECT_EQ(to->UnitsGeneralExperienceGot, (c.defused ? 1500 : 500) + 1000);
        // A defused mine leaves the usual 3 of an occupied cell, one that went off leaves 8.
        EXPECT_EQ(to->OverlayID, c.defused ? 3 : 8);
        EXPECT_EQ(to->Ownership, 1);
        // Of 1000 troops the scripted loss takes 100, which leaves 900.
        EXPECT_EQ(Items(to->UnitsData).front().UnitQuantity, c.defused ? 1000 : 900);
        EXPECT_EQ(S().wEnemyLandMines, c.defused ? 1 : 2);
        // Only a mine that went off makes the news.
        ASSERT_EQ(WarNews().size(), c.defused ? 0u : 1u);
        if (!c.defused) {
            EXPECT_EQ(WarNews()[0].ActionID, 115);
            EXPECT_TRUE(WarNews()[0].ResultsWarMission);
            EXPECT_EQ(WarNews()[0].TargetCountryID, 2);
            EXPECT_EQ(S().AttackerLostOf(unit::Troops), 100);
            EXPECT_TRUE(S().showWarActionResults);
            // With the results of the mine on show, the map is not marked as loaded, unlike after
            // a plain move.
            EXPECT_FALSE(S().mapLoaded);
        }
        // Either way country 2 answers the step onto its land.
        ASSERT_EQ(RelationsNews().size(), 1u);
        EXPECT_EQ(RelationsNews()[0].RelationsAction, 17);
    }
}

TEST_F(MoveSteps, ASeaMineHitsAFleetAndAMineThatLeavesNobodyStaysArmed) {
    // Only the id is kept, to recognise the fleet on its new cell.
    const int fleet = Stack(kSeaFrom, 1, {Of(unit::Battleships, 10)}, 2)->UnitsID;
    Mine(kSea, 0, true);
    // Without the skill a roll of 50 cannot defuse the mine, so the second number is used for the
    // losses: 10 ships less 1 leaves 9.
    rnd.Ints({50, 1});  // goes off; one battleship of at most 2 is lost
    Move(kSeaFrom, kSea);
    EXPECT_EQ(Get(kSea)->UnitsID, fleet);
    // At sea a mine that went off leaves 11, where on land it leaves 8.
    EXPECT_EQ(Get(kSea)->OverlayID, 11);
    EXPECT_EQ(Items(Get(kSea)->UnitsData).front().UnitQuantity, 9);
    ASSERT_EQ(WarNews().size(), 1u);
    EXPECT_EQ(WarNews()[0].ActionID, 116);
    // The mine lay in waters of nobody, so the news names 0 as its target.
    EXPECT_EQ(WarNews()[0].TargetCountryID, 0);

    Fresh();
    Stack(kFrom, 1, {Troops(1)});
    Mine(kLand, 2);
    rnd.Ints({50, 1});  // goes off and takes the one soldier
    Move(kFrom, kLand);
    // The stack is gone from both cells: it neither arrives nor stays behind.
    EXPECT_EQ(Get(kFrom)->UnitsID, 0);
    EXPECT_EQ(Get(kLand)->UnitsID, 0);
    // With nobody left to hold the cell, the mine and the owner stay as they were, where a
    // surviving stack would have changed both.
    EXPECT_EQ(Get(kLand)->OverlayID, 4);
    EXPECT_EQ(Get(kLand)->Ownership, 2);
    // The loss is still reported and saved although no stack arrived.
    EXPECT_EQ(WarNews().size(), 1u);
    EXPECT_TRUE(SaveWritten());
}

}  // namespace
}  // namespace gridfront::maptest
