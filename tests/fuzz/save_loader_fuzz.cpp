// Any bytes as a save file: reading never crashes, what was read writes out and reads back to the
// same text, and a saved game the reader lets through is continued and passes one turn as the game
// would (the play-test tool's pass, its checks of the map included), so that values out of range
// are tried where they do harm. A pass that does not end, or runs for ever, is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "game/game_start.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "playtest.h"
#include "state/save_data.h"
#include "state/save_manager.h"

namespace {

// A game with countries and a map in play; anything else has no turn to pass.
bool HasATurnToPass(const gridfront::GameStateData& game) {
    bool countries = false;
    for (const auto& row : game.tblPlayerData) countries = countries || row.PlayerID > 0;
    return countries && game.tblMapData && game.tblMapData->MapID > 0;
}

// One pass of the saved game in the data folder, with the game's services started afresh and the
// same seed every time, so that a fault found replays from its input alone.
void PassOneTurn(const std::string& text) {
    fuzz::EmptyDataFolder();
    std::ofstream(platform::DataFolder::File(gridfront::SaveManager::kFileName), std::ios::binary | std::ios::trunc)
        << text;
    gridfront::SaveManager::Unload();
    gridfront::SaveManager::Load();
    platform::Random::Seed(1);
    {
        platform::Engine engine;
        const gridfront::GameServices services =
            gridfront::StartGameServices(engine, [](std::string_view) { return true; });
        engine.Frame(1.0 / 60);
        static std::FILE* const lines = std::fopen("/dev/null", "w");
        const auto outcome = gridfront::playtest::PassTurns(engine, services, 1, lines);
        fuzz::Check(outcome.error.find("did not end") == std::string::npos);
    }
    gridfront::SaveManager::Unload();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::UseOwnDataFolder("save_loader");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto first = gridfront::ReadSaveJson(text);
    if (!first.save) return 0;
    const std::string written = gridfront::WriteSaveJson(*first.save);
    auto second = gridfront::ReadSaveJson(written);
    fuzz::Check(second.save.has_value());
    fuzz::Check(gridfront::WriteSaveJson(*second.save) == written);
    if (HasATurnToPass(first.save->game)) PassOneTurn(std::string(text));
    return 0;
}
