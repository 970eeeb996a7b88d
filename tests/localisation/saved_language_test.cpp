#include <gtest/gtest.h>

#include "localisation/language.h"
#include "localisation/saved_language.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "state/save_manager.h"
#include "support/temp_dir.h"

namespace gridfront {
namespace {

// The language chosen is the one the save file keeps, and a bad saved id is mended there too.
TEST(SavedLanguage, TheChosenLanguageIsWrittenToTheSaveFile) {
    testsupport::TempDir dir;
    ASSERT_TRUE(platform::DataFolder::Set(dir.Path()));
    SaveManager::Unload();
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
    SaveManager::Unload();
    Language::GlobalLanguageVariable = 0;
    Language::defaultFont = std::string(languages::kEngineDefaultFont);
    Language::isFontLTR = true;
}

}  // namespace
}  // namespace gridfront
