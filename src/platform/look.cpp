/*
 * Feeds the state of a widget tree, or of a map and its camera, into one running 64-bit hash. Both
 * LookOf functions own a LookHash and pass it by reference, so the order of the Add calls is part
 * of the result. Sprites, textures, widgets and layers go in by address, which makes a value
 * comparable within one run of the program but not something to store.
 */
#include "platform/look.h"

#include "platform/camera.h"
#include "platform/tilemap.h"
#include "platform/widgets.h"

namespace platform {
namespace {

void AddStyle(LookHash& h, const TextStyle& s) {
    h.Add(s.font.path).Add(s.font.family).Add(s.font.style).Add(s.font.file);
    h.Add(s.size).Add(s.color).Add(s.style).Add(s.alignment).Add(s.lineSpacing).Add(s.wrap).Add(s.rightToLeft);
    h.Add(s.bestFit).Add(s.bestFitMinSize).Add(s.bestFitMaxSize);
}

void AddSprite(LookHash& h, const std::shared_ptr<const Sprite>& sprite) {
    // The address goes in even when it is null, so losing a sprite changes the hash; the fields
    // are read just when there is one.
    h.Add(sprite.get());
    if (sprite) h.Add(sprite->texture.get()).Add(sprite->rect).Add(sprite->pivotX).Add(sprite->pivotY);
}

void AddWidget(LookHash& h, const Widget& w) {
    // A hidden widget adds nothing and its children are not visited, so changes below it leave the
    // hash alone until it is shown.
    if (!w.IsActiveSelf()) return;
    h.Add(&w).Add(w.Kind()).Add(w.ScreenRect()).Add(w.background).Add(w.cornerRadius);
    switch (w.Kind()) {
        case WidgetKind::Label: {
            const auto& label = static_cast<const Label&>(w);
            h.Add(label.text);
            AddStyle(h, label.style);
            break;
        }
        case WidgetKind::Image: {
            const auto& image = static_cast<const Image&>(w);
            AddSprite(h, image.sprite);
            h.Add(image.color).Add(image.preserveAspect);
            break;
        }
        case WidgetKind::RawImage: {
            const auto& raw = static_cast<const RawImage&>(w);
            h.Add(raw.texture.get()).Add(raw.uvRect).Add(raw.color);
            break;
        }
        case WidgetKind::Button: {
            const auto& button = static_cast<const Button&>(w);
            AddSprite(h, button.sprite);
            h.Add(button.interactable).Add(button.normalColor).Add(button.hoverColor).Add(button.pressedColor);
            h.Add(button.disabledColor);
            break;
        }
        case WidgetKind::Slider: {
            const auto& slider = static_cast<const Slider&>(w);
            h.Add(slider.NormalizedValue()).Add(slider.fillColor).Add(slider.backColor);
            break;
        }
        case WidgetKind::ScrollList: {
            const auto& list = static_cast<const ScrollList&>(w);
            h.Add(list.ScrollOffset()).Add(list.ContentHeight()).Add(list.scrollBarColor).Add(list.scrollBarWidth);
            h.Add(list.scrollBarAtLeft);
            break;
        }
        case WidgetKind::InputField: {
            const auto& field = static_cast<const InputField&>(w);
            h.Add(field.DisplayText()).Add(field.placeholder).Add(field.interactable).Add(field.fieldColor);
            AddStyle(h, field.style);
            break;
        }
        // A group has no state beyond the common fields above; its children still follow below.
        case WidgetKind::Group: break;
    }
    // The count includes hidden children, so adding or removing one of those changes the hash too.
    h.Add(w.Children().size());
    for (const auto& child : w.Children()) AddWidget(h, *child);
}

}  // namespace

std::uint64_t LookOf(const Canvas& canvas) {
    LookHash h;
    h.Add(canvas.scale).Add(canvas.Hovered()).Add(canvas.Pressed()).Add(canvas.FocusedField());
    AddWidget(h, canvas.root);
    return h.Value();
}

std::uint64_t LookOf(const TileMap& map, const Camera& camera) {
    LookHash h;
    h.Add(&map).Add(map.grid.cellSize).Add(map.grid.position);
    h.Add(camera.position).Add(camera.orthographicSize).Add(camera.pixelWidth).Add(camera.pixelHeight);
    for (std::size_t i = 0; i < kMapLayerCount; ++i) {
        const TileLayer& layer = map.Layer(static_cast<MapLayer>(i));
        // No tile is read here: an edit inside a layer can reach the hash only through what these
        // calls return.
        h.Add(&layer).Add(layer.Version()).Add(layer.visible).Add(layer.position).Add(layer.tileAnchor);
        h.Add(layer.SortingOrder()).Add(layer.SortingLayerName());
    }
    return h.Value();
}

}  // namespace platform
