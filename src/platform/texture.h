#pragma once
// Pixel textures made in code: plain 8-bit RGBA buffers, rows from the top. The back end uploads
// them as they are; the map and the painter fill them pixel by pixel.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    bool operator==(const Color&) const = default;

    static constexpr Color White() { return {255, 255, 255, 255}; }
    static constexpr Color Black() { return {0, 0, 0, 255}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    Color WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    // Component-wise product, as a tint multiplies a picture.
    Color operator*(const Color& o) const;
    // Linear mix: t = 0 gives this colour, t = 1 the other.
    Color Mix(const Color& o, float t) const;
};

// "#rrggbb", "#rrggbbaa", "#rgb" (the leading "#" may be missing); nothing when it does not parse.
std::optional<Color> ParseHtmlColor(std::string_view text);

enum class FilterMode { Point, Bilinear };

class Texture {
public:
    Texture() : id_(NextId()) {}
    Texture(int width, int height, Color fill = Color::Clear());
    Texture(const Texture& other);
    Texture& operator=(const Texture& other);
    Texture(Texture&&) noexcept = default;
    Texture& operator=(Texture&&) noexcept = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }
    // Changes with every copy, so a back end can key its uploaded copies on it.
    std::uint64_t Id() const { return id_; }

    FilterMode filter = FilterMode::Bilinear;
    std::string name;

    Color GetPixel(int x, int y) const;  // outside the texture: transparent
    void SetPixel(int x, int y, Color c);
    // Source-over blend of c onto the pixel.
    void BlendPixel(int x, int y, Color c);
    void Fill(Color c);

    // Sampled at texture coordinates u, v in 0..1 (v = 0 at the top row), edges clamped.
    Color SampleBilinear(float u, float v) const;

    // The texture resampled bilinearly to a new size.
    Texture Resized(int width, int height) const;
    // Halves the size by averaging 2 x 2 blocks (the painter draws at twice the size).
    Texture Downsampled2x() const;

    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    std::vector<std::uint8_t>& MutablePixels() { return pixels_; }

    // Whether any pixel is not fully transparent.
    bool HasVisiblePixels() const;

private:
    static std::uint64_t NextId();
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;  // RGBA, row-major from the top
    std::uint64_t id_ = 0;
};

struct RectF {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const RectF&) const = default;
    bool Contains(float px, float py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

// A part of a texture shown in the world: its size in world units is the rectangle's size over
// pixelsPerUnit; the pivot (0..1 of the rectangle, 0,0 the bottom left) sits on the position.
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    RectF rect;  // texture pixels, from the top left
    float pixelsPerUnit = 100;
    float pivotX = 0.5f;
    float pivotY = 0.5f;

    // A sprite over the whole texture.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<const Texture> texture, float pixelsPerUnit = 100,
                                         float pivotX = 0.5f, float pivotY = 0.5f);
    float WorldWidth() const { return rect.width / pixelsPerUnit; }
    float WorldHeight() const { return rect.height / pixelsPerUnit; }
};

}  // namespace platform
