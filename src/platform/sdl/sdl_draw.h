#pragma once
// Draws the map's tile layers through the camera and the widget tree on an SDL renderer. Pictures
// are uploaded once and kept while they are drawn; on the software renderer each picture is also
// kept at the size it is drawn at, so drawing is a plain copy.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <unordered_map>
#include <map>

#include "platform/camera.h"
#include "platform/sdl/sdl_text.h"
#include "platform/tilemap.h"
#include "platform/widgets.h"

namespace platform::sdl {

class Renderer2D {
public:
    Renderer2D(SDL_Renderer* renderer, FontLibrary& fonts);
    ~Renderer2D();
    Renderer2D(const Renderer2D&) = delete;
    Renderer2D& operator=(const Renderer2D&) = delete;

    // Output pixels per widget pixel (2 on a high-density screen).
    void SetScale(float scale) { scale_ = scale; }
    float Scale() const { return scale_; }

    void Clear(Color color);
    // Only the cells the camera sees are drawn; the camera's size is in window points (the
    // output's size over the scale).
    void DrawTileMap(const TileMap& map, const Camera& camera);
    void DrawCanvas(const Canvas& canvas);
    // Ends a frame: forgets pictures that were not drawn for a while.
    void EndFrame();

    std::size_t SpritesDrawnLastMap() const { return spritesDrawn_; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
        bool opaque = false;  // every pixel opaque: copied without blending unless tinted see-through
    };
    Entry* Upload(const Texture& texture);
    Entry* Sized(const Sprite& sprite, int width, int height);
    SDL_Texture* TextTexture(const std::string& text, const TextStyle& style, int width, int height);
    void DrawWidget(const Widget& widget, const Canvas& canvas);
    void DrawSprite(const Sprite& sprite, const SDL_FRect& dst, Color tint, bool preserveAspect);
    SDL_FRect ToOutput(const RectF& r) const;

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    bool software_ = false;
    float scale_ = 1;
    std::uint64_t frame_ = 0;
    std::size_t spritesDrawn_ = 0;
    int dimmed_ = 0;  // inside a button that cannot be pressed: its caption and icon are drawn faded
    std::unordered_map<std::uint64_t, Entry> uploaded_;
    std::map<std::tuple<std::uint64_t, int, int, int, int, int, int>, Entry> sized_;
    std::unordered_map<std::string, Entry> texts_;
};

}  // namespace platform::sdl
