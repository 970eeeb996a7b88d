#pragma once
// The game's window: resizable and aware of high-density screens, with an accelerated renderer
// when there is one and the software renderer otherwise (dummy video driver, virtual displays).
#include <SDL.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/input.h"

namespace platform::sdl {

struct WindowOptions {
    std::string title = "Gridfront";
    int width = 1280;
    int height = 720;
    int minWidth = 0, minHeight = 0;  // the smallest the player can make the window (0: any)
    bool software = false;  // force the software renderer
    // Shrink the window (down to the smallest size) to fit the display's usable area, and centre it there.
    bool fitToDisplay = false;
};

// Where a window opens on a display whose usable area (without task bars and docks) is `usable`: at the
// wanted size where it fits, shrunk towards the least size where it does not, centred on the area; a
// window bigger than the area keeps its top left corner on it, where the title bar and the menus are.
SDL_Rect FitWindowToDisplay(const SDL_Rect& usable, int wantedWidth, int wantedHeight, int leastWidth,
                            int leastHeight);

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool Open(const WindowOptions& options, std::string* error);
    SDL_Window* Handle() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    bool VSync() const { return vsync_; }
    bool Software() const { return software_; }

    // Window size in points (what widgets are laid out in) and output size in pixels.
    int Width() const;
    int Height() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float PixelScale() const;
    // The display's refresh rate in Hz (60 when it does not say).
    int RefreshRate() const;

    // Starts the input's frame and feeds it the pending events; false once the window was closed.
    bool PumpEvents(Input& input);
    // What happened to the application during the last pump, oldest first: sent to the background
    // or minimised (pause true), back (pause false), and the input focus lost or regained.
    struct Notice {
        enum class Kind { Pause, Focus } kind;
        bool on;
    };
    std::vector<Notice> TakeNotices() { return std::exchange(notices_, {}); }
    // Whether the system asked for the window's picture again (uncovered) since the last call.
    bool TakeExposed() { return std::exchange(exposed_, false); }

    bool IsFullScreen() const;
    // Full screen at the display's own mode, or back to the window.
    void SetFullScreen(bool fullScreen);
    void SetTextInput(bool on);

    // Saves what was drawn this frame (call before Present) as a PNG.
    bool SaveScreenshot(const std::string& file, std::string* error) const;
    void Present() { SDL_RenderPresent(renderer_); }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    bool software_ = false;
    bool textInput_ = false;
    bool paused_ = false;
    std::vector<Notice> notices_;
    bool exposed_ = false;
};

}  // namespace platform::sdl
