#pragma once
// The game scene on the headless platform, as the game builds it: the launch screen, the screen
// host and every screen, the language manager reading English (ids 0 and 1) and Arabic (id 2),
// a silent sound player, a recording link opener and a headless application.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/game_scene.h"
#include "localisation/language.h"
#include "localisation/saved_language.h"
#include "platform/application.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/widgets.h"
#include "screens/ui/screen.h"
#include "state/save_manager.h"
#include "state/zorv_handler.h"
#include "support/game_fixture.h"

namespace gridfront::testing {

class ScreenTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        platform::AudioPlayer::Set(&audio);
        platform::Links::Set(&links);
        platform::Application::Set(&application);
        platform::Input::Get().Reset();
        platform::Device::SetScreen({1280, 800, 96, 1920, 1080, 60});
    }
    void TearDown() override {
        scene.reset();
        engine.reset();
        platform::Device::SetMemoryMegabytesForTests(std::nullopt);
        platform::AudioPlayer::Set(nullptr);
        platform::Links::Set(nullptr);
        platform::Application::Set(nullptr);
        platform::Input::Get().Reset();
        platform::Resources::SetRoot(GRIDFRONT_ASSET_DIR);
        testsupport::GameTest::TearDown();
    }

    // Starts the game's scene and runs frames until the start screen is up.
    void StartGame() {
        engine = std::make_unique<platform::Engine>();
        auto& language = engine->Add<Language>(std::vector<LanguageContainer>{{"English", "lang/1_en.xml"},
                                                                            {"English", "lang/1_en.xml"},
                                                                            {"Arabic", "lang/2_ar.xml"}},
                                               savedLanguage, [this] {
                                                   if (scene) scene->ActivateStartScreen();
                                               });
        scene = std::make_unique<GameScene>(*engine, State(), language, canvas);
        for (int i = 0; i < 60 && !(scene->Ready() && Shown() == ScreenId::showGameStartScreen); ++i) Frame();
        ASSERT_TRUE(scene->Ready());
    }

    // An assets folder of the game's own assets and a file for each clip named, so those clips
    // play (the game ships no sound files yet).
    void UseSoundFiles(std::initializer_list<const char*> clips) {
        const auto root = globals.Dir() / "assets";
        std::filesystem::create_directories(root);
        for (const auto& entry : std::filesystem::directory_iterator(GRIDFRONT_ASSET_DIR))
            std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename());
        for (const char* clip : clips) {
            const auto file = root / (std::string(clip) + ".ogg");
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << "clip";
        }
        platform::Resources::SetRoot(root);
    }

    Zorv_Handler& State() { return globals.State(); }
    Screens& Host() { return scene->GetScreens(); }
    template <class T>
    T& Get(ScreenId id) {
        T* screen = Host().Get<T>(id);
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // The screen taking input, or Count when none.
    ScreenId Shown() {
        if (!scene || !scene->Ready()) return ScreenId::Count;
        const Screen* shown = Host().Shown();
        return shown ? shown->Id() : ScreenId::Count;
    }

    void Frame() {
        platform::Input::Get().BeginFrame();
        engine->Frame(1.0 / 60.0);
    }
    void Press(platform::Key key) {
        platform::Input::Get().BeginFrame();
        platform::Input::Get().PressKey(key);
        engine->Frame(1.0 / 60.0);
        platform::Input::Get().ReleaseKey(key);
    }
    void Tap(platform::Button* button) {
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->Tap()) << button->name;
    }
    // A press and a release of the pointer at a window point, through the canvas's routing.
    void Click(platform::Vec2 at) {
        auto& input = platform::Input::Get();
        canvas.Layout(1280, 800);
        input.BeginFrame();
        input.SetPointer(at);
        input.PressButton(platform::MouseButton::Primary);
        canvas.HandleInput(input);
        input.BeginFrame();
        input.ReleaseButton(platform::MouseButton::Primary);
        canvas.HandleInput(input);
    }
    // The middle of a widget in window pixels, as the last layout placed it.
    platform::Vec2 Middle(const platform::Widget& w) {
        canvas.Layout(1280, 800);
        const auto& r = w.ScreenRect();
        return {(r.x + r.width / 2) * canvas.scale, (r.y + r.height / 2) * canvas.scale};
    }

    platform::SilentAudioPlayer audio;
    platform::RecordingLinkOpener links;
    platform::HeadlessApplication application;
    platform::Canvas canvas;
    SavedLanguageSettings savedLanguage;
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<GameScene> scene;
};

}  // namespace gridfront::testing
