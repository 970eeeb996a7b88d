#pragma once
// Drawn artwork for pictures that have no file: flags, portraits, cities, sites, indicators, unit
// and marker icons, badges, spy, war and diplomacy pictures, map previews, terrain tiles and the
// sheets of looping animations.
// Every picture is a pure function of its path, so the game looks the same on every run, and a
// real PNG dropped under assets/ at that path takes its place.
#include <optional>
#include <string_view>

#include "platform/texture.h"

namespace platform {

class Painter {
public:
    // The picture for a path under "Images/"; nothing for any other path.
    static std::optional<Texture> Paint(std::string_view path);

    // Size of most pictures (square); flags keep a 3:2 field inside the square.
    static constexpr int kSize = 128;
};

}  // namespace platform
