/*
 * Sets up SDL with its window, fonts, renderer and optional sound, then runs the frame loop until
 * the window closes, the game quits or a frame limit is reached. Start publishes the objects it
 * creates through global setters, and the destructor withdraws them. Each pass of Run takes in
 * events, lets the engine work and compares a hash of the look with the last one drawn. Drawing is
 * skipped when nothing calls for it, while engine frames go on regardless.
 */
#include "platform/sdl/sdl_app.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "platform/audio.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/look.h"
#include "platform/pictures.h"

namespace platform::sdl {

std::optional<Texture> DecodePicture(const std::string& file) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) return std::nullopt;
    Texture texture = TextureFromSurface(surface);
    SDL_FreeSurface(surface);
    if (texture.Empty()) return std::nullopt;
    return texture;
}

void SdlApplication::SetSleepTimeout(int timeout) {
    // The value is kept as given, though SDL is told just whether the screen saver may run.
    sleepTimeout_ = timeout;
    // The desktop knows no timeout of its own for a game: either never sleep or leave it to the system.
    if (timeout == kNeverSleep) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

App::~App() {
    // The global pointers are cleared first, so that none is left pointing at an object destroyed
    // below. The renderer and the text renderer go before the fonts they were built on, the window
    // goes after its users, and SDL itself shuts down last.
    Application::Set(nullptr);
    AudioPlayer::Set(nullptr);
    TextRenderer::Set(nullptr);
    Pictures::SetDecoder(nullptr);
    draw_.reset();
    text_.reset();
    fonts_.reset();
    audio_.reset();
    window_.reset();
    if (sdlStarted_) {
        IMG_Quit();
        SDL_Quit();
    }
}

namespace {
constexpr const char* kVirtualDisplayHint = "; to play without one, run it under a virtual display: xvfb-run ./run.sh";

bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return value && *value;
}
}  // namespace

std::string MissingDisplay() {
#if defined(__linux__)
    // Any one of the three variables is enough to go on. An empty result means that no problem was
    // found here, not that a window will open.
    if (!EnvironmentSet("SDL_VIDEODRIVER") && !EnvironmentSet("DISPLAY") && !EnvironmentSet("WAYLAND_DISPLAY"))
        return std::string("no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set)") +
               kVirtualDisplayHint;
#endif
    return {};
}

bool App::Start(const WindowOptions& options, std::string* error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("the display could not be opened (") + SDL_GetError() + ")" + kVirtualDisplayHint;
        return false;
    }
    // Set before the steps that may still fail, so the destructor shuts SDL down even when the
    // window does not open.
    sdlStarted_ = true;
    IMG_Init(IMG_INIT_PNG);
    if (!window_->Open(options, error)) return false;
    // The order matters: both text drawing and the 2D renderer take the font library, and the
    // renderer also needs the opened window.
    fonts_ = std::make_unique<FontLibrary>();
    text_ = std::make_unique<SdlTextRenderer>(*fonts_);
    TextRenderer::Set(text_.get());
    draw_ = std::make_unique<Renderer2D>(window_->Renderer(), *fonts_);
    Pictures::SetDecoder(DecodePicture);
    application_ = std::make_unique<SdlApplication>(*window_);
    Application::Set(application_.get());
    // Sound is started apart from video so that a machine without it still runs the game; Start
    // returns true either way.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        audio_ = std::make_unique<MixerAudioPlayer>();
        if (audio_->Open()) AudioPlayer::Set(audio_.get());
        else audio_.reset();
    } else {
        Log::Warning(std::string("no sound: ") + SDL_GetError());
    }
    return true;
}

int App::Run(Engine& engine, const RunOptions& options, const std::function<void(Renderer2D&)>& drawScene) {
    Window& window = *window_;
    // A display without vertical sync gets at most 60 frames a second, whatever its refresh.
    const double frameSeconds = 1.0 / std::min(window.RefreshRate(), window.VSync() ? 1000 : 60);
    constexpr double kRedrawAnyway = 1.0;  // seconds: what changes unseen (a picture in place) shows by then
    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    Input& input = Input::Get();
    int status = 0;
    // Draws the scene and then the canvas over it, each at its own scale. With save set it also
    // writes the screenshot named in the options, and a failure there turns the exit status to 1.
    // Failures of screenshots queued in the application are just logged.
    auto drawFrame = [&](bool save) {
        draw_->SetScale(window.PixelScale());
        draw_->Clear(options.background);
        if (drawScene) drawScene(*draw_);
        // The widgets count in canvas units, each `canvas.scale` window points wide.
        draw_->SetScale(window.PixelScale() * canvas.scale);
        canvas.Layout(static_cast<float>(window.Width()), static_cast<float>(window.Height()));
        draw_->DrawCanvas(canvas);
        // Saving comes before Present, because SDL does not promise that the back buffer keeps its
        // contents afterwards.
        if (save) {
            std::string error;
            if (!window.SaveScreenshot(*options.screenshot, &error)) {
                Log::Error("the screenshot could not be saved: " + error);
                status = 1;
            }
        }
        for (const auto& file : application_->TakeScreenshots()) {
            std::string error;
            if (!window.SaveScreenshot(file.string(), &error)) Log::Warning("the screenshot could not be saved: " + error);
        }
        window.Present();
        draw_->EndFrame();
        ++framesDrawn_;
    };
    bool saved = false;
    framesDrawn_ = 0;
    std::uint64_t lastLook = 0;
    // Starts at the redraw limit, so the first frame is drawn whatever its hash.
    double sinceDrawn = kRedrawAnyway;
    for (long frame = 0; !options.frames || frame < *options.frames; ++frame) {
        if (!window.PumpEvents(input)) break;
        for (const auto& notice : window.TakeNotices()) {
            if (notice.kind == Window::Notice::Kind::Pause) engine.NotifyPause(notice.on);
            else engine.NotifyFocus(notice.on);
        }
        Device::Screen screen{window.Width(), window.Height(), 96.0f * window.PixelScale()};
        SDL_DisplayMode mode{};
        if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.Handle()), &mode) == 0) {
            // Where SDL reports no usable mode, the screen keeps its default display size and
            // refresh rate.
            if (mode.w > 0 && mode.h > 0) {
                screen.displayWidth = mode.w;
                screen.displayHeight = mode.h;
            }
            if (mode.refresh_rate > 0) screen.refreshRate = mode.refresh_rate;
        }
        Device::SetScreen(screen);
        // Laid out before input is handled, so that pointer positions are matched against the
        // current window size.
        canvas.Layout(static_cast<float>(window.Width()), static_cast<float>(window.Height()));
        canvas.HandleInput(input);
        window.SetTextInput(canvas.FocusedField() != nullptr);

        // Time is measured from this point in one pass to the same point in the next, so drawing
        // and waiting count towards the engine's elapsed time.
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) / ticks;
        engine.Frame(elapsed);
        last = now;

        const bool quitting = application_->QuitRequested();
        // With a limit of 3 frames the last has index 2. A quit request also makes the current
        // frame the last, so it is still drawn before the loop ends.
        const bool lastFrame = quitting || (options.frames && frame + 1 == *options.frames);
        // The look after this frame's work, laid out as it will be drawn.
        canvas.Layout(static_cast<float>(window.Width()), static_cast<float>(window.Height()));
        LookHash look;
        look.Add(window.Width()).Add(window.Height()).Add(window.PixelScale()).Add(LookOf(canvas));
        // The term flips between 0 and 1 every 500 ms, which changes the hash and forces a redraw
        // while a field has focus.
        if (canvas.FocusedField()) look.Add(SDL_GetTicks() / 500 % 2);  // the caret blinks
        // Without a look function for the scene the frame number goes in, so the hash input
        // differs each frame and the scene is redrawn.
        if (drawScene) look.Add(options.lookOfScene ? options.lookOfScene() : frame);
        sinceDrawn += elapsed;
        const bool draw = look.Value() != lastLook || sinceDrawn >= kRedrawAnyway || window.TakeExposed() ||
                          lastFrame || application_->HasScreenshots();
        if (draw) {
            drawFrame(lastFrame && options.screenshot);
            lastLook = look.Value();
            sinceDrawn = 0;
        }
        saved = saved || (lastFrame && options.screenshot);
        // Without vertical sync, or with no picture presented to wait on, wait out the rest of the
        // frame.
        if (!window.VSync() || !draw) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticks;
            // At 60 frames a second, 5 ms of work leaves about 11.7 ms, and the cast cuts that to
            // a delay of 11 ms.
            if (spent < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000));
        }
        if (quitting) break;
    }
    // Reached unsaved when the window closes during event handling, or when the frame limit is 0,
    // since no pass then counted as the last. One more picture is drawn for the requested
    // screenshot.
    if (options.screenshot && !saved) drawFrame(true);
    return status;
}

}  // namespace platform::sdl
