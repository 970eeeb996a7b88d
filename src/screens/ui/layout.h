#pragma once
// Where a widget sits in its parent, said in words instead of four vectors: a box fills the
// parent, is a band at one of its edges, a column or row of it, centred in it or at its end, then
// inset, cut to a height or a width. And a stack that lines its children up one after another.
//
// Boxes are in points, like every size of the theme. The screen's mirror for right-to-left
// languages flips them like any other box, and reverses the order of a horizontal stack.
#include <string>

#include "platform/widgets.h"

namespace gridfront::layout {

using platform::Vec2;

// A place in the parent: the widget's anchors and offsets (see platform::Widget).
struct Box {
    Vec2 anchorMin, anchorMax, offsetMin, offsetMax;

    // Moved in from each side by points (a negative inset grows the box on that side).
    constexpr Box Inset(float left, float top, float right, float bottom) const {
        Box b = *this;
        b.offsetMin = {offsetMin.x + left, offsetMin.y + top};
        b.offsetMax = {offsetMax.x - right, offsetMax.y - bottom};
        return b;
    }
    constexpr Box Inset(float all) const { return Inset(all, all, all, all); }
    // Only the top `height` points of the box.
    constexpr Box Tall(float height) const {
        Box b = *this;
        b.anchorMax.y = anchorMin.y;
        b.offsetMax.y = offsetMin.y + height;
        return b;
    }
    // Only the first `width` points of the box, from its start (its left before any mirror).
    constexpr Box Wide(float width) const {
        Box b = *this;
        b.anchorMax.x = anchorMin.x;
        b.offsetMax.x = offsetMin.x + width;
        return b;
    }
    // Only the bottom `height` points of the box.
    constexpr Box TallAtFoot(float height) const {
        Box b = *this;
        b.anchorMin.y = anchorMax.y;
        b.offsetMin.y = offsetMax.y - height;
        return b;
    }
    // Only the last `width` points of the box, at its end (its right before any mirror).
    constexpr Box WideAtEnd(float width) const {
        Box b = *this;
        b.anchorMin.x = anchorMax.x;
        b.offsetMin.x = offsetMax.x - width;
        return b;
    }
    // The box seen in a mirror across its parent's middle: what sat at the left sits at the right.
    constexpr Box Mirrored() const {
        Box b = *this;
        b.anchorMin.x = 1 - anchorMax.x;
        b.anchorMax.x = 1 - anchorMin.x;
        b.offsetMin.x = -offsetMax.x;
        b.offsetMax.x = -offsetMin.x;
        return b;
    }
    // The box's length along one axis, as a stack reads it (anchors at one line on that axis).
    constexpr float Height() const { return offsetMax.y - offsetMin.y; }
    constexpr float Width() const { return offsetMax.x - offsetMin.x; }

    friend constexpr bool operator==(const Box&, const Box&) = default;
};

enum class Edge { Left, Top, Right, Bottom };

// The parent's whole box, inset on every side.
constexpr Box Whole(float inset = 0) { return Box{{0, 0}, {1, 1}, {inset, inset}, {-inset, -inset}}; }

// A band along one edge of the parent, `size` points thick (its width for the left and right
// edges, its height for the top and bottom), `from` points away from that edge, and as long as the
// edge.
constexpr Box Band(Edge edge, float size, float from = 0) {
    switch (edge) {
        case Edge::Left:
            return Box{{0, 0}, {0, 1}, {from, 0}, {from + size, 0}};
        case Edge::Right:
            return Box{{1, 0}, {1, 1}, {-(from + size), 0}, {-from, 0}};
        case Edge::Top:
            return Box{{0, 0}, {1, 0}, {0, from}, {0, from + size}};
        case Edge::Bottom:
            break;
    }
    return Box{{0, 1}, {1, 1}, {0, -(from + size)}, {0, -from}};
}

// The part of the parent between fractions of its width and height.
constexpr Box Fractions(float x0, float y0, float x1, float y1) { return Box{{x0, y0}, {x1, y1}, {0, 0}, {0, 0}}; }
// From x0 to x1 of the parent's width, over its whole height.
constexpr Box Columns(float x0, float x1) { return Fractions(x0, 0, x1, 1); }
// From y0 to y1 of the parent's height, over its whole width.
constexpr Box Rows(float y0, float y1) { return Fractions(0, y0, 1, y1); }
// Column `index` of `count` equal ones (0 the first, at the left before any mirror).
constexpr Box Column(int index, int count) {
    return Columns(static_cast<float>(index) / static_cast<float>(count),
                   static_cast<float>(index + 1) / static_cast<float>(count));
}

// w x h points in the middle of the parent.
constexpr Box Centred(float w, float h) { return Box{{0.5f, 0.5f}, {0.5f, 0.5f}, {-w / 2, -h / 2}, {w / 2, h / 2}}; }
// w x h points at the middle of the parent's end (its right before any mirror), `margin` from it.
constexpr Box AtEnd(float w, float h, float margin = 0) {
    return Box{{1, 0.5f}, {1, 0.5f}, {-(margin + w), -h / 2}, {-margin, h / 2}};
}
// w x h points at x, y of the parent's top left: for pictures of a fixed size inside a box of a
// fixed size, where nothing stretches.
constexpr Box Rect(float x, float y, float w, float h) { return Box{{0, 0}, {0, 0}, {x, y}, {x + w, y + h}}; }

// w x h points at x, y of a point of the parent, given as fractions of its width and height: a
// box of a fixed size about a point that moves with the parent (a line just above its middle).
constexpr Box RectAt(Vec2 anchor, float x, float y, float w, float h) {
    return Box{anchor, anchor, {x, y}, {x + w, y + h}};
}

// The widget placed in that box of its parent.
platform::Widget& Place(platform::Widget& widget, const Box& box);
// Where the widget is placed now.
Box BoxOf(const platform::Widget& widget);

// A group that lines up its shown children one after another, top to bottom or (before any
// mirror) left to right, `gap` points apart, at the start, the middle or the end of its box. A
// child's length along the line is the length of its own box (its offsets; Band(Edge::Top, h) or
// Whole().Wide(w)); across the line it keeps its own box in the stack's. A hidden child takes no
// room. In a mirror a horizontal stack reads from the right.
class Stack : public platform::Widget {
public:
    enum class Axis { Vertical, Horizontal };
    enum class Align { Start, Centre, End };
    explicit Stack(std::string name = {}, Axis axis = Axis::Vertical, float gap = 0, Align align = Align::Start)
        : Widget(std::move(name)), axis(axis), gap(gap), align(align) {}

    Axis axis;
    float gap;
    Align align;
    // Reads from the other end: the screen's mirror sets it in right-to-left languages.
    bool mirrored = false;

    // The length of the shown children and the gaps between them.
    float Length() const;

protected:
    std::unique_ptr<platform::Widget> CloneSelf() const override;
    void LayoutChildren() override;
};

// The lines a text takes when it wraps at about `charactersPerLine` characters (each written line
// break starts a line; a character counts once, however many bytes it takes): for sizing a list's
// block to its text before the text is drawn.
std::size_t WrappedLines(const std::string& text, std::size_t charactersPerLine);

}  // namespace gridfront::layout
