#pragma once
// A screen's widgets as one table: each row names a widget, what kind it is, the part it sits in,
// its box there, its fixed text and its action, and the screen's field that keeps it. The
// constructor builds the table in order (a row sits in a row above it, in a widget of the
// screen's frame such as "Content" or "Foot", or in the root); every refresh pass fills the fixed
// texts before the screen's own Fill, which is left with what changes.
//
//   constexpr Part<MyScreen> kParts[] = {
//       {.name = "Choices", .kind = PartKind::Stack, .in = "Content", .box = Columns(0.6f, 1), .gap = kGap},
//       {.name = "MapButton", .kind = PartKind::Button, .in = "Choices", .box = Band(Edge::Top, kRowHeight),
//        .text = 10052, .caption = "MapButtonText", .action = &MyScreen::loadMenuSelectMap,
//        .button = &MyScreen::mapButton, .label = &MyScreen::MapButtonText},
//   };
//   BuildParts(*this, kParts);
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "screens/ui/layout.h"
#include "screens/ui/screen.h"

namespace gridfront {

enum class PartKind {
    Group,   // a plain box that holds others
    Panel,   // a box in the panel colour with rounded corners
    Bar,     // a square band in the panel colour that takes the pointer (the bars over the map)
    Text,    // a label in its text role
    Button,  // a button in its role, with a caption when it names one
    Image,
    List,   // a scroll list
    Stack,  // a layout::Stack of the rows that sit in it
};

template <class S>
struct Part {
    const char* name;
    PartKind kind = PartKind::Group;
    // The part it sits in, by name; the screen's root when none.
    const char* in = nullptr;
    layout::Box box = layout::Whole();
    // The fixed text of a Text part, or of a Button's caption (0: the screen fills it itself).
    int text = 0;
    theme::TextRole textRole = theme::TextRole::Body;
    bool longText = false;  // a body text of several lines (its line spacing changes right to left)
    // A Text part's (or caption's) alignment when the language reads left to right; the mirror
    // gives the other side. The role's alignment when none.
    std::optional<platform::TextAnchor> align = std::nullopt;
    theme::ButtonRole buttonRole = theme::ButtonRole::Normal;
    const char* caption = nullptr;  // a Button's caption label
    void (S::*action)() = nullptr;  // a Button's press (only while the screen is shown)
    // A Stack's line.
    layout::Stack::Axis axis = layout::Stack::Axis::Vertical;
    float gap = 0;
    layout::Stack::Align stackAlign = layout::Stack::Align::Start;
    // The screen's fields that keep the widget (and a Button's caption).
    platform::Widget* S::*widget = nullptr;
    platform::Label* S::*label = nullptr;
    platform::Button* S::*button = nullptr;
    platform::Image* S::*image = nullptr;
    platform::ScrollList* S::*list = nullptr;
};

// The widget-building side of the framework that the parts tables and menu-option tables use.
struct PartsBuilder {
    // One row of a table, without the screen's type.
    struct Design {
        const char* name;
        PartKind kind;
        const char* in;
        layout::Box box;
        int text;
        theme::TextRole textRole;
        bool longText;
        std::optional<platform::TextAnchor> align;
        theme::ButtonRole buttonRole;
        const char* caption;
        layout::Stack::Axis axis;
        float gap;
        layout::Stack::Align stackAlign;
    };
    // Builds one part under the one it names and returns it.
    static platform::Widget& Build(Screen& screen, const Design& design, std::function<void()> action);
    // The label's text is that id on every refresh pass.
    static void FixedText(Screen& screen, platform::Label& label, int textId);
    // A menu's row: a large button with its caption.
    static platform::Button& MenuRow(Screen& screen, platform::ScrollList& list, std::string name,
                                     std::function<void()> action, std::string captionName);
    static bool Exists(const Screen& screen, ScreenId target);

    template <class S>
    static void Build(S& screen, std::span<const Part<S>> parts) {
        for (const Part<S>& p : parts) {
            std::function<void()> action;
            if (p.action) action = [&screen, f = p.action] { (screen.*f)(); };
            platform::Widget& built = Build(screen,
                                            Design{p.name, p.kind, p.in, p.box, p.text, p.textRole, p.longText, p.align,
                                                   p.buttonRole, p.caption, p.axis, p.gap, p.stackAlign},
                                            std::move(action));
            if (p.widget) screen.*p.widget = &built;
            if (p.button) screen.*p.button = As<platform::Button>(&built, p.name);
            if (p.image) screen.*p.image = As<platform::Image>(&built, p.name);
            if (p.list) screen.*p.list = As<platform::ScrollList>(&built, p.name);
            if (p.label) {
                auto* button = dynamic_cast<platform::Button*>(&built);
                screen.*p.label = As<platform::Label>(button ? button->Caption() : &built, p.name);
            }
        }
    }

private:
    // A field of the wrong kind for its part (a table's mistake) stops the game at once.
    template <class W>
    static W* As(platform::Widget* built, const char* name) {
        auto* widget = dynamic_cast<W*>(built);
        if (!widget) Misbound(name);
        return widget;
    }
    [[noreturn]] static void Misbound(const char* name);
};

template <class S, std::size_t N>
void BuildParts(S& screen, const Part<S> (&parts)[N]) {
    PartsBuilder::Build(screen, std::span<const Part<S>>(parts));
}

}  // namespace gridfront
