/*
 * Owns the SDL window and its renderer and turns SDL's events into calls on Input. Open has to
 * succeed before sizes are asked for, events pumped or pictures saved. PumpEvents is meant to run
 * once per frame: keys, pointer, wheel, text and touches go straight to Input, while pause and
 * focus changes queue up in notices_ and a need to redraw is kept in exposed_.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL_image.h>

#include <algorithm>
#include <optional>

namespace platform::sdl {
namespace {
// Keycodes follow the keyboard layout, so Key::W is the key that types w, wherever it sits. Keys
// without a case give nothing, and PumpEvents drops them.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_EQUALS: return Key::Equals;
        case SDLK_MINUS: return Key::Minus;
        case SDLK_KP_PLUS: return Key::KeypadPlus;
        case SDLK_KP_MINUS: return Key::KeypadMinus;
        case SDLK_w: return Key::W;
        case SDLK_a: return Key::A;
        case SDLK_s: return Key::S;
        case SDLK_d: return Key::D;
        case SDLK_F5: return Key::F5;
        case SDLK_c: return Key::C;
        case SDLK_h: return Key::H;
        case SDLK_m: return Key::M;
        case SDLK_r: return Key::R;
        case SDLK_u: return Key::U;
        default: return std::nullopt;
    }
}
std::optional<MouseButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Primary;
        case SDL_BUTTON_RIGHT: return MouseButton::Secondary;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}
}  // namespace

// With a usable area of 1920x1040 at (0, 40), a wanted 1280x800 and a least 640x480, the window
// keeps its size and lands at x = 320, y = 40 + 120 = 160.
SDL_Rect FitWindowToDisplay(const SDL_Rect& usable, int wantedWidth, int wantedHeight, int leastWidth,
                            int leastHeight) {
    // The least size wins over the room: wanted 800, least 480 and room 460 give 480, taller than
    // the display offers.
    const auto fit = [](int wanted, int least, int room) { return std::max(std::min(wanted, room), least); };
    // A window larger than the room starts at the area's edge, not before it, so its top left
    // corner stays reachable.
    const auto place = [](int start, int room, int size) { return start + std::max(0, (room - size) / 2); };
    SDL_Rect rect{};
    rect.w = fit(wantedWidth, leastWidth, usable.w);
    rect.h = fit(wantedHeight, leastHeight, usable.h);
    rect.x = place(usable.x, usable.w, rect.w);
    rect.y = place(usable.y, usable.h, rect.h);
    return rect;
}

// The renderer draws on the window and so goes first. Either may be null after an Open that failed
// part way.
Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool Window::Open(const WindowOptions& options, std::string* error) {
    // Hints come before the creations below, because SDL reads the batching hint when it makes a
    // renderer and the scale quality when it makes a texture.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Touch and mouse stay apart: touches come as fingers only.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // This centred place stands when fitting is off or the display's usable bounds cannot be read.
    SDL_Rect place{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED), options.width,
                   options.height};
    SDL_Rect usable{};
    if (options.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        place = FitWindowToDisplay(usable, options.width, options.height, options.minWidth, options.minHeight);
    window_ = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ && options.minWidth > 0 && options.minHeight > 0)
        SDL_SetWindowMinimumSize(window_, options.minWidth, options.minHeight);
    if (!window_) {
        if (error) *error = std::string("no window: ") + SDL_GetError();
        return false;
    }
    // Tries go from best to plainest: accelerated with vsync, accelerated without it, then
    // software, which is also the only try when the options ask for it.
    if (!options.software) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    }
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        if (error) *error = std::string("no renderer: ") + SDL_GetError();
        return false;
    }
    // The flags are read back from the renderer that was made, since the fallbacks may have given
    // another kind than the first one tried.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    return true;
}

// Size in window points, the unit of mouse events. It is at least 1, as is Height, which
// PixelScale divides by.
int Window::Width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w > 0 ? w : 1;
}

int Window::Height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h > 0 ? h : 1;
}

// Size of the renderer's output in pixels, which on a high-density display is larger than Width.
int Window::PixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w > 0 ? w : 1;
}

int Window::PixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h > 0 ? h : 1;
}

// An output 1600 pixels high in a window 800 points high gives 2.
float Window::PixelScale() const { return static_cast<float>(PixelHeight()) / static_cast<float>(Height()); }

// SDL reports a rate of 0 when it does not know it; that case and a failed query both give 60.
int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

// Returns false once a quit event was seen, but still handles the rest of the queue first.
bool Window::PumpEvents(Input& input) {
    input.BeginFrame();
    bool open = true;
    // A restore of a window that was never minimised is no return from the background.
    auto Pause = [this](bool paused) {
        // Minimising and going to the background may both report the same pause; only a change of
        // state makes a notice.
        if (paused == paused_) return;
        paused_ = paused;
        notices_.push_back({Notice::Kind::Pause, paused});
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_MOUSEMOTION: input.SetPointer({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // The pointer moves before the button changes, so a click counts at its own
                // position and not at that of the last motion.
                input.SetPointer({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                if (auto b = ButtonOf(e.button.button)) {
                    if (e.type == SDL_MOUSEBUTTONDOWN) input.PressButton(*b);
                    else input.ReleaseButton(*b);
                }
                break;
            case SDL_MOUSEWHEEL: input.AddScroll(e.wheel.preciseY); break;
            case SDL_KEYDOWN:
                if (auto k = KeyOf(e.key.keysym.sym)) input.PressKey(*k);
                break;
            case SDL_KEYUP:
                if (auto k = KeyOf(e.key.keysym.sym)) input.ReleaseKey(*k);
                break;
            case SDL_TEXTINPUT: input.AddText(e.text.text); break;
            case SDL_FINGERDOWN:
                // SDL gives finger positions as fractions of the window; scaled by its size they
                // share the mouse's units, so 0.25 across 1280 points is 320.
                input.TouchDown(static_cast<long long>(e.tfinger.fingerId),
                                {e.tfinger.x * static_cast<float>(Width()), e.tfinger.y * static_cast<float>(Height())});
                break;
            case SDL_FINGERMOTION:
                input.TouchMove(static_cast<long long>(e.tfinger.fingerId),
                                {e.tfinger.x * static_cast<float>(Width()), e.tfinger.y * static_cast<float>(Height())});
                break;
            case SDL_FINGERUP: input.TouchUp(static_cast<long long>(e.tfinger.fingerId)); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // Keys held while the window loses focus would otherwise stay down.
                        for (int k = 0; k < static_cast<int>(Key::Count); ++k) input.ReleaseKey(static_cast<Key>(k));
                        notices_.push_back({Notice::Kind::Focus, false});
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: notices_.push_back({Notice::Kind::Focus, true}); break;
                    case SDL_WINDOWEVENT_EXPOSED: exposed_ = true; break;
                    case SDL_WINDOWEVENT_MINIMIZED: Pause(true); break;
                    // A minimised window can come back straight to maximised, so both events end
                    // the pause.
                    case SDL_WINDOWEVENT_RESTORED: case SDL_WINDOWEVENT_MAXIMIZED: Pause(false); break;
                    default: break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND: Pause(true); break;
            case SDL_APP_DIDENTERFOREGROUND: Pause(false); break;
            default: break;
        }
    }
    return open;
}

bool Window::IsFullScreen() const {
    // The desktop full-screen flag contains the SDL_WINDOW_FULLSCREEN bit, so this test also sees
    // the mode SetFullScreen chooses.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullScreen(bool fullScreen) {
    // The desktop variant keeps the display's current resolution instead of switching its mode; 0
    // goes back to a window.
    if (window_) SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetTextInput(bool on) {
    // Repeated calls with the same state stop here, so a caller may pass the wanted state every
    // frame.
    if (on == textInput_) return;
    textInput_ = on;
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
}

// Reads back what the renderer has drawn, so it belongs after the frame's drawing and before it is
// presented; SDL does not keep the back buffer's contents past that.
bool Window::SaveScreenshot(const std::string& file, std::string* error) const {
    const int w = PixelWidth(), h = PixelHeight();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        if (error) *error = SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    if (ok) {
        // The picture is opaque whatever the back buffer's alpha says.
        auto* px = static_cast<Uint8*>(shot->pixels);
        // RGBA32 means the bytes R, G, B, A in memory on any byte order, so alpha is byte 3 of
        // each pixel. Rows are stepped by pitch, which may be wider than w * 4.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[y * shot->pitch + x * 4 + 3] = 255;
        ok = IMG_SavePNG(shot, file.c_str()) == 0;
    }
    // SDL_image reports through SDL's error text too, so this one line serves a failed read and a
    // failed save.
    if (!ok && error) *error = SDL_GetError();
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace platform::sdl
