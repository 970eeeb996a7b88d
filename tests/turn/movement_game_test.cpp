// The computer movement on a real map: a new game of map 23 made as the game makes it, twelve
// countries, each at war with its neighbours in id, their movement phases run round after round.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "game/game_start.h"
#include "map/cell_store.h"
#include "map/map_manager.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "playtest.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"
#include "support/game_fixture.h"
#include "turn/pass_turn_movement.h"
#include "turn/pass_turn_movement_targets.h"

namespace gridfront::testing_turn {
namespace {

namespace PTM = PassTurnMovement;
using Stance = PTM::AIStrategicStance;

constexpr int kMap = 23;
constexpr int kCountries = 12;
constexpr double kFrame = 1.0 / 60;

class MovementGame : public testsupport::GameTest {
protected:
    void SetUp() override {
        globals.DropState();
        globals.UseEngineRandom();
        SaveManager::Load();
        services_.emplace(StartGameServices(engine_, [](std::string_view) { return true; }));
        engine_.Frame(kFrame);
        platform::Random::Seed(seed);
        const playtest::NewGameOutcome made = playtest::CreateNewGame(engine_, *services_, {kMap, 3, 1});
        ASSERT_TRUE(made.error.empty()) << made.error;
        for (auto& row : SaveManager::game().tblCountryRelations)
            for (int other : {row.CRPlayerID - 1, row.CRPlayerID + 1})
                if (other >= 1 && other <= kCountries) row.CountryRelationsCountryData[static_cast<std::size_t>(other)] = 1;
        S().isAITurnInProgress = true;
    }
    void TearDown() override {
        services_.reset();
        GameTest::TearDown();
    }
    Zorv_Handler& S() { return services_->state; }
    MapManager& Map() { return services_->map; }

    // Every computer country's phase, in player order; false when one did not end in time.
    bool Round() {
        for (int country = 2; country <= kCountries; ++country) {
            const int owner = country;
            engine_.GetScheduler().Start(&owner, PTM::ProcessMovementPhase(Map(), country));
            for (int frame = 0; engine_.GetScheduler().Running(&owner) > 0; ++frame) {
                if (frame > 500) return false;
                engine_.Frame(0.25);
            }
        }
        // Stacks and cities ready again, as at the start of a pass.
        for (const auto& [key, tile] : S().mapTileData) {
            if (!tile) continue;
            tile->UnitsMovementUsed = tile->UnitsAttacksUsed = 0;
            for (auto& c : *tile->CitiesData) c.CityAttacksUsed = 0;
        }
        return true;
    }
    std::map<Cell, int> Owners() {
        std::map<Cell, int> owners;
        for (auto it = S().mapTileData.begin(); it != S().mapTileData.end(); ++it)
            if (it->second && it.cell()) owners[*it.cell()] = it->second->Ownership;
        return owners;
    }

    std::uint64_t seed = 3;
    platform::Engine engine_;
    std::optional<GameServices> services_;
};

class MovementGameTaking : public MovementGame {
protected:
    MovementGameTaking() { seed = 2; }
};

// Early in a game most land is unowned and taking it comes first; within six rounds some land
// changes hands between countries too.
TEST_F(MovementGameTaking, TheCountriesTakeLandFromEachOtherAndEveryPhaseEnds) {
    const auto before = Owners();
    const std::size_t news = SaveManager::game().tblWarNews.size();
    for (int round = 0; round < 6; ++round) ASSERT_TRUE(Round()) << "round " << round;
    int taken = 0, conquered = 0;
    for (const auto& [cell, owner] : Owners()) {
        const auto was = before.find(cell);
        const int previous = was == before.end() ? 0 : was->second;
        if (owner != previous && owner >= 1) ++taken;
        if (owner != previous && owner >= 1 && previous >= 1) ++conquered;
    }
    EXPECT_GT(taken, 40);
    EXPECT_GT(conquered, 0);
    EXPECT_GT(SaveManager::game().tblWarNews.size(), news);
}

// On the positions of a played map, every stack's options score the same when the stack's facts
// are read once as when each option reads everything afresh: scores, descriptions, the relation
// snapshot and the Y copy left behind, and the random draws.
TEST_F(MovementGame, ScoringOnceGivesWhatScoringAfreshGivesOnAPlayedMap) {
    ASSERT_TRUE(Round());
    ASSERT_TRUE(Round());
    int compared = 0;
    for (int country = 2; country <= kCountries; ++country) {
        S().getAttackerPlayerData(country);
        S().getCountryRelationsDataAttacker(country, S().Attacker.MapNumberPlayers);
        std::vector<TilePtr> stacks;
        for (const auto& [key, tile] : S().mapTileData)
            if (tile && tile->UnitsOwnership == country && tile->UnitsID > 0) stacks.push_back(tile);
        for (const TilePtr& unit : stacks) {
            std::vector<PTM::AIUnitMoveOption> options = PTM::FindPossibleMoves(Map(), *unit);
            for (auto&& more : {PTM::FindPossibleStationaryAttacks(S(), *unit), PTM::FindPossibleRangedAttacks(S(), *unit),
                                PTM::FindPossibleJoinActions(S(), *unit), PTM::FindPossibleLoadActions(S(), *unit),
                                PTM::FindPossibleUnloadActions(S(), *unit)})
                options.insert(options.end(), more.begin(), more.end());
            const auto snapshot = S().Attacker.countryRelationsID;
            const std::optional<Cell> last = options.size() > 1 ? std::optional(options[1].TargetPosition) : std::nullopt;
            for (Stance stance : {Stance::Defensive, Stance::Expansionist, Stance::Opportunistic, Stance::Conquest}) {
                struct Run {
                    std::vector<PTM::AIUnitMoveOption> scored;
                    std::vector<int> snapshot;
                    int y = 0, nextDraw = 0;
                };
                const auto run = [&](bool once) {
                    Run r{options, {}, 0, 0};
                    S().Attacker.countryRelationsID = snapshot;
                    platform::Random::Seed(99);
                    if (once) {
                        PTM::MoveScoring scoring(Map(), *unit, stance, last);
                        for (auto& o : r.scored) scoring.Score(o);
                    } else {
                        for (auto& o : r.scored) PTM::ScoreMove(Map(), o, *unit, stance, last);
                    }
                    r.snapshot = S().Attacker.countryRelationsID;
                    r.y = S().Y.PlayerID;
                    r.nextDraw = platform::Random::Range(0, 1 << 30);
                    return r;
                };
                const Run afresh = run(false), once = run(true);
                for (std::size_t i = 0; i < options.size(); ++i) {
                    ASSERT_EQ(once.scored[i].Score, afresh.scored[i].Score) << country << " option " << i;
                    ASSERT_EQ(once.scored[i].Description, afresh.scored[i].Description) << country << " option " << i;
                }
                EXPECT_EQ(once.snapshot, afresh.snapshot);
                EXPECT_EQ(once.y, afresh.y);
                EXPECT_EQ(once.nextDraw, afresh.nextDraw);
                compared += static_cast<int>(options.size());
            }
        }
    }
    EXPECT_GT(compared, 500);
}

}  // namespace
}  // namespace gridfront::testing_turn
