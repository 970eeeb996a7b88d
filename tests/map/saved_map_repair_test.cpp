// A saved map record with cells its map does not have is repaired only after the file as it was
// has been copied aside; the game's own cells are never dropped.
#include <gtest/gtest.h>

#include <optional>

#include "game/game_start.h"
#include "map/saved_map_repair.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/random.h"
#include "playtest.h"
#include "state/database.h"
#include "state/save_manager.h"
#include "support/game_fixture.h"

namespace gridfront {
namespace {

class SavedMapRepair : public testsupport::GameTest {};

TEST_F(SavedMapRepair, StrayCellsGoAfterTheFileIsCopiedAsideAndTheGamesOwnCellsStay) {
    for (const int map : {2, 23}) {
        // Each map starts from fresh state, and the seed is set before the game is created so that
        // its random setup repeats from run to run.
        Fresh();
        globals.DropState();
        globals.UseEngineRandom();
        platform::Random::Seed(3);
        SaveManager::Load();
        platform::Engine engine;
        std::optional<GameServices> services(StartGameServices(engine, [](std::string_view) { return true; }));
        engine.Frame(0.125);
        ASSERT_TRUE(playtest::CreateNewGame(engine, *services, {map, 3, 1}).error.empty());
        const auto record = Database::GetMapData();
        ASSERT_TRUE(record);
        const std::size_t cells = record->TileDataByKey.size();
        // Checked before the stray cell goes in: a repair that took real cells for strays would
        // show up here.
        EXPECT_EQ(DropCellsOffTheMap(map), 0u) << "a new game's cells all lie on its map";

        record->SetTileEntry({999, 999, 0}, std::make_shared<MapTileEntry>());
        // The stray cell is saved first, so that the file on disk holds it and the copy can be
        // compared with the damaged file.
        ASSERT_TRUE(SaveManager::Save());
        const auto file = platform::DataFolder::File(SaveManager::kFileName);
        const auto before = platform::ReadWholeFile(file, platform::FileKind::Save);
        EXPECT_EQ(DropCellsOffTheMap(map), 1u);
        // One cell was added and one dropped, so the old count shows that no cell of the game went
        // with it.
        EXPECT_EQ(record->TileDataByKey.size(), cells);
        EXPECT_FALSE(record->TileDataByKey.contains(Cell{999, 999, 0}));
        const auto copy = platform::DataFolder::File("Save.before-repair-1.json");
        EXPECT_EQ(platform::ReadWholeFile(copy, platform::FileKind::Save), before) << "the file as it was, kept";
        EXPECT_NE(platform::ReadWholeFile(file, platform::FileKind::Save), before) << "the repair is saved";
        // Removed so that the second map's round cannot find the first round's copy under the same
        // name.
        std::filesystem::remove(copy);
        services.reset();
    }
}

}  // namespace
}  // namespace gridfront
