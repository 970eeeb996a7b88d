#pragma once
// The application around the game: quitting, full screen or a window, and the display's sleep
// timeout. The SDL back end installs the real one; headless, requests are only remembered.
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
};

class HeadlessApplication final : public IApplication {
public:
    void Quit() override { quitRequested = true; }
    bool IsFullScreen() const override { return fullScreen; }
    void SetFullScreen(bool on) override { fullScreen = on; }
    int SleepTimeout() const override { return sleepTimeout; }
    void SetSleepTimeout(int timeout) override { sleepTimeout = timeout; }

    bool quitRequested = false;
    bool fullScreen = false;
    int sleepTimeout = kSystemSleepSetting;
};

class Application {
public:
    static IApplication& Get();
    static void Set(IApplication* application);  // not owned; nullptr restores the headless one
};

}  // namespace platform
