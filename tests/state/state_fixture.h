#pragma once
// A fresh data folder, save and central state object for each test, with cipher settings of the
// tests' own; draws come from the engine's generator.
#include "state/save_manager.h"
#include "state/zorv_handler.h"
#include "support/game_fixture.h"

namespace statetest {

class StateTest : public testsupport::GameTest {
protected:
    void SetUp() override { globals.UseEngineRandom(); }
    // Forgets everything in memory and reads the save again, as a new run would.
    void Reload() {
        gridfront::SaveManager::Unload();
        gridfront::SaveManager::Load();
    }
    std::filesystem::path SaveFile() const { return dir / "Save.json"; }

    testsupport::TempDir& dir = globals.Dir();
    testsupport::StateRef zh{globals};
    std::vector<std::string>& logLines = globals.logLines;
};

}  // namespace statetest
