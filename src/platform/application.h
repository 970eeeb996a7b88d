#pragma once
// The application around the game: quitting, full screen or a window, the display's sleep
// timeout and pictures of the screen. The SDL back end installs the real one; headless, requests
// are only remembered.
#include <filesystem>
#include <vector>

namespace platform {

// Sleep timeouts: the display never sleeps, or follows the system's setting.
inline constexpr int kNeverSleep = -1;
inline constexpr int kSystemSleepSetting = -2;

class IApplication {
public:
    virtual ~IApplication() = default;
    // Ends the run after the current frame.
    virtual void Quit() = 0;
    virtual bool IsFullScreen() const = 0;
    virtual void SetFullScreen(bool fullScreen) = 0;
    virtual int SleepTimeout() const = 0;
    virtual void SetSleepTimeout(int timeout) = 0;
    // Saves a PNG picture of the screen once this frame has been drawn.
    virtual void CaptureScreenshot(const std::filesystem::path& file) = 0;
};

class HeadlessApplication final : public IApplication {
public:
    void Quit() override { quitRequested = true; }
    bool IsFullScreen() const override { return fullScreen; }
    void SetFullScreen(bool on) override { fullScreen = on; }
    int SleepTimeout() const override { return sleepTimeout; }
    void SetSleepTimeout(int timeout) override { sleepTimeout = timeout; }
    void CaptureScreenshot(const std::filesystem::path& file) override { screenshots.push_back(file); }

    bool quitRequested = false;
    bool fullScreen = false;
    int sleepTimeout = kSystemSleepSetting;
    std::vector<std::filesystem::path> screenshots;
};

class Application {
public:
    static IApplication& Get();
    static void Set(IApplication* application);  // not owned; nullptr restores the headless one
};

}  // namespace platform
