// The settings road from the start screen: the language menu, the settings screen with its sound
// switch and display size, the keyboard menu, and the tutorial videos.
#include <gtest/gtest.h>

#include "platform/application.h"
#include "screens/flow/menu_select_keyboard.h"
#include "screens/flow/menu_select_language.h"
#include "screens/flow/menu_select_main.h"
#include "screens/flow/menu_select_tutorial.h"
#include "screens/flow/show_game_settings.h"
#include "screens/flow/show_game_start_screen.h"
#include "screens/screen_fixture.h"
#include "state/database.h"
#include "state/settings.h"

namespace gridfront::testing {
namespace {

using platform::Key;

class SettingsRoad : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SaveManager::PlayerSettings().login = 5;  // a returning player: no language menu at the start
    }
    showGameStartScreen& Start() { return Get<showGameStartScreen>(ScreenId::showGameStartScreen); }
    showGameSettings& Settings() { return Get<showGameSettings>(ScreenId::showGameSettings); }
    menuSelectLanguage& Languages() { return Get<menuSelectLanguage>(ScreenId::menuSelectLanguage); }
    void OpenSettings() {
        StartGame();
        Frame();
        Tap(Start().settingsButton);
        ASSERT_EQ(Shown(), ScreenId::showGameSettings);
    }
    float BackX(platform::Button* back) {
        canvas.Layout(1280, 800);
        return back->ScreenRect().x;
    }
};

TEST_F(SettingsRoad, ChoosingArabicTurnsEveryScreenRoundAndOutlivesARestart) {
    OpenSettings();
    Tap(Settings().languageButton);
    ASSERT_EQ(Shown(), ScreenId::menuSelectLanguage);
    ASSERT_EQ(Languages().LanguageRow(38), nullptr) << "no language has the id 38";
    Tap(Languages().LanguageRow(languages::kArabic));
    // The menu stays for another choice; it and the start screen beneath read right to left now.
    EXPECT_EQ(Shown(), ScreenId::menuSelectLanguage);
    EXPECT_EQ(SaveManager::PlayerSettings().langID, languages::kArabic);
    EXPECT_EQ(Language::GlobalLanguageVariable, languages::kArabic);
    EXPECT_EQ(Language::defaultFont, "Fonts/NotoSansArabic-Regular");
    EXPECT_EQ(Languages().menuTitle->style.alignment, platform::TextAnchor::MiddleRight);
    EXPECT_TRUE(Start().playButton_txt->style.rightToLeft);
    const std::string arabicName = Languages().LanguageRow(languages::kArabic)->Caption()->text;
    // Its back control leads to the start screen, also when the settings opened it; the settings,
    // not refreshed meanwhile, turn round when they are next opened.
    Press(Key::Escape);
    ASSERT_EQ(Shown(), ScreenId::showGameStartScreen);
    Tap(Start().settingsButton);
    EXPECT_GT(BackX(Settings().backButton), 600.0f);
    EXPECT_TRUE(Settings().sound_txt->style.rightToLeft);

    // A new run reads the saved choice.
    scene.reset();
    engine.reset();
    SaveManager::Unload();
    StartGame();
    EXPECT_EQ(Language::GlobalLanguageVariable, languages::kArabic);
    EXPECT_TRUE(Start().playButton_txt->style.rightToLeft);

    // And back to English.
    Frame();
    Tap(Start().settingsButton);
    Tap(Settings().languageButton);
    Tap(Languages().LanguageRow(languages::kEnglish));
    EXPECT_EQ(SaveManager::PlayerSettings().langID, languages::kEnglish);
    EXPECT_EQ(Languages().menuTitle->style.alignment, platform::TextAnchor::MiddleLeft);
    // Each name keeps its own script's display form, in whichever language the menu reads.
    EXPECT_EQ(Languages().LanguageRow(languages::kArabic)->Caption()->text, arabicName);
    EXPECT_NE(arabicName, "العربية") << "shaped for display, not left in reading order";
}

TEST_F(SettingsRoad, ASaveThatNeverChoseALanguageReadsEnglishAfterTheMenusFirstFrame) {
    StartGame();
    Frame();
    SaveManager::PlayerSettings().langID = 0;
    Host().Open(&Start(), ScreenId::menuSelectLanguage);
    Frame();
    EXPECT_EQ(SaveManager::PlayerSettings().langID, languages::kEnglish);
}

TEST_F(SettingsRoad, TheSoundSwitchByButtonAndBySKeyAgreeAndEachPressIsSaved) {
    OpenSettings();
    auto& screen = Settings();
    EXPECT_TRUE(screen.soundONPanel->IsActiveSelf());
    struct Step {
        bool byKey;
        bool soundAfter;
    };
    for (const Step step : {Step{false, false}, Step{true, true}, Step{true, false}, Step{false, true}}) {
        const auto written = SaveManager::FilesWritten();
        if (step.byKey) Press(Key::S);
        else Tap(screen.soundButton);
        SCOPED_TRACE(step.byKey ? "S key" : "button");
        EXPECT_EQ(SaveManager::PlayerSettings().sound, step.soundAfter);
        EXPECT_EQ(SaveManager::FilesWritten(), written + 1);
        EXPECT_EQ(screen.soundONPanel->IsActiveSelf(), step.soundAfter);
        EXPECT_EQ(screen.soundOFFPanel->IsActiveSelf(), !step.soundAfter);
    }
    SaveManager::Unload();
    EXPECT_TRUE(SaveManager::PlayerSettings().sound) << "the last switch was written";
}

TEST_F(SettingsRoad, TheAccountLineTheDesktopGroupsAndTheRoadsOut) {
    OpenSettings();
    auto& screen = Settings();
    // Without a local account record the account number reads 0.
    State().uID = 55;
    Database::emptyTokensData();
    State().showGameSettingsReloadOnce = true;
    Host().RefreshPass();
    EXPECT_EQ(screen.PlayerID_txt->text, "Your account number\r\n0");
    EXPECT_EQ(State().uID, 0);
    EXPECT_TRUE(screen.ScreenSizeGO->IsActiveSelf());
    EXPECT_TRUE(screen.KeyboardGO->IsActiveSelf());

    // Window and full screen in turn, the label saying which it is.
    auto& app = platform::Application::Get();
    ASSERT_FALSE(app.IsFullScreen());
    EXPECT_EQ(screen.ScreenSize_txt->text, "Screen: window (press to play in full screen)");
    Tap(screen.screenSizeButton);
    EXPECT_TRUE(app.IsFullScreen());
    EXPECT_EQ(screen.ScreenSize_txt->text, "Screen: full screen (press to play in a window)");
    Tap(screen.screenSizeButton);
    EXPECT_FALSE(app.IsFullScreen());

    // The keyboard keys, and back to the settings.
    Tap(screen.keyboardButton);
    ASSERT_EQ(Shown(), ScreenId::menuSelectKeyboard);
    auto& keys = Get<menuSelectKeyboard>(ScreenId::menuSelectKeyboard);
    EXPECT_EQ(keys.menuTitle->text, "Keyboard keys");
    EXPECT_EQ(keys.optionText[4]->text, "S - Sound On / Off");
    EXPECT_EQ(keys.optionText[7]->text, "H - show your main city");
    Press(Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGameSettings);

    // The clear-cache question comes back here when declined; the settings' back leads to the start.
    Tap(screen.clearGameCacheButton);
    EXPECT_EQ(Shown(), ScreenId::popClearGameCache);
    Press(Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGameSettings);
    Tap(screen.backButton);
    EXPECT_EQ(Shown(), ScreenId::showGameStartScreen);
}

TEST_F(SettingsRoad, ATutorialVideoOpensInTheBrowserWithCaptionsInThePlayersLanguage) {
    GameSettings::Current().tutorialVideos = "https://youtu.be/v1 https://youtu.be/v2 https://youtu.be/v3";
    StartGame();
    Frame();
    SaveManager::PlayerSettings().langID = languages::kArabic;
    Tap(Start().tutorialButton);
    ASSERT_EQ(Shown(), ScreenId::menuSelectTutorial);
    auto& menu = Get<menuSelectTutorial>(ScreenId::menuSelectTutorial);
    EXPECT_TRUE(menu.Option(3)->interactable);
    EXPECT_FALSE(menu.Option(4)->interactable) << "no address for it";
    EXPECT_TRUE(menu.Option(13)->IsActiveSelf());
    for (int option : {0, 14, 4}) menu.selectedOption(option);
    EXPECT_TRUE(links.opened.empty());
    Tap(menu.Option(3));
    EXPECT_EQ(links.opened, std::vector<std::string>{"https://youtu.be/v3?cc_lang_pref=ar&cc_load_policy=1"});
    EXPECT_EQ(Shown(), ScreenId::menuSelectTutorial);
    Press(Key::Escape);
    EXPECT_EQ(Shown(), ScreenId::showGameStartScreen);
    GameSettings::Current().tutorialVideos.clear();
}

}  // namespace
}  // namespace gridfront::testing
