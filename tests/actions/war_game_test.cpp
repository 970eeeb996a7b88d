// Every war action and spy mission, once each, through the action layer on a new game made as the
// play-test tool makes it: whatever the rules drew, the cell, the garrison, both countries'
// copies, the news row and the save must tell the same story.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "actions/spy_dispatch.h"
#include "actions/war_actions.h"
#include "combat/spy.h"
#include "game/game_start.h"
#include "map/cell_store.h"
#include "map/map_manager.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/random.h"
#include "playtest.h"
#include "state/save_data.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"
#include "support/cells.h"
#include "support/game_fixture.h"
#include "support/saved_rows.h"

namespace gridfront {
namespace {

constexpr int kMap = 3;  // a map with sea
constexpr double kFrame = 1.0 / 60;

// Names the cell an action is aimed at. Fleet and FromOwnFleet both resolve to the enemy's fleet
// cell, and OwnFleet to the human's own stack, which Arm() refills with ship types 11 to 14.
enum class Aim { Army, Fleet, City, Site, FromOwnFleet, OwnFleet };

// One game is built in SetUp() and shared by all the cases of a test, so each case first calls
// Arm(), picks its target cell, runs one action and then compares the places where the result is
// kept. What Arm() does not set carries over from case to case.
class WarGame : public testsupport::GameTest {
protected:
    void SetUp() override {
        // The order matters: old state is dropped first, the save is loaded next, and the
        // services, the first frame and the new game are built on top of it.
        globals.DropState();
        globals.UseEngineRandom();
        SaveManager::Load();
        services_.emplace(StartGameServices(engine_, [](std::string_view) { return true; }));
        engine_.Frame(kFrame);
        // Seeding right before the game is made gives every run the same starting point for the
        // draws, so that a failing case can be repeated.
        platform::Random::Seed(11);
        const playtest::NewGameOutcome made = playtest::CreateNewGame(engine_, *services_, {kMap, 3, 1});
        ASSERT_TRUE(made.error.empty()) << made.error;
        // The human at war with everyone.
        for (auto& row : SaveManager::game().tblCountryRelations)
            for (std::size_t i = 1; i < row.CountryRelationsCountryData.size(); ++i)
                if (static_cast<int>(i) != row.CRPlayerID && (row.CRPlayerID == 1 || i == 1))
                    row.CountryRelationsCountryData[i] = 1;
        FindTargets();
    }
    void TearDown() override {
        // The services were started with engine_, so they go first, while the engine and the base
        // fixture's state still stand.
        services_.reset();
        GameTest::TearDown();
    }
    Zorv_Handler& S() { return services_->state; }
    MapManager& Map() { return services_->map; }

    // The first cell of a computer country of each kind, and the human's own army, in store order.
    void FindTargets() {
        for (const auto& [key, tile] : S().mapTileData) {
            if (!tile) continue;
            const MapTileEntry& t = *tile;
            if (t.Ownership == 1 && t.UnitsID >= 1 && !ownArmy_) ownArmy_ = t.TileLocation;
            if (t.Ownership < 2) continue;
            if (t.CityID >= 1 && !city_) city_ = t.TileLocation;
            if (t.CityID == 0 && t.ResourceID >= 1 && !site_) site_ = t.TileLocation;
            // An army target must be an open cell, without city or site, whose stack belongs to
            // the cell's owner, so that Owner() names the defender. The first such cell becomes
            // the army and the second the fleet, whatever units stand there, since Arm() replaces
            // both stacks.
            if (t.CityID == 0 && t.ResourceID == 0 && t.UnitsID >= 1 && t.UnitsOwnership == t.Ownership) {
                if (!army_) army_ = t.TileLocation;
                else if (!fleet_) fleet_ = t.TileLocation;
            }
        }
        // The targets are dereferenced without a check from here on, so a map lacking one of them
        // has to stop the test now.
        ASSERT_TRUE(city_ && site_ && army_ && fleet_ && ownArmy_);
    }

    // Both countries and every target ready again before each action: the human's forces in
    // plenty, nothing used this turn, the targets' stacks whole.
    void Arm() {
        {
            testsupport::RowEdit h(S(), 1);
            h->Money = 100000000;
            h->warActionsUsed = h->spyActionsUsed = 0;
            h->TechLogisticsNetwork = 5;
            h->TechEspionage = 2;
            h->TechSatellite = 10;
            h->Troops = 5000;
            h->TransportHelicopters = 40;
            h->AttackHelicopters = 100;
            h->Drones = 200;
            h->Interceptors = 300;
            h->Bombers = 200;
            // The missile checks rely on this number: the whole stock of 40 is lost and 0 is left.
            h->BallisticMissiles = 40;
            h->TechNuclearWarHead = 50;
            h->Submarines = 10;
            h->TechAircraftCarriers = 2;
        }
        // The targets' protections spent, so that every mission can be tried.
        for (const Cell& at : {*city_, *army_}) {
            testsupport::RowEdit d(S(), Owner(at));
            d->TechBlackout = d->TechUzbekGuards = d->TechSafeBank = 0;
        }
        Stack(*army_, 1, testsupport::Groups(Owner(*army_), {{1, 3000}, {2, 200}, {3, 100}, {4, 50}, {5, 30}}));
        Stack(*fleet_, 2, testsupport::Groups(Owner(*fleet_), {{11, 25}, {12, 8}, {13, 2}, {14, 4}}));
        Stack(*ownArmy_, 2, testsupport::Groups(1, {{11, 25}, {12, 8}, {13, 2}, {14, 4}}));
        // Beside the human's fleet: an army to load and a free cell to land on.
        const Cell beside{ownArmy_->x + 1, ownArmy_->y, 0}, landing{ownArmy_->x, ownArmy_->y + 1, 0};
        for (const Cell& c : {beside, landing}) {
            // A cell the map lacks is created; one that exists is overwritten through its pointer,
            // so whoever holds that pointer sees the new content.
            TilePtr t = GetTileInfo(S(), c);
            if (!t) t = testsupport::OnStore(S(), testsupport::NewCell(c, 1), true);
            *t = *testsupport::NewCell(c, 1);
        }
        Stack(beside, 1, testsupport::Groups(1, {{1, 100}}));
        S().mapTileData.find(beside)->get()->UnitsOwnership = 1;
    }
    int Owner(const Cell& at) { return GetTileInfo(S(), at)->Ownership; }
    // Replaces the cell's stack with one that belongs to the cell's owner. The id comes from the
    // commander type, 901 for type 1 and 902 for type 2, which keeps it at 1 or above, the mark of
    // a cell with a stack.
    void Stack(const Cell& at, int commanderType, std::vector<UnitsDataEntry> units) {
        const TilePtr t = GetTileInfo(S(), at);
        testsupport::PutStack(*t, {.owner = t->Ownership,
                                   .id = 900 + commanderType,
                                   .commanderType = commanderType,
                                   .units = NewList(std::move(units))});
        // Clears the flag that action 118 sets on the human's fleet, so that it does not reach a
        // later case.
        t->IsCarryingUnit = false;
    }
    Cell Target(Aim aim) {
        switch (aim) {
            case Aim::Army: return *army_;
            case Aim::Fleet:
            case Aim::FromOwnFleet: return *fleet_;
            case Aim::City: return *city_;
            case Aim::Site: return *site_;
            case Aim::OwnFleet: return *ownArmy_;
        }
        return {};
    }

    std::string InMemory() { return WriteSaveJson(SaveManager::Data()); }
    // The result is optional, and an empty optional equals no string, so a read that yields
    // nothing cannot pass the comparison with InMemory().
    std::optional<std::string> InFile() {
        return platform::ReadWholeFile(globals.Dir() / SaveManager::kFileName, platform::FileKind::Save);
    }
    // No stack on the map without a unit in it; no garrison below nothing; the store and the record
    // hold the same cells.
    void MapIsSound() {
        for (const auto& [key, tile] : S().mapTileData) {
            if (!tile) continue;
            if (tile->UnitsID >= 1) {
                const auto& units = Items(tile->UnitsData);
                EXPECT_TRUE(std::any_of(units.begin(), units.end(), [](const auto& u) { return u.UnitQuantity > 0; }))
                    << "an empty stack at " << tile->TileLocation.x << "," << tile->TileLocation.y;
            }
            for (const auto& c : Items(tile->CitiesData)) EXPECT_GE(c.CityDefendingTroops, 0);
            for (const auto& r : Items(tile->ResourcesData)) EXPECT_GE(r.ResourceDefendingTroops, 0);
        }
        const TilePtr* inRecord = S().currentMapData->TileDataByKey.find(S().clickedPosition);
        // The lookup is checked before it is used. This ASSERT leaves only MapIsSound(), so the
        // caller still goes on to compare the copies.
        ASSERT_NE(inRecord, nullptr);
        // Compares the pointers, not the contents: both maps must share one tile, or a change made
        // through one would be missing from the other.
        EXPECT_EQ(inRecord->get(), GetTileInfo(S(), S().clickedPosition).get());
    }
    // Compares each country's saved row with its working copy in packed form, then the file with a
    // save written from memory now. A change made after the last write to the file therefore fails
    // here.
    void CopiesAreSaved(int defender) {
        EXPECT_EQ(testsupport::SavedCopy(S(), 1).Pack(), S().Attacker.Pack());
        EXPECT_EQ(testsupport::SavedCopy(S(), defender).Pack(), S().Defender.Pack());
        EXPECT_EQ(InFile(), InMemory());
    }

    platform::Engine engine_;
    std::optional<GameServices> services_;
    std::optional<Cell> city_, site_, army_, fleet_, ownArmy_;
};

TEST_F(WarGame, EveryWarActionTellsTheSameStoryInTheCellTheCopiesTheNewsAndTheSave) {
    const struct {
        int action;
        Aim aim;
    } cases[] = {
        {102, Aim::Army}, {103, Aim::Army}, {106, Aim::Fleet}, {107, Aim::FromOwnFleet}, {108, Aim::Army},
        {109, Aim::Fleet}, {110, Aim::Army}, {111, Aim::Army}, {112, Aim::Fleet}, {113, Aim::Army},
        {117, Aim::OwnFleet}, {118, Aim::OwnFleet}, {202, Aim::City}, {204, Aim::City}, {205, Aim::City},
        {207, Aim::City}, {208, Aim::City}, {209, Aim::City}, {210, Aim::City}, {212, Aim::City},
        {215, Aim::City}, {216, Aim::Site}, {217, Aim::Site}, {218, Aim::Site},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        Arm();
        const Cell at = Target(c.aim);
        S().clickedPosition = at;
        S().AdmiralUnitSourcePosition = at;
        // The general's source stays on the human's fleet cell for every action, while the click
        // and the admiral's source follow the target.
        S().GeneralSource = *ownArmy_;
        S().targetCountryID = Owner(at);
        if (c.action == 118) GetTileInfo(S(), at)->IsCarryingUnit = true;
        const int troops = testsupport::SavedCopy(S(), 1).Troops;
        // Arm() does not reset this count, so it can grow over the cases and must be read before
        // the action.
        const int halted = testsupport::SavedCopy(S(), Owner(at)).warFactoriesHalted;
        const std::size_t news = SaveManager::game().tblWarNews.size();

        const auto outcome = actions::SendWarAction(Map(), c.action);
        // These two only prepare a move on the map: no news row is written, and the checks of a
        // finished action do not apply.
        if (c.action == 117 || c.action == 118) {
            EXPECT_EQ(outcome.step, actions::WarStep::ArmedOnMap);
            EXPECT_EQ(SaveManager::game().tblWarNews.size(), news);
            continue;
        }
        ASSERT_EQ(outcome.step, actions::WarStep::CarriedOut) << static_cast<int>(outcome.message);
        ASSERT_EQ(SaveManager::game().tblWarNews.size(), news + 1);
        const TblWarNews& row = SaveManager::game().tblWarNews.back();
        EXPECT_EQ(row.ActionID, c.action);
        EXPECT_EQ(row.PrimaryCountryID, 1);
        EXPECT_EQ(row.TargetCountryID, S().Defender.PlayerID);
        EXPECT_EQ(row.ResultsWarMission, S().resultsWarMission);
        // The battle data is built again from the state the action left behind and must equal what
        // the news row stored.
        EXPECT_EQ(row.WarBattleData, S().createWarData());
        EXPECT_EQ(testsupport::SavedCopy(S(), 1).warActionsUsed, c.action == 107 ? 0 : 1);
        // The raiders who fell leave the country's troops.
        if (c.action == 102 || c.action == 106 || c.action == 202 || c.action == 204) {
            EXPECT_EQ(troops - testsupport::SavedCopy(S(), 1).Troops, S().wTroopsAttackerLost());
        }
        // Every missile in stock is fired, whatever it hit.
        if (c.action == 110 || c.action == 209 || c.action == 217) {
            EXPECT_EQ(S().wBallisticAttackerLost(), 40);
        }
        // Wider than the check above: 111, 112, 210 and 218 must empty the stock too, though their
        // reported loss is not compared with 40.
        if (std::set<int>{110, 111, 112, 209, 210, 217, 218}.contains(c.action)) {
            EXPECT_EQ(testsupport::SavedCopy(S(), 1).BallisticMissiles, 0);
        }
        if (c.action == 207) {
            // New halted turns add to the old ones: with 4 standing and 3 more from this action, 7
            // are expected.
            EXPECT_EQ(S().Defender.warFactoriesHalted, halted + S().wIndustryAttackAttackerLost);
        }
        MapIsSound();
        CopiesAreSaved(S().Defender.PlayerID);
    }
}

TEST_F(WarGame, EverySpyMissionTellsTheSameStoryInTheCopiesTheNewsAndTheSave) {
    std::vector<int> missions = {101, 102, 103, 104, 105, 301, 302};
    for (int m = 201; m <= 213; ++m) missions.push_back(m);
    for (int m : missions) {
        SCOPED_TRACE(m);
        Arm();
        // Missions 101 to 105 and 302 go to the army cell, 301 and the 200s to the city.
        const Cell at = m < 200 || m == 302 ? *army_ : *city_;
        S().clickedPosition = at;
        const int money = testsupport::SavedCopy(S(), 1).Money;
        const std::size_t news = SaveManager::game().tblSpyNews.size();

        const auto outcome = actions::SendSpyMission(Map(), m);
        ASSERT_FALSE(outcome.refused) << static_cast<int>(outcome.message);
        ASSERT_EQ(SaveManager::game().tblSpyNews.size(), news + 1);
        const TblSpyNews& row = SaveManager::game().tblSpyNews.back();
        EXPECT_EQ(row.SpyMissionID, m);
        EXPECT_EQ(row.PrimaryCountryID, 1);
        EXPECT_EQ(row.TargetCountryID, S().Defender.PlayerID);
        EXPECT_EQ(row.ResultsSpyMission, S().resultsSpyMission);
        EXPECT_EQ(row.SpyDataA, S().spyDataA);
        EXPECT_EQ(row.SpyDataB, S().spyDataB);
        const WorkingCopy human = testsupport::SavedCopy(S(), 1);
        // Only a successful 208 brings money in, and the amount is spyDataB; for another mission
        // or a failure it is 0.
        const int stolen = m == 208 && S().resultsSpyMission ? S().spyDataB : 0;
        // The cost is paid whether the mission succeeds or not, so the balance is the 100000000
        // from Arm() less the cost, plus what was stolen.
        EXPECT_EQ(human.Money, money - Spy::GetSpyMissionCost(m) + stolen);
        EXPECT_EQ(human.spyActionsUsed, 1);
        CopiesAreSaved(S().Defender.PlayerID);
    }
}

}  // namespace
}  // namespace gridfront
