/*
 * Builds the screen table at compile time in the enum's order, so an id is its own row index and a
 * name is found by a linear scan.
 */
#include "screens/ui/screen_table.h"

#include <array>

namespace gridfront {
namespace {

// Names with neither prefix, such as showGameEnd, count as full screens.
constexpr ScreenKind KindOf(std::string_view name) {
    if (name.starts_with("menu")) return ScreenKind::Menu;
    if (name.starts_with("pop")) return ScreenKind::Popup;
    return ScreenKind::Full;
}

constexpr std::array<ScreenEntry, static_cast<std::size_t>(ScreenId::Count)> kScreens = {{
#define GRIDFRONT_SCREEN_ROW(name) {ScreenId::name, #name, &ScreenRequests::name##ReloadOnce, KindOf(#name)},
    GRIDFRONT_FLAGGED_SCREENS(GRIDFRONT_SCREEN_ROW)
#undef GRIDFRONT_SCREEN_ROW
    {ScreenId::showGameCreditScreen, "showGameCreditScreen", nullptr, ScreenKind::Full},
}};

}  // namespace

// ScreenId::Count is one past the last row, so passing it throws std::out_of_range.
const ScreenEntry& EntryOf(ScreenId id) { return kScreens.at(static_cast<std::size_t>(id)); }

std::optional<ScreenId> ScreenByName(std::string_view name) {
    for (const ScreenEntry& entry : kScreens)
        if (entry.name == name) return entry.id;
    return std::nullopt;
}

}  // namespace gridfront
