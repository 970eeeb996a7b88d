/*
 * Drives widgets as a player would: builds a tree under a Canvas, lays it out, feeds it input and
 * checks the texts, counters and boxes that result. The tests call Layout after adding or moving
 * widgets and before clicking or reading screen boxes, so that the boxes are up to date. Widget
 * events reach the tests through listeners that write to captured locals. The last test compares
 * the numbers LookOf gives before and after a change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/camera.h"
#include "platform/look.h"
#include "platform/tilemap.h"
#include "platform/widgets.h"

namespace {
using namespace platform;

struct Screen {
    Canvas canvas;
    Label* count = nullptr;
    Button* button = nullptr;
    int taps = 0;
    // The listener captures this, and count and button point into this object's own canvas, so a
    // Screen must stay where it was built: a copy or move would leave them tied to the old one.
    Screen() {
        count = &canvas.root.Add<Label>("count");
        count->SetRect(0, 0, 200, 40);
        button = &canvas.root.Add<Button>("plus");
        button->SetRect(10, 100, 120, 40);
        button->onClick.AddListener([this] { count->text = std::to_string(++taps); });
        canvas.Layout(800, 600);
    }
};

// Plays a click as two input frames, the press at one point and the release at the other. The
// Input lives only for this call, so the canvas itself has to remember the press between its two
// HandleInput calls.
void Click(Canvas& canvas, Vec2 down, Vec2 up) {
    Input input;
    input.SetPointer(down);
    input.PressButton(MouseButton::Primary);
    canvas.HandleInput(input);
    input.BeginFrame();
    input.SetPointer(up);
    input.ReleaseButton(MouseButton::Primary);
    canvas.HandleInput(input);
}

TEST(Widgets, TappingAButtonChangesTheLabel) {
    Screen s;
    EXPECT_TRUE(s.button->Tap());
    EXPECT_EQ(s.count->text, "1");
    // The button covers x 10 to 130 and y 100 to 140, so both points lie on it.
    Click(s.canvas, {20, 110}, {30, 120});  // press and release on the button
    EXPECT_EQ(s.count->text, "2");
    Click(s.canvas, {20, 110}, {500, 500});  // released elsewhere: no click
    Click(s.canvas, {500, 500}, {20, 110});  // pressed elsewhere: no click
    EXPECT_EQ(s.count->text, "2");
}

TEST(Widgets, ButtonsThatAreOffOrHiddenDoNotFire) {
    Screen s;
    s.button->interactable = false;
    EXPECT_FALSE(s.button->Tap());
    Click(s.canvas, {20, 110}, {20, 110});
    // Switched on again first, so that the hidden parent is the only reason left for the next Tap
    // to fail.
    s.button->interactable = true;
    s.canvas.root.SetActive(false);  // a hidden parent hides the button
    EXPECT_FALSE(s.button->Tap());
    EXPECT_EQ(s.taps, 0);
}

TEST(Widgets, ReplacedListenersRunAlone) {
    Screen s;
    int other = 0;
    // Drops the listener that Screen's constructor added, which is why taps stays at 0 below.
    s.button->onClick.RemoveAllListeners();
    s.button->onClick.AddListener([&] { ++other; });
    s.button->Tap();
    EXPECT_EQ(other, 1);
    EXPECT_EQ(s.taps, 0);
}

TEST(Widgets, TheTopmostButtonTakesTheClick) {
    Screen s;
    int below = 0, above = 0;
    auto& under = s.canvas.root.Add<Button>("under");
    under.SetRect(300, 300, 100, 100);
    under.onClick.AddListener([&] { ++below; });
    auto& over = s.canvas.root.Add<Button>("over");
    over.SetRect(350, 350, 100, 100);
    over.onClick.AddListener([&] { ++above; });
    s.canvas.Layout(800, 600);
    // {360, 360} lies in both boxes and goes to the button added later; {310, 310} lies only in
    // the first one.
    Click(s.canvas, {360, 360}, {360, 360});
    Click(s.canvas, {310, 310}, {310, 310});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);
    EXPECT_TRUE(s.canvas.PointerOverWidget({360, 360}));
    // This point is on the canvas but outside the label and the buttons, so the root alone does
    // not count as a widget under the pointer.
    EXPECT_FALSE(s.canvas.PointerOverWidget({700, 20}));
}

TEST(Widgets, AnchorsPlaceBoxesInTheirParent) {
    Canvas canvas;
    auto& panel = canvas.root.Add<Widget>("panel");
    // Anchors are fractions of the parent and offsets are added in pixels. In 800 by 600 the low
    // corner is {0 + 10, 600 - 100} and the high one {800 - 10, 600 + 0}, giving a box of 780 by
    // 100 at {10, 500}. The child's 5, 5 then counts from that corner.
    panel.anchorMin = {0, 1};
    panel.anchorMax = {1, 1};
    panel.offsetMin = {10, -100};
    panel.offsetMax = {-10, 0};
    auto& corner = panel.Add<Widget>("corner");
    corner.SetRect(5, 5, 20, 30);
    canvas.Layout(800, 600);
    EXPECT_EQ(panel.ScreenRect(), (RectF{10, 500, 780, 100}));
    EXPECT_EQ(corner.ScreenRect(), (RectF{15, 505, 20, 30}));
}

// The list takes ownership of the returned row. The tests look up its parts by the names "name"
// and "show", so these must match.
std::unique_ptr<Widget> RowTemplate() {
    auto row = std::make_unique<Widget>("row");
    row->SetRect(0, 0, 100, 30);
    row->Add<Label>("name").Stretch();
    auto& show = row->Add<Button>("show");
    show.SetRect(0, 0, 20, 20);
    return row;
}

TEST(ScrollLists, BuildAHundredRowsFromTheTemplate) {
    Canvas canvas;
    auto& list = canvas.root.Add<ScrollList>("list");
    list.SetRect(0, 0, 300, 200);
    list.spacing = 10;
    list.SetRowTemplate(RowTemplate());
    std::vector<int> shown;
    for (int i = 0; i < 100; ++i) {
        Widget& row = list.AddRow();
        row.Find<Label>("name")->text = "Country " + std::to_string(i);
        // The index is captured by value because the loop variable is gone by the time the button
        // is tapped.
        row.Find<Button>("show")->onClick.AddListener([&shown, i] { shown.push_back(i); });
    }
    ASSERT_EQ(list.RowCount(), 100u);
    EXPECT_FALSE(list.RowTemplate()->IsActiveSelf());
    // Rows are copies, so text set on them leaves the template empty; the template itself is
    // switched off.
    EXPECT_EQ(list.RowTemplate()->Find<Label>("name")->text, "");
    EXPECT_EQ(list.Row(42).Find<Label>("name")->text, "Country 42");
    list.Row(42).Find<Button>("show")->Tap();
    EXPECT_EQ(shown, std::vector<int>{42});

    canvas.Layout(800, 600);
    EXPECT_FLOAT_EQ(list.Row(0).ScreenRect().y, 0);
    // Each row takes 30 plus 10 of spacing, so row 3 starts at 3 * 40 = 120.
    EXPECT_FLOAT_EQ(list.Row(3).ScreenRect().y, 120);
    EXPECT_FLOAT_EQ(list.Row(3).ScreenRect().width, 300);  // rows take the list's width
    // Spacing counts only between rows, 99 gaps for 100 rows: 3990 in all.
    EXPECT_FLOAT_EQ(list.ContentHeight(), 100 * 30 + 99 * 10);

    // The wheel scrolls within the content; rows outside the list take no clicks.
    Input input;
    input.SetPointer({50, 50});
    // Far more than the list can scroll, so the offset stops at 3990 - 200 = 3790, where the last
    // row meets the list's lower edge.
    input.AddScroll(-1000);
    canvas.HandleInput(input);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), list.ContentHeight() - 200);
    list.ScrollToTop();
    canvas.Layout(800, 600);
    // Row 10 would lie at y 400, but the list ends at 200 and cuts it off.
    EXPECT_FALSE(canvas.PointerOverWidget({50, 400}));

    list.ClearRows();
    EXPECT_EQ(list.RowCount(), 0u);
    EXPECT_EQ(list.AddRow().Find<Label>("name")->text, "");
}

TEST(ScrollLists, ACopiedListKeepsItsOwnContentAndTemplate) {
    ScrollList list("list");
    list.SetRowTemplate(RowTemplate());
    list.AddRow();
    // Clone returns a base pointer; the cast below holds because the object copied is a
    // ScrollList. The count of 1 shows that the copied row is neither lost nor doubled.
    auto copy = list.Clone();
    auto& copied = static_cast<ScrollList&>(*copy);
    EXPECT_EQ(copied.RowCount(), 1u);
    copied.AddRow();
    EXPECT_EQ(copied.RowCount(), 2u);
    EXPECT_EQ(list.RowCount(), 1u);
    EXPECT_NE(copied.RowTemplate(), list.RowTemplate());
}

TEST(InputFields, TakeTypedTextOfAnyScript) {
    InputField field;
    std::vector<std::string> changes;
    field.onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    field.characterLimit = 4;
    // The limit counts characters, not bytes: the four that are kept take 1 + 2 + 3 + 4 = 10
    // bytes.
    field.Type("a\u00e9\u4e2d\t\U0001F600z");  // the tab is dropped, the fifth character cut
    EXPECT_EQ(field.text, "a\u00e9\u4e2d\U0001F600");
    field.Backspace();  // removes the whole four-byte character
    EXPECT_EQ(field.text, "a\u00e9\u4e2d");
    field.Backspace();
    EXPECT_EQ(field.text, "a\u00e9");
    // One change for the whole Type call and one for each Backspace.
    EXPECT_EQ(changes.size(), 3u);
    field.maskCharacters = true;
    // One bullet for each character, so the two-byte second letter gives one, not two.
    EXPECT_EQ(field.DisplayText(), "\u2022\u2022");
    field.interactable = false;
    field.Type("x");
    EXPECT_EQ(field.text, "a\u00e9");
}

TEST(InputFields, TheFocusedFieldGetsTheKeyboard) {
    Canvas canvas;
    auto& email = canvas.root.Add<InputField>("email");
    email.SetRect(0, 0, 200, 30);
    auto& code = canvas.root.Add<InputField>("code");
    code.SetRect(0, 50, 200, 30);
    std::string ended;
    email.onEndEdit.AddListener([&](const std::string& t) { ended = t; });
    canvas.Layout(800, 600);
    Click(canvas, {10, 10}, {10, 10});
    EXPECT_EQ(canvas.FocusedField(), &email);
    Input input;
    input.AddText("\u0645\u0631\u062D\u0628\u0627");
    canvas.HandleInput(input);
    // Starts a new frame so that the text is not typed a second time: five letters less one leaves
    // four.
    input.BeginFrame();
    input.PressKey(Key::Backspace);
    canvas.HandleInput(input);
    EXPECT_EQ(email.text, "\u0645\u0631\u062D\u0628");
    // Moving the focus ends the first field's edit, which hands its text to onEndEdit.
    Click(canvas, {10, 60}, {10, 60});
    EXPECT_EQ(canvas.FocusedField(), &code);
    EXPECT_EQ(ended, email.text);
    EXPECT_EQ(code.text, "");
}

TEST(Sliders, KeepTheirValueInRange) {
    Slider slider;
    slider.minValue = 0;
    slider.maxValue = 100;
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    slider.SetValue(55);
    slider.SetValue(55);
    slider.SetValue(250);
    slider.SetValue(-3);
    // The repeated 55 is not reported, and 250 and -3 are heard as the limits they were held to.
    EXPECT_EQ(heard, (std::vector<float>{55, 100, 0}));
    slider.wholeNumbers = true;
    slider.SetValue(24.6f);
    EXPECT_FLOAT_EQ(slider.Value(), 25);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.25f);
}

}  // namespace

// The look of a frame changes with what would be drawn differently, and only with that.
TEST(Looks, FollowWhatIsDrawn) {
    platform::Canvas canvas;
    auto& label = canvas.root.Add<platform::Label>("Text");
    label.SetRect(0, 0, 100, 20);
    auto& hidden = canvas.root.Add<platform::Label>("Hidden");
    hidden.SetActive(false);
    canvas.Layout(320, 200);
    const auto look = [&] { return platform::LookOf(canvas); };
    const std::uint64_t before = look();
    EXPECT_EQ(look(), before);
    hidden.text = "not shown";
    EXPECT_EQ(look(), before) << "a hidden widget draws nothing";
    // The changes add up in this order, each compared with the look just before it; the last one
    // brings up the widget whose text was changed while hidden.
    const std::vector<std::function<void()>> changes = {
        [&] { label.text = "other"; },
        [&] { label.style.color = platform::Color::White(); },
        [&] { label.SetRect(5, 0, 100, 20), canvas.Layout(320, 200); },
        [&] { hidden.SetActive(true); },
    };
    for (const auto& change : changes) {
        const std::uint64_t was = look();
        change();
        EXPECT_NE(look(), was);
    }

    platform::TileMap map;
    platform::Camera camera;
    platform::TileLayer& layer = map.Layer(platform::MapLayer::Text);
    const auto tile = std::make_shared<platform::Tile>();
    layer.SetTile({1, 1, 0}, tile);
    const std::uint64_t shown = platform::LookOf(map, camera);
    layer.SetColor({1, 1, 0}, tile->color);
    EXPECT_EQ(platform::LookOf(map, camera), shown) << "the colour it had";
    layer.SetColor({1, 1, 0}, tile->color.WithAlpha(0));
    EXPECT_NE(platform::LookOf(map, camera), shown);
    // Taken after the tint, so that the camera's move is the only difference in the next
    // comparison.
    const std::uint64_t tinted = platform::LookOf(map, camera);
    camera.Pan({1, 0});
    EXPECT_NE(platform::LookOf(map, camera), tinted);
}
