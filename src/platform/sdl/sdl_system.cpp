/*
 * Gives the desktop its per-user data folder, its link opening and its sharing. The three do not
 * depend on each other and keep no state between calls. Failures are logged and come back as an
 * empty value or false, so nothing here throws on purpose.
 */
#include "platform/sdl/sdl_system.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <system_error>

#include "platform/application.h"
#include "platform/log.h"

namespace platform::sdl {

std::optional<std::filesystem::path> DefaultDataFolder() {
    char* path = SDL_GetPrefPath("", "gridfront");
    if (!path) {
        Log::Error(std::string("no data folder: ") + SDL_GetError());
        return std::nullopt;
    }
    // The path takes its own copy of the characters, so SDL's buffer is freed right after.
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

bool SdlLinkOpener::Open(const std::string& url) {
    // Only web and mail links leave the game.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0 && url.rfind("mailto:", 0) != 0) {
        Log::Warning("refused to open a link that is not a web or mail address");
        return false;
    }
    return SDL_OpenURL(url.c_str()) == 0;
}

namespace {
std::filesystem::path PicturesFolder() {
    // A variable that is set but empty counts as unset; the empty path at the end tells Share that
    // there is no folder.
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg) return xdg;
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / "Pictures";
    return {};
}
}  // namespace

std::string SdlShareSheet::Share(const ShareRequest& request) {
    const std::string text = request.link.empty() ? request.text : request.text + "\n" + request.link;
    if (SDL_SetClipboardText(text.c_str()) == 0) Log::Info("the text to share is on the clipboard");
    else Log::Warning(std::string("could not put the text to share on the clipboard: ") + SDL_GetError());
    if (!request.withPicture) return {};
    const std::filesystem::path folder = PicturesFolder();
    std::error_code ec;
    // create_directories returns false for a folder that already exists, so the comma drops its
    // result and lets only the error code decide.
    if (folder.empty() || (std::filesystem::create_directories(folder, ec), ec)) {
        Log::Warning("no pictures folder to save the picture to share in");
        return {};
    }
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
    const auto file = folder / ("gridfront_" + std::to_string(stamp) + ".png");
    Application::Get().CaptureScreenshot(file);
    Log::Info("the picture to share is saved as " + file.string());
    return file.string();
}

}  // namespace platform::sdl
