#pragma once
// The SDL side of a run: the window, drawing, fonts, pictures from PNG files, sound, and the
// frame loop that drives the engine at the display's refresh rate.
#include <filesystem>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_draw.h"
#include "platform/sdl/sdl_text.h"
#include "platform/sdl/sdl_window.h"
#include "platform/widgets.h"

namespace platform::sdl {

// Empty when there is a display to open the window on, else one line saying there is none and how to
// run the game anyway. On Linux a window needs an X or Wayland display unless SDL_VIDEODRIVER names a
// driver (the dummy driver of the tests counts as a display). Without this check SDL may settle for a
// device with no window on it and the game would run unseen.
std::string MissingDisplay();

// Reads PNG (and other) picture files through SDL_image.
std::optional<Texture> DecodePicture(const std::string& file);

// Quitting, full screen and the sleep timeout on SDL. Quitting ends App::Run after the frame.
class SdlApplication final : public IApplication {
public:
    explicit SdlApplication(Window& window) : window_(window) {}
    void Quit() override { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    bool IsFullScreen() const override { return window_.IsFullScreen(); }
    void SetFullScreen(bool fullScreen) override { window_.SetFullScreen(fullScreen); }
    int SleepTimeout() const override { return sleepTimeout_; }
    void SetSleepTimeout(int timeout) override;
    void CaptureScreenshot(const std::filesystem::path& file) override { screenshots_.push_back(file); }
    // The pictures asked for since the last call.
    std::vector<std::filesystem::path> TakeScreenshots() { return std::exchange(screenshots_, {}); }
    bool HasScreenshots() const { return !screenshots_.empty(); }

private:
    Window& window_;
    std::vector<std::filesystem::path> screenshots_;
    bool quitRequested_ = false;
    int sleepTimeout_ = kSystemSleepSetting;
};

class App {
public:
    App() = default;
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Starts SDL, opens the window and installs the SDL services (text, pictures, sound).
    bool Start(const WindowOptions& options, std::string* error);

    struct RunOptions {
        std::optional<long> frames;             // stop after this many frames
        std::optional<std::string> screenshot;  // save the last frame (or the one on closing) as a PNG
        Color background{24, 28, 34, 255};
        // The look of what drawScene draws (platform::LookOf): with it, a frame that would show the
        // same picture as the one before is not drawn again; without it, the scene is drawn on
        // every frame.
        std::function<std::uint64_t()> lookOfScene;
    };
    // Runs frames until the window closes, the game quits or the count is reached: events into the input,
    // widgets laid out and fed, one engine frame, then the scene (drawScene) and the widgets.
    // Frames follow the display's vertical sync where it has one, else at most 60 a second; a
    // frame that shows nothing new is not drawn (but once a second). Returns 0, or 1 when the
    // screenshot could not be saved.
    int Run(Engine& engine, const RunOptions& options, const std::function<void(Renderer2D&)>& drawScene = {});
    // The frames drawn by the last Run, for the idle measure.
    long FramesDrawn() const { return framesDrawn_; }

    Window& GetWindow() { return *window_; }
    Renderer2D& Draw() { return *draw_; }
    FontLibrary& Fonts() { return *fonts_; }
    Canvas canvas;

private:
    bool sdlStarted_ = false;
    long framesDrawn_ = 0;
    std::unique_ptr<Window> window_ = std::make_unique<Window>();
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<SdlTextRenderer> text_;
    std::unique_ptr<Renderer2D> draw_;
    std::unique_ptr<MixerAudioPlayer> audio_;
    std::unique_ptr<SdlApplication> application_;
};

}  // namespace platform::sdl
