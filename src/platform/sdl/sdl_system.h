#pragma once
#include <filesystem>
#include <optional>

#include "platform/device.h"

namespace platform::sdl {

// The per-user data folder the platform gives the game (SDL_GetPrefPath).
std::optional<std::filesystem::path> DefaultDataFolder();

// Opens links with the desktop's handler (SDL_OpenURL).
class SdlLinkOpener final : public ILinkOpener {
public:
    bool Open(const std::string& url) override;
};

// The desktop's share sheet: the text and the link go to the clipboard, the picture to the
// player's pictures folder (XDG_PICTURES_DIR, else ~/Pictures), each said in the log.
class SdlShareSheet final : public IShareSheet {
public:
    std::string Share(const ShareRequest& request) override;
};

}  // namespace platform::sdl
