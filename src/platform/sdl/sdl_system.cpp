#include "platform/sdl/sdl_system.h"

#include <SDL.h>

#include "platform/log.h"

namespace platform::sdl {

std::optional<std::filesystem::path> DefaultDataFolder() {
    char* path = SDL_GetPrefPath("", "gridfront");
    if (!path) {
        Log::Error(std::string("no data folder: ") + SDL_GetError());
        return std::nullopt;
    }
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

}  // namespace platform::sdl
