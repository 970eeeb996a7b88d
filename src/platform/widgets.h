#pragma once
// The retained widget tree of the screens: groups, labels, images, raw images, buttons, sliders,
// scroll lists and input fields. Headless it is plain data (a test taps a button and reads a
// label); the back end lays it out each frame, draws it and feeds it the pointer and the keys.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/text.h"
#include "platform/texture.h"

namespace platform {

// A list of listeners; invoking calls a copy, so a listener may change the list.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }
    void Invoke(Args... args) const {
        const auto copy = listeners_;
        for (const auto& l : copy) l(args...);
    }

private:
    std::vector<Listener> listeners_;
};

enum class WidgetKind { Group, Label, Image, RawImage, Button, Slider, ScrollList, InputField };

class Widget {
public:
    explicit Widget(std::string name = {}) : name(std::move(name)) {}
    virtual ~Widget() = default;
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    virtual WidgetKind Kind() const { return WidgetKind::Group; }

    std::string name;
    // Place in the parent: anchors are fractions of the parent's box (0,0 its top left), offsets
    // are pixels from the anchored points to this box's top left and bottom right corners.
    Vec2 anchorMin, anchorMax, offsetMin, offsetMax;
    Color background = Color::Clear();  // a plain box behind the content (panels, rows)
    float cornerRadius = 0;             // rounds the background's and a button face's corners
    // A press on this box goes no further down, also where nothing on it takes the pointer (the
    // backdrop of a modal pop-up).
    bool blocksPointer = false;

    // A box at x, y of the parent's top left, w x h pixels.
    Widget& SetRect(float x, float y, float w, float h);
    // Fills the parent, inset by some pixels on every side.
    Widget& Stretch(float inset = 0);
    // The box on the screen, as the last layout placed it.
    const RectF& ScreenRect() const { return rect_; }

    bool IsActiveSelf() const { return active_; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active) { active_ = active; }

    Widget* Parent() const { return parent_; }
    template <class T, class... A>
    T& Add(A&&... args) {
        auto child = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *child;
        AddChild(std::move(child));
        return ref;
    }
    Widget& AddChild(std::unique_ptr<Widget> child);
    // Removes and destroys one child (nothing when it is not a child).
    void RemoveChild(const Widget& child);
    void DestroyChildren();
    // Moves this widget to the end of its parent's children, so it is drawn over its siblings.
    void SetAsLastSibling();
    const std::vector<std::unique_ptr<Widget>>& Children() const { return children_; }

    // The first widget of that name below this one, depth first.
    Widget* Find(std::string_view widgetName);
    template <class T>
    T* Find(std::string_view widgetName) {
        return dynamic_cast<T*>(Find(widgetName));
    }
    bool Contains(const Widget* widget) const;

    // A deep copy of this widget and everything below it, listeners included.
    std::unique_ptr<Widget> Clone() const;

    // Places this widget and its children inside the parent's box.
    void Layout(const RectF& parentBox);

protected:
    virtual std::unique_ptr<Widget> CloneSelf() const;
    // After the children were copied: points the copy's own references at its copied children.
    virtual void RebindAfterClone(const Widget& /*source*/) {}
    void CopyBaseTo(Widget& other) const;
    virtual void LayoutChildren();
    std::size_t IndexOfChild(const Widget* child) const;

    RectF rect_;

private:
    Widget* parent_ = nullptr;
    bool active_ = true;
    std::vector<std::unique_ptr<Widget>> children_;
};

class Label : public Widget {
public:
    using Widget::Widget;
    WidgetKind Kind() const override { return WidgetKind::Label; }
    std::string text;
    TextStyle style;

protected:
    std::unique_ptr<Widget> CloneSelf() const override;
};

class Image : public Widget {
public:
    using Widget::Widget;
    WidgetKind Kind() const override { return WidgetKind::Image; }
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::White();
    bool preserveAspect = true;
    // The picture at a resource path ("Images/flags/flag_4"); none when the path names none.
    void SetPicture(std::string_view path);

protected:
    std::unique_ptr<Widget> CloneSelf() const override;
};

class RawImage : public Widget {
public:
    using Widget::Widget;
    WidgetKind Kind() const override { return WidgetKind::RawImage; }
    std::shared_ptr<const Texture> texture;
    // The part of the texture shown, in texture coordinates 0..1 with the origin at the bottom left.
    RectF uvRect{0, 0, 1, 1};
    Color color = Color::White();

protected:
    std::unique_ptr<Widget> CloneSelf() const override;
};

class Button : public Widget {
public:
    using Widget::Widget;
    WidgetKind Kind() const override { return WidgetKind::Button; }
    bool interactable = true;
    Event<> onClick;
    std::shared_ptr<const Sprite> sprite;  // optional face; else the colours below
    // The face in its four states: normal, under the pointer, held down, not interactable.
    Color normalColor{236, 236, 236, 255};
    Color hoverColor{246, 246, 246, 255};
    Color pressedColor{210, 210, 210, 255};
    Color disabledColor{160, 160, 160, 200};
    // A click: runs the listeners when the button is shown and interactable.
    bool Tap();
    // The first label below the button (its caption), or none.
    Label* Caption();

protected:
    std::unique_ptr<Widget> CloneSelf() const override;
};

class Slider : public Widget {
public:
    using Widget::Widget;
    WidgetKind Kind() const override { return WidgetKind::Slider; }
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = false;  // most sliders of the game only show progress
    Color fillColor{60, 160, 80, 255};
    Color backColor{50, 50, 50, 255};
    Event<float> onValueChanged;
    float Value() const { return value_; }
    // Clamped to the range (rounded for whole numbers); listeners hear changes only.
    void SetValue(float value);
    // 0..1 of the range.
    float NormalizedValue() const;

protected:
    std::unique_ptr<Widget> CloneSelf() const override;

private:
    float value_ = 0;
};

// A vertical list whose rows are copies of a template, stacked top to bottom inside a content box.
class ScrollList : public Widget {
public:
    explicit ScrollList(std::string name = {});
    WidgetKind Kind() const override { return WidgetKind::ScrollList; }

    float spacing = 0;
    float padding = 0;
    float scrollStep = 40;  // pixels per wheel notch
    // The bar drawn at the list's edge while its rows do not all fit: the right edge, or the left
    // one in a mirrored layout.
    Color scrollBarColor{200, 200, 200, 160};
    float scrollBarWidth = 6;
    bool scrollBarAtLeft = false;

    // The row template (kept hidden; rows are copies of it).
    void SetRowTemplate(std::unique_ptr<Widget> row);
    Widget* RowTemplate() const { return template_; }
    // A new row copied from the template, shown, at the end of the list.
    Widget& AddRow();
    void ClearRows();
    std::size_t RowCount() const;
    Widget& Row(std::size_t index) const;
    Widget& Content() const { return *content_; }

    // Scroll offset in pixels from the top (0 shows the first row).
    float ScrollOffset() const { return scroll_; }
    void ScrollToTop() { scroll_ = 0; }
    void ScrollBy(float pixels);
    float ContentHeight() const;

protected:
    std::unique_ptr<Widget> CloneSelf() const override;
    void RebindAfterClone(const Widget& source) override;
    void LayoutChildren() override;

private:
    struct Bare {};
    ScrollList(std::string name, Bare) : Widget(std::move(name)) {}
    Widget* content_ = nullptr;
    Widget* template_ = nullptr;
    float scroll_ = 0;
};

class InputField : public Widget {
public:
    using Widget::Widget;
    WidgetKind Kind() const override { return WidgetKind::InputField; }
    std::string text;
    std::string placeholder;
    TextStyle style;
    bool interactable = true;
    bool maskCharacters = false;  // passwords show as dots
    int characterLimit = 0;       // 0: no limit (counted in characters, not bytes)
    Color fieldColor{255, 255, 255, 255};
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    // Typed text (UTF-8), cut at the limit; ignored when not interactable.
    void Type(std::string_view utf8);
    void Backspace();
    void SetText(std::string value);
    // What the field shows: the text, dots for a masked one.
    std::string DisplayText() const;

protected:
    std::unique_ptr<Widget> CloneSelf() const override;
};

// The root of a screen tree, with the pointer and keyboard routing of the widgets.
class Canvas {
public:
    Widget root{"Canvas"};
    // Window pixels per canvas unit: the tree is laid out in units of a window `scale` times
    // smaller, and the pointer is taken into those units.
    float scale = 1;

    // Lays the whole tree out on a window of that size in pixels.
    void Layout(float width, float height);
    // Hands the frame's input to the widgets: presses, clicks, drags of sliders, wheel over
    // scroll lists, focus and typing of input fields.
    void HandleInput(const Input& input);
    // Whether the pointer (window pixels) is over a shown widget that takes it (the map then
    // leaves it alone).
    bool PointerOverWidget(Vec2 pointer) const;
    // The interactable widget a press at the pointer (window pixels) would reach, or none: what a
    // headless player asks before it presses a button the way a person would.
    const Widget* InteractiveAt(Vec2 pointer) const;
    InputField* FocusedField() const;
    void Focus(InputField* field);
    // The interactive widget under the pointer, and the one held down, as the last input left them.
    const Widget* Hovered() const;
    const Widget* Pressed() const;

private:
    Widget* HitTest(Widget& widget, Vec2 p, bool (*accept)(const Widget&)) const;
    Vec2 ToUnits(Vec2 windowPoint) const;
    Widget* pressed_ = nullptr;
    Widget* hovered_ = nullptr;
    InputField* focused_ = nullptr;
};

}  // namespace platform
