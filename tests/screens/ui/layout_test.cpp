// The boxes and the stack that screens are laid out with.
#include "screens/ui/layout.h"

#include <gtest/gtest.h>

namespace gridfront::layout {
namespace {

using platform::RectF;
using platform::Widget;

// Where a box puts a widget in a 400 x 200 parent at (10, 20).
RectF Placed(const Box& box) {
    // The parent sits at (10, 20), not at the origin, so a rectangle given relative to the parent
    // instead of the window would fail every case. The result is returned by value because the
    // widgets die with this call.
    Widget parent;
    parent.Stretch();
    Place(parent.Add<Widget>("child"), box);
    parent.Layout({10, 20, 400, 200});
    return parent.Children()[0]->ScreenRect();
}

// The checks are non-fatal, so a misplaced box reports each wrong side at once, labelled with its
// case.
void ExpectRect(const RectF& got, const RectF& want, const char* what) {
    EXPECT_FLOAT_EQ(got.x, want.x) << what;
    EXPECT_FLOAT_EQ(got.y, want.y) << what;
    EXPECT_FLOAT_EQ(got.width, want.width) << what;
    EXPECT_FLOAT_EQ(got.height, want.height) << what;
}

// Fractions are of the parent and offsets are in its units, with y growing downwards. RectAt({0.5,
// 0.25}, -30, 10, 60, 20) starts from the point (10 + 200, 20 + 50) = (210, 70), and the offset
// moves its corner to (180, 80). For the short band above the foot, the top half ends at 120, the
// inset of 6 lifts that to 114, and a height of 40 puts the top at 74.
TEST(Boxes, EachHelperPlacesItsBoxWhereItsNameSays) {
    struct Case {
        const char* what;
        Box box;
        RectF want;
    } cases[] = {
        {"fill", Whole(), {10, 20, 400, 200}},
        {"fill inset", Whole(5), {15, 25, 390, 190}},
        {"inset per side", Whole().Inset(1, 2, 3, 4), {11, 22, 396, 194}},
        {"band at the top", Band(Edge::Top, 30), {10, 20, 400, 30}},
        {"band at the top, 8 down", Band(Edge::Top, 30, 8), {10, 28, 400, 30}},
        {"band at the bottom", Band(Edge::Bottom, 30, 8), {10, 182, 400, 30}},
        {"band at the left", Band(Edge::Left, 50, 4), {14, 20, 50, 200}},
        {"band at the right", Band(Edge::Right, 50, 4), {356, 20, 50, 200}},
        {"columns", Columns(0.25f, 0.75f), {110, 20, 200, 200}},
        {"rows", Rows(0.5f, 1), {10, 120, 400, 100}},
        {"column 3 of 4", Column(2, 4), {210, 20, 100, 200}},
        {"centred", Centred(100, 40), {160, 100, 100, 40}},
        {"at the end", AtEnd(32, 32, 10), {368, 104, 32, 32}},
        {"rectangle", Rect(5, 6, 70, 80), {15, 26, 70, 80}},
        {"rectangle about a point", RectAt({0.5f, 0.25f}, -30, 10, 60, 20), {180, 80, 60, 20}},
        {"a tall band below a line", Rows(0.5f, 1).Inset(4, 6, 4, 0).Tall(40), {14, 126, 392, 40}},
        {"the first width of a row", Whole().Inset(8).Wide(60), {18, 28, 60, 184}},
        {"a short band above the foot", Rows(0, 0.5f).Inset(4, 0, 4, 6).TallAtFoot(40), {14, 74, 392, 40}},
        {"the last width of a row", Whole().Inset(8).WideAtEnd(60), {342, 28, 60, 184}},
        {"a corner at the bottom right", Whole().Inset(0, 0, 12, 12).WideAtEnd(30).TallAtFoot(20), {368, 188, 30, 20}},
    };
    for (const Case& c : cases) ExpectRect(Placed(c.box), c.want, c.what);
}

// A mirror puts each box where the other reading direction would: a band at one edge at the other,
// the start of a row at its end; twice mirrored, a box is itself.
TEST(Boxes, AMirroredBoxSitsOnTheOtherSide) {
    // In the last pair the fractions turn round as 1 - 0.5 and 1 - 0.25, and the left and right
    // insets of 1 and 3 change places, while top and bottom stay.
    const Box boxes[][2] = {
        {Band(Edge::Left, 50, 4), Band(Edge::Right, 50, 4)},
        {Whole().Inset(8).Wide(60), Whole().Inset(8).WideAtEnd(60)},
        {Columns(0.25f, 0.5f).Inset(1, 2, 3, 4), Columns(0.5f, 0.75f).Inset(3, 2, 1, 4)},
    };
    for (const auto& [box, other] : boxes) {
        ExpectRect(Placed(box.Mirrored()), Placed(other), "mirrored");
        // This compares the boxes themselves, since two different boxes can land alike in a parent
        // of one size.
        EXPECT_EQ(box.Mirrored().Mirrored(), box);
    }
}

TEST(Boxes, PlaceAndBoxOfAreInverse) {
    Widget w;
    const Box box = Columns(0.2f, 0.6f).Inset(1, 2, 3, 4);
    // No layout runs here: the box is read back from what Place stored in the widget.
    EXPECT_EQ(BoxOf(Place(w, box)), box);
}

// A stack of three children, 30, 50 and 20 long, with a gap of 10, in a box 200 long.
struct StackCase {
    const char* what;
    Stack::Axis axis;
    Stack::Align align;
    bool mirrored;
    // Hides the second child, the one 50 long; its entry in starts must then be -1.
    bool hideMiddle;
    float starts[3];  // each child's start along the line (-1: hidden)
};

TEST(Stacks, LineUpTheirShownChildrenAlongTheLine) {
    using A = Stack::Axis;
    using L = Stack::Align;
    // The three children and two gaps take 30 + 10 + 50 + 10 + 20 = 120 of the 200, so the end
    // alignment starts at 80 and the centre at 40. Mirrored from the right, the first child starts
    // at 200 - 30 = 170, the next at 170 - 10 - 50 = 110 and the last at 80.
    const StackCase cases[] = {
        {"down from the top", A::Vertical, L::Start, false, false, {0, 40, 100}},
        {"a hidden child takes no room", A::Vertical, L::Start, false, true, {0, -1, 40}},
        {"at the bottom", A::Vertical, L::End, false, false, {80, 120, 180}},
        {"in the middle", A::Vertical, L::Centre, false, false, {40, 80, 140}},
        {"a mirror leaves a column as it is", A::Vertical, L::Start, true, false, {0, 40, 100}},
        {"left to right", A::Horizontal, L::Start, false, false, {0, 40, 100}},
        {"at the right", A::Horizontal, L::End, false, false, {80, 120, 180}},
        {"mirrored: from the right", A::Horizontal, L::Start, true, false, {170, 110, 80}},
        {"mirrored at the end: at the left", A::Horizontal, L::End, true, false, {90, 30, 0}},
    };
    for (const StackCase& c : cases) {
        Widget parent;
        parent.Stretch();
        auto& stack = parent.Add<Stack>("stack", c.axis, 10.0f, c.align);
        Place(stack, Whole());
        stack.mirrored = c.mirrored;
        const bool vertical = c.axis == A::Vertical;
        const float lengths[] = {30, 50, 20};
        Widget* children[3];
        for (int i = 0; i < 3; ++i) {
            // Across the line each keeps its own box: inset 5 on both sides.
            const Box across = Whole().Inset(vertical ? 5 : 0, vertical ? 0 : 5, vertical ? 5 : 0, vertical ? 0 : 5);
            // The child's own box gives its length along the line; the stack only chooses where it
            // starts.
            children[i] = &Place(stack.Add<Widget>(), vertical ? across.Tall(lengths[i]) : across.Wide(lengths[i]));
        }
        // Must come before the layout, which is where the hidden child's length and gap drop out.
        if (c.hideMiddle) children[1]->SetActive(false);
        // With the parent at the origin, the window positions equal the expected starts.
        parent.Layout({0, 0, 200, 200});
        for (int i = 0; i < 3; ++i) {
            if (c.starts[i] < 0) continue;
            const RectF& r = children[i]->ScreenRect();
            EXPECT_FLOAT_EQ(vertical ? r.y : r.x, c.starts[i]) << c.what << ", child " << i;
            EXPECT_FLOAT_EQ(vertical ? r.height : r.width, lengths[i]) << c.what << ", child " << i;
            // Across the line the inset of 5 on both sides leaves 200 - 10 = 190.
            EXPECT_FLOAT_EQ(vertical ? r.x : r.y, 5) << c.what << ", child " << i;
            EXPECT_FLOAT_EQ(vertical ? r.width : r.height, 190) << c.what << ", child " << i;
        }
        // The children keep their own boxes between layouts.
        EXPECT_FLOAT_EQ(BoxOf(*children[0]).offsetMin.y, vertical ? 0 : 5) << c.what;
    }
}

TEST(Stacks, ACopyIsAStackOfTheSameLine) {
    Stack stack("row", Stack::Axis::Horizontal, 6, Stack::Align::End);
    stack.mirrored = true;
    Place(stack.Add<Widget>("a"), Whole().Wide(40));
    const auto copy = stack.Clone();
    auto* copied = dynamic_cast<Stack*>(copy.get());
    // Fatal, because the checks below dereference the pointer.
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->axis, Stack::Axis::Horizontal);
    EXPECT_EQ(copied->align, Stack::Align::End);
    EXPECT_FLOAT_EQ(copied->gap, 6);
    EXPECT_TRUE(copied->mirrored);
    // A single child adds no gap, so the length is its width of 40, which also shows that the
    // child was copied.
    EXPECT_FLOAT_EQ(copied->Length(), 40);
}

}  // namespace
}  // namespace gridfront::layout
