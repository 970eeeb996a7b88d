#include <gtest/gtest.h>

#include <string>

#include "game/game_start.h"
#include "online/online_settings.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"
#include "support/game_fixture.h"

namespace gridfront {
namespace {

class GameStart : public testsupport::GameTest {
protected:
    // The run's own central state, as the game has it (the fixture's object stands aside).
    void SetUp() override { globals.DropState(); }
};

// A start on a player's folder: the central state, the server from the settings file, the saved
// language with its font and direction at the first frame, and a host for the requests, for as long
// as the engine runs.
TEST_F(GameStart, ComesUpInTheSavedLanguageWithTheConfiguredServer) {
    testsupport::WriteFile(globals.Dir() / "settings.json", R"({"serverBaseAddress": "https://play.example.org/api/"})");
    SaveManager::PlayerSettings().langID = languages::kUrdu;
    ASSERT_TRUE(SaveManager::Save());
    SaveManager::Unload();
    SaveManager::Load();

    std::string fontAsked;
    {
        platform::Engine engine;
        const GameServices services = StartGameServices(engine, [&](std::string_view path) {
            fontAsked = path;
            return true;
        });
        EXPECT_EQ(Zorv_Handler::Instance, &services.state);
        EXPECT_EQ(CurrentOnlineSettings().serverBaseAddress, "https://play.example.org/api/");
        EXPECT_EQ(ServerRequestHost::Instance, &services.serverRequests);
        EXPECT_EQ(Language::Instance(), &services.language);
        engine.Frame(0.016);
        EXPECT_EQ(Language::GlobalLanguageVariable, languages::kUrdu);
        EXPECT_EQ(fontAsked, "Fonts/NotoSansArabic-Regular");
        EXPECT_EQ(Language::defaultFont, "Fonts/NotoSansArabic-Regular");
        EXPECT_FALSE(Language::isFontLTR);
        services.language.SetLangugae(languages::kHebrew);
    }
    EXPECT_EQ(Zorv_Handler::Instance, nullptr);
    EXPECT_EQ(ServerRequestHost::Instance, nullptr);
    EXPECT_EQ(Language::Instance(), nullptr);
    SaveManager::Unload();
    EXPECT_EQ(SaveManager::PlayerSettings().langID, languages::kHebrew);  // kept in the save file
}

}  // namespace
}  // namespace gridfront
