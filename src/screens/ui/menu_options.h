#pragma once
// The options of a menu docked over the map, as one table: each option's name, the text id of
// its caption, the screen it opens or what it does, and when it is shown and can be chosen. The
// rows are built from the table in its order; every refresh pass writes their captions and shows
// and enables them. An option that opens a screen not in the game yet is shown, not interactable.
//
//   constexpr MenuOption<MyMenu> kOptions[] = {
//       {.name = "Market", .text = 10183, .opens = ScreenId::showGameMarket},
//       {.name = "PassTurn", .text = 10198, .action = &MyMenu::goPassTurn, .role = theme::ButtonRole::Main},
//       {.name = "SeekAndDestroyOnUnit", .text = 11001, .choose = &MyMenu::selectedWarAction, .value = 103,
//        .shown = &MyMenu::ForeignStack},
//   };
//   rows.Build(*this, *frame.list, kOptions);   // in the constructor (rows: a MenuRows field)
//   rows.Refresh();                             // in Fill
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "screens/ui/parts.h"

namespace gridfront {

template <class S>
struct MenuOption {
    // The row is "<name>Option", its caption "<name>Text".
    const char* name;
    int text;
    // The screen the option opens, through the common opening...
    std::optional<ScreenId> opens = std::nullopt;
    // ...or what it does instead...
    void (S::*action)() = nullptr;
    // ...or what it does with the option's value (a menu whose options differ by an id, such as
    // the war action each one launches).
    void (S::*choose)(int) = nullptr;
    int value = 0;
    // Interactable only while this holds (besides its screen being in the game); always when none.
    bool (S::*offered)() const = nullptr;
    // Shown only while this holds; always when none.
    bool (S::*shown)() const = nullptr;
    theme::ButtonRole role = theme::ButtonRole::Normal;
};

// The built rows of a menu's option table.
class MenuRows {
public:
    MenuRows() = default;
    // One row per option in the list, in table order. A press runs `press` with the option's
    // index when one is given (a menu that does something before every choice), else Choose.
    template <class S, std::size_t N>
    void Build(S& screen, platform::ScrollList& list, const MenuOption<S> (&table)[N],
               std::function<void(std::size_t)> press = {}) {
        screen_ = &screen;
        for (std::size_t i = 0; i < N; ++i) {
            const MenuOption<S>& option = table[i];
            Entry entry;
            entry.opens = option.opens;
            if (option.action) entry.action = [&screen, f = option.action] { (screen.*f)(); };
            if (option.choose) entry.action = [&screen, f = option.choose, v = option.value] { (screen.*f)(v); };
            if (option.offered) entry.offered = [&screen, f = option.offered] { return (screen.*f)(); };
            if (option.shown) entry.shown = [&screen, f = option.shown] { return (screen.*f)(); };
            const std::string name = option.name;
            std::function<void()> onPress = press ? std::function<void()>([press, i] { press(i); })
                                                  : std::function<void()>([this, i] { Choose(i); });
            entry.row = &PartsBuilder::MenuRow(screen, list, name + "Option", std::move(onPress), name + "Text");
            if (option.role != theme::ButtonRole::Normal) theme::Style(*entry.row, option.role);
            PartsBuilder::FixedText(screen, *entry.row->Caption(), option.text);
            entries_.push_back(std::move(entry));
        }
    }
    // The rows' presses reach this object: it stays where it was built.
    MenuRows(const MenuRows&) = delete;
    MenuRows& operator=(const MenuRows&) = delete;
    MenuRows(MenuRows&&) = delete;
    MenuRows& operator=(MenuRows&&) = delete;

    std::size_t Count() const { return entries_.size(); }
    platform::Button& Row(std::size_t index) const { return *entries_.at(index).row; }
    // For the refresh pass: which rows are shown and which can be chosen.
    void Refresh();
    // The option chosen: its action, else the opening of its screen. False when it has neither
    // (or the index is past the table).
    bool Choose(std::size_t index);

private:
    struct Entry {
        platform::Button* row = nullptr;
        std::optional<ScreenId> opens;
        std::function<void()> action;
        std::function<bool()> offered, shown;
    };
    Screen* screen_ = nullptr;
    std::vector<Entry> entries_;
};

}  // namespace gridfront
