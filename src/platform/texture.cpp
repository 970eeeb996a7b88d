/*
 * Keeps images as rows of four-byte RGBA pixels from the top left and does the colour arithmetic
 * on them. GetPixel, SetPixel and BlendPixel check their coordinates, and the scaling methods are
 * built on the first two. Resized and Downsampled2x return new textures and leave the source as it
 * was. Colour values are not premultiplied by alpha, so blending and halving weigh them by alpha
 * themselves.
 */
#include "platform/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace platform {
namespace {
// Expects t from 0 to 1, which Mix ensures by clamping; beyond that the result could leave the
// byte's range. Halves round up: 10 to 20 at 0.25 is 12.5, so 13.
std::uint8_t Lerp8(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::lround(a + (static_cast<float>(b) - a) * t));
}
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::operator*(const Color& o) const {
    // Adding 127 rounds to the nearest value instead of down: 100 * 50 gives 5127 / 255 = 20,
    // where 5000 / 255 would give 19. White leaves a colour unchanged.
    auto mul = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
    return {mul(r, o.r), mul(g, o.g), mul(b, o.b), mul(a, o.a)};
}

Color Color::Mix(const Color& o, float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    return {Lerp8(r, o.r, t), Lerp8(g, o.g, t), Lerp8(b, o.b, t), Lerp8(a, o.a, t)};
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    std::vector<int> d;
    for (char c : text) {
        const int v = HexDigit(c);
        if (v < 0) return std::nullopt;
        d.push_back(v);
    }
    auto pair = [&](std::size_t i) { return static_cast<std::uint8_t>(d[i] * 16 + d[i + 1]); };
    // One digit stands for itself twice, and 17 is 0x11: "#f80" gives 255, 136, 0.
    auto single = [&](std::size_t i) { return static_cast<std::uint8_t>(d[i] * 17); };
    switch (d.size()) {
        case 3: return Color{single(0), single(1), single(2), 255};
        case 4: return Color{single(0), single(1), single(2), single(3)};
        case 6: return Color{pair(0), pair(2), pair(4), 255};
        case 8: return Color{pair(0), pair(2), pair(4), pair(6)};
        default: return std::nullopt;
    }
}

// Ids start at 1 and the counter is atomic, so textures made on different threads get different
// ones. Copies take a new id as well, while pixel writes keep the old one.
std::uint64_t Texture::NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

Texture::Texture(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), id_(NextId()) {
    // Widened before multiplying, so a large image does not overflow int. A negative side has
    // already become 0, which leaves no pixels at all.
    pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
    Fill(fill);
}

Texture::Texture(const Texture& other)
    : filter(other.filter),
      name(other.name),
      width_(other.width_),
      height_(other.height_),
      pixels_(other.pixels_),
      id_(NextId()) {}

Texture& Texture::operator=(const Texture& other) {
    // Assigning a texture to itself changes nothing, not even the id.
    if (this != &other) {
        filter = other.filter;
        name = other.name;
        width_ = other.width_;
        height_ = other.height_;
        pixels_ = other.pixels_;
        id_ = NextId();
    }
    return *this;
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // The row offset counts pixels, four bytes each: in a texture 4 wide, x 2 and y 1 start at
    // byte (4 + 2) * 4 = 24.
    const auto* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    auto* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Texture::BlendPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || c.a == 0) return;
    auto* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    if (c.a == 255) {
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = 255;
        return;
    }
    const float sa = c.a / 255.0f;
    const float da = p[3] / 255.0f;
    // The usual "over" blend. The early return for alpha 0 keeps oa above zero, so the division
    // below holds. Red 255 at alpha 128 over opaque black gives red 128, alpha 255; over a clear
    // pixel the new colour stays as it is.
    const float oa = sa + da * (1 - sa);
    auto channel = [&](std::uint8_t s, std::uint8_t d) {
        return static_cast<std::uint8_t>(std::lround((s * sa + d * da * (1 - sa)) / oa));
    };
    p[0] = channel(c.r, p[0]);
    p[1] = channel(c.g, p[1]);
    p[2] = channel(c.b, p[2]);
    p[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
}

void Texture::Fill(Color c) {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = c.r;
        pixels_[i + 1] = c.g;
        pixels_[i + 2] = c.b;
        pixels_[i + 3] = c.a;
    }
}

Color Texture::SampleBilinear(float u, float v) const {
    if (Empty()) return Color::Clear();
    // Pixel centres lie at half steps, hence the 0.5: at width 4, u 0.5 gives 1.5, midway between
    // pixels 1 and 2. The clamp repeats the edge pixels instead of mixing in the clear colour from
    // outside.
    const float fx = std::clamp(u * width_ - 0.5f, 0.0f, static_cast<float>(width_ - 1));
    const float fy = std::clamp(v * height_ - 0.5f, 0.0f, static_cast<float>(height_ - 1));
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, width_ - 1);
    const int y1 = std::min(y0 + 1, height_ - 1);
    const float tx = fx - x0;
    const float ty = fy - y0;
    const Color c00 = GetPixel(x0, y0), c10 = GetPixel(x1, y0), c01 = GetPixel(x0, y1), c11 = GetPixel(x1, y1);
    auto mix = [&](std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
        const float top = a + (b - a) * tx;
        const float bottom = c + (d - c) * tx;
        return static_cast<std::uint8_t>(std::lround(top + (bottom - top) * ty));
    };
    return {mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g), mix(c00.b, c10.b, c01.b, c11.b),
            mix(c00.a, c10.a, c01.a, c11.a)};
}

Texture Texture::Resized(int width, int height) const {
    Texture out(width, height);
    out.filter = filter;
    out.name = name;
    // Samples at the centre of each new pixel, so the picture does not shift. An empty source
    // gives clear pixels throughout.
    for (int y = 0; y < out.height_; ++y)
        for (int x = 0; x < out.width_; ++x)
            out.SetPixel(x, y, SampleBilinear((x + 0.5f) / out.width_, (y + 0.5f) / out.height_));
    return out;
}

Texture Texture::Downsampled2x() const {
    // Halves round down: a width of 5 gives 2 and drops the last column, and a width of 1 gives an
    // empty texture.
    Texture out(width_ / 2, height_ / 2);
    out.filter = filter;
    out.name = name;
    for (int y = 0; y < out.height_; ++y) {
        for (int x = 0; x < out.width_; ++x) {
            // Average with alpha weighting so transparent neighbours do not darken edges.
            float r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const Color c = GetPixel(x * 2 + dx, y * 2 + dy);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            // With no alpha there is no colour to average and r / a would divide by zero, so the
            // pixel keeps its initial fill. One opaque red pixel among three clear ones gives full
            // red at alpha 255 / 4, rounded to 64.
            if (a <= 0) continue;
            out.SetPixel(x, y,
                         {static_cast<std::uint8_t>(std::lround(r / a)), static_cast<std::uint8_t>(std::lround(g / a)),
                          static_cast<std::uint8_t>(std::lround(b / a)), static_cast<std::uint8_t>(std::lround(a / 4))});
        }
    }
    return out;
}

bool Texture::HasVisiblePixels() const {
    // Starts at 3 to look at the alpha bytes only; an empty texture has none and gives false.
    for (std::size_t i = 3; i < pixels_.size(); i += 4)
        if (pixels_[i] != 0) return true;
    return false;
}

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<const Texture> texture, float pixelsPerUnit, float pivotX,
                                      float pivotY) {
    auto sprite = std::make_shared<Sprite>();
    // Name and size are read before the pointer is moved away below. Without a texture the sprite
    // keeps its default name and rect but still takes the scale and pivot.
    if (texture) {
        sprite->name = texture->name;
        sprite->rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    }
    sprite->texture = std::move(texture);
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pivotX = pivotX;
    sprite->pivotY = pivotY;
    return sprite;
}

}  // namespace platform
