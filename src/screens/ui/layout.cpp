/*
 * Copies boxes to and from widgets, lines up a stack's shown children and estimates how many lines
 * a text wraps to. Stack::Length and LayoutChildren measure children through the same LengthOf, so
 * the free room used for alignment agrees with the places handed out.
 */
#include "screens/ui/layout.h"

namespace gridfront::layout {

platform::Widget& Place(platform::Widget& widget, const Box& box) {
    widget.anchorMin = box.anchorMin;
    widget.anchorMax = box.anchorMax;
    widget.offsetMin = box.offsetMin;
    widget.offsetMax = box.offsetMax;
    return widget;
}

Box BoxOf(const platform::Widget& widget) {
    return Box{widget.anchorMin, widget.anchorMax, widget.offsetMin, widget.offsetMax};
}

namespace {

float LengthOf(const platform::Widget& child, Stack::Axis axis) {
    const Box box = BoxOf(child);
    return axis == Stack::Axis::Vertical ? box.Height() : box.Width();
}

}  // namespace

float Stack::Length() const {
    float length = 0;
    int shown = 0;
    for (const auto& child : Children()) {
        if (!child->IsActiveSelf()) continue;
        length += LengthOf(*child, axis);
        ++shown;
    }
    // Gaps lie only between shown children: three of 40 with a gap of 8 give 120 + 16 = 136, and
    // none give 0.
    return shown > 1 ? length + gap * static_cast<float>(shown - 1) : length;
}

std::unique_ptr<platform::Widget> Stack::CloneSelf() const {
    auto copy = std::make_unique<Stack>(name, axis, gap, align);
    CopyBaseTo(*copy);
    copy->mirrored = mirrored;
    return copy;
}

void Stack::LayoutChildren() {
    const bool vertical = axis == Axis::Vertical;
    const float room = vertical ? rect_.height : rect_.width;
    const float free = room - Length();
    // free is negative when the children overflow; Centre then spills equally past both ends, End
    // past the start.
    float start = align == Align::Start ? 0 : align == Align::Centre ? free / 2 : free;
    // A mirrored horizontal stack runs from its right end leftwards.
    const bool reversed = mirrored && !vertical;
    for (const auto& child : Children()) {
        if (!child->IsActiveSelf()) {
            child->Layout(rect_);
            continue;
        }
        const float length = LengthOf(*child, axis);
        // With room 300, a first child of 100 starts at 200 when reversed.
        const float from = reversed ? room - start - length : start;
        // The child's place along the line for this layout; its own box comes back afterwards.
        const Box own = BoxOf(*child);
        Box slot = own;
        if (vertical) {
            slot.anchorMin.y = slot.anchorMax.y = 0;
            slot.offsetMin.y = from;
            slot.offsetMax.y = from + length;
        } else {
            slot.anchorMin.x = slot.anchorMax.x = 0;
            slot.offsetMin.x = from;
            slot.offsetMax.x = from + length;
        }
        Place(*child, slot);
        child->Layout(rect_);
        Place(*child, own);
        start += length + gap;
    }
}

std::size_t WrappedLines(const std::string& text, std::size_t charactersPerLine) {
    // Keeps the division below away from zero.
    const std::size_t width = charactersPerLine > 0 ? charactersPerLine : 1;
    std::size_t lines = 0, run = 0;
    // The added break closes the last line, so an empty text counts as one line.
    for (char c : text + "\n") {
        if (c == '\r') continue;
        if (c == '\n') {
            // Rounds up: 25 characters at width 10 give (25 + 9) / 10 = 3 lines.
            lines += run == 0 ? 1 : (run + width - 1) / width;
            run = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character and are passed over.
            ++run;
        }
    }
    return lines;
}

}  // namespace gridfront::layout
