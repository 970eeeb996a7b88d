#pragma once
// Pictures by path ("Images/flags/flag_4"). A PNG under assets/ at that path is used when the
// back end can decode it; otherwise the painter draws one. Pictures are made once and shared.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/texture.h"

namespace platform {

class Pictures {
public:
    // The picture's texture, or nothing when the path names no picture (empty, outside Images/).
    static std::shared_ptr<const Texture> Get(std::string_view path);
    // A sprite over the whole picture at 100 pixels per unit, pivot in the middle.
    static std::shared_ptr<const Sprite> GetSprite(std::string_view path);

    // Reads a picture file; the back end installs one (the core cannot decode PNG itself).
    using Decoder = std::function<std::optional<Texture>(const std::string& file)>;
    static void SetDecoder(Decoder decoder);

    // Forgets every picture made so far (after assets changed, and between tests).
    static void ClearCache();
};

}  // namespace platform
