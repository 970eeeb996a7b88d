/*
 * Draws the tile map and the widget tree through an SDL renderer and keeps the textures made for
 * them. Pictures, resampled pictures and rendered texts each have a cache, filled on first use and
 * stamped with the frame number. DrawTileMap and DrawWidget work out boxes in output pixels, take
 * a texture from a cache and copy it. A software renderer gets pictures already cut and resampled
 * to their drawn size; others scale the upload while copying. EndFrame has to follow each drawn
 * frame, since it moves the frame number on and frees textures long unused.
 */
#include "platform/sdl/sdl_draw.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {
// Counted in ended frames, not in time. Sweeps come every 30 frames, so a texture last used in
// frame 100 survives the one at 210 (age 110) and goes at 240 (age 140).
constexpr std::uint64_t kKeepFrames = 120;

// Returns null for an empty texture or when SDL cannot make one; otherwise the caller owns the
// result.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, const Texture& texture) {
    if (texture.Empty()) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.Width(),
                                       texture.Height());
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, texture.Pixels().data(), texture.Width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, texture.filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return t;
}

template <class Map>
void Evict(Map& map, std::uint64_t frame) {
    for (auto it = map.begin(); it != map.end();) {
        if (frame - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

template <class Map>
void DestroyAll(Map& map) {
    for (auto& [key, entry] : map)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    map.clear();
}

bool Opaque(const Texture& t) {
    const auto& p = t.Pixels();
    for (std::size_t i = 3; i < p.size(); i += 4)
        if (p[i] != 255) return false;
    return !p.empty();
}

// Tint, alpha and blend mode stay on the cached texture after a draw, so they are set before each
// copy. Otherwise a sprite would take on the colour of the last one that shared its texture.
template <class E>
SDL_Texture* Tinted(const E& e, Color c) {
    SDL_SetTextureColorMod(e.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(e.texture, c.a);
    // Opaque pictures (terrain) are plain copies, which the software renderer does fastest.
    SDL_SetTextureBlendMode(e.texture, e.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return e.texture;
}

// The opacity, out of 255, of the caption and icon of a button that cannot be pressed.
constexpr int kFadedContent = 110;

// Everything that changes the rendered picture has to be in this key: with a style field left out,
// a text with a new value for it would show the old cached picture.
std::string StyleKey(const std::string& text, const TextStyle& s, int w, int h) {
    std::string key = text;
    key += '\x1f';
    key += s.font.path + '|' + s.font.family + '|' + s.font.file + '|';
    for (float f : {s.size, s.lineSpacing, s.bestFitMinSize, s.bestFitMaxSize}) key += std::to_string(f) + '|';
    for (int i : {static_cast<int>(s.style), static_cast<int>(s.alignment), s.wrap ? 1 : 0, s.rightToLeft ? 1 : 0, s.bestFit ? 1 : 0,
                  static_cast<int>(s.color.r), static_cast<int>(s.color.g), static_cast<int>(s.color.b),
                  static_cast<int>(s.color.a), w, h})
        key += std::to_string(i) + '|';
    return key;
}
}  // namespace

Renderer2D::Renderer2D(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// SDL frees a renderer's textures along with it, so this has to run while the SDL_Renderer still
// exists.
Renderer2D::~Renderer2D() {
    DestroyAll(uploaded_);
    DestroyAll(sized_);
    DestroyAll(texts_);
}

void Renderer2D::Clear(Color c) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

// The cache goes by the texture's id and does not look at the pixels again once a texture is held.
// When making one fails, the empty entry stays and the next call tries again. The returned pointer
// lasts until the entry is evicted.
Renderer2D::Entry* Renderer2D::Upload(const Texture& texture) {
    auto& entry = uploaded_[texture.Id()];
    if (!entry.texture) {
        entry.texture = MakeTexture(renderer_, texture);
        entry.opaque = Opaque(texture);
    }
    entry.lastUsed = frame_;
    return entry.texture ? &entry : nullptr;
}

// Each drawn size of a sprite gets its own texture, so zooming fills this cache with sizes that
// Evict clears later.
Renderer2D::Entry* Renderer2D::Sized(const Sprite& sprite, int width, int height) {
    const RectF& r = sprite.rect;
    const auto key = std::make_tuple(sprite.texture->Id(), static_cast<int>(r.x), static_cast<int>(r.y),
                                     static_cast<int>(r.width), static_cast<int>(r.height), width, height);
    auto& entry = sized_[key];
    if (!entry.texture) {
        // Cut the sprite's part out, then resample it bilinearly to the drawn size.
        const Texture& source = *sprite.texture;
        Texture part(std::max(1, static_cast<int>(r.width)), std::max(1, static_cast<int>(r.height)));
        for (int y = 0; y < part.Height(); ++y)
            for (int x = 0; x < part.Width(); ++x)
                part.SetPixel(x, y, source.GetPixel(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y));
        const Texture sized = part.Resized(width, height);
        entry.texture = MakeTexture(renderer_, sized);
        entry.opaque = Opaque(sized);
    }
    entry.lastUsed = frame_;
    return entry.texture ? &entry : nullptr;
}

SDL_Texture* Renderer2D::TextTexture(const std::string& text, const TextStyle& style, int width, int height) {
    // The same box in pixels holds smaller letters when the output has more pixels per point.
    auto& entry = texts_[StyleKey(text, style, width, height) + std::to_string(scale_)];
    if (!entry.texture) {
        SDL_Surface* surface = RenderTextSurface(fonts_, text, style, width, height, scale_);
        if (surface) {
            entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(surface);
        }
    }
    entry.lastUsed = frame_;
    return entry.texture;
}

void Renderer2D::DrawTileMap(const TileMap& map, const Camera& camera) {
    spritesDrawn_ = 0;
    // The camera counts in window points, as the pointer and the widgets do; the output may
    // have more pixels per point.
    const float ppu = camera.PixelsPerUnit() * scale_;
    const RectF view = camera.VisibleWorldRect();
    const Grid& grid = map.grid;
    if (grid.cellSize.x <= 0 || grid.cellSize.y <= 0) return;
    std::array<const TileLayer*, kMapLayerCount> layers{};
    for (std::size_t i = 0; i < kMapLayerCount; ++i) layers[i] = &map.Layer(static_cast<MapLayer>(i));
    // Stable, so layers with the same sorting order keep the order of MapLayer. Later layers are
    // painted over earlier ones.
    std::stable_sort(layers.begin(), layers.end(), [](const TileLayer* a, const TileLayer* b) {
        return a->SortingOrder() < b->SortingOrder();
    });
    for (const TileLayer* layer : layers) {
        if (!layer->visible || layer->TileCount() == 0) continue;
        // Cells whose pictures may reach into the view: a margin of two cells takes in labels and
        // badges that hang over their cell.
        const float ox = grid.position.x + layer->position.x, oy = grid.position.y + layer->position.y;
        // With cells 1 wide, ox 0 and a view from 3.5 to 13.5, x0 is 3 - 2 = 1 and x1 is 13 + 2 =
        // 15. A plain cast would go wrong left of the origin, where -0.5 belongs to cell -1.
        const int x0 = static_cast<int>(std::floor((view.x - ox) / grid.cellSize.x)) - 2;
        const int x1 = static_cast<int>(std::floor((view.x + view.width - ox) / grid.cellSize.x)) + 2;
        const int y0 = static_cast<int>(std::floor((view.y - oy) / grid.cellSize.y)) - 2;
        const int y1 = static_cast<int>(std::floor((view.y + view.height - oy) / grid.cellSize.y)) + 2;
        const auto& cells = layer->AllCells();
        // This leans on the cells being ordered by z, then by y from the top row down, then by
        // rising x. The walk starts at the left of the highest row in range and can end at the
        // first cell below y0.
        for (auto it = cells.lower_bound(CellPos{x0, y1, 0}); it != cells.end(); ++it) {
            const CellPos& cell = it->first;
            if (cell.z != 0 || cell.y < y0) break;
            if (cell.x < x0 || cell.x > x1) {
                // Jump to the first cell in view of this row or of the next one.
                it = std::prev(cells.lower_bound(CellPos{x0, cell.x < x0 ? cell.y : cell.y - 1, 0}));
                continue;
            }
            const CellContent& content = it->second;
            if (!content.tile || !content.tile->sprite || !content.tile->sprite->texture) continue;
            const Sprite& sprite = *content.tile->sprite;
            const CellTransform& tr = content.transform;
            const Vec3 corner = layer->CellToWorld(cell);
            const Vec3 pivot{corner.x + layer->tileAnchor.x * grid.cellSize.x + tr.offset.x,
                             corner.y + layer->tileAnchor.y * grid.cellSize.y + tr.offset.y, 0};
            // A negative scale means mirroring: the size takes the absolute value and flip below
            // carries the sign.
            const float w = sprite.WorldWidth() * std::fabs(tr.scale.x) * ppu;
            const float h = sprite.WorldHeight() * std::fabs(tr.scale.y) * ppu;
            if (w < 0.5f || h < 0.5f) continue;
            const Vec2 p = camera.WorldToScreenPoint(pivot) * scale_;
            // pivotY counts up from the sprite's bottom while output rows run down: with h 32 and
            // pivotY 0.25, the pivot lies 24 pixels below the top edge.
            const float px = sprite.pivotX * w, py = (1 - sprite.pivotY) * h;
            const Color tint = content.color;  // starts as the tile's own tint when the tile is set
            if (tint.a == 0) continue;           // a hidden label
            const int flip = (tr.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (tr.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
            if (software_) {
                // Whole pixels, so that the software renderer copies without scaling.
                const int iw = std::max(1, static_cast<int>(std::lround(w)));
                const int ih = std::max(1, static_cast<int>(std::lround(h)));
                Entry* e = Sized(sprite, iw, ih);
                if (!e) continue;
                SDL_Texture* t = Tinted(*e, tint);
                const SDL_Rect dst{static_cast<int>(std::lround(p.x - px)), static_cast<int>(std::lround(p.y - py)), iw, ih};
                if (tr.rotation == 0 && flip == 0) {
                    SDL_RenderCopy(renderer_, t, nullptr, &dst);
                } else {
                    // The centre is measured from the corner of dst, so the sprite turns about its
                    // pivot. SDL turns clockwise for positive angles, hence the minus on the
                    // rotation.
                    const SDL_Point centre{static_cast<int>(px), static_cast<int>(py)};
                    SDL_RenderCopyEx(renderer_, t, nullptr, &dst, -tr.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
                }
            } else {
                Entry* e = Upload(*sprite.texture);
                if (!e) continue;
                SDL_Texture* t = Tinted(*e, tint);
                // The upload is the whole picture, which several sprites may share, so the part is
                // chosen at copy time.
                const SDL_Rect src{static_cast<int>(sprite.rect.x), static_cast<int>(sprite.rect.y),
                                   static_cast<int>(sprite.rect.width), static_cast<int>(sprite.rect.height)};
                const SDL_FRect dst{p.x - px, p.y - py, w, h};
                const SDL_FPoint centre{px, py};
                SDL_RenderCopyExF(renderer_, t, &src, &dst, -tr.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
            }
            ++spritesDrawn_;
        }
    }
}

SDL_FRect Renderer2D::ToOutput(const RectF& r) const {
    return {r.x * scale_, r.y * scale_, r.width * scale_, r.height * scale_};
}

void Renderer2D::DrawSprite(const Sprite& sprite, const SDL_FRect& box, Color tint, bool preserveAspect) {
    if (!sprite.texture) return;
    SDL_FRect dst = box;
    if (preserveAspect && sprite.rect.width > 0 && sprite.rect.height > 0) {
        // The smaller ratio makes the whole sprite fit: 100 by 50 in a box of 200 by 200 gives k =
        // min(2, 4) = 2, so it is drawn 200 by 100 with 50 pixels free above and below.
        const float k = std::min(box.w / sprite.rect.width, box.h / sprite.rect.height);
        dst.w = sprite.rect.width * k;
        dst.h = sprite.rect.height * k;
        dst.x = box.x + (box.w - dst.w) / 2;
        dst.y = box.y + (box.h - dst.h) / 2;
    }
    Entry* e = software_ ? Sized(sprite, std::max(1, static_cast<int>(std::lround(dst.w))),
                                 std::max(1, static_cast<int>(std::lround(dst.h))))
                         : Upload(*sprite.texture);
    if (!e) return;
    SDL_Texture* t = Tinted(*e, tint);
    if (software_) {
        SDL_RenderCopyF(renderer_, t, nullptr, &dst);
    } else {
        const SDL_Rect src{static_cast<int>(sprite.rect.x), static_cast<int>(sprite.rect.y),
                           static_cast<int>(sprite.rect.width), static_cast<int>(sprite.rect.height)};
        SDL_RenderCopyF(renderer_, t, &src, &dst);
    }
}

// Draws the background, then the widget's own content, then its children over that, and last the
// scroll bar of a list. An inactive widget hides its whole subtree.
void Renderer2D::DrawWidget(const Widget& widget, const Canvas& canvas) {
    if (!widget.IsActiveSelf()) return;
    const SDL_FRect box = ToOutput(widget.ScreenRect());
    const float radius = std::min({widget.cornerRadius * scale_, box.w / 2, box.h / 2});
    auto fill = [&](const SDL_FRect& r, Color c) {
        if (c.a == 0) return;
        // An opaque colour is a plain fill, which the software renderer does far faster.
        SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &r);
    };
    // A box with rounded corners: the middle band whole, then one strip per pixel row of the
    // corners, each inset by the circle.
    auto fillRounded = [&](const SDL_FRect& r, Color c) {
        if (c.a == 0) return;
        // Whole pixels, because the corners are built from strips one pixel high. Below one pixel
        // there is no corner to cut and the box is filled plainly.
        const float k = std::floor(std::min({radius, r.w / 2, r.h / 2}));
        if (k < 1) return fill(r, c);
        SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        const SDL_FRect middle{r.x, r.y + k, r.w, r.h - 2 * k};
        SDL_RenderFillRectF(renderer_, &middle);
        for (int row = 0; row < static_cast<int>(k); ++row) {
            // Measured from the middle of the pixel row: with k = 4, row 0 has dy 3.5 and an inset
            // of about 2.06, row 3 has dy 0.5 and an inset of about 0.03.
            const float dy = k - static_cast<float>(row) - 0.5f;
            const float inset = k - std::sqrt(std::max(0.0f, k * k - dy * dy));
            const SDL_FRect top{r.x + inset, r.y + static_cast<float>(row), r.w - 2 * inset, 1};
            const SDL_FRect bottom{r.x + inset, r.y + r.h - static_cast<float>(row) - 1, r.w - 2 * inset, 1};
            SDL_RenderFillRectF(renderer_, &top);
            SDL_RenderFillRectF(renderer_, &bottom);
        }
    };
    // What a button that cannot be pressed holds shows faded, as its face does.
    auto faded = [&](Color c) {
        // An alpha of 255 becomes 110 and one of 128 becomes 55. Inside two disabled buttons the
        // fade is still applied once.
        return dimmed_ > 0 ? c.WithAlpha(static_cast<std::uint8_t>(c.a * kFadedContent / 255)) : c;
    };
    auto text = [&](const std::string& s, const TextStyle& style) {
        const int w = static_cast<int>(std::lround(box.w)), h = static_cast<int>(std::lround(box.h));
        if (s.empty() || w <= 0 || h <= 0) return;
        if (SDL_Texture* t = TextTexture(s, style, w, h)) {
            // The cached texture keeps the alpha of its last draw, and the same text may show in
            // both an enabled and a disabled button, so it is set each time.
            SDL_SetTextureAlphaMod(t, faded(Color::White()).a);
            const SDL_FRect dst{std::round(box.x), std::round(box.y), static_cast<float>(w), static_cast<float>(h)};
            SDL_RenderCopyF(renderer_, t, nullptr, &dst);
        }
    };
    fillRounded(box, widget.background);
    switch (widget.Kind()) {
        case WidgetKind::Label: {
            const auto& label = static_cast<const Label&>(widget);
            text(label.text, label.style);
            break;
        }
        case WidgetKind::Image: {
            const auto& image = static_cast<const Image&>(widget);
            if (image.sprite) DrawSprite(*image.sprite, box, faded(image.color), image.preserveAspect);
            break;
        }
        case WidgetKind::RawImage: {
            const auto& raw = static_cast<const RawImage&>(widget);
            if (!raw.texture || raw.texture->Empty()) break;
            Sprite part;
            part.texture = raw.texture;
            // A uvRect with y 0 and height 0.25 on a texture 64 rows high gives (1 - 0 - 0.25) *
            // 64 = 48, so the lowest quarter starts at row 48.
            const float tw = static_cast<float>(raw.texture->Width()), th = static_cast<float>(raw.texture->Height());
            // The rectangle counts from the bottom left; the texture's rows from the top.
            part.rect = {raw.uvRect.x * tw, (1 - raw.uvRect.y - raw.uvRect.height) * th, raw.uvRect.width * tw,
                         raw.uvRect.height * th};
            DrawSprite(part, box, raw.color, false);
            break;
        }
        case WidgetKind::Button: {
            const auto& button = static_cast<const Button&>(widget);
            Color face = button.disabledColor;
            if (button.interactable) {
                face = canvas.Pressed() == &button   ? button.pressedColor
                       : canvas.Hovered() == &button ? button.hoverColor
                                                     : button.normalColor;
            }
            if (button.sprite) DrawSprite(*button.sprite, box, face, false);
            else fillRounded(box, face);
            break;
        }
        case WidgetKind::Slider: {
            const auto& slider = static_cast<const Slider&>(widget);
            fill(box, slider.backColor);
            SDL_FRect bar = box;
            bar.w = box.w * slider.NormalizedValue();
            fill(bar, slider.fillColor);
            break;
        }
        case WidgetKind::InputField: {
            const auto& field = static_cast<const InputField&>(widget);
            fill(box, field.interactable ? field.fieldColor : field.fieldColor.Mix(Color{160, 160, 160, 255}, 0.5f));
            const bool focused = canvas.FocusedField() == &field;
            std::string shown = field.DisplayText();
            TextStyle style = field.style;
            if (shown.empty() && !focused) {
                shown = field.placeholder;
                style.color = style.color.WithAlpha(128);
            }
            // The cursor shows for 500 ms and is hidden for the next 500. It is part of the text,
            // so the two states are separate entries in the text cache.
            if (focused && (SDL_GetTicks() / 500) % 2 == 0) shown += "|";
            text(shown, style);
            break;
        }
        default: break;
    }
    const bool clips = widget.Kind() == WidgetKind::ScrollList;
    SDL_Rect previous{};
    const bool hadClip = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    if (clips) {
        // The clip in force is kept to be put back afterwards. A list inside another is cut to the
        // overlap of both, else its rows could spill out of the outer one.
        SDL_RenderGetClipRect(renderer_, &previous);
        SDL_Rect clip{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(std::ceil(box.w)),
                      static_cast<int>(std::ceil(box.h))};
        if (hadClip) SDL_IntersectRect(&clip, &previous, &clip);
        SDL_RenderSetClipRect(renderer_, &clip);
    }
    const bool dims = widget.Kind() == WidgetKind::Button && !static_cast<const Button&>(widget).interactable;
    // A count, not a flag, so leaving an inner disabled button does not end the fade of an outer
    // one. It rises after the button's own face is drawn, so disabledColor shows as given.
    if (dims) ++dimmed_;
    for (const auto& child : widget.Children()) DrawWidget(*child, canvas);
    if (dims) --dimmed_;
    if (clips) {
        // The bar shows where the rows in view sit among all of them.
        const auto& list = static_cast<const ScrollList&>(widget);
        const float content = list.ContentHeight() * scale_;
        if (content > box.h + 0.5f && list.scrollBarWidth > 0) {
            const float w = list.scrollBarWidth * scale_;
            const SDL_FRect track{list.scrollBarAtLeft ? box.x : box.x + box.w - w, box.y, w, box.h};
            fill(track, list.scrollBarColor.WithAlpha(static_cast<std::uint8_t>(list.scrollBarColor.a / 3)));
            // With box.h 200, content 800 and w 8, the thumb is max(24, 50) = 50 high. Scrolled
            // 300 of the 600 pixels of range, at is 0.5 and the thumb starts 75 below the top.
            const float thumbH = std::max(w * 3, box.h * box.h / content);
            const float range = content - box.h;
            const float at = range > 0 ? list.ScrollOffset() * scale_ / range : 0;
            fill({track.x, box.y + (box.h - thumbH) * std::clamp(at, 0.0f, 1.0f), w, thumbH}, list.scrollBarColor);
        }
        // Null turns clipping off, the state to return to when no clip was set on entry. The bar
        // is drawn before this, so an outer list cuts it too.
        SDL_RenderSetClipRect(renderer_, hadClip ? &previous : nullptr);
    }
}

void Renderer2D::DrawCanvas(const Canvas& canvas) { DrawWidget(canvas.root, canvas); }

// Belongs after the last draw of a frame. Textures used in that frame have an age of 1 by the time
// of the sweep, so it cannot take them.
void Renderer2D::EndFrame() {
    ++frame_;
    if (frame_ % 30 == 0) {
        Evict(uploaded_, frame_);
        Evict(sized_, frame_);
        Evict(texts_, frame_);
    }
}

}  // namespace platform::sdl
