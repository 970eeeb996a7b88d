#include <gtest/gtest.h>

#include "localisation/language.h"
#include "localisation/saved_language.h"
#include "platform/engine.h"
#include "state/save_manager.h"
#include "support/game_fixture.h"

namespace gridfront {
namespace {

class SavedLanguage : public testsupport::GameTest {};

// The language chosen is the one the save file keeps, and a bad saved id is mended there too.
TEST_F(SavedLanguage, TheChosenLanguageIsWrittenToTheSaveFile) {
    SaveManager::PlayerSettings().langID = 77;  // no such language
    SavedLanguageSettings store;
    {
        platform::Engine engine;
        auto& manager = engine.Add<Language>(languages::ConfiguredContainers(), store);
        manager.Start();
        EXPECT_EQ(Language::GlobalLanguageVariable, 1);
        manager.SetLangugae(4);
    }
    SaveManager::Unload();  // read the file again, as the next start would
    EXPECT_EQ(SaveManager::PlayerSettings().langID, 4);
}

}  // namespace
}  // namespace gridfront
