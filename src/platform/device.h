#pragma once
// Facts about the device the game runs on, and the services it offers outside the game.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Device {
public:
    // A random id made on the first start and kept in the data folder (never a hardware serial).
    static std::string InstallId();
    // The operating system as text, e.g. "Linux 6.1.0 x86_64".
    static std::string OperatingSystem();
    // Physical memory in megabytes (0 when unknown).
    static std::uint64_t MemoryMegabytes();
    // Tests stand in a device of another size (nothing: the real memory again).
    static void SetMemoryMegabytesForTests(std::optional<std::uint64_t> megabytes);
    // Whether the network is reachable at all; the desktop always says yes and lets requests fail.
    static bool NetworkReachable() { return true; }

    // Screen size in pixels and density in dots per inch; the window layer sets them.
    // The window's size, and the display's current mode, which the window layer fills in.
    struct Screen {
        int width = 1280;
        int height = 720;
        float dpi = 96.0f;
        int displayWidth = 1920;
        int displayHeight = 1080;
        int refreshRate = 60;  // Hz
    };
    static const Screen& GetScreen();
    static void SetScreen(const Screen& screen);
};

// Opens web links and mail addresses outside the game.
class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;
    virtual bool Open(const std::string& url) = 0;
};

// Headless: remembers what it was asked to open.
class RecordingLinkOpener final : public ILinkOpener {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

class Links {
public:
    static ILinkOpener& Get();
    static void Set(ILinkOpener* opener);  // not owned; nullptr restores the headless opener
};

// The system's share sheet: a text, a link and, when asked, a picture of the screen as it is
// drawn. The desktop has none: its stand-in copies the text and the link to the clipboard and
// saves the picture in the player's pictures folder. Whether anything was sent is never known;
// the file the picture goes to is told, so the player can be told where to find it.
struct ShareRequest {
    std::string text;
    std::string link;
    bool withPicture = false;
    bool operator==(const ShareRequest&) const = default;
};

class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    // The file the picture is saved as, when the sheet keeps it in a file; empty otherwise.
    virtual std::string Share(const ShareRequest& request) = 0;
};

// Headless: remembers what it was asked to share and keeps pictures in no file, unless a test
// names one.
class RecordingShareSheet final : public IShareSheet {
public:
    std::string Share(const ShareRequest& request) override {
        shared.push_back(request);
        return request.withPicture ? pictureFile : std::string();
    }
    std::vector<ShareRequest> shared;
    std::string pictureFile;
};

class ShareSheet {
public:
    static IShareSheet& Get();
    static void Set(IShareSheet* sheet);  // not owned; nullptr restores the headless sheet
};

// Advertising. The desktop game shows none: every request is answered "not shown" and a
// rewarded advert never grants its reward.
class Advertising {
public:
    static bool ShowInterstitial() { return false; }
    static bool ShowRewarded() { return false; }
    static bool RewardGranted() { return false; }
};

}  // namespace platform
