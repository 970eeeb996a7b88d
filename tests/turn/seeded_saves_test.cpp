// The saves that seeded games leave after their turns are passed with the human doing nothing,
// held by their digests: work on how fast a pass runs must leave every byte of them as it was. A
// change of the rules that changes how a game plays changes its digest on purpose, and its commit
// says why.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

#include "game/game_start.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/random.h"
#include "playtest.h"
#include "state/save_manager.h"
#include "support/game_fixture.h"

namespace gridfront::testing_turn {
namespace {

struct SeededGame {
    int map;
    int turns;
    std::uint64_t seed;
    const char* digest;  // of the save file left after the turns
};

void PrintTo(const SeededGame& game, std::ostream* out) { *out << "map " << game.map << ", seed " << game.seed; }

// Two countries, six, and twelve on the largest map. Each game is made and played as the play-test
// tool makes and plays it: difficulty 3, the human on flag 9.
constexpr SeededGame kGames[] = {
    {2, 50, 102, "c4e3fa6af197cd67"},
    {16, 50, 116, "ce1af206885296fd"},
    {23, 50, 123, "3f98480438c8d2d8"},
};

// FNV-1a, 64 bits, as sixteen hexadecimal digits: enough to tell two saves apart.
std::string Digest(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const unsigned char c : bytes) h = (h ^ c) * 1099511628211ULL;
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

class SeededSaves : public testsupport::GameTest, public ::testing::WithParamInterface<SeededGame> {};

TEST_P(SeededSaves, PassingTheTurnsWritesTheSameFileByteForByte) {
    const SeededGame& game = GetParam();
    globals.DropState();
    globals.UseEngineRandom();
    SaveManager::Load();
    platform::Engine engine;
    std::optional<GameServices> services(StartGameServices(engine, [](std::string_view) { return true; }));
    engine.Frame(1.0 / 60);
    platform::Random::Seed(game.seed);
    const playtest::NewGameOutcome made = playtest::CreateNewGame(engine, *services, {game.map, 3, 9});
    ASSERT_TRUE(made.error.empty()) << made.error;

    std::FILE* lines = std::tmpfile();
    ASSERT_NE(lines, nullptr);
    const playtest::PassOutcome passed = playtest::PassTurns(engine, *services, game.turns, lines);
    std::fclose(lines);
    ASSERT_TRUE(passed.error.empty()) << passed.error;
    services.reset();

    const auto text = platform::ReadWholeFile(globals.Dir() / SaveManager::kFileName, platform::FileKind::Save);
    ASSERT_TRUE(text);
    EXPECT_EQ(Digest(*text), game.digest) << "map " << game.map << " after " << game.turns << " turns";
}

INSTANTIATE_TEST_SUITE_P(Maps, SeededSaves, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<SeededGame>& info) {
                             return "Map" + std::to_string(info.param.map);
                         });

}  // namespace
}  // namespace gridfront::testing_turn
