#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_window.h"
#include "support/temp_dir.h"

namespace {
using namespace platform;

class WindowEvents : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        input_.Reset();
    }
    void TearDown() override { SDL_Quit(); }
    static void PushKey(Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        SDL_PushEvent(&e);
    }
    static void PushWindow(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
    }
    sdl::Window window_;
    Input input_;
};

// The window's first place on displays of every size: the wanted 1280 x 800 where there is room, shrunk
// to the room down to 1024 x 640, centred on the usable area and never starting above or left of it.
TEST(FitWindowToDisplay, FitsTheUsableAreaBetweenTheLeastAndTheWantedSize) {
    struct Case {
        SDL_Rect usable, expected;
    } cases[] = {
        {{0, 0, 1920, 1040}, {320, 120, 1280, 800}},      // large display, task bar below
        {{0, 0, 1024, 640}, {0, 0, 1024, 640}},           // exactly the least size
        {{0, 0, 1024, 600}, {0, 0, 1024, 640}},           // a task bar takes part of a 1024 x 640 display
        {{0, 0, 800, 480}, {0, 0, 1024, 640}},            // smaller than the least size: top left kept on it
        {{0, 24, 1111, 777}, {0, 24, 1111, 777}},         // odd sizes under a menu bar: all of it
        {{1920, 0, 1365, 767}, {1962, 0, 1280, 767}},     // a second display to the right
        {{0, 0, 1283, 803}, {1, 1, 1280, 800}},           // one pixel more than wanted is split down
    };
    for (const Case& c : cases) {
        const SDL_Rect got = sdl::FitWindowToDisplay(c.usable, 1280, 800, 1024, 640);
        EXPECT_EQ(std::vector<int>({got.x, got.y, got.w, got.h}),
                  std::vector<int>({c.expected.x, c.expected.y, c.expected.w, c.expected.h}))
            << c.usable.w << " x " << c.usable.h;
    }
}

// The window is made at the fitted size: the dummy display has less room than 1280 x 800.
TEST_F(WindowEvents, OpensFittedToTheDisplay) {
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    ASSERT_LT(usable.w, 1280);
    sdl::WindowOptions options;
    options.width = 1280;
    options.height = 800;
    options.minWidth = 800;
    options.minHeight = 500;
    options.fitToDisplay = true;
    std::string error;
    ASSERT_TRUE(window_.Open(options, &error)) << error;
    const SDL_Rect expected = sdl::FitWindowToDisplay(usable, 1280, 800, 800, 500);
    EXPECT_EQ(window_.Width(), expected.w);
    EXPECT_EQ(window_.Height(), expected.h);
}

TEST_F(WindowEvents, KeysOfTheGameGoDownForOneFrame) {
    const struct {
        SDL_Keycode code;
        Key key;
    } keys[] = {{SDLK_ESCAPE, Key::Escape}, {SDLK_F5, Key::F5},     {SDLK_EQUALS, Key::Equals},
                {SDLK_KP_PLUS, Key::KeypadPlus}, {SDLK_MINUS, Key::Minus}, {SDLK_KP_MINUS, Key::KeypadMinus},
                {SDLK_c, Key::C},          {SDLK_h, Key::H},       {SDLK_m, Key::M},
                {SDLK_r, Key::R},          {SDLK_s, Key::S},       {SDLK_u, Key::U}};
    for (const auto& k : keys) {
        PushKey(SDL_KEYDOWN, k.code);
        ASSERT_TRUE(window_.PumpEvents(input_));
        EXPECT_TRUE(input_.GetKeyDown(k.key)) << SDL_GetKeyName(k.code);
        ASSERT_TRUE(window_.PumpEvents(input_));
        EXPECT_FALSE(input_.GetKeyDown(k.key)) << SDL_GetKeyName(k.code);
        EXPECT_TRUE(input_.GetKey(k.key)) << SDL_GetKeyName(k.code);
        PushKey(SDL_KEYUP, k.code);
        ASSERT_TRUE(window_.PumpEvents(input_));
        EXPECT_FALSE(input_.GetKey(k.key)) << SDL_GetKeyName(k.code);
    }
}

TEST_F(WindowEvents, PauseAndFocusNoticesInOrderAndAPauseOnlyOnce) {
    PushKey(SDL_KEYDOWN, SDLK_u);
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    PushWindow(SDL_WINDOWEVENT_RESTORED);  // a restore without a minimise before it
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(window_.PumpEvents(input_));
    EXPECT_FALSE(input_.GetKey(Key::U));  // released with the focus
    std::vector<std::pair<bool, bool>> got;  // (is pause, on)
    for (const auto& n : window_.TakeNotices()) got.emplace_back(n.kind == sdl::Window::Notice::Kind::Pause, n.on);
    EXPECT_EQ(got, (std::vector<std::pair<bool, bool>>{{false, false}, {true, true}, {true, false}, {false, true}}));
    EXPECT_TRUE(window_.TakeNotices().empty());
}

struct QuitOnThirdFrame : Component {
    void Update() override {
        if (++frames == 2) Application::Get().CaptureScreenshot(shot);
        if (frames == 3) Application::Get().Quit();
    }
    int frames = 0;
    std::filesystem::path shot;
};

struct Listener : Component {
    void OnApplicationFocus(bool focused) override { focus.push_back(focused); }
    std::vector<bool> focus;
};

TEST(SdlApplication, ScreenshotsQuitAndNoticesReachTheRun) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        sdl::App app;
        std::string error;
        ASSERT_TRUE(app.Start({"test", 320, 200, true}, &error)) << error;
        Engine engine;
        testsupport::TempDir dir;
        auto& quitter = engine.Add<QuitOnThirdFrame>();
        quitter.shot = dir.Path() / "screenshot1.png";
        auto& listener = engine.Add<Listener>();
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&e);
        sdl::App::RunOptions run;
        run.frames = 100;
        EXPECT_EQ(app.Run(engine, run), 0);
        EXPECT_EQ(quitter.frames, 3);
        SDL_Surface* shot = IMG_Load(quitter.shot.string().c_str());
        ASSERT_TRUE(shot) << IMG_GetError();
        EXPECT_EQ(shot->w, 320);
        SDL_FreeSurface(shot);
        EXPECT_EQ(listener.focus, (std::vector<bool>{false}));

        IApplication& application = Application::Get();
        application.SetSleepTimeout(kNeverSleep);
        EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_FALSE);
        application.SetSleepTimeout(kSystemSleepSetting);
        EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_TRUE);
        application.SetFullScreen(true);
        EXPECT_TRUE(application.IsFullScreen());
        application.SetFullScreen(false);
        EXPECT_FALSE(application.IsFullScreen());
    }
    // The run's services go with it.
    EXPECT_FALSE(Application::Get().IsFullScreen());
}

// Changes a label's text on one frame of the run.
struct RenameOnFrame : Component {
    void Update() override {
        if (++frames == 10) label->text = "changed";
    }
    Label* label = nullptr;
    int frames = 0;
};

// A window where nothing changes draws its first picture, then one a second and its last; a change
// is drawn on the frame it happens. The frames keep their pace without being drawn.
TEST(SdlApplication, AnIdleWindowDrawsOnlyWhatChanges) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdl::App app;
    std::string error;
    ASSERT_TRUE(app.Start({"test", 320, 200, true}, &error)) << error;
    auto& label = app.canvas.root.Add<Label>("Text");
    label.SetRect(10, 10, 200, 40);
    label.text = "still";
    Engine engine;
    auto& rename = engine.Add<RenameOnFrame>();
    rename.label = &label;
    sdl::App::RunOptions run;
    run.frames = 30;
    const Uint64 start = SDL_GetTicks64();
    EXPECT_EQ(app.Run(engine, run), 0);
    const Uint64 took = SDL_GetTicks64() - start;
    EXPECT_EQ(app.FramesDrawn(), 3) << "the first, the changed and the last";
    EXPECT_GE(took, 400u) << "at most 60 frames a second";

    // A scene drawn under the widgets without a look of its own is drawn on every frame.
    int scenes = 0;
    EXPECT_EQ(app.Run(engine, run, [&scenes](sdl::Renderer2D&) { ++scenes; }), 0);
    EXPECT_EQ(scenes, 30);
    // With its look, only when it changes.
    scenes = 0;
    std::uint64_t look = 1;
    run.lookOfScene = [&look] { return look; };
    EXPECT_EQ(app.Run(engine, run, [&scenes](sdl::Renderer2D&) { ++scenes; }), 0);
    EXPECT_EQ(scenes, 2);
}

}  // namespace
