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

}  // namespace platform::sdl
