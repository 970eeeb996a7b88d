#pragma once
// A frame's look in one number: what the window would show, hashed from everything drawn (the
// widgets as laid out, the map's layers and its camera). A frame whose look is that of the frame
// before draws the same picture again, so an idle window need not draw it.
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace platform {

class Canvas;
class Camera;
class TileMap;

class LookHash {
public:
    template <class T>
        requires std::is_trivially_copyable_v<T>
    LookHash& Add(const T& value) {
        return Bytes(reinterpret_cast<const unsigned char*>(&value), sizeof value);
    }
    LookHash& Add(std::string_view text) {
        Add(text.size());
        return Bytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }
    std::uint64_t Value() const { return value_; }

private:
    LookHash& Bytes(const unsigned char* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ data[i]) * 1099511628211ull;
        return *this;
    }
    std::uint64_t value_ = 1469598103934665603ull;
};

// The shown widgets of the canvas: boxes, colours, texts and their styles, pictures, the states a
// press or the pointer gives them.
std::uint64_t LookOf(const Canvas& canvas);
// The map's layers (what each holds, where and how they are drawn) and the camera over them.
std::uint64_t LookOf(const TileMap& map, const Camera& camera);

}  // namespace platform
