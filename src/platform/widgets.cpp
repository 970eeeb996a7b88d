/*
 * Lays out a tree of widgets, clones it, and turns pointer and keyboard input into changes and
 * callbacks. Parents own their children, and Layout runs from the root down, turning anchors and
 * offsets into rectangles. The canvas hit-tests those same rectangles, so input is judged against
 * the last layout. It remembers the hovered, pressed and focused widgets as plain pointers and
 * looks them up in the tree again before handing them out, since widgets can be removed in
 * between.
 */
#include "platform/widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/pictures.h"

namespace platform {
namespace {
// Length of the UTF-8 sequence that starts with this byte (1 for stray bytes).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}
std::size_t CountCharacters(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i += SequenceLength(static_cast<unsigned char>(s[i]))) ++n;
    return n;
}
}  // namespace

// ---- Widget ----

Widget& Widget::SetRect(float x, float y, float w, float h) {
    anchorMin = anchorMax = {0, 0};
    offsetMin = {x, y};
    offsetMax = {x + w, y + h};
    return *this;
}

// The far offsets are negative because they count from the parent's right and bottom edges: with
// inset 10 in a parent 200 wide, the widget runs from 10 to 190.
Widget& Widget::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    offsetMin = {inset, inset};
    offsetMax = {-inset, -inset};
    return *this;
}

bool Widget::IsActiveInHierarchy() const {
    for (const Widget* w = this; w; w = w->parent_)
        if (!w->active_) return false;
    return true;
}

Widget& Widget::AddChild(std::unique_ptr<Widget> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    return *children_.back();
}

void Widget::RemoveChild(const Widget& child) {
    std::erase_if(children_, [&](const std::unique_ptr<Widget>& c) { return c.get() == &child; });
}

void Widget::DestroyChildren() { children_.clear(); }

// Later siblings are hit first by Canvas::HitTest, so this brings the widget to the front for the
// pointer. The rotation keeps the order of the others.
void Widget::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (it != siblings.end()) std::rotate(it, it + 1, siblings.end());
}

Widget* Widget::Find(std::string_view widgetName) {
    for (auto& child : children_) {
        if (child->name == widgetName) return child.get();
        if (Widget* found = child->Find(widgetName)) return found;
    }
    return nullptr;
}

// Compares addresses and does not read through the argument, so the canvas can ask about a widget
// that may already be destroyed. Null is not found.
bool Widget::Contains(const Widget* widget) const {
    if (widget == this) return true;
    for (const auto& child : children_)
        if (child->Contains(widget)) return true;
    return false;
}

std::size_t Widget::IndexOfChild(const Widget* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return i;
    return children_.size();
}

void Widget::CopyBaseTo(Widget& other) const {
    other.name = name;
    other.anchorMin = anchorMin;
    other.anchorMax = anchorMax;
    other.offsetMin = offsetMin;
    other.offsetMax = offsetMax;
    other.background = background;
    other.cornerRadius = cornerRadius;
    other.blocksPointer = blocksPointer;
    other.active_ = active_;
    other.rect_ = rect_;
}

std::unique_ptr<Widget> Widget::CloneSelf() const {
    auto copy = std::make_unique<Widget>();
    CopyBaseTo(*copy);
    return copy;
}

// Children are added in their original order before RebindAfterClone runs, because ScrollList
// finds its parts in the copy by their index.
std::unique_ptr<Widget> Widget::Clone() const {
    auto copy = CloneSelf();
    for (const auto& child : children_) copy->AddChild(child->Clone());
    copy->RebindAfterClone(*this);
    return copy;
}

// Anchors are fractions of the parent, with the offsets added on top. A box whose edges cross gets
// size 0 instead of a negative one. The descent goes through LayoutChildren, which ScrollList
// replaces with its own.
void Widget::Layout(const RectF& parent) {
    const float left = parent.x + anchorMin.x * parent.width + offsetMin.x;
    const float top = parent.y + anchorMin.y * parent.height + offsetMin.y;
    const float right = parent.x + anchorMax.x * parent.width + offsetMax.x;
    const float bottom = parent.y + anchorMax.y * parent.height + offsetMax.y;
    rect_ = {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    LayoutChildren();
}

void Widget::LayoutChildren() {
    for (auto& child : children_) child->Layout(rect_);
}

// ---- leaves ----

#define GRIDFRONT_CLONE(Type, ...)                  \
    std::unique_ptr<Widget> Type::CloneSelf() const { \
        auto copy = std::make_unique<Type>();       \
        CopyBaseTo(*copy);                          \
        __VA_ARGS__                                 \
        return copy;                                \
    }

// Each leaf type names here the fields that CopyBaseTo does not know; one that is not listed keeps
// its default in the copy. Callbacks are copied too, and the slider's value_ is set directly, so
// cloning does not fire onValueChanged.
GRIDFRONT_CLONE(Label, copy->text = text; copy->style = style;)
GRIDFRONT_CLONE(Image, copy->sprite = sprite; copy->color = color; copy->preserveAspect = preserveAspect;)
GRIDFRONT_CLONE(RawImage, copy->texture = texture; copy->uvRect = uvRect; copy->color = color;)
GRIDFRONT_CLONE(Button, copy->interactable = interactable; copy->onClick = onClick; copy->sprite = sprite;
                copy->normalColor = normalColor; copy->hoverColor = hoverColor; copy->pressedColor = pressedColor;
                copy->disabledColor = disabledColor;)
GRIDFRONT_CLONE(Slider, copy->minValue = minValue; copy->maxValue = maxValue; copy->wholeNumbers = wholeNumbers;
                copy->interactable = interactable; copy->fillColor = fillColor; copy->backColor = backColor;
                copy->onValueChanged = onValueChanged; copy->value_ = value_;)
GRIDFRONT_CLONE(InputField, copy->text = text; copy->placeholder = placeholder; copy->style = style;
                copy->interactable = interactable; copy->maskCharacters = maskCharacters;
                copy->characterLimit = characterLimit; copy->fieldColor = fieldColor;
                copy->onValueChanged = onValueChanged; copy->onEndEdit = onEndEdit;)
#undef GRIDFRONT_CLONE

void Image::SetPicture(std::string_view path) { sprite = Pictures::GetSprite(path); }

bool Button::Tap() {
    if (!interactable || !IsActiveInHierarchy()) return false;
    onClick.Invoke();
    return true;
}

// Walks the descendants in tree order with a stack of its own. Children are pushed last to first,
// so that the first one is popped next.
Label* Button::Caption() {
    std::vector<Widget*> stack;
    for (auto it = Children().rbegin(); it != Children().rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        Widget* w = stack.back();
        stack.pop_back();
        if (auto* label = dynamic_cast<Label*>(w)) return label;
        for (auto it = w->Children().rbegin(); it != w->Children().rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

// The ends may be given in reverse order. An unchanged value returns early without a callback, and
// value_ is stored before the listeners run.
void Slider::SetValue(float value) {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    float v = std::clamp(value, lo, hi);
    if (wholeNumbers) v = std::nearbyint(v);
    if (v == value_) return;
    value_ = v;
    onValueChanged.Invoke(v);
}

// Works for a reversed range as well: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

// Collects what is accepted first and reports it with one onValueChanged. The limit counts
// characters, not bytes, and 0 or less means none: with a limit of 5, typing defg after abc leaves
// abcde.
void InputField::Type(std::string_view utf8) {
    if (!interactable || utf8.empty()) return;
    std::string typed;
    std::size_t count = CountCharacters(text);
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t len = std::min(SequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) break;
        if (c >= 0x20 && c != 0x7F) {  // no control characters in a one-line field
            typed.append(utf8.substr(i, len));
            ++count;
        }
        i += len;
    }
    if (typed.empty()) return;
    text += typed;
    onValueChanged.Invoke(text);
}

void InputField::Backspace() {
    if (!interactable || text.empty()) return;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte, so a whole character
    // goes: for C3 A9 the cut moves from A9 to C3.
    std::size_t cut = text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.erase(cut);
    onValueChanged.Invoke(text);
}

// Unlike Type, this ignores interactable and characterLimit and reports even an unchanged text.
void InputField::SetText(std::string value) {
    text = std::move(value);
    onValueChanged.Invoke(text);
}

std::string InputField::DisplayText() const {
    if (!maskCharacters) return text;
    std::string dots;
    for (std::size_t n = CountCharacters(text); n > 0; --n) dots += "\u2022";
    return dots;
}

// ---- ScrollList ----

ScrollList::ScrollList(std::string name) : Widget(std::move(name)) {
    content_ = &Add<Widget>("Content");
    content_->Stretch();
}

// Uses the Bare constructor in place of the one that adds Content, since Clone copies the source's
// children, Content among them. RebindAfterClone then points content_ and template_ at the copies.
std::unique_ptr<Widget> ScrollList::CloneSelf() const {
    auto copy = std::unique_ptr<ScrollList>(new ScrollList(name, Bare{}));
    CopyBaseTo(*copy);
    copy->spacing = spacing;
    copy->padding = padding;
    copy->scrollStep = scrollStep;
    copy->scrollBarColor = scrollBarColor;
    copy->scrollBarWidth = scrollBarWidth;
    copy->scroll_ = scroll_;
    return copy;
}

// Needs both child lists in the same order. With no template, IndexOfChild returns the child
// count, the test fails and template_ is left alone.
void ScrollList::RebindAfterClone(const Widget& source) {
    const auto& from = static_cast<const ScrollList&>(source);
    const std::size_t contentIndex = from.IndexOfChild(from.content_);
    const std::size_t templateIndex = from.IndexOfChild(from.template_);
    if (contentIndex < Children().size()) content_ = Children()[contentIndex].get();
    if (templateIndex < Children().size()) template_ = Children()[templateIndex].get();
}

// The template lives beside the content, not in it, so it does not count as a row and ClearRows
// leaves it. Being inactive keeps it from being hit, and AddRow has to switch its clone back on.
// The row must not be null.
void ScrollList::SetRowTemplate(std::unique_ptr<Widget> row) {
    if (template_) RemoveChild(*template_);
    row->SetActive(false);
    template_ = &AddChild(std::move(row));
}

Widget& ScrollList::AddRow() {
    std::unique_ptr<Widget> row = template_ ? template_->Clone() : std::make_unique<Widget>("Row");
    row->SetActive(true);
    return content_->AddChild(std::move(row));
}

void ScrollList::ClearRows() {
    content_->DestroyChildren();
    scroll_ = 0;
}

std::size_t ScrollList::RowCount() const { return content_->Children().size(); }

Widget& ScrollList::Row(std::size_t index) const { return *content_->Children().at(index); }

// Reads heights from the offsets, so it needs no layout beforehand. Padding counts twice and
// spacing falls between active rows: three rows of 20 with padding 4 and spacing 2 give 8 + 60 + 4
// = 72.
float ScrollList::ContentHeight() const {
    float h = padding * 2;
    bool first = true;
    for (const auto& row : content_->Children()) {
        if (!row->IsActiveSelf()) continue;
        if (!first) h += spacing;
        h += row->offsetMax.y - row->offsetMin.y;
        first = false;
    }
    return h;
}

// Content of 72 in a box of 50 can scroll by at most 22; shorter content stays at 0.
void ScrollList::ScrollBy(float pixels) {
    const float limit = std::max(0.0f, ContentHeight() - rect_.height);
    scroll_ = std::clamp(scroll_ + pixels, 0.0f, limit);
}

void ScrollList::LayoutChildren() {
    // The list may have shrunk since the last scroll.
    scroll_ = std::clamp(scroll_, 0.0f, std::max(0.0f, ContentHeight() - rect_.height));
    for (const auto& child : Children())
        if (child.get() != content_) child->Layout(rect_);
    // This also lays out the rows against the whole box; the loop below then puts the active ones
    // in their slots, so it must come second.
    content_->Layout(rect_);
    float y = rect_.y + padding - scroll_;
    for (const auto& row : content_->Children()) {
        if (!row->IsActiveSelf()) continue;
        const float h = row->offsetMax.y - row->offsetMin.y;
        // Rows take the list's width; their own height comes from the template.
        const RectF slot{rect_.x + padding, y, std::max(0.0f, rect_.width - padding * 2), h};
        // The row's anchors and offsets are replaced just for this call and put back afterwards,
        // because ContentHeight and the next layout read the row's height from them.
        const Vec2 amin = row->anchorMin, amax = row->anchorMax, omin = row->offsetMin, omax = row->offsetMax;
        row->anchorMin = {0, 0};
        row->anchorMax = {1, 0};
        row->offsetMin = {0, 0};
        row->offsetMax = {0, h};
        row->Layout(slot);
        row->anchorMin = amin, row->anchorMax = amax, row->offsetMin = omin, row->offsetMax = omax;
        y += h + spacing;
    }
}

// ---- Canvas ----

namespace {
bool Interactive(const Widget& w) {
    switch (w.Kind()) {
        case WidgetKind::Button: return static_cast<const Button&>(w).interactable;
        case WidgetKind::Slider: return static_cast<const Slider&>(w).interactable;
        case WidgetKind::InputField: return static_cast<const InputField&>(w).interactable;
        default: return false;
    }
}
bool IsScrollList(const Widget& w) { return w.Kind() == WidgetKind::ScrollList; }
// A disabled button still takes the pointer here, though Interactive refuses it.
bool TakesPointer(const Widget& w) {
    return Interactive(w) || IsScrollList(w) || w.background.a > 0 || w.Kind() == WidgetKind::Button ||
           w.Kind() == WidgetKind::Image || w.Kind() == WidgetKind::RawImage;
}
}  // namespace

// Widgets are laid out in units, not pixels: a window 1920 wide at scale 2 gives the root 960. A
// scale of 0 or less counts as 1, here and in ToUnits.
void Canvas::Layout(float width, float height) {
    const float k = scale > 0 ? scale : 1;
    root.Stretch();
    root.Layout({0, 0, width / k, height / k});
}

Vec2 Canvas::ToUnits(Vec2 windowPoint) const { return scale > 0 ? windowPoint * (1 / scale) : windowPoint; }

const Widget* Canvas::Hovered() const { return hovered_ && root.Contains(hovered_) ? hovered_ : nullptr; }
const Widget* Canvas::Pressed() const { return pressed_ && root.Contains(pressed_) ? pressed_ : nullptr; }

// Tries children last to first and before the widget itself. Outside a scroll list they are tried
// even when the point misses their parent. Because a blocking box is returned without passing
// accept, callers that need a certain kind must test the result again.
Widget* Canvas::HitTest(Widget& widget, Vec2 p, bool (*accept)(const Widget&)) const {
    if (!widget.IsActiveSelf()) return nullptr;
    const bool inside = widget.ScreenRect().Contains(p.x, p.y);
    // A scroll list clips its rows: nothing outside its box is hit.
    if (IsScrollList(widget) && !inside) return nullptr;
    const auto& children = widget.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Widget* hit = HitTest(**it, p, accept)) return hit;
    // A blocking box answers for itself, so nothing under it is reached.
    return inside && (accept(widget) || widget.blocksPointer) ? &widget : nullptr;
}

bool Canvas::PointerOverWidget(Vec2 pointer) const {
    return HitTest(const_cast<Widget&>(root), ToUnits(pointer), TakesPointer) != nullptr;
}

const Widget* Canvas::InteractiveAt(Vec2 pointer) const {
    const Widget* hit = HitTest(const_cast<Widget&>(root), ToUnits(pointer), Interactive);
    return hit && Interactive(*hit) ? hit : nullptr;
}

// Tree membership is tested first, as the other tests read through the pointer. focused_ itself is
// kept, so a field that is hidden and shown again has the focus back.
InputField* Canvas::FocusedField() const {
    if (focused_ && (!root.Contains(focused_) || !focused_->IsActiveInHierarchy() || !focused_->interactable))
        return nullptr;
    return focused_;
}

// The old field gets its onEndEdit before the focus moves; focusing the same field again does not
// fire it.
void Canvas::Focus(InputField* field) {
    InputField* was = FocusedField();
    if (was && was != field) was->onEndEdit.Invoke(was->text);
    focused_ = field;
}

void Canvas::HandleInput(const Input& input) {
    const Vec2 p = ToUnits(input.PointerPosition());
    // What a blocking box stops is nothing for the widgets under it.
    const auto interactiveAt = [&](Vec2 at) {
        Widget* hit = HitTest(root, at, Interactive);
        return hit && Interactive(*hit) ? hit : nullptr;
    };
    if (pressed_ && !root.Contains(pressed_)) pressed_ = nullptr;
    hovered_ = interactiveAt(p);
    if (input.GetMouseButtonDown(MouseButton::Primary)) {
        pressed_ = interactiveAt(p);
        // A press on anything but an input field, empty space included, ends the editing.
        Focus(pressed_ && pressed_->Kind() == WidgetKind::InputField ? static_cast<InputField*>(pressed_) : nullptr);
    }
    // The slider follows the pointer even outside its box while the button is held, as pressed_
    // does not depend on hovering. Pointer x 150 on a slider at 100 with width 200 gives t = 0.25,
    // which is 2.5 in a range of 0 to 10.
    if (pressed_ && pressed_->Kind() == WidgetKind::Slider && input.GetMouseButton(MouseButton::Primary)) {
        auto* slider = static_cast<Slider*>(pressed_);
        const RectF& r = slider->ScreenRect();
        const float t = r.width > 0 ? std::clamp((p.x - r.x) / r.width, 0.0f, 1.0f) : 0;
        slider->SetValue(slider->minValue + t * (slider->maxValue - slider->minValue));
    }
    if (input.GetMouseButtonUp(MouseButton::Primary) && pressed_) {
        Widget* target = pressed_;
        // Cleared before Tap, so that a callback which removes the button leaves no stale pointer
        // here.
        pressed_ = nullptr;
        // A click is a press and a release on the same button.
        if (target->Kind() == WidgetKind::Button && target->ScreenRect().Contains(p.x, p.y))
            static_cast<Button*>(target)->Tap();
    }
    // A positive delta lowers the scroll offset, towards the first rows. HitTest may return a
    // blocking box, hence the second IsScrollList test.
    if (input.MouseScrollDelta() != 0) {
        if (Widget* list = HitTest(root, p, IsScrollList); list && IsScrollList(*list))
            static_cast<ScrollList*>(list)->ScrollBy(-input.MouseScrollDelta() * static_cast<ScrollList*>(list)->scrollStep);
    }
    // Text is taken before Return, so onEndEdit sees what was typed in the same call.
    if (InputField* field = FocusedField()) {
        if (!input.TextInput().empty()) field->Type(input.TextInput());
        if (input.GetKeyDown(Key::Backspace)) field->Backspace();
        if (input.GetKeyDown(Key::Return)) Focus(nullptr);
    }
}

}  // namespace platform
